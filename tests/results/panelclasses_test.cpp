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
    out.check = paneloracle::CheckCells(s.system.GetCells(), s.system.GetPanels().GetWidth(),
                                        s.system.GetPanels().GetLength());
  }
  return out;
}

class PanelClassesTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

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
