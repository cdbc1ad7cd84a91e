/*
 * Tests the free geometry functions on CFPoint and CDPoint: distances, segment and line
 * intersection, parallelism and angles, offsetting, extending and rotating points, ordering
 * comparisons and polygon area. Most tests run a table of named cases through one function and
 * compare the result exactly against float-rounded expectations. Exact comparison matters because
 * several functions truncate offsets to whole millimetres, and that truncation would vanish under
 * a tolerance.
 */
#include "geometry/geomfunctions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Shorthand that rounds both double coordinates to float through CFPoint.
CFPoint P(double x, double y) { return CFPoint(x, y); }

// Compares each coordinate exactly with the float-rounded expectation, and labels a failure with
// what.
void ExpectPoint(const CFPoint& p, double x, double y, const char* what = "") {
  EXPECT_EQ(p.x, static_cast<float>(x)) << what;
  EXPECT_EQ(p.y, static_cast<float>(y)) << what;
}

TEST(GeomFunctionsTest, DistanceOfAThreeFourFiveTriangle) {
  EXPECT_EQ(Distance(P(0, 0), P(3, 4)), 5.0f);
  EXPECT_EQ(Distance(P(10, 10), P(10, 10)), 0.0f);
}

TEST(GeomFunctionsTest, IsPointOnSegment) {
  struct Case {
    const char* name;
    CFPoint a, b, p;
    bool exclusive;  // result with inclusive 0
    bool inclusive;  // result with inclusive 1
  };
  // End points count only in inclusive mode, while a point collinear but past an end fails in both
  // modes.
  const Case cases[] = {
      {"horizontal, inside", P(0, 0), P(100, 0), P(50, 0), true, true},
      {"horizontal, end point", P(0, 0), P(100, 0), P(100, 0), false, true},
      {"horizontal, beyond the end", P(0, 0), P(100, 0), P(101, 0), false, false},
      {"horizontal, off the line", P(0, 0), P(100, 0), P(50, 3), false, false},
      {"vertical, inside, reversed ends", P(5, 100), P(5, 0), P(5, 40), true, true},
      {"vertical, end point", P(5, 100), P(5, 0), P(5, 0), false, true},
      {"oblique, inside", P(0, 0), P(100, 50), P(40, 20), true, true},
      {"oblique, end point", P(0, 0), P(100, 50), P(0, 0), false, true},
      {"oblique, collinear beyond the end", P(0, 0), P(100, 50), P(200, 100), false, false},
      {"oblique, off the line", P(0, 0), P(100, 50), P(40, 21), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPointOnSegment(c.a, c.b, c.p, false), c.exclusive) << c.name;
    EXPECT_EQ(IsPointOnSegment(c.a, c.b, c.p, true), c.inclusive) << c.name;
  }
}

TEST(GeomFunctionsTest, IntersectSegmentsResultsAndParameters) {
  // Starting the outputs at 9 shows whether each call wrote them.
  double s = 9, t = 9;
  // The diagonals of a square cross in the middle of both.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(10, 10), P(0, 10), P(10, 0), &s, &t), 1);
  EXPECT_EQ(s, 0.5);
  EXPECT_EQ(t, 0.5);

  // The first output is along b, the second along a.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(0, 10), P(-10, 2), P(30, 2), &s, &t), 1);
  // The segments cross at (0, 2), which is 10 of b's 40 along b (0.25) and 2 of a's 10 along a
  // (0.2).
  EXPECT_EQ(s, 0.25);
  EXPECT_EQ(t, 0.2);

  // Two walls meeting at a corner do not cross; the parameters say where they touch.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(100, 0), P(100, 0), P(100, 100), &s, &t), 0);
  // They touch at (100, 0), the start of b (0) and the end of a (1), yet a shared end point
  // returns 0.
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(t, 1.0);

  // Lines that cross outside the segments.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(10, 0), P(20, -5), P(20, 5), &s, &t), 0);
  // The lines meet at (20, 0), halfway along b from y -5 to 5, and at twice a's length along a.
  EXPECT_EQ(s, 0.5);
  EXPECT_EQ(t, 2.0);
}

TEST(GeomFunctionsTest, IntersectSegmentsOfParallelSegments) {
  struct Case {
    const char* name;
    CFPoint a1, a2, b1, b2;
    int expected;
  };
  const Case cases[] = {
      {"collinear, overlapping", P(0, 0), P(100, 0), P(50, 0), P(150, 0), 2},
      {"collinear, one inside the other", P(0, 0), P(100, 100), P(20, 20), P(30, 30), 2},
      {"identical", P(0, 0), P(0, 100), P(0, 0), P(0, 100), 2},
      {"identical, reversed", P(0, 0), P(0, 100), P(0, 100), P(0, 0), 2},
      {"collinear, touching at an end", P(0, 0), P(100, 0), P(100, 0), P(200, 0), 0},
      {"collinear, apart", P(0, 0), P(100, 0), P(150, 0), P(200, 0), 0},
      {"parallel, apart", P(0, 0), P(100, 0), P(0, 10), P(100, 10), 0},
  };
  for (const auto& c : cases) {
    double s = 9, t = 9;
    EXPECT_EQ(IntersectSegments(c.a1, c.a2, c.b1, c.b2, &s, &t), c.expected) << c.name;
    // Every parallel case, overlapping or not, sets both parameters to -1. Only overlap of
    // positive length returns 2, and touching at one end returns 0.
    EXPECT_EQ(s, -1.0) << c.name;
    EXPECT_EQ(t, -1.0) << c.name;
  }
}

TEST(GeomFunctionsTest, IntersectSegmentsSnapsParametersJustBeyondAnEnd) {
  double s = 9, t = 9;
  // b ends 0.00005 short of a: its parameter 1.000005 is snapped to 1, so no crossing.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(0, 10), P(-10, 5), P(-0.00005, 5), &s, &t), 0);
  EXPECT_EQ(s, 1.0);
  // b reaches 0.00005 beyond a: 0.999995 is left alone and the crossing counts.
  EXPECT_EQ(IntersectSegments(P(0, 0), P(0, 10), P(-10, 5), P(0.00005, 5), &s, &t), 1);
  EXPECT_LT(s, 1.0);
  // Here b crosses x = 0 after 10 of its 10.00005 length, about 0.999995.
  EXPECT_GT(s, 0.99999);
  // Parameters are reported only when both outputs are given.
  double only = 9;
  EXPECT_EQ(IntersectSegments(P(0, 0), P(10, 10), P(0, 10), P(10, 0), &only, nullptr), 1);
  // With the second output null, the first one keeps its 9.
  EXPECT_EQ(only, 9.0);
}

TEST(GeomFunctionsTest, IntersectLines) {
  CFPoint x;
  // Two vertical lines and two lines of equal slope 0.5 both report no intersection.
  EXPECT_FALSE(IntersectLines(P(0, 0), P(0, 10), P(5, 0), P(5, 10), &x));   // both vertical
  EXPECT_FALSE(IntersectLines(P(0, 0), P(10, 5), P(0, 3), P(20, 13), &x));  // equal slopes
  ASSERT_TRUE(IntersectLines(P(0, 0), P(10, 10), P(0, 10), P(10, 0), &x));
  ExpectPoint(x, 5, 5, "general");
  // The vertical a (x = 3) against y = x gives (3, 3), and below the vertical b (x = 4) against y
  // = 7 gives (4, 7).
  ASSERT_TRUE(IntersectLines(P(3, 0), P(3, 10), P(-5, -5), P(5, 5), &x));
  ExpectPoint(x, 3, 3, "a vertical");
  ASSERT_TRUE(IntersectLines(P(0, 7), P(10, 7), P(4, 0), P(4, 1), &x));
  ExpectPoint(x, 4, 7, "b vertical");
  // With the output omitted, the return value still reports the crossing.
  EXPECT_TRUE(IntersectLines(P(0, 0), P(10, 10), P(0, 10), P(10, 0)));  // no output wanted
}

TEST(GeomFunctionsTest, AreLinesParallel) {
  EXPECT_TRUE(AreLinesParallel(P(0, 0), P(0, 10), P(5, 0), P(5, 10)));
  // One exact vertical and one line leaning 0.001 over 1000 are not parallel, even though their
  // angle is tiny.
  EXPECT_FALSE(AreLinesParallel(P(0, 0), P(0, 1000), P(5, 0), P(5.001, 1000)));  // almost vertical
  // Directions of 10.0 and 10.4 degrees.
  const double t10 = 0.17632698070846498, t104 = 0.1835343445873595;
  // A 0.4 degree difference passes and 0.6 does not, so the tolerance lies between them.
  EXPECT_TRUE(AreLinesParallel(P(0, 0), P(1000, 1000 * t10), P(0, 50), P(1000, 50 + 1000 * t104)));
  // 10.0 and 10.6 degrees are not.
  const double t106 = 0.18714491321517407;
  EXPECT_FALSE(AreLinesParallel(P(0, 0), P(1000, 1000 * t10), P(0, 50), P(1000, 50 + 1000 * t106)));
  // Slopes near +90 and -90 degrees point almost the same way but do not count.
  EXPECT_FALSE(AreLinesParallel(P(0, 0), P(1, 1000), P(0, 0), P(-1, 1000)));
}

TEST(GeomFunctionsTest, AngleBetweenLines) {
  // The result is in degrees and signed, and swapping the two lines flips the sign.
  EXPECT_NEAR(AngleBetweenLines(P(0, 0), P(0, 10), P(0, 0), P(10, 10)), 45.0, 1e-6);
  EXPECT_EQ(AngleBetweenLines(P(0, 0), P(0, 10), P(3, 0), P(3, 10)), 0.0);
  EXPECT_EQ(AngleBetweenLines(P(0, 0), P(10, 0), P(3, 0), P(3, 10)), 90.0);
  // Slopes 2 and -1/2 are perpendicular, and the result is exactly 90.
  EXPECT_EQ(AngleBetweenLines(P(0, 0), P(10, 20), P(0, 0), P(20, -10)), 90.0);  // slopes 2 and -1/2
  EXPECT_NEAR(AngleBetweenLines(P(0, 0), P(10, 0), P(0, 0), P(10, 10)), 45.0, 1e-6);
  EXPECT_NEAR(AngleBetweenLines(P(0, 0), P(10, 10), P(0, 0), P(10, 0)), -45.0, 1e-6);
}

TEST(GeomFunctionsTest, DistanceToLineAndItsSign) {
  EXPECT_EQ(DistanceToLine(P(3, 4), P(0, 10), P(50, 10)), 6.0);
  // The sign depends on the side: (3, 4) below y = 10 gives +6, and (3, 14) above gives -4.
  EXPECT_EQ(SignedDistanceToLine(P(3, 4), P(0, 10), P(50, 10)), 6.0f);
  EXPECT_EQ(SignedDistanceToLine(P(3, 14), P(0, 10), P(50, 10)), -4.0f);
  // From (0, 10) to the line y = x the distance is 10 / sqrt(2).
  EXPECT_NEAR(DistanceToLine(P(0, 10), P(0, 0), P(10, 10)), 7.0710678, 1e-6);
  const float left = SignedDistanceToLine(P(0, 10), P(0, 0), P(10, 10));
  const float right = SignedDistanceToLine(P(10, 0), P(0, 0), P(10, 10));
  // Points mirrored across the line get equal distances of opposite sign.
  EXPECT_NEAR(left, -right, 1e-5);
  EXPECT_NE(left > 0, right > 0);
  EXPECT_NEAR(DistanceToLine(P(25, 3), P(20, 0), P(20, 100)), 5.0, 1e-9);
}

TEST(GeomFunctionsTest, DistanceToSegmentUsesTheNearerEndBeyondTheSegment) {
  EXPECT_NEAR(DistanceToSegment(P(50, 30), P(0, 0), P(100, 0)), 30.0, 1e-9);
  // Past the end (100, 0), the distance is to that end: sqrt(30^2 + 40^2) = 50.
  EXPECT_NEAR(DistanceToSegment(P(130, 40), P(0, 0), P(100, 0)), 50.0, 1e-6);
  EXPECT_NEAR(DistanceToSegment(P(-30, -40), P(0, 0), P(100, 0)), 50.0, 1e-6);
  // The foot of the perpendicular is (50, 50), which gives 50 * sqrt(2).
  EXPECT_NEAR(DistanceToSegment(P(100, 0), P(0, 0), P(100, 100)), 70.710678, 1e-5);
  EXPECT_NEAR(DistanceToSegment(P(30, 30), P(0, 0), P(100, 100)), 0.0, 1e-9);
}

TEST(GeomFunctionsTest, PerpendicularOffsetPointsMoveInWholeMillimetres) {
  CFPoint o1, o2;
  PerpendicularOffsetPoints(P(0, 0), P(10, 10), P(100, 200), 10, &o1, &o2);
  // Each perpendicular component is 10 / sqrt(2) = 7.07, truncated to 7 on both sides of (100,
  // 200).
  ExpectPoint(o1, 107, 193, "45 degrees, first side");  // 7.07 truncated
  ExpectPoint(o2, 93, 207, "45 degrees, second side");
  PerpendicularOffsetPoints(P(0, 5), P(100, 5), P(40, 5), 2.5, &o1, &o2);
  // The horizontal offset of 2.5 keeps its fraction.
  ExpectPoint(o1, 40, 7.5, "horizontal, exact");
  ExpectPoint(o2, 40, 2.5, "horizontal, exact");
}

TEST(GeomFunctionsTest, OffsetSegment) {
  struct Case {
    const char* name;
    CFPoint a, b;
    double d;
    CFPoint e1, e2;
  };
  // A positive distance moves the segment to the right of its direction with y up: +x gives -y,
  // and +y gives +x. A negative distance mirrors this, and oblique components of 7.07 truncate to
  // 7.
  const Case cases[] = {
      {"horizontal", P(0, 0), P(1000, 0), 20, P(0, -20), P(1000, -20)},
      {"horizontal, negative", P(0, 0), P(1000, 0), -20, P(0, 20), P(1000, 20)},
      {"vertical", P(0, 0), P(0, 1000), 20, P(20, 0), P(20, 1000)},
      {"vertical, negative", P(0, 0), P(0, 1000), -20, P(-20, 0), P(-20, 1000)},
      {"oblique, truncated", P(0, 0), P(100, 100), 10, P(7, -7), P(107, 93)},
      {"oblique, negative", P(0, 0), P(100, 100), -10, P(-7, 7), P(93, 107)},
  };
  for (const auto& c : cases) {
    CFPoint o1, o2;
    OffsetSegment(c.a, c.b, c.d, &o1, &o2);
    ExpectPoint(o1, c.e1.x, c.e1.y, c.name);
    ExpectPoint(o2, c.e2.x, c.e2.y, c.name);
  }
}

TEST(GeomFunctionsTest, ExtendSegment) {
  struct Case {
    const char* name;
    CFPoint a, b;
    double d;
    CFPoint ea, eb;
  };
  // Both ends move outwards by the size of d, so -5 acts like 5. The vertical 2.5 keeps its
  // fraction, while the horizontal 5.7 truncates to 5.
  const Case cases[] = {
      {"vertical", P(0, 0), P(0, 100), 5, P(0, -5), P(0, 105)},
      {"vertical, reversed", P(0, 100), P(0, 0), 5, P(0, 105), P(0, -5)},
      {"vertical, negative distance", P(0, 0), P(0, 100), -5, P(0, -5), P(0, 105)},
      {"vertical, fraction kept", P(0, 0), P(0, 100), 2.5, P(0, -2.5), P(0, 102.5)},
      {"horizontal, truncated", P(0, 0), P(100, 0), 5.7, P(-5, 0), P(105, 0)},
      {"horizontal, reversed", P(100, 0), P(0, 0), 5, P(105, 0), P(-5, 0)},
      // 10 along slope 4/3 is (6, 8) exactly, but 8 is computed as 7.999999999999999.
      {"oblique", P(0, 0), P(30, 40), 10, P(-6, -7), P(36, 47)},
  };
  for (const auto& c : cases) {
    CFPoint a = c.a, b = c.b;
    ExtendSegment(&a, &b, c.d);
    ExpectPoint(a, c.ea.x, c.ea.y, c.name);
    ExpectPoint(b, c.eb.x, c.eb.y, c.name);
  }
}

TEST(GeomFunctionsTest, PointAtDistanceOnLine) {
  CFPoint out;
  // The result is true only when the point lies on a..b, b included. Stepping away from b goes
  // back past a and returns false, but out is written either way.
  EXPECT_TRUE(PointAtDistanceOnLine(P(0, 0), P(100, 0), 30, &out, true));
  ExpectPoint(out, 30, 0, "toward b");
  EXPECT_FALSE(PointAtDistanceOnLine(P(0, 0), P(100, 0), 130, &out, true));
  ExpectPoint(out, 130, 0, "beyond b");
  EXPECT_FALSE(PointAtDistanceOnLine(P(0, 0), P(100, 0), 30, &out, false));
  ExpectPoint(out, -30, 0, "away from b");
  EXPECT_TRUE(PointAtDistanceOnLine(P(0, 0), P(0, -100), 40, &out, true));
  ExpectPoint(out, 0, -40, "vertical, toward b");
  EXPECT_FALSE(PointAtDistanceOnLine(P(0, 0), P(0, -100), 40, &out, false));
  ExpectPoint(out, 0, 40, "vertical, away");
  // The direction (30, 40) / 50 times 10.9 gives (6.54, 8.72), truncated to (6, 8).
  EXPECT_TRUE(PointAtDistanceOnLine(P(10, 10), P(40, 50), 10.9, &out, true));
  ExpectPoint(out, 16, 18, "oblique, whole millimetres");
  EXPECT_TRUE(PointAtDistanceOnLine(P(0, 0), P(100, 0), 100, &out, true));  // exactly b
}

TEST(GeomFunctionsTest, RotatePointTurnsCounterClockwise) {
  CFPoint p = P(10, 0);
  // A turn of +90 degrees takes (10, 0) to (0, 10), counter-clockwise with y up.
  RotatePoint(P(0, 0), 90, &p);
  EXPECT_NEAR(p.x, 0.0, 1e-5);
  EXPECT_NEAR(p.y, 10.0, 1e-5);
  p = P(10, 5);
  // A half turn about (5, 5) maps (10, 5) to (0, 5).
  RotatePoint(P(5, 5), 180, &p);
  EXPECT_NEAR(p.x, 0.0, 1e-5);
  EXPECT_NEAR(p.y, 5.0, 1e-5);
  p = P(7, 3);
  RotatePoint(P(1, 1), 0, &p);
  ExpectPoint(p, 7, 3, "no turn");
}

TEST(GeomFunctionsTest, IsPointBetweenLinesAllowsFiveMillimetres) {
  struct Case {
    const char* name;
    CFPoint p;
    bool expected;
  };
  // The lines are y = 0 and y = 100, the second shorter. Points 2 above it are accepted and points
  // 3 above it are rejected.
  const Case horizontal[] = {
      {"middle", P(500, 50), true},        {"on a line", P(500, 100), true},
      {"2 mm outside", P(500, 102), true}, {"3 mm outside", P(500, 103), false},
      {"below", P(500, -10), false},
  };
  for (const auto& c : horizontal)
    EXPECT_EQ(IsPointBetweenLines(c.p, P(0, 0), P(1000, 0), P(0, 100), P(800, 100)), c.expected)
        << c.name;
  // Between the vertical lines x = 0 and x = 100, x = 50 is inside and x = 150 is outside.
  EXPECT_TRUE(IsPointBetweenLines(P(50, 300), P(0, 0), P(0, 500), P(100, 0), P(100, 1000)));
  EXPECT_FALSE(IsPointBetweenLines(P(150, 300), P(0, 0), P(0, 500), P(100, 0), P(100, 1000)));
  // Degenerate segments: no crossing with the perpendicular, so not between.
  EXPECT_FALSE(IsPointBetweenLines(P(5, 5), P(0, 0), P(0, 0), P(0, 0), P(0, 0)));
}

// The oblique case below has y = x + 10 crossing the x axis at -10 and y = x + 30 crossing it at
// -30, so a lies right of b and gives 4.
TEST(GeomFunctionsTest, CompareParallelLines) {
  // Vertical lines cross the x axis: a left of b gives 2, else 4.
  EXPECT_EQ(CompareParallelLines(P(10, 0), P(10, 50), P(20, 5), P(20, 60)), 2);
  EXPECT_EQ(CompareParallelLines(P(20, 5), P(20, 60), P(10, 0), P(10, 50)), 4);
  // Horizontal lines miss the x axis and use the y axis: a below b gives 3, else 4.
  EXPECT_EQ(CompareParallelLines(P(0, 10), P(50, 10), P(5, 20), P(60, 20)), 3);
  EXPECT_EQ(CompareParallelLines(P(0, 20), P(50, 20), P(5, 10), P(60, 10)), 4);
  // Oblique lines use the x axis.
  EXPECT_EQ(CompareParallelLines(P(0, 10), P(10, 20), P(0, 30), P(10, 40)), 4);
  // A horizontal and a vertical line share no axis crossing.
  EXPECT_EQ(CompareParallelLines(P(0, 10), P(50, 10), P(5, 0), P(5, 60)), 0);
}

TEST(GeomFunctionsTest, ComparePointsByY) {
  // Points are ordered by y, then by x, and equal points give 1, never 0.
  EXPECT_EQ(ComparePointsByY(P(5, 1), P(0, 2)), -1);
  EXPECT_EQ(ComparePointsByY(P(0, 2), P(5, 2)), -1);
  EXPECT_EQ(ComparePointsByY(P(5, 2), P(0, 2)), 1);
  EXPECT_EQ(ComparePointsByY(P(5, 2), P(5, 2)), 1);
  EXPECT_EQ(ComparePointsByY(P(0, 3), P(5, 2)), 1);
}

// Appends an owned CDPoint for each pair, in order.
void AddCorners(COwningList<CDPoint>* list,
                std::initializer_list<std::pair<double, double>> corners) {
  for (const auto& [x, y] : corners) list->AddTail(std::make_unique<CDPoint>(x, y));
}

TEST(GeomFunctionsTest, PolygonAreaIsSignedByWinding) {
  COwningList<CDPoint> corners;
  // An empty list has area 0.
  EXPECT_EQ(PolygonArea(corners), 0.0);
  AddCorners(&corners, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  // Clockwise corners with y up give a negative area (-100), and the reversed order gives +100.
  // The triangle gives 40 * 30 / 2 = 600.
  EXPECT_EQ(PolygonArea(corners), -100.0);
  COwningList<CDPoint> reversed;
  AddCorners(&reversed, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(PolygonArea(reversed), 100.0);
  COwningList<CDPoint> triangle;
  AddCorners(&triangle, {{0, 0}, {40, 0}, {0, 30}});
  EXPECT_EQ(PolygonArea(triangle), 600.0);
}

}  // namespace
