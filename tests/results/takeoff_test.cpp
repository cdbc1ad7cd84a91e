// Take-off of the grid components, hangers and perimeter trim.
#include "results/takeoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "platform/uiseam.h"
#include "takeofffixture.h"
#include "testsupport.h"

namespace {

class GridTakeoffTest : public TakeoffTest {
 protected:
  // Every stock length the count tests below divide by: channels 4000 mm, main runners 3600 mm,
  // long cross tees 1200 mm, short cross tees 600 mm.
  GridTakeoffTest() {
    SetElement(system.GetChannel(), "Channel", "CH", 1.0);
    system.GetChannel().SetLength(4000.0);
    SetElement(system.GetMainRunner(), "Main runner", "MR", 1.0);
    system.GetMainRunner().SetLength(3600.0);
    SetElement(system.GetLongCrossTee(), "Long tee", "LCT", 1.0);
    system.GetLongCrossTee().SetLength(1200.0);
    SetElement(system.GetShortCrossTee(), "Short tee", "SCT", 1.0);
    system.GetShortCrossTee().SetLength(600.0);
  }
};

TEST_F(GridTakeoffTest, MainRunnersGetOffcutsPlusWasteAllowance) {
  costs.waste = 5;
  // Type 4 with a Recessa 600 x 600 module; the channel and main runner rows below come from drawn
  // lines, not from an area.
  SetLayout(4, "600 x 600", "Recessa");
  CGridElement& runner = system.GetMainRunner();
  // Price 2.00, discount 10 % and labour figure 0.1 per metre; the numbers below follow from these
  // three.
  SetElement(runner, "Main runner", "MR24", 2.0, 10.0, 0.1);
  // The bracketed colour code joins the item number, so the row is looked up as MR24WH, not MR24.
  runner.SetColour("White (WH)");
  // Nine whole stock lengths and one cut to 2400 mm: 10 pieces, 1200 mm left.
  AddLine(system.GetSettings().GetMainLines(), 0, 0, 34800, 0, CCeils::KindMainRunner);

  // False counts the drawn lines; the area-only tests pass true after setting a manual area.
  Run(false);

  const CElementResults* row = Row(results.GetMainRunnerList(), "MR24WH");
  ASSERT_NE(row, nullptr);
  // Waste 1200 + 10 x 3600 x 5 % = 3000 mm; one stock length more.
  EXPECT_EQ(row->quantity, 11.0);
  // Eleven lengths of 3.6 m make 39.6 m.
  EXPECT_DOUBLE_EQ(row->total, 11 * 3.6);
  EXPECT_EQ(row->wasteQuantity, 3.0);
  // Unit price 2.00 less 10 % is 1.80 a metre.
  EXPECT_DOUBLE_EQ(row->materialCost, 71.28);
  // The 3.0 m of waste at 1.80 a metre gives 5.4.
  EXPECT_DOUBLE_EQ(row->wasteCost, 5.4);
  // 39.6 m × 0.1 × 30 = 118.8; labour is priced on every metre ordered, waste included.
  EXPECT_DOUBLE_EQ(row->labourCost, 118.8);
  EXPECT_DOUBLE_EQ(row->vat, 14.26);
  // No cross lines: no long cross tees, but a row of 0 short cross tees.
  EXPECT_EQ(FindRow(results.GetCrossSectionList(), "LCT"), nullptr);
  // The short tee row is written even when nothing is counted, unlike the long tee row.
  const CElementResults* shortTees = Row(results.GetCrossSectionList(), "SCT");
  ASSERT_NE(shortTees, nullptr);
  EXPECT_EQ(shortTees->quantity, 0.0);
}

TEST_F(GridTakeoffTest, H4J4ChannelsAreTheMainRunners) {
  SetLayout(4, "600 x 600", "H4J4");
  CGridSettings& s = system.GetSettings();
  // With H4J4 the channels are cut from the runner-kind pieces and the
  // runners from the channel-kind pieces.
  AddLine(s.GetMainLines(), 0, 0, 8000, 0, CCeils::KindMainRunner);
  // The 8000 mm main line takes two 4000 mm channel lengths. The 3600 mm channel line takes one
  // 3600 mm runner length, and that row goes to the cross-section list.
  AddLine(s.GetChannelLines(), 0, 0, 0, 3600, CCeils::KindChannel);

  Run(false);

  const CElementResults* channels = Row(results.GetMainRunnerList(), "CH");
  ASSERT_NE(channels, nullptr);
  EXPECT_EQ(channels->quantity, 2.0);
  const CElementResults* runners = Row(results.GetCrossSectionList(), "MR");
  ASSERT_NE(runners, nullptr);
  EXPECT_EQ(runners->quantity, 1.0);
  // The runner article must not also appear among the main runners, or it would be counted twice.
  EXPECT_EQ(FindRow(results.GetMainRunnerList(), "MR"), nullptr);
}

// Each case is a fresh area-only take-off of 100 m². The row is looked up in both lists, because
// an item may land in either.
TEST_F(GridTakeoffTest, AreaOnlyCounts) {
  struct Case {
    const char* systemText;
    uint16_t type;
    const char* module;
    float channelDistance;
    const char* item;
    double expected;  // -1: no row
  };
  // 100 m2.
  const Case cases[] = {
      // 100 000 000 / 600 / 4000 = 41.67 -> 42, doubled.
      {"H2J2", 4, "600 x 600", 0, "CH", 84},
      {"QV2", 4, "600 x 600", 0, "CH", 84},
      {"Hook-on 5", 4, "600 x 600", 0, "CH", 42},
      {"Recessa", 4, "600 x 600", 0, "CH", -1},
      // A module of no size gives no channels rather than a division by 0.
      {"H2J2", 4, "", 0, "CH", 0},
      {"Hook-on 5", 4, "600 x 600", 1200, "MR", 24},
      {"Hook-on 5", 4, "600 x 600", 0, "MR", 0},
      {"Recessa Close", 4, "600 x 600", 0, "MR", 47},
      {"Recessa", 4, "600 x 600", 0, "MR", 24},
      {"Recessa", 4, "600 x 600", 0, "LCT", 139},
      {"Hook-on 5", 4, "600 x 600", 0, "LCT", -1},
      {"Recessa", 4, "600 x 600", 0, "SCT", 139},
      // Both sides take a whole 600 mm tee: none needed.
      {"Recessa", 4, "600 x 1200", 0, "SCT", 0},
      {"Recessa", 4, "300 x 600", 0, "SCT", 278},
      {"Recessa", 5, "300 x 600", 0, "SCT", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.systemText) + " " + c.module + " " + c.item);
    // Rows of one item number merge, so the results are cleared or each case would add to the one
    // before.
    results.Clear();
    SetLayout(c.type, c.module, c.systemText);
    // The channel distance only changes the Hook-on 5 main runner cases: 1200 gives 100 000 000 /
    // 1200 / 3600 = 23.1 -> 24, and 0 gives none.
    system.GetSettings().SetChannelDistance(c.channelDistance);
    // 100 000 000 mm² is 100 m². For Recessa, runners 1200 apart give 24, and long tees give 100
    // 000 000 / 600 / 1200 = 138.9 -> 139.
    ASSERT_TRUE(system.SetManualArea(100000000.0));
    Run(true);
    const CElementResults* row = FindRow(results.GetMainRunnerList(), c.item);
    // Channels and runners go to the main runner list or the cross-section list depending on the
    // system, so both are searched.
    if (!row) row = FindRow(results.GetCrossSectionList(), c.item);
    if (c.expected < 0) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->quantity, c.expected);
    }
  }
}

TEST_F(GridTakeoffTest, ZeroStockLengthsGiveNoPiecesRatherThanADivisionByZero) {
  struct Case {
    bool areaOnly;
    const char* systemText;
    // A reference into the system, so the loop can zero the real element's stock length and put it
    // back.
    CGridElement& element;
    const char* item;
  };
  const Case cases[] = {
      {true, "H2J2", system.GetChannel(), "CH"},
      {true, "Recessa", system.GetMainRunner(), "MR"},
      {true, "Recessa", system.GetShortCrossTee(), "SCT"},
      // The main runners of a Close system are counted per short tee.
      {true, "Recessa Close", system.GetShortCrossTee(), "MR"},
      {false, "Recessa", system.GetMainRunner(), "MR"},
  };
  // The drawn line only matters to the last case, the one that is not area only.
  AddLine(system.GetSettings().GetMainLines(), 0, 0, 34800, 0, CCeils::KindMainRunner);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.systemText) + " " + c.item);
    results.Clear();
    SetLayout(4, "600 x 600", c.systemText);
    ASSERT_TRUE(system.SetManualArea(100000000.0));
    const double stock = c.element.GetLength();
    // A stock length of 0 must give a row of nothing, not an infinite or NaN count.
    c.element.SetLength(0.0);
    Run(c.areaOnly);
    // Restored at once, because the next case uses the same system and expects the fixture's
    // lengths.
    c.element.SetLength(stock);
    const CElementResults* row = FindRow(results.GetMainRunnerList(), c.item);
    if (!row) row = FindRow(results.GetCrossSectionList(), c.item);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->quantity, 0.0);
    EXPECT_EQ(row->materialCost, 0.0);
  }
}

TEST_F(GridTakeoffTest, NothingWithoutSystemOrCosts) {
  CTakeoff::Context context = MakeContext(false);
  // A null system adds nothing.
  CTakeoff::CalculateSystem(results, nullptr, context);
  // A system without costs adds nothing either; neither call may leave a row or any area.
  context.costs = nullptr;
  CTakeoff::CalculateSystem(results, &system, context);
  EXPECT_TRUE(results.GetMainRunnerList().IsEmpty());
  EXPECT_TRUE(results.GetPanelList().IsEmpty());
  EXPECT_EQ(results.GetTotalArea(), 0.0);
}

TEST_F(GridTakeoffTest, AddsAreaAndLeavesTheOtherTaxRate) {
  SetLayout(4, "600 x 600", "Recessa");
  SetRoom({{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}});
  Run(false);
  // A second run adds its area to the first rather than replacing it: 2 × 5000 × 4000 mm².
  Run(false);
  EXPECT_EQ(results.GetTotalArea(), 2 * 20000000.0);
  // The VAT rate is taken from the costs' other tax rate.
  EXPECT_EQ(results.GetVatRate(), costs.taxOther);
}

class HangerTakeoffTest : public TakeoffTest {
 protected:
  // Hanger price 1.00, discount 10 % and labour 0.05 each. A maximum length of 2000 and a plenum
  // of 600 are both needed for wire rods to be counted; the guard cases zero each one in turn.
  HangerTakeoffTest() {
    SetLayout(4, "600 x 600", "Recessa");
    CHangers& hanger = system.GetHanger();
    SetElement(hanger, "Hanger", "HW1", 1.0, 10.0, 0.05);
    hanger.SetMaxLength(2000);
    system.GetSettings().SetPlenumDepth(600.0f);
    system.GetMainRunner().SetLength(3600.0);
    system.GetLongCrossTee().SetLength(1200.0);
  }

  // The list takes ownership of the accessory; its discount is the hanger's, as the clip's cost
  // shows.
  void AddHangerAccessory(const char* item, double price) {
    auto acc = std::make_unique<CAccessories>();
    SetElement(*acc, "Accessory", item, price);
    system.GetHangerAccessories().AddTail(std::move(acc));
  }
};

TEST_F(HangerTakeoffTest, WireRodsCountRodsButCostHangers) {
  // The hanger's extra text is keyed by its item number and HANGER; Wire and WireLength switch on
  // counting per rod.
  extra["HW1|HANGER|"] = "Wire(150) WireLength(3000)";
  AddHangerAccessory("CLIP", 0.5);
  AddHangerMarks(37);

  Run(false);

  const CElementResults* row = Row(results.GetHangerList(), "HW1");
  ASSERT_NE(row, nullptr);
  // Rods of 3000 mm give 3000 / (600 + 150) = 4 hangers: 37 -> 10 rods.
  EXPECT_EQ(row->quantity, 10.0);
  // 37 hangers at 1.00 less 10 %.
  EXPECT_DOUBLE_EQ(row->materialCost, 33.3);
  // Labour counts the 37 hangers, not the 10 rods.
  EXPECT_DOUBLE_EQ(row->labourCost, 37 * 0.05 * 30.0);
  // The accessory counts per rod at the hanger's discount.
  const CElementResults* clip = Row(results.GetHangerList(), "CLIP");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->quantity, 10.0);
  // 10 rods × 0.50 × 0.90 = 4.5.
  EXPECT_DOUBLE_EQ(clip->materialCost, 4.5);
}

TEST_F(HangerTakeoffTest, WireRodGuards) {
  struct Case {
    const char* extra;
    float plenum;
    int maxLength;
    double expected;
  };
  const Case cases[] = {
      {"Wire(150) WireLength(3000)", 600, 2000, 10},
      // The keys are read by name, whatever their order.
      {"WireLength(3000) Wire(150)", 600, 2000, 10},
      {"Wire(150) WireLength(3000)", 0, 2000, 37},
      {"Wire(150) WireLength(3000)", 600, 0, 37},
      {"Wire(150)", 600, 2000, 37},
      // Rods shorter than one hanger, or a hanger of no length: no division.
      {"Wire(150) WireLength(500)", 600, 2000, 37},
      {"Wire(-600) WireLength(3000)", 600, 2000, 37},
      {"Wire(-900) WireLength(3000)", 600, 2000, 37},
      {"Rod(150)", 600, 2000, 37},
  };
  // The 37 marks are added once. Each case only changes the extra text, the plenum and the maximum
  // length, and where rods cannot be counted the row falls back to 37 hangers.
  AddHangerMarks(37);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    results.Clear();
    // Wire(-600) makes each hanger 600 - 600 = 0 long and Wire(-900) makes it negative; both must
    // fall back instead of dividing. Rod is not a key that is read.
    extra["HW1|HANGER|"] = c.extra;
    system.GetSettings().SetPlenumDepth(c.plenum);
    system.GetHanger().SetMaxLength(c.maxLength);
    Run(false);
    ASSERT_FALSE(results.GetHangerList().IsEmpty());
    EXPECT_EQ(results.GetHangerList().GetHead()->quantity, c.expected);
  }
}

TEST_F(HangerTakeoffTest, PairedArticlesDoubleTheQuantityNotTheCost) {
  struct Case {
    const char* hanger;
    const char* accessory;  // or null
    double factor;
  };
  const Case cases[] = {
      {"J417053", nullptr, 2}, {"xE26347", nullptr, 2}, {"E5910", "E5920", 2},
      {"EHX5910", "E5920", 2}, {"E5910", nullptr, 1},   {"HX694", nullptr, 2},
      {"HX694", "HX37", 1},    {"HX37", nullptr, 2},    {"HX37", "HX694", 1},
      {"J417283", nullptr, 1}, {"PLAIN", nullptr, 1},
  };
  AddHangerMarks(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hanger);
    results.Clear();
    // Cleared so one case's accessory does not change the pairing of the next.
    system.GetHangerAccessories().RemoveAll();
    if (c.accessory) AddHangerAccessory(c.accessory, 0.0);
    system.GetHanger().SetItemNumber(c.hanger);
    Run(false);
    const CElementResults* row = Row(results.GetHangerList(), c.hanger);
    ASSERT_NE(row, nullptr);
    // Pairing only scales the quantity by the table's factor; which items pair is fixed by the
    // take-off.
    EXPECT_EQ(row->quantity, 5 * c.factor);
    // Cost stays on the 5 hangers: 5 × 1.00 × 0.90 = 4.5, whatever the factor.
    EXPECT_DOUBLE_EQ(row->materialCost, 4.5);
  }
}

TEST_F(HangerTakeoffTest, PairedAccessoryDoublesItsOwnQuantity) {
  AddHangerAccessory("J417053", 1.0);
  AddHangerAccessory("OTHER", 1.0);
  AddHangerMarks(5);
  Run(false);
  // The paired accessory orders 10, but costs 5 × 1.00 less 10 % = 4.5. The hanger itself and the
  // other accessory stay at 5.
  EXPECT_EQ(Row(results.GetHangerList(), "J417053")->quantity, 10.0);
  EXPECT_DOUBLE_EQ(Row(results.GetHangerList(), "J417053")->materialCost, 4.5);
  EXPECT_EQ(Row(results.GetHangerList(), "OTHER")->quantity, 5.0);
  EXPECT_EQ(Row(results.GetHangerList(), "HW1")->quantity, 5.0);
}

TEST_F(HangerTakeoffTest, AreaOnlyHangers) {
  ASSERT_TRUE(system.SetManualArea(100000000.0));
  Run(true);
  // 100 m2 / 1200 / 3600 = 23.1 -> 24 runs of three hangers.
  EXPECT_EQ(Row(results.GetHangerList(), "HW1")->quantity, 72.0);

  // Cleared because the second system's hanger row has the same item number and would merge with
  // the first.
  results.Clear();
  SetLayout(4, "600 x 600", "Hook-on 5");
  system.GetSettings().SetChannelDistance(1200.0f);
  system.GetSettings().SetHangerDistances(1200.0f, 300.0f);
  Run(true);
  // 100 m2 / 1200 / 1200 = 69.4.
  EXPECT_EQ(Row(results.GetHangerList(), "HW1")->quantity, 70.0);
}

TEST_F(HangerTakeoffTest, AreaOnlyHangersWithoutDistancesAreNone) {
  ASSERT_TRUE(system.SetManualArea(100000000.0));
  SetLayout(4, "600 x 600", "Hook-on 5");
  // No channel distance, then no hanger distance.
  system.GetSettings().SetChannelDistance(0.0f);
  system.GetSettings().SetHangerDistances(1200.0f, 300.0f);
  Run(true);
  EXPECT_EQ(Row(results.GetHangerList(), "HW1")->quantity, 0.0);
  results.Clear();
  system.GetSettings().SetChannelDistance(1200.0f);
  // Zero hanger distances with a channel distance set also give none, rather than a division by 0.
  system.GetSettings().SetHangerDistances(0.0f, 0.0f);
  Run(true);
  EXPECT_EQ(Row(results.GetHangerList(), "HW1")->quantity, 0.0);
}

class PerimeterTakeoffTest : public TakeoffTest {
 protected:
  // Trim at 2.00 in 3000 mm stock lengths around a 10000 × 6000 room: 32 m of walls.
  PerimeterTakeoffTest() {
    SetLayout(4, "600 x 600", "Recessa");
    CPerimeter& trim = system.GetPerimeter();
    SetElement(trim, "Wall angle", "TR", 2.0);
    trim.SetColour("Black (BK)");
    trim.SetStockLength(3000);
    SetRoom({{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}});
  }
};

TEST_F(PerimeterTakeoffTest, WallsWithOffcutReuseAndAllowance) {
  costs.waste = 5;
  Run(false);
  const CElementResults* row = Row(results.GetPerimeterList(), "TRBK");
  ASSERT_NE(row, nullptr);
  // 6000: 2, 10000: 4 (1000 cut from a new length), 6000: 2, 10000: 3 (its
  // 1000 from the 2000 left): 11, and one more for 5 %.
  EXPECT_EQ(row->quantity, 12.0);
  // 5 % of the 11 × 3 m needed is 1.65 m.
  EXPECT_DOUBLE_EQ(row->wasteQuantity, 1.65);
  // 12 lengths × 3 m × 2.00 = 72; the waste length is not priced on top.
  EXPECT_DOUBLE_EQ(row->materialCost, 72.0);
  // What is left stays in the space's record for the offcut waste.
  EXPECT_EQ(offcuts["TRBK"].Values(), std::vector<double>{1000.0});
  EXPECT_EQ(offcutRefs["TRBK"], (std::vector<double>{2.0, 0.0, 3000.0}));
}

TEST_F(PerimeterTakeoffTest, OffcutsOfTheSpaceServeTheNextSystem) {
  // A 2000 mm offcut already in the space serves the 1000 mm rests, so one stock length fewer is
  // ordered.
  offcuts["TRBK"].AddHead(2000.0);
  Run(false);
  EXPECT_EQ(Row(results.GetPerimeterList(), "TRBK")->quantity, 10.0);
  // The offcut is used up and taken out of the space's record.
  EXPECT_TRUE(offcuts["TRBK"].IsEmpty());
}

TEST_F(PerimeterTakeoffTest, AreaOnlyAndZeroStockLength) {
  struct Case {
    double area;
    int stock;
    bool areaOnly;
    double expected;
  };
  const Case cases[] = {
      // A square room of 36 m2: 4 x 6000 / 3000.
      {36000000.0, 3000, true, 8},
      {36000000.0, 0, true, 0},
      {0.0, 3000, true, 0},
      {0.0, 0, false, 0},
  };
  // A negative area is refused and leaves the system without one.
  EXPECT_FALSE(system.SetManualArea(-36000000.0));
  // Each case sets its own area and stock length, so nothing carries over from the refused
  // negative area.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    results.Clear();
    ASSERT_TRUE(system.SetManualArea(c.area));
    // Either a stock length of 0 or an area of 0 gives a row of 0, not a division by 0.
    system.GetPerimeter().SetStockLength(c.stock);
    Run(c.areaOnly);
    const CElementResults* row = Row(results.GetPerimeterList(), "TRBK");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->quantity, c.expected);
  }
}

// Systems laid out as the program lays them out: a Flatpan 600 x 600
// ceiling with every element priced and timed.
class LaidOutTakeoffTest : public TakeoffTest {
 protected:
  using Corners = std::initializer_list<std::pair<double, double>>;

  // Every test here lays its room out through the layout code, then takes it off with every
  // element priced.
  LaidOutTakeoffTest() {
    SetLayout(4, "600 x 600", "Recessa");
    PriceEveryElement();
  }

  // The room and its one column (none when empty), laid out.
  CGridLayout::Result LayOut(Corners room, Corners column = {}) {
    SetRoom(room);
    // Any earlier column is removed, so each call has at most the one it is given.
    system.GetColumns().RemoveAll();
    if (column.size() > 0) {
      CColumn* c = system.GetColumns().AddColumn(0);
      // The corners are appended in the order given.
      for (const auto& [x, y] : column) c->InsertAfter(c->GetPointList().end(), CFPoint(x, y));
      system.GetColumns().SetSelected(nullptr);
    }
    CGridLayout::Options options;
    options.services = &services;
    // No runner has extra text here.
    options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
    CGridLayout::Report report = CGridLayout(system).Run(1, options);
    // The messages are kept so a test can look for the reason a layout was refused.
    layoutMessages = report.messages.Texts().join(u'\n');
    return report.result;
  }

  // Every value of every row, and the total area: numbers, never below 0.
  void ExpectNoImpossibleMoney() {
    EXPECT_TRUE(std::isfinite(results.GetTotalArea()));
    EXPECT_GE(results.GetTotalArea(), 0.0);
    for (CResults::RowList* list :
         {&results.GetPanelList(), &results.GetMainRunnerList(), &results.GetCrossSectionList(),
          &results.GetHangerList(), &results.GetAccessoryList(), &results.GetPerimeterList(),
          &results.GetLightList(), &results.GetCutPieceList()}) {
      for (const auto& row : *list) {
        SCOPED_TRACE(row->name.toStdString());
        // All nine money and count values of each row must be finite and not negative.
        for (double v : {row->quantity, row->total, row->cartonTotal, row->materialCost, row->vat,
                         row->wasteQuantity, row->wasteCost, row->labourCost, row->weight}) {
          EXPECT_TRUE(std::isfinite(v));
          EXPECT_GE(v, 0.0);
        }
      }
    }
  }

  // A recording user interface for the fixture's lifetime.
  CScopedRecordingUserInterface ui;
  // What the last LayOut told, one message a line.
  QString layoutMessages;
};

// The take-off of a refused system is one empty row that names the system,
// as short as an article's name in every language, so that the numbers of
// the results stay in sight beside it; the layout's message says why.
TEST_F(LaidOutTakeoffTest, ASystemTheLayoutRefusesHasAnEmptyTakeoffItsLayoutSaysWhy) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    Corners room;
    Corners column;
    const char* why;
  } cases[] = {
      {"a column over the whole room",
       {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}},
       {{-100, -100}, {7400, -100}, {7400, 5200}, {-100, 5200}},
       "The lines intersect."},
      {"a room of no width", {{0, 0}, {0, 0}, {0, 5100}, {0, 5100}}, {}, "The lines intersect."},
      {"1e9 mm x 1e9 mm", {{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}}, {}, "cannot be laid out"},
      {"1e20 mm", {{0, 0}, {1e20, 0}, {1e20, 1e20}, {0, 1e20}}, {}, "cannot be laid out"},
      {"infinitely long", {{0, 0}, {inf, 0}, {inf, 5000}, {0, 5000}}, {}, nullptr},
  };
  // Each case first lays out a room that works, so it leaves lines, cells and hanger marks behind.
  // The take-off must ignore them once the next layout fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A layout before leaves its lines, cells and hanger marks behind.
    ASSERT_EQ(LayOut({{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}}), CGridLayout::Result::Done);
    ASSERT_FALSE(system.GetSettings().GetMainLines().IsEmpty());
    // The second layout must fail; the take-off below must then report the system as not laid out.
    EXPECT_NE(LayOut(c.room, c.column), CGridLayout::Result::Done);
    // Cleared so the single row checked below is this run's only row.
    results.Clear();
    EXPECT_TRUE(Run(false).notLaidOut);
    EXPECT_EQ(results.GetTotalArea(), 0.0);
    ASSERT_EQ(results.GetPanelList().GetCount(), 1u);
    const CElementResults& row = *results.GetPanelList().GetHead();
    EXPECT_EQ(row.name.toStdString(), "Recessa not laid out");
    // The infinite room has no message to check; only its empty row is checked.
    if (c.why) {
      EXPECT_TRUE(layoutMessages.contains(c.why)) << layoutMessages.toStdString();
    }
    EXPECT_TRUE(row.itemNumber.isEmpty());
    EXPECT_EQ(row.quantity, 0.0);
    // Every numeric column of the row is 0, not just the quantity.
    for (int column = 0; column < CElementResults::kColumnCount; ++column)
      EXPECT_EQ(row.GetValue(column), 0.0) << column;
    for (CResults::RowList* list :
         {&results.GetMainRunnerList(), &results.GetCrossSectionList(), &results.GetHangerList(),
          &results.GetAccessoryList(), &results.GetPerimeterList(), &results.GetLightList(),
          &results.GetCutPieceList()})
      EXPECT_TRUE(list->IsEmpty());
    ExpectNoImpossibleMoney();
  }

  // A room beyond the drawing's reach, in German.
  const testsupport::PackScope german("ger");
  // The German pack must load, or the translated name below could not be checked.
  ASSERT_TRUE(german.Loaded());
  // A room 3 000 000 mm from the origin is refused, even though its size is ordinary.
  EXPECT_EQ(LayOut({{3e6, 0}, {3e6 + 7300, 0}, {3e6 + 7300, 5100}, {3e6, 5100}}),
            CGridLayout::Result::Refused);
  results.Clear();
  EXPECT_TRUE(Run(false).notLaidOut);
  ASSERT_EQ(results.GetPanelList().GetCount(), 1u);
  EXPECT_EQ(results.GetPanelList().GetHead()->name.toStdString(), "Recessa nicht verlegt");
  EXPECT_FALSE(layoutMessages.isEmpty());
}

TEST_F(LaidOutTakeoffTest, WallsAroundNoCeilingGetNoTrimAndNoLabour) {
  // A column as large as the room: laid out, with no cell and no area.
  ASSERT_EQ(LayOut({{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}},
                   {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}}),
            CGridLayout::Result::Done);
  // The column covers the whole room, so the layout succeeds with no area.
  EXPECT_EQ(system.GetArea(), 0.0);
  EXPECT_FALSE(Run(false).notLaidOut);
  EXPECT_EQ(results.GetTotalArea(), 0.0);
  // Trim and panel labour are 0 when there is no ceiling area to trim around.
  EXPECT_EQ(Row(results.GetPerimeterList(), "TR")->quantity, 0.0);
  EXPECT_EQ(Row(results.GetPerimeterList(), "TR")->materialCost, 0.0);
  EXPECT_EQ(Row(results.GetPanelList(), "FP")->labourCost, 0.0);
  ExpectNoImpossibleMoney();

  // The same room with a column inside it keeps its trim and its labour.
  results.Clear();
  ASSERT_EQ(LayOut({{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}},
                   {{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}}),
            CGridLayout::Result::Done);
  Run(false);
  // 7300 × 5100 - 400 × 400 = 37 070 000 mm²; the column's area is left out.
  EXPECT_DOUBLE_EQ(results.GetTotalArea(), 7300.0 * 5100.0 - 400.0 * 400.0);
  EXPECT_GT(Row(results.GetPerimeterList(), "TR")->quantity, 0.0);
  EXPECT_GT(Row(results.GetPanelList(), "FP")->labourCost, 0.0);
  ExpectNoImpossibleMoney();
}

TEST(ResultRowValues, NumbersThatAreNotFiniteCountAsNothing) {
  CResults results;
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // A row whose numbers are NaN or infinite. The positions are material cost, length per piece,
  // waste quantity, waste cost, the list, quantity and labour.
  results.AddResultRow("Tile", "T", nullptr, nan, inf, -inf, nan, results.GetPanelList(), inf, 0,
                       nan);
  // Same name and item number, so this row merges into the first instead of making a second one.
  results.AddResultRow("Tile", "T", nullptr, 5.0, 0.6, 1.0, 2.0, results.GetPanelList(), 3.0, 0,
                       4.0);
  results.AddTotalArea(nan);
  results.AddTotalArea(inf);
  results.AddTotalArea(100.0);
  ASSERT_EQ(results.GetPanelList().GetCount(), 1u);
  const CElementResults& row = *results.GetPanelList().GetHead();
  EXPECT_EQ(row.quantity, 3.0);
  // Total is quantity × length per piece: 3 × 0.6 = 1.8. The non-finite first row adds nothing.
  EXPECT_DOUBLE_EQ(row.total, 1.8);
  EXPECT_EQ(row.materialCost, 5.0);
  EXPECT_EQ(row.wasteQuantity, 1.0);
  EXPECT_EQ(row.wasteCost, 2.0);
  EXPECT_EQ(row.labourCost, 4.0);
  // NaN and infinite areas count as 0, so only the 100 remains.
  EXPECT_EQ(results.GetTotalArea(), 100.0);
}

}  // namespace
