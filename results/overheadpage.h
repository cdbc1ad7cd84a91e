#pragma once
// The Overhead and Profit page: direct cost, attic stock, extra labour,
// extraordinary cost, overheads, break-even cost, profit, taxes and the
// total installation cost.

#include "results/resultspage.h"

class CResultsGrid;

class COverheadPage {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 20;

  // Rebuilds `grid`: labels, cell looks and the direct cost.
  static void FillOverheadPage(CResultsGrid& grid, const CResultsPageContext& context);
  // Rates, percentages and totals into the rows built by FillOverheadPage;
  // with global results the percentages shown are the effective ones and
  // nothing is released for editing.
  static void FillOverheadValues(CResultsGrid& grid, const CResultsPageContext& context);
  // Takes the edited rates, hours, costs and percentages into `costs`; not
  // with global results. Negative hours are not taken.
  static void ApplyOverheadEdits(const CResultsGrid& grid, bool globalResults,
                                 CProjectCosts& costs);
};
