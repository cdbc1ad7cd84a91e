// Project totals and recalculation: the twelve totals, the offcut waste of
// the perimeter trim, and the results of one project or of every open
// project, run on projects whose take-off is scripted in the test.

#include "results/projecttotals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Adds one row to a list of the record.
using RowAdder = std::function<void(CResults&)>;

// The returned closure applies the same row to whatever record it is given, so one adder can feed
// several spaces or runs. The list is picked through the member-function pointer on that record,
// and the item text serves as both the name and the item number.
RowAdder Row(CResults::RowList& (CResults::*list)(), const char* item, double quantity,
             double material, double labour, double vatRate = 0.0, double unit = 0.0,
             double wasteQuantity = 0.0) {
  return [=](CResults& r) {
    // The rate is set on the record just before the row is added, so each row is taxed at its own
    // rate. For example, 500 of panel material at 20 gives 100 of VAT.
    r.SetVatRate(vatRate);
    r.AddResultRow(QString::fromLatin1(item), QString::fromLatin1(item), nullptr, material, unit,
                   wasteQuantity, 0.0, (r.*list)(), quantity, 0, labour);
  };
}

// A project whose spaces add fixed rows and leave fixed offcut records.
class ScriptedProject : public CResultsProject {
 public:
  // The rows are applied in order to the results that the calculation is handed. The offcuts are
  // returned unchanged for the waste update.
  struct Space {
    std::vector<RowAdder> rows;
    std::vector<COffcutRecord> offcuts;
  };

  CProjectCosts GetProjectCosts() const override { return costs; }
  int GetSpaceCount() const override { return static_cast<int>(spaces.size()); }
  // Every call is counted, so a test can check how many times each space was calculated. The call
  // to at() throws on a space index outside the list.
  std::vector<COffcutRecord> CalculateSpace(int space, CResults& results) override {
    ++calls;
    for (const RowAdder& add : spaces.at(space).rows) add(results);
    return spaces.at(space).offcuts;
  }

  // This value is returned as it stands by GetProjectCosts.
  CProjectCosts costs;
  std::vector<Space> spaces;
  int calls = 0;
};

// Only the waste percentage is zeroed; every other field keeps its default. Tests start from this
// and set just the rates they check.
CProjectCosts NoRates() {
  CProjectCosts c;
  c.waste = 0;
  return c;
}

// The twelve totals, in one list so that comparisons cover each of them.
const CResults::Total kAllTotals[] = {
    CResults::kAtticStock,         CResults::kNonSkilledLabour, CResults::kForeman,
    CResults::kExtraCost1,         CResults::kExtraCost2,       CResults::kOverheadOnLabour,
    CResults::kOverheadOnMaterial, CResults::kProfitOnLabour,   CResults::kProfitOnMaterial,
    CResults::kVatOnPanels,        CResults::kVatOnOther,       CResults::kTaxOnLabour};

void ExpectSameTotals(const CResults& a, const CResults& b) {
  for (CResults::Total t : kAllTotals)
    EXPECT_DOUBLE_EQ(a.GetTotal(t), b.GetTotal(t)) << "total " << t;
}

// ---- the twelve totals ------------------------------------------------------

TEST(ProjectTotals, EveryTotalFollowsItsFormula) {
  // Labour sums to 600 + 400 = 1000 and material to 500 + 300 + 1200 = 2000. Only the panel row's
  // 500 counts as panel material.
  CResults r;
  // Labour sum 1000 (600 + 400), material sum 2000, panel material 500.
  Row(&CResults::GetPanelList, "P", 10, 500.0, 600.0, 20.0)(r);       // VAT 100 at the panel rate
  Row(&CResults::GetLightList, "L", 2, 300.0, 0.0, 20.0)(r);          // VAT 60 at the panel rate
  Row(&CResults::GetMainRunnerList, "M", 5, 1200.0, 400.0, 10.0)(r);  // VAT 120

  CProjectCosts c;
  c.atticStock = 4;
  c.nonSkilledRate = 20.0;
  c.nonSkilledHours = 3.0;
  c.foremanRate = 35.0;
  c.foremanHours = 2.0;
  c.extraCost1 = 11.0;
  c.extraCost2 = 22.0;
  c.overheadOnLabour = 10;
  c.overheadOnMaterial = 15;
  c.profit = 5;
  c.taxOnLabour = 20.0;
  CProjectTotals::AddProjectTotals(r, c);

  const struct {
    CResults::Total total;
    double expected;
  } cases[] = {
      {CResults::kAtticStock, 20.0},  // panel material 500 x 4 %
      {CResults::kNonSkilledLabour, 60.0},    {CResults::kForeman, 70.0},
      {CResults::kExtraCost1, 11.0},          {CResults::kExtraCost2, 22.0},
      {CResults::kOverheadOnLabour, 100.0},    // 1000 x 10 %
      {CResults::kOverheadOnMaterial, 300.0},  // 2000 x 15 %
      {CResults::kProfitOnLabour, 50.0},       // 1000 x 5 %
      {CResults::kProfitOnMaterial, 100.0},   {CResults::kVatOnPanels, 100.0},
      {CResults::kVatOnOther, 180.0},   // the lights' VAT counts with the others
      {CResults::kTaxOnLabour, 200.0},  // 1000 x 20 %
  };
  // Profit on material is 2000 x 5 % = 100. Non-skilled labour is 20 x 3 = 60 and the foreman is
  // 35 x 2 = 70. VAT on other items is the lights' 60 plus the runners' 120.
  for (const auto& t : cases)
    EXPECT_DOUBLE_EQ(r.GetTotal(t.total), t.expected) << "total " << t.total;
}

// Each call adds to the stored total instead of replacing it. Overhead goes 1 + 100 + 100 = 201,
// and the extra cost goes 5 + 5 = 10.
TEST(ProjectTotals, TotalsAreIncreasedNeverSet) {
  CResults r;
  Row(&CResults::GetMainRunnerList, "M", 1, 0.0, 1000.0)(r);
  CProjectCosts c = NoRates();
  c.overheadOnLabour = 10;
  c.extraCost1 = 5.0;
  r.SetTotal(CResults::kOverheadOnLabour, 1.0);
  CProjectTotals::AddProjectTotals(r, c);
  CProjectTotals::AddProjectTotals(r, c);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnLabour), 201.0);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kExtraCost1), 10.0);
}

// With only a panel row, all of the VAT lands on panels.
TEST(ProjectTotals, OnlyPanelsLeaveNoVatOnOtherItems) {
  CResults r;
  Row(&CResults::GetPanelList, "P", 4, 99.99, 0.0, 19.0)(r);
  CProjectTotals::AddProjectTotals(r, NoRates());
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kVatOnPanels), 19.0);  // 18.9981 rounded
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kVatOnOther), 0.0);
}

// The cut-piece row repeats the panel material. Attic stock of 10 % comes to 10 rather than 20
// only if the cut pieces are left out of the material sum.
TEST(ProjectTotals, CutPiecesAreNotCountedAgain) {
  CResults r;
  Row(&CResults::GetPanelList, "P", 4, 100.0, 0.0)(r);
  Row(&CResults::GetCutPieceList, "P", 4, 100.0, 0.0)(r);
  CProjectCosts c = NoRates();
  c.atticStock = 10;
  c.overheadOnMaterial = 10;
  CProjectTotals::AddProjectTotals(r, c);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kAtticStock), 10.0);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnMaterial), 10.0);
}

// ---- offcut waste -------------------------------------------------------------

TEST(OffcutWaste, WasteQuantityIsOffcutsPlusAllowanceAndCostIsTheOffcuts) {
  CResults r;
  auto& list = r.GetPerimeterList();
  Row(&CResults::GetPerimeterList, "T1-01", 12, 0.0, 0.0, 0.0, 3.0, 99.0)(r);
  Row(&CResults::GetPerimeterList, "T2-01", 5, 0.0, 0.0, 0.0, 3.0, 7.0)(r);
  // This offcut record matches only the row whose item is "T1-01". Its waste becomes 1.5 plus the
  // 5 % allowance on 12 x 3.0, and its cost becomes 13.504 rounded to 13.5.
  CProjectTotals::ApplyOffcutWaste("T1-01", 1.5, 13.504, 3000.0, 0.05, list);

  const CElementResults* trim = list.GetAt(0);
  EXPECT_NEAR(trim->wasteQuantity, 3.3, 1e-12);  // 1.5 + 12 x 3.0 x 0.05
  EXPECT_DOUBLE_EQ(trim->wasteCost, 13.5);
  EXPECT_DOUBLE_EQ(list.GetAt(1)->wasteQuantity, 7.0);  // another item keeps its waste

  // An empty item matches no row, so the trim keeps the 3.3 it already has.
  CProjectTotals::ApplyOffcutWaste("", 9.0, 9.0, 3000.0, 0.05, list);
  EXPECT_NEAR(trim->wasteQuantity, 3.3, 1e-12);
}

TEST(OffcutWaste, OwnProjectPricesTheOffcutsAfterTheDiscount) {
  ScriptedProject p;
  p.costs = NoRates();
  p.costs.waste = 5;
  // The offcut of 1500 for T1-01 comes to the 1.5 m of the expected waste. The price of 10 less
  // the 10 % discount is the 9.00 used for its cost.
  p.spaces.push_back({{Row(&CResults::GetPerimeterList, "T1-01", 12, 0.0, 0.0, 0.0, 3.0)},
                      {{"T1-01", 1500.0, 10.0, 10.0, 3000.0}}});
  CResults r;
  CProjectTotals::UpdateWasteLists(r, p);
  const CElementResults* trim = r.GetPerimeterList().GetHead();
  ASSERT_NE(trim, nullptr);
  EXPECT_NEAR(trim->wasteQuantity, 3.3, 1e-12);
  EXPECT_DOUBLE_EQ(trim->wasteCost, 13.5);  // 1.5 m at 9.00
}

// The middle space adds nothing, which shows that empty spaces are harmless. The two trim rows
// merge into one row of quantity 20. Their offcuts come to 1.5 + 0.6 = 2.1 m, costed at 10 each
// for 15 + 6.
TEST(OffcutWaste, OffcutsOfSeveralSpacesAddUp) {
  ScriptedProject p;
  p.costs = NoRates();
  p.costs.waste = 5;
  const RowAdder trims = Row(&CResults::GetPerimeterList, "T1-01", 10, 0.0, 0.0, 0.0, 3.0);
  p.spaces.push_back({{trims}, {{"T1-01", 1500.0, 10.0, 0.0, 3000.0}}});
  p.spaces.push_back({{}, {}});
  p.spaces.push_back({{trims}, {{"T1-01", 600.0, 10.0, 0.0, 3000.0}}});
  CResults r;
  CProjectTotals::UpdateWasteLists(r, p);

  const CElementResults* trim = r.GetPerimeterList().GetHead();
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(r.GetPerimeterList().GetCount(), 1u);
  EXPECT_NEAR(trim->wasteQuantity, 2.1 + 20 * 3.0 * 0.05, 1e-12);
  EXPECT_DOUBLE_EQ(trim->wasteCost, 21.0);  // 15.00 + 6.00
}

// ---- recalculation --------------------------------------------------------------

ScriptedProject SampleProject(int overheadOnLabour) {
  ScriptedProject p;
  p.costs = NoRates();
  p.costs.waste = 5;
  p.costs.overheadOnLabour = overheadOnLabour;
  p.costs.overheadOnMaterial = 10;
  p.costs.profit = 5;
  p.costs.atticStock = 2;
  p.costs.taxOnLabour = 20.0;
  p.costs.nonSkilledRate = 10.0;
  p.costs.nonSkilledHours = 1.5;
  p.spaces.push_back({{Row(&CResults::GetPanelList, "P", 40, 400.0, 300.0, 20.0),
                       Row(&CResults::GetPerimeterList, "T", 12, 120.0, 100.0, 10.0, 3.0, 1.8)},
                      {{"T", 1500.0, 10.0, 0.0, 3000.0}}});
  p.spaces.push_back({{Row(&CResults::GetMainRunnerList, "M", 8, 80.0, 600.0, 10.0, 3.6)}, {}});
  return p;
}

// The totals match whether one project is run on its own or as the only open project. Only the
// own-project update replaces the perimeter waste with the offcuts plus the allowance, 1.5 + 1.8 =
// 3.3. The global run keeps the row's own 1.8.
TEST(Recalculation, GlobalWithOneProjectGivesItsOwnTotals) {
  ScriptedProject own = SampleProject(10);
  ScriptedProject global = SampleProject(10);
  CResults ownResults;
  CResults globalResults;
  CProjectTotals::Update(ownResults, own, {&own}, false);
  CProjectTotals::Update(globalResults, global, {&global}, true);

  ExpectSameTotals(ownResults, globalResults);
  EXPECT_DOUBLE_EQ(ownResults.GetTotal(CResults::kOverheadOnLabour), 100.0);
  // Only the own project's perimeter rows carry the offcuts.
  EXPECT_NEAR(ownResults.GetPerimeterList().GetHead()->wasteQuantity, 1.5 + 12 * 3.0 * 0.05, 1e-12);
  EXPECT_DOUBLE_EQ(globalResults.GetPerimeterList().GetHead()->wasteQuantity, 1.8);
  EXPECT_DOUBLE_EQ(ownResults.GetPerimeterList().GetHead()->quantity,
                   globalResults.GetPerimeterList().GetHead()->quantity);
}

// Project b has 200 of labour at an overhead of 50 and a profit of 0. So b adds 100 to the
// overhead total and nothing to the profit.
TEST(Recalculation, EachOpenProjectKeepsItsOwnPercentagesOnItsOwnRows) {
  ScriptedProject a = SampleProject(10);  // labour 1000
  ScriptedProject b;
  b.costs = NoRates();
  b.costs.overheadOnLabour = 50;
  b.costs.profit = 0;
  b.spaces.push_back({{Row(&CResults::GetMainRunnerList, "M", 2, 0.0, 200.0)}, {}});
  CResults r;
  CProjectTotals::Update(r, a, {&a, &b}, true);

  // The main runners of both projects merge into one row ...
  EXPECT_EQ(r.GetMainRunnerList().GetCount(), 1u);
  // The runner labour merges to 600 from a and 200 from b, which is 800.
  EXPECT_DOUBLE_EQ(r.GetMainRunnerList().GetHead()->labourCost, 800.0);
  // ... but each project's overhead is taken on its own labour only.
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnLabour), 1000.0 * 0.10 + 200.0 * 0.50);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kProfitOnLabour), 1000.0 * 0.05);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kNonSkilledLabour), 15.0);
}

// The second update must rebuild the rows and totals rather than add to them. The order-form text
// set before the update must survive it.
TEST(Recalculation, RepeatedUpdatesStartAfreshAndGiveTheSameResults) {
  for (const bool global : {false, true}) {
    SCOPED_TRACE(global ? "global" : "own");
    ScriptedProject p = SampleProject(10);
    CResults r;
    r.SetOrderFormText(CResults::kDate, "1.1.2024");
    CProjectTotals::Update(r, p, {&p}, global);
    const double quantity = r.GetPerimeterList().GetHead()->quantity;
    const double waste = r.GetPerimeterList().GetHead()->wasteQuantity;
    const double overhead = r.GetTotal(CResults::kOverheadOnLabour);
    const double area = r.GetTotalArea();

    CProjectTotals::Update(r, p, {&p}, global);
    EXPECT_EQ(r.GetPerimeterList().GetCount(), 1u);
    EXPECT_DOUBLE_EQ(r.GetPerimeterList().GetHead()->quantity, quantity);
    EXPECT_DOUBLE_EQ(r.GetPerimeterList().GetHead()->wasteQuantity, waste);
    EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnLabour), overhead);
    EXPECT_DOUBLE_EQ(r.GetTotalArea(), area);
    EXPECT_EQ(r.GetOrderFormText(CResults::kDate), "1.1.2024");
    // Each update calculates both spaces once.
    EXPECT_EQ(p.calls, 4);  // two spaces, twice
  }
}

// The result is the same as a run on the list without the null entries.
TEST(Recalculation, NullEntriesInTheOpenListAreSkipped) {
  ScriptedProject p = SampleProject(10);
  CResults withNull;
  CResults plain;
  CProjectTotals::Recalculate(withNull, {nullptr, &p, nullptr});
  ScriptedProject q = SampleProject(10);
  CProjectTotals::Recalculate(plain, {&q});
  ExpectSameTotals(withNull, plain);
}

}  // namespace
