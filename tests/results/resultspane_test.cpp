// The results pane without a window: pages chosen by their command, edits
// typed into the cells taken back into the project (numbers only where a
// number belongs), and the element a Detailed row stands for.
#include "results/resultspane.h"

#include <gtest/gtest.h>

#include <vector>

#include "ceiling/gridsystem.h"
#include "golden.h"
#include "platform/stringtable.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"
#include "sampleresults.h"

namespace {

using sampleresults::UnitsScope;

// Every value of `c`, to compare two sets of costs at once.
std::vector<double> Values(const CProjectCosts& c) {
  // The int fields are widened to double so that all fifteen values compare in a single vector
  // equality. The order must match on both sides being compared.
  return {double(c.waste),
          c.carpenterRate,
          double(c.atticStock),
          c.nonSkilledRate,
          c.nonSkilledHours,
          c.foremanRate,
          c.foremanHours,
          c.extraCost1,
          c.extraCost2,
          double(c.overheadOnLabour),
          double(c.overheadOnMaterial),
          double(c.profit),
          c.taxOnPanels,
          c.taxOther,
          c.taxOnLabour};
}

class ResultsPaneTest : public ::testing::Test {
 protected:
  // Each test starts with the units scope given 0 and with the sample costs, and then fills the
  // results from those costs.
  ResultsPaneTest() : m_units(0), m_costs(sampleresults::SampleCosts()) {
    sampleresults::FillSample(m_results, m_costs);
  }
  CResultsPageContext Context(bool global = false) {
    return sampleresults::Context(m_results, m_costs, global);
  }
  // Reports a failed FillPage without stopping the test, and returns the grid whether or not it
  // was filled.
  CResultsGrid Page(int page, bool global = false) {
    CResultsGrid grid;
    EXPECT_TRUE(CResultsPane::FillPage(grid, page, Context(global)));
    return grid;
  }
  // The row whose cell in `column` carries the label `id`.
  static int Row(const CResultsGrid& grid, int column, int id) {
    // Looks the row up by string id. Callers treat a negative result as missing.
    return CResultsPage::FindLabel(grid, column, id);
  }

  UnitsScope m_units;
  CProjectCosts m_costs;
  CResults m_results;
};

TEST_F(ResultsPaneTest, TabsAndPagesMatch) {
  // Listed in tab order, so PageOfTab and TabOfPage can be checked as inverses of each other.
  const int pages[] = {CResults::kPageDetailed, CResults::kPageOverheadProfit, CResults::kPageWaste,
                       CResults::kPageOrderForm};
  for (int tab = 0; tab < CResultsPane::kTabCount; ++tab) {
    EXPECT_EQ(CResultsPane::PageOfTab(tab), pages[tab]);
    EXPECT_EQ(CResultsPane::TabOfPage(pages[tab]), tab);
    EXPECT_FALSE(CStringTable::Load(CResultsPane::TabTextId(tab)).isEmpty());
  }
  // A tab past the last one maps to -1. A command that maps to no tab gives -1 from TabOfPage and
  // 0 from PageNameId.
  EXPECT_EQ(CResultsPane::PageOfTab(4), -1);
  EXPECT_EQ(CResultsPane::TabOfPage(32816), -1);
  EXPECT_EQ(CResultsPane::PageNameId(32816), 0);
  CResultsGrid grid = Page(CResults::kPageWaste);
  const QByteArray before = grid.ToText();
  // FillPage refuses that command and leaves the grid's earlier contents unchanged.
  EXPECT_FALSE(CResultsPane::FillPage(grid, 32816, Context()));
  EXPECT_EQ(grid.ToText(), before);
}

TEST_F(ResultsPaneTest, SampleProjectPagesMatchTheGoldenFiles) {
  // The golden files show numbers as a user in the United Kingdom sees them.
  testsupport::LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const struct {
    int page;
    const char* name;
  } pages[] = {{CResults::kPageDetailed, "sample_detailed"},
               {CResults::kPageOverheadProfit, "sample_overhead"},
               {CResults::kPageWaste, "sample_waste"},
               {CResults::kPageOrderForm, "sample_orderform"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    const CResultsGrid grid = Page(p.page);
    ExpectMatchesGolden(grid.ToText(), QString::fromLatin1(p.name) + ".txt");
    ExpectMatchesGolden(grid.ToHtml(), QString::fromLatin1(p.name) + ".html");
  }
}

TEST_F(ResultsPaneTest, EveryEditableCellWritesBackToItsValue) {
  const struct {
    int page;
    int labelColumn;
    int label;
    int column;
    const char* typed;
    // Exactly one of `number` and `whole` is set: the double or int field the cell writes to.
    double CProjectCosts::*number;
    int CProjectCosts::*whole;
    double expected;
  } cases[] = {
      {CResults::kPageDetailed, 1, kStrWastePercent, 2, "7", nullptr, &CProjectCosts::waste, 7},
      {CResults::kPageDetailed, 1, kStrCarpenterLabour, 2, "44.25", &CProjectCosts::carpenterRate,
       nullptr, 44.25},
      {CResults::kPageOverheadProfit, 0, kStrAtticStock, 2, "3", nullptr,
       &CProjectCosts::atticStock, 3},
      {CResults::kPageOverheadProfit, 0, kStrNonSkilled, 1, "19.5", &CProjectCosts::nonSkilledRate,
       nullptr, 19.5},
      {CResults::kPageOverheadProfit, 0, kStrNonSkilled, 2, "6", &CProjectCosts::nonSkilledHours,
       nullptr, 6},
      {CResults::kPageOverheadProfit, 0, kStrForeman, 1, "60", &CProjectCosts::foremanRate, nullptr,
       60},
      {CResults::kPageOverheadProfit, 0, kStrForeman, 2, "2.5", &CProjectCosts::foremanHours,
       nullptr, 2.5},
      {CResults::kPageOverheadProfit, 0, kStrExtraordinaryCost, 3, "1 250.5",
       &CProjectCosts::extraCost1, nullptr, 1250.5},
      {CResults::kPageOverheadProfit, 0, kStrExtraordinaryCost, 4, "90", &CProjectCosts::extraCost2,
       nullptr, 90},
      {CResults::kPageOverheadProfit, 0, kStrOverheadLabour, 2, "15.9", nullptr,
       &CProjectCosts::overheadOnLabour, 15},
      {CResults::kPageOverheadProfit, 0, kStrOverheadMaterial, 2, "9", nullptr,
       &CProjectCosts::overheadOnMaterial, 9},
      {CResults::kPageOverheadProfit, 0, kStrProfitPercent, 2, "11", nullptr,
       &CProjectCosts::profit, 11},
      {CResults::kPageOverheadProfit, 0, kStrOnPanels, 2, "21", &CProjectCosts::taxOnPanels,
       nullptr, 21},
      {CResults::kPageOverheadProfit, 0, kStrOther, 2, "18.5", &CProjectCosts::taxOther, nullptr,
       18.5},
      {CResults::kPageOverheadProfit, 0, kStrOnLabour, 2, "8", &CProjectCosts::taxOnLabour, nullptr,
       8},
      // Far above 100 %, as waste.
      {CResults::kPageOverheadProfit, 0, kStrProfitPercent, 2, "1500", nullptr,
       &CProjectCosts::profit, 1500},
      {CResults::kPageOverheadProfit, 0, kStrOnLabour, 2, "1500", &CProjectCosts::taxOnLabour,
       nullptr, 1500},
  };
  // Each case reads its page fresh, so an edit from one case cannot reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringTable::Load(c.label).toStdString() + " column " + std::to_string(c.column));
    CResultsGrid grid = Page(c.page);
    const int row = Row(grid, c.labelColumn, c.label);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(grid.IsCellEditable(row, c.column));
    // These cells accept numbers only; the order form's cells take any text.
    EXPECT_EQ(grid.GetItemEditRole(row, c.column), CResultsGrid::EditRole::Number);

    // Text where a number belongs is refused: the cell and the project keep
    // their values, nothing turns into 0.
    const QString shown = grid.GetItemText(row, c.column);
    // Empty text, trailing letters, nan and inf are all refused, the same way as plain letters.
    for (const char* bad : {"abc", "", "12abc", "nan", "inf"}) {
      EXPECT_FALSE(grid.ApplyEdit(row, c.column, QString::fromLatin1(bad))) << bad;
    }
    EXPECT_EQ(grid.GetItemText(row, c.column), shown);
    CProjectCosts costs = m_costs;
    // ApplyEdits returns true for these pages even when no cell changed, and the costs it writes
    // still equal the starting costs.
    EXPECT_TRUE(CResultsPane::ApplyEdits(grid, c.page, false, costs, m_results));
    // Picks whichever member the case names; an int value is widened to double for the comparison.
    const double unchanged = c.number ? m_costs.*c.number : m_costs.*c.whole;
    EXPECT_DOUBLE_EQ(c.number ? costs.*c.number : costs.*c.whole, unchanged);

    // Only after the refusals does a valid edit go in, and ApplyEdits then carries it into a fresh
    // copy of the costs.
    ASSERT_TRUE(grid.ApplyEdit(row, c.column, QString::fromLatin1(c.typed)));
    costs = m_costs;
    CResultsPane::ApplyEdits(grid, c.page, false, costs, m_results);
    EXPECT_DOUBLE_EQ(c.number ? costs.*c.number : costs.*c.whole, c.expected);
  }
}

// Every cost cell takes the numbers of its range only: a value that would
// make money negative or overflow it is refused with the range, and the
// project keeps its value.
TEST_F(ResultsPaneTest, CostCellsRefuseNumbersOutsideTheirRange) {
  const struct {
    int page;
    int labelColumn;
    int label;
    int column;
    const char* typed;
    const char* message;
  } cases[] = {
      {CResults::kPageDetailed, 1, kStrWastePercent, 2, "-50", "from 0 to 1000000"},
      {CResults::kPageDetailed, 1, kStrWastePercent, 2, "2147483647", "from 0 to 1000000"},
      {CResults::kPageDetailed, 1, kStrCarpenterLabour, 2, "1e308", "from 0 to 1000000000000"},
      {CResults::kPageDetailed, 1, kStrCarpenterLabour, 2, "-1", "from 0 to 1000000000000"},
      {CResults::kPageOverheadProfit, 0, kStrAtticStock, 2, "-100", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrNonSkilled, 1, "-19.5", "from 0 to 1000000000000"},
      {CResults::kPageOverheadProfit, 0, kStrForeman, 2, "1e7", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrExtraordinaryCost, 3, "1e13",
       "from -1000000000000 to 1000000000000"},
      {CResults::kPageOverheadProfit, 0, kStrOverheadLabour, 2, "-5", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrProfitPercent, 2, "99,999,999,999",
       "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrProfitPercent, 2, "99999999999", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrOnPanels, 2, "-20", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrOther, 2, "1e308", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrOther, 2, "-20", "from 0 to 1000000"},
      {CResults::kPageOverheadProfit, 0, kStrOnLabour, 2, "1000000.5", "from 0 to 1000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringTable::Load(c.label).toStdString() + " " + c.typed);
    CResultsGrid grid = Page(c.page);
    const int row = Row(grid, c.labelColumn, c.label);
    ASSERT_GE(row, 0);
    const QString shown = grid.GetItemText(row, c.column);
    // The refused edit leaves the shown text in the cell, and the message names the cell's range.
    EXPECT_FALSE(grid.ApplyEdit(row, c.column, QString::fromLatin1(c.typed)));
    EXPECT_EQ(grid.GetItemText(row, c.column), shown);
    EXPECT_EQ(grid.RefusalMessage(row, c.column),
              QStringLiteral("Please enter a number %1.").arg(QLatin1String(c.message)));
    CProjectCosts costs = m_costs;
    CResultsPane::ApplyEdits(grid, c.page, false, costs, m_results);
    // Every one of the fifteen cost values is unchanged, not just the one the cell writes to.
    EXPECT_EQ(Values(costs), Values(m_costs));
  }
  // A cell that takes any text has no range to tell.
  CResultsGrid form = Page(CResults::kPageOrderForm);
  // A cell of the order form that takes any text has no range, so its refusal message is empty.
  EXPECT_TRUE(form.RefusalMessage(1, 2).isEmpty());
}

// A page whose cells hold values out of range (typed before they had a
// range) gives none of them to the project.
TEST_F(ResultsPaneTest, EditsOutsideTheRangesAreNotTaken) {
  CResultsGrid grid = Page(CResults::kPageOverheadProfit);
  const struct {
    int label;
    int column;
    const char* text;
  } cells[] = {{kStrAtticStock, 2, "-100"}, {kStrProfitPercent, 2, "99999999999"},
               {kStrOther, 2, "1e308"},     {kStrOnPanels, 2, "-20"},
               {kStrForeman, 1, "-3"},      {kStrExtraordinaryCost, 4, "1e300"}};
  for (const auto& cell : cells) {
    // SetItemText bypasses the checks of ApplyEdit, so these values sit in the cells; ApplyEdits
    // must still refuse them on its own.
    grid.SetItemText(Row(grid, 0, cell.label), cell.column, QString::fromLatin1(cell.text));
  }
  CProjectCosts costs = m_costs;
  CResultsPane::ApplyEdits(grid, CResults::kPageOverheadProfit, false, costs, m_results);
  EXPECT_EQ(costs.atticStock, m_costs.atticStock);
  EXPECT_EQ(costs.profit, m_costs.profit);
  EXPECT_EQ(costs.taxOther, m_costs.taxOther);
  EXPECT_EQ(costs.taxOnPanels, m_costs.taxOnPanels);
  EXPECT_EQ(costs.foremanRate, m_costs.foremanRate);
  EXPECT_EQ(costs.extraCost2, m_costs.extraCost2);

  CResultsGrid detailed = Page(CResults::kPageDetailed);
  detailed.SetItemText(Row(detailed, 1, kStrWastePercent), 2, "-50");
  detailed.SetItemText(Row(detailed, 1, kStrCarpenterLabour), 2, "1e308");
  // Reuses `costs`, which must still equal `m_costs` after the refused overhead edits.
  CResultsPane::ApplyEdits(detailed, CResults::kPageDetailed, false, costs, m_results);
  EXPECT_EQ(costs.waste, m_costs.waste);
  EXPECT_EQ(costs.carpenterRate, m_costs.carpenterRate);
}

TEST_F(ResultsPaneTest, OrderFormCellsTakeAnyTextBack) {
  CResultsGrid grid = Page(CResults::kPageOrderForm);
  const int row = Row(grid, 1, kStrOrderNumber);
  ASSERT_GE(row, 0);
  EXPECT_EQ(grid.GetItemEditRole(row, 2), CResultsGrid::EditRole::Text);
  ASSERT_TRUE(grid.ApplyEdit(row, 2, "B-7 (urgent)"));
  CProjectCosts costs = m_costs;
  CResultsPane::ApplyEdits(grid, CResults::kPageOrderForm, false, costs, m_results);
  EXPECT_EQ(m_results.GetOrderFormText(CResults::kOrderNumber), "B-7 (urgent)");
}

TEST_F(ResultsPaneTest, GlobalResultsTakeNoCostEdits) {
  for (int page : {CResults::kPageDetailed, CResults::kPageOverheadProfit}) {
    CResultsGrid grid = Page(page, true);
    // Row 0 is the heading. Every cell below it on a global page refuses edits.
    for (int r = 1; r < grid.GetRowCount(); ++r)
      for (int c = 0; c < grid.GetColumnCount(); ++c)
        EXPECT_FALSE(grid.IsCellEditable(r, c)) << page << " " << r << "," << c;
  }
  // An empty grid for the Waste page gives ApplyEdits nothing to take, and the call returns false.
  EXPECT_FALSE(
      CResultsPane::ApplyEdits(CResultsGrid(), CResults::kPageWaste, false, m_costs, m_results));
}

TEST(ResultsGridNumbers, NumberTextIsReadInTheCLocale) {
  const struct {
    const char* text;
    bool number;
  } cases[] = {{"12", true},  {" 12.5 ", true}, {"-3", true},   {"1 234.50", true},
               {"1e3", true}, {"12,5", false},  {"abc", false}, {"", false},
               {"  ", false}, {"nan", false},   {"inf", false}, {"5%", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(CResultsGrid::IsNumberText(QString::fromLatin1(c.text)), c.number) << c.text;
  }
}

TEST_F(ResultsPaneTest, DetailedRowsFindTheirElementKind) {
  CGridSystem system;
  const CResultsGrid grid = Page(CResults::kPageDetailed);
  // Finds the first row whose description in column 1 equals `name`; -1 when no row matches.
  const auto rowOf = [&grid](const char* name) {
    for (int r = 0; r < grid.GetRowCount(); ++r)
      if (grid.GetItemText(r, 1) == QLatin1String(name)) return r;
    return -1;
  };
  // Item numbers unknown to an empty system give kind 0 where the section
  // goes by the item number.
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"Fine Fissured 600x600", 5}, {"Hanger 500", 6},    {"Wall Angle 3000", 7},
               {"Security Clip", 8},         {"Cross Tee 600", 0}, {"Light & Grid 600", -1}};
  for (const auto& c : cases) {
    const int row = rowOf(c.name);
    // Row 0 is the heading, so an element row must come after it.
    ASSERT_GT(row, 0) << c.name;
    // An empty CGridSystem knows no item numbers, so a section that goes by the item number gives
    // 0, and the light row gives -1.
    EXPECT_EQ(CResultsPane::FindRowElement(grid, row, system), c.kind) << c.name;
  }
  // Heading, section titles and totals stand for nothing.
  EXPECT_EQ(CResultsPane::FindRowElement(grid, 0, system), CResultsPane::kNoElement);
  // Row 1 is a section title, and the row before the last is one of the totals rows.
  EXPECT_EQ(CResultsPane::FindRowElement(grid, 1, system), CResultsPane::kNoElement);
  EXPECT_EQ(CResultsPane::FindRowElement(grid, grid.GetRowCount() - 2, system),
            CResultsPane::kNoElement);
}

TEST(ResultsPaneTabs, TabTextsFollowTheScrollBarHeight) {
  const struct {
    int scrollBar;
    int normal;
    int selected;
  } cases[] = {{16, 13, 15}, {17, 14, 16}, {24, 21, 23}, {3, 1, 2}, {1, 1, 1}, {0, 1, 1}};
  for (const auto& c : cases) {
    const CResultsPane::TabFontHeights h = CResultsPane::TabFonts(c.scrollBar);
    EXPECT_EQ(h.normal, c.normal) << c.scrollBar;
    EXPECT_EQ(h.selected, c.selected) << c.scrollBar;
  }
}

}  // namespace
