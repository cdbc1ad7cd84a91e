#pragma once
// Recalculation of a project's results record: the take-off of every ceiling
// system of the project (or of every open project), the offcut waste of the
// perimeter trim, and the twelve cost totals.

#include <QString>
#include <vector>

#include "results/projectcosts.h"
#include "results/results.h"
#include "results/resultsproject.h"

// The value-column sums the totals are computed from.
struct CColumnSums {
  double material = 0.0;  // all lists but the cut pieces
  double vat = 0.0;
  double labour = 0.0;
  double panelMaterial = 0.0;  // panel list only
  double panelVat = 0.0;

  static CColumnSums Of(CResults& results);
  CColumnSums operator-(const CColumnSums& other) const;
};

class CProjectTotals {
 public:
  // The view update of a document whose results are to be recalculated:
  // with `global` set, the take-off and totals of every project in `open`
  // (Recalculate); otherwise those of `own` with its offcut waste.
  static void Update(CResults& results, CResultsProject& own,
                     const std::vector<CResultsProject*>& open, bool global);

  // Rows, totals and the offcut waste of one project; the record's rows are
  // expected to be cleared and its totals reset beforehand.
  static void UpdateWasteLists(CResults& results, CResultsProject& project);
  // Clears the record and adds the take-off and totals of every project in
  // `open`, each project's totals on its own rows with its own percentages.
  // The offcut waste is not applied in this scope.
  static void Recalculate(CResults& results, const std::vector<CResultsProject*>& open);

  // Increases each total by the project's share, computed from `sums`.
  static void AddProjectTotals(CResults& results, const CProjectCosts& costs,
                               const CColumnSums& sums);
  // The same over every row of the record.
  static void AddProjectTotals(CResults& results, const CProjectCosts& costs);

  // Every row of `list` with the item number `itemName`, from the head, gets
  // the waste cost `offcutCost` (rounded to 2 decimals) and the waste
  // quantity `offcutLength` (m) plus the waste allowance of its quantity of
  // stock lengths of `stockLength` mm at the fraction `fraction`. An empty
  // name matches nothing.
  static void ApplyOffcutWaste(const QString& itemName, double offcutLength, double offcutCost,
                               double stockLength, double fraction, CResults::RowList& list);
};
