// Random rooms, with and without a column, drawn again with corners a hair
// off their walls: within the geometry tolerance they give the take-off of
// the clean room; farther off, the layout takes the corners as real and
// traces every cell of the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/tolerance.h"
#include "paneloracle.h"
#include "randomroom.h"
#include "roomtakeoff.h"

namespace {

using namespace randomroom;

// Every room drawn again as each of these stays within the tolerance of
// the room as it was.
struct Redrawing {
  std::string name;
  // Redraws the walls of a room or a column.
  Corners (*redraw)(Dice&, const Corners&);
};

const Redrawing kWithinTolerance[] = {
    {"corners on the walls",
     [](Dice& d, const Corners& c) { return WithCornersOff(d, c, 3, 0.0); }},
    {"corners 1e-9 mm off",
     [](Dice& d, const Corners& c) { return WithCornersOff(d, c, 3, 1e-9); }},
    {"corners 1e-6 mm off",
     [](Dice& d, const Corners& c) { return WithCornersOff(d, c, 3, 1e-6); }},
    {"corners 1e-4 mm off",
     [](Dice& d, const Corners& c) { return WithCornersOff(d, c, 2, 1e-4); }},
    {"a corner half the tolerance off",
     [](Dice& d, const Corners& c) { return WithCornersOff(d, c, 1, kGeometryTolerance / 2); }},
    {"zig-zag of half the tolerance",
     [](Dice& d, const Corners& c) { return WithZigZag(d, c, kGeometryTolerance / 2); }},
};

class RandomRoomsTest : public RoomTakeoffTest {
 protected:
  // The rows of a take-off but those of the cut pieces and the tees.
  template <class Rows>
  static Rows ButCutPiecesAndTees(Rows rows) {
    for (auto it = rows.begin(); it != rows.end();) {
      const bool left = it->first.rfind("cut ", 0) == 0 || it->first.rfind("cross ", 0) == 0;
      it = left ? rows.erase(it) : std::next(it);
    }
    return rows;
  }

  RandomRoomsTest() { SetLayout(4, "1200 x 600", "Recessa"); }

  // Lays out on `module` (tiles or planks) at `angle`, with panels of the
  // module's size.
  void SetModule(uint16_t type, const char* module, int angle) {
    SetLayout(type, module, "Recessa");
    CGridSettings& settings = system.GetSettings();
    settings.SetGridAngle(static_cast<uint16_t>(angle));
    system.GetPanels().SetWidth(settings.GetModuleWidth());
    system.GetPanels().SetLength(settings.GetModuleLength());
  }

  // The room's cells cover it: every cell of the room was traced. Far from
  // the origin a cell's corners on a slanted wall stand up to half a float
  // step off it, and a room drawn a hair off whole millimetres is laid out
  // on them, up to half the tolerance off: the cells' area strays from the
  // room's by as much along the walls.
  static void ExpectTracedWhole(const Takeoff& t, const Corners& walls = {}) {
    EXPECT_EQ(t.result, CGridLayout::Result::Done);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.status, CellTraceStatus::Complete);
    double reach = 0.0;
    double perimeter = 0.0;
    for (size_t i = 0; i < walls.size(); ++i) {
      const auto [x0, y0] = walls[i];
      const auto [x1, y1] = walls[(i + 1) % walls.size()];
      reach = std::max({reach, std::fabs(x0), std::fabs(y0)});
      perimeter += std::hypot(x1 - x0, y1 - y0);
    }
    const float r = static_cast<float>(reach);
    const double spacing = std::nextafter(r, 2 * r + 1) - r;
    EXPECT_NEAR(t.cellArea, t.ceilingArea,
                1.0 + perimeter * std::max(spacing, GeometryToleranceAt(reach)) / 2);
  }
};

struct Shape {
  const char* name;
  bool slanted;
  bool column;
};

const Shape kShapes[] = {
    {"rectilinear", false, false},
    {"rectilinear with a column", false, true},
    {"slanted", true, false},
    {"slanted with a column", true, true},
};

constexpr uint32_t kSeeds[] = {1, 2, 3, 4, 5};

// Near the origin, and where rooms drawn at building coordinates lie, far
// enough out that a float places a corner only to 0.004 mm and 0.016 mm.
const std::pair<double, double> kOrigins[] = {{0, 0}, {50000, 30000}, {200000, 100000}};

TEST_F(RandomRoomsTest, RoomsRedrawnWithinTheToleranceGiveTheTakeoffOfTheCleanRoom) {
  for (const auto& [dx, dy] : kOrigins) {
    for (const Shape& shape : kShapes) {
      for (uint32_t seed : kSeeds) {
        SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed) + ", at (" +
                     std::to_string(dx) + ", " + std::to_string(dy) + ")");
        Dice dice(seed);
        Room room = RandomRoom(dice, shape.slanted, shape.column);
        room.walls = Moved(room.walls, dx, dy);
        for (Corners& c : room.columns) c = Moved(c, dx, dy);
        const Takeoff clean = LayOut(room.walls, room.columns);
        ExpectTracedWhole(clean, room.walls);
        for (const Redrawing& r : kWithinTolerance) {
          SCOPED_TRACE(r.name);
          std::vector<Corners> columns;
          for (const Corners& c : room.columns) columns.push_back(r.redraw(dice, c));
          const Takeoff redrawn = LayOut(r.redraw(dice, room.walls), columns);
          EXPECT_EQ(redrawn.result, CGridLayout::Result::Done);
          EXPECT_EQ(redrawn.messages, 0u);
          EXPECT_EQ(redrawn.cells, clean.cells);
          EXPECT_EQ(redrawn.quantities, clean.quantities);
          EXPECT_EQ(redrawn.cents, clean.cents);
          EXPECT_NEAR(redrawn.area, clean.area, 1e-6 * clean.area);
        }
      }
    }
  }
}

TEST_F(RandomRoomsTest, CornersAndColumnGapsPastTheToleranceAreTracedWhole) {
  for (const double times : {1.5, 2.0, 100.0}) {
    for (const Shape& shape : kShapes) {
      for (uint32_t seed : kSeeds) {
        SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed) + ", " +
                     std::to_string(times) + " times the tolerance");
        Dice dice(seed);
        Room room = RandomRoom(dice, shape.slanted, shape.column);
        double reach = 0.0;
        for (const auto& [x, y] : room.walls) reach = std::max({reach, x, y});
        const double off = times * CornerToleranceAt(reach);
        if (!room.columns.empty()) {
          // The column moved to stand `off` from the left wall.
          Corners& column = room.columns.front();
          const double shift = off - column.front().first;
          for (auto& corner : column) corner.first += shift;
        }
        ExpectTracedWhole(LayOut(WithCornersOff(dice, room.walls, 1, off), room.columns));
      }
    }
  }
}

// Two columns side by side, the second `gap` mm beside the first in x or in
// y: within the tolerance they touch, and touching columns are refused.
TEST_F(RandomRoomsTest, ColumnsWithinTheToleranceOfEachOtherAreTouchingColumns) {
  const std::string touching = "The lines intersect. Column 1 of 2 overlaps column 2.";
  struct Pair {
    std::string name;
    Corners walls;
    Corners column;
  };
  std::vector<Pair> pairs = {{"a 5000 x 4000 room",
                              {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}},
                              {{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}}}};
  for (const Shape& shape : kShapes) {
    if (!shape.column) continue;
    for (uint32_t seed : kSeeds) {
      Dice dice(seed);
      const Room room = RandomRoom(dice, shape.slanted, true);
      pairs.push_back({std::string(shape.name) + ", seed " + std::to_string(seed), room.walls,
                       room.columns.front()});
    }
  }
  for (const int angle : {0, 45}) {
    system.GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
    for (const Pair& pair : pairs) {
      const double side = pair.column[1].first - pair.column[0].first;
      for (const bool inY : {false, true}) {
        for (const double gap : {0.0, 0.0001, 0.0005, 0.001}) {
          SCOPED_TRACE(pair.name + ", grid at " + std::to_string(angle) + ", gap " +
                       std::to_string(gap) + (inY ? " in y" : " in x"));
          Corners beside = pair.column;
          for (auto& [x, y] : beside) (inY ? y : x) += side + gap;
          const Takeoff t = LayOut(pair.walls, {pair.column, beside});
          EXPECT_EQ(t.result, CGridLayout::Result::InvalidOutline);
          EXPECT_EQ(t.refusal, touching);
        }
      }
    }
  }
}

// Rooms a hair off a whole number of modules (8400 = 7 x 1200, 4200 =
// 7 x 600) or off a border (9000 leaves 600, twice the minimum border of
// 300): their lines, cells and take-off are those of the room of the whole
// size, but for the cut pieces, which are sorted by their own areas (the
// border cells of 9000 mm are half a panel exactly, those of 9000.001 mm a
// hair more), and the tees, which are counted by their own lengths (two
// border pieces of 300.0005 mm do not fit one short cross tee). A float
// step off, the room is the whole size's, cut pieces
// and all; a whole tolerance off, its runners are cut as their own lengths
// give: a rest of 0.001 mm is a rest, and the offcut carried from row to
// row carries it.
TEST_F(RandomRoomsTest, RoomsWithinTheToleranceOfAWholeSizeGiveItsLinesAndCuts) {
  const struct {
    double w;
    double h;
    bool inY;
  } sizes[] = {{9000, 4000, false}, {8400, 4000, false}, {5000, 4200, true}};
  for (const auto& size : sizes) {
    const double whole = size.inY ? size.h : size.w;
    const double step = std::nextafter(static_cast<float>(whole), 1e9f) - static_cast<float>(whole);
    const Takeoff clean = LayOut({{0, 0}, {0, size.h}, {size.w, size.h}, {size.w, 0}});
    ExpectTracedWhole(clean);
    for (const double off : {-0.001, -step, step, 0.001}) {
      SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h) + ", off by " +
                   std::to_string(off) + (size.inY ? " in y" : " in x"));
      const double w = size.inY ? size.w : size.w + off;
      const double h = size.inY ? size.h + off : size.h;
      const Corners walls = {{0, 0}, {0, h}, {w, h}, {w, 0}};
      const Takeoff t = LayOut(walls, {}, true);
      ExpectTracedWhole(t, walls);
      EXPECT_EQ(t.cells, clean.cells);
      EXPECT_EQ(ButCutPiecesAndTees(t.quantities), ButCutPiecesAndTees(clean.quantities));
      EXPECT_EQ(ButCutPiecesAndTees(t.cents), ButCutPiecesAndTees(clean.cents));
      EXPECT_EQ(t.cutDifference, "");
      EXPECT_EQ(paneloracle::CheckCells(system.GetCells(), system.GetPanels().GetWidth(),
                                        system.GetPanels().GetLength())
                    .difference,
                "");
      if (std::fabs(off) > step) continue;
      EXPECT_EQ(t.pieces.size(), clean.pieces.size());
      for (size_t i = 0; i < std::min(t.pieces.size(), clean.pieces.size()); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(t.pieces[i].kind, clean.pieces[i].kind);
        EXPECT_EQ(t.pieces[i].row, clean.pieces[i].row);
        for (const auto& [a, b] : {std::pair{t.pieces[i].x0, clean.pieces[i].x0},
                                   {t.pieces[i].y0, clean.pieces[i].y0},
                                   {t.pieces[i].x1, clean.pieces[i].x1},
                                   {t.pieces[i].y1, clean.pieces[i].y1}})
          EXPECT_NEAR(a, b, 2 * kGeometryTolerance);
      }
    }
  }
}

// A column 400 mm square standing `gap` mm from a level wall or from the
// slanted wall of a room, over the wall when the gap is negative: within the
// tolerance, on either side, it touches the wall.
TEST_F(RandomRoomsTest, AColumnWithinTheToleranceOfAWallOnEitherSideTouchesIt) {
  struct Placed {
    std::string name;
    Corners walls;
    // The column `gap` mm from its wall.
    std::function<Corners(double)> column;
  };
  std::vector<Placed> rows = {
      {"a 5000 x 4000 room", {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}}, [](double gap) {
         return Corners{{2000, gap}, {2400, gap}, {2400, 400 + gap}, {2000, 400 + gap}};
       }}};
  for (uint32_t seed : kSeeds) {
    for (const bool slanted : {false, true}) {
      Dice dice(seed);
      const Room room = RandomRoom(dice, slanted, false);
      const double x = dice.Whole(600, static_cast<int>(room.walls.back().first / 2));
      rows.push_back(
          {std::string(slanted ? "slanted" : "rectilinear") + " room, seed " +
               std::to_string(seed) + ", on the bottom wall",
           room.walls, [x](double gap) {
             return Corners{{x, gap}, {x + 400, gap}, {x + 400, 400 + gap}, {x, 400 + gap}};
           }});
      if (!slanted) continue;
      // Two corners on the slanted wall (from corner 2), 400 mm apart about
      // its middle; the wall runs clockwise, so inside is to its right.
      const Corners walls = room.walls;
      rows.push_back({"slanted room, seed " + std::to_string(seed) + ", on the slanted wall", walls,
                      [walls](double gap) {
                        const double length = std::hypot(walls[3].first - walls[2].first,
                                                         walls[3].second - walls[2].second);
                        const double f0 = 0.5 - 200 / length;
                        const double f1 = 0.5 + 200 / length;
                        return Corners{OnWall(walls, 2, f0, -gap), OnWall(walls, 2, f0, -gap - 400),
                                       OnWall(walls, 2, f1, -gap - 400),
                                       OnWall(walls, 2, f1, -gap)};
                      }});
    }
  }
  for (const Placed& row : rows) {
    SCOPED_TRACE(row.name);
    const Takeoff touching = LayOut(row.walls, {row.column(0.0)});
    ExpectTracedWhole(touching);
    for (const double gap : {-0.001, -0.0005, -0.0001, 0.0001, 0.0005, 0.001}) {
      SCOPED_TRACE("gap " + std::to_string(gap));
      const Takeoff t = LayOut(row.walls, {row.column(gap)});
      EXPECT_EQ(t.result, CGridLayout::Result::Done);
      EXPECT_EQ(t.refusal, "");
      EXPECT_EQ(t.messages, 0u);
      EXPECT_EQ(t.status, CellTraceStatus::Complete);
      EXPECT_EQ(t.cells, touching.cells);
      EXPECT_EQ(t.quantities, touching.quantities);
      EXPECT_EQ(t.cents, touching.cents);
    }
  }
}

// Whole-millimetre rooms where a main line and a cross line meet a wall a
// few thousandths apart and cross between the end of one and the wall: the
// end of a long oblique line lies a float step of its length off the wall.
// The plank L at 104 and 284 degrees was found so (at 104 degrees its main
// line ends 0.0013 mm inside the left wall, 0.002 mm above the cross line
// and past the crossing of the two); the others by a long run of the sweep
// below, with the shift its main lines had come to. Each stopped the trace
// with cells covering part of the room.
TEST_F(RandomRoomsTest, RoomsWhoseLinesMeetAWallAHairApartAreTracedWhole) {
  const Corners plankL = {{0, 0}, {4724, 0}, {4724, 4996}, {2860, 4996}, {2860, 13684}, {0, 13684}};
  const struct {
    const char* name;
    uint16_t type;
    const char* module;
    int angle;
    Corners walls;
    // The main lines' shift the layout reached in the sweep.
    int shift = 0;
  } rows[] = {
      {"the plank L", CGridSettings::TypePlanks, "300 x 2400", 104, plankL},
      {"the plank L", CGridSettings::TypePlanks, "300 x 2400", 284, plankL},
      {"the plank L moved by whole metres", CGridSettings::TypePlanks, "300 x 2400", 104,
       Moved(plankL, 7000, -3000)},
      {"the plank L, module and grid turned by 90 degrees", CGridSettings::TypePlanks, "2400 x 300",
       14, plankL},
      {"an L on 625 x 625 tiles",
       CGridSettings::TypeTiles,
       "625 x 625",
       152,
       {{0, 0}, {0, 8408}, {1066, 8408}, {1066, 7280}, {4267, 7280}, {4267, 0}},
       10},
      {"an L on 24 x 24 in tiles",
       CGridSettings::TypeTiles,
       "609.60 x 609.60",
       2,
       {{0, 0}, {0, 10044}, {3406, 10044}, {3406, 9001}, {14516, 9001}, {14516, 0}},
       19},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " on " + row.module + " at " + std::to_string(row.angle));
    SetModule(row.type, row.module, row.angle);
    system.GetSettings().SetGridShift(row.shift, 0);
    ExpectTracedWhole(LayOut(row.walls), row.walls);
  }
}

// Whole-millimetre rectangles, Ls and Us, some with a column, on every module
// of the product data (tiles and planks, metric and imperial) and on the
// plank L's 300 x 2400, at every whole angle.
TEST_F(RandomRoomsTest, WholeMillimetreRoomsOnEveryModuleAtEveryAngleAreTracedWhole) {
  const struct {
    uint16_t type;
    const char* module;
  } modules[] = {
      {CGridSettings::TypeTiles, "600 x 600"},
      {CGridSettings::TypeTiles, "600 x 1200"},
      {CGridSettings::TypeTiles, "625 x 625"},
      {CGridSettings::TypeTiles, "300 x 1200"},
      {CGridSettings::TypeTiles, "609.60 x 609.60"},
      {CGridSettings::TypeTiles, "609.60 x 1219.20"},
      {CGridSettings::TypePlanks, "300 x 1200"},
      {CGridSettings::TypePlanks, "300 x 1500"},
      {CGridSettings::TypePlanks, "300 x 1800"},
      {CGridSettings::TypePlanks, "300 x 2500"},
      {CGridSettings::TypePlanks, "304.80 x 1219.20"},
      {CGridSettings::TypePlanks, "304.80 x 1828.80"},
      {CGridSettings::TypePlanks, "300 x 2400"},
  };
  const PlainShape shapes[] = {PlainShape::Rectangle, PlainShape::L, PlainShape::U};
  Dice dice(79);
  for (const auto& m : modules) {
    for (int angle = 0; angle < 360; ++angle) {
      const PlainShape shape = shapes[dice.Below(std::size(shapes))];
      const Room room = RandomPlainRoom(dice, shape, dice.Below(4) == 0);
      std::string corners;
      for (const auto& [x, y] : room.walls)
        corners +=
            " (" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
      SCOPED_TRACE(std::string(m.module) + " at " + std::to_string(angle) + ":" + corners +
                   (room.columns.empty() ? "" : " with a column"));
      SetModule(m.type, m.module, angle);
      ExpectTracedWhole(LayOut(room.walls, room.columns), room.walls);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
