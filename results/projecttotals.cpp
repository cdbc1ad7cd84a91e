/*
 * Rebuilds a results record and its twelve cost totals. Update picks one of two paths. In own mode
 * it clears the record, resets the totals, runs each space's take-off with its offcut waste
 * through UpdateWasteLists, and then adds totals over the whole record. In global mode Recalculate
 * does this per open project, taking each project's share as the difference of CColumnSums before
 * and after its spaces. Totals only ever grow with +=, so ResetTotals must come before any
 * AddProjectTotals.
 */
#include "results/projecttotals.h"

#include <map>

#include "geometry/rounding.h"

CColumnSums CColumnSums::Of(CResults& results) {
  CColumnSums s;
  s.material = results.SumColumn(CElementResults::MaterialCost);
  s.vat = results.SumColumn(CElementResults::Vat);
  s.labour = results.SumColumn(CElementResults::LabourCost);
  s.panelMaterial = CResults::SumListColumn(CElementResults::MaterialCost, results.GetPanelList());
  s.panelVat = CResults::SumListColumn(CElementResults::Vat, results.GetPanelList());
  return s;
}

CColumnSums CColumnSums::operator-(const CColumnSums& o) const {
  CColumnSums s;
  s.material = material - o.material;
  s.vat = vat - o.vat;
  s.labour = labour - o.labour;
  s.panelMaterial = panelMaterial - o.panelMaterial;
  s.panelVat = panelVat - o.panelVat;
  return s;
}

void CProjectTotals::Update(CResults& results, CResultsProject& own,
                            const std::vector<CResultsProject*>& open, bool global) {
  if (global) {
    results.Clear();
    Recalculate(results, open);
    return;
  }
  results.Clear();
  results.ResetTotals();
  UpdateWasteLists(results, own);
  AddProjectTotals(results, own.GetProjectCosts());
}

void CProjectTotals::UpdateWasteLists(CResults& results, CResultsProject& project) {
  // The waste percentage becomes a fraction, so 5 gives 0.05.
  const double fraction = project.GetProjectCosts().waste / 100.0;
  // Offcuts of one item in several spaces add up: each space's offcuts are
  // added to those of the spaces before it, so the last space does not
  // replace the others' waste.
  struct Offcuts {
    double length = 0.0;  // m
    double cost = 0.0;
  };
  std::map<QString, Offcuts> offcuts;
  const int spaces = project.GetSpaceCount();
  for (int i = 0; i < spaces; ++i) {
    const std::vector<COffcutRecord> records = project.CalculateSpace(i, results);
    for (const COffcutRecord& r : records) {
      // Offcut lengths come in mm and are summed in m.
      const double length = r.offcutLength / 1000.0;
      // This is the unit price after discount, rounded, so 12.50 at 10 % gives 11.25.
      const double price = RoundTo2Decimals(r.unitPrice - r.discount / 100.0 * r.unitPrice);
      Offcuts& sum = offcuts[r.itemName];
      sum.length += length;
      // Each record's cost is rounded before it is added, so the sum is a sum of rounded amounts.
      sum.cost += RoundTo2Decimals(length * price);
      // This is called after every record with the running sums. wasteCost is overwritten, so the
      // rows end with the sums up to that item's last record.
      ApplyOffcutWaste(r.itemName, sum.length, sum.cost, r.stockLength, fraction,
                       results.GetPerimeterList());
    }
  }
}

void CProjectTotals::Recalculate(CResults& results, const std::vector<CResultsProject*>& open) {
  results.Clear();
  results.ResetTotals();
  for (CResultsProject* project : open) {
    if (!project) continue;
    // This snapshot is taken before the project's spaces are added. For example, material of 800
    // before and 1300 after gives this project 500 to apply its own percentages to.
    const CColumnSums before = CColumnSums::Of(results);
    const int spaces = project->GetSpaceCount();
    for (int i = 0; i < spaces; ++i) project->CalculateSpace(i, results);
    AddProjectTotals(results, project->GetProjectCosts(), CColumnSums::Of(results) - before);
  }
}

void CProjectTotals::AddProjectTotals(CResults& results, const CProjectCosts& costs,
                                      const CColumnSums& sums) {
  // Attic stock is taken on panel material only, so panel material of 2000 at 3 % adds 60.
  results.TotalRef(CResults::kAtticStock) +=
      sums.panelMaterial * static_cast<double>(costs.atticStock) / 100.0;
  results.TotalRef(CResults::kNonSkilledLabour) += costs.GetNonSkilledCost();
  results.TotalRef(CResults::kForeman) += costs.GetForemanCost();
  results.TotalRef(CResults::kExtraCost1) += costs.extraCost1;
  results.TotalRef(CResults::kExtraCost2) += costs.extraCost2;
  results.TotalRef(CResults::kOverheadOnLabour) +=
      sums.labour * static_cast<double>(costs.overheadOnLabour) / 100.0;
  results.TotalRef(CResults::kOverheadOnMaterial) +=
      sums.material * static_cast<double>(costs.overheadOnMaterial) / 100.0;
  results.TotalRef(CResults::kProfitOnLabour) +=
      sums.labour * static_cast<double>(costs.profit) / 100.0;
  results.TotalRef(CResults::kProfitOnMaterial) +=
      sums.material * static_cast<double>(costs.profit) / 100.0;
  results.TotalRef(CResults::kVatOnPanels) += sums.panelVat;
  // Lights carry the panels' tax rate but count here, with the other items.
  results.TotalRef(CResults::kVatOnOther) += sums.vat - sums.panelVat;
  // taxOnLabour is already a double, so no cast is needed.
  results.TotalRef(CResults::kTaxOnLabour) += sums.labour * costs.taxOnLabour / 100.0;
}

void CProjectTotals::AddProjectTotals(CResults& results, const CProjectCosts& costs) {
  AddProjectTotals(results, costs, CColumnSums::Of(results));
}

void CProjectTotals::ApplyOffcutWaste(const QString& itemName, double offcutLength,
                                      double offcutCost, double stockLength, double fraction,
                                      CResults::RowList& list) {
  // Rows without an item number do not merge, so an empty name would give
  // the offcuts to every such row at once.
  if (itemName.isEmpty()) return;
  // The waste cost set below is rounded to 2 decimals.
  const double cost = RoundTo2Decimals(offcutCost);
  double quantity = offcutLength;
  for (auto& row : list) {
    if (row->itemNumber != itemName) continue;
    row->wasteCost = cost;
    // This adds the allowance on the row's stock lengths. For example, a quantity of 10 at 3000 mm
    // and a fraction of 0.05 adds 1.5 m. quantity carries over from one matching row to the next.
    quantity += row->quantity * stockLength / 1000.0 * fraction;
    row->wasteQuantity = quantity;
  }
}
