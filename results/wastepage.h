#pragma once
// The Waste page: the material lists with their total length or area, pieces,
// waste amount and waste cost, the panel cut pieces, the total waste cost and
// the total surface.

#include "results/resultspage.h"

class CResultsGrid;

class CWastePage {
 public:
  static constexpr int kColumns = 7;

  static void FillWastePage(CResultsGrid& grid, const CResultsPageContext& context);
};
