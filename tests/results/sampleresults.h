/*
 * Builds one results record for the page tests. SampleCosts gives the cost values, and FillSample
 * fills every material list through Add, which turns an Item into one AddResultRow call.
 * FillSample then adds the total area and the project totals from those same costs, and sets the
 * Order Form texts. Context points a page context at the filled record with the same costs, so the
 * pages and the totals agree.
 */
#pragma once
// A small sample project's results record for the page tests: every list
// filled, totals from its cost values, Order Form texts, and a context to
// fill the pages from.

#include <QString>

#include "appscopes.h"
#include "ceiling/carton.h"
#include "core/quantoraapp.h"
#include "results/projecttotals.h"
#include "results/resultspage.h"

namespace sampleresults {

using ::UnitsScope;

inline CCarton Packaging(uint32_t pieces, double weight) {
  CCarton c;
  c.SetPiecesPerCarton(pieces);
  c.SetCartonWeight(weight);
  return c;
}

// The values of one row. The fields after labour default to zero, so a short row of name, number,
// quantity, material and labour has no unit size, waste or packaging.
struct Item {
  const char* name;
  const char* itemNumber;
  double quantity;
  double material;
  double labour;
  double unitSize = 0.0;
  double wasteQuantity = 0.0;
  double wasteCost = 0.0;
  uint32_t perCarton = 0;
  double cartonWeight = 0.0;
};

// The carton is always built, but it is passed only when perCarton is non-zero; otherwise the row
// gets null packaging. `cut` is passed through unchanged, and the cut piece rows pass 1.
inline void Add(CResults& r, CResults::RowList& list, const Item& i, uint8_t cut = 0) {
  const CCarton pack = Packaging(i.perCarton, i.cartonWeight);
  r.AddResultRow(QString::fromUtf8(i.name), QString::fromUtf8(i.itemNumber),
                 i.perCarton ? &pack : nullptr, i.material, i.unitSize, i.wasteQuantity,
                 i.wasteCost, list, i.quantity, cut, i.labour);
}

// One fixed set of cost values, used both to fill the record and to make the page context.
inline CProjectCosts SampleCosts() {
  CProjectCosts c;
  c.waste = 5;
  c.carpenterRate = 42.5;
  c.atticStock = 2;
  c.nonSkilledRate = 18.0;
  c.nonSkilledHours = 4.0;
  c.foremanRate = 55.0;
  c.foremanHours = 1.5;
  c.extraCost1 = 120.0;
  c.extraCost2 = 80.0;
  c.overheadOnLabour = 12;
  c.overheadOnMaterial = 8;
  c.profit = 10;
  c.taxOnPanels = 20.0;
  c.taxOther = 19.0;
  c.taxOnLabour = 7.5;
  return c;
}

// A room of 21.6 m2 in 600 x 600 with a light, hanger accessories that are
// not ordered (negative or empty item number), and the panel cut pieces.
inline void FillSample(CResults& r, const CProjectCosts& costs) {
  // The panel and cut piece rows are added under taxOnPanels; every row after SetVatRate(taxOther)
  // is added under the other rate.
  r.SetVatRate(costs.taxOnPanels);
  Add(r, r.GetPanelList(),
      {"Fine Fissured 600x600", "BP9120M4G01", 57, 257.83, 52.33, 0.36, 1.08, 13.57, 16, 18.5});
  Add(r, r.GetLightList(), {"Light & Grid 600", "L600", 3, 270.0, 45.0});
  // The cut pieces cost nothing, and their counts add up to the panel quantity: 48 + 9 = 57.
  Add(r, r.GetCutPieceList(), {"Fine Fissured 600x600 ( 100%)", "BP9120M4G01", 48, 0, 0, 0.36}, 1);
  Add(r, r.GetCutPieceList(), {"Fine Fissured 600x600 (> 50%)", "BP9120M4G01", 9, 0, 0, 0.36}, 1);
  r.SetVatRate(costs.taxOther);
  Add(r, r.GetMainRunnerList(),
      {"Main Runner 3600", "MR3600-01", 7, 75.6, 26.78, 3.6, 1.86, 5.58, 20, 24.0});
  Add(r, r.GetCrossSectionList(),
      {"Cross Tee 1200", "CT1200-01", 28, 84.0, 35.7, 1.2, 1.68, 4.2, 60, 21.0});
  Add(r, r.GetCrossSectionList(),
      {"Cross Tee 600", "CT600-01", 25, 37.5, 15.94, 0.6, 0.75, 1.13, 60, 11.0});
  Add(r, r.GetHangerList(), {"Hanger 500", "H500", 20, 24.0, 17.0, 0, 0, 0, 100, 6.0});
  Add(r, r.GetHangerList(), {"Hanger Clip", "-1", 20, 4.0, 0.0});
  Add(r, r.GetAccessoryList(), {"Security Clip", "", 30, 6.0, 0.0});
  Add(r, r.GetPerimeterList(),
      {"Wall Angle 3000", "WA3000-01", 7, 33.6, 19.34, 3.0, 2.55, 4.32, 50, 30.0});
  // The area is in mm²: 21,600,000 mm² is the 21.6 m² of the room.
  r.AddTotalArea(21600000.0);
  // This call comes after every row has been added, so the totals cover all the lists.
  CProjectTotals::AddProjectTotals(r, costs);

  r.SetOrderFormText(CResults::kOrderTo, "Interior Supplies Ltd");
  r.SetOrderFormText(CResults::kDate, "2024-03-18");
  r.SetOrderFormText(CResults::kCompanyName, "Smith Ceilings");
  r.SetOrderFormText(CResults::kTelFax, "0123 456 / 0123 457");
  r.SetOrderFormText(CResults::kOrderNumber, "A-1043");
  r.SetOrderFormText(CResults::kDeliveryAddress1, "12 Mill Road");
  r.SetOrderFormText(CResults::kDeliveryAddress2, "Leeds <LS1>");
  r.SetOrderFormText(CResults::kRequestedDeliveryDate, "2024-03-25");
  r.SetOrderFormText(CResults::kMethodOfPayment, "PREPAYMENT");
  r.SetOrderFormText(CResults::kMethodOfTransport, "PICK-UP");
  r.SetOrderFormText(CResults::kOrderedBy, "J. Smith");
  r.SetOrderFormText(CResults::kComments1, "Deliver before 8:00");
  r.SetOrderFormText(CResults::kComments2, "");
  r.SetOrderFormText(CResults::kComments3, "Call on arrival");
}

// The currency is fixed, and `global` defaults to false.
inline CResultsPageContext Context(CResults& r, const CProjectCosts& costs, bool global = false) {
  CResultsPageContext c;
  c.results = &r;
  c.costs = costs;
  c.globalResults = global;
  c.currency = QStringLiteral("EUR");
  return c;
}

}  // namespace sampleresults
