#include "geometry/straightwalls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "geometry/polyshape.h"

namespace {

struct Vec {
  double x = 0.0;
  double y = 0.0;
};

Vec At(std::span<const double> xy, size_t i) { return Vec{xy[2 * i], xy[2 * i + 1]}; }

// The directions of a wall from a kept corner (the origin) that pass within
// the tolerance of every corner added since, as angles from the direction
// to the first of them that constrains anything.
class Wedge {
 public:
  Wedge(Vec origin, double tolerance) : m_origin(origin), m_tolerance(tolerance) {}

  // Whether the wall from the origin to `p` passes within the tolerance of
  // every corner added, and reaches at least as far as the farthest.
  bool Admits(Vec p) const {
    const double dx = p.x - m_origin.x;
    const double dy = p.y - m_origin.y;
    if (!(std::hypot(dx, dy) >= m_far)) return false;
    if (!m_constrained) return true;
    const double a = Angle(dx, dy);
    return a >= m_low && a <= m_high;
  }

  // Adds a corner to pass near; false when no wall from the origin can pass
  // near every corner added, or when the corner turns back toward the
  // origin by more than the tolerance (a fold, not noise).
  bool Add(Vec p) {
    const double dx = p.x - m_origin.x;
    const double dy = p.y - m_origin.y;
    const double d = std::hypot(dx, dy);
    if (!(d >= m_far - m_tolerance)) return false;
    m_far = std::max(m_far, d);
    // A corner this close to the origin lies near any wall from it.
    if (!(d > m_tolerance)) return true;
    if (!m_constrained) {
      m_rx = dx / d;
      m_ry = dy / d;
      m_constrained = true;
    }
    const double a = Angle(dx, dy);
    // A wall passing exactly the tolerance from the corner bounds the wedge:
    // its angle and this one are equal but for their rounding, so the wedge
    // is widened by far more than that and far less than anything drawn.
    const double half = std::asin(std::min(1.0, m_tolerance * (1.0 + 1e-9) / d));
    m_low = std::max(m_low, a - half);
    m_high = std::min(m_high, a + half);
    return m_low <= m_high;
  }

 private:
  double Angle(double dx, double dy) const {
    return std::atan2(m_rx * dy - m_ry * dx, m_rx * dx + m_ry * dy);
  }

  Vec m_origin;
  double m_tolerance;
  double m_far = 0.0;
  bool m_constrained = false;
  double m_rx = 1.0;
  double m_ry = 0.0;
  double m_low = -std::numeric_limits<double>::infinity();
  double m_high = std::numeric_limits<double>::infinity();
};

// One walk round the ring from `start`, which is kept. From each kept
// corner the walk looks ahead as long as some wall from it can pass near
// every corner on the way, and keeps the farthest corner such a wall can
// end at: noise that zig-zags about the line of a wall goes with the
// wall, though no single corner lies on the line to the next. The look
// ahead ends at a fixed corner, and seldom runs more than a corner or two
// past the corner kept (a real corner closes the wedge at once).
std::vector<char> WalkFrom(std::span<const double> xy, size_t start, double tolerance,
                           std::span<const char> fixed) {
  const size_t n = xy.size() / 2;
  std::vector<char> keep(n, 0);
  keep[start] = 1;
  size_t at = 0;  // steps from the start to the corner kept last
  while (at < n) {
    Wedge wedge(At(xy, (start + at) % n), tolerance);
    size_t best = at + 1;
    for (size_t k = at + 1; k <= n; ++k) {
      const size_t i = (start + k) % n;
      const Vec p = At(xy, i);
      if (wedge.Admits(p)) best = k;
      if (k == n || (!fixed.empty() && fixed[i])) break;
      if (!wedge.Add(p)) break;
    }
    keep[(start + best) % n] = 1;
    at = best;
  }
  return keep;
}

// The corner that stands farthest off the line between its neighbours, and
// that distance. A corner that a walk drops lies, with its two neighbours,
// within the tolerance of one wall and turns back by no more than the
// tolerance: it stands less than three times the tolerance off their line.
// One farther off is a real corner whatever the walls around it.
std::pair<size_t, double> SharpestCorner(std::span<const double> xy) {
  const size_t n = xy.size() / 2;
  std::pair<size_t, double> sharpest{0, -1.0};
  for (size_t i = 0; i < n; ++i) {
    const Vec a = At(xy, (i + n - 1) % n);
    const Vec p = At(xy, i);
    const Vec b = At(xy, (i + 1) % n);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double off =
        length > 0.0 ? std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length
                     : std::hypot(p.x - a.x, p.y - a.y);
    if (off > sharpest.second) sharpest = {i, off};
  }
  return sharpest;
}

// Of two values taken as one, the one nearer a whole number; then the one
// nearer 0; then the first.
float Rounder(float a, float b) {
  const double da = std::fabs(a - std::nearbyint(static_cast<double>(a)));
  const double db = std::fabs(b - std::nearbyint(static_cast<double>(b)));
  if (da != db) return da < db ? a : b;
  if (std::fabs(a) != std::fabs(b)) return std::fabs(a) < std::fabs(b) ? a : b;
  return a;
}

double TwiceArea(const std::vector<CDPoint>& corners) {
  double sum = 0.0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const CDPoint& a = corners[i];
    const CDPoint& b = corners[(i + 1) % corners.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

double Perimeter(const std::vector<CDPoint>& corners) {
  double sum = 0.0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const CDPoint& a = corners[i];
    const CDPoint& b = corners[(i + 1) % corners.size()];
    sum += std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
  }
  return sum;
}

// How far a point stands off whole millimetres, in x and y together.
double OffWhole(Vec p) {
  return std::fabs(p.x - std::nearbyint(p.x)) + std::fabs(p.y - std::nearbyint(p.y));
}

// Of corners i and j taken as one, the one nearer whole millimetres; then
// the one nearer the origin; then the one given first.
size_t RounderCorner(std::span<const double> xy, size_t i, size_t j) {
  const Vec a = At(xy, i);
  const Vec b = At(xy, j);
  if (OffWhole(a) != OffWhole(b)) return OffWhole(a) < OffWhole(b) ? i : j;
  const double ra = std::fabs(a.x) + std::fabs(a.y);
  const double rb = std::fabs(b.x) + std::fabs(b.y);
  if (ra != rb) return ra < rb ? i : j;
  return std::min(i, j);
}

// Whether corner i of the ring is the corner before it given again.
bool Repeats(std::span<const double> xy, size_t i, double tolerance) {
  const size_t n = xy.size() / 2;
  const Vec a = At(xy, (i + n - 1) % n);
  const Vec b = At(xy, i);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double reach = RepeatReach(tolerance);
  return dx * dx + dy * dy <= reach * reach;
}

// The corners of the ring that stand for the runs of corners given again
// (Repeats: a corner given twice, or again a hair off itself), in ring order from the start of a
// run: the corner of each run nearest whole millimetres, so that which of them stays does not
// depend on the way round the ring was given (of a run across the end of the
// ring, the one at the head when they are alike), or the last of a run holding a
// fixed corner (whose flag then holds for the wall after the run). Empty
// when every corner repeats the one before it.
std::vector<size_t> OneCornerOfEachRun(std::span<const double> xy, double tolerance,
                                       std::span<const char> fixed) {
  const size_t n = xy.size() / 2;
  auto repeats = [&](size_t i) { return Repeats(xy, i, tolerance); };
  size_t start = 0;
  while (start < n && repeats(start)) ++start;
  if (start == n) return {};
  std::vector<size_t> ones;
  for (size_t k = 0; k < n;) {
    size_t one = (start + k) % n;
    bool holdsFixed = !fixed.empty() && fixed[one];
    size_t last = one;
    for (++k; k < n && repeats((start + k) % n); ++k) {
      const size_t i = (start + k) % n;
      holdsFixed = holdsFixed || (!fixed.empty() && fixed[i]);
      one = RounderCorner(xy, one, i);
      last = i;
    }
    ones.push_back(holdsFixed ? last : one);
  }
  return ones;
}

// 0, 1, ..., n - 1: every corner kept.
std::vector<size_t> EveryIndex(size_t n) {
  std::vector<size_t> every(n);
  for (size_t i = 0; i < n; ++i) every[i] = i;
  return every;
}

// CornersOffStraightWalls on a ring without repeated corners.
std::vector<size_t> CornersOffStraightWallsOnce(std::span<const double> xy, double tolerance,
                                                std::span<const char> fixed) {
  const size_t n = xy.size() / 2;
  const auto all = [n] { return EveryIndex(n); };
  if (n < 4) return all();

  // The walk starts from a real corner where one is sure to be: from a
  // corner on a wall, noise about the wall would keep every corner after it.
  const auto [sharpest, off] = SharpestCorner(xy);
  std::vector<char> keep;
  const auto firstFixed = std::find(fixed.begin(), fixed.end(), char(1));
  if (off > 3.0 * tolerance) {
    keep = WalkFrom(xy, sharpest, tolerance, fixed);
  } else if (firstFixed != fixed.end()) {
    keep = WalkFrom(xy, static_cast<size_t>(firstFixed - fixed.begin()), tolerance, fixed);
  } else {
    // The first corner may itself lie on a straight wall: the walk is done
    // again from the first corner the walk from it kept after it.
    keep = WalkFrom(xy, 0, tolerance, fixed);
    const auto second = std::find(keep.begin() + 1, keep.end(), char(1));
    if (second == keep.end()) return all();
    keep = WalkFrom(xy, static_cast<size_t>(second - keep.begin()), tolerance, fixed);
  }
  std::vector<size_t> kept;
  for (size_t i = 0; i < n; ++i)
    if (keep[i]) kept.push_back(i);
  if (kept.size() < 3) return all();
  return kept;
}

}  // namespace

std::vector<size_t> CornersOffStraightWalls(std::span<const double> xy, double tolerance,
                                            std::span<const char> fixed) {
  const size_t n = xy.size() / 2;
  const auto all = [n] { return EveryIndex(n); };
  if (n < 3) return all();
  for (double v : xy)
    if (!std::isfinite(v)) return all();
  if (!fixed.empty() && fixed.size() != n) fixed = {};

  // A corner given twice, or again within the tolerance of itself, is one
  // corner; the walls are found on the ring of those corners.
  bool anyRepeat = false;
  for (size_t i = 0; i < n && !anyRepeat; ++i) anyRepeat = Repeats(xy, i, tolerance);
  if (!anyRepeat) return CornersOffStraightWallsOnce(xy, tolerance, fixed);
  const std::vector<size_t> ones = OneCornerOfEachRun(xy, tolerance, fixed);
  if (ones.size() < 3) return all();
  std::vector<double> onesXy;
  std::vector<char> onesFixed;
  for (size_t i : ones) {
    onesXy.push_back(xy[2 * i]);
    onesXy.push_back(xy[2 * i + 1]);
    if (!fixed.empty()) onesFixed.push_back(fixed[i]);
  }
  std::vector<size_t> kept;
  for (size_t j : CornersOffStraightWallsOnce(onesXy, tolerance, onesFixed))
    kept.push_back(ones[j]);
  std::sort(kept.begin(), kept.end());
  return kept;
}

void CopyWithStraightWalls(const CPolyShape& outline, CPolyShape& out) {
  out.RemoveAllPoints();
  out.SetWindingFlag(outline.GetWindingFlag());
  out.SetKind(outline.GetKind());
  CopyWithStraightWalls(outline.GetPointList(), out.GetPointList());
}

void CopyWithStraightWalls(const CPolyShape::PointList& corners, CPolyShape::PointList& out) {
  out.RemoveAll();
  std::vector<const CDPoint*> source;
  std::vector<double> xy;
  source.reserve(corners.GetCount());
  xy.reserve(2 * corners.GetCount());
  for (const auto& c : corners) {
    source.push_back(c.get());
    xy.push_back(c->x);
    xy.push_back(c->y);
  }
  const double tolerance = GeometryToleranceAt(ReachOf(corners));
  std::vector<CDPoint> kept;
  for (size_t i : CornersOffStraightWalls(xy, tolerance)) kept.push_back(*source[i]);
  // Neighbours a hair apart in x or y are taken as level or plumb.
  const size_t m = kept.size();
  if (m >= 3) {
    for (size_t i = 0; i < m; ++i) {
      CDPoint& a = kept[i];
      CDPoint& b = kept[(i + 1) % m];
      if (a.x != b.x && std::fabs(static_cast<double>(a.x) - b.x) <= tolerance)
        a.x = b.x = Rounder(a.x, b.x);
      if (a.y != b.y && std::fabs(static_cast<double>(a.y) - b.y) <= tolerance)
        a.y = b.y = Rounder(a.y, b.y);
    }
  }
  // A sliver that the snapping would flatten stays as it was given.
  if (!(std::fabs(TwiceArea(kept)) > tolerance * Perimeter(kept))) {
    kept.clear();
    for (const CDPoint* c : source) kept.push_back(*c);
  }
  for (const CDPoint& c : kept) out.AddTail(std::make_unique<CDPoint>(c));
}
