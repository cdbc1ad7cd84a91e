/*
 * Checks how a dimension line is built, drawn, reversed, dragged, hit, bounded and labelled, all
 * through its public methods. Most tests build lines with Line, which passes the same two points
 * as measured and deciding points, and read the drawn line through Drawn, which feeds GetEndPoints
 * into GetLinePoints. Offsets go into the constructor in tenths and come back from GetOffset in
 * whole units; angles come back in tenths of a degree. Table tests run under SCOPED_TRACE so a
 * failure names its case.
 */
#include "document/dimline.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/geomfunctions.h"

namespace {

// a and b serve both as the measured points and as the c and d points that decide whether the kind
// fits; the default 2000 reads back as an offset of 200.
CDimLine Line(CFPoint a, CFPoint b, int offsetTimesTen = 2000, uint16_t kind = CDimLine::Aligned) {
  const CDPoint p(a), q(b);
  return CDimLine(p, q, p, q, offsetTimesTen, kind);
}

// A line through several measured points, as only a file can hold it.
void SetPoints(CDimLine& line, const std::vector<CFPoint>& points) {
  line.GetPointList().RemoveAll();
  for (const CFPoint& p : points) line.GetPointList().AddTail(std::make_unique<CDPoint>(p));
}

std::vector<CFPoint> Points(const CDimLine& line) {
  std::vector<CFPoint> out;
  for (const auto& p : line.GetPointList()) out.push_back(*p);
  return out;
}

// The drawn line of the line's two end points.
void Drawn(const CDimLine& line, CFPoint& a, CFPoint& b) {
  CFPoint p, q;
  // These are the stored end points, which can lag behind the list (see
  // MovedCornerUpdatesTheAngle); GetLinePoints then applies the kind and the offset.
  line.GetEndPoints(p, q);
  line.GetLinePoints(p, q, a, b);
}

}  // namespace

TEST(DimLine, DefaultConstructionIsAnAlignedLineWithDashedSideLines) {
  const CDimLine line;
  EXPECT_EQ(line.GetType(), CDimLine::Aligned);
  EXPECT_EQ(line.GetSideLineStyle(), CDimLine::DashedSideLines);
  EXPECT_EQ(line.GetOffset(), 200);
  EXPECT_EQ(line.GetAngle(), 0);
  EXPECT_TRUE(line.GetPointList().IsEmpty());
  EXPECT_TRUE(line.GetText().isEmpty());
  // Seeded with (5, 5) so the checks show that GetEndPoints writes both outputs even for a line
  // without points.
  CFPoint p(5, 5), q(5, 5);
  line.GetEndPoints(p, q);
  EXPECT_EQ(p, CFPoint(0, 0));
  EXPECT_EQ(q, CFPoint(0, 0));
}

TEST(DimLine, ConstructorSetsKindOffsetAngleAndPoints) {
  // The angle ignores direction: the table fits minus the arctangent of the slope, so (100, 100)
  // from the origin gives -450 whichever way it runs, and a vertical line gives 900.
  // atan(577/1000) is about 29.98 degrees and is stored as 299, so the value is cut, not rounded.
  // A horizontal or vertical kind whose c and d don't fit becomes aligned and takes the aligned
  // angle.
  struct Case {
    const char* name;
    CFPoint a, b, c, d;
    int offsetTimesTen;
    uint16_t kind;
    uint16_t expectedKind;
    int32_t expectedOffset;
    int32_t expectedAngle;
  } cases[] = {
      {"aligned horizontal", {0, 0}, {1000, 0}, {0, 0}, {1000, 0}, 2000, 1, 1, 200, 0},
      {"aligned vertical", {0, 0}, {0, 1000}, {0, 0}, {0, 1000}, 2000, 1, 1, 200, 900},
      {"rising to the right", {0, 0}, {100, 100}, {0, 0}, {100, 100}, 0, 1, 1, 0, -450},
      {"rising to the left", {100, 0}, {0, 100}, {100, 0}, {0, 100}, 0, 1, 1, 0, 450},
      {"falling to the right", {0, 100}, {100, 0}, {0, 100}, {100, 0}, 0, 1, 1, 0, 450},
      {"falling to the left", {100, 100}, {0, 0}, {100, 100}, {0, 0}, 0, 1, 1, 0, -450},
      {"thirty degrees", {0, 0}, {1000, -577}, {0, 0}, {1000, -577}, 0, 1, 1, 0, 299},
      {"horizontal of slanted points", {0, 0}, {1000, 500}, {0, 0}, {1000, 500}, 0, 2, 2, 0, 0},
      {"vertical of slanted points", {0, 0}, {1000, 500}, {0, 0}, {1000, 500}, 0, 3, 3, 0, 900},
      {"horizontal of points above each other",
       {0, 0},
       {0, 500},
       {0, 0},
       {0, 500},
       0,
       2,
       1,
       0,
       900},
      {"vertical of points side by side", {0, 0}, {500, 0}, {0, 0}, {500, 0}, 0, 3, 1, 0, 0},
      // Only c and d decide whether the kind makes sense.
      {"horizontal decided by c and d", {0, 0}, {0, 500}, {0, 0}, {10, 0}, 0, 2, 2, 0, 0},
      {"automatic", {0, 0}, {100, 100}, {0, 0}, {100, 100}, -4000, 4, 4, -400, -450},
      {"offset truncated toward zero", {0, 0}, {1000, 0}, {0, 0}, {1000, 0}, 2009, 1, 1, 200, 0},
      {"negative offset truncated toward zero",
       {0, 0},
       {1000, 0},
       {0, 0},
       {1000, 0},
       -2009,
       1,
       1,
       -200,
       0},
      {"coincident points", {7, 7}, {7, 7}, {7, 7}, {7, 7}, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // a and b carry flags 0 and 1 while c and d are passed apart, so the list can be checked to
    // hold a and b themselves.
    const CDimLine line(CDPoint(c.a.x, c.a.y, 0), CDPoint(c.b.x, c.b.y, 1), CDPoint(c.c),
                        CDPoint(c.d), c.offsetTimesTen, c.kind);
    EXPECT_EQ(line.GetType(), c.expectedKind);
    EXPECT_EQ(line.GetOffset(), c.expectedOffset);
    EXPECT_EQ(line.GetAngle(), c.expectedAngle);
    EXPECT_EQ(line.GetSideLineStyle(), CDimLine::DashedSideLines);
    ASSERT_EQ(line.GetPointList().GetCount(), 2u);
    EXPECT_EQ(*line.GetPointList().GetHead(), c.a);
    EXPECT_EQ(line.GetPointList().GetHead()->flag, 0);  // copies keep their flags
    EXPECT_EQ(*line.GetPointList().GetTail(), c.b);
    CFPoint p, q;
    line.GetEndPoints(p, q);
    EXPECT_EQ(p, c.a);
    EXPECT_EQ(q, c.b);
  }
}

TEST(DimLine, LinePointsFollowTheKindAndTheOffset) {
  // A horizontal kind draws at the first point's y minus the offset and keeps each x; a vertical
  // kind draws at the first point's x plus the offset and keeps each y. Both aligned vertical
  // cases shift toward +x, so an aligned shift does not flip with the direction.
  struct Case {
    const char* name;
    uint16_t kind;
    int offsetTimesTen;
    CFPoint from, to, a, b;
  } cases[] = {
      // A positive offset moves a horizontal segment down, others toward +x.
      {"aligned horizontal", 1, 2000, {0, 0}, {1000, 0}, {0, -200}, {1000, -200}},
      {"aligned horizontal, negative", 1, -2000, {0, 0}, {1000, 0}, {0, 200}, {1000, 200}},
      {"aligned vertical", 1, 2000, {0, 0}, {0, 1000}, {200, 0}, {200, 1000}},
      {"aligned vertical, downward", 1, 2000, {0, 1000}, {0, 0}, {200, 1000}, {200, 0}},
      // Shift (100/sqrt 2, -100/sqrt 2) cut to whole millimetres.
      {"aligned slanted", 1, 1000, {0, 0}, {1000, 1000}, {70, -70}, {1070, 930}},
      {"horizontal", 2, 1000, {0, 0}, {1000, 500}, {0, -100}, {1000, -100}},
      {"vertical", 3, 1000, {0, 0}, {1000, 500}, {100, 0}, {100, 500}},
      {"automatic like aligned", 4, 1000, {0, 0}, {1000, 0}, {0, -100}, {1000, -100}},
      {"no offset", 1, 0, {3, 4}, {500, 600}, {3, 4}, {500, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CDimLine line = Line(c.from, c.to, c.offsetTimesTen, c.kind);
    CFPoint a, b;
    line.GetLinePoints(c.from, c.to, a, b);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(DimLine, LengthIsTheDistanceOfTheEndPoints) {
  EXPECT_FLOAT_EQ(Line({0, 0}, {300, 400}).GetLength(), 500.0f);
  // A horizontal line still reports the distance of its end points.
  EXPECT_FLOAT_EQ(Line({0, 0}, {300, 400}, 0, CDimLine::Horizontal).GetLength(), 500.0f);
  EXPECT_FLOAT_EQ(CDimLine().GetLength(), 0.0f);
}

TEST(DimLine, TextSideDependsOnTheDirection) {
  // Every case fits one rule: -1 when the line heads toward larger y, 1 toward smaller y; a
  // horizontal line gives 1 left to right and -1 right to left, and coincident points give 1.
  struct Case {
    CFPoint p, q;
    int side;
  } cases[] = {
      {{0, 0}, {1000, 0}, 1},    // left to right
      {{1000, 0}, {0, 0}, -1},   // right to left
      {{0, 1000}, {0, 0}, 1},    // downward
      {{0, 0}, {0, 1000}, -1},   // upward
      {{0, 0}, {100, -100}, 1},  // falling to the right
      {{100, 100}, {0, 0}, 1},   // falling to the left
      {{0, 0}, {100, 100}, -1},  // rising to the right
      {{100, 0}, {0, 100}, -1},  // rising to the left
      {{5, 5}, {5, 5}, 1},       // coincident
  };
  for (const Case& c : cases)
    EXPECT_EQ(Line(c.p, c.q).GetTextSide(), c.side)
        << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
}

TEST(DimLine, ReverseKeepsAnAlignedLineInPlaceAndTurnsTheText) {
  const std::vector<std::pair<CFPoint, CFPoint>> lines = {
      {{0, 0}, {1000, 0}}, {{0, 0}, {0, 1000}}, {{0, 0}, {1000, 700}}, {{1000, 0}, {0, 300}}};
  for (int offsetTimesTen : {2000, -2000}) {
    for (const auto& [p, q] : lines) {
      SCOPED_TRACE(testing::Message()
                   << offsetTimesTen << " " << p.x << "," << p.y << " " << q.x << "," << q.y);
      CDimLine line = Line(p, q, offsetTimesTen);
      CFPoint a0, b0;
      Drawn(line, a0, b0);
      const int side = line.GetTextSide();
      const int32_t angle = line.GetAngle();

      line.ReverseDirection();
      CFPoint first, second;
      line.GetEndPoints(first, second);
      EXPECT_EQ(first, q);
      EXPECT_EQ(second, p);
      // Reversal turns the point list as well as the stored end points.
      EXPECT_EQ(Points(line), (std::vector<CFPoint>{q, p}));
      EXPECT_EQ(line.GetTextSide(), -side);
      EXPECT_EQ(line.GetAngle(), angle);
      CFPoint a1, b1;
      Drawn(line, a1, b1);
      // The ends of the drawn line swap places too.
      EXPECT_LE(Distance(a1, b0), 1.5f);
      EXPECT_LE(Distance(b1, a0), 1.5f);

      line.ReverseDirection();
      line.GetEndPoints(first, second);
      EXPECT_EQ(first, p);
      EXPECT_EQ(line.GetTextSide(), side);
      // Each reversal keeps the line to within a millimetre of where it was
      // (the offset is cut to whole millimetres, so this is not a bound on
      // many reversals in a row).
      CFPoint a2, b2;
      Drawn(line, a2, b2);
      EXPECT_LE(Distance(a2, b1), 1.5f);
      EXPECT_LE(Distance(b2, a1), 1.5f);
    }
  }
}

TEST(DimLine, ReverseTreatsEverySmallOffsetByItsSign) {
  // On this horizontal aligned line the reversed offset equals the old one for each sign and for
  // zero: 10, 20, 0 and -10 tenths read back as 1, 2, 0 and -1.
  struct Case {
    int offsetTimesTen;
    int32_t after;
  } cases[] = {{10, 1}, {20, 2}, {0, 0}, {-10, -1}};
  for (const Case& c : cases) {
    CDimLine line = Line({0, 0}, {1000, 0}, c.offsetTimesTen);
    line.ReverseDirection();
    // An offset of 1 keeps its side like any other positive offset.
    EXPECT_EQ(line.GetOffset(), c.after) << c.offsetTimesTen;
  }
}

TEST(DimLine, ReverseOfHorizontalLinesMeasuresFromTheSecondPoint) {
  // Drawn line below both points: it stays where it is.
  CDimLine outside = Line({0, 0}, {1000, 500}, 2000, CDimLine::Horizontal);
  outside.ReverseDirection();
  // The drawn line was at 0 - 200 = -200; measured from the new first point (1000, 500) that takes
  // 500 - (-200) = 700.
  EXPECT_EQ(outside.GetOffset(), 700);
  CFPoint a, b;
  Drawn(outside, a, b);
  EXPECT_EQ(a, CFPoint(1000, -200));
  EXPECT_EQ(b, CFPoint(0, -200));

  // Drawn line between the points (y 200): it goes beyond the new first point.
  CDimLine between = Line({0, 0}, {1000, 500}, -2000, CDimLine::Horizontal);
  between.ReverseDirection();
  // Offset -200 first drew the line at y 200, 300 below the new first point (1000, 500); the
  // reversed offset -300 puts it 300 above that point, at 800.
  EXPECT_EQ(between.GetOffset(), -300);
  Drawn(between, a, b);
  EXPECT_EQ(a.y, 800.0f);
}

TEST(DimLine, OffsetFromPointPutsTheDrawnLineThroughThePoint) {
  // Each offset puts the drawn line through pt under the LinePoints rules: (1000, 0) is 1000/sqrt
  // 2, about 707.1, from the slanted line and gives 707, and -120.7 is cut toward zero to -120.
  // Horizontal and vertical kinds measure from the first point: 100 - 350 = -250 and -50 - 100 =
  // -150.
  struct Case {
    const char* name;
    uint16_t kind;
    CFPoint p, q, pt;
    int32_t offset;
  } cases[] = {
      {"aligned above a horizontal line", 1, {0, 0}, {1000, 0}, {400, 250}, -250},
      {"aligned below a horizontal line", 1, {0, 0}, {1000, 0}, {400, -250}, 250},
      {"aligned right of a vertical line", 1, {0, 0}, {0, 1000}, {300, 500}, 300},
      {"aligned slanted", 1, {0, 0}, {1000, 1000}, {1000, 0}, 707},
      {"automatic", 4, {0, 0}, {0, 1000}, {-120.7f, 9}, -120},
      {"horizontal", 2, {0, 100}, {1000, 600}, {400, 350}, -250},
      {"vertical", 3, {100, 0}, {1000, 600}, {-50, 350}, -150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDimLine line = Line(c.p, c.q, 0, c.kind);
    line.SetOffsetFromPoint(CDPoint(c.pt));
    EXPECT_EQ(line.GetOffset(), c.offset);
    CFPoint a, b;
    Drawn(line, a, b);
    // The cut to whole units can leave pt just off the drawn line, so 1.5 is allowed.
    EXPECT_LT(DistanceToLine(c.pt, a, b), 1.5);
  }
}

TEST(DimLine, HitTestUsesTheDrawnSegments) {
  // Drawn line from (0, -200) to (1000, -200).
  const CDimLine line = Line({0, 0}, {1000, 0});
  // The tolerance is inclusive: 5 away hits and 6 misses. Beyond an end the distance is to the end
  // point, so (-3, -204) lies 5 from (0, -200) by a 3-4-5 triangle and hits.
  struct Case {
    CFPoint pt;
    double tolerance;
    bool hit;
  } cases[] = {
      {{500, -200}, 0.0, true},  {{500, -195}, 5.0, true},
      {{500, -194}, 5.0, false}, {{500, 0}, 5.0, false},  // the measured points are not the line
      {{1003, -200}, 5.0, true}, {{1006, -200}, 5.0, false},  // beyond the end: its distance
      {{-3, -204}, 5.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(line.DistanceTo(CDPoint(c.pt), c.tolerance), c.hit) << c.pt.x << "," << c.pt.y;

  // Without points there is no drawn segment, so even a huge tolerance finds nothing.
  EXPECT_FALSE(CDimLine().DistanceTo(CDPoint(0, 0), 1e9));

  // However far the drawn line stands from the measured points.
  const CDimLine far = Line({0, 0}, {1000, 0}, -50000);
  EXPECT_TRUE(far.DistanceTo(CDPoint(500, 5004), 5.0));
  EXPECT_TRUE(far.DistanceTo(CDPoint(1003, 5004), 5.0));
  EXPECT_FALSE(far.DistanceTo(CDPoint(500, 5006), 5.0));
  EXPECT_FALSE(far.DistanceTo(CDPoint(500, 0), 5.0));

  // Every pair of neighbouring points is a dimension of its own.
  CDimLine chain = Line({0, 0}, {1000, 0}, 0);
  SetPoints(chain, {{0, 0}, {1000, 0}, {1000, 1000}});
  EXPECT_TRUE(chain.DistanceTo(CDPoint(1000, 500), 1.0));
  EXPECT_FALSE(chain.DistanceTo(CDPoint(500, 500), 1.0));  // no closing pair
  SetPoints(chain, {{0, 0}});
  EXPECT_FALSE(chain.DistanceTo(CDPoint(0, 0), 1.0));
}

TEST(DimLine, FindPointMatchesWithinLessThanAMillimetre) {
  CDimLine line = Line({100, 100}, {500, 100});
  // Matching is strict and per coordinate: (100.99, 100.99) is about 1.4 away yet matches, (101,
  // 100) misses at exactly 1, and (100.5, 101.5) misses on y alone.
  struct Case {
    CFPoint pt;
    bool found;
  } cases[] = {
      {{100.99f, 100.99f}, true}, {{99.01f, 99.01f}, true},  {{101, 100}, false},
      {{100, 99}, false},         {{100.5f, 101.5f}, false},
  };
  for (const Case& c : cases) {
    CDPoint* found = line.FindPoint(c.pt);
    EXPECT_EQ(found == line.GetPointList().GetHead(), c.found) << c.pt.x << "," << c.pt.y;
    // A miss returns null, never another point of the list.
    if (!c.found) {
      EXPECT_EQ(found, nullptr);
    }
  }
  EXPECT_EQ(line.FindPoint(CFPoint(500, 100)), line.GetPointList().GetTail());
  // The first match in list order wins.
  SetPoints(line, {{0, 0}, {0.5f, 0.5f}});
  EXPECT_EQ(line.FindPoint(CFPoint(0.4f, 0.4f)), line.GetPointList().GetHead());
  EXPECT_EQ(CDimLine().FindPoint(CFPoint(0, 0)), nullptr);
}

TEST(DimLine, MovedCornerKeepsTheSideRelativeToTheDirection) {
  // The side flips when the moved point makes the line run against its old direction: turned over,
  // upward turned downward, first point moved past. It stays in the same-direction case, with no
  // offset, and when nothing matches.
  struct Case {
    const char* name;
    CFPoint p, q;
    int offsetTimesTen;
    CFPoint from, to;
    int32_t offset;
  } cases[] = {
      // Drawn above a left-to-right line; the line turns to run right to left
      // and the drawn line goes below, still on its left.
      {"turned over, above", {0, 0}, {1000, 0}, -2000, {1000, 0}, {-1000, 0}, 200},
      {"turned over, below", {0, 0}, {1000, 0}, 2000, {1000, 0}, {-1000, 0}, -200},
      {"same direction", {0, 0}, {1000, 0}, -2000, {1000, 0}, {2000, 500}, -200},
      {"upward turned downward", {0, 0}, {0, 1000}, 2000, {0, 1000}, {0, -1000}, -200},
      {"first point moved past", {0, 0}, {1000, 0}, 2000, {0, 0}, {3000, 0}, -200},
      {"no offset", {0, 0}, {1000, 0}, 0, {1000, 0}, {-1000, 0}, 0},
      {"not a measured point", {0, 0}, {1000, 0}, -2000, {500, 500}, {-1000, 0}, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDimLine line = Line(c.p, c.q, c.offsetTimesTen);
    // Cleared so that the last check shows the move leaves the tail's flag as it was.
    line.GetPointList().GetTail()->flag = 0;
    line.MoveCornerPoint(c.from, c.to);
    EXPECT_EQ(line.GetOffset(), c.offset);
    CFPoint first, second;
    line.GetEndPoints(first, second);
    // After each move, even one that matches nothing, the stored end points equal the list's head
    // and tail.
    EXPECT_EQ(first, *line.GetPointList().GetHead());
    EXPECT_EQ(second, *line.GetPointList().GetTail());
    EXPECT_EQ(line.GetPointList().GetTail()->flag, 0);
  }
}

TEST(DimLine, MovedCornerUpdatesTheAngle) {
  CDimLine line = Line({0, 0}, {1000, 0});
  EXPECT_EQ(line.GetAngle(), 0);
  // (1000.5, 0.5) matches the tail (1000, 0) by FindPoint's rule of less than one unit per
  // coordinate.
  line.MoveCornerPoint(CFPoint(1000.5f, 0.5f), CFPoint(1000, 1000));
  EXPECT_EQ(*line.GetPointList().GetTail(), CFPoint(1000, 1000));
  EXPECT_EQ(line.GetAngle(), -450);
  // A list point moved directly changes the list only, until the next move.
  line.FindPoint(CFPoint(0, 0))->y = 1000;
  CFPoint first, second;
  line.GetEndPoints(first, second);
  EXPECT_EQ(first, CFPoint(0, 0));
  // Nothing lies near (9999, 9999), yet the move still refreshes the end points and the angle from
  // the list: (0, 1000) to (1000, 1000), angle 0.
  line.MoveCornerPoint(CFPoint(9999, 9999), CFPoint(0, 0));
  line.GetEndPoints(first, second);
  EXPECT_EQ(first, CFPoint(0, 1000));
  EXPECT_EQ(line.GetAngle(), 0);
}

TEST(DimLine, ExtendBoundsCoversTheDrawnLines) {
  // Drawn line from (0, -200) to (1000, -200).
  const CDimLine line = Line({0, 0}, {1000, 0});
  CFPoint min(77, 77), max(-77, -77);
  // With first set the box starts at the first drawn point; only a point outside pushes a side,
  // and by 1 more: (1000, -200) moves max x to 1001, while y, already equal, stays -200.
  EXPECT_TRUE(line.ExtendBounds(min, max, true));
  EXPECT_EQ(min, CFPoint(0, -200));
  EXPECT_EQ(max, CFPoint(1001, -200));

  // Without `first` the box only grows, and 1 mm beyond each point outside.
  min = CFPoint(500, -500);
  max = CFPoint(600, 0);
  EXPECT_TRUE(line.ExtendBounds(min, max, false));
  EXPECT_EQ(min, CFPoint(-1, -500));
  EXPECT_EQ(max, CFPoint(1001, 0));

  // A line through several points covers all of its dimensions.
  CDimLine chain = Line({0, 0}, {1000, 0}, 0);
  // With offset 0 the pairs draw (0, 0)-(1000, 0) and (1000, 0)-(1000, 1000); starting at (0, 0),
  // the outside points push max to 1001 on each axis.
  SetPoints(chain, {{0, 0}, {1000, 0}, {1000, 1000}});
  EXPECT_TRUE(chain.ExtendBounds(min, max, true));
  EXPECT_EQ(min, CFPoint(0, 0));
  EXPECT_EQ(max, CFPoint(1001, 1001));

  const CFPoint keepMin(1, 2), keepMax(3, 4);
  min = keepMin;
  max = keepMax;
  // A line without points reports false and leaves the box as it was.
  EXPECT_FALSE(CDimLine().ExtendBounds(min, max, true));
  EXPECT_EQ(min, keepMin);
  EXPECT_EQ(max, keepMax);
}

TEST(DimLine, ValueTextInEveryDisplayUnit) {
  // In unit 0 whole values show no decimals and others one: 250.4 stays 250.4, 250.96 gives 251.0
  // and 250.04 gives 250. The other units show two decimals after converting, such as 2556 in unit
  // 1 giving 2.56.
  struct Case {
    float mm;
    int unit;
    const char* text;
  } cases[] = {
      {250.0f, 0, "250"},    {250.4f, 0, "250.4"}, {250.96f, 0, "251.0"},
      {250.04f, 0, "250"},   {0.0f, 0, "0"},       {1234567.0f, 0, "1234567"},
      {250.0f, 1, "0.25"},   {250.4f, 1, "0.25"},  {2556.0f, 1, "2.56"},
      {254.0f, 2, "10.00"},  {304.8f, 3, "1.00"},  {250.0f, 4, "25.00"},
      {250.0f, 9, "250.00"},  // an unknown unit keeps millimetres, with two decimals
  };
  for (const Case& c : cases)
    EXPECT_EQ(CDimLine::FormatValue(c.mm, c.unit), QString::fromLatin1(c.text))
        << c.mm << " in unit " << c.unit;
  // Even the largest float magnitudes must give a string of at most 50 characters.
  EXPECT_LE(CDimLine::FormatValue(3.0e38f, 0).size(), 50);
}
