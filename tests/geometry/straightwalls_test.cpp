// Straight walls drawn in pieces, noise of a hair, and the crossing check of
// outlines of many corners.
#include "geometry/straightwalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/polyshape.h"
#include "geometry/wallpairs.h"

namespace {

using Corners = std::vector<std::pair<double, double>>;

// The corners of a w x h rectangle from (0, 0), every wall cut into pieces
// of about `piece` mm (none when 0), clockwise from the lower left corner.
Corners SplitRectangle(double w, double h, double piece) {
  const Corners real = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  Corners out;
  for (size_t i = 0; i < 4; ++i) {
    const auto [x0, y0] = real[i];
    const auto [x1, y1] = real[(i + 1) % 4];
    const int pieces =
        piece > 0 ? std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / piece)) : 1;
    for (int k = 0; k < pieces; ++k)
      out.emplace_back(x0 + (x1 - x0) * k / pieces, y0 + (y1 - y0) * k / pieces);
  }
  return out;
}

// `real` with its wall from corner `wall` to the next cut into pieces of
// `pitch` whose inner corners stand `amplitude` off the line, to one side
// and the other in turn.
Corners WithZigZag(const Corners& real, size_t wall, double pitch, double amplitude) {
  Corners out;
  for (size_t i = 0; i < real.size(); ++i) {
    out.push_back(real[i]);
    if (i != wall) continue;
    const auto [x0, y0] = real[i];
    const auto [x1, y1] = real[(i + 1) % real.size()];
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double nx = -(y1 - y0) / length;
    const double ny = (x1 - x0) / length;
    const int pieces = static_cast<int>(std::lround(length / pitch));
    for (int k = 1; k < pieces; ++k) {
      const double off = k % 2 ? amplitude : -amplitude;
      out.emplace_back(x0 + (x1 - x0) * k / pieces + off * nx,
                       y0 + (y1 - y0) * k / pieces + off * ny);
    }
  }
  return out;
}

// The room of the take-off cases: 5000 x 4000, its bottom wall last.
const Corners kRoom = {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}};

std::vector<size_t> Indices(size_t n) {
  std::vector<size_t> all(n);
  for (size_t i = 0; i < n; ++i) all[i] = i;
  return all;
}

std::vector<double> Flat(const Corners& corners) {
  std::vector<double> xy;
  for (const auto& [x, y] : corners) {
    xy.push_back(x);
    xy.push_back(y);
  }
  return xy;
}

CPolyShape Shape(const Corners& corners) {
  CPolyShape shape;
  for (const auto& [x, y] : corners) shape.InsertAfter(shape.GetPointList().end(), CFPoint(x, y));
  return shape;
}

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

// Every corner dropped lies within the tolerance of the wall kept across it.
void ExpectDroppedNearTheirWalls(const Corners& corners, const std::vector<size_t>& kept,
                                 double tolerance) {
  for (size_t k = 0; k < kept.size(); ++k) {
    const size_t a = kept[k];
    const size_t b = kept[(k + 1) % kept.size()];
    const auto [ax, ay] = corners[a];
    const auto [bx, by] = corners[b];
    const double length = std::hypot(bx - ax, by - ay);
    for (size_t i = (a + 1) % corners.size(); i != b; i = (i + 1) % corners.size()) {
      const auto [px, py] = corners[i];
      const double off = std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / length;
      EXPECT_LE(off, tolerance * (1 + 1e-9)) << "corner " << i;
    }
  }
}

TEST(StraightWalls, CornersOnStraightWallsGoRealCornersStay) {
  Corners arc;  // a quarter circle of 4 m in steps of 0.05 mm, then back
  for (int i = 0; i <= 31416; ++i) {
    const double a = std::numbers::pi / 2 * i / 31416;
    arc.emplace_back(4000 * std::cos(a), 4000 * std::sin(a));
  }
  arc.emplace_back(0, 0);
  Corners midWall = SplitRectangle(20, 10, 1);
  std::rotate(midWall.begin(), midWall.begin() + 5, midWall.end());
  // Zig-zag noise of a hair about the bottom wall of the room, at 1 mm.
  const Corners zigZag = WithZigZag(kRoom, 3, 1, 0.0009);
  Corners zigZagFromItsMiddle = zigZag;
  const size_t turn = 2000;  // the ring starts at a corner of the noise
  std::rotate(zigZagFromItsMiddle.begin(), zigZagFromItsMiddle.begin() + turn,
              zigZagFromItsMiddle.end());
  std::vector<size_t> realCornersTurned;
  for (size_t i = 0; i < 4; ++i) realCornersTurned.push_back(zigZag.size() - turn + i);
  // The same on a room turned by 30 degrees, and on a slanted wall.
  Corners turned;
  for (const auto& [x, y] : kRoom)
    turned.emplace_back(x * std::cos(0.5236) - y * std::sin(0.5236),
                        x * std::sin(0.5236) + y * std::cos(0.5236));
  const Corners slanted = {{0, 0}, {0, 4000}, {5000, 3000}, {5000, 0}};
  const struct {
    const char* name;
    Corners corners;
    std::vector<size_t> kept;  // empty: only checked against the tolerance
  } cases[] = {
      {"a rectangle", SplitRectangle(7300, 5100, 0), {0, 1, 2, 3}},
      {"walls of 1 mm pieces", SplitRectangle(20, 10, 1), {0, 10, 30, 40}},
      {"starting halfway up a wall", midWall, {5, 25, 35, 55}},
      {"0.5 micrometre off the line",
       {{0, 0}, {0, 10}, {5, 10.0005}, {10, 10}, {10, 0}},
       {0, 1, 3, 4}},
      {"2 micrometres off the line",
       {{0, 0}, {0, 10}, {5, 10.002}, {10, 10}, {10, 0}},
       {0, 1, 2, 3, 4}},
      {"a corner repeated", {{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}}, {}},
      {"on one line only", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 1, 2, 3}},
      {"a triangle", {{0, 0}, {0, 10}, {10, 0}}, {0, 1, 2}},
      {"an arc in fine steps", arc, {}},
      {"zig-zag of 0.9 micrometre", zigZag, {0, 1, 2, 3}},
      {"zig-zag of 0.6 micrometre", WithZigZag(kRoom, 3, 1, 0.0006), {0, 1, 2, 3}},
      {"zig-zag of 0.9 micrometre at 0.1 mm", WithZigZag(kRoom, 3, 0.1, 0.0009), {0, 1, 2, 3}},
      {"zig-zag, the ring starting in it", zigZagFromItsMiddle, realCornersTurned},
      {"zig-zag on a turned room", WithZigZag(turned, 1, 1, 0.0009), {0, 1, 5001, 5002}},
      {"zig-zag on a slanted wall", WithZigZag(slanted, 1, 1, 0.0009), {0, 1, 5100, 5101}},
      {"zig-zag on two walls",
       WithZigZag(WithZigZag(kRoom, 3, 1, 0.0009), 0, 1, 0.0009),
       {0, 4000, 4001, 4002}},
      {"zig-zag of 1.5 micrometres stays", WithZigZag(kRoom, 3, 1, 0.0015),
       Indices(WithZigZag(kRoom, 3, 1, 0.0015).size())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> xy = Flat(c.corners);
    const std::vector<size_t> kept = CornersOffStraightWalls(xy, kGeometryTolerance);
    if (!c.kept.empty()) {
      EXPECT_EQ(kept, c.kept);
    }
    ASSERT_GE(kept.size(), 3u);
    ExpectDroppedNearTheirWalls(c.corners, kept, kGeometryTolerance);
  }
}

// A corner exactly the tolerance off the line of its wall lies on the
// wall, however the rounding of the test falls; a hair farther it stays.
TEST(StraightWalls, ACornerTheToleranceOffItsWallIsOnIt) {
  const struct {
    const char* name;
    Corners corners;
    double tolerance;
    std::vector<size_t> kept;
  } cases[] = {
      {"a column 1 km out, the tolerance a float step there",
       {{1047300, 1047300},
        {1047900, 1047300},
        {1047900, 1047900},
        {1047300, 1047900},
        {1047299.9375, 1047512.25}},
       0.0625,
       {0, 1, 2, 3}},
      {"the same at the origin",
       {{0, 0}, {600, 0}, {600, 600}, {0, 600}, {-0.0625, 212.25}},
       0.0625,
       {0, 1, 2, 3}},
      {"on the other wall",
       {{0, 0}, {600, 0}, {600.0625, 387.75}, {600, 600}, {0, 600}},
       0.0625,
       {0, 1, 3, 4}},
      {"a hair farther it stays",
       {{0, 0}, {600, 0}, {600, 600}, {0, 600}, {-0.0626, 212.25}},
       0.0625,
       {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CornersOffStraightWalls(Flat(c.corners), c.tolerance), c.kept);
  }
}

TEST(StraightWalls, FixedCornersStay) {
  const Corners corners = SplitRectangle(20, 10, 1);
  std::vector<char> fixed(corners.size(), 0);
  fixed[4] = 1;
  fixed[20] = 1;
  EXPECT_EQ(CornersOffStraightWalls(Flat(corners), kGeometryTolerance, fixed),
            (std::vector<size_t>{0, 4, 10, 20, 30, 40}));
}

TEST(StraightWalls, TheLayoutsCopyHasNeitherPiecesNorNoise) {
  const struct {
    const char* name;
    Corners corners;
    Corners expected;
  } cases[] = {
      {"pieces", SplitRectangle(20, 10, 1), {{0, 0}, {0, 10}, {20, 10}, {20, 0}}},
      {"1e-11 off in x",
       {{0, 0}, {7300, 0}, {7300, 5100}, {1e-11, 5100}},
       {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}}},
      {"0.4 micrometre off in y",
       {{0, 0}, {7300, 0.0004}, {7300, 5100}, {0, 5100}},
       {{0, 0}, {7300, 0}, {7300, 5100}, {0, 5100}}},
      {"a real slope kept",
       {{0, 0}, {7300, 0.01}, {7300, 5100}, {0, 5100}},
       {{0, 0}, {7300, 0.01}, {7300, 5100}, {0, 5100}}},
      {"zig-zag noise", WithZigZag(kRoom, 3, 1, 0.0009), kRoom},
      {"zig-zag noise on every wall",
       WithZigZag(
           WithZigZag(WithZigZag(WithZigZag(kRoom, 3, 1, 0.0006), 2, 1, 0.0006), 1, 1, 0.0006), 0,
           1, 0.0006),
       kRoom},
      // A corner given twice, or again a hair off itself, is one corner, the
      // one nearer whole millimetres whichever comes first.
      {"a corner given twice",
       {{3000, 3000}, {6000, 0}, {6000, 0}, {3000, -3000}, {0, 0}},
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}}},
      {"a corner given again 0.0001 mm off, after it",
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}, {0, 0.0001}},
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}}},
      {"a corner given again 0.0001 mm off, before it",
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0.0001}, {0, 0}},
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}}},
      {"a corner drawn as two, either side of its place within the tolerance",
       {{6720, 0}, {0, 0}, {3000.0007, 5000.0007}, {2999.9993, 4999.9993}},
       {{6720, 0}, {0, 0}, {2999.9993, 4999.9993}}},
      {"two corners twice the tolerance and more apart stay two",
       {{6720, 0}, {0, 0}, {3000.0015, 5000.0015}, {2999.9993, 4999.9993}},
       {{6720, 0}, {0, 0}, {3000.0015, 5000.0015}, {2999.9993, 4999.9993}}},
      {"a sliver of no area stays as it is",
       {{0, 0}, {1000, 0}, {500, 0.0005}},
       {{0, 0}, {1000, 0}, {500, 0.0005}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPolyShape shape = Shape(c.corners);
    shape.SetWindingFlag(0);
    shape.GetPointList().GetHead()->flag = 0;
    CPolyShape copy;
    CopyWithStraightWalls(shape, copy);
    Corners expected;
    for (const auto& [x, y] : c.expected)
      expected.emplace_back(static_cast<float>(x), static_cast<float>(y));
    EXPECT_EQ(CornersOf(copy), expected);
    EXPECT_EQ(copy.GetWindingFlag(), 0);
    EXPECT_EQ(copy.GetPointList().GetHead()->flag, 0);
    // The outline itself keeps its corners.
    EXPECT_EQ(shape.GetPointCount(), static_cast<int>(c.corners.size()));
  }
}

TEST(StraightWalls, TrimIsCutForAStraightWallAsAWhole) {
  // 3000 mm stock: a 7300 x 5100 room takes 9 lengths however its walls are
  // split; a wall whose pieces differ in their trim flag keeps its split.
  const auto count = [](const CPolyShape& shape) {
    CLengthOffcuts offcuts;
    return shape.CountPerimeterPieces(nullptr, 3000, offcuts);
  };
  const int64_t whole = count(Shape(SplitRectangle(7300, 5100, 0)));
  EXPECT_EQ(count(Shape(SplitRectangle(7300, 5100, 1))), whole);
  EXPECT_EQ(count(Shape(SplitRectangle(7300, 5100, 100))), whole);
  EXPECT_EQ(count(Shape(WithZigZag(kRoom, 3, 1, 0.0009))), count(Shape(kRoom)));
  CPolyShape door = Shape(SplitRectangle(7300, 5100, 1));
  // No trim across a door of 900 mm in the left wall.
  auto it = door.GetPointList().begin();
  std::advance(it, 1000);
  for (int i = 0; i < 900; ++i, ++it) (*it)->flag = 0;
  CPolyShape doorWhole = Shape({{0, 0}, {0, 1000}, {0, 1900}, {0, 5100}, {7300, 5100}, {7300, 0}});
  doorWhole.GetPointList().GetAt(1)->flag = 0;
  EXPECT_EQ(count(door), count(doorWhole));

  // A corner given twice takes no trim of its own, and the walls are cut in
  // the order they were given: the first corner given again after the last
  // does not change where the cutting starts.
  const Corners rooms[] = {kRoom,
                           {{0, 0}, {0, 5100}, {7300, 5100}, {7300, 0}},
                           {{0, 0}, {0, 3744}, {2570, 3744}, {2570, 2186}, {4024, 2186}, {4024, 0}},
                           {{0, 0}, {0, 4700}, {3100, 4700}, {6200, 2300}, {6200, 0}}};
  for (const Corners& room : rooms) {
    for (size_t i = 0; i <= room.size(); ++i) {
      SCOPED_TRACE("a room of " + std::to_string(room.size()) + " corners, corner " +
                   std::to_string(i) + " given twice");
      Corners twice = room;
      twice.insert(twice.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, room.size())),
                   room[i % room.size()]);
      EXPECT_EQ(count(Shape(twice)), count(Shape(room)));
    }
  }
}

// Outlines of many corners: the crossing check finds what trying every wall
// against every other finds.
TEST(StraightWalls, CrossingsOfLargeOutlines) {
  const Corners room = SplitRectangle(7300, 5100, 24800.0 / 20003);
  ASSERT_GE(room.size(), 20000u);
  auto moved = [&](size_t i, double x, double y) {
    Corners c = room;
    c[i] = {x, y};
    return c;
  };
  Corners comb;  // 2,000 teeth of 1 mm between slots of 1 mm
  for (int t = 0; t < 2000; ++t) {
    comb.emplace_back(2.0 * t, 0);
    comb.emplace_back(2.0 * t, 1000);
    comb.emplace_back(2.0 * t + 1, 1000);
    comb.emplace_back(2.0 * t + 1, 0);
  }
  comb.emplace_back(4000, -10);
  comb.emplace_back(0, -10);
  Corners combTouching = comb;
  combTouching[6] = {4, 500};               // a tooth's corner on the next tooth's wall
  const size_t bottom = room.size() - 100;  // a corner of the bottom wall
  const struct {
    const char* name;
    Corners corners;
    bool apart;
  } cases[] = {
      {"a room of 20,000 corners", room, true},
      {"a piece pulled across the far wall", moved(bottom, room[bottom].first, 6000), false},
      {"a piece's corner on the far wall", moved(bottom, room[bottom].first, 5100), false},
      {"a piece's corner 1 mm short of it", moved(bottom, room[bottom].first, 5099), true},
      {"a comb of 8,002 corners", comb, true},
      {"a comb whose tooth touches the next", combTouching, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shape(c.corners).NoEdgeCrossings(), c.apart);
  }

  const CPolyShape large = Shape(room);
  const struct {
    const char* name;
    Corners column;
    bool apart;
  } columns[] = {
      {"a column inside", {{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}}, true},
      {"a column across the wall", {{-100, 1000}, {400, 1000}, {400, 1400}, {-100, 1400}}, false},
      {"a column touching the wall", {{0, 1000}, {400, 1000}, {400, 1400}, {0, 1400}}, false},
      {"a large column inside", SplitRectangle(4000, 4000, 1), true},
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(c.name);
    Corners column = c.column;
    if (column.size() > 100)
      for (auto& [x, y] : column) x += 1000, y += 500;
    const CPolyShape shape = Shape(column);
    EXPECT_EQ(large.NoEdgeCrossings(&shape), c.apart);
  }
}

// Walls that meet at a corner cross only where one folds back over the
// other by more than the tolerance; numbers of nearly parallel walls make
// no crossing of their own.
TEST(StraightWalls, WallsMeetingAtACornerCrossOnlyWhereTheyFoldBack) {
  const struct {
    const char* name;
    Corners corners;
    bool apart;
  } cases[] = {
      {"a corner a hair off the left wall",
       {{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}, {1e-9, 51.9964561}},
       true},
      {"a wall folding back 1 m along itself, 0.5 micrometre off",
       {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}, {2000, 0.0005}, {3000, 0}},
       false},
      {"a wall folding back exactly along itself",
       {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}, {2000, 0}, {3000, 0}},
       false},
      {"a wall turning back by half the tolerance",
       {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}, {2999.9995, 0.0002}, {3000, 0}},
       true},
      {"a spike of a third of a degree",
       {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}, {2510, 0}, {2500, -3000}, {2490, 0}},
       true},
      {"a spike thinner than the tolerance",
       {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}, {2500.0002, 0}, {2500, -3000}, {2499.9998, 0}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shape(c.corners).NoEdgeCrossings(), c.apart);
  }

  // Corners a hair off a wall, anywhere along it, at any tiny distance.
  std::mt19937 random(57);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int refused = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const size_t wall = random() % 4;
    const auto [x0, y0] = kRoom[wall];
    const auto [x1, y1] = kRoom[(wall + 1) % 4];
    const double length = std::hypot(x1 - x0, y1 - y0);
    std::vector<double> along(1 + random() % 3);
    for (double& t : along) t = unit(random);
    std::sort(along.begin(), along.end());
    Corners corners = kRoom;
    auto at = corners.begin() + static_cast<std::ptrdiff_t>(wall) + 1;
    for (const double t : along) {
      const double off = (unit(random) < 0.5 ? -4e-4 : 4e-4) * std::pow(10.0, -6 * unit(random));
      at = corners.emplace(at, x0 + (x1 - x0) * t - off * (y1 - y0) / length,
                           y0 + (y1 - y0) * t + off * (x1 - x0) / length) +
           1;
    }
    if (!Shape(corners).NoEdgeCrossings()) ++refused;
  }
  EXPECT_EQ(refused, 0);
}

// A corner that is no number makes the crossing check try every pair of
// walls, however many corners the outline has: it ends (the layout refuses
// such a room with its own message).
TEST(StraightWalls, CornersThatAreNoNumberAreTriedAgainstEveryWall) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    size_t corners;
    double x;
    double y;
  } cases[] = {
      {"NaN, 65 corners", 65, nan, 100},
      {"NaN in y, 65 corners", 65, 100, nan},
      {"NaN, 5,000 corners", 5000, nan, nan},
      {"infinity, 65 corners", 65, inf, 100},
      {"minus infinity, 5,000 corners", 5000, 100, -inf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Corners corners =
        SplitRectangle(7300, 5100, 2 * (7300 + 5100) / static_cast<double>(c.corners));
    corners.resize(c.corners, corners.back());
    corners[c.corners / 2] = {c.x, c.y};
    const CPolyShape shape = Shape(corners);
    const CPolyShape column = Shape({{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}});
    // Each of these returns.
    shape.NoEdgeCrossings();
    shape.NoEdgeCrossings(&column);
    column.NoEdgeCrossings(&shape);

    std::vector<CWallRef> walls;
    const CDPoint* start = shape.GetPointList().GetTail();
    for (const auto& end : shape.GetPointList()) {
      walls.push_back(CWallRef{start, end.get(), 0});
      start = end.get();
    }
    size_t visits = 0;
    EXPECT_TRUE(ForEachNearWallPair(walls, false, [&](size_t, size_t) { return ++visits, true; }));
    EXPECT_EQ(visits, walls.size() * (walls.size() - 1) / 2);
  }
}

}  // namespace
