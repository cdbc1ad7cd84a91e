#pragma once
// The Detailed page of the results: the material list by section with
// pieces, cartons, weight, material and labour cost, the waste percentage and
// carpenter rate to edit, the total surface and the sums.

#include "results/resultspage.h"

class CResultsGrid;

class CDetailedPage {
 public:
  static constexpr int kColumns = 9;

  // Rebuilds `grid` from the results record.
  static void FillDetailedPage(CResultsGrid& grid, const CResultsPageContext& context);
  // The waste percentage and carpenter rate into their editable cells; not
  // with global results.
  static void FillDetailedEditValues(CResultsGrid& grid, const CResultsPageContext& context);
  // Takes the edited waste percentage and carpenter rate into `costs`; not
  // with global results. Text that is not a number reads as 0.
  static void ApplyDetailedEdits(const CResultsGrid& grid, bool globalResults,
                                 CProjectCosts& costs);
};
