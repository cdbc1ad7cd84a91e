#pragma once
// What the results pane decides without a window: which page a tab shows,
// how a page is filled, how the edits of a page go back into the project's
// cost values and Order Form texts, and which ceiling-system element a row
// of the Detailed page stands for.

#include <QString>

#include "results/resultspage.h"

class CGridSystem;
class CResultsGrid;

class CResultsPane {
 public:
  static constexpr int kTabCount = 4;
  // Element kinds of the items selection sheet's pages.
  static constexpr int kNoElement = -1;

  // The page command of a tab (0 to 3) and back; -1 for an unknown page.
  static int PageOfTab(int tab);
  static int TabOfPage(int page);
  // String id of a tab's text.
  static int TabTextId(int tab);
  // String id of the page's name in the printed header; 0 for an unknown page.
  static int PageNameId(int page);
  // Pixel heights of the tab texts: the chosen tab's text is as high as a
  // horizontal scroll bar less one, the others two less again (never below
  // 1).
  struct TabFontHeights {
    int normal = 1;
    int selected = 1;
  };
  static TabFontHeights TabFonts(int scrollBarHeight);

  // Rebuilds `grid` as `page` with its values. FALSE (nothing changes) for
  // an unknown page.
  static bool FillPage(CResultsGrid& grid, int page, const CResultsPageContext& context);
  // Takes the edits of `page` into `costs` and the Order Form texts of
  // `results`. The Detailed and Overhead pages change nothing with global
  // results. TRUE when `page` has edits to take.
  static bool ApplyEdits(const CResultsGrid& grid, int page, bool globalResults,
                         CProjectCosts& costs, CResults& results);

  // The element kind of the Detailed page's `row` in `system`: 5 panels,
  // the main runner, cross tee, channel or accessory kind, 6 hangers, 7
  // perimeter trims, 8 the other accessories; kNoElement for a heading, a
  // section title, a total, an empty row or a row under no known section.
  static int FindRowElement(const CResultsGrid& grid, int row, const CGridSystem& system);

 private:
  static bool FillPageOnly(CResultsGrid& grid, int page, const CResultsPageContext& context);
};
