#include "dxfimport/dxfoutlines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// Relative size of the tolerance. A rectangle of a few hundred units that
// misses its first corner by 1e-4 stays open; differences in the last digits
// of a coordinate are taken as equal.
constexpr double kRelativeTolerance = 1e-8;
// Largest angle of one straight piece of an arc (5 degrees: 72 pieces a circle).
constexpr double kArcStep = std::numbers::pi / 36;
// Bulges below this are straight segments.
constexpr double kStraightBulge = 1e-9;

bool Near(double ax, double ay, double bx, double by, double tolerance) {
  return std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance;
}

// End points of lines in square cells of twice the tolerance, kept in an
// open-addressing hash: points within the tolerance of a point lie in its cell
// or one of the eight around it. End point e is line e / 2, its start when e
// is even, its end when odd.
class EndPointGrid {
 public:
  EndPointGrid(const std::vector<DxfLine>& lines, const std::vector<char>& dropped,
               double tolerance)
      : lines_(lines), cell_(2 * tolerance), next_(2 * lines.size(), -1) {
    size_t capacity = 16;
    while (capacity < 4 * lines.size()) capacity *= 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    for (size_t line = 0; line < lines.size(); ++line) {
      if (dropped[line]) continue;
      for (int end = 0; end < 2; ++end) {
        const int32_t id = static_cast<int32_t>(2 * line + end);
        Slot& slot = find(cellOf(x(id)), cellOf(y(id)), true);
        next_[id] = slot.head;
        slot.head = id;
      }
    }
  }

  double x(int32_t id) const { return id % 2 ? lines_[id / 2].x2 : lines_[id / 2].x1; }
  double y(int32_t id) const { return id % 2 ? lines_[id / 2].y2 : lines_[id / 2].y1; }

  // Calls visit(id) for every end point in the cells around (px, py).
  template <typename Visit>
  void forNear(double px, double py, Visit visit) {
    const int64_t cx = cellOf(px);
    const int64_t cy = cellOf(py);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int32_t id = find(cx + dx, cy + dy, false).head; id >= 0; id = next_[id]) visit(id);
  }

 private:
  struct Slot {
    int64_t cx = 0;
    int64_t cy = 0;
    int32_t head = -1;
  };

  int64_t cellOf(double v) const { return static_cast<int64_t>(std::floor(v / cell_)); }

  Slot& find(int64_t cx, int64_t cy, bool insert) {
    uint64_t h = static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(cy) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.head < 0) {
        if (!insert) return empty_;
        slot.cx = cx;
        slot.cy = cy;
        return slot;
      }
      if (slot.cx == cx && slot.cy == cy) return slot;
    }
  }

  const std::vector<DxfLine>& lines_;
  double cell_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  std::vector<int32_t> next_;
  Slot empty_;
};

}  // namespace

double CDxfOutlines::Tolerance(const std::vector<DxfLine>& lines,
                               const std::vector<DxfPolygon>& polygons) {
  double minX = std::numeric_limits<double>::infinity();
  double minY = minX;
  double maxX = -minX;
  double maxY = -minX;
  auto add = [&](double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  for (const DxfLine& line : lines) {
    add(line.x1, line.y1);
    add(line.x2, line.y2);
  }
  for (const DxfPolygon& polygon : polygons)
    for (int i = 0; i < polygon.vertexCount(); ++i) add(polygon.x(i), polygon.y(i));
  if (minX > maxX) return std::numeric_limits<double>::min();
  const double size = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY),
                                maxX - minX, maxY - minY});
  // Never zero, so that cells of twice the tolerance have a size.
  return std::max(size * kRelativeTolerance, std::numeric_limits<double>::min());
}

void CDxfOutlines::AppendArc(DxfPolygon* polygon, double x1, double y1, double x2, double y2,
                             double bulge) {
  const double ux = x2 - x1;
  const double uy = y2 - y1;
  if (std::abs(bulge) < kStraightBulge || (ux == 0 && uy == 0)) {
    polygon->append(x2, y2);
    return;
  }
  // The centre lies on the chord's perpendicular bisector: from the chord's
  // middle along its left normal (-uy, ux) by (1 - b^2) / (4 b) of it.
  const double f = (1 - bulge * bulge) / (4 * bulge);
  const double cx = (x1 + x2) / 2 - uy * f;
  const double cy = (y1 + y2) / 2 + ux * f;
  const double radius = std::hypot(x1 - cx, y1 - cy);
  const double start = std::atan2(y1 - cy, x1 - cx);
  const double sweep = 4 * std::atan(bulge);
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
  for (int i = 1; i < pieces; ++i) {
    const double angle = start + sweep * i / pieces;
    polygon->append(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  polygon->append(x2, y2);  // exact, not recomputed
}

DxfPolygon CDxfOutlines::PolylineOutline(const std::vector<DxfVertex>& vertices, bool mirrorX) {
  DxfPolygon outline;
  const size_t count = vertices.size();
  if (count == 0) return outline;
  outline.append(vertices[0].x, vertices[0].y);
  // Every polyline is taken as closed, so the last vertex's bulge shapes the
  // segment back to the first; the closing point itself is not repeated.
  for (size_t i = 0; i < count; ++i) {
    const DxfVertex& from = vertices[i];
    const DxfVertex& to = vertices[(i + 1) % count];
    if (i + 1 < count) {
      AppendArc(&outline, from.x, from.y, to.x, to.y, from.bulge);
    } else if (count > 1 && std::abs(from.bulge) >= kStraightBulge) {
      AppendArc(&outline, from.x, from.y, to.x, to.y, from.bulge);
      outline.values.resize(outline.values.size() - 2);
    }
  }
  if (mirrorX)
    for (size_t i = 0; i < outline.values.size(); i += 2) outline.values[i] = -outline.values[i];
  return outline;
}

bool CDxfOutlines::Normalize(DxfPolygon* polygon, double tolerance) {
  std::vector<double>& v = polygon->values;
  size_t kept = 0;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if (kept > 0 && Near(v[i], v[i + 1], v[kept - 2], v[kept - 1], tolerance)) continue;
    v[kept++] = v[i];
    v[kept++] = v[i + 1];
  }
  while (kept >= 4 && Near(v[kept - 2], v[kept - 1], v[0], v[1], tolerance)) kept -= 2;
  v.resize(kept);
  const size_t n = kept / 2;
  if (n < 3) return false;
  // No area: nothing wider than a strip of the tolerance along the outline.
  double twiceArea = 0;
  double perimeter = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    twiceArea += v[2 * i] * v[2 * j + 1] - v[2 * j] * v[2 * i + 1];
    perimeter += std::hypot(v[2 * j] - v[2 * i], v[2 * j + 1] - v[2 * i + 1]);
  }
  return std::abs(twiceArea) / 2 > tolerance * perimeter;
}

void CDxfOutlines::JoinLines(std::vector<DxfLine>& lines, double tolerance,
                             std::vector<DxfPolygon>* out) {
  const size_t count = lines.size();
  std::vector<char> used(count, 0);
  for (size_t i = 0; i < count; ++i)
    if (Near(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, tolerance)) used[i] = 1;
  EndPointGrid grid(lines, used, tolerance);

  // A line that repeats an earlier one, in either direction, is dropped.
  for (size_t i = 0; i < count; ++i) {
    if (used[i]) continue;
    const DxfLine& line = lines[i];
    bool repeated = false;
    grid.forNear(line.x1, line.y1, [&](int32_t id) {
      const size_t other = static_cast<size_t>(id / 2);
      if (repeated || other >= i || used[other]) return;
      if (!Near(grid.x(id), grid.y(id), line.x1, line.y1, tolerance)) return;
      const int32_t far = id ^ 1;
      repeated = Near(grid.x(far), grid.y(far), line.x2, line.y2, tolerance);
    });
    if (repeated) used[i] = 1;
  }

  for (size_t first = 0; first < count; ++first) {
    if (used[first]) continue;
    used[first] = 1;
    DxfPolygon polygon;
    polygon.append(lines[first].x1, lines[first].y1);
    double openX = lines[first].x2;
    double openY = lines[first].y2;
    for (;;) {
      // The earliest remaining line with an end at the open end; of its two
      // ends the start is tried first.
      int32_t match = -1;
      grid.forNear(openX, openY, [&](int32_t id) {
        if (used[id / 2] || !Near(grid.x(id), grid.y(id), openX, openY, tolerance)) return;
        if (match < 0 || id < match) match = id;
      });
      if (match < 0) break;  // a dead end: the chain is dropped, its lines stay used
      used[match / 2] = 1;
      polygon.append(grid.x(match), grid.y(match));
      const int32_t far = match ^ 1;
      openX = grid.x(far);
      openY = grid.y(far);
      if (Near(openX, openY, polygon.x(0), polygon.y(0), tolerance)) {
        if (Normalize(&polygon, tolerance)) out->push_back(std::move(polygon));
        break;
      }
    }
  }
  lines.clear();
  lines.shrink_to_fit();
}
