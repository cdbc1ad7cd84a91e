// Rooms and columns with a corner given twice, or given again within the
// tolerance of itself: the layout takes them as the outline without the
// repeat, whichever corner it is and whichever way the outline turns. And
// rooms whose walls lie on the drawing limit: they are laid out, and in
// bounded time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/tolerance.h"
#include "randomroom.h"
#include "roomtakeoff.h"

namespace {

using namespace randomroom;

Corners Reversed(Corners corners) {
  std::reverse(corners.begin(), corners.end());
  return corners;
}

// `corners` with corner `i` given again right after it, moved by (dx, dy);
// with `i` equal to the number of corners, the first corner given again
// after the last.
Corners WithRepeat(Corners corners, size_t i, double dx, double dy) {
  const auto [x, y] = corners[i % corners.size()];
  corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, corners.size())),
                 {x + dx, y + dy});
  return corners;
}

// How a corner is given again: where it was, or a hair off it (a tenth of
// the tolerance, half the tolerance; each way).
struct Repeat {
  const char* name;
  double dx;
  double dy;
};

const Repeat kRepeats[] = {
    {"at the same place", 0.0, 0.0},
    {"0.0001 mm to the right", 0.0001, 0.0},
    {"0.0001 mm up", 0.0, 0.0001},
    {"0.0001 mm down and left", -0.0001, -0.0001},
    {"half the tolerance to the left", -kGeometryTolerance / 2, 0.0},
    {"half the tolerance down", 0.0, -kGeometryTolerance / 2},
};

struct Outline {
  std::string name;
  Corners walls;
  std::vector<Corners> columns;
};

// The outlines that lost their take-off: a diamond, a triangle and a
// pentagon whose top corner was given twice; and random rooms, rectilinear
// and slanted, with and without a column.
std::vector<Outline> Outlines() {
  std::vector<Outline> outlines = {
      {"diamond", {{0, 0}, {3000, -3000}, {6000, 0}, {3000, 3000}}, {}},
      {"triangle", {{0, 0}, {8000, 0}, {3000, 5000}}, {}},
      {"pentagon", {{9100, 8100}, {4900, 8900}, {1500, 3300}, {4900, 1100}, {9100, 1900}}, {}},
  };
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    for (const bool slanted : {false, true}) {
      Dice dice(seed);
      const Room room = RandomRoom(dice, slanted, seed % 2 == 1);
      outlines.push_back({std::string(slanted ? "slanted" : "rectilinear") + " room, seed " +
                              std::to_string(seed) + (room.columns.empty() ? "" : " with a column"),
                          room.walls, room.columns});
    }
  }
  return outlines;
}

class RepeatedCornersTest : public RoomTakeoffTest {
 protected:
  RepeatedCornersTest() { SetLayout(4, "600 x 600", "Recessa"); }

  static void ExpectTheTakeoffOf(const Takeoff& clean, const Takeoff& t) {
    EXPECT_EQ(t.result, CGridLayout::Result::Done);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.status, CellTraceStatus::Complete);
    EXPECT_EQ(t.cells, clean.cells);
    EXPECT_EQ(t.quantities, clean.quantities);
    EXPECT_EQ(t.cents, clean.cents);
  }
};

TEST_F(RepeatedCornersTest, AWallCornerGivenAgainIsOneCornerEitherWayRound) {
  for (const Outline& outline : Outlines()) {
    SCOPED_TRACE(outline.name);
    const Takeoff clean = LayOut(outline.walls, outline.columns);
    ASSERT_EQ(clean.result, CGridLayout::Result::Done);
    ASSERT_EQ(clean.status, CellTraceStatus::Complete);
    ASSERT_GT(clean.cells, 0u);
    for (const bool reversed : {false, true}) {
      const Corners walls = reversed ? Reversed(outline.walls) : outline.walls;
      SCOPED_TRACE(reversed ? "turning the other way" : "turning as given");
      ExpectTheTakeoffOf(clean, LayOut(walls, outline.columns));
      for (size_t i = 0; i <= walls.size(); ++i) {
        for (const Repeat& r : kRepeats) {
          SCOPED_TRACE("corner " + std::to_string(i) + " given again " + r.name);
          ExpectTheTakeoffOf(clean, LayOut(WithRepeat(walls, i, r.dx, r.dy), outline.columns));
        }
      }
    }
  }
}

TEST_F(RepeatedCornersTest, AColumnCornerGivenAgainIsOneCornerEitherWayRound) {
  for (const Outline& outline : Outlines()) {
    if (outline.columns.empty()) continue;
    SCOPED_TRACE(outline.name);
    const Takeoff clean = LayOut(outline.walls, outline.columns);
    ASSERT_EQ(clean.status, CellTraceStatus::Complete);
    const Corners& column = outline.columns.front();
    for (const bool reversed : {false, true}) {
      const Corners corners = reversed ? Reversed(column) : column;
      SCOPED_TRACE(reversed ? "column turning the other way" : "column turning as given");
      ExpectTheTakeoffOf(clean, LayOut(outline.walls, {corners}));
      for (size_t i = 0; i <= corners.size(); ++i) {
        for (const Repeat& r : kRepeats) {
          SCOPED_TRACE("corner " + std::to_string(i) + " given again " + r.name);
          ExpectTheTakeoffOf(clean, LayOut(outline.walls, {WithRepeat(corners, i, r.dx, r.dy)}));
        }
      }
    }
  }
}

// The pentagon has 139 cells, and so it keeps with its top corner given
// twice.
TEST_F(RepeatedCornersTest, ThePentagonKeepsItsCellsWithItsTopCornerGivenTwice) {
  const Corners pentagon = {{9100, 8100}, {4900, 8900}, {4900, 8900},
                            {1500, 3300}, {4900, 1100}, {9100, 1900}};
  const Takeoff t = LayOut(pentagon);
  EXPECT_EQ(t.status, CellTraceStatus::Complete);
  EXPECT_EQ(t.cells, 139u);
}

// On a slanted grid the lines start from the leftmost corner met first in
// the outline's list, so where the list starts tells: an outline closed by
// its first corner given again at the end (a closed polyline), or with the
// first corner given twice, is laid out as the outline listed from that
// corner, whichever way it turns. In the room and in a column.
TEST_F(RepeatedCornersTest, TheFirstCornerGivenAgainKeepsWhereTheOutlineStarts) {
  SetLayout(4, "625 x 625", "Recessa");
  system.GetPanels().SetWidth(625.0);
  system.GetPanels().SetLength(625.0);
  const Corners ell = {{0, 0}, {7000, 0}, {7000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
  const Corners rectangle = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  const Corners room = {{0, 0}, {8000, 0}, {8000, 6000}, {0, 6000}};
  const Corners column = {{2000, 1000}, {2600, 1000}, {2600, 2500}, {2000, 2500}, {2000, 1600}};
  const struct {
    const char* name;
    Corners walls;
    // The repeated outline is a column of `walls`, in `column`'s place.
    bool asColumn;
  } outlines[] = {{"an L", ell, false},
                  {"a rectangle", rectangle, false},
                  {"a column in a rectangle", column, true}};
  for (const int angle : {30, 104}) {
    system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
    for (const auto& outline : outlines) {
      for (const bool reversed : {false, true}) {
        SCOPED_TRACE(std::string(outline.name) + (reversed ? ", turning the other way" : "") +
                     ", grid at " + std::to_string(angle));
        const Corners corners = reversed ? Reversed(outline.walls) : outline.walls;
        auto layOut = [&](const Corners& c) {
          return outline.asColumn ? LayOut(room, {c}) : LayOut(c);
        };
        const Takeoff clean = layOut(corners);
        ASSERT_EQ(clean.result, CGridLayout::Result::Done);
        ASSERT_GT(clean.cells, 0u);
        for (const size_t i : {corners.size(), size_t{0}}) {
          for (const Repeat& r : kRepeats) {
            SCOPED_TRACE(std::string(i == 0 ? "the first corner given twice "
                                            : "the first corner given again at the end ") +
                         r.name);
            const Takeoff t = layOut(WithRepeat(corners, i, r.dx, r.dy));
            ExpectTheTakeoffOf(clean, t);
            EXPECT_EQ(t.pieces.size(), clean.pieces.size());
            for (size_t k = 0; k < std::min(t.pieces.size(), clean.pieces.size()); ++k) {
              EXPECT_EQ(t.pieces[k].x0, clean.pieces[k].x0) << "piece " << k;
              EXPECT_EQ(t.pieces[k].y0, clean.pieces[k].y0) << "piece " << k;
            }
          }
        }
      }
    }
  }
}

// `corners` rounded to the lattice of `step` mm.
Corners OnLattice(Corners corners, double step) {
  for (auto& [x, y] : corners) {
    x = step * std::round(x / step);
    y = step * std::round(y / step);
  }
  return corners;
}

class RoomsOnTheDrawingLimitTest : public RoomTakeoffTest {
 protected:
  RoomsOnTheDrawingLimitTest() { SetLayout(4, "600 x 600", "Recessa"); }
};

// Random rooms with their right wall, their top wall or both on the drawing
// limit, with grids at 0, 30 and 45 degrees: each is laid out (a line
// through a corner there is tried again farther on, where a float may no
// longer move by 1 mm), and in bounded time.
TEST_F(RoomsOnTheDrawingLimitTest, AreLaidOut) {
  const double limit = CGridLayout::kMaxCoordinate;
  const struct {
    const char* name;
    bool right;
    bool top;
  } walls[] = {{"right wall", true, false}, {"top wall", false, true}, {"both", true, true}};
  for (const int angle : {0, 30, 45}) {
    system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
    for (const auto& wall : walls) {
      for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        for (const bool slanted : {false, true}) {
          SCOPED_TRACE(std::string(wall.name) + " on the limit, grid at " + std::to_string(angle) +
                       ", " + (slanted ? "slanted" : "rectilinear") + " room, seed " +
                       std::to_string(seed));
          Dice dice(seed);
          Room room = RandomRoom(dice, slanted, seed % 2 == 1);
          // On a lattice of half modules, so that lines run along walls and
          // through corners.
          room.walls = OnLattice(room.walls, 300);
          for (Corners& c : room.columns) c = OnLattice(c, 300);
          double right = 0.0;
          double top = 0.0;
          for (const auto& [x, y] : room.walls) {
            right = std::max(right, x);
            top = std::max(top, y);
          }
          const double dx = wall.right ? limit - right : limit / 2;
          const double dy = wall.top ? limit - top : limit / 2;
          std::vector<Corners> columns;
          for (const Corners& c : room.columns) columns.push_back(Moved(c, dx, dy));
          const Corners moved = Moved(room.walls, dx, dy);
          const Takeoff t = LayOut(moved, columns);
          EXPECT_EQ(t.result, CGridLayout::Result::Done);
          EXPECT_GT(t.cells, 0u);
          // With lines along the axes the cells cover the room, but for the
          // corners on a slanted wall, which stand up to half a float step
          // (1 mm there) off it.
          if (angle == 0) {
            double perimeter = 0.0;
            for (size_t i = 0; i < moved.size(); ++i) {
              const auto [x0, y0] = moved[i];
              const auto [x1, y1] = moved[(i + 1) % moved.size()];
              perimeter += std::hypot(x1 - x0, y1 - y0);
            }
            EXPECT_EQ(t.status, CellTraceStatus::Complete);
            EXPECT_NEAR(t.cellArea, t.ceilingArea, 1.0 + perimeter);
          }
        }
      }
    }
  }
}

}  // namespace
