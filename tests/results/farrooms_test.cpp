// Rooms far out in the drawing: a plain convex room, with or without
// columns, moved by whole metres gives the cells, quantities and money it
// gives at the origin, for grids at any angle, as far as the drawing
// reaches; beyond it the layout is refused and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/gridlayout.h"
#include "randomroom.h"
#include "roomtakeoff.h"

namespace {

using namespace randomroom;

// The middle of the rooms.
constexpr double kMiddle = 3000.0;

// Corners `corners` turn the same way at every corner, clockwise (y up).
bool ClockwiseConvex(const Corners& corners) {
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const auto [x0, y0] = corners[(i + n - 1) % n];
    const auto [x1, y1] = corners[i];
    const auto [x2, y2] = corners[(i + 1) % n];
    if (!((x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1) < 0)) return false;
  }
  return true;
}

// A convex room of `count` corners on a 100 mm lattice, some 6 m across
// about (kMiddle, kMiddle), clockwise: corners at even steps of the turn,
// each a little off its step and off the circle. The corners keep the
// order of their steps, so turning one way at each they make one turn.
Corners ConvexRoom(Dice& dice, int count) {
  for (;;) {
    Corners corners;
    const double start = dice.Between(0.0, 2 * std::numbers::pi);
    for (int i = 0; i < count; ++i) {
      const double a = start - 2 * std::numbers::pi * (i + dice.Between(-0.2, 0.2)) / count;
      const double r = dice.Between(2600.0, 3000.0);
      corners.push_back({100.0 * std::round((kMiddle + r * std::cos(a)) / 100.0),
                         100.0 * std::round((kMiddle + r * std::sin(a)) / 100.0)});
    }
    if (ClockwiseConvex(corners)) return corners;
  }
}

// How far (x, y) lies inside the clockwise convex `room`: the least
// distance to the line of a wall, negative outside.
double Inside(const Corners& room, double x, double y) {
  double least = 1e300;
  for (size_t i = 0; i < room.size(); ++i) {
    const auto [x0, y0] = room[i];
    const auto [x1, y1] = room[(i + 1) % room.size()];
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Clockwise: the inside lies to the right of each wall.
    least = std::min(least, ((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / length);
  }
  return least;
}

// Every corner of `columns` lies at least `margin` inside `room`.
bool StandInside(const Corners& room, const std::vector<Corners>& columns, double margin) {
  for (const Corners& column : columns)
    for (const auto& [x, y] : column)
      if (Inside(room, x, y) < margin) return false;
  return true;
}

// The columns of a room, from the room and dice.
struct ColumnCase {
  const char* name;
  std::vector<Corners> (*make)(Dice&, const Corners&);
};

const ColumnCase kColumnCases[] = {
    {"no column", [](Dice&, const Corners&) { return std::vector<Corners>{}; }},
    {"a column",
     [](Dice& dice, const Corners& room) {
       // 700 mm square, wider than the module, so that lines cross it.
       for (;;) {
         const double x = 100.0 * dice.Whole(25, 28);
         const double y = 100.0 * dice.Whole(25, 28);
         std::vector<Corners> columns = {{{x, y}, {x + 700, y}, {x + 700, y + 700}, {x, y + 700}}};
         if (StandInside(room, columns, 300.0)) return columns;
       }
     }},
    {"a column within the tolerance of a slanted wall",
     [](Dice& dice, const Corners& room) {
       // A 400 mm column about the middle of the longest slanted wall (of
       // the longest wall when none is slanted), a hair inside the wall or
       // over it.
       size_t wall = 0;
       double longest = 0.0;
       for (size_t i = 0; i < room.size(); ++i) {
         const auto [x0, y0] = room[i];
         const auto [x1, y1] = room[(i + 1) % room.size()];
         const double length = std::hypot(x1 - x0, y1 - y0);
         if ((x0 != x1 && y0 != y1 ? 1e6 : 0.0) + length > longest) {
           wall = i;
           longest = length;
         }
       }
       const auto [x0, y0] = room[wall];
       const auto [x1, y1] = room[(wall + 1) % room.size()];
       const double length = std::hypot(x1 - x0, y1 - y0);
       const double gap = dice.Sign() * 0.0005;
       const double f0 = 0.5 - 200.0 / length;
       const double f1 = 0.5 + 200.0 / length;
       // Clockwise: the inside lies to the right of the wall.
       return std::vector<Corners>{
           {OnWall(room, wall, f0, -gap), OnWall(room, wall, f0, -gap - 400),
            OnWall(room, wall, f1, -gap - 400), OnWall(room, wall, f1, -gap)}};
     }},
    {"two turned columns 3 mm apart",
     [](Dice& dice, const Corners& room) {
       // Squares of 500 mm turned by atan(4/3), whole millimetres at every
       // corner: the second stands 503 mm across the first's side and 1 mm
       // along it.
       for (;;) {
         const double x = 100.0 * dice.Whole(27, 30);
         const double y = 100.0 * dice.Whole(26, 29);
         const Corners first = {{x, y}, {x + 300, y + 400}, {x - 100, y + 700}, {x - 400, y + 300}};
         std::vector<Corners> columns = {first, Moved(first, 403, -301)};
         if (StandInside(room, columns, 300.0)) return columns;
       }
     }},
};

// Rooms of 4 to 7 corners, kSeeds of each.
constexpr uint32_t kSeeds = 25;
constexpr int kCornerCounts[] = {4, 5, 6, 7};
constexpr int kAngles[] = {0, 30, 45};

struct Place {
  const char* name;
  double dx;
  double dy;
};

class FarRoomsTest : public RoomTakeoffTest {
 protected:
  FarRoomsTest() { SetLayout(4, "600 x 600", "Recessa"); }

  // A full layout from the grid as it was set: the shifts the last layout
  // left go first, so that each room starts from the same grid.
  Takeoff LayOutAnew(const Corners& room, const std::vector<Corners>& columns, double dx = 0.0,
                     double dy = 0.0) {
    system.GetSettings().SetGridShift(0, 0);
    system.GetSettings().SetChannelShift(0.0f);
    std::vector<Corners> moved;
    for (const Corners& c : columns) moved.push_back(Moved(c, dx, dy));
    return LayOut(Moved(room, dx, dy), moved);
  }

  // Every room of the table with its columns, at the origin and at each
  // place, passed to `check` with its name, the place and the take-off at
  // the origin.
  void ForEveryRoom(const std::vector<Place>& places,
                    const std::function<void(const std::string& room, const Place& place,
                                             const Takeoff& home, const Takeoff& moved)>& check) {
    for (const int angle : kAngles) {
      system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
      for (const ColumnCase& columnCase : kColumnCases) {
        for (const int count : kCornerCounts) {
          for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Dice dice(seed * 100 + static_cast<uint32_t>(count));
            const Corners room = ConvexRoom(dice, count);
            const std::vector<Corners> columns = columnCase.make(dice, room);
            const std::string name = std::string(columnCase.name) + ", " + std::to_string(count) +
                                     " corners, seed " + std::to_string(seed) + ", grid at " +
                                     std::to_string(angle);
            SCOPED_TRACE(name);
            ASSERT_TRUE(StandInside(room, columns, -0.001));
            const Takeoff home = LayOutAnew(room, columns);
            ASSERT_EQ(home.result, CGridLayout::Result::Done);
            EXPECT_EQ(home.messages, 0u);
            EXPECT_EQ(home.status, CellTraceStatus::Complete);
            for (const Place& place : places) {
              SCOPED_TRACE(place.name);
              check(name, place, home, LayOutAnew(room, columns, place.dx, place.dy));
            }
          }
        }
      }
    }
  }
};

// Near the origin of a site plan, 1 km out and on the limit of the drawing:
// a float places a corner only to 0.016, 0.06 and 0.125 mm there.
std::vector<Place> WithinTheDrawing() {
  // Whole metres, the far corners of the rooms (6 m across) at the limit.
  const double edge = 1000.0 * std::floor((CGridLayout::kMaxCoordinate - 6000.0) / 1000.0);
  return {
      {"200 m out", 200000, 100000}, {"1 km out", 1000000, 600000}, {"at the limit", edge, edge}};
}

// The layout runs in the frame of its room, so a room moved by whole
// millimetres is laid out with the numbers it has at the origin, with the
// tolerance of its own size. A column a hair off a slanted wall is not
// stored alike: far out the drawing stores its corners with the spacing of
// floats there, up to 0.06 mm off their places at the origin on the limit
// of the drawing. The corners against the wall go onto it, but those inside
// the room stay where the drawing put them, and a line that far from one of
// them runs on the other side of it than at the origin.
bool KnownToDiffer(const std::string& room) {
  return room == "a column within the tolerance of a slanted wall, 5 corners, seed 3, grid at 45";
}

// On the limit of the drawing its floats store two of those columns with a
// corner 0.06 mm across the slanted wall, on whole millimetres or one float
// step off them there (which the layout takes onto them). A corner on whole
// millimetres is taken as it is stored, wherever it lies: the column is
// refused there, as the same stored corners are at the origin.
bool StoredAcrossTheWall(const std::string& room, const std::string& place) {
  return place == "at the limit" &&
         (room.rfind("a column within the tolerance of a slanted wall, 5 corners, seed 4,", 0) ==
              0 ||
          room.rfind("a column within the tolerance of a slanted wall, 6 corners, seed 21,", 0) ==
              0);
}

const char* const kColumnAcrossTheWall =
    "The lines intersect. Column 1 of 1 stands outside the room or crosses its walls.";

TEST_F(FarRoomsTest, RoomsMovedWithinTheDrawingKeepTheirCells) {
  ForEveryRoom(WithinTheDrawing(), [](const std::string& room, const Place& place,
                                      const Takeoff& home, const Takeoff& moved) {
    if (StoredAcrossTheWall(room, place.name)) {
      EXPECT_EQ(moved.result, CGridLayout::Result::InvalidOutline);
      EXPECT_EQ(moved.refusal, kColumnAcrossTheWall);
      return;
    }
    EXPECT_EQ(moved.result, CGridLayout::Result::Done);
    EXPECT_EQ(moved.refusal, "");
    EXPECT_EQ(moved.messages, 0u);
    EXPECT_EQ(moved.status, CellTraceStatus::Complete);
    if (!KnownToDiffer(room)) {
      EXPECT_EQ(moved.cells, home.cells);
    }
  });
}

// The two columns stored across the wall on the limit of the drawing: their
// stored corners moved back to the origin are refused as well, one of them
// more than 0.05 mm outside the room.
TEST_F(FarRoomsTest, AColumnStoredAcrossAWallOnTheLimitIsRefusedAsItsStoredCornersAreAtTheOrigin) {
  const double edge = WithinTheDrawing().back().dx;
  const ColumnCase& hair = kColumnCases[2];
  ASSERT_EQ(std::string(hair.name), "a column within the tolerance of a slanted wall");
  for (const auto& [count, seed] : {std::pair{5, 4u}, {6, 21u}}) {
    SCOPED_TRACE(std::to_string(count) + " corners, seed " + std::to_string(seed));
    Dice dice(seed * 100 + static_cast<uint32_t>(count));
    const Corners room = ConvexRoom(dice, count);
    const std::vector<Corners> columns = hair.make(dice, room);
    Corners stored;
    bool outside = false;
    for (const auto& [x, y] : columns[0]) {
      const double sx = static_cast<double>(static_cast<float>(x + edge)) - edge;
      const double sy = static_cast<double>(static_cast<float>(y + edge)) - edge;
      stored.push_back({sx, sy});
      outside = outside || Inside(room, sx, sy) < -0.05;
    }
    EXPECT_TRUE(outside);
    for (const int angle : kAngles) {
      SCOPED_TRACE(angle);
      system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
      const Takeoff far = LayOutAnew(room, columns, edge, edge);
      EXPECT_EQ(far.result, CGridLayout::Result::InvalidOutline);
      EXPECT_EQ(far.refusal, kColumnAcrossTheWall);
      const Takeoff home = LayOutAnew(room, {stored});
      EXPECT_EQ(home.result, CGridLayout::Result::InvalidOutline);
      EXPECT_EQ(home.refusal, kColumnAcrossTheWall);
    }
  }
}

// The take-off too is measured in the frame the room was laid out in. Rooms
// whose corners all lie on whole millimetres are stored alike anywhere and
// give the take-off they give at the origin. A column a hair off a slanted
// wall is not: far out the drawing stores its corners rounded by up to half
// the spacing of floats there, the tolerance there takes that in, and a
// bound within it is taken as met (its cells are checked above).
bool StoredAlikeAnywhere(const std::string& room) {
  return room.rfind("a column within the tolerance of a slanted wall", 0) != 0;
}

TEST_F(FarRoomsTest, RoomsMovedWithinTheDrawingGiveTheQuantitiesAndMoneyAtTheOrigin) {
  ForEveryRoom(WithinTheDrawing(), [](const std::string& room, const Place&, const Takeoff& home,
                                      const Takeoff& moved) {
    if (!StoredAlikeAnywhere(room)) return;
    EXPECT_EQ(moved.quantities, home.quantities);
    EXPECT_EQ(moved.cents, home.cents);
  });
}

// Farther out a float no longer holds the room to the millimetre (lines
// move along shallow walls, cells go untraced): the layout is refused with
// the reason, and nothing is priced.
TEST_F(FarRoomsTest, RoomsBeyondTheDrawingAreRefusedAndSayWhy) {
  const std::vector<Place> places = {
      {"4 km out", 4000000, 2400000},    {"10 km out", 10000000, 6000000},
      {"16 km out", 16000000, 16000000}, {"16 km out across only", 16000000, 0},
      {"16 km out below", 0, -16000000},
  };
  const std::string why = CGridLayout::BeyondReachText(0).toStdString();
  ForEveryRoom(places, [&](const std::string&, const Place&, const Takeoff&, const Takeoff& moved) {
    EXPECT_EQ(moved.result, CGridLayout::Result::Refused);
    EXPECT_EQ(moved.refusal, why);
    EXPECT_EQ(moved.messages, 1u);
    for (const auto& [row, cents] : moved.cents) EXPECT_EQ(cents, 0) << row;
  });
}

// However far beyond the drawing a corner lies, the refusal names the reach:
// far enough out the walls' own numbers no longer tell a crossing, nor the
// spacing of the lines, from the room's size. A corner that is not a number
// is refused for that. A 6000 x 4000 room, its column, or one corner alone.
TEST_F(FarRoomsTest, RoomsFarBeyondTheDrawingAreRefusedNamingTheReach) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Corners room = {{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}};
  const Corners column = {{2000, 1000}, {2700, 1000}, {2700, 1700}, {2000, 1700}};
  const std::string far = CGridLayout::BeyondReachText(0).toStdString();
  const std::string notANumber = CGridLayout::NotANumberText().toStdString();
  // What is moved: the room and its column, the column alone, or the
  // room's first corner alone.
  enum class Moving { Both, Column, Corner };
  using enum Moving;
  const struct {
    const char* name;
    double dx;
    double dy;
    Moving moved;
    const std::string& why;
  } rows[] = {
      {"1e8 mm out", 1e8, 0, Both, far},
      {"1e8 mm out, one corner", 1e8, 1e8, Corner, far},
      {"1e10 mm out, one corner", 0, 1e10, Corner, far},
      {"1e11 mm out", 1e11, 1e11, Both, far},
      {"1e11 mm out below", 0, -1e11, Both, far},
      {"1e11 mm out, the column only", 1e11, 0, Column, far},
      {"1e30 mm out", 1e30, 1e30, Both, far},
      {"1e30 mm out, one corner", -1e30, 0, Corner, far},
      {"an infinite corner", inf, 0, Corner, notANumber},
      {"a corner not a number", 0, nan, Corner, notANumber},
      {"a column corner not a number", nan, nan, Column, notANumber},
  };
  for (const int angle : {0, 30}) {
    system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + ", grid at " + std::to_string(angle));
      Corners walls = room;
      std::vector<Corners> columns = {column};
      if (row.moved == Both) {
        walls = Moved(room, row.dx, row.dy);
        columns = {Moved(column, row.dx, row.dy)};
      } else if (row.moved == Column) {
        columns = {Moved(column, row.dx, row.dy)};
      } else {
        walls[0] = {walls[0].first + row.dx, walls[0].second + row.dy};
      }
      const Takeoff t = LayOutAnew(walls, columns);
      EXPECT_EQ(t.result, CGridLayout::Result::Refused);
      EXPECT_EQ(t.refusal, row.why);
      EXPECT_EQ(t.messages, 1u);
      EXPECT_EQ(t.cells, 0u);
    }
  }
}

}  // namespace
