#include "ceiling/gridlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/gridsystem.h"
#include "ceiling/linegeneration.h"
#include "geometry/geomfunctions.h"
#include "layouttestsupport.h"
#include "platform/chunkpool.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

using namespace layouttest;

namespace {

using LineList = CGridSettings::LineList;

class GridLayoutTest : public ::testing::Test {
 protected:
  GridLayoutTest() {
    system.GetMainRunner().SetLength(3600.0);
    system.GetShortCrossTee().SetLength(600.0);
    system.GetChannel().SetLength(4000.0);
  }

  CGridLayout::Report Layout(int full = 1, bool cells = false) {
    CGridLayout::Options options;
    options.buildPanelCells = cells;
    options.borders = &borders;
    options.findMainRunnerExtra = [this](const QString& item, QString& extra) {
      lookedUp.push_back(item);
      extra = extraInfo;
      return extraFound;
    };
    // The layout shows nothing itself; its caller shows what it reports.
    const std::size_t shownBefore = ui.messages.size();
    CGridLayout::Report report = CGridLayout(system).Run(full, options);
    EXPECT_EQ(ui.messages.size(), shownBefore);
    ShowMessages(report.messages);
    return report;
  }

  CGridSettings& Settings() { return system.GetSettings(); }
  CRoofShape& Room() { return system.GetRoofShape(); }

  CScopedRecordingUserInterface ui;
  CGridSystem system;
  CBorderSizes borders;
  QString extraInfo;
  bool extraFound = false;
  std::vector<QString> lookedUp;
};

double CellArea(const CCell& cell) { return GetArea(cell); }

std::map<int, std::set<int>> KindsByRow(const LineList& list) {
  std::map<int, std::set<int>> rows;
  for (const auto& p : list) rows[p->GetNumber()].insert(p->GetKind());
  return rows;
}

TEST_F(GridLayoutTest, SystemWithoutGridIsNotLaidOut) {
  SetRectangle(Room(), 0, 0, 3000, 3000);
  ASSERT_EQ(Settings().GetSystemType(), CGridSettings::TypeNoGrid);
  EXPECT_EQ(Layout().result, CGridLayout::Result::Skipped);
  EXPECT_EQ(ui.progressBegun, 0);
  EXPECT_TRUE(Settings().GetMainLines().IsEmpty());
  EXPECT_FALSE(Settings().HasGrid());
}

TEST_F(GridLayoutTest, RoomWithoutCornersGetsNoLines) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  const auto report = Layout(1, true);
  EXPECT_EQ(report.result, CGridLayout::Result::Done);
  EXPECT_TRUE(Settings().GetMainLines().IsEmpty());
  EXPECT_TRUE(Settings().GetCrossLines().IsEmpty());
  EXPECT_TRUE(system.GetCells().GetCells().IsEmpty());
}

TEST_F(GridLayoutTest, SelfCrossingOutlineLeavesThePreviousGrid) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  ASSERT_EQ(Layout().result, CGridLayout::Result::Done);
  const std::size_t mainCount = Settings().GetMainLines().GetCount();
  const int hangers = Settings().GetHangerCount();

  SetCorners(Room(), {{0, 0}, {3000, 3000}, {3000, 0}, {0, 3000}});
  EXPECT_EQ(Layout().result, CGridLayout::Result::InvalidOutline);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
  EXPECT_EQ(Settings().GetMainLines().GetCount(), mainCount);
  EXPECT_EQ(Settings().GetHangerCount(), hangers);
}

TEST_F(GridLayoutTest, SquareRoomEndToEnd) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  const auto report = Layout();
  EXPECT_EQ(report.result, CGridLayout::Result::Done);
  EXPECT_EQ(report.linePasses, 1);
  EXPECT_FALSE(report.shiftCapped);
  EXPECT_TRUE(Settings().HasGrid());
  EXPECT_EQ(system.GetCells().IsGridReady(), 1);

  // Rows 0 and 2 were generated as runners, row 3 became one as the last
  // row; row 1 is cut into cross tees between the cross lines.
  const auto rows = KindsByRow(Settings().GetMainLines());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.at(0), std::set<int>{CCeils::KindMainRunner});
  EXPECT_EQ(rows.at(2), std::set<int>{CCeils::KindMainRunner});
  EXPECT_EQ(rows.at(3), std::set<int>{CCeils::KindMainRunner});
  EXPECT_EQ(rows.at(1).count(CCeils::KindMainRunner), 0u);
  // Cross lines are cut at the runners into cross tees.
  for (const auto& p : Settings().GetCrossLines())
    EXPECT_NE(p->GetKind(), CCeils::KindUnclassified);
  EXPECT_GT(Settings().GetHangerCount(), 0);

  // Progress: ten steps of a full layout without cells, one bar.
  EXPECT_EQ(ui.progressBegun, 1);
  EXPECT_EQ(ui.progressEnded, 1);
  EXPECT_EQ(ui.progressSteps, 10);
  EXPECT_EQ(ui.lastProgressText, "Processing ...");
  EXPECT_TRUE(ui.messages.empty());

  // Borders: main lines 600 from the side walls, cross lines from the others.
  EXPECT_EQ(borders.left, 600);
  EXPECT_EQ(borders.right, 600);
  EXPECT_EQ(borders.top, 600);
  EXPECT_EQ(borders.bottom, 600);
}

TEST_F(GridLayoutTest, PartialLayoutKeepsMainAndCrossLines) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", 0, "H4J4");
  Settings().SetChannelDistance(1200.0f);
  SetRectangle(Room(), 0, 0, 3000, 3000);
  ASSERT_EQ(Layout().result, CGridLayout::Result::Done);
  std::vector<const CCeils*> mainBefore;
  for (const auto& p : Settings().GetMainLines()) mainBefore.push_back(p.get());
  const std::size_t crossCount = Settings().GetCrossLines().GetCount();

  ui.progressSteps = 0;
  Settings().SetChannelDistance(900.0f);
  const auto report = Layout(0);
  EXPECT_EQ(report.result, CGridLayout::Result::Done);
  std::vector<const CCeils*> mainAfter;
  for (const auto& p : Settings().GetMainLines()) mainAfter.push_back(p.get());
  EXPECT_EQ(mainAfter, mainBefore);
  EXPECT_EQ(Settings().GetCrossLines().GetCount(), crossCount);
  // The channel lines follow the new distance, and carry hangers.
  EXPECT_FALSE(Settings().GetChannelLines().IsEmpty());
  EXPECT_GT(Settings().GetHangerCount(), 0);
  EXPECT_EQ(ui.progressSteps, 4);
}

TEST_F(GridLayoutTest, PartialLayoutPlacesTheRunnerHangersAgain) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  Layout();
  const int hangers = Settings().GetHangerCount();
  ASSERT_GT(hangers, 0);
  Layout(0);
  EXPECT_EQ(Settings().GetHangerCount(), hangers);
}

TEST_F(GridLayoutTest, EndsMeetingMoveTheMainLinesByOneMillimetre) {
  struct Case {
    const char* system;
    int mainShift;
    float channelShift;
  };
  // H4J4 systems place their main lines by the channel shift.
  for (const Case& c : {Case{"Recessa", 2, 0.0f}, Case{"H4J4", 0, 2.0f}}) {
    SCOPED_TRACE(c.system);
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", 0, c.system);
    Settings().SetGridShift(0, 0);
    Settings().SetChannelShift(0.0f);
    Settings().SetChannelDistance(1200.0f);
    // A 45-degree wall through the crossing (600, 1800): the main line
    // x = 600 and the cross line y = 1800 both end there.
    SetCorners(Room(), {{0, 0}, {3000, 0}, {3000, 3000}, {1800, 3000}, {0, 1200}});
    auto report = Layout();
    EXPECT_EQ(report.result, CGridLayout::Result::Done);
    // The first shift has the 1 mm line meet the cross line retried past the
    // corner (0, 1200); the second one clears both.
    EXPECT_EQ(report.linePasses, 3);
    EXPECT_EQ(Settings().GetMainRunnerShift(), c.mainShift);
    EXPECT_EQ(Settings().GetChannelShift(), c.channelShift);
    EXPECT_EQ(Settings().GetCrossTeeShift(), 0);
    EXPECT_TRUE(ui.messages.empty());
    // Only the end points of the last pass wait for the cell tracing.
    const std::size_t points = system.GetCells().GetPointList().GetCount();
    EXPECT_GT(points, 0u);
    // The next layout starts from the stored shift and needs one pass.
    report = Layout();
    EXPECT_EQ(report.linePasses, 1);
    EXPECT_EQ(Settings().GetMainRunnerShift(), c.mainShift);
    EXPECT_EQ(Settings().GetChannelShift(), c.channelShift);
    EXPECT_EQ(system.GetCells().GetPointList().GetCount(), points);
  }
}

TEST_F(GridLayoutTest, ShiftLoopStopsAfterOneModuleAndTellsTheUser) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "2 x 2");
  // Two 45-degree walls, one meeting the crossings of even main lines and
  // one those of odd main lines: no shift within the module resolves it.
  SetCorners(Room(), {{0, 0}, {13, 0}, {30, 17}, {30, 30}, {18, 30}, {0, 12}});
  const auto report = Layout();
  EXPECT_EQ(report.result, CGridLayout::Result::Done);
  EXPECT_TRUE(report.shiftCapped);
  EXPECT_EQ(CGridLayout::MaxShiftPasses(Settings()), 2);
  EXPECT_EQ(report.linePasses, 2);
  EXPECT_EQ(Settings().GetMainRunnerShift(), report.linePasses - 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
  // The lines of the last pass are kept.
  EXPECT_FALSE(Settings().GetMainLines().IsEmpty());
  EXPECT_TRUE(Settings().HasGrid());
}

TEST_F(GridLayoutTest, UnusableSpacingIsRefusedBeforeAnythingChanges) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  Layout();
  const std::size_t mainCount = Settings().GetMainLines().GetCount();
  struct Case {
    const char* name;
    const char* module;
    const char* system;
    float channelDistance;
  };
  const Case cases[] = {
      {"module without width", "1200", "Recessa", 0},
      {"module without length", "600 x 0", "Recessa", 0},
      {"channels without distance", "600 x 600", "H4J4", 0},
      {"hook-on channels without distance", "600 x 600", "Hook-on 5mm bevel", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    SetGrid(Settings(), CGridSettings::TypeTiles, c.module, 0, c.system);
    Settings().SetChannelDistance(c.channelDistance);
    EXPECT_EQ(Layout().result, CGridLayout::Result::Refused);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Settings().GetMainLines().GetCount(), mainCount);
  }
}

TEST(MaxShiftPasses, TheModulesLargerSideInWholeMillimetres) {
  const struct {
    const char* module;
    int passes;
  } cases[] = {{"600 x 600", 600}, {"600 x 1200", 1200},    {"1200 x 600", 1200},
               {"2 x 2", 2},       {"0.5 x 0.5", 1},        {"599.5 x 300", 600},
               {"0 x 0", 1},       {"250000 x 600", 100000}};
  for (const auto& c : cases) {
    CGridSettings settings;
    SetGrid(settings, CGridSettings::TypeTiles, c.module);
    EXPECT_EQ(CGridLayout::MaxShiftPasses(settings), c.passes) << c.module;
  }
}

TEST_F(GridLayoutTest, WorkPastAnyRealCeilingIsRefusedBeforeItStarts) {
  const struct {
    const char* name;
    const char* module;
    std::initializer_list<Corner> room;
    bool refused;
  } cases[] = {
      {"5 m x 4 m in 1 mm modules", "1 x 1", {{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}}, true},
      {"8 m x 6 m in 1 mm modules", "1 x 1", {{0, 0}, {8000, 0}, {8000, 6000}, {0, 6000}}, true},
      {"a corner at 1e21", "600 x 600", {{0, 0}, {1e21, 0}, {1e21, 4000}, {0, 4000}}, true},
      {"a room beyond the reach of floats",
       "600 x 600",
       {{2e7, 0}, {2e7 + 5000, 0}, {2e7 + 5000, 4000}, {2e7, 4000}},
       true},
      {"5 m x 4 m in 600 mm modules",
       "600 x 600",
       {{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}},
       false},
      {"5 m x 4 m in 20 mm modules",
       "20 x 20",
       {{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}},
       false},
      // 628,000 cells: within the bound of the work, not of the cells.
      {"3.17 m x 3.17 m in 16 x 1 mm modules",
       "16 x 1",
       {{0, 0}, {3170, 0}, {3170, 3170}, {0, 3170}},
       true},
      {"1e9 mm x 1e9 mm", "600 x 600", {{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    SetGrid(Settings(), CGridSettings::TypeTiles, c.module);
    SetCorners(Room(), c.room);
    const auto result = Layout().result;
    if (c.refused) {
      EXPECT_EQ(result, CGridLayout::Result::Refused);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_TRUE(ui.messages[0].text.contains("cannot be laid out"))
          << ui.messages[0].text.toStdString();
    } else {
      EXPECT_EQ(result, CGridLayout::Result::Done);
      EXPECT_FALSE(Settings().GetMainLines().IsEmpty());
    }
  }
  // The largest real halls, 300 m x 300 m in 600 mm tiles, are within
  // reach; the same hall in 2 x 2 mm modules is not.
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetCorners(Room(), {{0, 0}, {3e5, 0}, {3e5, 3e5}, {0, 3e5}});
  EXPECT_LT(CGridLayout::EstimateWork(system), CGridLayout::kMaxWork);
  EXPECT_LT(CGridLayout::EstimateCells(system), CGridLayout::kMaxCells);
  EXPECT_TRUE(CGridLayout::Refusal(system, 1).isEmpty());
  SetGrid(Settings(), CGridSettings::TypeTiles, "2 x 2");
  EXPECT_GT(CGridLayout::EstimateWork(system), CGridLayout::kMaxWork);
}

TEST_F(GridLayoutTest, ARefusedLayoutIsNotedOnTheSystemUntilOneIsDone) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::initializer_list<Corner> room;
    std::initializer_list<Corner> column;
    CGridLayout::Result result;
    const char* why;  // part of the note; null: no note
  } cases[] = {
      {"a room",
       {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}},
       {},
       CGridLayout::Result::Done,
       nullptr},
      {"a column over the whole room",
       {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}},
       {{-100, -100}, {7400, -100}, {7400, 5200}, {-100, 5200}},
       CGridLayout::Result::InvalidOutline,
       "The lines intersect."},
      {"a room of no width",
       {{0, 0}, {0, 0}, {0, 5100}, {0, 5100}},
       {},
       CGridLayout::Result::InvalidOutline,
       "The lines intersect."},
      {"1e20 mm",
       {{0, 0}, {1e20, 0}, {1e20, 1e20}, {0, 1e20}},
       {},
       CGridLayout::Result::Refused,
       "cannot be laid out"},
      {"infinitely long",
       {{0, 0}, {inf, 0}, {inf, 5000}, {0, 5000}},
       {},
       CGridLayout::Result::Refused,
       "cannot be laid out"},
      {"a room again",
       {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
       {},
       CGridLayout::Result::Done,
       nullptr},
  };
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCorners(Room(), c.room);
    system.GetColumns().RemoveAll();
    if (c.column.size() > 0) {
      CColumn* column = system.GetColumns().AddColumn(0);
      SetCorners(*column, c.column);
      system.GetColumns().SetSelected(nullptr);
    }
    EXPECT_EQ(Layout().result, c.result);
    if (c.why) {
      EXPECT_TRUE(system.GetLayoutRefusal().contains(c.why))
          << system.GetLayoutRefusal().toStdString();
    } else {
      EXPECT_TRUE(system.GetLayoutRefusal().isEmpty()) << system.GetLayoutRefusal().toStdString();
    }
  }
}

TEST_F(GridLayoutTest, TheAngleComesBackWhateverItIs) {
  SetRectangle(Room(), 0, 0, 3000, 2400);
  for (uint16_t angle : {0, 30, 270, 300, 359}) {
    SCOPED_TRACE(angle);
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", angle);
    EXPECT_EQ(Layout().result, CGridLayout::Result::Done);
    EXPECT_EQ(Settings().GetGridAngle(), angle);
    EXPECT_FALSE(Settings().GetCrossLines().IsEmpty());
  }
}

TEST_F(GridLayoutTest, HugeShiftsClampWhereLinesArePlaced) {
  // Shifts read from a file far outside the room still give a layout.
  SetRectangle(Room(), 0, 0, 3000, 3000);
  for (const char* text : {"Recessa", "H4J4"}) {
    SCOPED_TRACE(text);
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", 0, text);
    Settings().SetChannelDistance(1200.0f);
    Settings().SetChannelShift(-1.4e15f);
    Layout();
  }
  EXPECT_EQ(CGridCrossings::TruncToInt(-1.4e15), -2147483647);
  EXPECT_EQ(CGridCrossings::TruncToInt(3e9), 2147483647);
  EXPECT_EQ(CGridCrossings::TruncToInt(std::nan("")), 0);
  EXPECT_EQ(CGridCrossings::TruncToInt(-2.7), -2);
}

TEST_F(GridLayoutTest, BandGridFollowsTheExtraInformationOfTheMainRunner) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  system.GetMainRunner().SetItemNumber("MR-1");
  system.GetMainRunner().SetHeight(124.0);

  extraFound = true;
  extraInfo = "Profile;Bandraster;";
  Layout();
  ASSERT_EQ(lookedUp.size(), 1u);
  EXPECT_EQ(lookedUp[0], "MR-1");
  EXPECT_EQ(Settings().IsBandGrid(), 1);
  EXPECT_EQ(Settings().GetBandLength(), 124.0);
  bool middle = false;
  for (const auto& p : Settings().GetMainLines())
    middle |= p->GetState() == CCeils::StateBandMiddle;
  EXPECT_TRUE(middle);

  // The same item without the word: a plain grid, the band length stays.
  extraInfo = "Profile";
  Layout();
  EXPECT_EQ(Settings().IsBandGrid(), 0);
  EXPECT_EQ(Settings().GetBandLength(), 124.0);
  for (const auto& p : Settings().GetMainLines()) EXPECT_EQ(p->GetState(), CCeils::StatePlain);

  // No item number: no lookup.
  lookedUp.clear();
  system.GetMainRunner().SetItemNumber("");
  Layout();
  EXPECT_TRUE(lookedUp.empty());
}

TEST_F(GridLayoutTest, HookOnChannelsGoButTheirHangersStay) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", 0, "Hook-on 5mm bevel");
  Settings().SetChannelDistance(1200.0f);
  SetRectangle(Room(), 0, 0, 3000, 3000);
  EXPECT_EQ(Layout().result, CGridLayout::Result::Done);
  EXPECT_TRUE(Settings().GetChannelLines().IsEmpty());
  EXPECT_GT(Settings().GetHangerCount(), 0);
  // Main lines carry the channel kind in these systems.
  for (const auto& p : Settings().GetMainLines()) EXPECT_EQ(p->GetKind(), CCeils::KindChannel);
}

TEST_F(GridLayoutTest, PairedChannelsLieEitherSideOfTheirAxis) {
  for (uint16_t angle : {0, 30}) {
    SCOPED_TRACE(angle);
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", angle, "Semi-concealed H2J2");
    Settings().SetChannelDistance(1200.0f);
    Settings().SetChannelMaxBorder(600.0f);
    Settings().SetChannelShift(0.0f);
    SetRectangle(Room(), 0, 0, 4000, 4000);
    EXPECT_EQ(Layout().result, CGridLayout::Result::Done);
    ASSERT_FALSE(Settings().GetChannelLines().IsEmpty());
    EXPECT_EQ(Settings().GetChannelShift(), 0.0f);
    for (const auto& p : Settings().GetChannelLines()) {
      EXPECT_EQ(p->GetKind(), CCeils::KindChannel);
      EXPECT_EQ(p->GetLength(), Distance(p->GetStart(), p->GetEnd()));
    }
    if (angle == 0) {
      // Every channel row zig-zags between the lines either side of its
      // axis from one main line to the next, across the whole room.
      std::map<int, std::vector<const CCeils*>> rows;
      for (const auto& p : Settings().GetChannelLines()) rows[p->GetNumber()].push_back(p.get());
      ASSERT_GE(rows.size(), 3u);
      for (const auto& [row, pieces] : rows) {
        SCOPED_TRACE(row);
        ASSERT_EQ(pieces.size(), 7u);
        EXPECT_EQ(pieces.front()->GetStart().x, -50.0f);
        EXPECT_EQ(pieces.back()->GetEnd().x, 4050.0f);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
          const float step = pieces[i]->GetStart().y - pieces[i - 1]->GetStart().y;
          EXPECT_NE(step, 0.0f);
          EXPECT_LE(std::fabs(step), 150.0f);
          EXPECT_EQ(pieces[i]->GetStart().x, pieces[i - 1]->GetEnd().x - 100.0f);
        }
      }
    }
  }
}

TEST_F(GridLayoutTest, SmallRoomGivesFourWholeCells) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 1200, 1200);
  const auto report = Layout(1, true);
  ASSERT_EQ(report.result, CGridLayout::Result::Done);
  EXPECT_TRUE(report.cellsTraced);
  EXPECT_EQ(report.cellStatus, CellTraceStatus::Complete);
  const auto& cells = system.GetCells().GetCells();
  ASSERT_EQ(cells.GetCount(), 4u);
  for (const auto& c : cells) EXPECT_EQ(CellArea(*c), 360000.0);
  EXPECT_EQ(ui.progressBegun, 1);
  EXPECT_LE(ui.progressSteps, 15);
  EXPECT_GT(ui.progressSteps, 10);
}

// The corners and type codes of the cells of `system`, in order.
std::vector<std::pair<int, std::vector<std::pair<float, float>>>> CellsOf(CGridSystem& system) {
  std::vector<std::pair<int, std::vector<std::pair<float, float>>>> out;
  for (const auto& cell : system.GetCells().GetCells()) {
    std::vector<std::pair<float, float>> corners;
    for (const CCellCorner& c : cell->GetCorners()) corners.emplace_back(c.x, c.y);
    out.emplace_back(cell->GetType(), std::move(corners));
  }
  return out;
}

// Every field of the pieces of `list`, in order.
std::vector<std::tuple<int, int, int, float, double, double, double, double>> PiecesOf(
    const LineList& list) {
  std::vector<std::tuple<int, int, int, float, double, double, double, double>> out;
  for (const auto& p : list) {
    out.emplace_back(p->GetKind(), p->GetNumber(), p->GetState(), p->GetLength(), p->GetStart().x,
                     p->GetStart().y, p->GetEnd().x, p->GetEnd().y);
  }
  return out;
}

// A layout builds its cells, nets and grid pieces from those of the layout before: rooms
// with more and with fewer cells than the last one, at another angle, must
// give what a first layout gives.
TEST_F(GridLayoutTest, LayingOutAgainGivesWhatAFirstLayoutGives) {
  struct Square {
    double side;
    uint16_t angle;
  };
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  Layout(1, true);
  ASSERT_FALSE(system.GetCells().GetCells().IsEmpty());
  // A type code left on a cell does not come back with the next layout.
  system.GetCells().GetCells().GetHead()->SetType(7);
  for (const auto& r : {Square{3000, 0}, Square{4700, 30}, Square{1900, 90}, Square{6100, 0}}) {
    SCOPED_TRACE(r.side);
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", r.angle);
    SetRectangle(Room(), 0, 0, r.side, r.side);
    ASSERT_EQ(Layout(1, true).cellStatus, CellTraceStatus::Complete);

    CGridSystem fresh;
    fresh.GetMainRunner().SetLength(3600.0);
    fresh.GetShortCrossTee().SetLength(600.0);
    fresh.GetChannel().SetLength(4000.0);
    SetGrid(fresh.GetSettings(), CGridSettings::TypeTiles, "600 x 600", r.angle);
    SetRectangle(fresh.GetRoofShape(), 0, 0, r.side, r.side);
    CGridLayout::Options options;
    options.buildPanelCells = true;
    ASSERT_EQ(CGridLayout(fresh).Run(1, options).cellStatus, CellTraceStatus::Complete);
    EXPECT_EQ(CellsOf(system), CellsOf(fresh));
    const CGridSettings& used = system.GetSettings();
    const CGridSettings& first = fresh.GetSettings();
    EXPECT_EQ(PiecesOf(used.GetMainLines()), PiecesOf(first.GetMainLines()));
    EXPECT_EQ(PiecesOf(used.GetCrossLines()), PiecesOf(first.GetCrossLines()));
    EXPECT_EQ(PiecesOf(used.GetChannelLines()), PiecesOf(first.GetChannelLines()));
    EXPECT_EQ(system.GetCells().GetFirstNet().GetCount(),
              fresh.GetCells().GetFirstNet().GetCount());
    EXPECT_EQ(system.GetCells().GetSecondNet().GetCount(),
              fresh.GetCells().GetSecondNet().GetCount());
  }
}

// A layout frees what the previous one made: laying out again and again
// reuses that memory instead of taking more.
TEST_F(GridLayoutTest, RepeatedLayoutsTakeNoMoreMemory) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600", 30);
  SetRectangle(Room(), 0, 0, 9000, 7000);
  // Blocks a pool lets go serve pools of every size: what counts is what
  // all of them took from the system. Which pool holds a block half used
  // when a layout ends varies over the first few layouts; after those the
  // blocks taken stay as they are.
  auto blocks = [] { return CChunkPool::GetSystemBlockCount(); };
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Layout(1, true).cellStatus, CellTraceStatus::Complete);
  const auto settled = blocks();
  const auto cells = CellsOf(system);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Layout(1, true).cellStatus, CellTraceStatus::Complete);
  EXPECT_EQ(blocks(), settled);
  EXPECT_EQ(CellsOf(system), cells);
}

// ---- invariants over rooms and angles ------------------------------------------

struct RoomCase {
  const char* name;
  std::vector<Corner> corners;
  std::vector<std::vector<Corner>> columns;
};

double Area(const std::vector<Corner>& corners) {
  double a = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner& p = corners[i];
    const Corner& q = corners[(i + 1) % corners.size()];
    a += p.first * q.second - q.first * p.second;
  }
  return std::fabs(a) / 2.0;
}

// Whether some piece of the grid ends on a wall of the column.
bool IsReached(const CPolyShape& column, const CGridSettings& settings) {
  const auto& corners = column.GetPointList();
  auto onColumn = [&](const CFPoint& p) {
    auto a = std::prev(corners.end());
    for (auto b = corners.begin(); b != corners.end(); a = b, ++b) {
      if (DistanceToSegment(p, **a, **b) < 0.01) return true;
    }
    return false;
  };
  for (const LineList* list : {&settings.GetMainLines(), &settings.GetCrossLines()}) {
    for (const auto& p : *list) {
      if (onColumn(p->GetStart()) || onColumn(p->GetEnd())) return true;
    }
  }
  return false;
}

// Whether a corner of the column lies on a wall of the room: such a column
// is cut out of the room even where no grid line reaches it.
bool Touches(const CPolyShape& column, const CPolyShape& room) {
  const auto& walls = room.GetPointList();
  for (const auto& c : column.GetPointList()) {
    auto a = std::prev(walls.end());
    for (auto b = walls.begin(); b != walls.end(); a = b, ++b) {
      if (DistanceToSegment(*c, **a, **b) < 0.01) return true;
    }
  }
  return false;
}

void ExpectNoOverlaps(const LineList& list, const char* what) {
  std::vector<const CCeils*> pieces;
  for (const auto& p : list) {
    EXPECT_FALSE(p->GetStart() == p->GetEnd())
        << what << " piece of no length at " << p->GetStart().x << ", " << p->GetStart().y;
    pieces.push_back(p.get());
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const int r = IntersectSegments(pieces[i]->GetStart(), pieces[i]->GetEnd(),
                                      pieces[j]->GetStart(), pieces[j]->GetEnd());
      ASSERT_NE(r, 2) << what << " pieces " << i << " and " << j << " overlap";
    }
  }
}

// Lays out `room` at `angle` with panel cells and checks what every layout
// must give: it ends, every cell has a positive area no larger than one
// module, the cells cover the room less the columns that the grid reaches or
// that touch a wall (a free-standing column no line reaches stays inside its
// cell), and no two pieces of one family overlap.
void CheckInvariants(const RoomCase& room, uint16_t angle) {
  SCOPED_TRACE(std::string(room.name) + " at " + std::to_string(angle));
  CGridSystem sys;
  sys.GetMainRunner().SetLength(3600.0);
  sys.GetShortCrossTee().SetLength(600.0);
  SetGrid(sys.GetSettings(), CGridSettings::TypeTiles, "600 x 600", angle);
  CRoofShape& outline = sys.GetRoofShape();
  outline.RemoveAllPoints();
  for (const Corner& c : room.corners) {
    outline.InsertAfter(outline.GetPointList().end(), CFPoint(c.first, c.second));
  }
  for (const auto& col : room.columns) {
    CColumn* column = sys.GetColumns().AddColumn(0);
    for (const Corner& c : col) {
      column->InsertAfter(column->GetPointList().end(), CFPoint(c.first, c.second));
    }
  }
  sys.GetColumns().SetSelected(nullptr);

  CGridLayout::Options options;
  options.buildPanelCells = true;
  const auto report = CGridLayout(sys).Run(1, options);
  ASSERT_EQ(report.result, CGridLayout::Result::Done);
  EXPECT_EQ(report.cellStatus, CellTraceStatus::Complete);
  const CGridSettings& settings = sys.GetSettings();
  EXPECT_EQ(settings.GetGridAngle(), angle);

  double expected = Area(room.corners);
  for (const auto& column : sys.GetColumns().GetList()) {
    if (IsReached(*column, settings) || Touches(*column, outline))
      expected -= std::fabs(PolygonArea(column->GetPointList()));
  }
  double total = 0;
  const auto& cells = sys.GetCells().GetCells();
  ASSERT_FALSE(cells.IsEmpty());
  for (const auto& cell : cells) {
    const double a = CellArea(*cell);
    EXPECT_GT(a, 0.0);
    EXPECT_LE(a, 360000.0 * 1.001);
    total += a;
  }
  EXPECT_NEAR(total, expected, expected * 1e-4);

  ExpectNoOverlaps(settings.GetMainLines(), "main");
  ExpectNoOverlaps(settings.GetCrossLines(), "cross");
}

TEST_F(GridLayoutTest, InvariantsOverRoomsAndAngles) {
  const RoomCase rooms[] = {
      {"rectangle", {{0, 0}, {4300, 0}, {4300, 3700}, {0, 3700}}, {}},
      {"L shape", {{0, 0}, {5000, 0}, {5000, 2500}, {2300, 2500}, {2300, 4100}, {0, 4100}}, {}},
      {"column",
       {{0, 0}, {4800, 0}, {4800, 4200}, {0, 4200}},
       {{{1000, 1000}, {1700, 1000}, {1700, 1700}, {1000, 1700}},
        {{3260, 2660}, {3340, 2660}, {3340, 2740}, {3260, 2740}}}},
      {"columns flush with a wall",
       {{0, 0}, {4800, 0}, {4800, 4200}, {0, 4200}},
       {{{0, 1000}, {700, 1000}, {700, 1700}, {0, 1700}},
        {{2000, 4130}, {2080, 4130}, {2080, 4200}, {2000, 4200}}}},
      {"columns in corners",
       {{0, 0}, {4800, 0}, {4800, 4200}, {0, 4200}},
       {{{4100, 3500}, {4800, 3500}, {4800, 4200}, {4100, 4200}},
        {{0, 0}, {60, 0}, {60, 60}, {0, 60}}}},
      {"column at the inner corner of an L",
       {{0, 0}, {5000, 0}, {5000, 2500}, {2300, 2500}, {2300, 4100}, {0, 4100}},
       {{{1500, 1800}, {2300, 1800}, {2300, 2500}, {1500, 2500}}}},
      {"column touching a wall with a corner",
       {{0, 0}, {4800, 0}, {4800, 4200}, {0, 4200}},
       {{{2550, 0}, {3050, 500}, {2550, 1000}, {2050, 500}}}},
  };
  for (const RoomCase& room : rooms) {
    for (uint16_t angle : {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}) {
      CheckInvariants(room, angle);
    }
  }
}

TEST_F(GridLayoutTest, ColumnsMayTouchButNotCrossTheWalls) {
  SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(Room(), 0, 0, 3000, 3000);
  CColumn* column = AddSquareColumn(system.GetColumns(), 0, 1000, 400);
  EXPECT_EQ(Layout(1, true).result, CGridLayout::Result::Done);
  EXPECT_TRUE(ui.messages.empty());

  SetRectangle(*column, -200, 1000, 200, 1400);
  EXPECT_EQ(Layout().result, CGridLayout::Result::InvalidOutline);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The lines intersect. Column 1 of 1 stands outside the room or crosses its walls.");
}

TEST_F(GridLayoutTest, ARefusedLayoutNamesTheColumnAtFault) {
  struct Square {
    double x, y, side;
  };
  const struct {
    const char* name;
    std::vector<Square> columns;
    const char* message;
  } cases[] = {
      {"a column outside the room",
       {{500, 500, 400}, {4000, 1000, 400}},
       "The lines intersect. Column 2 of 2 stands outside the room or crosses its walls."},
      {"a column across a wall",
       {{2800, 1000, 400}},
       "The lines intersect. Column 1 of 1 stands outside the room or crosses its walls."},
      {"two overlapping columns",
       {{500, 500, 400}, {1000, 1000, 400}, {1200, 1200, 400}},
       "The lines intersect. Column 2 of 3 overlaps column 3."},
      {"one column inside another",
       {{1000, 1000, 800}, {1200, 1200, 200}},
       "The lines intersect. Column 1 of 2 overlaps column 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    system.GetColumns().RemoveAll();
    SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
    SetRectangle(Room(), 0, 0, 3000, 3000);
    for (const Square& q : c.columns) AddSquareColumn(system.GetColumns(), q.x, q.y, q.side);
    ui.messages.clear();
    EXPECT_EQ(Layout().result, CGridLayout::Result::InvalidOutline);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(system.GetLayoutRefusal(), c.message);
  }
  // A crossing outline says so alone: its columns are not judged.
  system.GetColumns().RemoveAll();
  SetCorners(Room(), {{0, 0}, {3000, 3000}, {3000, 0}, {0, 3000}});
  AddSquareColumn(system.GetColumns(), 5000, 5000, 400);
  ui.messages.clear();
  EXPECT_EQ(Layout().result, CGridLayout::Result::InvalidOutline);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  // In Chinese the column follows the full-width stop with no Latin blank.
  const testsupport::PackScope chinese("chi");
  ASSERT_TRUE(chinese.Loaded());
  system.GetColumns().RemoveAll();
  SetRectangle(Room(), 0, 0, 3000, 3000);
  AddSquareColumn(system.GetColumns(), 2800, 1000, 400);
  ui.messages.clear();
  EXPECT_EQ(Layout().result, CGridLayout::Result::InvalidOutline);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.toStdString(),
            "线条相交。第 1 根柱子（共 1 根）位于房间之外或穿过房间的墙。");
}

// A column whose walls cross each other (a corner drawn again a hair to the
// side of one, folding a wall across the next; or a bow-tie) has no
// inside to keep the grid out of. It is refused as a room folded so is, and
// named; the grid laid before stays. Either way round.
TEST_F(GridLayoutTest, AColumnWhoseWallsCrossIsRefusedAsARoomIs) {
  using Corners = std::vector<std::pair<double, double>>;
  auto folded = [](double d) {
    return Corners{{1000, 1000}, {1600, 1000}, {1600, 1600}, {1000, 1600}, {1000 + d, 1000 - d}};
  };
  const struct {
    const char* name;
    Corners corners;
  } columns[] = {
      {"a corner 0.002 mm beside a corner", folded(0.002)},
      {"a corner 0.01 mm beside a corner", folded(0.01)},
      {"a corner 1 mm beside a corner", folded(1)},
      {"a corner 5 mm beside a corner", folded(5)},
      {"a bow-tie", {{1000, 1000}, {1600, 1600}, {1600, 1000}, {1000, 1600}}},
  };
  auto set = [](CPolyShape& shape, const Corners& corners, double dx) {
    shape.RemoveAllPoints();
    for (const auto& [x, y] : corners)
      shape.InsertAfter(shape.GetPointList().end(), CFPoint(x + dx, y));
  };
  for (const auto& c : columns) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? ", the other way round" : ""));
      Corners corners = c.corners;
      if (reversed) std::reverse(corners.begin(), corners.end());
      system.GetColumns().RemoveAll();
      SetGrid(Settings(), CGridSettings::TypeTiles, "600 x 600");
      SetRectangle(Room(), 0, 0, 8000, 6000);
      ASSERT_EQ(Layout(1, true).result, CGridLayout::Result::Done);
      const std::size_t cells = system.GetCells().GetCells().GetCount();
      CColumn* column = system.GetColumns().AddColumn(1);
      set(*column, corners, 0.0);
      ui.messages.clear();
      EXPECT_EQ(Layout(1, true).result, CGridLayout::Result::InvalidOutline);
      ASSERT_EQ(ui.messages.size(), 1u);
      const QString why = "The lines intersect. The walls of column 1 of 1 cross each other.";
      EXPECT_EQ(ui.messages[0].text, why);
      EXPECT_EQ(system.GetLayoutRefusal(), why);
      EXPECT_EQ(system.GetCells().GetCells().GetCount(), cells);

      // The same fold in a room, which has always been refused.
      system.GetColumns().RemoveAll();
      set(Room(), corners, -1000.0);
      ui.messages.clear();
      EXPECT_EQ(Layout(1, true).result, CGridLayout::Result::InvalidOutline);
    }
  }
}

// ---- row-kind steps and borders --------------------------------------------------

TEST(RowKindSteps, FirstAndLastRowsBecomeRunners) {
  CGridSettings settings;
  CGridLayout::MarkFirstAndLastRows(settings);  // empty: nothing
  auto add = [&](uint16_t row) {
    settings.GetMainLines().AddTail(
        std::make_unique<CCeils>(CDPoint(row, 10), CDPoint(row, 0), 0, row));
  };
  for (uint16_t row : {3, 3, 2, 1, 0, 0}) add(row);
  CGridLayout::MarkFirstAndLastRows(settings);
  std::vector<int> kinds;
  for (const auto& p : settings.GetMainLines()) kinds.push_back(p->GetKind());
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 0, 0, 1, 1}));
}

TEST(RowKindSteps, StoredKindsNeedRunnerNeighbours) {
  CGridSettings settings;
  auto& list = settings.GetMainLines();
  // Rows 0..4 with kinds 1 1 1 0 1.
  const uint8_t kinds[] = {1, 1, 1, 0, 1};
  for (uint16_t row = 0; row < 5; ++row) {
    list.AddHead(std::make_unique<CCeils>(CDPoint(row, 10), CDPoint(row, 0), kinds[row], row));
  }
  // Row 1 may become plain (both neighbours are runners); row 2 may not.
  settings.GetRowKinds().AddTail(std::make_unique<CCeils>(CDPoint(), CDPoint(), 0, 1));
  settings.GetRowKinds().AddTail(std::make_unique<CCeils>(CDPoint(), CDPoint(), 0, 2));
  CGridLayout::ApplyStoredRowKinds(settings, list);
  std::map<int, int> byRow;
  for (const auto& p : list) byRow[p->GetNumber()] = p->GetKind();
  EXPECT_EQ(byRow, (std::map<int, int>{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}}));
}

TEST(BorderSizes, ListsChooseTheirSidesByAngle) {
  CGridSettings settings;
  CRoofShape room;
  SetRectangle(room, 0, 0, 3000, 2000);
  auto& main = settings.GetMainLines();
  main.AddHead(std::make_unique<CCeils>(CDPoint(500, 2000), CDPoint(500, 0), 1, 0));
  main.AddHead(std::make_unique<CCeils>(CDPoint(2800, 2000), CDPoint(2800, 0), 1, 1));
  CBorderSizes borders{7, 7, 7, 7};
  CGridLayout::UpdateBorderSizes(settings, room, borders);
  // Angle 0: main lines give the right (head) and left (tail) sizes; the
  // empty cross list leaves top and bottom alone.
  EXPECT_EQ(borders.right, 200);
  EXPECT_EQ(borders.left, 500);
  EXPECT_EQ(borders.top, 7);
  EXPECT_EQ(borders.bottom, 7);
  settings.SetGridAngle(450);  // 90 once taken modulo 360
  CGridLayout::UpdateBorderSizes(settings, room, borders);
  EXPECT_EQ(borders.top, 200);
  EXPECT_EQ(borders.bottom, 500);
}

}  // namespace
