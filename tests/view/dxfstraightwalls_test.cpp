// Rooms imported from a drawing whose walls are drawn in pieces: the
// vertices on a straight wall are no corners of the room.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "dxfimport/dxfoutlines.h"
#include "view/dxfroomimport.h"

namespace {

using Vertices = std::vector<std::pair<double, double>>;

// The corners of a w x h rectangle from (x0, y0), every wall cut into
// pieces of `piece` units.
Vertices Pieces(double x0, double y0, double w, double h, double piece) {
  const Vertices real = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  Vertices out;
  for (size_t i = 0; i < 4; ++i) {
    const auto [ax, ay] = real[i];
    const auto [bx, by] = real[(i + 1) % 4];
    const int n = static_cast<int>(std::lround(std::hypot(bx - ax, by - ay) / piece));
    for (int k = 0; k < n; ++k) out.emplace_back(ax + (bx - ax) * k / n, ay + (by - ay) * k / n);
  }
  return out;
}

DxfPolygon Polygon(const Vertices& vertices) {
  DxfPolygon p;
  for (const auto& [x, y] : vertices) p.append(x, y);
  return p;
}

// The same outline as LINE entities, one a piece.
DxfPolygon Joined(const Vertices& vertices) {
  std::vector<DxfLine> lines;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const auto [x1, y1] = vertices[i];
    const auto [x2, y2] = vertices[(i + 1) % vertices.size()];
    lines.push_back(DxfLine{x1, y1, x2, y2});
  }
  std::vector<DxfPolygon> out;
  CDxfOutlines::JoinLines(lines, &out, 0.01 / 1000);
  return out.size() == 1 ? out[0] : DxfPolygon();
}

// The shift of a drawing that is this one polygon at `scale` mm a unit.
CDxfRoomImport::Shift ShiftOf(const DxfPolygon& polygon, double scale) {
  CDxfDrawingPlace place;
  for (int i = 0; i < polygon.vertexCount(); ++i)
    place.add(0, polygon.x(i), polygon.y(i), polygon.x(i), polygon.y(i));
  CDxfDrawingPlace::Extent extent = place.whole(0);
  extent.minX *= scale;
  extent.minY *= scale;
  extent.maxX *= scale;
  extent.maxY *= scale;
  return CDxfRoomImport::DrawingShift(extent);
}

TEST(DxfStraightWalls, VerticesOnAStraightWallAreNoCorners) {
  Vertices slope = {{0, 0}, {7.3, 0}, {7.3, 5.1}, {0, 5.1}};
  // The top wall rises 1 m over its length, in 7 pieces that end between
  // whole millimetres.
  Vertices sloped = {{0, 0}, {7.3, 0}};
  for (int k = 0; k <= 7; ++k) sloped.emplace_back(7.3 - 7.3 * k / 7, 5.1 + 1.0 * k / 7);
  Vertices bent = slope;
  bent.insert(bent.begin() + 1, {3.65, 0.002});  // 2 mm off: a corner
  Vertices hair = slope;
  hair.insert(hair.begin() + 1, {3.65, 0.000005});  // 0.005 mm off: none
  const struct {
    const char* name;
    DxfPolygon polygon;
    int corners;
    double area;  // mm²
  } cases[] = {
      {"a polyline of 1 mm pieces", Polygon(Pieces(0, 0, 7.3, 5.1, 0.001)), 4, 7300.0 * 5100},
      {"lines of 1 mm pieces", Joined(Pieces(0, 0, 7.3, 5.1, 0.001)), 4, 7300.0 * 5100},
      {"far from the origin", Polygon(Pieces(3.5e5, 5.8e6, 7.3, 5.1, 0.01)), 4, 7300.0 * 5100},
      {"a sloped wall in pieces", Polygon(sloped), 4, 7300.0 * 5100 + 7300.0 * 1000 / 2},
      {"a vertex 2 mm off the wall", Polygon(bent), 5, 7300.0 * 5100 + 7300.0 * 2 / 2},
      {"a vertex 0.005 mm off the wall", Polygon(hair), 4, 7300.0 * 5100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDxfImport::DxfLayer layer;
    layer.polygons.push_back(c.polygon);
    const std::vector<CPolyShape> rooms =
        CDxfRoomImport::Outlines(layer, 1000, ShiftOf(c.polygon, 1000));
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].GetPointCount(), c.corners);
    // Whole millimetres, the fractions dropped: a wall may move by 1 mm.
    EXPECT_NEAR(CDxfRoomImport::Area(rooms[0]), c.area, 2 * (7300 + 5100));
  }
}

// Sizes in metres that binary numbers hold a hair short (2.01 m from 0.3 m
// is 2009.9999999999998 mm) keep their last millimetre.
TEST(DxfStraightWalls, SizesInMetresKeepTheirLastMillimetre) {
  const struct {
    double x0, y0, w, h;
  } cases[] = {{0.3, 0.7, 2.01, 0.6}, {1.1, 0.1, 1.2, 2.01}, {0.0, 0.0, 7.3, 5.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " m");
    CDxfImport::DxfLayer layer;
    layer.polygons.push_back(
        Polygon({{c.x0, c.y0}, {c.x0 + c.w, c.y0}, {c.x0 + c.w, c.y0 + c.h}, {c.x0, c.y0 + c.h}}));
    const std::vector<CPolyShape> rooms = CDxfRoomImport::Outlines(layer, 1000);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(CDxfRoomImport::Area(rooms[0]), std::round(c.w * 1000) * std::round(c.h * 1000));
  }
}

}  // namespace
