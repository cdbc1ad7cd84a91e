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
// Bulges below this are straight segments; so are bulges above the other
// limit, which no drawing writes (a circle through two points a chord apart
// whose radius is a million times the chord).
constexpr double kStraightBulge = 1e-9;
constexpr double kLargestBulge = 1e6;

bool Near(double ax, double ay, double bx, double by, double tolerance) {
  return std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance;
}

// Points in square cells of twice the tolerance, kept in an open-addressing
// hash: points within the tolerance of a point lie in its cell or in one of
// the eight around it. Each point carries an id; ids of one cell are chained.
class PointHash {
 public:
  PointHash(double tolerance, size_t expected) : cell_(2 * tolerance) {
    size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
  }

  void insert(double x, double y, int32_t id) {
    if (static_cast<size_t>(id) >= next_.size()) next_.resize(static_cast<size_t>(id) + 1, -1);
    if (2 * ++used_ > slots_.size()) grow();
    Slot& slot = find(cellOf(x), cellOf(y), true);
    next_[id] = slot.head;
    slot.head = id;
  }

  // Calls visit(id) for every point in the cells around (x, y).
  template <typename Visit>
  void forNear(double x, double y, Visit visit) const {
    const int64_t cx = cellOf(x);
    const int64_t cy = cellOf(y);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int32_t id = findConst(cx + dx, cy + dy); id >= 0; id = next_[id]) visit(id);
  }

 private:
  struct Slot {
    int64_t cx = 0;
    int64_t cy = 0;
    int32_t head = -1;
  };

  int64_t cellOf(double v) const { return static_cast<int64_t>(std::floor(v / cell_)); }

  size_t indexOf(int64_t cx, int64_t cy) const {
    uint64_t h = static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(cy) * 0xC2B2AE3D27D4EB4Full;
    return (h ^ (h >> 31)) & mask_;
  }

  Slot& find(int64_t cx, int64_t cy, bool insert) {
    for (size_t i = indexOf(cx, cy);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.head < 0) {
        if (insert) {
          slot.cx = cx;
          slot.cy = cy;
        }
        return slot;
      }
      if (slot.cx == cx && slot.cy == cy) return slot;
    }
  }

  int32_t findConst(int64_t cx, int64_t cy) const {
    for (size_t i = indexOf(cx, cy);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.head < 0) return -1;
      if (slot.cx == cx && slot.cy == cy) return slot.head;
    }
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.head >= 0) find(slot.cx, slot.cy, true).head = slot.head;
  }

  double cell_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;  // points inserted: never fewer than the cells in use
  std::vector<int32_t> next_;
};

// End point e of the lines: line e / 2, its start when e is even, else its end.
double EndX(const std::vector<DxfLine>& lines, int32_t e) {
  return e % 2 ? lines[e / 2].x2 : lines[e / 2].x1;
}
double EndY(const std::vector<DxfLine>& lines, int32_t e) {
  return e % 2 ? lines[e / 2].y2 : lines[e / 2].y1;
}

// Outlines found so far, found again by any of their vertices.
class OutlineSet {
 public:
  explicit OutlineSet(double tolerance) : tolerance_(tolerance), vertices_(tolerance, 64) {}

  // True when `polygon` has the corners of an outline added before, in the
  // same or the opposite direction, from any starting corner.
  bool contains(const std::vector<DxfPolygon>& outlines, const DxfPolygon& polygon) const {
    bool found = false;
    vertices_.forNear(polygon.x(0), polygon.y(0), [&](int32_t id) {
      if (found) return;
      const DxfPolygon& other = outlines[owner_[id]];
      const int n = polygon.vertexCount();
      const int k = corner_[id];
      if (other.vertexCount() != n ||
          !Near(other.x(k), other.y(k), polygon.x(0), polygon.y(0), tolerance_))
        return;
      for (int step : {1, n - 1}) {
        bool same = true;
        for (int i = 1; i < n && same; ++i) {
          const int j = (k + step * i) % n;
          same = Near(other.x(j), other.y(j), polygon.x(i), polygon.y(i), tolerance_);
        }
        found = found || same;
      }
    });
    return found;
  }

  void add(const DxfPolygon& polygon, size_t index) {
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      vertices_.insert(polygon.x(i), polygon.y(i), static_cast<int32_t>(owner_.size()));
      owner_.push_back(index);
      corner_.push_back(i);
    }
  }

 private:
  double tolerance_;
  PointHash vertices_;
  std::vector<size_t> owner_;
  std::vector<int> corner_;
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
  const double size = std::max(
      {std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY), maxX - minX, maxY - minY});
  // Never zero, so that cells of twice the tolerance have a size.
  return std::max(size * kRelativeTolerance, std::numeric_limits<double>::min());
}

void CDxfOutlines::AppendArc(DxfPolygon* polygon, double x1, double y1, double x2, double y2,
                             double bulge) {
  const double ux = x2 - x1;
  const double uy = y2 - y1;
  if (std::abs(bulge) < kStraightBulge || std::abs(bulge) > kLargestBulge || (ux == 0 && uy == 0)) {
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
  PointHash ends(tolerance, 2 * count);
  for (size_t i = 0; i < count; ++i) {
    const DxfLine& line = lines[i];
    if (Near(line.x1, line.y1, line.x2, line.y2, tolerance)) {
      used[i] = 1;  // no length
      continue;
    }
    ends.insert(line.x1, line.y1, static_cast<int32_t>(2 * i));
    ends.insert(line.x2, line.y2, static_cast<int32_t>(2 * i + 1));
  }
  // Calls visit(f) for the end points f of other remaining lines at end point e.
  auto forMeeting = [&](int32_t e, auto visit) {
    const double x = EndX(lines, e);
    const double y = EndY(lines, e);
    ends.forNear(x, y, [&](int32_t f) {
      if (f / 2 != e / 2 && !used[f / 2] && Near(EndX(lines, f), EndY(lines, f), x, y, tolerance))
        visit(f);
    });
  };

  // A line with a loose end is in no closed outline, nor is a line that then
  // has one: they are set aside first, so that no chain wanders into them.
  std::vector<int32_t> meeting(2 * count, 0);
  std::vector<size_t> loose;
  for (size_t i = 0; i < count; ++i) {
    if (used[i]) continue;
    for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)})
      forMeeting(e, [&](int32_t) { ++meeting[e]; });
  }
  for (size_t i = 0; i < count; ++i)
    if (!used[i] && (meeting[2 * i] == 0 || meeting[2 * i + 1] == 0)) loose.push_back(i);
  for (size_t i : loose) used[i] = 1;
  while (!loose.empty()) {
    const size_t i = loose.back();
    loose.pop_back();
    for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)})
      forMeeting(e, [&](int32_t f) {
        if (--meeting[f] == 0) {
          used[f / 2] = 1;
          loose.push_back(static_cast<size_t>(f / 2));
        }
      });
  }

  // Two lines are copies when their ends meet pairwise, in either direction.
  auto copies = [&](size_t a, size_t b) {
    const DxfLine& p = lines[a];
    const DxfLine& q = lines[b];
    return (Near(p.x1, p.y1, q.x1, q.y1, tolerance) && Near(p.x2, p.y2, q.x2, q.y2, tolerance)) ||
           (Near(p.x1, p.y1, q.x2, q.y2, tolerance) && Near(p.x2, p.y2, q.x1, q.y1, tolerance));
  };

  OutlineSet found(tolerance);
  std::vector<size_t> chain;
  for (size_t first = 0; first < count; ++first) {
    if (used[first]) continue;
    used[first] = 1;
    chain.assign(1, first);
    DxfPolygon polygon;
    polygon.append(lines[first].x1, lines[first].y1);
    int32_t open = static_cast<int32_t>(2 * first + 1);
    bool closed = false;
    while (!closed) {
      // The earliest remaining line with an end at the open end; of its two
      // ends the start is tried first.
      int32_t match = -1;
      forMeeting(open, [&](int32_t f) {
        if ((match < 0 || f < match) && !copies(static_cast<size_t>(f / 2), chain.back()))
          match = f;  // a copy of the last line would only lead back
      });
      if (match < 0) break;
      chain.push_back(static_cast<size_t>(match / 2));
      used[match / 2] = 1;
      polygon.append(EndX(lines, match), EndY(lines, match));
      open = match ^ 1;
      closed = Near(EndX(lines, open), EndY(lines, open), polygon.x(0), polygon.y(0), tolerance);
    }
    if (!closed) {
      // A dead end: the chain is dropped, but its lines other than the first
      // stay free for the outlines they may still close.
      for (size_t k = 1; k < chain.size(); ++k) used[chain[k]] = 0;
      continue;
    }
    if (Normalize(&polygon, tolerance) && !found.contains(*out, polygon)) {
      out->push_back(std::move(polygon));
      found.add(out->back(), out->size() - 1);
    }
  }
  lines.clear();
  lines.shrink_to_fit();
}
