/*
 * Checks the adapter through which outline code adds, visits and removes dimension lines held in a
 * COwningList. The first test drives it by hand. The second lets a polygonal square create its
 * wall dimensions through it and then drop the one crossed by a new corner.
 */
#include "document/dimlinelistadapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "geometry/polyshape.h"

namespace {

CPolyShape Square() {
  CPolyShape shape;
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}})
    shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  shape.SetKind(CPolyShape::Polygonal);
  return shape;
}

}  // namespace

TEST(DimLineListAdapter, AddsAtTheHeadAndReadsTheEndPoints) {
  COwningList<CDimLine> lines;
  CDimLineListAdapter adapter(lines);
  // Offsets are doubles in tenths and read back as 200 and -400; kind 4 reads back as automatic.
  adapter.AddHead(CDPoint(0, 0), CDPoint(1000, 0), CDPoint(0, 0), CDPoint(1000, 0), 2000.0, 1);
  adapter.AddHead(CDPoint(0, 0), CDPoint(0, 500), CDPoint(0, 0), CDPoint(0, 500), -4000.0, 4);
  // Each line goes to the head, so the first one added ends up at the tail.
  ASSERT_EQ(adapter.GetCount(), 2u);
  EXPECT_EQ(lines.GetHead()->GetType(), CDimLine::Automatic);
  EXPECT_EQ(lines.GetHead()->GetOffset(), -400);
  EXPECT_EQ(lines.GetTail()->GetOffset(), 200);

  adapter.AddHead(CDPoint(5, 5), CDPoint(6, 6), CDPoint(5, 5), CDPoint(6, 6), 0.0, 1);
  // Every line's end points, from the head on.
  std::vector<std::pair<CFPoint, CFPoint>> seen;
  // Visits head to tail, so the line added last comes first.
  adapter.ForEachLine([&](const CFPoint& a, const CFPoint& b) { seen.emplace_back(a, b); });
  EXPECT_EQ(seen, (std::vector<std::pair<CFPoint, CFPoint>>{{CFPoint(5, 5), CFPoint(6, 6)},
                                                            {CFPoint(0, 0), CFPoint(0, 500)},
                                                            {CFPoint(0, 0), CFPoint(1000, 0)}}));

  // The lines accepted go; the others keep their order.
  adapter.RemoveLines([](const CFPoint& a, const CFPoint& b) { return a == b || b.y == 500; });
  // Only the line to (0, 500) matches, leaving (5, 5)-(6, 6) with offset 0 at the head.
  ASSERT_EQ(adapter.GetCount(), 2u);
  EXPECT_EQ(lines.GetHead()->GetOffset(), 0);
  EXPECT_EQ(lines.GetTail()->GetOffset(), 200);
  adapter.RemoveLines([](const CFPoint&, const CFPoint&) { return true; });
  EXPECT_EQ(adapter.GetCount(), 0u);
}

TEST(DimLineListAdapter, OutlineCreatesAndRemovesWallDimensions) {
  CPolyShape shape = Square();
  COwningList<CDimLine> lines;
  CDimLineListAdapter adapter(lines);
  // One aligned dimension per wall of the square, 200 from its wall on one side or the other.
  shape.CreateWallDimensions(adapter);
  ASSERT_EQ(lines.GetCount(), 4u);
  for (const auto& line : lines) {
    EXPECT_EQ(line->GetType(), CDimLine::Aligned);
    EXPECT_EQ(std::abs(line->GetOffset()), 200);
    EXPECT_EQ(line->GetSideLineStyle(), CDimLine::DashedSideLines);
  }
  // A second call must not add another dimension to walls that already have one.
  shape.CreateWallDimensions(adapter);
  EXPECT_EQ(lines.GetCount(), 4u);

  // A new corner in the top wall drops the dimension of that wall.
  auto pos = std::next(shape.GetPointList().begin());
  shape.InsertAfter(pos, CFPoint(500, 1000));
  shape.RemoveDimensionsAcrossCorner(adapter, CFPoint(500, 1000));
  EXPECT_EQ(lines.GetCount(), 3u);
  for (const auto& line : lines) {
    CFPoint first, second;
    line->GetEndPoints(first, second);
    EXPECT_FALSE(first.y == 1000 && second.y == 1000);
  }
}
