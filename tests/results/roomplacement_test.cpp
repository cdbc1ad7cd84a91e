// A room's take-off is the room's, wherever it is drawn: a room whose
// corners move exactly into its frame gets, at any whole millimetres it is
// moved by, the take-off of the same corners at the origin. The tolerances
// come from the room's own size, so a room that reaches past a power of two
// from its frame's origin, or from the drawing's, is laid out as one that
// does not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/layoutframe.h"
#include "platform/uiseam.h"
#include "roomlayout.h"

namespace {

struct Grid {
  uint16_t type;
  const char* module;
  const char* system;
  int angle;
};

constexpr Grid kTiles{4, "600 x 600", "Recessa", 104};
constexpr Grid kPlanks14{5, "2400 x 300", "Flatpan", 14};
constexpr Grid kPlanks104{5, "2400 x 300", "Flatpan", 104};

RoomTakeoff LayOutOn(const Grid& grid, const Corners& room, const std::vector<Corners>& columns,
                     bool frameOff = false) {
  TakeoffSetup s;
  PriceRoomTakeoff(s);
  s.SetLayout(grid.type, grid.module, grid.system);
  s.system.GetSettings().SetGridAngle(static_cast<uint16_t>(grid.angle));
  s.system.GetPanels().SetWidth(s.system.GetSettings().GetModuleWidth());
  s.system.GetPanels().SetLength(s.system.GetSettings().GetModuleLength());
  s.system.GetSettings().SetHangerDistances(1200.0f, 600.0f);
  if (!frameOff) return LayOutRoom(s, room, columns);
  const CLayoutFrame::Off off;
  return LayOutRoom(s, room, columns);
}

Corners Moved(const Corners& corners, double dx, double dy) {
  Corners moved;
  for (const auto& [x, y] : corners) moved.push_back({x + dx, y + dy});
  return moved;
}

std::vector<Corners> Moved(const std::vector<Corners>& columns, double dx, double dy) {
  std::vector<Corners> moved;
  for (const Corners& c : columns) moved.push_back(Moved(c, dx, dy));
  return moved;
}

// The corners as the drawing stores them, in floats.
Corners Stored(const Corners& corners) {
  Corners stored;
  for (const auto& [x, y] : corners)
    stored.push_back({static_cast<float>(x), static_cast<float>(y)});
  return stored;
}

Corners Rectangle(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

double Hangers(const RoomTakeoff& t) {
  double n = 0.0;
  for (const auto& [key, quantity] : t.quantities)
    if (key.rfind("hangers", 0) == 0) n += quantity;
  return n;
}

// The same cells, quantities and money, and pieces whose ends lie where the
// other's lie moved by (dx, dy).
void ExpectTheSame(const RoomTakeoff& home, const RoomTakeoff& moved, double dx, double dy) {
  EXPECT_EQ(moved.result, home.result);
  EXPECT_EQ(moved.status, home.status);
  EXPECT_EQ(moved.cells, home.cells);
  EXPECT_EQ(moved.quantities, home.quantities);
  EXPECT_EQ(moved.cents, home.cents);
  ASSERT_EQ(moved.pieces.size(), home.pieces.size());
  for (size_t i = 0; i < home.pieces.size(); ++i) {
    const RoomTakeoff::Piece& p = home.pieces[i];
    const RoomTakeoff::Piece& q = moved.pieces[i];
    // Moved back into the drawing, the ends are rounded to its floats.
    const double noise = std::max(0.001, 1e-7 * std::fabs(q.x0) + 1e-7 * std::fabs(q.y0));
    if (std::fabs(q.x0 - dx - p.x0) > noise || std::fabs(q.y0 - dy - p.y0) > noise ||
        std::fabs(q.x1 - dx - p.x1) > noise || std::fabs(q.y1 - dy - p.y1) > noise) {
      ADD_FAILURE() << "piece " << i << " (" << p.x0 << ", " << p.y0 << ")-(" << p.x1 << ", "
                    << p.y1 << ") moved to (" << q.x0 << ", " << q.y0 << ")-(" << q.x1 << ", "
                    << q.y1 << ")";
      return;
    }
  }
}

class RoomPlacementTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

}  // namespace

// Rooms whose far walls reach past 2^13 ... 2^16 mm from their frames, or
// from the drawing's origin, at some places and not at others: moved by
// every whole millimetre across a metre, along x, along y and along both,
// each gets one take-off, with hangers spaced 1200 mm apart and 600 mm from
// the walls.
struct PlacedRoom {
  const char* name;
  Grid grid;
  Corners room;
  std::vector<Corners> columns;
  // The hangers the room gets, where the count is known; 0 otherwise.
  double hangers;
};

const PlacedRoom kPlacedRooms[] = {
    {"Rectangle16000x7300", kTiles, Rectangle(16000, 7300), {}, 0},
    {"Rectangle32000x7300", kTiles, Rectangle(32000, 7300), {}, 196},
    {"Rectangle8191x4000", kTiles, Rectangle(8191, 4000), {}, 0},
    {"Rectangle16383x4000", kTiles, Rectangle(16383, 4000), {}, 0},
    {"Rectangle4000x32767", kTiles, Rectangle(4000, 32767), {}, 0},
    {"Rectangle65535x3000", kTiles, Rectangle(65535, 3000), {}, 0},
    {"PlankLWithAColumn",
     kPlanks14,
     {{0, 0}, {4724, 0}, {4724, 4996}, {2860, 4996}, {2860, 13684}, {0, 13684}},
     {{{600, 700}, {1400, 700}, {1400, 1500}, {600, 1500}}},
     0},
};

class RoomsMovedByWholeMillimetres : public RoomPlacementTest,
                                     public ::testing::WithParamInterface<PlacedRoom> {};

TEST_P(RoomsMovedByWholeMillimetres, KeepTheirTakeoff) {
  const PlacedRoom& room = GetParam();
  const RoomTakeoff home = LayOutOn(room.grid, room.room, room.columns);
  EXPECT_EQ(home.result, CGridLayout::Result::Done);
  EXPECT_EQ(home.status, CellTraceStatus::Complete);
  if (room.hangers > 0) {
    EXPECT_EQ(Hangers(home), room.hangers);
  }
  for (int k = 1; k < 1000 && !HasFailure(); ++k) {
    for (const auto& [dx, dy] : {std::pair<double, double>{k, 0}, {0, k}, {k, k}}) {
      SCOPED_TRACE("moved by (" + std::to_string(dx) + ", " + std::to_string(dy) + ")");
      ExpectTheSame(
          home, LayOutOn(room.grid, Moved(room.room, dx, dy), Moved(room.columns, dx, dy)), dx, dy);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsMovedByWholeMillimetres, ::testing::ValuesIn(kPlacedRooms),
                         [](const ::testing::TestParamInfo<PlacedRoom>& info) {
                           return std::string(info.param.name);
                         });

// Rooms off whole millimetres whose corners far out the drawing still holds
// exactly (eighths of a millimetre, a turned column's corners as stored) or
// rounds to its floats there (inches): the far room gets the take-off of its
// stored corners moved to the origin, with the tolerance of its own size.
TEST_F(RoomPlacementTest, RoomsOffWholeMillimetresFarOutGetTheTakeoffOfTheirCornersAtTheOrigin) {
  constexpr double kInch = 25.4;
  Corners turned;
  for (int i = 0; i < 4; ++i) {
    const double a = 0.5236 + i * 1.5708;
    turned.push_back({3100.0 + 500.0 * std::cos(a), 2600.0 + 500.0 * std::sin(a)});
  }
  const struct {
    const char* name;
    Corners room;
    std::vector<Corners> columns;
  } rooms[] = {
      {"eighths of a millimetre",
       {{0.125, 0.375},
        {6200.625, 0.375},
        {6200.625, 3100.875},
        {3000.5, 3100.875},
        {3000.5, 5300.25},
        {0.125, 5300.25}},
       {}},
      {"inches",
       {{0, 0},
        {240 * kInch, 0},
        {240 * kInch, 100 * kInch},
        {130 * kInch, 100 * kInch},
        {130 * kInch, 163 * kInch},
        {0, 163 * kInch}},
       {}},
      {"a turned column", Rectangle(7000, 5000), {turned}},
  };
  const std::pair<double, double> places[] = {
      {200000, 100000}, {1000000, 600000}, {2000000, 1500000}};
  const Grid grids[] = {kTiles, {4, "800 x 800", "Recessa", 284}, kPlanks104};
  for (const Grid& grid : grids) {
    for (const auto& room : rooms) {
      for (const auto& [x, y] : places) {
        SCOPED_TRACE(std::string(room.name) + ", " + grid.module + " at " +
                     std::to_string(grid.angle) + ", " + std::to_string(x) + ", " +
                     std::to_string(y));
        const Corners far = Stored(Moved(room.room, x, y));
        std::vector<Corners> farColumns;
        for (const Corners& c : room.columns) farColumns.push_back(Stored(Moved(c, x, y)));
        const RoomTakeoff there = LayOutOn(grid, far, farColumns);
        const RoomTakeoff home = LayOutOn(grid, Moved(far, -x, -y), Moved(farColumns, -x, -y));
        EXPECT_EQ(home.result, CGridLayout::Result::Done);
        EXPECT_EQ(home.status, CellTraceStatus::Complete);
        ExpectTheSame(home, there, x, y);
      }
    }
  }
}

// An L off whole millimetres 11 to 17 m out with a column: near the origin
// the layout in its frame is the layout in the drawing, here and moved by
// one or two metres, though its far corners lie past 16,384 mm in the
// drawing and not in the frame.
TEST_F(RoomPlacementTest, AnLOffWholeMillimetresIsLaidOutAlikeInTheFrameAndInTheDrawing) {
  const Corners room = {{13381.375, 11665.5}, {13381.375, 17425.5}, {15249.375, 17425.5},
                        {15249.375, 14681.5}, {16475.375, 14681.5}, {16475.375, 11665.5}};
  const Corners column = {
      {14084.375, 12823.5}, {14883.375, 12823.5}, {14883.375, 13622.5}, {14084.375, 13622.5}};
  const Grid grid{4, "800 x 800", "Recessa", 284};
  for (const double d : {0.0, -1000.0, -2000.0}) {
    SCOPED_TRACE(d);
    const RoomTakeoff framed = LayOutOn(grid, Moved(room, d, d), {Moved(column, d, d)});
    EXPECT_EQ(framed.status, CellTraceStatus::Complete);
    ExpectTheSame(framed, LayOutOn(grid, Moved(room, d, d), {Moved(column, d, d)}, true), 0, 0);
  }
}

// A corner 0.052 mm off the line of its neighbours is a corner of the room
// near the origin and 1 or 2 km out alike, though far out the drawing's
// tolerance would take it as on their wall.
TEST_F(RoomPlacementTest, ANearlyStraightCornerIsKeptFarOut) {
  const Corners room = {{6225, 14921}, {311, 10568}, {311, 10567}, {666, 3700}, {8177, 3184}};
  const RoomTakeoff home = LayOutOn(kPlanks104, room, {});
  EXPECT_EQ(home.status, CellTraceStatus::Complete);
  for (const double d : {1000000.0, 2000000.0}) {
    SCOPED_TRACE(d);
    ExpectTheSame(home, LayOutOn(kPlanks104, Moved(room, d, d), {}), d, d);
  }
}
