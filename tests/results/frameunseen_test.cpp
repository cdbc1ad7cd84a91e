// The frame a room is laid out in is not seen in its layout: the rules that
// read a position (where the cross lines start, a cell's centre, the ends
// of lines rounded to hundredths) read it in the drawing, whichever side of
// a whole metre or of zero the room and its frame lie. Near the origin,
// where floats are fine, the layout in the frame and the layout in the
// drawing give the same lines, cells and take-off; a room moved by whole
// metres gets one frame, a room on a half metre included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ceiling/layoutframe.h"
#include "platform/uiseam.h"
#include "roomlayout.h"

namespace {

struct Grid {
  const char* module;
  int angle;
};

TakeoffSetup& Priced(TakeoffSetup& s, const Grid& grid) {
  PriceRoomTakeoff(s);
  s.SetLayout(4, grid.module, "Recessa");
  s.system.GetSettings().SetGridAngle(static_cast<uint16_t>(grid.angle));
  s.system.GetPanels().SetWidth(s.system.GetSettings().GetModuleWidth());
  s.system.GetPanels().SetLength(s.system.GetSettings().GetModuleLength());
  return s;
}

// The room laid out on a ceiling system of its own, in its frame or, with
// `frameOff`, in the drawing's coordinates.
RoomTakeoff LayOutOnItsOwn(const Grid& grid, const Corners& room,
                           const std::vector<Corners>& columns, bool frameOff) {
  TakeoffSetup s;
  Priced(s, grid);
  if (!frameOff) return LayOutRoom(s, room, columns);
  const CLayoutFrame::Off off;
  return LayOutRoom(s, room, columns);
}

// The ends of the pieces are crossings worked out in floats, in the frame or
// in the drawing: they agree to within the noise of floats a few metres out.
constexpr double kNoise = 0.001;

void ExpectTheSame(const RoomTakeoff& a, const RoomTakeoff& b) {
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.cells, b.cells);
  ASSERT_EQ(a.pieces.size(), b.pieces.size());
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.pieces[i].kind, b.pieces[i].kind);
    EXPECT_EQ(a.pieces[i].row, b.pieces[i].row);
    EXPECT_NEAR(a.pieces[i].x0, b.pieces[i].x0, kNoise);
    EXPECT_NEAR(a.pieces[i].y0, b.pieces[i].y0, kNoise);
    EXPECT_NEAR(a.pieces[i].x1, b.pieces[i].x1, kNoise);
    EXPECT_NEAR(a.pieces[i].y1, b.pieces[i].y1, kNoise);
  }
  EXPECT_EQ(a.quantities, b.quantities);
  EXPECT_EQ(a.cents, b.cents);
}

Corners Rectangle(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Corners Moved(const Corners& corners, double dx, double dy) {
  Corners moved;
  for (const auto& [x, y] : corners) moved.push_back({x + dx, y + dy});
  return moved;
}

class FrameUnseenTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

// Rooms off whole millimetres, placed on both sides of whole metres and of
// zero: the layout in the frame is the layout in the drawing.
TEST_F(FrameUnseenTest, ARoomOffWholeMillimetresIsLaidOutAsInTheDrawing) {
  constexpr double kFoot = 304.8;
  constexpr double kInch = 25.4;
  const struct {
    const char* name;
    Corners room;
    std::vector<Corners> columns;
  } rooms[] = {
      {"3 x 3 m, bottom wall at 400.5", Rectangle(0, 400.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 600.5", Rectangle(0, 600.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 999.5", Rectangle(0, 999.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 1600.5", Rectangle(0, 1600.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 3773.4", Rectangle(0, 3773.4, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at -400.5", Rectangle(0, -400.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at -600.5", Rectangle(0, -600.5, 3000, 3000), {}},
      {"3 x 3 m, left wall at -1000.5", Rectangle(-1000.5, 250.5, 3000, 3000), {}},
      // The Rectangular dialog's room of 10 ft by 12 ft 5 in, hanging down
      // from the origin.
      {"10 ft x 12 ft 5 in below the origin",
       Rectangle(0, -(12 * kFoot + 5 * kInch), 10 * kFoot, 12 * kFoot + 5 * kInch),
       {}},
      {"12 ft 7 in x 9 ft 3 in across the origin",
       Rectangle(-5 * kFoot, -4 * kFoot - 1 * kInch, 12 * kFoot + 7 * kInch, 9 * kFoot + 3 * kInch),
       {}},
      {"eighths of a millimetre", Rectangle(-1999.875, 1000.625, 4300.375, 3100.125), {}},
      {"a turned column",
       Rectangle(-2500.5, -1500.5, 7000, 5000),
       {{{-200.25, -300.5}, {100.25, 99.5}, {-299.75, 399.5}, {-600.25, -0.5}}}},
  };
  const Grid grids[] = {{"600 x 600", 0},
                        {"600 x 600", 90},
                        {"625 x 625", 30},
                        {"1200 x 600", 45},
                        {"1200 x 300", 17}};
  for (const Grid& grid : grids) {
    for (const auto& room : rooms) {
      SCOPED_TRACE(std::string(room.name) + ", " + grid.module + " at " +
                   std::to_string(grid.angle));
      const RoomTakeoff inFrame = LayOutOnItsOwn(grid, room.room, room.columns, false);
      EXPECT_EQ(inFrame.result, CGridLayout::Result::Done);
      EXPECT_EQ(inFrame.status, CellTraceStatus::Complete);
      ExpectTheSame(inFrame, LayOutOnItsOwn(grid, room.room, room.columns, true));
    }
  }
}

// Rooms the fuzz target found laid out otherwise in the frame than in the
// drawing, each at a knife edge of floats: a first piece along a slanted
// line whose step in x is a whole millimetre but for float noise (675 at
// 95 degrees, 600 at 45), and a sliver cell in a sharp corner whose area
// met the allowance of the reach, which stepped with the float spacing
// between the frame and the drawing (the triangles at 255 degrees).
TEST_F(FrameUnseenTest, RoomsOnAKnifeEdgeOfFloatsAreLaidOutAsInTheDrawing) {
  const struct {
    Grid grid;
    Corners room;
  } rooms[] = {
      {{"675 x 675", 95},
       {{-152, -152}, {-152, 8152}, {542, 8152}, {542, 4857}, {11152, 4857}, {11152, -152}}},
      {{"600 x 600", 45},
       {{10152, -152},
        {10152, 10893},
        {9958, 11152},
        {3893, 11152},
        {-152, 9689},
        {-152, 4606},
        {516, -152}}},
      {{"600 x 600", 255}, {{2, 8844}, {1442, 1100}, {1500, 3300}}},
      {{"600 x 600", 255}, {{2, 9100}, {1443, 1500}, {1184, 4900}}},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(std::string(room.grid.module) + " at " + std::to_string(room.grid.angle));
    const RoomTakeoff inFrame = LayOutOnItsOwn(room.grid, room.room, {}, false);
    EXPECT_EQ(inFrame.result, CGridLayout::Result::Done);
    EXPECT_EQ(inFrame.status, CellTraceStatus::Complete);
    ExpectTheSame(inFrame, LayOutOnItsOwn(room.grid, room.room, {}, true));
  }
}

// The cross lines of a grid at 0 degrees start from the bottom of the room
// truncated toward zero where it lies in the drawing: 392.9 mm above the
// bottom wall of the Rectangular dialog's 10 ft x 12 ft 5 in room, and 1200,
// 1800, ... in the 3 m room with its bottom wall at 600.5.
TEST_F(FrameUnseenTest, CrossLinesStartWhereTheRoomLiesInTheDrawing) {
  const struct {
    const char* name;
    Corners room;
    double firstAbove;
    double bottom;
  } cases[] = {
      {"10 ft x 12 ft 5 in below the origin", Rectangle(0, -3784.6, 3048, 3784.6), 392.9, -3784.6},
      {"3 x 3 m, bottom wall at 600.5", Rectangle(0, 600.5, 3000, 3000), 599.5, 600.5},
      {"3 x 3 m, bottom wall at 400.5", Rectangle(0, 400.5, 3000, 3000), 599.5, 400.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomTakeoff t = LayOutOnItsOwn({"600 x 600", 0}, c.room, {}, false);
    ASSERT_EQ(t.result, CGridLayout::Result::Done);
    double lowest = 1e30;
    for (const auto& p : t.pieces)
      if (p.y0 == p.y1) lowest = std::min(lowest, p.y0);
    EXPECT_NEAR(lowest - c.bottom, c.firstAbove, 0.001);
  }
}

// A whole-millimetre room moved by whole metres gets the take-off it gets
// at the origin at every grid angle: this one's least x lies on a half
// metre, where the nearest whole metre is a tie.
TEST_F(FrameUnseenTest, ARoomOnAHalfMetreMovedByWholeMetresKeepsItsTakeoff) {
  const Corners room = {{1500, 6464}, {2401, 227}, {9474, 768}, {9100, 8100}};
  const std::pair<double, double> moves[] = {{1000, 0},    {1000, 1000}, {-1000, -1000},
                                             {5000, 3000}, {2000, 0},    {-3000, 4000}};
  for (const int angle : {104, 284, 0, 14, 45}) {
    SCOPED_TRACE(angle);
    const Grid grid{"800 x 800", angle};
    const RoomTakeoff home = LayOutOnItsOwn(grid, room, {}, false);
    ASSERT_EQ(home.result, CGridLayout::Result::Done);
    for (const auto& [dx, dy] : moves) {
      SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
      const RoomTakeoff moved = LayOutOnItsOwn(grid, Moved(room, dx, dy), {}, false);
      EXPECT_EQ(moved.cells, home.cells);
      EXPECT_EQ(moved.quantities, home.quantities);
      EXPECT_EQ(moved.cents, home.cents);
    }
  }
}

}  // namespace
