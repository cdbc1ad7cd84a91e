/*
 * Maps the four tabs to page commands and string ids, hands filling and edit-taking to the page
 * classes, and finds the ceiling-system element kind behind a Detailed page row. FillPage runs a
 * page's fill before letting the row memo keep the grid, so the kept rows hold the finished cells.
 * FindRowElement depends on AddSectionRows storing each section's title id as column 1 item data.
 */
#include "results/resultspane.h"

#include <algorithm>

#include "ceiling/gridsystem.h"
#include "platform/stringtable.h"
#include "results/detailedpage.h"
#include "results/orderformpage.h"
#include "results/overheadpage.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"
#include "results/sectionrowmemo.h"
#include "results/wastepage.h"

// Texts of the numeric ids used below for tab names, the Detailed page's printed name and the
// cross section descriptions.
QUANTORA_STRINGS(resultspane, {{18521, "Detailed results"},
                               {18523, "Waste Results"},
                               {18524, "Order Form"},
                               {18519, "Detailed"},
                               {141, "Long Cross Sections"},
                               {18546, "( Secondary )"}})

namespace {

// Tab order: index 0 is the Detailed page and 3 the Order Form; kTabTexts runs parallel to it,
// entry for entry.
constexpr int kPages[CResultsPane::kTabCount] = {CResults::kPageDetailed,
                                                 CResults::kPageOverheadProfit,
                                                 CResults::kPageWaste, CResults::kPageOrderForm};
constexpr int kTabTexts[CResultsPane::kTabCount] = {18521, kStrOverheadAndProfit, 18523, 18524};
constexpr int kStringLongCrossSections = 141;
constexpr int kStringSecondary = 18546;

}  // namespace

// Any tab outside 0 to 3 gives -1 instead of reading past the table.
int CResultsPane::PageOfTab(int tab) { return tab >= 0 && tab < kTabCount ? kPages[tab] : -1; }

int CResultsPane::TabOfPage(int page) {
  // A linear search of the four entries; a page that no tab shows gives -1.
  for (int tab = 0; tab < kTabCount; ++tab)
    if (kPages[tab] == page) return tab;
  return -1;
}

int CResultsPane::TabTextId(int tab) { return tab >= 0 && tab < kTabCount ? kTabTexts[tab] : 0; }

CResultsPane::TabFontHeights CResultsPane::TabFonts(int scrollBarHeight) {
  TabFontHeights heights;
  // With a 17-pixel scroll bar the chosen tab gets 16 and the others 14; with 2 both get 1, as the
  // floor of 1 applies to each height.
  heights.selected = std::max(1, scrollBarHeight - 1);
  heights.normal = std::max(1, heights.selected - 2);
  return heights;
}

int CResultsPane::PageNameId(int page) {
  switch (page) {
    case CResults::kPageWaste:
      // The Waste page prints as the "Waste (%)" label rather than its tab text; the Order Form
      // prints under its tab text.
      return kStrWastePercent;
    case CResults::kPageDetailed:
      return 18519;
    case CResults::kPageOverheadProfit:
      return kStrOverheadAndProfit;
    case CResults::kPageOrderForm:
      return 18524;
    default:
      return 0;
  }
}

bool CResultsPane::FillPage(CResultsGrid& grid, int page, const CResultsPageContext& context) {
  const bool filled = FillPageOnly(grid, page, context);
  // The memo keeps the grid only after a successful fill, so an unknown page leaves the rows kept
  // at the last fill in place.
  if (filled && context.rows) context.rows->Keep(grid);
  return filled;
}

bool CResultsPane::FillPageOnly(CResultsGrid& grid, int page, const CResultsPageContext& context) {
  switch (page) {
    case CResults::kPageDetailed:
      // Each page is laid out first and its values are written into that layout second.
      CDetailedPage::FillDetailedPage(grid, context);
      CDetailedPage::FillDetailedEditValues(grid, context);
      return true;
    case CResults::kPageOverheadProfit:
      COverheadPage::FillOverheadPage(grid, context);
      COverheadPage::FillOverheadValues(grid, context);
      return true;
    case CResults::kPageWaste:
      // The Waste page has no separate value fill.
      CWastePage::FillWastePage(grid, context);
      return true;
    case CResults::kPageOrderForm:
      COrderFormPage::FillOrderFormPage(grid, context);
      COrderFormPage::FillOrderFormValues(grid, context);
      return true;
    default:
      return false;
  }
}

bool CResultsPane::ApplyEdits(const CResultsGrid& grid, int page, bool globalResults,
                              CProjectCosts& costs, CResults& results) {
  // The Waste page takes no edits, so it falls through to the default and gives FALSE.
  switch (page) {
    case CResults::kPageDetailed:
      CDetailedPage::ApplyDetailedEdits(grid, globalResults, costs);
      return true;
    case CResults::kPageOverheadProfit:
      COverheadPage::ApplyOverheadEdits(grid, globalResults, costs);
      return true;
    case CResults::kPageOrderForm:
      // Order Form edits go into `results` and ignore `globalResults`; the other two pages write
      // into `costs`.
      COrderFormPage::ApplyOrderFormEdits(grid, results);
      return true;
    default:
      return false;
  }
}

int CResultsPane::FindRowElement(const CResultsGrid& grid, int row, const CGridSystem& system) {
  // Rows outside the grid and the heading row belong to no element.
  if (!grid.IsValid(row, 0) || row < grid.GetFixedRowCount()) return kNoElement;
  // Section title rows leave column 0 empty, and any row without a number there is skipped.
  if (grid.GetItemText(row, 0).isEmpty()) return kNoElement;
  const QString itemNumber = grid.GetItemText(row, 2);
  const QString description = grid.GetItemText(row, 1);
  // The kind from the item number is asked once, and is only used when the row has an item number.
  const int fromItem = itemNumber.isEmpty() ? 0 : system.KindOfItemNumber(itemNumber);
  // Walks up from the row itself to row 1; the first section title id found in column 1's item
  // data decides, so a row belongs to the nearest title above it.
  for (int r = row; r >= 1; --r) {
    switch (grid.GetItemData(r, 1)) {
      case kStrPanels:
        return 5;
      case kStrMainRunners:
        if (!itemNumber.isEmpty()) return fromItem;
        // Without an item number, main runners are kind 1 when IsAccessoryApplicable(1, -1) holds,
        // else kind 2.
        return system.IsAccessoryApplicable(1, -1) ? 1 : 2;
      case kStrCrossSections:
        if (!itemNumber.isEmpty()) return fromItem;
        // Descriptions are matched against the loaded texts: "Long Cross Sections" gives 3, "(
        // Secondary )" gives 8, any other cross section 4. The long check comes first, so a
        // description with both gives 3.
        if (description.contains(CStringTable::Load(kStringLongCrossSections))) return 3;
        if (description.contains(CStringTable::Load(kStringSecondary))) return 8;
        return 4;
      case kStrHangers:
        return 6;
      case kStrPerimeterTrims:
        return 7;
      case kStrAccessories:
        return itemNumber.isEmpty() ? 8 : fromItem;
      case kStrLights:
        // Lights have no page of their own: a light row must not be taken
        // for the section above it.
        return kNoElement;
      default:
        // Any other item data keeps the walk going upward.
        break;
    }
  }
  // No section title was found above the row.
  return kNoElement;
}
