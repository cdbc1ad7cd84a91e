#pragma once
// What the ceiling treatment selection dialog decides, without widgets: the
// ceiling products with the reverberation time at 500 Hz each would give on
// the chosen area, their order, and whether a choice may close the dialog.

#include <QString>
#include <QStringList>
#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/materialinfo.h"

class CRecordset;

class ACOUSTIC_EXPORT CDlgNewTreatCeilingModel {
 public:
  // The room figures the times are computed from: net volume V (mm³), the
  // equivalent absorption at 500 Hz of everything but the ceiling A′ (mm²)
  // and the recommended time R (s; −1 without a room type).
  struct Room {
    double volume = 0.0;
    double absorption = 0.0;
    double recommended = -1.0;
  };
  struct Product {
    QString name;
    QStringList values;  // 125..4000 Hz and the NRC as "%.3f"
    double alpha500 = 0.0;
  };
  struct ListRow {
    QString name;
    QString text;      // "%.2f(%.3f)" of the time and its difference, or "-"
    double key = 0.0;  // |difference|; rows without a time sort last
    bool hasTime = false;
  };

  // `chain` is the ceiling's list (basic material first), `totalMm2` the
  // ceiling's area, `name` the treatment edited (empty: a new one).
  CDlgNewTreatCeilingModel(CRecordset* rows, const CMaterialChain* chain, double totalMm2,
                           const QString& name, Room room, int units);

  // False without the list of products (message 3 "The file is corrupt.",
  // the dialog closes).
  bool Usable() const { return m_rows != nullptr; }
  const std::vector<Product>& Products() const { return m_products; }

  QString SurfaceLabel() const;
  QString TotalLabel() const;
  QString AvailableLabel() const;
  QString SurfaceText() const;
  QString PercentText() const;
  QString TotalText() const;
  QString AvailableText() const;

  bool BestFirst() const { return m_bestFirst; }
  void SetBestFirst(bool on) { m_bestFirst = on; }
  // The rows in the order shown: by |difference| when best first, else in
  // the list's order; rows whose α·S + A′ is not above 0 show "-", last.
  std::vector<ListRow> Rows() const;
  // The row selected at start: the edited name (ignoring case), else 0.
  int InitialRow(const std::vector<ListRow>& rows) const;
  // The values of the product, or seven "-" for none.
  QStringList Coefficients(const QString& name) const;

  // The area text changed: false when only the percent changed (the list
  // need not be filled again).
  bool SetSurfaceText(const QString& text);

  // OK with the product `selected`; messages as the dialog shows them.
  bool Accept(const QString& selected);

  const QString& Name() const { return m_name; }
  // Rounded to two decimals and in mm².
  double ResultSurface() const;
  double Percent() const { return m_percent; }
  bool ReplaceFlag() const { return m_replace; }
  const QString& ReplacedName() const { return m_replaceName; }

 private:
  int Unit() const;
  const CMaterialInfo* Find(const QString& name) const;

  CRecordset* m_rows = nullptr;
  const CMaterialChain* m_chain = nullptr;
  Room m_room;
  int m_units = 1;
  std::vector<Product> m_products;
  QString m_name;
  QString m_replaceName;
  bool m_replace = false;
  bool m_bestFirst = true;
  double m_surface = 0.0;  // display unit
  double m_total = 0.0;
  double m_available = 0.0;
  double m_percent = 0.0;
  QString m_surfaceText;
};
