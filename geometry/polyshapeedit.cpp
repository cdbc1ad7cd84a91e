// Editing operations of CPolyShape: corner moves and their checks, rectangles
// and ellipses from a mouse drag, walls by length and angle, rotation,
// perimeter toggling and wall dimension lines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "geometry/dimlinelist.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/rounding.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951471995;

bool InUnitRange(double v) { return v >= 0.0 && v <= 1.0; }

bool IsTouch(double paramB, double paramA) {
  return InUnitRange(paramB) && InUnitRange(paramA) && (paramB == 1.0 || paramA == 1.0);
}

// Drops the fraction toward zero.
double Trunc(double v) { return std::trunc(v); }

}  // namespace

void CPolyShape::MoveCorner(const CFPoint& q, POSITION pos) {
  if (pos == m_points.end()) return;
  if (m_kind == Rectangular) {
    // The opposite corner: the last corner that is neither the moved one nor
    // one of its neighbours.
    auto prev = (pos == m_points.begin()) ? std::prev(m_points.end()) : std::prev(pos);
    auto next = (std::next(pos) == m_points.end()) ? m_points.begin() : std::next(pos);
    const CDPoint* opposite = nullptr;
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
      if (it != pos && it != prev && it != next) opposite = it->get();
    if (opposite) {
      const CDPoint keep = *opposite;
      RemoveAllPoints();
      AddHead(keep);
      MakeRectangle(q);
      Normalize();
      return;
    }
    // Fewer than four corners: there is no rectangle to keep; move the corner.
  }
  (*pos)->x = q.x;
  (*pos)->y = q.y;
}

void CPolyShape::MakeRectangle(const CFPoint& q) {
  if (m_points.IsEmpty()) return;
  const CDPoint first = *m_points.GetHead();
  RemoveAllPoints();
  m_points.AddTail(std::make_unique<CDPoint>(first.x, q.y));
  m_points.AddTail(std::make_unique<CDPoint>(q.x, q.y));
  m_points.AddTail(std::make_unique<CDPoint>(q.x, first.y));
  m_points.AddTail(std::make_unique<CDPoint>(first.x, first.y));
}

void CPolyShape::MakeEllipse(const CFPoint& a, const CFPoint& b, bool span) {
  if (m_points.IsEmpty()) return;
  RemoveAllPoints();
  double x0, x1, y0, y1;  // left, right, top, bottom
  if (span) {
    x0 = std::min(a.x, b.x);
    x1 = std::max(a.x, b.x);
    y0 = std::max(a.y, b.y);
    y1 = std::min(a.y, b.y);
  } else {
    const double dx = std::fabs(static_cast<double>(a.x) - b.x);
    const double dy = std::fabs(static_cast<double>(a.y) - b.y);
    x0 = a.x - dx;
    x1 = a.x + dx;
    y0 = a.y + dy;
    y1 = a.y - dy;
  }
  auto add = [this](double x, double y) { m_points.AddTail(std::make_unique<CDPoint>(x, y)); };
  if (x0 == x1 || y0 == y1) {
    if (span) {
      add(a.x, a.y);
      add(b.x, b.y);
      add(a.x, a.y);
    } else {
      add(x0, y0);
      add(x1, y1);
      add(x0, y0);
    }
    return;
  }
  const CFPoint C((x1 - x0) / 2 + x0, (y1 - y0) / 2 + y0);
  const CFPoint L(x0, C.y), R(x1, C.y), T(C.x, y0), B(C.x, y1), K(x1, y0);
  const double h = Distance(T, K) / 4.0;
  const double v = Distance(T, C) / 4.0;
  // X[i] is a point of the top-right quarter; i = 1 lies next to R, 3 next to T.
  CFPoint X[4];
  for (int i = 1; i <= 3; ++i) {
    const CFPoint U(K.x - i * h, T.y);
    const CFPoint V(C.x, C.y + i * v);
    IntersectLines(R, U, L, V, &X[i]);
  }
  auto mirrorY = [&](const CFPoint& p) { return CFPoint(p.x, 2.0 * C.y - p.y); };
  auto mirrorX = [&](const CFPoint& p) { return CFPoint(2.0 * C.x - p.x, p.y); };
  auto mirrorXY = [&](const CFPoint& p) { return CFPoint(2.0 * C.x - p.x, 2.0 * C.y - p.y); };
  auto addPoint = [&](const CFPoint& p) { add(p.x, p.y); };
  // Clockwise when y points up, from the bottom.
  addPoint(B);
  for (int i = 3; i >= 1; --i) addPoint(mirrorXY(X[i]));
  addPoint(L);
  for (int i = 1; i <= 3; ++i) addPoint(mirrorX(X[i]));
  addPoint(T);
  for (int i = 3; i >= 1; --i) addPoint(X[i]);
  addPoint(R);
  for (int i = 1; i <= 3; ++i) addPoint(mirrorY(X[i]));
}

bool CPolyShape::CanMoveCorner(const CFPoint& q, const CFPoint* old) const {
  if (m_points.GetCount() < 2 || m_kind == Area) return true;

  // M: the corner at `old` (last match); P and N its neighbours. Without a
  // corner to move, the new corner joins the first corner on both sides.
  const CDPoint* first = m_points.GetHead();
  const CDPoint* P = first;
  const CDPoint* N = first;
  bool moving = false;
  if (old) {
    auto m = m_points.end();
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
      if (**it == *old) m = it;
    if (m != m_points.end()) {
      moving = true;
      P = (m == m_points.begin()) ? m_points.GetTail() : std::prev(m)->get();
      N = (std::next(m) == m_points.end()) ? first : std::next(m)->get();
    }
  }
  if (q == *P || q == *N) return false;

  // Every wall with the moved corner at its new place. A corner being moved
  // is part of a closed outline, so the closing wall takes part as well; a new
  // corner extends an open outline, which has no closing wall yet.
  auto at = [&](const CDPoint* c) -> CFPoint {
    if (moving && *c == *old) return q;
    return *c;
  };
  auto testWall = [&](const CDPoint* w1, const CDPoint* w2) {
    const CFPoint e1 = at(w1), e2 = at(w2);
    const bool hasP = w1 == P || w2 == P;
    const bool hasN = w1 == N || w2 == N;
    double paramB = 0.0, paramA = 0.0;
    if (w1 != P) {
      if (IntersectSegments(e1, e2, *P, q, &paramB, &paramA) != 0) return false;
      if (!hasP && IsTouch(paramB, paramA) && (!moving || !hasN)) return false;
    }
    if (w2 != N) {
      if (IntersectSegments(e1, e2, q, *N, &paramB, &paramA) != 0) return false;
      if (!hasN && IsTouch(paramB, paramA) && (!moving || !hasP)) return false;
    }
    return true;
  };
  for (auto w1 = m_points.begin(); std::next(w1) != m_points.end(); ++w1)
    if (!testWall(w1->get(), std::next(w1)->get())) return false;
  if (moving && !testWall(m_points.GetTail(), first)) return false;
  return true;
}

bool CPolyShape::CanMoveCornerPast(const CFPoint& q, const CPolyShape& other,
                                   const CFPoint* old) const {
  if (&other == this || m_points.IsEmpty()) return true;
  const CDPoint* first = m_points.GetHead();
  const CDPoint* P = first;
  const CDPoint* N = first;
  if (old) {
    auto m = m_points.end();
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
      if (**it == *old) m = it;
    if (m != m_points.end()) {
      P = (m == m_points.begin()) ? m_points.GetTail() : std::prev(m)->get();
      N = (std::next(m) == m_points.end()) ? first : std::next(m)->get();
    }
  }
  if (q == *P || q == *N) return false;
  if (other.m_points.IsEmpty()) return true;
  auto w1 = std::prev(other.m_points.end());
  for (auto w2 = other.m_points.begin(); w2 != other.m_points.end(); w1 = w2, ++w2) {
    double paramB = 0.0, paramA = 0.0;
    if (IntersectSegments(**w1, **w2, *P, q, &paramB, &paramA) != 0) return false;
    if (IsTouch(paramB, paramA)) return false;
    if (IntersectSegments(**w1, **w2, q, *N, &paramB, &paramA) != 0) return false;
    if (IsTouch(paramB, paramA)) return false;
  }
  return true;
}

void CPolyShape::GetSegmentLengthAndAngle(const CFPoint& a, const CFPoint& b, double& length,
                                          int& angle) {
  if (a == b) {
    length = 0.0;
    angle = 0;
    return;
  }
  if (a.y == b.y) {
    length = std::fabs(static_cast<double>(b.x) - a.x);
    angle = b.x > a.x ? 0 : 180;
    return;
  }
  if (a.x == b.x) {
    length = std::fabs(static_cast<double>(b.y) - a.y);
    angle = b.y < a.y ? 90 : 270;
    return;
  }
  int base;
  double numerator, denominator;
  if (b.x > a.x && b.y < a.y) {
    base = 0;
    numerator = static_cast<double>(a.y) - b.y;
    denominator = static_cast<double>(b.x) - a.x;
  } else if (b.x < a.x && b.y < a.y) {
    base = 90;
    numerator = static_cast<double>(a.x) - b.x;
    denominator = static_cast<double>(a.y) - b.y;
  } else if (b.x < a.x) {
    base = 180;
    numerator = static_cast<double>(b.y) - a.y;
    denominator = static_cast<double>(a.x) - b.x;
  } else {
    base = 270;
    numerator = static_cast<double>(b.x) - a.x;
    denominator = static_cast<double>(b.y) - a.y;
  }
  const double r = std::atan(numerator / denominator);
  angle = base + static_cast<int>(Trunc(r * kDegreesPerRadian));
  // The true length of the wall: deriving it from a truncated side loses
  // short walls entirely (a wall to (1000, -0.5) would measure 0).
  length = std::hypot(numerator, denominator);
}

void CPolyShape::GetOffsetForLengthAndAngle(double length, int angle, CFPoint& out) {
  double x = 0.0, y = 0.0;
  if (angle >= 1 && angle <= 90) {
    const double t = angle / kDegreesPerRadian;
    x = std::cos(t) * length;
    y = -std::sin(t) * length;
  } else if (angle >= 91 && angle <= 180) {
    const double t = (angle - 90) / kDegreesPerRadian;
    x = -std::sin(t) * length;
    y = -std::cos(t) * length;
  } else if (angle >= 181 && angle <= 270) {
    const double t = (angle - 180) / kDegreesPerRadian;
    x = -std::cos(t) * length;
    y = std::sin(t) * length;
  } else if ((angle >= 271 && angle <= 360) || angle == 0) {
    const double t = (angle - 270) / kDegreesPerRadian;
    x = std::sin(t) * length;
    y = std::cos(t) * length;
  }
  out.x = static_cast<float>(Trunc(x));
  out.y = static_cast<float>(Trunc(y));
}

void CPolyShape::Rotate(int angle) {
  CFPoint min, max;
  if (!GetBoundingRect(min, max, nullptr, true)) return;
  // The 1 mm margins on both sides cancel in the centre.
  const CFPoint centre((static_cast<double>(min.x) + max.x) / 2.0,
                       (static_cast<double>(min.y) + max.y) / 2.0);
  for (auto& corner : m_points) RotatePoint(centre, angle, corner.get());
  m_kind = Polygonal;
}

void CPolyShape::TogglePerimeterOfSelectedWall() {
  if (m_selectedWall == m_points.end() || m_points.IsEmpty()) return;
  (*m_selectedWall)->ToggleFlag();
}

namespace {

// A wall's two corners as a line measuring it would hold them; -0 is 0, as
// the comparison of points takes it.
struct WallKey {
  float ax, ay, bx, by;
  bool operator==(const WallKey&) const = default;
};
struct WallKeyHash {
  std::size_t operator()(const WallKey& k) const {
    std::size_t h = 0;
    for (const float v : {k.ax, k.ay, k.bx, k.by}) {
      uint32_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      h = (h ^ bits) * 0x100000001B3ull;
    }
    return h;
  }
};
float Plain(float v) { return v == 0.0f ? 0.0f : v; }
// None when a coordinate is not a number: such a point equals no point.
std::optional<WallKey> KeyOf(const CFPoint& a, const CFPoint& b) {
  if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) return {};
  return WallKey{Plain(a.x), Plain(a.y), Plain(b.x), Plain(b.y)};
}

}  // namespace

void CPolyShape::CreateWallDimensions(IDimLineList& dimLines) const {
  CreateWallDimensions(std::vector<const CPolyShape*>{this}, dimLines);
}

void CPolyShape::CreateWallDimensions(const std::vector<const CPolyShape*>& outlines,
                                      IDimLineList& dimLines) {
  // The walls of each outline from (last, first) on, their corners rounded
  // to 4 decimals.
  struct Wall {
    CDPoint a, b;
  };
  std::vector<Wall> walls;
  // Whether a line measures the wall already: one whose first measured
  // point is the wall's start and whose second is its end.
  std::unordered_map<WallKey, bool, WallKeyHash> measured;
  // The box of the walls' starts.
  float lowX = std::numeric_limits<float>::infinity(), lowY = lowX;
  float highX = -lowX, highY = -lowX;
  for (const CPolyShape* outline : outlines) {
    if (!outline || outline->m_kind == Area || outline->m_points.IsEmpty()) continue;
    const auto& points = outline->m_points;
    auto s = std::prev(points.end());
    for (auto e = points.begin(); e != points.end(); s = e, ++e) {
      Wall w{**s, **e};
      w.a.flag = 1;
      w.b.flag = 1;
      RoundPoint(&w.a, 4);
      RoundPoint(&w.b, 4);
      walls.push_back(w);
      if (const auto key = KeyOf(w.a, w.b)) {
        measured.emplace(*key, false);
        lowX = std::min(lowX, w.a.x);
        highX = std::max(highX, w.a.x);
        lowY = std::min(lowY, w.a.y);
        highY = std::max(highY, w.a.y);
      }
    }
  }
  // One walk over the lines present: in a plan of many rooms each room
  // costs a look at each line, not one for each of its walls, and a batch
  // of rooms one look for them all.
  if (!measured.empty()) {
    dimLines.ForEachLine([&](const CFPoint& first, const CFPoint& second) {
      if (!(first.x >= lowX && first.x <= highX && first.y >= lowY && first.y <= highY)) return;
      const auto key = KeyOf(first, second);
      if (!key) return;
      if (const auto found = measured.find(*key); found != measured.end()) found->second = true;
    });
  }
  for (const Wall& w : walls) {
    const auto key = KeyOf(w.a, w.b);
    // A wall with a corner that is not a number is never measured already.
    if (key) {
      bool& done = measured[*key];
      if (done) continue;
      // The line added now measures the same wall further on.
      done = true;
    }
    const double distance = (w.a.y < w.b.y || (w.a.y == w.b.y && w.a.x < w.b.x)) ? -2000.0 : 2000.0;
    dimLines.AddHead(w.a, w.b, w.a, w.b, distance, 1);
  }
}

void CPolyShape::RemoveDimensionsAcrossCorner(IDimLineList& dimLines, const CFPoint& corner) const {
  auto m = m_points.end();
  for (auto it = m_points.begin(); it != m_points.end(); ++it)
    if (**it == corner) m = it;
  if (m == m_points.end()) return;
  const CDPoint& P = (m == m_points.begin()) ? *m_points.GetTail() : **std::prev(m);
  const CDPoint& N = (std::next(m) == m_points.end()) ? *m_points.GetHead() : **std::next(m);
  dimLines.RemoveLines([&](const CFPoint& first, const CFPoint& second) {
    return (first == P && second == N) || (first == N && second == P);
  });
}
