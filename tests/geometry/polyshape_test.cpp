#include "geometry/polyshape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "appscopes.h"
#include "core/quantoraapp.h"
#include "geometry/geomfunctions.h"
#include "geometry/offcuts.h"
#include "geometry/roofshape.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

using testsupport::Hex;

namespace {

using Corners = std::vector<std::pair<float, float>>;

void Fill(CPolyShape& shape, const Corners& corners) {
  for (const auto& [x, y] : corners) shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
}

CPolyShape Shape(const Corners& corners) {
  CPolyShape shape;
  Fill(shape, corners);
  return shape;
}

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

std::vector<int> FlagsOf(const CPolyShape& shape) {
  std::vector<int> out;
  for (const auto& c : shape.GetPointList()) out.push_back(c->flag);
  return out;
}

CPolyShape::POSITION PositionAt(CPolyShape& shape, int index) {
  auto it = shape.GetPointList().begin();
  std::advance(it, index);
  return it;
}

// A square of side 1000 with its corner at the origin, in the standard
// winding (clockwise when y points up).
const Corners kSquare = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
const Corners kSquareAnticlockwise = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

}  // namespace

TEST(PolyShape, NewOutlineDefaults) {
  CPolyShape s;
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetKind(), CPolyShape::Polygonal);
  EXPECT_EQ(s.GetWindingFlag(), 1);
  EXPECT_EQ(s.GetHitTolerance(), 13);
  EXPECT_FALSE(s.IsValidPosition(s.GetCurrentPoint()));
  EXPECT_FALSE(s.IsValidPosition(s.GetSelectedWall()));
  EXPECT_EQ(s.GetFirstPoint(), CDPoint(0.0, 0.0));
  EXPECT_EQ(s.GetFirstPoint().flag, 1);
}

TEST(PolyShape, CopyTakesCornersButNoSelection) {
  CPolyShape source = Shape(kSquare);
  source.GetPointList().GetAt(2)->flag = 0;
  source.SetKind(CPolyShape::Rectangular);
  source.SetWindingFlag(0);
  source.SetCurrentPoint(PositionAt(source, 1));
  CPolyShape copy(source);
  EXPECT_EQ(CornersOf(copy), kSquare);
  EXPECT_EQ(FlagsOf(copy), (std::vector<int>{1, 1, 0, 1}));
  EXPECT_EQ(copy.GetKind(), CPolyShape::Rectangular);
  EXPECT_EQ(copy.GetWindingFlag(), 0);
  EXPECT_FALSE(copy.IsValidPosition(copy.GetCurrentPoint()));
  EXPECT_NE(copy.GetPointList().GetHead(), source.GetPointList().GetHead());
}

TEST(PolyShape, AssignmentRepointsTheSelectionIntoItsOwnCorners) {
  auto source = std::make_unique<CPolyShape>(Shape(kSquare));
  source->SetCurrentPoint(PositionAt(*source, 2));
  CPolyShape target = Shape({{5, 5}});
  target = *source;
  ASSERT_TRUE(target.IsValidPosition(target.GetCurrentPoint()));
  EXPECT_EQ(target.GetCurrentPoint(), PositionAt(target, 2));

  // A selected wall comes along the same way.
  CFPoint nearWall(500.0, 1003.0);
  source->SelectWallAt(nearWall, 10.0);
  target = *source;
  EXPECT_EQ(target.GetSelectedWall(), PositionAt(target, 1));
  EXPECT_FALSE(target.IsValidPosition(target.GetCurrentPoint()));

  // The copy works on after the source is gone.
  source.reset();
  target.TogglePerimeterOfSelectedWall();
  EXPECT_EQ(FlagsOf(target), (std::vector<int>{1, 0, 1, 1}));
  // Self-assignment keeps everything (through a second name, as a caller
  // would assign).
  const CPolyShape& same = target;
  target = same;
  EXPECT_EQ(CornersOf(target), kSquare);
}

TEST(PolyShape, RemovingCornersClearsTheSelection) {
  CPolyShape s = Shape(kSquare);
  s.SetCurrentPoint(PositionAt(s, 0));
  s.RemoveHead();
  EXPECT_FALSE(s.IsValidPosition(s.GetCurrentPoint()));
  EXPECT_EQ(s.GetPointCount(), 3);

  CFPoint nearWall(1000.0, 500.0);
  s.SelectWallAt(nearWall, 5.0);  // the wall (1000, 1000)-(1000, 0)
  ASSERT_TRUE(s.IsValidPosition(s.GetSelectedWall()));
  s.RemoveAllPoints();
  EXPECT_FALSE(s.IsValidPosition(s.GetSelectedWall()));
  s.TogglePerimeterOfSelectedWall();  // nothing to toggle, nothing to crash

  s = Shape(kSquare);
  s.SetTrackingPoint(CFPoint(3, 4));
  s.Reset();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetTrackingPoint(), CDPoint(0.0, 0.0));
  s.RemoveHead();  // empty: nothing happens
}

TEST(PolyShape, BuildingPrimitives) {
  CPolyShape s;
  s.SetKind(CPolyShape::Rectangular);
  CDPoint unflagged(10, 20, 0);
  s.AddHead(unflagged);
  s.AddHead(CFPoint(30, 40));
  EXPECT_EQ(CornersOf(s), (Corners{{30, 40}, {10, 20}}));
  EXPECT_EQ(FlagsOf(s), (std::vector<int>{1, 1}));  // new corners get flag 1
  EXPECT_EQ(s.GetKind(), CPolyShape::Rectangular);

  auto pos = s.InsertAfter(s.GetPointList().begin(), CFPoint(50, 60));
  EXPECT_EQ(s.GetPoint(pos), CDPoint(50.0, 60.0));
  EXPECT_EQ(s.GetKind(), CPolyShape::Polygonal);
  s.InsertAfter(s.GetPointList().end(), CFPoint(70, 80));  // none: at the tail
  EXPECT_EQ(CornersOf(s), (Corners{{30, 40}, {50, 60}, {10, 20}, {70, 80}}));

  s.GetPointList().GetHead()->flag = 0;
  s.ReversePoints();
  EXPECT_EQ(CornersOf(s), (Corners{{70, 80}, {10, 20}, {50, 60}, {30, 40}}));
  EXPECT_EQ(FlagsOf(s), (std::vector<int>{1, 1, 1, 0}));  // flags stay with corners

  s.Translate(CFPoint(10, 20));
  EXPECT_EQ(CornersOf(s), (Corners{{60, 60}, {0, 0}, {40, 40}, {20, 20}}));
}

TEST(PolyShape, FindAndPreviousPoint) {
  CPolyShape s = Shape({{0, 0}, {5, 5}, {9, 0}, {5, 5}});
  EXPECT_EQ(s.FindPoint(CFPoint(5, 5)), PositionAt(s, 1));  // the first match
  EXPECT_FALSE(s.IsValidPosition(s.FindPoint(CFPoint(5, 5.0001))));

  CDPoint prev;
  ASSERT_TRUE(s.GetPreviousPoint(s.GetPointList().begin(), prev));
  EXPECT_EQ(prev, CDPoint(5.0, 5.0));  // the last for the first
  ASSERT_TRUE(s.GetPreviousPoint(PositionAt(s, 2), prev));
  EXPECT_EQ(prev, CDPoint(5.0, 5.0));

  CPolyShape other = Shape(kSquare);
  CDPoint untouched(-1, -1);
  EXPECT_FALSE(s.GetPreviousPoint(other.GetPointList().begin(), untouched));
  EXPECT_FALSE(s.GetPreviousPoint(s.GetPointList().end(), untouched));
  EXPECT_EQ(untouched, CDPoint(-1.0, -1.0));
}

TEST(PolyShape, SelectCornerNearIsStrictAndSnaps) {
  CPolyShape s = Shape(kSquare);
  CFPoint p(1049.9, 960.0);
  EXPECT_EQ(s.SelectCornerNear(p, 50.0), PositionAt(s, 2));
  EXPECT_EQ(p, CFPoint(1000, 1000));
  EXPECT_EQ(s.GetCurrentPoint(), PositionAt(s, 2));

  CFPoint tooFar(1050.0, 1000.0);  // exactly at the tolerance
  EXPECT_FALSE(s.IsValidPosition(s.SelectCornerNear(tooFar, 50.0)));
  EXPECT_EQ(tooFar, CFPoint(1050, 1000));
  EXPECT_EQ(s.GetCurrentPoint(), PositionAt(s, 2));  // left as it was
}

TEST(PolyShape, StandardWinding) {
  struct Case {
    const char* name;
    Corners input;
    int windingFlag;
    Corners expected;
  } cases[] = {
      {"anticlockwise square is reversed",
       kSquareAnticlockwise,
       1,
       {{0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}}},
      {"clockwise square stays", kSquare, 1, kSquare},
      {"winding flag 0 gives anticlockwise",
       kSquare,
       0,
       {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}},
      // E is the top corner; neither neighbour is level with it.
      {"diamond clockwise stays",
       {{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}},
       1,
       {{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}}},
      {"diamond anticlockwise is reversed",
       {{0, 1000}, {-1000, 0}, {0, -1000}, {1000, 0}},
       1,
       {{1000, 0}, {0, -1000}, {-1000, 0}, {0, 1000}}},
      // The previous corner is level with E: reversed.
      {"previous corner level", {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, 1, kSquare},
      // A corner given twice, or again within the tolerance of itself, is
      // one corner: its repeat is no neighbour to turn by.
      {"diamond anticlockwise, its top corner given twice, is reversed",
       {{0, 1000}, {0, 1000}, {-1000, 0}, {0, -1000}, {1000, 0}},
       1,
       {{1000, 0}, {0, -1000}, {-1000, 0}, {0, 1000}, {0, 1000}}},
      {"diamond clockwise, its top corner given first and last, stays",
       {{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}, {0, 1000}},
       1,
       {{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}, {0, 1000}}},
      {"diamond anticlockwise, its top corner given again 0.0001 mm on, is reversed",
       {{0, 1000}, {0.0001f, 1000}, {-1000, 0}, {0, -1000}, {1000, 0}},
       1,
       {{1000, 0}, {0, -1000}, {-1000, 0}, {0.0001f, 1000}, {0, 1000}}},
      {"one corner", {{5, 5}}, 1, {{5, 5}}},
      {"one corner given twice", {{5, 5}, {5, 5}}, 1, {{5, 5}, {5, 5}}},
      // No turn either way: kept, so that normalizing again changes nothing.
      {"two corners at different heights", {{0, 0}, {10, 10}}, 1, {{0, 0}, {10, 10}}},
      // A wall from E that is level but for a float below the normal range:
      // its float slope underflows to 0, yet it turns as any other.
      {"a wall all but level, clockwise",
       {{0, 4.48e-44f}, {3000, 0}, {3000, -4000}, {0, -4000}},
       1,
       {{0, 4.48e-44f}, {3000, 0}, {3000, -4000}, {0, -4000}}},
      {"a wall all but level, anticlockwise",
       {{0, -4000}, {3000, -4000}, {3000, 0}, {0, 4.48e-44f}},
       1,
       {{0, 4.48e-44f}, {3000, 0}, {3000, -4000}, {0, -4000}}},
  };
  for (const Case& c : cases) {
    CPolyShape s = Shape(c.input);
    s.SetWindingFlag(c.windingFlag);
    s.Normalize();
    EXPECT_EQ(CornersOf(s), c.expected) << c.name;
    // Normalizing is a fixed point: a project opened and saved again keeps
    // its corners in order.
    s.Normalize();
    EXPECT_EQ(CornersOf(s), c.expected) << c.name << ", again";
  }
  CPolyShape square = Shape(kSquareAnticlockwise);
  square.Normalize();
  EXPECT_LT(PolygonArea(square.GetPointList()), 0.0);
}

TEST(PolyShape, NormalizeKeepsTheSelectedCorner) {
  CPolyShape s = Shape(kSquareAnticlockwise);
  s.SetCurrentPoint(PositionAt(s, 1));  // (1000, 0)
  s.Normalize();
  ASSERT_TRUE(s.IsValidPosition(s.GetCurrentPoint()));
  EXPECT_EQ(s.GetPoint(s.GetCurrentPoint()), CDPoint(1000.0, 0.0));
}

TEST(PolyShape, ValidateNeedsThreeCorners) {
  CScopedRecordingUserInterface ui;
  CUserMessages messages;
  CPolyShape two = Shape({{0, 0}, {1000, 0}});
  EXPECT_FALSE(two.Validate(messages));
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_EQ(messages[0].Text(), QString("You have to add one more point."));
  EXPECT_EQ(messages[0].icon, IUserInterface::Exclamation);
  EXPECT_EQ(CornersOf(two), (Corners{{0, 0}, {1000, 0}}));

  CPolyShape three = Shape({{0, 0}, {1000, 0}, {0, 1000}});
  EXPECT_TRUE(three.Validate(messages));
  EXPECT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_LT(PolygonArea(three.GetPointList()), 0.0);
}

TEST(PolyShape, ContainsPoint) {
  // An L-shaped room: the notch at the top right is outside.
  const CPolyShape room =
      Shape({{0, 0}, {0, 2000}, {1000, 2000}, {1000, 1000}, {2000, 1000}, {2000, 0}});
  struct Case {
    CFPoint p;
    bool inside;
  } cases[] = {
      {CFPoint(0, 0), true},        {CFPoint(1000, 1000), true},  // corners
      {CFPoint(0, 500), true},      {CFPoint(1500, 1000), true},  // on walls
      {CFPoint(500, 500), true},    {CFPoint(500, 1500), true},   {CFPoint(1500, 500), true},
      {CFPoint(1500, 1500), false}, {CFPoint(-0.01, 500), false}, {CFPoint(500, 2000.01), false},
      {CFPoint(2500, 1000), false}, {CFPoint(-100, 1000), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(room.ContainsPoint(c.p), c.inside) << c.p.x << ", " << c.p.y;
  EXPECT_FALSE(CPolyShape().ContainsPoint(CFPoint(0, 0)));
}

TEST(PolyShape, HasCornerInside) {
  const CPolyShape room = Shape(kSquare);
  EXPECT_TRUE(Shape({{100, 100}, {100, 200}, {200, 200}}).HasCornerInside(room));
  EXPECT_TRUE(Shape({{1000, 500}, {3000, 3000}, {3000, 500}}).HasCornerInside(room));  // on a wall
  EXPECT_FALSE(Shape({{2000, 2000}, {2000, 3000}, {3000, 3000}}).HasCornerInside(room));
  EXPECT_FALSE(CPolyShape().HasCornerInside(room));
}

TEST(PolyShape, NoEdgeCrossings) {
  const CPolyShape room = Shape(kSquare);
  EXPECT_TRUE(room.NoEdgeCrossings());
  EXPECT_FALSE(Shape({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}).NoEdgeCrossings());  // bow-tie
  // An extra corner in the middle of a wall: collinear neighbours do not count.
  EXPECT_TRUE(Shape({{0, 0}, {0, 500}, {0, 1000}, {1000, 1000}, {1000, 0}}).NoEdgeCrossings());
  // A notch from the bottom wall whose tip touches the top wall.
  EXPECT_FALSE(Shape({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {600, 0}, {500, 1000}, {400, 0}})
                   .NoEdgeCrossings());
  EXPECT_TRUE(Shape({{0, 0}}).NoEdgeCrossings());

  const CPolyShape inside = Shape({{100, 100}, {100, 200}, {200, 200}, {200, 100}});
  const CPolyShape touching = Shape({{0, 500}, {100, 600}, {100, 400}});  // a corner on the wall
  const CPolyShape crossing = Shape({{900, 500}, {900, 600}, {1100, 600}, {1100, 500}});
  EXPECT_TRUE(inside.NoEdgeCrossings(&room));
  EXPECT_FALSE(touching.NoEdgeCrossings(&room));
  EXPECT_FALSE(room.NoEdgeCrossings(&touching));
  EXPECT_FALSE(crossing.NoEdgeCrossings(&room));
}

TEST(PolyShape, LineIntersections) {
  const CPolyShape room = Shape(kSquare);
  std::vector<std::unique_ptr<CDPoint>> hits;
  EXPECT_EQ(room.GetLineIntersections(CFPoint(-100, 250), CFPoint(1100, 250), hits), 1);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(*hits[0], CDPoint(0.0, 250.0));  // the closing wall comes first
  EXPECT_EQ(*hits[1], CDPoint(1000.0, 250.0));

  hits.clear();
  EXPECT_EQ(room.GetLineIntersections(CFPoint(-100, -100), CFPoint(1100, 1100), hits), 2);
  hits.clear();
  EXPECT_EQ(room.GetLineIntersections(CFPoint(-100, 2000), CFPoint(1100, 2000), hits), 0);
  EXPECT_TRUE(hits.empty());
  // A segment that ends before reaching a wall gives only the crossings on it.
  EXPECT_EQ(room.GetLineIntersections(CFPoint(500, 500), CFPoint(500, 1500), hits), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(*hits[0], CDPoint(500.0, 1000.0));
}

TEST(PolyShape, ALineWithinTheToleranceOfASteepCornerGoesThroughIt) {
  // Walls 12.5 times as steep as the line: the line meets them some 0.006 mm
  // from the apex, though it passes within 0.0005 mm of it.
  const CPolyShape triangle = Shape({{2999.99951, 4999.99951}, {3400, 0}, {200, 0}});
  struct Case {
    const char* name;
    float x;
    int result;
  };
  const Case cases[] = {
      {"on the apex", 2999.99951f, 2},
      {"0.0005 mm right of the apex", 3000.0f, 2},
      {"0.0005 mm left of the apex", 2999.9990f, 2},
      {"0.003 mm right of the apex, past the tolerance", 3000.0025f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<CDPoint>> hits;
    EXPECT_EQ(triangle.GetLineIntersections(CFPoint(c.x, -1), CFPoint(c.x, 5001), hits), c.result);
  }
}

// Along an 11 m wall the segment test takes a crossing up to 0.11 mm past
// the wall's end as at the end: a line passing 0.07 mm outside the corner
// met both walls and cut a sliver off the room outside it.
TEST(PolyShape, ALineAHairOutsideACornerOfLongWallsMeetsNeither) {
  const CPolyShape room = Shape({{0, 0}, {0, 11216}, {11216, 11216}, {11216, 0}});
  struct Case {
    const char* name;
    double off;  // past the corner along x and along y: outside when positive
    int result;
    size_t crossings;
  };
  const Case cases[] = {
      {"0.07 mm outside", 0.07, 0, 0},
      {"within the tolerance outside", 0.0004, 2, 0},
      {"0.07 mm inside", -0.07, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<CDPoint>> hits;
    const double x = 11216 + c.off;
    EXPECT_EQ(room.GetLineIntersections(CFPoint(x - 100, 11216 + 100),
                                        CFPoint(x + 100, 11216 - 100), hits),
              c.result);
    EXPECT_EQ(hits.size(), c.crossings);
  }
}

TEST(PolyShape, BoundingRectAndPerimeter) {
  const CPolyShape s = Shape({{100, 0}, {-50, 300}, {400, 250}, {-50, -20}});
  CFPoint min, max;
  CDPoint leftmost;
  ASSERT_TRUE(s.GetBoundingRect(min, max, &leftmost, true));
  EXPECT_EQ(min, CFPoint(-51, -21));
  EXPECT_EQ(max, CFPoint(401, 301));
  EXPECT_EQ(leftmost, CDPoint(-50.0, 300.0));  // the first corner that moved the left edge

  // Accumulating a second outline extends the rectangle.
  const CPolyShape column = Shape({{1000, 1000}, {1000, 1100}, {1100, 1100}});
  ASSERT_TRUE(column.GetBoundingRect(min, max, nullptr, false));
  EXPECT_EQ(min, CFPoint(-51, -21));
  EXPECT_EQ(max, CFPoint(1101, 1101));
  EXPECT_FALSE(CPolyShape().GetBoundingRect(min, max, nullptr, true));

  EXPECT_DOUBLE_EQ(Shape(kSquare).GetPerimeter(), 4000.0);
  EXPECT_DOUBLE_EQ(Shape({{0, 0}, {300, 400}, {300, 0}}).GetPerimeter(), 1200.0);
  EXPECT_EQ(CPolyShape().GetPerimeter(), 0.0);
}

TEST(PolyShape, CountPerimeterPieces) {
  // Walls are taken from the closing wall on: flagging the last and the first
  // corner gives the wall (0,0)-(0,4000) first, then (0,4000)-(2000,4000).
  CPolyShape s = Shape({{0, 4000}, {2000, 4000}, {2000, 0}, {0, 0}});
  for (auto& c : s.GetPointList()) c->flag = 0;
  s.GetPointList().GetTail()->flag = 1;
  s.GetPointList().GetHead()->flag = 1;
  CLengthOffcuts offcuts;
  double total = -1.0;
  EXPECT_EQ(s.CountPerimeterPieces(&total, 3000.0, offcuts), 2);
  EXPECT_EQ(total, 0.0);
  EXPECT_TRUE(offcuts.IsEmpty());

  // Every wall flagged: 4000, 2000, 4000, 2000 with stock 3000.
  for (auto& c : s.GetPointList()) c->flag = 1;
  EXPECT_EQ(s.CountPerimeterPieces(&total, 3000.0, offcuts), 4);
  EXPECT_EQ(total, 0.0);

  // Offcuts already in the list serve the first wall and count in the total.
  CPolyShape one = Shape({{0, 0}, {0, 1000}});
  one.GetPointList().GetHead()->flag = 0;  // only the closing wall (0,1000)->(0,0)
  offcuts.AddHead(1500.0);
  EXPECT_EQ(one.CountPerimeterPieces(&total, 3000.0, offcuts), 0);
  EXPECT_EQ(total, 500.0);
  EXPECT_EQ(one.CountPerimeterPieces(nullptr, 3000.0, offcuts), 1);
  EXPECT_EQ(offcuts.Values().front(), 2000.0);

  // Lengths a hair off a stock length or an offcut compare as they are: a
  // wall 0.002 mm past a stock length takes a second one, and 0.002 mm more
  // than an offcut is not cut from it.
  const struct {
    float wall;
    double offcut;  // in the list before, 0 for none
    int pieces;
    double total;
  } hairs[] = {
      {3000.0f, 0.0, 1, 0.0},
      {3000.002f, 0.0, 2, 3000.0 - (3000.002f - 3000.0)},
      {1000.0f, 1000.0, 0, 0.0},
      {1000.002f, 1000.0, 1, 1000.0 + 3000.0 - 1000.002f},
  };
  for (const auto& h : hairs) {
    SCOPED_TRACE(h.wall);
    CPolyShape wall = Shape({{0, 0}, {0, h.wall}});
    wall.GetPointList().GetHead()->flag = 0;
    CLengthOffcuts list;
    if (h.offcut > 0.0) list.AddHead(h.offcut);
    EXPECT_EQ(wall.CountPerimeterPieces(&total, 3000.0, list), h.pieces);
    EXPECT_EQ(total, h.total);
  }

  // A wall far beyond any room (a corner read from a damaged file) is
  // counted by division, beyond the range of int.
  CPolyShape far = Shape({{0, 0}, {8796093022208, 0}});  // 2^43 mm
  far.GetPointList().GetHead()->flag = 0;
  CLengthOffcuts none;
  EXPECT_EQ(far.CountPerimeterPieces(nullptr, 3000.0, none), 2932031008);
  CPolyShape farther = Shape({{0, 0}, {1e21, 0}});
  farther.GetPointList().GetHead()->flag = 0;
  EXPECT_EQ(farther.CountPerimeterPieces(nullptr, 3000.0, none), kMaxStockLengths);

  // A stock length of 0 or less counts nothing and leaves the outputs alone.
  for (double stock : {0.0, -3000.0}) {
    double untouched = 42.0;
    EXPECT_EQ(s.CountPerimeterPieces(&untouched, stock, offcuts), 0);
    EXPECT_EQ(untouched, 42.0);
  }
}

TEST(PolyShape, SortPointsDescending) {
  std::vector<std::unique_ptr<CDPoint>> owned;
  for (auto [x, y] : Corners{{3, 10}, {1, 30}, {2, 20}, {4, 5}})
    owned.push_back(std::make_unique<CDPoint>(x, y));
  CPolyShape::SortPoints(owned, 1);
  std::vector<float> ys;
  for (const auto& p : owned) ys.push_back(p->y);
  EXPECT_EQ(ys, (std::vector<float>{30, 20, 10, 5}));

  std::vector<CDPoint*> view;
  for (const auto& p : owned) view.push_back(p.get());
  CPolyShape::SortPoints(view, 2);
  std::vector<float> xs;
  for (const auto* p : view) xs.push_back(p->x);
  EXPECT_EQ(xs, (std::vector<float>{4, 3, 2, 1}));

  const std::vector<CDPoint*> before = view;
  CPolyShape::SortPoints(view, 3);
  EXPECT_EQ(view, before);
}

// ---- record -------------------------------------------------------------------

TEST(PolyShapeRecord, RoundTripAtVersion9) {
  CPolyShape s = Shape(kSquare);
  s.GetPointList().GetAt(1)->flag = 0;
  s.SetKind(CPolyShape::Rectangular);
  s.SetWindingFlag(0);
  QByteArray bytes;
  {
    CArchive out(&bytes);
    s.Serialize(out);
  }
  // winding byte, kind, count, then the first corner with its class.
  EXPECT_TRUE(bytes.startsWith(Hex("00 00000000 0400 ffff 0200 0700") + QByteArray("CDPoint")));

  CPolyShape back;
  back.SetCurrentPoint(back.GetPointList().end());
  CArchive in(bytes);
  back.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(CornersOf(back), kSquare);
  EXPECT_EQ(FlagsOf(back), (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(back.GetKind(), CPolyShape::Rectangular);
  EXPECT_EQ(back.GetWindingFlag(), 0);

  // The room outline writes exactly the same record.
  CRoofShape roof;
  static_cast<CPolyShape&>(roof) = s;
  QByteArray roofBytes;
  {
    CArchive out(&roofBytes);
    roof.Serialize(out);
  }
  EXPECT_EQ(roofBytes, bytes);
}

TEST(PolyShapeRecord, UnknownKindsReadAsPolygonal) {
  struct Case {
    const char* kind;
    int expected;
  } cases[] = {{"00000000", 0}, {"01000000", 1}, {"02000000", 2}, {"03000000", 1}, {"ffffffff", 1}};
  for (const Case& c : cases) {
    CPolyShape s;
    CArchive in(Hex("01") + Hex(c.kind) + Hex("0000"));
    s.Serialize(in);
    EXPECT_EQ(s.GetKind(), c.expected) << c.kind;
  }
}

TEST(PolyShapeRecord, Version2HasNoFlagsAndALegacyList) {
  // Two corners of ten bytes each, then a legacy list holding one point.
  const QByteArray bytes = Hex("0200 ffff 0200 0700") + QByteArray("CDPoint") +
                           Hex("0000803f 00000040 00 00") +       // (1, 2), flag 0
                           Hex("0180 00004040 00008040 00 01") +  // (3, 4), flag 1
                           Hex("0100 ffff 0200 0700") + QByteArray("CFPoint") +
                           Hex("0000a040 0000c040");
  CPolyShape s;
  s.SetKind(CPolyShape::Polygonal);
  CArchive in(bytes);
  in.SetFileVersion(2);
  s.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(CornersOf(s), (Corners{{1, 2}, {3, 4}}));
  EXPECT_EQ(FlagsOf(s), (std::vector<int>{0, 1}));
  EXPECT_EQ(s.GetWindingFlag(), 1);
  EXPECT_EQ(s.GetKind(), CPolyShape::Polygonal);
}

TEST(PolyShapeRecord, BadDataLeavesTheOutlineAsItWas) {
  const QByteArray good =
      Hex("01 01000000 0200 ffff 0200 0700") + QByteArray("CDPoint") + Hex("0000803f 00000040 01");
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"ends inside the second corner", good + Hex("0180 0000")},
      {"count beyond the data", Hex("01 01000000 ff00")},
      {"a transform where a corner belongs",
       Hex("01 01000000 0100 ffff 0200 0900") + QByteArray("CTransfer") + Hex("64000000")},
      {"the same corner twice", good + Hex("0200")},
  };
  for (const Case& c : cases) {
    CPolyShape s = Shape(kSquare);
    s.SetKind(CPolyShape::Rectangular);
    CArchive in(c.bytes);
    EXPECT_THROW(s.Serialize(in), CArchiveException) << c.name;
    EXPECT_EQ(CornersOf(s), kSquare) << c.name;
    EXPECT_EQ(s.GetKind(), CPolyShape::Rectangular) << c.name;
  }
}
