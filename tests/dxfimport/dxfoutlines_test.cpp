// Closed outlines: lines joined at their end points, and polylines.
#include "dxfimport/dxfoutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

#include "dxfdrawingtext.h"
#include "dxfimport/dxfimport.h"

using namespace dxftest;

namespace {

// The outlines of layer "A" of a drawing with these entities.
std::vector<DxfPolygon> Outlines(const Pairs& entities, int* skipped = nullptr,
                                 double scale = 1.0) {
  Files files;
  const QString path = files.write(Drawing({"A"}, entities));
  CDxfImport import;
  QString error;
  EXPECT_TRUE(import.readLayers(path, &error)) << error.toStdString();
  EXPECT_TRUE(import.readLayer(path, 0, scale, &error)) << error.toStdString();
  if (skipped) *skipped = import.getSkippedPolylines();
  return import.getSelectedLayer() ? import.getSelectedLayer()->polygons
                                   : std::vector<DxfPolygon>{};
}

double Area(const DxfPolygon& p) {
  double twice = 0;
  for (int i = 0; i < p.vertexCount(); ++i) {
    const int j = (i + 1) % p.vertexCount();
    twice += p.x(i) * p.y(j) - p.x(j) * p.y(i);
  }
  return twice / 2;
}

}  // namespace

TEST(DxfOutlines, RectangleOfLinesInAnyOrderAndDirection) {
  struct Segment {
    double x1, y1, x2, y2;
  };
  const Segment bottom{0, 0, 40, 0}, right{40, 0, 40, 30}, top{40, 30, 0, 30}, left{0, 30, 0, 0};
  auto reversed = [](Segment s) { return Segment{s.x2, s.y2, s.x1, s.y1}; };
  const std::vector<std::vector<Segment>> orders{
      {bottom, right, top, left},
      {bottom, top, left, right},
      {reversed(top), bottom, reversed(left), right},
      {left, reversed(bottom), reversed(right), top},
      {reversed(right), reversed(left), reversed(top), reversed(bottom)},
  };
  for (const auto& order : orders) {
    Pairs entities;
    for (const Segment& s : order) {
      const Pairs line = Line("A", s.x1, s.y1, s.x2, s.y2);
      entities.insert(entities.end(), line.begin(), line.end());
    }
    const auto outlines = Outlines(entities);
    ASSERT_EQ(outlines.size(), 1u);
    const DxfPolygon& p = outlines[0];
    ASSERT_EQ(p.vertexCount(), 4);
    // It starts at the first line's start point and goes round the rectangle.
    EXPECT_EQ(p.x(0), order[0].x1);
    EXPECT_EQ(p.y(0), order[0].y1);
    EXPECT_DOUBLE_EQ(std::abs(Area(p)), 1200);
  }
}

namespace {

// A w x h rectangle of lines from (x0, y0) whose last line misses the first
// corner by `miss` in x and y.
Pairs OpenRectangle(double x0, double y0, double w, double h, double miss) {
  return Join({Line("A", x0, y0, x0 + w, y0), Line("A", x0 + w, y0, x0 + w, y0 + h),
               Line("A", x0 + w, y0 + h, x0, y0 + h), Line("A", x0, y0 + h, x0 + miss, y0 + miss)});
}

// Four 4 x 3 m rooms in two rows, in millimetres near (x0, y0), each line
// drawn on its own and its ends moved by `noise` of their coordinates, as a
// CAD program leaves them after a rotation or a change of units.
Pairs NoisyRooms(double x0, double y0, double noise) {
  Pairs all;
  int n = 0;
  auto moved = [&](double v) { return v * (1 + noise * ((n++ % 3) - 1)); };
  for (double rx : {0.0, 4000.0})
    for (double ry : {0.0, 3000.0}) {
      const double xa = x0 + rx, ya = y0 + ry, xb = xa + 4000, yb = ya + 3000;
      const double corners[5][2] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}, {xa, ya}};
      for (int k = 0; k < 4; ++k) {
        const Pairs line = Line("A", moved(corners[k][0]), moved(corners[k][1]),
                                moved(corners[k + 1][0]), moved(corners[k + 1][1]));
        all.insert(all.end(), line.begin(), line.end());
      }
    }
  return all;
}

}  // namespace

TEST(DxfOutlines, EndPointsMeetWithinPrecisionOrAMillionthOfTheShorterLine) {
  // The 100 x 50 rectangle's shortest line is 50 long: ends meet within
  // 5e-5, or a few units in the last place where that is more. In units of
  // a kilometre, so that the hundredth of a millimetre within which ends
  // always meet lies below both.
  const double e = 4.0e6;
  const struct {
    const char* name;
    Pairs entities;
    size_t outlines;
  } cases[] = {
      {"exact", OpenRectangle(0, 0, 100, 50, 0), 1},
      {"last place", OpenRectangle(0, 0, 100, 50, 1e-13), 1},
      {"last place, other side", OpenRectangle(0, 0, 100, 50, -5e-14), 1},
      {"float noise", OpenRectangle(0, 0, 100, 50, 1e-9), 1},
      {"float noise, other side", OpenRectangle(0, 0, 100, 50, -3e-11), 1},
      {"within a millionth", OpenRectangle(0, 0, 100, 50, 4e-5), 1},
      {"a ten-thousandth", OpenRectangle(0, 0, 100, 50, 1e-4), 0},
      {"a thousandth", OpenRectangle(0, 0, 100, 50, -1e-3), 0},
      // Far from the origin the last place grows with the coordinates...
      {"far, last place", OpenRectangle(e, e, 1e-3, 1e-3, 2e-9), 1},
      {"far, float noise", OpenRectangle(e, e, 100, 50, 1e-7), 1},
      // ...but the drawing's extent widens nothing.
      {"far, a ten-thousandth", OpenRectangle(e, e, 100, 50, 1e-4), 0},
      {"beside a line at 1e12, float noise",
       Join({OpenRectangle(0, 0, 100, 50, 1e-9), Line("A", 0, 1e12, 1e12, 1e12)}), 1},
      {"beside a line at 1e12, a ten-thousandth",
       Join({OpenRectangle(0, 0, 100, 50, 1e-4), Line("A", 0, 1e12, 1e12, 1e12)}), 0},
      // A 200 mm column beside a long wall: its own length sets its reach.
      {"column beside a long wall, float noise",
       Join({OpenRectangle(1000, 1000, 200, 200, 1e-7), Line("A", 0, 0, 1e9, 0)}), 1},
      {"column beside a long wall, a millimetre off",
       Join({OpenRectangle(1000, 1000, 200, 200, 1e-3), Line("A", 0, 0, 1e9, 0)}), 0},
      {"four rooms with noise", NoisyRooms(0, 0, 1e-9), 4},
      {"four rooms with noise, far", NoisyRooms(5e8, 5.8e9, 1e-13), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Outlines(c.entities, nullptr, 1e6).size(), c.outlines);
  }
}

TEST(DxfOutlines, EndsAHundredthOfAMillimetreApartMeetAtAnyDistanceFromTheOrigin) {
  // What a CAD program shows as one point: float noise of a few thousandths
  // of a millimetre on rooms millions of millimetres out, in millimetres or
  // metres (`scale` mm a unit).
  const struct {
    const char* name;
    Pairs entities;
    double scale;
    size_t outlines;
  } cases[] = {
      {"near the origin, 3e-3 mm", OpenRectangle(0, 0, 4000, 3000, 3e-3), 1, 1},
      {"at 2.6e6 mm, 3e-3 mm", OpenRectangle(2.6e6, 1.4e6, 4000, 3000, 3e-3), 1, 1},
      {"at 2.6e6 mm, other side", OpenRectangle(2.6e6, 1.4e6, 4000, 3000, -3e-3), 1, 1},
      {"at 2.6e6 mm, 9e-3 mm", OpenRectangle(2.6e6, 1.4e6, 4000, 3000, 9e-3), 1, 1},
      {"at 2.6e6 mm, 0.02 mm", OpenRectangle(2.6e6, 1.4e6, 4000, 3000, 0.02), 1, 0},
      {"a column at 2.6e6 mm, 3e-3 mm", OpenRectangle(2.6e6, 1.4e6, 200, 200, 3e-3), 1, 1},
      {"at 2.6e3 m, 3e-6 m", OpenRectangle(2.6e3, 1.4e3, 4, 3, 3e-6), 1000, 1},
      {"at 2.6e3 m, 2e-5 m", OpenRectangle(2.6e3, 1.4e3, 4, 3, 2e-5), 1000, 0},
      {"four rooms at 2.6e6 mm", NoisyRooms(2.6e6, 1.4e6, 1e-9), 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Outlines(c.entities, nullptr, c.scale).size(), c.outlines);
  }
}

TEST(DxfOutlines, LinesInNoOutlineAreCountedAsLeftOut) {
  const std::vector<DxfLine> square{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
  const auto with = [&](std::initializer_list<DxfLine> more) {
    std::vector<DxfLine> lines = square;
    lines.insert(lines.end(), more);
    return lines;
  };
  const struct {
    const char* name;
    std::vector<DxfLine> lines;
    size_t outlines;
    size_t leftOut;
    size_t noLength;  // dropped as of no length
  } cases[] = {
      {"a room", square, 1, 0, 0},
      {"a room and a stray line", with({{10, 10, 15, 15}}), 1, 1, 0},
      {"a room that does not close",
       {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 1, 1}},
       0,
       4,
       0},
      {"a line of no length and a copy", with({{5, 5, 5, 5}, {10, 0, 0, 0}}), 1, 0, 1},
      {"flat", {{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 0, 0}}, 0, 3, 0},
      {"a piece shorter than 0.01", with({{10, 10, 10.005, 10}, {3, 3, 3, 3.009}}), 1, 0, 2},
      {"a piece of 0.02", with({{10, 10, 10.02, 10}}), 1, 1, 0},
      // 7300 added to these is the same number.
      {"a room at 1e100",
       {{1e100, 1e100, 1e100 + 7300, 1e100},
        {1e100 + 7300, 1e100, 1e100 + 7300, 1e100 + 5100},
        {1e100 + 7300, 1e100 + 5100, 1e100, 1e100 + 5100},
        {1e100, 1e100 + 5100, 1e100, 1e100}},
       0,
       0,
       4},
      {"a room at 1e307 beside one at the origin",
       with({{1e307, 0, 1e307 + 7300, 0}, {1e307, 0, 1e307, 5100}}), 1, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DxfPolygon> out;
    size_t leftOut = 99, noLength = 99;
    CDxfOutlines::JoinLines(c.lines, &out, 0.01, &leftOut, &noLength);
    EXPECT_EQ(out.size(), c.outlines);
    EXPECT_EQ(leftOut, c.leftOut);
    EXPECT_EQ(noLength, c.noLength);
  }
}

TEST(DxfOutlines, StackedCopiesOfALineCostOneOutlineEach) {
  // A room drawn many times over, and two rooms side by side whose common
  // wall is stacked: each room once, and the copies are no lines left out.
  std::vector<DxfLine> lines;
  const DxfLine room[] = {{0, 0, 40, 0}, {40, 0, 40, 30}, {40, 30, 0, 30}, {0, 30, 0, 0}};
  for (int copy = 0; copy < 1000; ++copy)
    for (const DxfLine& line : room)
      lines.push_back(copy % 2 ? DxfLine{line.x2, line.y2, line.x1, line.y1} : line);
  for (const DxfLine& line : {DxfLine{40, 0, 80, 0}, DxfLine{80, 0, 80, 30},
                              DxfLine{80, 30, 40, 30}, DxfLine{40, 30, 40, 0}})
    lines.push_back(line);
  std::vector<DxfPolygon> out;
  size_t leftOut = 99;
  CDxfOutlines::JoinLines(lines, &out, 0.01, &leftOut);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_DOUBLE_EQ(std::abs(Area(out[0])), 1200);
  EXPECT_DOUBLE_EQ(std::abs(Area(out[1])), 1200);
  EXPECT_EQ(leftOut, 0u);
}

TEST(DxfOutlines, SeparateChainsCloseInOrderAndOpenChainsAreDropped) {
  const Pairs entities =
      Join({Line("A", 0, 0, 10, 0),     // first square begins
            Line("A", 100, 0, 110, 0),  // second square begins
            Line("A", 50, 50, 60, 50),  // an open chain
            Line("A", 110, 0, 110, 10), Line("A", 110, 10, 100, 10),
            Line("A", 100, 10, 100, 0),  // second square closes
            Line("A", 60, 50, 60, 70), Line("A", 10, 0, 10, 10), Line("A", 10, 10, 0, 10),
            Line("A", 0, 10, 0, 0)});  // first square closes
  const auto outlines = Outlines(entities);
  ASSERT_EQ(outlines.size(), 2u);
  // The chain started first closes first.
  EXPECT_EQ(outlines[0].x(0), 0);
  EXPECT_EQ(outlines[1].x(0), 100);
  EXPECT_EQ(outlines[0].vertexCount(), 4);
  EXPECT_EQ(outlines[1].vertexCount(), 4);
}

TEST(DxfOutlines, RepeatedAndEmptyLinesAndFlatResultsAreDropped) {
  // A rectangle drawn twice (once backwards), with a line of no length.
  const Pairs twice =
      Join({Rectangle("A", 0, 0, 20, 10), Line("A", 5, 5, 5, 5), Line("A", 20, 0, 0, 0),
            Line("A", 0, 10, 20, 10), Line("A", 20, 0, 20, 10)});
  const auto outlines = Outlines(twice);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0].vertexCount(), 4);
  // Lines that close without enclosing anything.
  const Pairs flat =
      Join({Line("A", 0, 0, 10, 0), Line("A", 10, 0, 20, 0), Line("A", 20, 0, 0, 0)});
  EXPECT_TRUE(Outlines(flat).empty());
}

TEST(DxfOutlines, SharedAndStrayLinesDoNotCostOutlines) {
  const struct {
    const char* name;
    Pairs entities;
    std::vector<double> firstCornersX;  // x of the first corner of each outline
  } cases[] = {
      // Two rooms drawn as rectangles side by side: their common wall is
      // there twice, and each room closes with its own copy.
      {"rooms side by side",
       Join({Rectangle("A", 0, 0, 10, 10), Rectangle("A", 10, 0, 20, 10)}),
       {0, 10}},
      // A line drawn over a wall of a room does not turn the room back on itself.
      {"wall drawn twice",
       Join({Line("A", 0, 0, 10, 0), Line("A", 10, 0, 0, 0), Line("A", 10, 0, 10, 10),
             Line("A", 10, 10, 0, 10), Line("A", 0, 10, 0, 0)}),
       {0}},
      // A line with a loose end touching a corner.
      {"stray line", Join({Line("A", 10, 10, 15, 15), Rectangle("A", 0, 0, 10, 10)}), {0}},
      // A line bridging two rooms, met first: it leads nowhere, and the
      // rooms' lines it went through remain for the rooms.
      {"bridge",
       Join({Line("A", 10, 10, 20, 20), Rectangle("A", 0, 0, 10, 10),
             Rectangle("A", 20, 20, 30, 30)}),
       {0, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outlines = Outlines(c.entities);
    ASSERT_EQ(outlines.size(), c.firstCornersX.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
      EXPECT_EQ(outlines[i].vertexCount(), 4);
      EXPECT_EQ(outlines[i].x(0), c.firstCornersX[i]);
      EXPECT_DOUBLE_EQ(std::abs(Area(outlines[i])), 100);
    }
  }
}

TEST(DxfOutlines, PolylineVerticesAreCornersWhateverTheFlags) {
  const Pairs widths{{40, "5"}, {41, "5"}};
  const struct {
    const char* name;
    Pairs entity;
    int corners;  // 0: no outline
  } cases[] = {
      {"open flag", LwPolyline("A", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 0), 4},
      {"closing repeat", LwPolyline("A", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {}, 0), 4},
      {"repeated vertex", LwPolyline("A", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}), 3},
      {"widths",
       LwPolyline("A", {{0, 0, widths}, {10, 0, widths}, {10, 10, widths}},
                  {{43, "2.5"}, {38, "12"}, {39, "3"}}),
       3},
      {"two vertices", LwPolyline("A", {{0, 0}, {10, 0}}), 0},
      {"one vertex", LwPolyline("A", {{0, 0}}), 0},
      {"no vertices", LwPolyline("A", {}), 0},
      {"collinear", LwPolyline("A", {{0, 0}, {10, 0}, {20, 0}}), 0},
      {"count unlike the vertices",
       {{0, "LWPOLYLINE"},
        {8, "A"},
        {90, "9"},
        {10, "0"},
        {20, "0"},
        {10, "10"},
        {20, "0"},
        {10, "0"},
        {20, "5"}},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outlines = Outlines(c.entity);
    if (c.corners == 0) {
      EXPECT_TRUE(outlines.empty());
    } else {
      ASSERT_EQ(outlines.size(), 1u);
      EXPECT_EQ(outlines[0].vertexCount(), c.corners);
    }
  }
}

TEST(DxfOutlines, BulgesBecomeArcs) {
  // A 20 x 10 slot: two straight sides and two half circles of radius 5
  // (bulge 1), and the closing segment is an arc too.
  const auto outlines =
      Outlines(LwPolyline("A", {{0, 0}, {20, 0, {{42, "1"}}}, {20, 10}, {0, 10, {{42, "1.0"}}}}));
  ASSERT_EQ(outlines.size(), 1u);
  const DxfPolygon& p = outlines[0];
  EXPECT_GT(p.vertexCount(), 20);
  EXPECT_EQ(p.x(0), 0);
  EXPECT_EQ(p.y(0), 0);
  for (int i = 0; i < p.vertexCount(); ++i) {
    // Every point lies on the straight sides or on one of the half circles,
    // which bulge outwards (counter-clockwise arcs on a counter-clockwise outline).
    const double x = p.x(i), y = p.y(i);
    if (x > 20) {
      EXPECT_NEAR(std::hypot(x - 20, y - 5), 5, 1e-9) << i;
    }
    if (x < 0) {
      EXPECT_NEAR(std::hypot(x, y - 5), 5, 1e-9) << i;
    }
    EXPECT_GE(x, -5 - 1e-9);
    EXPECT_LE(x, 25 + 1e-9);
  }
  const double exact = 200 + std::numbers::pi * 25;
  EXPECT_NEAR(Area(p), exact, exact * 0.01);
  EXPECT_GT(Area(p), 200);

  // A negative bulge turns clockwise: the arc cuts into the square.
  const auto inward = Outlines(
      LwPolyline("A", {{0, 0}, {10, 0, {{42, "-0.4142135623730951"}}}, {10, 10}, {0, 10}}));
  ASSERT_EQ(inward.size(), 1u);
  EXPECT_LT(Area(inward[0]), 100);
  for (int i = 0; i < inward[0].vertexCount(); ++i) EXPECT_LE(inward[0].x(i), 10 + 1e-9);
}

TEST(DxfOutlines, ArcPiecesLieWithinAMillimetreOfTheArc) {
  // Half a disc of radius r drawing units, its arc from (2r, 0) back to the
  // origin; `unit` millimetres a drawing unit.
  const struct {
    const char* name;
    double radius, unit;
  } cases[] = {
      {"20 m in millimetres", 20000, 1},
      {"20 m in metres", 20, 1000},
      {"a 300 mm column in millimetres", 150, 1},
      {"500 m in metres", 500, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double r = c.radius;
    const auto outlines =
        Outlines(LwPolyline("A", {{0, 0}, {2 * r, 0, {{42, "1"}}}}), nullptr, c.unit);
    ASSERT_EQ(outlines.size(), 1u);
    const DxfPolygon& p = outlines[0];
    const double most = 1 / c.unit;  // a millimetre
    // The outline runs along the diameter, then round the arc back to the
    // origin: every piece after the first is a chord of the arc.
    const int n = p.vertexCount();
    for (int i = 2; i <= n; ++i) {
      const int j = i % n;
      const double mx = (p.x(i - 1) + p.x(j)) / 2, my = (p.y(i - 1) + p.y(j)) / 2;
      EXPECT_LE(r - std::hypot(mx - r, my), most * (1 + 1e-9)) << i;
      EXPECT_NEAR(std::hypot(p.x(j) - r, p.y(j)), r, r * 1e-12) << i;
    }
    const double exact = std::numbers::pi * r * r / 2;
    EXPECT_NEAR(Area(p), exact, std::numbers::pi * r * most);
  }

  // A wall of a radius no room has stops at the most pieces an arc takes.
  const auto huge = Outlines(LwPolyline("A", {{0, 0}, {2e12, 0, {{42, "1"}}}}), nullptr, 1.0);
  ASSERT_EQ(huge.size(), 1u);
  EXPECT_EQ(huge[0].vertexCount(), 2 + 1023);  // the diameter's ends, 1024 pieces
}

TEST(DxfOutlines, ExtrusionDownwardsMirrorsX) {
  const Pairs down{{210, "0"}, {220, "0"}, {230, "-1"}};
  int skipped = 0;
  const auto outlines = Outlines(Join({LwPolyline("A", {{1, 2}, {11, 2}, {11, 12}}, down),
                                       LwPolyline("A", {{1, 2}, {11, 2}, {11, 12}}, {{230, "1"}}),
                                       LwPolyline("A", {{1, 2}, {11, 2}, {11, 12}},
                                                  {{210, "0.7071"}, {220, "0"}, {230, "0.7071"}})}),
                                 &skipped);
  ASSERT_EQ(outlines.size(), 2u);
  const std::vector<double> mirrored{-1, 2, -11, 2, -11, 12};
  const std::vector<double> plain{1, 2, 11, 2, 11, 12};
  EXPECT_EQ(outlines[0].values, mirrored);
  EXPECT_EQ(outlines[1].values, plain);
  // A polyline in a tilted plane is no plan outline.
  EXPECT_EQ(skipped, 1);
}

namespace {

// Rooms drawn with lines: an L-shaped room whose long wall has a 20 mm step,
// and a 200 mm square column, in millimetres from (x0, y0), scaled by
// `unit` (0.001 for a drawing in metres).
Pairs RoomsAt(double x0, double y0, double unit) {
  auto line = [&](double x1, double y1, double x2, double y2) {
    return Line("A", x0 + x1 * unit, y0 + y1 * unit, x0 + x2 * unit, y0 + y2 * unit);
  };
  return Join({line(0, 0, 3000, 0), line(3000, 0, 3000, 20), line(3000, 20, 6000, 20),
               line(6000, 20, 6000, 4000), line(6000, 4000, 0, 4000), line(0, 4000, 0, 0),
               line(1000, 1000, 1200, 1000), line(1200, 1000, 1200, 1200),
               line(1200, 1200, 1000, 1200), line(1000, 1200, 1000, 1000)});
}

}  // namespace

TEST(DxfOutlines, RoomsFarFromTheOriginKeepEveryCorner) {
  const auto reference = Outlines(RoomsAt(0, 0, 1));
  ASSERT_EQ(reference.size(), 2u);
  ASSERT_EQ(reference[0].vertexCount(), 6);
  ASSERT_EQ(reference[1].vertexCount(), 4);
  const struct {
    const char* name;
    double x0, y0, unit;
    Pairs extra;
  } cases[] = {
      {"metres, east and north", 500000, 5800000, 0.001, {}},
      {"metres with a zone prefix", 32500000, 5800000, 0.001, {}},
      {"millimetres", 500000000, 5800000000, 1, {}},
      {"beside a line at 1e12", 0, 0, 1, Line("A", 1e12, 1e12, 1e12 + 500, 1e12)},
      {"beside a line at 1e20", 0, 0, 1, Line("A", -1e20, 1e20, 1e20, 1e20)},
      {"beside a square at 1e20", 0, 0, 1, Rectangle("A", 1e20, 1e20, 1.5e20, 1.5e20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outlines = Outlines(Join({RoomsAt(c.x0, c.y0, c.unit), c.extra}));
    ASSERT_GE(outlines.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
      ASSERT_EQ(outlines[k].vertexCount(), reference[k].vertexCount());
      for (int i = 0; i < outlines[k].vertexCount(); ++i) {
        // Back to millimetres from the origin: equal up to the precision of
        // the coordinates (a millionth of a millimetre at 5.8e9).
        EXPECT_NEAR((outlines[k].x(i) - c.x0) / c.unit, reference[k].x(i), 1e-5) << i;
        EXPECT_NEAR((outlines[k].y(i) - c.y0) / c.unit, reference[k].y(i), 1e-5) << i;
      }
    }
  }
}

namespace {

using Corner = std::pair<double, double>;
using Ring = std::vector<Corner>;

// The corners of a w x h rectangle from (x0, y0), counter-clockwise.
Ring Box(double x0, double y0, double w, double h) {
  return {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
}

// The ring turned about the origin by `degrees`.
Ring Turned(Ring ring, double degrees) {
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  for (Corner& p : ring) p = {c * p.first - s * p.second, s * p.first + c * p.second};
  return ring;
}

// A ring from its lowest corner, in the direction of its lower neighbour:
// the same for the same outline whatever its start and direction.
Ring Canonical(Ring ring) {
  const auto lowest = std::min_element(ring.begin(), ring.end());
  std::rotate(ring.begin(), lowest, ring.end());
  if (ring.size() > 2 && ring.back() < ring[1]) std::reverse(ring.begin() + 1, ring.end());
  return ring;
}

// Which side of line pq r lies on: 1 left, -1 right, 0 on it.
int Side(Corner p, Corner q, Corner r) {
  const double cross =
      (q.first - p.first) * (r.second - p.second) - (q.second - p.second) * (r.first - p.first);
  return (cross > 0) - (cross < 0);
}

// True when r, on line pq, lies on the segment pq.
bool Within(Corner p, Corner q, Corner r) {
  return std::min(p.first, q.first) <= r.first && r.first <= std::max(p.first, q.first) &&
         std::min(p.second, q.second) <= r.second && r.second <= std::max(p.second, q.second);
}

// True when r lies on the segment pq.
bool OnSegment(Corner p, Corner q, Corner r) { return Side(p, q, r) == 0 && Within(p, q, r); }

// True when segments ab and cd share a point.
bool Meet(Corner a, Corner b, Corner c, Corner d) {
  if (Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0) return true;
  return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

// True when the ring neither crosses nor touches itself: sides that do not
// follow one another share no point, and one that follows another shares
// only their corner (it does not fold back along it).
bool Simple(const Ring& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const Corner a = ring[i], b = ring[(i + 1) % n], c = ring[(i + 2) % n];
    if (a == b || OnSegment(a, b, c) || OnSegment(b, c, a)) return false;
    for (size_t j = i + 2; j < n; ++j)
      if ((i > 0 || j + 1 < n) && Meet(a, b, ring[j], ring[(j + 1) % n])) return false;
  }
  return true;
}

}  // namespace

TEST(DxfOutlines, OutlinesTouchingAtACornerComeOutAsDrawnInEveryOrder) {
  // Where the lines of two outlines meet four at a point (two rooms corner
  // to corner, a column in a room's corner, an outline in a column's
  // corner), every order of the lines and every direction of each give the
  // outlines drawn, none passing a point twice.
  const Ring room = Box(0, 0, 10, 8);
  const struct {
    const char* name;
    std::vector<Ring> outlines;
  } cases[] = {
      {"two squares corner to corner (a bow tie)", {Box(0, 0, 1, 1), Box(1, 1, 1, 1)}},
      {"two squares corner to corner, slanted",
       {{{0, 0}, {3, 1}, {2, 4}}, {{2, 4}, {5, 3}, {6, 7}, {1, 6}}}},
      {"a column in the room's corner", {room, Box(0, 0, 4, 4)}},
      {"a triangle in the room's corner", {room, {{0, 0}, {4, 1}, {1, 4}}}},
      {"an outline in the corner of a column in the room",
       {room, Box(2, 2, 4, 4), Box(2, 2, 1, 1)}},
      {"a column and an outline in it in the room's corner",
       {room, Box(0, 0, 4, 4), Box(0, 0, 1, 1)}},
      {"a column in the room's corner, another corner to corner with it",
       {room, Box(0, 0, 4, 4), Box(4, 4, 2, 2)}},
      {"a square corner to corner with two others",
       {Box(0, 0, 1, 1), Box(1, 1, 1, 1), Box(1, 0, 1, -1)}},
      // The common wall is there twice, once for each.
      {"two squares side by side", {Box(0, 0, 1, 1), Box(0, 1, 1, 1)}},
      {"two squares side by side, a third at a corner",
       {Box(0, 0, 1, 1), Box(0, 1, 1, 1), Box(1, 2, 1, 1)}},
      {"an outline in the corner of a column in the room, turned",
       {Turned(room, 17), Turned(Box(2, 2, 4, 4), 17), Turned(Box(2, 2, 1, 1), 17)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DxfLine> drawn;
    std::vector<Ring> expected;
    for (const Ring& ring : c.outlines) {
      for (size_t k = 0; k < ring.size(); ++k) {
        const Corner a = ring[k], b = ring[(k + 1) % ring.size()];
        drawn.push_back({a.first, a.second, b.first, b.second});
      }
      expected.push_back(Canonical(ring));
    }
    std::sort(expected.begin(), expected.end());
    // Every order for up to 8 lines, each with its own directions;
    // otherwise orders and directions drawn at random.
    std::vector<size_t> order(drawn.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(108);
    const bool every = drawn.size() <= 8;
    for (uint32_t run = 0; every || run < 20000; ++run) {
      uint32_t reversed = run * 2654435761u;
      if (!every) {
        std::shuffle(order.begin(), order.end(), random);
        reversed = static_cast<uint32_t>(random());
      }
      std::vector<DxfLine> lines;
      for (size_t i = 0; i < order.size(); ++i) {
        DxfLine line = drawn[order[i]];
        if (reversed >> (i % 32) & 1) line = {line.x2, line.y2, line.x1, line.y1};
        lines.push_back(line);
      }
      std::vector<DxfPolygon> out;
      size_t leftOut = 99;
      CDxfOutlines::JoinLines(lines, &out, 0.01, &leftOut);
      std::vector<Ring> got;
      bool simple = true;
      for (const DxfPolygon& p : out) {
        Ring ring;
        for (int i = 0; i < p.vertexCount(); ++i) ring.emplace_back(p.x(i), p.y(i));
        simple = simple && Simple(ring);
        got.push_back(Canonical(ring));
      }
      std::sort(got.begin(), got.end());
      const bool right = simple && got == expected && leftOut == 0;
      EXPECT_TRUE(right) << "run " << run << ": " << out.size() << " outline(s), " << leftOut
                         << " line(s) left out" << (simple ? "" : ", one crossing itself");
      if (!right) break;
      if (every && !std::next_permutation(order.begin(), order.end())) break;
    }
  }
}
