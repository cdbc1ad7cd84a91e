// The results pane fills its grid again after every change of the plan,
// taking the rows of the material lists it built last time where their
// values are the same. Whatever changed in between, the page must be the
// page a fill from nothing makes, cell for cell.
#include "results/sectionrowmemo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "gridcells.h"
#include "results/resultspane.h"
#include "sampleresults.h"
#include "testsupport.h"

namespace {

class SectionRowMemoTest : public ::testing::Test {
 protected:
  SectionRowMemoTest() : m_costs(sampleresults::SampleCosts()) {
    sampleresults::FillSample(m_results, m_costs);
  }

  CResultsPageContext Context(CSectionRowMemo* memo) {
    CResultsPageContext context = sampleresults::Context(m_results, m_costs);
    context.wasteColumns = m_wasteColumns;
    context.rows = memo;
    return context;
  }
  // The rows of the material lists on `page`: the Waste page lists the
  // cut pieces too.
  int ItemRows(int page) {
    int rows =
        page == CResults::kPageWaste ? static_cast<int>(m_results.GetCutPieceList().GetCount()) : 0;
    for (const CResultsPage::Section& s : CResultsPage::Sections())
      rows += static_cast<int>((m_results.*s.list)().GetCount());
    return rows;
  }
  CElementResults& Item(CResults::RowList& list, std::size_t index) { return *list.GetAt(index); }

  std::optional<testsupport::LocaleScope> m_locale{
      std::in_place, QLocale(QLocale::English, QLocale::UnitedKingdom)};
  std::optional<sampleresults::UnitsScope> m_units{std::in_place, 0};
  CProjectCosts m_costs;
  CResults m_results;
  int m_wasteColumns = 7;
};

TEST_F(SectionRowMemoTest, PagesFilledAgainAreThePagesFilledFromNothing) {
  using sampleresults::Add;
  const int detailed = CResults::kPageDetailed;
  const int waste = CResults::kPageWaste;
  const struct Step {
    const char* what;
    int page;
    std::function<void()> change;
    // Nothing that a row shows changed: every row of the lists is taken.
    bool everyRowTaken = false;
  } steps[] = {
      {"first fill", detailed, [] {}},
      {"nothing changed", detailed, [] {}, true},
      {"the labour of the main runners", detailed,
       [&] { Item(m_results.GetMainRunnerList(), 0).labourCost += 1.0; }},
      {"the weight of the hangers", detailed,
       [&] { Item(m_results.GetHangerList(), 0).weight = 7.25; }},
      {"the first cross tee taken out: the next one is number 1", detailed,
       [&] {
         m_results.GetCrossSectionList().RemoveAll();
         Add(m_results, m_results.GetCrossSectionList(),
             {"Cross Tee 600", "CT600-01", 25, 37.5, 15.94, 0.6, 0.75, 1.13, 60, 11.0});
       }},
      {"a hanger added", detailed,
       [&] {
         Add(m_results, m_results.GetHangerList(), {"Hanger 800", "H800", 4, 6.0, 3.0});
       }},
      {"a light of the same values as the clip of the accessories", detailed,
       [&] {
         m_results.GetLightList().RemoveAll();
         Add(m_results, m_results.GetLightList(), {"Security Clip", "", 30, 6.0, 0.0});
         // Its tax as well.
         Item(m_results.GetLightList(), 0) = Item(m_results.GetAccessoryList(), 0);
       }},
      {"nothing changed since", detailed, [] {}, true},
      {"German numbers", detailed, [&] { m_locale.emplace(QLocale(QLocale::German)); }},
      {"feet", detailed, [&] { m_units.emplace(3); }},
      {"the Waste page", waste, [] {}},
      {"the Waste page again", waste, [] {}, true},
      {"the waste amounts left out", waste, [&] { m_wasteColumns = 2; }},
      {"the Detailed page again", detailed, [] {}},
  };

  CSectionRowMemo memo;
  CResultsGrid grid;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Kept, so that no new row can take the id of one of them.
    std::vector<CResultsGrid::Row> before;
    for (int r = 0; r < grid.GetRowCount(); ++r) before.push_back(grid.GetRow(r));
    ASSERT_TRUE(CResultsPane::FillPage(grid, step.page, Context(&memo)));

    CResultsGrid fresh;
    ASSERT_TRUE(CResultsPane::FillPage(fresh, step.page, Context(nullptr)));
    ExpectSameCells(grid, fresh);
    if (step.everyRowTaken) {
      int taken = 0;
      for (int r = 0; r < grid.GetRowCount() && r < static_cast<int>(before.size()); ++r)
        if (grid.RowId(r) == before[static_cast<size_t>(r)].Id()) ++taken;
      EXPECT_EQ(taken, ItemRows(step.page));
    }
  }
}

}  // namespace
