#include "geometry/polyshape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "geometry/geomfunctions.h"
#include "geometry/offcuts.h"
#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"
#include "geometry/transfer.h"
#include "geometry/wallpairs.h"
#include "platform/listserialize.h"
#include "platform/stringtable.h"
#include "platform/usermessages.h"

QUANTORA_IMPLEMENT_SERIAL(CPolyShape)

QUANTORA_STRINGS(polyshape, {{CPolyShape::kMessageAddOnePoint, "You have to add one more point."}})

CPolyShape::CPolyShape() {
  m_selectedCorner = m_points.end();
  m_selectedWall = m_points.end();
}

CPolyShape::CPolyShape(const CPolyShape& other)
    : CObject(other),
      m_hitTolerance(other.m_hitTolerance),
      m_windingFlag(other.m_windingFlag),
      m_kind(other.m_kind) {
  m_selectedCorner = m_points.end();
  m_selectedWall = m_points.end();
  CopyCornersFrom(other);
}

CPolyShape& CPolyShape::operator=(const CPolyShape& other) {
  if (this == &other) return *this;
  RemoveAllPoints();
  CopyCornersFrom(other);
  m_trackingPoint = other.m_trackingPoint;
  m_hitTolerance = other.m_hitTolerance;
  m_windingFlag = other.m_windingFlag;
  m_kind = other.m_kind;
  // The selection designates the corners at the same places in this list,
  // never corners of the source.
  auto sourceIt = other.m_points.begin();
  for (auto it = m_points.begin(); it != m_points.end(); ++it, ++sourceIt) {
    if (sourceIt == other.m_selectedCorner) m_selectedCorner = it;
    if (sourceIt == other.m_selectedWall) m_selectedWall = it;
  }
  return *this;
}

CPolyShape::~CPolyShape() = default;

void CPolyShape::CopyCornersFrom(const CPolyShape& other) {
  for (const auto& corner : other.m_points) m_points.AddTail(std::make_unique<CDPoint>(*corner));
}

bool CPolyShape::HasPosition(PointList::CPOSITION pos) const {
  for (auto it = m_points.begin(); it != m_points.end(); ++it)
    if (it == pos) return true;
  return false;
}

void CPolyShape::RemoveAllPoints() {
  m_points.RemoveAll();
  // Both selections would designate deleted corners.
  m_selectedCorner = m_points.end();
  m_selectedWall = m_points.end();
}

void CPolyShape::Reset() {
  RemoveAllPoints();
  m_trackingPoint = CDPoint();
}

// ---- access -------------------------------------------------------------------

CDPoint CPolyShape::GetFirstPoint() const {
  if (m_points.IsEmpty()) return CDPoint();
  return *m_points.GetHead();
}

CDPoint CPolyShape::GetPoint(POSITION pos) const {
  if (pos == m_points.end()) return CDPoint();
  return **pos;
}

bool CPolyShape::GetPreviousPoint(POSITION pos, CDPoint& out) const {
  if (pos == m_points.end() || !HasPosition(pos)) return false;
  if (pos == m_points.begin()) {
    out = *m_points.GetTail();
  } else {
    out = **std::prev(pos);
  }
  return true;
}

CPolyShape::POSITION CPolyShape::FindPoint(const CFPoint& p) {
  for (auto it = m_points.begin(); it != m_points.end(); ++it)
    if (**it == p) return it;
  return m_points.end();
}

void CPolyShape::SetCurrentPoint(POSITION pos) { m_selectedCorner = pos; }

// ---- picking ------------------------------------------------------------------

CPolyShape::POSITION CPolyShape::SelectCornerNear(CFPoint& point, double tolerance) {
  for (auto it = m_points.begin(); it != m_points.end(); ++it) {
    const CDPoint& c = **it;
    if (std::fabs(static_cast<double>(c.x) - point.x) < tolerance &&
        std::fabs(static_cast<double>(c.y) - point.y) < tolerance) {
      m_selectedCorner = it;
      m_selectedWall = m_points.end();
      point.x = c.x;
      point.y = c.y;
      return it;
    }
  }
  return m_points.end();
}

CPolyShape::POSITION CPolyShape::SelectCornerAt(CFPoint& point, const CTransfer& transfer) {
  return SelectCornerNear(point, transfer.LogicalToWorldLength(m_hitTolerance));
}

CPolyShape::POSITION CPolyShape::SelectWallAt(const CFPoint& point, double tolerance) {
  m_selectedCorner = m_points.end();
  m_selectedWall = m_points.end();
  if (m_points.IsEmpty()) return m_points.end();
  auto start = std::prev(m_points.end());
  for (auto end = m_points.begin(); end != m_points.end(); start = end, ++end) {
    const double d = DistanceToSegment(point, **start, **end);
    if (std::fabs(d) < std::fabs(tolerance)) {
      m_selectedWall = start;
      return end;
    }
  }
  return m_points.end();
}

// ---- building -----------------------------------------------------------------

void CPolyShape::AddHead(const CFPoint& p) {
  m_points.AddHead(std::make_unique<CDPoint>(p.x, p.y));
}

CPolyShape::POSITION CPolyShape::InsertAfter(POSITION pos, const CFPoint& p) {
  m_kind = Polygonal;
  auto corner = std::make_unique<CDPoint>(p.x, p.y);
  if (pos == m_points.end()) {
    m_points.AddTail(std::move(corner));
    return std::prev(m_points.end());
  }
  return m_points.InsertAfter(pos, std::move(corner));
}

void CPolyShape::RemoveHead() {
  if (m_points.IsEmpty()) return;
  if (m_selectedCorner == m_points.begin()) m_selectedCorner = m_points.end();
  if (m_selectedWall == m_points.begin()) m_selectedWall = m_points.end();
  m_points.RemoveHead();
}

void CPolyShape::ReversePoints() {
  // The first corner given again at the end (a closed polyline) is the
  // first corner: it goes to the head before the list turns, so that the
  // outline turned starts where it would without the copy. Otherwise the
  // copy would lead the turned list, and with it the outline would start
  // one corner on.
  auto& items = m_points.Items();
  if (items.size() > 2) {
    const double reach = RepeatReach(GeometryToleranceAt(ReachOf(m_points)));
    auto repeats = [reach](const CDPoint& a, const CDPoint& b) {
      return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y) <= reach;
    };
    // The run of corners at the end of the list, each a copy of the one
    // after it, the last a copy of the first corner.
    auto copies = items.end();
    while (std::prev(copies) != items.begin() &&
           repeats(**std::prev(copies), copies == items.end() ? *items.front() : **copies))
      --copies;
    // Every corner one place: nothing to tell first from last.
    if (copies != items.end() && std::prev(copies) != items.begin())
      items.splice(items.begin(), items, copies, items.end());
  }
  // Positions stay attached to their corners.
  items.reverse();
}

void CPolyShape::Translate(const CFPoint& offset) {
  for (auto& corner : m_points) *corner -= offset;
}

// ---- normalisation ------------------------------------------------------------

void CPolyShape::MakeStandardWinding() {
  if (m_points.IsEmpty()) return;
  // E: greatest y, then smallest x, then first in the list.
  auto e = m_points.begin();
  for (auto it = m_points.begin(); it != m_points.end(); ++it) {
    const CDPoint& c = **it;
    if (c.y > (*e)->y || (c.y == (*e)->y && c.x < (*e)->x)) e = it;
  }
  const CDPoint& E = **e;
  // E's neighbours are the nearest corners either way round that stand off
  // it: a corner given twice, or again a hair off itself, is one corner,
  // and its repeat tells nothing of the way the walls turn.
  const double reach = RepeatReach(GeometryToleranceAt(ReachOf(m_points)));
  auto standsOff = [&](const CDPoint& c) {
    return std::hypot(static_cast<double>(c.x) - E.x, static_cast<double>(c.y) - E.y) > reach;
  };
  auto p = e;
  do {
    p = (p == m_points.begin()) ? std::prev(m_points.end()) : std::prev(p);
  } while (p != e && !standsOff(**p));
  auto n = e;
  do {
    n = (std::next(n) == m_points.end()) ? m_points.begin() : std::next(n);
  } while (n != e && !standsOff(**n));
  // Every corner within the tolerance of E: no walls to speak of.
  if (p == e || n == e) return;
  const CDPoint& P = **p;
  const CDPoint& N = **n;

  if (N.y == E.y) return;
  if (P.y == E.y) {
    ReversePoints();
    return;
  }
  // Neither neighbour is level with E: the wall to N must cross the level
  // of the higher neighbour to the right of the wall to P, that is, E->N
  // lies counter-clockwise of E->P. Taken as a cross product in doubles:
  // the float slope of a wall that is all but level underflows to 0, and
  // crossings found with it compare alike in both directions.
  const double ux = static_cast<double>(P.x) - E.x;
  const double uy = static_cast<double>(P.y) - E.y;
  const double vx = static_cast<double>(N.x) - E.x;
  const double vy = static_cast<double>(N.y) - E.y;
  const double turn = ux * vy - uy * vx;
  if (turn > 0.0) return;
  if (turn < 0.0) {
    ReversePoints();
    return;
  }
  // P, E and N on one line: the outline's own turn decides, clockwise kept.
  if (PolygonArea(m_points) > 0.0) ReversePoints();
}

void CPolyShape::Normalize() {
  const bool hadSelection = m_selectedCorner != m_points.end();
  CFPoint selected;
  if (hadSelection) selected = **m_selectedCorner;
  MakeStandardWinding();
  if (m_windingFlag == 0) ReversePoints();
  if (hadSelection) SelectCornerNear(selected, 2.0);
}

bool CPolyShape::Validate(CUserMessages& messages) {
  if (m_points.GetCount() >= 3) {
    Normalize();
    return true;
  }
  messages.Add(kMessageAddOnePoint);
  return false;
}

// ---- tests and measurements -----------------------------------------------------

bool CPolyShape::ContainsPoint(const CFPoint& p) const {
  if (m_points.IsEmpty()) return false;
  bool inside = false;
  auto q = std::prev(m_points.end());
  for (auto c = m_points.begin(); c != m_points.end(); q = c, ++c) {
    const CDPoint& C = **c;
    const CDPoint& Q = **q;
    if (IsPointOnSegment(Q, C, p, true)) return true;
    if ((C.y <= p.y && p.y < Q.y) || (Q.y <= p.y && p.y < C.y)) {
      const double crossX = (static_cast<double>(p.y) - C.y) * (static_cast<double>(Q.x) - C.x) /
                                (static_cast<double>(Q.y) - C.y) +
                            C.x;
      if (p.x < crossX) inside = !inside;
    }
  }
  return inside;
}

bool CPolyShape::HasCornerInside(const CPolyShape& other) const {
  for (const auto& corner : m_points)
    if (other.ContainsPoint(*corner)) return true;
  return false;
}

namespace {

bool InUnitRange(double v) { return v >= 0.0 && v <= 1.0; }

// How far `p` lies past the nearer end of the wall from `a` to `b`, along
// the wall; 0 beside it.
double BeyondWall(const CFPoint& a, const CFPoint& b, const CFPoint& p) {
  const double wx = static_cast<double>(b.x) - a.x;
  const double wy = static_cast<double>(b.y) - a.y;
  const double length = std::hypot(wx, wy);
  if (!(length > 0.0)) return 0.0;
  const double along =
      ((p.x - static_cast<double>(a.x)) * wx + (p.y - static_cast<double>(a.y)) * wy) / length;
  return along < 0.0 ? -along : along > length ? along - length : 0.0;
}

// Whether two points stand within the geometry tolerance where they lie.
bool IsNear(const CFPoint& a, const CFPoint& b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double reach =
      std::max({std::fabs(static_cast<double>(a.x)), std::fabs(static_cast<double>(a.y)),
                std::fabs(static_cast<double>(b.x)), std::fabs(static_cast<double>(b.y))});
  return std::hypot(dx, dy) <= GeometryToleranceAt(reach);
}

// Both parameters on their segments and one of them exactly at an end.
bool IsTouch(double paramB, double paramA) {
  return InUnitRange(paramB) && InUnitRange(paramA) && (paramB == 1.0 || paramA == 1.0);
}

// Whether two walls from corner `s` to `a` and to `b` fold back over each
// other by more than the tolerance: the shorter, longer than the
// tolerance, runs along the longer to within the tolerance of it at its far
// end. Walls meeting at an angle, however sharp, or continuing each other
// in a line, do not.
bool FoldsBack(const CFPoint& s, const CFPoint& a, const CFPoint& b, double tolerance) {
  double ux = static_cast<double>(a.x) - s.x;
  double uy = static_cast<double>(a.y) - s.y;
  double vx = static_cast<double>(b.x) - s.x;
  double vy = static_cast<double>(b.y) - s.y;
  if (std::hypot(ux, uy) > std::hypot(vx, vy)) {
    std::swap(ux, vx);
    std::swap(uy, vy);
  }
  if (!(std::hypot(ux, uy) > tolerance)) return false;
  const double along = std::clamp((ux * vx + uy * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(ux - along * vx, uy - along * vy) <= tolerance;
}

}  // namespace

bool CPolyShape::NoEdgeCrossings(const CPolyShape* other) const {
  if (m_points.GetCount() < 2) return true;
  if (other == this) other = nullptr;
  const PointList& otherList = other ? other->m_points : m_points;
  if (otherList.IsEmpty()) return true;
  const double tolerance = GeometryToleranceAt(ReachOf(m_points, ReachOf(otherList)));
  // Whether wall A may stand as it does beside wall B.
  auto apart = [](const CDPoint* pa1, const CDPoint* pa2, const CDPoint* pb1, const CDPoint* pb2) {
    if (pa1 == pb1 && pa2 == pb2) return true;  // the very same wall
    double paramB = 0.0, paramA = 0.0;
    if (IntersectSegments(*pa1, *pa2, *pb1, *pb2, &paramB, &paramA) != 0) return false;
    const bool shareCorner = pa2 == pb1 || pa1 == pb2 || pa2 == pb2 || pa1 == pb1;
    return !(IsTouch(paramB, paramA) && !shareCorner);
  };
  auto wallsOf = [](const PointList& list, int group, std::vector<CWallRef>& out) {
    const CDPoint* start = list.GetTail();
    for (const auto& end : list) {
      out.push_back(CWallRef{start, end.get(), group});
      start = end.get();
    }
  };
  std::vector<CWallRef> walls;
  if (other) {
    walls.reserve(m_points.GetCount() + otherList.GetCount());
    wallsOf(m_points, 0, walls);
    wallsOf(otherList, 1, walls);
  } else {
    // The outline's own walls are judged as straight walls: pieces of one
    // wall, and corners a hair off it, are taken out first, so that the
    // numbers of nearly parallel pieces cannot make them cross.
    std::vector<double> xy;
    xy.reserve(2 * m_points.GetCount());
    for (const auto& c : m_points) {
      xy.push_back(c->x);
      xy.push_back(c->y);
    }
    const std::vector<size_t> kept = CornersOffStraightWalls(xy, tolerance);
    std::vector<const CDPoint*> straight;
    straight.reserve(kept.size());
    auto next = kept.begin();
    size_t index = 0;
    for (const auto& c : m_points) {
      if (next == kept.end()) break;
      if (*next == index++) {
        straight.push_back(c.get());
        ++next;
      }
    }
    walls.reserve(straight.size());
    const CDPoint* start = straight.back();
    for (const CDPoint* end : straight) {
      walls.push_back(CWallRef{start, end, 0});
      start = end;
    }
  }
  const size_t own = other ? m_points.GetCount() : walls.size();
  const size_t count = walls.size();
  // Walls i < j of this outline that meet at a corner cross only where they
  // fold back over each other.
  auto meeting = [&](size_t i, size_t j, bool* folds) {
    if (other) return false;
    if (j == i + 1) {
      *folds = FoldsBack(*walls[i].end, *walls[i].start, *walls[j].end, tolerance);
      return true;
    }
    if (i == 0 && j == count - 1) {
      *folds = FoldsBack(*walls[i].start, *walls[j].start, *walls[i].end, tolerance);
      return true;
    }
    return false;
  };
  auto pairApart = [&](size_t i, size_t j) {
    const CWallRef& a = walls[i];
    const CWallRef& b = walls[j];
    bool folds = false;
    if (meeting(i, j, &folds)) return !folds;
    // Between two outlines the walls of this one come first, as A.
    if (other) return apart(a.start, a.end, b.start, b.end);
    return apart(a.start, a.end, b.start, b.end) && apart(b.start, b.end, a.start, a.end);
  };
  // Few walls are simply tried against each other; many only against those
  // near them.
  if (own * (count - (other ? own : 0)) <= 4096) {
    for (size_t i = 0; i < own; ++i)
      for (size_t j = other ? own : i + 1; j < count; ++j)
        if (!pairApart(i, j)) return false;
    return true;
  }
  return ForEachNearWallPair(walls, other != nullptr, pairApart);
}

namespace {
// Up to this reach (mm) floats step by at most 0.25 mm, and a corner's
// tolerance and a line's own rounding add up to less than a millimetre.
constexpr double kToleranceUnderOneMillimetre = 4194304.0;
}  // namespace

int CPolyShape::GetLineIntersections(const CFPoint& f, const CFPoint& g,
                                     std::vector<std::unique_ptr<CDPoint>>& out) const {
  if (!m_points.IsEmpty()) {
    // A line that passes within the tolerance of a corner goes through it,
    // however steep the walls there: along a steep wall the crossing lies
    // farther from the corner than the line does. The corner's tolerance,
    // and the half float step the line's own ends are rounded by: a room a
    // whole number of periods wide but for the bound allowance has its
    // lines moved in by half of it, onto both walls.
    const double fx = f.x;
    const double fy = f.y;
    const double dx = static_cast<double>(g.x) - fx;
    const double dy = static_cast<double>(g.y) - fy;
    const double length2 = dx * dx + dy * dy;
    if (length2 > 0.0) {
      for (const auto& c : m_points) {
        const double cx = static_cast<double>(c->x) - fx;
        const double cy = static_cast<double>(c->y) - fy;
        const double along = (cx * dx + cy * dy) / length2;
        if (along < 0.0 || along > 1.0) continue;
        const double off = std::fabs(cx * dy - cy * dx) / std::sqrt(length2);
        const double reach =
            std::max(std::fabs(static_cast<double>(c->x)), std::fabs(static_cast<double>(c->y)));
        // Within the drawing's reach the tolerance stays under a millimetre:
        // a line farther off a corner is past it without working it out.
        if ((off <= 1.0 || reach >= kToleranceUnderOneMillimetre) &&
            off <= CornerToleranceAt(reach) + NoiseStepAt(reach) / 2)
          return 2;
      }
    }
    auto s = std::prev(m_points.end());
    for (auto e = m_points.begin(); e != m_points.end(); s = e, ++e) {
      double u = 0.0, t = 0.0;
      IntersectSegments(**s, **e, f, g, &u, &t);
      if (!InUnitRange(u) || !InUnitRange(t)) continue;
      const CFPoint cross(f.x + u * (g.x - f.x), f.y + u * (g.y - f.y));
      // A line through a corner meets two walls there; the caller handles it.
      // So does a line within the tolerance of a corner: a wall a hair off a
      // line of the grid meets it as the wall on the line would.
      if (cross == **s || cross == **e || IsNear(cross, **s) || IsNear(cross, **e)) return 2;
      // The segment test takes a crossing a hundred-thousandth of the wall
      // past its end as at the end: on a long wall a tenth of a millimetre.
      // A line passing that far outside a corner meets neither wall.
      if (BeyondWall(**s, **e, cross) > GeometryToleranceAt(ReachOf(std::array{&cross}))) continue;
      out.push_back(std::make_unique<CDPoint>(cross.x, cross.y));
    }
  }
  return out.empty() ? 0 : 1;
}

bool CPolyShape::GetBoundingRect(CFPoint& min, CFPoint& max, CDPoint* leftmost,
                                 bool startAfresh) const {
  if (m_points.IsEmpty()) return false;
  if (startAfresh) {
    const CDPoint& first = *m_points.GetHead();
    min = CFPoint(first.x - 1.0, first.y - 1.0);
    max = CFPoint(first.x + 1.0, first.y + 1.0);
    if (leftmost) *leftmost = first;
  }
  for (const auto& corner : m_points) {
    const CDPoint& c = *corner;
    if (c.x < min.x) {
      min.x = static_cast<float>(c.x - 1.0);
      if (leftmost) *leftmost = c;
    }
    if (c.y < min.y) min.y = static_cast<float>(c.y - 1.0);
    if (c.x > max.x) max.x = static_cast<float>(c.x + 1.0);
    if (c.y > max.y) max.y = static_cast<float>(c.y + 1.0);
  }
  return true;
}

double CPolyShape::GetPerimeter() const {
  if (m_points.IsEmpty()) return 0.0;
  double total = 0.0;
  auto a = std::prev(m_points.end());
  for (auto b = m_points.begin(); b != m_points.end(); a = b, ++b) total += Distance(**a, **b);
  return total;
}

int64_t CPolyShape::CountPerimeterPieces(double* offcutTotal, double stockLength,
                                         CLengthOffcuts& offcuts) const {
  if (!(stockLength > 0.0)) return 0;
  int64_t pieces = 0;
  if (!m_points.IsEmpty()) {
    // A straight wall split into pieces of one flag takes its trim as one
    // wall: cut from stock lengths as a whole, not piece by piece.
    std::vector<const CDPoint*> corners;
    std::vector<double> xy;
    std::vector<char> flagChanges;
    const CDPoint* before = m_points.GetTail();
    for (const auto& c : m_points) {
      corners.push_back(c.get());
      xy.push_back(c->x);
      xy.push_back(c->y);
      flagChanges.push_back(c->flag != before->flag ? 1 : 0);
      before = c.get();
    }
    std::vector<const CDPoint*> walls;
    const double tolerance = GeometryToleranceAt(ReachOf(m_points));
    for (size_t i : CornersOffStraightWalls(xy, tolerance, flagChanges))
      walls.push_back(corners[i]);
    // The closing wall first, then from the first corner on.
    const CDPoint* a = walls.back();
    for (const CDPoint* b : walls) {
      const CDPoint* start = a;
      a = b;
      if (start->flag == 0) continue;
      // Lengths compare as they are measured: a wall a hair longer than a
      // stock length takes a second one, and a piece a hair longer than an
      // offcut is not cut from it.
      double length = 0.0;
      pieces += WholeStockLengths(Distance(*start, *b), stockLength, &length);
      if (length > 0.0 && !offcuts.TakeLength(length)) {
        ++pieces;
        offcuts.AddHead(stockLength - length);
      }
    }
  }
  if (offcutTotal) {
    *offcutTotal = offcuts.Sum();
  }
  return pieces;
}

namespace {

template <class Ptr>
void BubbleSortDescending(std::vector<Ptr>& points, int mode) {
  if (mode != 1 && mode != 2) return;
  const std::size_t n = points.size();
  for (std::size_t pass = 1; pass < n; ++pass) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const float first = mode == 1 ? points[i]->y : points[i]->x;
      const float second = mode == 1 ? points[i + 1]->y : points[i + 1]->x;
      if (first < second) std::swap(points[i], points[i + 1]);
    }
  }
}

}  // namespace

void CPolyShape::SortPoints(std::vector<std::unique_ptr<CDPoint>>& points, int mode) {
  BubbleSortDescending(points, mode);
}

void CPolyShape::SortPoints(std::vector<CDPoint*>& points, int mode) {
  BubbleSortDescending(points, mode);
}

// ---- record -----------------------------------------------------------------------

// winding flag (byte), kind (int), the corners as an object list; files before
// version 3 have neither of the first two but a second, unused list after the
// corners. The outline is changed only once the whole record has been read.
void CPolyShape::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(m_windingFlag & 0xFF);
    ar << m_kind;
    WriteObjectList(ar, m_points);
    return;
  }
  const uint16_t version = ar.GetFileVersion();
  int32_t windingFlag = m_windingFlag;
  int32_t kind = m_kind;
  if (version >= 3) {
    windingFlag = ar.ReadByte();
    const int32_t storedKind = ar.ReadInt();
    kind = (storedKind == Rectangular || storedKind == Area) ? storedKind : Polygonal;
  }
  // A corner takes at least a class reference and its nine or ten bytes.
  PointList corners;
  const uint32_t count = ar.ReadCount(version >= 3 ? 11 : 12);
  for (uint32_t i = 0; i < count; ++i) {
    CDPoint* corner = corners.AddTail(ar.ReadNew<CDPoint>());
    // No release wrote a corner that is not a number: one here is damage.
    if (!std::isfinite(corner->x) || !std::isfinite(corner->y)) {
      throw CArchiveException(
          CArchiveException::BadValue,
          QT_TRANSLATE_NOOP("CArchiveException", "an outline corner that is not a number"));
    }
  }
  if (version < 3) {
    const uint32_t legacyCount = ar.ReadCount(2);
    for (uint32_t i = 0; i < legacyCount; ++i) {
      // Read and dropped; its objects were its own, as the corners are the
      // outline's (null entries included).
      CArchive::ObjectRef legacy = ar.ReadObject([](const CObject&) { return true; });
      if (legacy.object && !legacy.owned)
        throw CArchiveException(CArchiveException::BadReference,
                                QT_TRANSLATE_NOOP("CArchiveException",
                                                  "a repeated object where a new one is required"));
    }
  }
  RemoveAllPoints();
  m_points.Items().splice(m_points.end(), corners.Items());
  m_windingFlag = windingFlag;
  m_kind = kind;
}
