// The four results pages filled from one sample project: their exports as
// golden files, the units of imperial displays, the effective percentages of
// global results and the exchange of edited values with the project.
#include <gtest/gtest.h>

#include "golden.h"
#include "results/detailedpage.h"
#include "results/orderformpage.h"
#include "results/overheadpage.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"
#include "results/wastepage.h"
#include "sampleresults.h"

namespace {

using sampleresults::UnitsScope;

enum class Page { Detailed, Overhead, Waste, OrderForm };

CResultsGrid Fill(Page page, const CResultsPageContext& context) {
  CResultsGrid grid;
  switch (page) {
    case Page::Detailed:
      CDetailedPage::FillDetailedPage(grid, context);
      CDetailedPage::FillDetailedEditValues(grid, context);
      break;
    case Page::Overhead:
      COverheadPage::FillOverheadPage(grid, context);
      COverheadPage::FillOverheadValues(grid, context);
      break;
    case Page::Waste:
      CWastePage::FillWastePage(grid, context);
      break;
    case Page::OrderForm:
      COrderFormPage::FillOrderFormPage(grid, context);
      COrderFormPage::FillOrderFormValues(grid, context);
      break;
  }
  return grid;
}

// The row whose cell in `column` reads `text`; -1 when none does.
int FindRow(const CResultsGrid& grid, int column, const QString& text) {
  for (int r = 0; r < grid.GetRowCount(); ++r)
    if (grid.GetItemText(r, column) == text) return r;
  return -1;
}

class ResultsPagesTest : public ::testing::Test {
 protected:
  ResultsPagesTest() : m_units(0), m_costs(sampleresults::SampleCosts()) {
    sampleresults::FillSample(m_results, m_costs);
  }
  CResultsPageContext Context(bool global = false) {
    return sampleresults::Context(m_results, m_costs, global);
  }

  // Numbers as a user in the United Kingdom sees them: "6,407.73".
  testsupport::LocaleScope m_locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  UnitsScope m_units;
  CProjectCosts m_costs;
  CResults m_results;
};

TEST_F(ResultsPagesTest, SampleProjectPagesMatchTheGoldenFiles) {
  const struct {
    Page page;
    const char* name;
  } pages[] = {{Page::Detailed, "sample_detailed"},
               {Page::Overhead, "sample_overhead"},
               {Page::Waste, "sample_waste"},
               {Page::OrderForm, "sample_orderform"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    const CResultsGrid grid = Fill(p.page, Context());
    ExpectMatchesGolden(grid.ToText(), QString::fromLatin1(p.name) + ".txt");
    ExpectMatchesGolden(grid.ToHtml(), QString::fromLatin1(p.name) + ".html");
  }
}

TEST_F(ResultsPagesTest, ImperialValuesAreLabelledInTheirOwnUnit) {
  // Main runners: 7 lengths of 3.6 m, 25.2 m in all, 1.86 m of waste; panels
  // 57 of 0.36 m2, 20.52 m2.
  const struct {
    int units;
    const char* unit;     // heading of lengths and areas
    const char* runners;  // their total, converted
    const char* waste;    // their waste, converted
    const char* panels;   // the panels' area, converted
    const char* surface;  // the total surface row
  } cases[] = {
      {0, "m2/m", "25.20", "1.86", "20.52", "Total Surface :(m2)"},
      {1, "m2/m", "25.20", "1.86", "20.52", "Total Surface :(m2)"},
      {2, "sq.in./inches", "992.13", "73.23", "31,806.06", "Total Surface :(sf.)"},
      {3, "sf./feet", "82.68", "6.10", "220.88", "Total Surface :(sf.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    UnitsScope units(c.units);
    const CResultsGrid waste = Fill(Page::Waste, Context());
    EXPECT_EQ(waste.GetItemText(0, 3), QStringLiteral("Total ") + c.unit);
    EXPECT_EQ(waste.GetItemText(0, 5), QStringLiteral("Waste (%) ") + c.unit);
    const int runner = FindRow(waste, 2, "MR3600-01");
    ASSERT_GE(runner, 0);
    EXPECT_EQ(waste.GetItemText(runner, 3), c.runners);
    EXPECT_EQ(waste.GetItemText(runner, 5), c.waste);
    EXPECT_GE(FindRow(waste, 1, c.surface), 0);

    const CResultsGrid order = Fill(Page::OrderForm, Context());
    EXPECT_EQ(order.GetItemText(13, 4), c.unit);
    const int line = FindRow(order, 2, "MR3600-01");
    ASSERT_GE(line, 0);
    // One number format throughout the pane.
    EXPECT_EQ(order.GetItemText(line, 4), c.runners);
    const int panels = FindRow(order, 2, "BP9120M4G01");
    ASSERT_GE(panels, 0);
    EXPECT_EQ(order.GetItemText(panels, 4), c.panels);
  }
}

TEST_F(ResultsPagesTest, ImperialWeightIsShownInPoundsAsTheCataloguesGaveThem) {
  // Carton weights of imperial catalogues are halved when read: doubling
  // gives back their pounds. 4 cartons of 18.5 for the panels.
  for (int units : {0, 2, 3}) {
    SCOPED_TRACE(units);
    UnitsScope scope(units);
    const CResultsGrid grid = Fill(Page::Detailed, Context());
    const bool imperial = units >= 2;
    EXPECT_EQ(grid.GetItemText(0, 5), imperial ? "Pounds" : "kg");
    const int panels = FindRow(grid, 2, "BP9120M4G01");
    ASSERT_GE(panels, 0);
    EXPECT_EQ(grid.GetItemText(panels, 5), imperial ? "148.00" : "74.00");
  }
}

TEST_F(ResultsPagesTest, GlobalPercentagesAreTakenOnTheirOwnDenominators) {
  const auto percentages = [](CResults& r) {
    CResultsPageContext context;
    context.results = &r;
    context.globalResults = true;
    const CResultsGrid grid = Fill(Page::Overhead, context);
    QStringList texts;
    for (const char* label : {"Overhead Labour %", "Overhead Material %", "Profit %"}) {
      const int row = FindRow(grid, 0, label);
      texts << (row < 0 ? QStringLiteral("?") : grid.GetItemText(row, 2));
    }
    return texts;
  };
  const struct {
    double material;
    double labour;
    QStringList expected;
  } cases[] = {
      // Nothing to divide by: 0, not a division by zero.
      {0.0, 0.0, {"0", "0", "0"}},
      // Labour only: the profit is still taken on it.
      {0.0, 1000.0, {"12", "0", "10"}},
      {2000.0, 0.0, {"0", "8", "10"}},
      {2000.0, 1000.0, {"12", "8", "10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    CResults r;
    r.AddResultRow("Item", "I1", nullptr, c.material, 0.0, 0.0, 0.0, r.GetMainRunnerList(), 1.0, 0,
                   c.labour);
    CProjectTotals::AddProjectTotals(r, m_costs);
    EXPECT_EQ(percentages(r), c.expected);
  }
}

TEST_F(ResultsPagesTest, GlobalPagesOfferNoRatesForEditing) {
  const CResultsGrid detailed = Fill(Page::Detailed, Context(true));
  EXPECT_EQ(FindRow(detailed, 1, "Waste (%)"), -1);
  EXPECT_EQ(FindRow(detailed, 1, "Carpenter Labour"), -1);

  const CResultsGrid overhead = Fill(Page::Overhead, Context(true));
  for (int r = 1; r < overhead.GetRowCount(); ++r) {
    for (int c = 0; c < overhead.GetColumnCount(); ++c) {
      EXPECT_TRUE(overhead.GetItemState(r, c) & CResultsGrid::StateReadOnly) << r << "," << c;
    }
  }
  const int attic = FindRow(overhead, 0, "Attic Stock (%)");
  EXPECT_EQ(overhead.GetItemText(attic, 2), "");
  EXPECT_EQ(overhead.GetItemBkColour(attic, 2), CResultsPage::kLightGrey);
}

TEST_F(ResultsPagesTest, EditedValuesReachTheProjectByTheirLabelsOnly) {
  // An article named like a label takes no part in the exchange.
  m_results.AddResultRow("Waste (%)", "W1", nullptr, 1.0, 0.0, 0.0, 0.0,
                         m_results.GetAccessoryList(), 1.0, 0, 0.0);
  CResultsGrid detailed = Fill(Page::Detailed, Context());
  const int article = FindRow(detailed, 2, "W1");
  ASSERT_GE(article, 0);
  EXPECT_EQ(detailed.GetItemText(article, 2), "W1");
  const int waste = CResultsPage::FindLabel(detailed, 1, kStrWastePercent);
  ASSERT_GT(waste, article);
  EXPECT_EQ(detailed.GetItemText(waste, 2), "5");
  ASSERT_TRUE(detailed.ApplyEdit(waste, 2, "7"));
  ASSERT_TRUE(detailed.ApplyEdit(waste + 1, 2, "38.5"));
  CProjectCosts costs = m_costs;
  CDetailedPage::ApplyDetailedEdits(detailed, false, costs);
  EXPECT_EQ(costs.waste, 7);
  EXPECT_EQ(costs.carpenterRate, 38.5);
  CDetailedPage::ApplyDetailedEdits(detailed, true, m_costs);
  EXPECT_EQ(m_costs.waste, 5);

  CResultsGrid overhead = Fill(Page::Overhead, Context());
  const struct {
    const char* label;
    int column;
    const char* text;
  } edits[] = {{"Attic Stock (%)", 2, "4"},
               {"Non-Skilled", 1, "20"},
               {"Overhead Labour %", 2, "15.9"},
               {"Profit %", 2, "1 2"},
               {"Extraordinary Cost", 4, "99.5"}};
  for (const auto& e : edits) {
    ASSERT_TRUE(overhead.ApplyEdit(FindRow(overhead, 0, e.label), e.column, e.text)) << e.label;
  }
  // Text that is not a number, or negative hours, is refused in a number
  // cell.
  EXPECT_FALSE(overhead.ApplyEdit(FindRow(overhead, 0, "On Labour"), 2, "abc"));
  EXPECT_FALSE(overhead.ApplyEdit(FindRow(overhead, 0, "Non-Skilled"), 2, "-3"));
  costs = m_costs;
  COverheadPage::ApplyOverheadEdits(overhead, false, costs);
  EXPECT_EQ(costs.atticStock, 4);
  EXPECT_EQ(costs.nonSkilledRate, 20.0);
  // Negative hours are not taken.
  EXPECT_EQ(costs.nonSkilledHours, m_costs.nonSkilledHours);
  EXPECT_EQ(costs.overheadOnLabour, 15);
  EXPECT_EQ(costs.profit, 12);
  EXPECT_EQ(costs.taxOnLabour, m_costs.taxOnLabour);
  EXPECT_EQ(costs.extraCost2, 99.5);
  EXPECT_EQ(costs.foremanRate, m_costs.foremanRate);
}

TEST_F(ResultsPagesTest, OrderFormTextsGoBackToTheRecord) {
  CResultsGrid grid = Fill(Page::OrderForm, Context());
  // Only numbered articles are ordered: the hanger clip (-1) and the
  // security clip (no number) are not, nor are the lights.
  EXPECT_EQ(FindRow(grid, 1, "Hanger Clip"), -1);
  EXPECT_EQ(FindRow(grid, 1, "Security Clip"), -1);
  EXPECT_EQ(FindRow(grid, 1, "Light & Grid 600"), -1);
  const int address = FindRow(grid, 1, "DELIVERY ADDRESS");
  ASSERT_GE(address, 0);
  EXPECT_EQ(grid.GetItemText(address + 1, 2), "Leeds <LS1>");
  const int comments = FindRow(grid, 1, "Comments:");
  ASSERT_TRUE(grid.ApplyEdit(comments + 2, 2, "Side gate"));
  ASSERT_TRUE(grid.ApplyEdit(address + 1, 2, "York"));
  COrderFormPage::ApplyOrderFormEdits(grid, m_results);
  EXPECT_EQ(m_results.GetOrderFormText(CResults::kComments3), "Side gate");
  EXPECT_EQ(m_results.GetOrderFormText(CResults::kDeliveryAddress2), "York");
  EXPECT_EQ(m_results.GetOrderFormText(CResults::kOrderTo), "Interior Supplies Ltd");
  EXPECT_EQ(grid.GetItemChoices(FindRow(grid, 1, "METHOD OF PAYMENT"), 2),
            (QStringList{"PREPAYMENT", "ON CREDIT"}));
}

}  // namespace
