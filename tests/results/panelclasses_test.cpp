// The traced cells are sorted by their areas: whole panels and small and
// other cut pieces for the panel count, the area ranges of the cut-piece
// rows and of the grid-edit dialog, and the cells full enough for a light
// that needs a whole panel. Each area is compared with its bound as it is,
// however near the bound it lies: the layout's classes are those the cells'
// exact areas give (paneloracle.h), room for room.
#include <gtest/gtest.h>

#include <string>

#include "ceiling/gridlayout.h"
#include "gridrooms.h"
#include "paneloracle.h"
#include "platform/uiseam.h"

namespace {

using gridrooms::Room;

struct Laid {
  CGridLayout::Result result = CGridLayout::Result::Skipped;
  paneloracle::Check check;
  // The panels the take-off counts for the cells.
  int panels = 0;
};

// Lays `room` out with its panel cells and checks their classes against the
// exact ones.
Laid LayOutAndCheck(const Room& room) {
  TakeoffSetup s;
  gridrooms::SetUp(s, room);
  CGridLayout::Options options;
  options.services = &s.services;
  options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
  Laid out;
  out.result = CGridLayout(s.system).Run(1, options).result;
  if (out.result == CGridLayout::Result::Done) {
    const double width = s.system.GetPanels().GetWidth();
    const double length = s.system.GetPanels().GetLength();
    out.check = paneloracle::CheckCells(s.system.GetCells(), width, length);
    out.panels = CountPanels(s.system.GetCells(), width, length, nullptr, nullptr, 0, -room.angle,
                             &s.services);
  }
  return out;
}

class PanelClassesTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

// Whole-millimetre rooms at the origin with a cell a hair past a bound
// (found among the random rooms below): a cut piece a hair more than half
// a panel, a sliver of a fraction of a square millimetre (more than none,
// so a cut piece below half a panel), a cell a hair more than 99 % of the
// panel or a hair more than 10 %, a cell a hair less than 95 %, and a room
// whose cut pieces include one a hair longer than the offcut it would fill
// with the 1 mm of slack. Each is sorted, and the panels counted, as the
// cells' own sizes give.
TEST_F(PanelClassesTest, RoomsWithACellAHairPastABound) {
  using namespace gridrooms;
  const auto l = [](double w, double h, double a, double b) {
    return Corners{{0, 0}, {0, h}, {w - a, h}, {w - a, h - b}, {w, h - b}, {w, 0}};
  };
  const struct {
    Room room;
    // Cells from 99 to 101, 50 to 99, 0 to 50 and 10 to 101 % of the
    // panel; full cells; panels.
    size_t ranges[4];
    size_t full;
    int panels;
  } rows[] = {
      {{Rectangle(29015, 4869), kPlanks300, 186, 1}, {102, 94, 104, 265}, 114, 214},
      {{Rectangle(27446, 6843), kPlanks2400, 201, 0}, {205, 57, 68, 304}, 211, 279},
      {{l(34244, 5891, 14099, 1642), kChannels, 324, 1, 23, 212}, {419, 79, 90, 549}, 431, 539},
      {{l(35292, 8261, 9368, 3445), kTiles600, 295, 0}, {638, 79, 99, 777}, 654, 756},
      {{l(35459, 8372, 8934, 3027), kTiles600, 28, 0}, {665, 84, 101, 805}, 681, 790},
      {{Rectangle(33289, 5960), kPlanks1200, 215, 0, 39, 277}, {457, 96, 104, 613}, 479, 584},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Describe(row.room));
    const Laid laid = LayOutAndCheck(row.room);
    ASSERT_EQ(laid.result, CGridLayout::Result::Done);
    EXPECT_EQ(laid.check.difference, "");
    for (size_t r = 0; r < paneloracle::kRangeCount; ++r)
      EXPECT_EQ(laid.check.inRange[r], row.ranges[r]) << "range " << r;
    EXPECT_EQ(laid.check.full, row.full);
    EXPECT_EQ(laid.panels, row.panels);
  }
}

// Random whole-millimetre rooms at the origin, 3 to 40 m long, on every
// module and plank and on channels, at random angles and grid shifts, in
// both spacing modes: every cell is sorted as its exact area gives.
TEST_F(PanelClassesTest, RandomRoomsSortTheirCellsAsTheirExactAreasGive) {
  randomroom::Dice dice(5309);
  int laidOut = 0;
  for (int i = 0; i < 2000; ++i) {
    const Room room = gridrooms::RandomRoom(dice);
    SCOPED_TRACE(gridrooms::Describe(room));
    const Laid l = LayOutAndCheck(room);
    if (l.result != CGridLayout::Result::Done) continue;
    ++laidOut;
    EXPECT_EQ(l.check.difference, "");
  }
  EXPECT_GT(laidOut, 1000);
}

}  // namespace
