// The take-off counts what the layout made: its hanger row holds the
// layout's hanger marks, its rows of stock lengths what the line lists
// need with the waste, its cut-piece rows the layout's cells; and a row
// off by one is told by name.
#include "takeoffrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uiseam.h"
#include "roomlayout.h"

namespace {

struct Room {
  const char* name;
  const char* module;
  const char* system;
  int angle;
  Corners walls;
  std::vector<Corners> columns;
};

const std::vector<Room>& Rooms() {
  static const std::vector<Room> rooms = {
      {"rectangle", "600 x 600", "Recessa", 0, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {}},
      {"L with a column at 30 degrees",
       "1200 x 600",
       "Recessa",
       30,
       {{0, 0}, {0, 7000}, {4000, 7000}, {4000, 3000}, {9000, 3000}, {9000, 0}},
       {{{1500, 1000}, {2100, 1000}, {2100, 1600}, {1500, 1600}}}},
      {"cut rectangle on channels",
       "600 x 600",
       "Recessa H4J4",
       0,
       {{1200, 0}, {0, 900}, {0, 5100}, {7300, 5100}, {7300, 0}},
       {}},
  };
  return rooms;
}

void Price(TakeoffSetup& s, const Room& room) {
  PriceRoomTakeoff(s);
  s.SetLayout(4, room.module, room.system);
  CGridSettings& settings = s.system.GetSettings();
  settings.SetGridAngle(static_cast<uint16_t>(room.angle));
  s.system.GetPanels().SetWidth(settings.GetModuleWidth());
  s.system.GetPanels().SetLength(settings.GetModuleLength());
  settings.SetChannelDistance(1200.0f);
}

class TakeoffRowsTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

}  // namespace

// Rooms with dozens of hangers: every row counts what the layout made.
TEST_F(TakeoffRowsTest, RowsCountWhatTheLayoutMade) {
  for (const Room& room : Rooms()) {
    SCOPED_TRACE(room.name);
    TakeoffSetup s;
    Price(s, room);
    const RoomTakeoff t = LayOutRoom(s, room.walls, room.columns, true);
    ASSERT_EQ(t.result, CGridLayout::Result::Done) << t.refusal;
    EXPECT_GT(s.system.GetSettings().GetHangerCount(), 10);
    EXPECT_EQ(t.cutDifference, "");
    EXPECT_EQ(t.rowDifference, "");
  }
}

// A row one off is named: the hangers, a stock length, a cut-piece class.
TEST_F(TakeoffRowsTest, ARowOneOffIsNamed) {
  struct Case {
    const char* what;
    CResults::RowList& (CResults::*list)();
    const char* item;
    double by;
    const char* named;
  };
  const Case cases[] = {
      {"a hanger fewer", &CResults::GetHangerList, "HW", -1, "hangers row HW"},
      {"a main runner more", &CResults::GetMainRunnerList, "MR", 1, "stock row MR"},
      {"a long tee fewer", &CResults::GetCrossSectionList, "LCT", -1, "stock row LCT"},
      {"a cut piece more", &CResults::GetCutPieceList, "FP", 1, "cut-piece row"},
  };
  const Room& room = Rooms()[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakeoffSetup s;
    Price(s, room);
    ASSERT_EQ(LayOutRoom(s, room.walls, room.columns, true).rowDifference, "");
    const takeoffrows::Checks checks = takeoffrows::Standard();
    ASSERT_EQ(checks.FirstDifference(s.system, s.results, s.costs.waste), "");
    bool changed = false;
    for (auto& row : (s.results.*c.list)()) {
      if (row->itemNumber == QLatin1String(c.item) && !changed) {
        row->quantity += c.by;
        changed = true;
      }
    }
    ASSERT_TRUE(changed);
    EXPECT_NE(checks.FirstDifference(s.system, s.results, s.costs.waste).find(c.named),
              std::string::npos);
  }
}
