#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/dimlinelist.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/rounding.h"
#include "geometry/transfer.h"

namespace {

using Corners = std::vector<std::pair<float, float>>;

CPolyShape Shape(const Corners& corners, int kind = CPolyShape::Polygonal) {
  CPolyShape shape;
  for (const auto& [x, y] : corners) shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  shape.SetKind(kind);
  return shape;
}

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

CPolyShape::POSITION PositionAt(CPolyShape& shape, int index) {
  auto it = shape.GetPointList().begin();
  std::advance(it, index);
  return it;
}

const Corners kSquare = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

// Stands in for the drawing view's list of dimension lines.
class FakeDimLines : public IDimLineList {
 public:
  struct Line {
    CFPoint measured1, measured2, reference1, reference2;
    double distance;
    int kind;
  };
  std::deque<Line> lines;
  // How many times the list was walked.
  mutable int walks = 0;

  std::size_t GetCount() const override { return lines.size(); }
  void ForEachLine(const LineVisitor& visit) const override {
    ++walks;
    for (const Line& line : lines) visit(line.measured1, line.measured2);
  }
  void RemoveLines(const LinePredicate& remove) override {
    ++walks;
    std::erase_if(lines, [&](const Line& line) { return remove(line.measured1, line.measured2); });
  }
  void AddHead(const CDPoint& m1, const CDPoint& m2, const CDPoint& r1, const CDPoint& r2,
               double distance, int kind) override {
    lines.push_front({m1, m2, r1, r2, distance, kind});
  }
};

CTransfer Zoom(int zoom) {
  CTransfer t;
  t.SetZoom(zoom);
  return t;
}

}  // namespace

TEST(PolyShapeEdit, SelectCornerAtUsesTheHitToleranceOnScreen) {
  struct Case {
    int zoom;
    CFPoint point;
    bool picked;
  } cases[] = {
      {100, CFPoint(1064.9, 935.1), true}, {100, CFPoint(1065, 1000), false},
      {200, CFPoint(1032.4, 1000), true},  {200, CFPoint(1032.5, 1000), false},
      {200, CFPoint(1000, 967.6), true},   {50, CFPoint(1129.9, 1129.9), true},
  };
  for (const Case& c : cases) {
    CPolyShape s = Shape(kSquare);
    CFPoint p = c.point;
    const auto pos = s.SelectCornerAt(p, Zoom(c.zoom));
    EXPECT_EQ(s.IsValidPosition(pos), c.picked) << c.zoom << " " << c.point.x;
    if (c.picked) {
      EXPECT_EQ(pos, PositionAt(s, 2));
      EXPECT_EQ(p, CFPoint(1000, 1000));  // snapped onto the corner
    } else {
      EXPECT_EQ(p, c.point);
    }
  }
}

TEST(PolyShapeEdit, SelectWallAtAndTogglePerimeter) {
  CPolyShape s = Shape(kSquare);
  s.SetCurrentPoint(PositionAt(s, 0));
  const auto end = s.SelectWallAt(CFPoint(500, 1010), 20.0);
  EXPECT_EQ(end, PositionAt(s, 2));                  // the wall's end corner
  EXPECT_EQ(s.GetSelectedWall(), PositionAt(s, 1));  // stored by its start corner
  EXPECT_FALSE(s.IsValidPosition(s.GetCurrentPoint()));

  s.TogglePerimeterOfSelectedWall();
  EXPECT_EQ(s.GetPointList().GetAt(1)->flag, 0);
  s.TogglePerimeterOfSelectedWall();
  EXPECT_EQ(s.GetPointList().GetAt(1)->flag, 1);

  // The closing wall is looked at first; a negative tolerance counts by size.
  EXPECT_EQ(s.SelectWallAt(CFPoint(500, -5), -20.0), PositionAt(s, 0));
  EXPECT_EQ(s.GetSelectedWall(), PositionAt(s, 3));

  EXPECT_FALSE(s.IsValidPosition(s.SelectWallAt(CFPoint(500, 500), 20.0)));
  EXPECT_FALSE(s.IsValidPosition(s.GetSelectedWall()));
}

TEST(PolyShapeEdit, MovingARectangleCornerKeepsARectangle) {
  CPolyShape s = Shape(kSquare, CPolyShape::Rectangular);
  s.MoveCorner(CFPoint(1500, 1200), PositionAt(s, 2));
  // The opposite corner (0, 0) stays; the result is in the standard winding.
  EXPECT_EQ(CornersOf(s), (Corners{{0, 1200}, {1500, 1200}, {1500, 0}, {0, 0}}));
  EXPECT_EQ(s.GetKind(), CPolyShape::Rectangular);

  // (0, 0) toward the lower left: the ring starts at the kept corner's rectangle
  // and already runs clockwise.
  s.MoveCorner(CFPoint(-300, -400), PositionAt(s, 3));
  EXPECT_EQ(CornersOf(s), (Corners{{1500, -400}, {-300, -400}, {-300, 1200}, {1500, 1200}}));
  EXPECT_LT(PolygonArea(s.GetPointList()), 0.0);
}

TEST(PolyShapeEdit, MovingAPolygonCornerMovesOnlyThatCorner) {
  CPolyShape s = Shape(kSquare);
  s.GetPointList().GetAt(2)->flag = 0;
  s.MoveCorner(CFPoint(1500, 1200), PositionAt(s, 2));
  EXPECT_EQ(CornersOf(s), (Corners{{0, 0}, {0, 1000}, {1500, 1200}, {1000, 0}}));
  EXPECT_EQ(s.GetPointList().GetAt(2)->flag, 0);

  // A "rectangle" of three corners has no opposite corner to keep.
  CPolyShape triangle = Shape({{0, 0}, {0, 1000}, {1000, 0}}, CPolyShape::Rectangular);
  triangle.MoveCorner(CFPoint(5, 5), PositionAt(triangle, 0));
  EXPECT_EQ(CornersOf(triangle), (Corners{{5, 5}, {0, 1000}, {1000, 0}}));
}

TEST(PolyShapeEdit, MakeRectangleFromTheFirstCorner) {
  CPolyShape s = Shape({{100, 200}, {7, 7}});
  s.GetPointList().GetHead()->flag = 0;
  s.MakeRectangle(CFPoint(400, 600));
  EXPECT_EQ(CornersOf(s), (Corners{{100, 600}, {400, 600}, {400, 200}, {100, 200}}));
  for (const auto& c : s.GetPointList()) EXPECT_EQ(c->flag, 1);

  CPolyShape empty;
  empty.MakeRectangle(CFPoint(1, 1));
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(PolyShapeEdit, MakeEllipseOfASquareBoxIsACircle) {
  for (bool span : {true, false}) {
    CPolyShape s = Shape({{0, 0}});
    if (span) {
      s.MakeEllipse(CFPoint(2000, 0), CFPoint(0, 2000), true);
    } else {
      s.MakeEllipse(CFPoint(1000, 1000), CFPoint(0, 2000), false);  // centre and a corner
    }
    ASSERT_EQ(s.GetPointCount(), 16) << span;
    const CFPoint centre(1000, 1000);
    for (const auto& c : s.GetPointList()) EXPECT_NEAR(Distance(*c, centre), 1000.0, 0.01);
    EXPECT_EQ(*s.GetPointList().GetAt(0), CDPoint(1000.0, 0.0));      // bottom
    EXPECT_EQ(*s.GetPointList().GetAt(4), CDPoint(0.0, 1000.0));      // left
    EXPECT_EQ(*s.GetPointList().GetAt(8), CDPoint(1000.0, 2000.0));   // top
    EXPECT_EQ(*s.GetPointList().GetAt(12), CDPoint(2000.0, 1000.0));  // right
    const CDPoint x2 = *s.GetPointList().GetAt(10);
    EXPECT_NEAR(x2.x, 1600.0, 0.01);
    EXPECT_NEAR(x2.y, 1800.0, 0.01);
    EXPECT_LT(PolygonArea(s.GetPointList()), 0.0);  // clockwise when y points up
    EXPECT_TRUE(s.NoEdgeCrossings());
  }
}

TEST(PolyShapeEdit, MakeEllipseOfAFlatBoxGivesThreeCorners) {
  CPolyShape s = Shape({{0, 0}});
  s.MakeEllipse(CFPoint(0, 50), CFPoint(2000, 50), true);
  EXPECT_EQ(CornersOf(s), (Corners{{0, 50}, {2000, 50}, {0, 50}}));
  s.MakeEllipse(CFPoint(0, 50), CFPoint(0, 400), false);
  EXPECT_EQ(CornersOf(s), (Corners{{0, 400}, {0, -300}, {0, 400}}));

  CPolyShape empty;
  empty.MakeEllipse(CFPoint(0, 0), CFPoint(100, 100), true);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(PolyShapeEdit, SegmentLengthAndAngle) {
  struct Case {
    CFPoint b;
    double length;
    int angle;
  } cases[] = {
      {CFPoint(0, 0), 0, 0},
      {CFPoint(500, 0), 500, 0},
      {CFPoint(0, -500), 500, 90},
      {CFPoint(-500, 0), 500, 180},
      {CFPoint(0, 500), 500, 270},
      {CFPoint(300, 400), 500, 306},
      {CFPoint(400, -300), 500, 36},
      {CFPoint(-300, -400), 500, 126},
      {CFPoint(-400, 300), 500, 216},
      {CFPoint(1000, -0.5f), 1000.000125, 0},
      {CFPoint(0.5f, 0.5f), 0.7071067811865476, 315},
  };
  for (const Case& c : cases) {
    double length = -1;
    int angle = -1;
    CPolyShape::GetSegmentLengthAndAngle(CFPoint(0, 0), c.b, length, angle);
    EXPECT_NEAR(length, c.length, 1e-6) << c.b.x << ", " << c.b.y;
    EXPECT_EQ(angle, c.angle) << c.b.x << ", " << c.b.y;
  }
}

TEST(PolyShapeEdit, OffsetForLengthAndAngle) {
  struct Case {
    int angle;
    CFPoint expected;
  } cases[] = {
      {0, CFPoint(500, 0)},     {90, CFPoint(0, -500)}, {180, CFPoint(-500, 0)},
      {270, CFPoint(0, 500)},   {360, CFPoint(500, 0)}, {306, CFPoint(293, 404)},
      {36, CFPoint(404, -293)}, {400, CFPoint(0, 0)},   {-10, CFPoint(0, 0)},
  };
  for (const Case& c : cases) {
    CFPoint out(-1, -1);
    CPolyShape::GetOffsetForLengthAndAngle(500.0, c.angle, out);
    EXPECT_EQ(out, c.expected) << c.angle << ": " << out.x << ", " << out.y;
  }
}

TEST(PolyShapeEdit, RotateTurnsAboutTheCentre) {
  CPolyShape s = Shape({{0, 0}, {0, 1000}, {2000, 1000}, {2000, 0}}, CPolyShape::Rectangular);
  s.Rotate(90);
  const Corners expected = {{1500, -500}, {500, -500}, {500, 1500}, {1500, 1500}};
  const Corners actual = CornersOf(s);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-3);
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-3);
  }
  EXPECT_EQ(s.GetKind(), CPolyShape::Polygonal);
}

TEST(PolyShapeEdit, CanMoveCorner) {
  const CFPoint topRight(1000, 1000);
  const CFPoint bottomRight(1000, 0);
  struct Case {
    const char* name;
    CFPoint from, to;
    bool allowed;
  } cases[] = {
      {"inward", topRight, CFPoint(500, 500), true},
      {"outward", topRight, CFPoint(1500, 1800), true},
      {"onto the previous corner", topRight, CFPoint(0, 1000), false},
      {"onto the next corner", topRight, CFPoint(1000, 0), false},
      {"across the opposite wall", topRight, CFPoint(-500, 500), false},
      {"onto another wall", topRight, CFPoint(0, 500), false},
      {"last corner, new walls cross a wall", bottomRight, CFPoint(500, 1500), false},
      // Only the walls as they will be count: the old closing wall does not.
      {"last corner below its old place", bottomRight, CFPoint(500, -200), true},
      {"last corner onto the first corner's wall", bottomRight, CFPoint(0, 500), false},
  };
  for (const Case& c : cases) {
    const CPolyShape s = Shape(kSquare);
    EXPECT_EQ(s.CanMoveCorner(c.to, &c.from), c.allowed) << c.name;
  }

  // Area outlines and outlines of one corner are never refused.
  EXPECT_TRUE(Shape(kSquare, CPolyShape::Area).CanMoveCorner(CFPoint(0, 1000), &topRight));
  EXPECT_TRUE(Shape({{0, 0}}).CanMoveCorner(CFPoint(0, 0), nullptr));
}

TEST(PolyShapeEdit, CanAddCornerToAnOpenOutline) {
  // An outline being drawn: new corners join the first corner.
  const CPolyShape open = Shape({{0, 0}, {0, 1000}, {1000, 1000}});
  struct Case {
    CFPoint q;
    bool allowed;
  } cases[] = {
      {CFPoint(500, -500), true},
      {CFPoint(500, 1500), false},   // crosses the wall (0,1000)-(1000,1000)
      {CFPoint(1000, 1000), false},  // ends on the far corner
      {CFPoint(0, 0), false},        // the first corner itself
      {CFPoint(0, 500), false},      // folds back over the first wall
  };
  for (const Case& c : cases)
    EXPECT_EQ(open.CanMoveCorner(c.q, nullptr), c.allowed) << c.q.x << ", " << c.q.y;
}

TEST(PolyShapeEdit, CanMoveCornerPastAnotherOutline) {
  const CPolyShape room = Shape(kSquare);
  const CPolyShape column = Shape({{100, 100}, {100, 200}, {200, 200}, {200, 100}});
  const CFPoint corner(200, 200);
  struct Case {
    CFPoint to;
    bool allowed;
  } cases[] = {
      {CFPoint(500, 500), true},
      {CFPoint(1000, 500), false},  // touches the room wall
      {CFPoint(1500, 500), false},  // crosses it
      {CFPoint(100, 200), false},   // onto its own neighbour
  };
  for (const Case& c : cases)
    EXPECT_EQ(column.CanMoveCornerPast(c.to, room, &corner), c.allowed) << c.to.x;
  EXPECT_TRUE(column.CanMoveCornerPast(CFPoint(5000, 5000), column, &corner));
  EXPECT_TRUE(CPolyShape().CanMoveCornerPast(CFPoint(5000, 5000), room, nullptr));
}

TEST(PolyShapeEdit, WallDimensionsAreCreatedOnce) {
  CPolyShape s = Shape({{0.00004f, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
  FakeDimLines dims;
  s.CreateWallDimensions(dims);
  ASSERT_EQ(dims.lines.size(), 4u);
  // Added at the head: the closing wall, created first, is last.
  struct Expected {
    CFPoint a, b;
    double distance;
  } expected[] = {
      {CFPoint(1000, 1000), CFPoint(1000, 0), 2000},
      {CFPoint(0, 1000), CFPoint(1000, 1000), -2000},
      {CFPoint(0, 0), CFPoint(0, 1000), -2000},  // coordinates rounded to 4 decimals
      {CFPoint(1000, 0), CFPoint(0, 0), 2000},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(dims.lines[i].measured1, expected[i].a) << i;
    EXPECT_EQ(dims.lines[i].measured2, expected[i].b) << i;
    EXPECT_EQ(dims.lines[i].reference1, expected[i].a) << i;
    EXPECT_EQ(dims.lines[i].reference2, expected[i].b) << i;
    EXPECT_EQ(dims.lines[i].distance, expected[i].distance) << i;
    EXPECT_EQ(dims.lines[i].kind, 1);
  }
  s.CreateWallDimensions(dims);
  EXPECT_EQ(dims.lines.size(), 4u);

  FakeDimLines none;
  Shape(kSquare, CPolyShape::Area).CreateWallDimensions(none);
  CPolyShape().CreateWallDimensions(none);
  EXPECT_TRUE(none.lines.empty());
}

// The wall dimensions by the plain rule: wall by wall, each looked for
// among all the lines present, those it added included.
void PlainWallDimensions(const CPolyShape& shape, std::deque<FakeDimLines::Line>& lines) {
  if (shape.GetKind() == CPolyShape::Area || shape.IsEmpty()) return;
  const auto& corners = shape.GetPointList();
  auto s = std::prev(corners.end());
  for (auto e = corners.begin(); e != corners.end(); s = e, ++e) {
    CDPoint a(**s), b(**e);
    RoundPoint(&a, 4);
    RoundPoint(&b, 4);
    bool present = false;
    for (const auto& line : lines)
      present = present || (line.measured1 == a && line.measured2 == b);
    const double distance = (a.y < b.y || (a.y == b.y && a.x < b.x)) ? -2000.0 : 2000.0;
    if (!present) lines.push_front({a, b, a, b, distance, 1});
  }
}

// Bit for bit: a point that is not a number is the same point too.
bool SameBits(const CFPoint& a, const CFPoint& b) {
  return std::memcmp(&a.x, &b.x, sizeof(float)) == 0 && std::memcmp(&a.y, &b.y, sizeof(float)) == 0;
}

void ExpectSameLines(const std::deque<FakeDimLines::Line>& got,
                     const std::deque<FakeDimLines::Line>& plain) {
  ASSERT_EQ(got.size(), plain.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    const auto& g = got[i];
    const auto& p = plain[i];
    EXPECT_TRUE(SameBits(g.measured1, p.measured1) && SameBits(g.measured2, p.measured2) &&
                SameBits(g.reference1, p.reference1) && SameBits(g.reference2, p.reference2))
        << i;
    EXPECT_EQ(g.distance, p.distance) << i;
    EXPECT_EQ(g.kind, p.kind) << i;
  }
}

TEST(PolyShapeEdit, WallDimensionsOfAPlanAreThoseOfThePlainRule) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<CPolyShape> rooms = {
      Shape(kSquare),
      // An L, a slanted wall whose corner rounds to 4 decimals, a corner at
      // -0 that equals 0.
      Shape({{2000, 0}, {2000, 3000}, {3000, 3000}, {3000, 1500}, {4000, 1500}, {4000, 0}}),
      Shape({{5000.00004f, 0}, {5500, 1000}, {6000, 1000}, {6000, 0}}),
      Shape({{-0.0f, 3000}, {0, 4000}, {1000, 4000}}),
      // An outline that runs along one wall twice in the same direction.
      Shape({{8000, 0}, {8000, 1000}, {9000, 1000}, {8000, 0}, {8000, 1000}, {9000, 0}}),
      // A corner that is not a number.
      Shape({{10000, 0}, {nan, 1000}, {11000, 1000}, {11000, 0}}),
      // The L again: its walls are measured by the first one's lines.
      Shape({{2000, 0}, {2000, 3000}, {3000, 3000}, {3000, 1500}, {4000, 1500}, {4000, 0}}),
  };
  // Lines present before: a wall of the square measured already (an
  // automatic line), one measured the other way round, one from a wall's
  // start to elsewhere, one at -0 for the room at 0, one not a number.
  FakeDimLines dims;
  dims.AddHead(CDPoint(0, 0), CDPoint(0, 1000), CDPoint(0, 0), CDPoint(0, 1000), -4000, 4);
  dims.AddHead(CDPoint(1000, 1000), CDPoint(0, 1000), CDPoint(), CDPoint(), 2000, 1);
  dims.AddHead(CDPoint(1000, 0), CDPoint(0, 5), CDPoint(), CDPoint(), 2000, 1);
  dims.AddHead(CDPoint(0, 4000), CDPoint(1000, 4000), CDPoint(), CDPoint(), 200, 2);
  dims.AddHead(CDPoint(nan, 1000), CDPoint(11000, 1000), CDPoint(), CDPoint(), 200, 1);
  const std::deque<FakeDimLines::Line> before = dims.lines;
  std::deque<FakeDimLines::Line> plain = before;
  // Every room twice: the second time adds nothing.
  for (int pass = 0; pass < 2; ++pass) {
    for (const CPolyShape& room : rooms) {
      const int walks = dims.walks;
      room.CreateWallDimensions(dims);
      // One look at the lines present per room, however many walls it has.
      EXPECT_LE(dims.walks - walks, 1);
      PlainWallDimensions(room, plain);
    }
    ExpectSameLines(dims.lines, plain);
  }

  // All the rooms at once, twice, with one look at the list each time.
  FakeDimLines batch;
  batch.lines = before;
  std::vector<const CPolyShape*> all;
  for (const CPolyShape& room : rooms) all.push_back(&room);
  all.insert(all.begin() + 2, nullptr);
  for (int pass = 0; pass < 2; ++pass) CPolyShape::CreateWallDimensions(all, batch);
  EXPECT_EQ(batch.walks, 2);
  ExpectSameLines(batch.lines, plain);
}

TEST(PolyShapeEdit, LinesAcrossAnInsertedCornerAreThoseOfThePlainRule) {
  CPolyShape s = Shape({{0, 0}, {0, 1000}, {1000, 1000}, {2000, 500}, {1000, 0}});
  s.InsertAfter(PositionAt(s, 2), CFPoint(1500, 1500));  // between (1000, 1000) and (2000, 500)
  FakeDimLines dims;
  s.CreateWallDimensions(dims);
  // Across the corner both ways, twice; from one neighbour elsewhere; across
  // another corner; the neighbours as second and third point of nothing.
  for (const auto& [a, b] :
       std::vector<std::pair<CFPoint, CFPoint>>{{CFPoint(1000, 1000), CFPoint(2000, 500)},
                                                {CFPoint(2000, 500), CFPoint(1000, 1000)},
                                                {CFPoint(1000, 1000), CFPoint(1000, 0)},
                                                {CFPoint(0, 1000), CFPoint(2000, 500)},
                                                {CFPoint(1000, 1000), CFPoint(2000, 500)},
                                                {CFPoint(2000, 500), CFPoint(2000, 500)}})
    dims.AddHead(CDPoint(a.x, a.y), CDPoint(b.x, b.y), CDPoint(), CDPoint(), 200, 1);
  std::deque<FakeDimLines::Line> plain;
  for (const auto& line : dims.lines) {
    const bool across =
        (line.measured1 == CFPoint(1000, 1000) && line.measured2 == CFPoint(2000, 500)) ||
        (line.measured1 == CFPoint(2000, 500) && line.measured2 == CFPoint(1000, 1000));
    if (!across) plain.push_back(line);
  }
  ASSERT_EQ(plain.size(), dims.lines.size() - 3);
  const int walks = dims.walks;
  s.RemoveDimensionsAcrossCorner(dims, CFPoint(1500, 1500));
  EXPECT_EQ(dims.walks - walks, 1);
  ExpectSameLines(dims.lines, plain);
}

TEST(PolyShapeEdit, InsertingACornerDropsTheDimensionOfTheSplitWall) {
  CPolyShape s = Shape(kSquare);
  FakeDimLines dims;
  s.CreateWallDimensions(dims);
  // The same wall measured the other way round goes too.
  dims.AddHead(CDPoint(1000, 1000), CDPoint(0, 1000), CDPoint(), CDPoint(), 0, 1);
  s.InsertAfter(PositionAt(s, 1), CFPoint(500, 1000));
  s.RemoveDimensionsAcrossCorner(dims, CFPoint(500, 1000));
  EXPECT_EQ(dims.lines.size(), 3u);
  for (const auto& line : dims.lines) EXPECT_NE(line.measured1.y + line.measured2.y, 2000.0f);

  s.RemoveDimensionsAcrossCorner(dims, CFPoint(123, 456));  // not a corner
  EXPECT_EQ(dims.lines.size(), 3u);
}
