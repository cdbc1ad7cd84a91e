#pragma once
// One row of the material list: an article with its quantity, cartons,
// totals and six value columns addressed by index.

#include <QString>

class CElementResults {
 public:
  enum Column {
    Weight = 0,
    MaterialCost = 1,
    Vat = 2,
    WasteQuantity = 3,
    WasteCost = 4,
    LabourCost = 5
  };
  static constexpr int kColumnCount = 6;

  // Quantity q, pieces per carton p, carton weight g, material cost m, unit
  // size u, waste quantity w, waste cost c, VAT t, labour cost l. Cartons are
  // q / p rounded up (0 when p is 0).
  CElementResults(const QString& name, const QString& itemNumber, double q, int p, double g,
                  double m, double u, double w, double c, double t, double l);
  virtual ~CElementResults() = default;

  // Whole cartons holding `quantity` at `perCarton` pieces each; 0 when
  // perCarton is 0.
  static int CartonsFor(double quantity, int perCarton);

  // Value column 0..5; 0 for any other index.
  double GetValue(int column) const;

  QString name;
  QString itemNumber;
  double quantity = 0.0;
  int cartons = 0;
  double total = 0.0;
  double cartonTotal = 0.0;
  double weight = 0.0;
  double materialCost = 0.0;
  double vat = 0.0;
  double wasteQuantity = 0.0;
  double wasteCost = 0.0;
  double labourCost = 0.0;
};
