#include "ceiling/celltracing.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ceiling/columnsonwalls.h"
#include "ceiling/gridnet.h"
#include "geometry/boxtree.h"
#include "geometry/geomfunctions.h"
#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"
#include "platform/uiseam.h"

namespace {

using NodeList = std::vector<std::unique_ptr<CNetPoint>>;

CFPoint PositionOf(const CNetPoint& n) { return CFPoint(n.x, n.y); }

// Grid end points before tracing (CDPoint); outline nodes after (CNetPoint).
bool PointOf(const CObject& object, CFPoint* p) {
  if (auto* d = dynamic_cast<const CFPoint*>(&object)) {
    *p = *d;
    return true;
  }
  if (auto* n = dynamic_cast<const CNetPoint*>(&object)) {
    *p = PositionOf(*n);
    return true;
  }
  return false;
}

// How far along the wall from s to e the point p lies, in units of the
// wall's squared length: the order of points along the wall whatever its
// slope, even where a wall a hair off the vertical spans only a few float
// steps in x.
double AlongWall(const CFPoint& s, const CFPoint& e, const CFPoint& p) {
  return (static_cast<double>(p.x) - s.x) * (static_cast<double>(e.x) - s.x) +
         (static_cast<double>(p.y) - s.y) * (static_cast<double>(e.y) - s.y);
}

// The distance from p to the segment s-e, in double.
double DistanceToWall(const CFPoint& s, const CFPoint& e, const CFPoint& p) {
  const double dx = static_cast<double>(e.x) - s.x;
  const double dy = static_cast<double>(e.y) - s.y;
  const double squared = dx * dx + dy * dy;
  double t = squared > 0.0 ? AlongWall(s, e, p) / squared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(s.x + t * dx - p.x, s.y + t * dy - p.y);
}

// Grid end points farther from every wall than this (mm) join no ring.
constexpr double kRingReach = 0.5;

// The rings of nodes along outlines: each ring holds its corners and the
// grid end points of `points` lying within kRingReach of one of its walls,
// in the order of the walls (from the last corner to the first, then from
// each corner to the next) and along each wall. A point joins the one wall
// nearest to it among all the rings: near a corner it would otherwise be
// held twice and walks could cut the corner, and a point on a column a hair
// off a wall of the room would join the room's ring as well.
void AddOutlineRings(const std::vector<const CPolyShape::PointList*>& outlines,
                     const std::vector<CFPoint>& points, NodeList& out, CLayoutScratch& scratch) {
  struct Wall {
    CFPoint s;
    CFPoint e;
  };
  std::vector<Wall> walls;
  std::vector<size_t> firstWall;  // of each outline; walls.size() at the end
  for (const CPolyShape::PointList* corners : outlines) {
    firstWall.push_back(walls.size());
    // A ring needs an area to enclose.
    if (corners->GetCount() < 3) continue;
    CFPoint s = *corners->GetTail();
    for (const auto& c : *corners) {
      walls.push_back({s, *c});
      s = *c;
    }
  }
  firstWall.push_back(walls.size());

  // The wall each point joins, in the order of the points.
  std::vector<std::vector<size_t>>& onWall = scratch.onWall;
  if (onWall.size() < walls.size()) onWall.resize(walls.size());
  for (size_t i = 0; i < walls.size(); ++i) onWall[i].clear();
  // Points well away from a wall's box cannot be within reach of it: each
  // point is tried against the walls whose boxes, grown by a millimetre,
  // hold it, in their order.
  std::vector<CBoxTree::Box> boxes;
  boxes.reserve(walls.size());
  for (const Wall& w : walls) {
    boxes.push_back({std::min(w.s.x, w.e.x) - 1.0f, std::min(w.s.y, w.e.y) - 1.0f,
                     std::max(w.s.x, w.e.x) + 1.0f, std::max(w.s.y, w.e.y) + 1.0f});
  }
  CBoxTree index;
  index.Assign(boxes);
  std::vector<size_t> near;
  for (size_t k = 0; k < points.size(); ++k) {
    const CFPoint& p = points[k];
    size_t best = walls.size();
    double bestDistance = kRingReach;
    index.Find({p.x, p.y, p.x, p.y}, near);
    for (const size_t i : near) {
      const CFPoint& s = walls[i].s;
      const CFPoint& e = walls[i].e;
      if (p.x < std::min(s.x, e.x) - 1.0f || p.x > std::max(s.x, e.x) + 1.0f ||
          p.y < std::min(s.y, e.y) - 1.0f || p.y > std::max(s.y, e.y) + 1.0f)
        continue;
      const double d = DistanceToWall(s, e, p);
      if (d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    if (best < walls.size()) onWall[best].push_back(k);
  }

  std::vector<std::pair<double, size_t>> along;
  for (size_t r = 0; r + 1 < firstWall.size(); ++r) {
    if (firstWall[r] == firstWall[r + 1]) continue;
    NodeList& ring = scratch.ring;
    ring.clear();
    for (size_t i = firstWall[r]; i < firstWall[r + 1]; ++i) {
      const CFPoint& s = walls[i].s;
      const CFPoint& e = walls[i].e;
      ring.push_back(
          std::make_unique<CNetPoint>(static_cast<double>(s.x), static_cast<double>(s.y)));
      // Along the wall; points at one place in the order they came.
      along.clear();
      for (size_t k : onWall[i]) along.emplace_back(AlongWall(s, e, points[k]), k);
      std::stable_sort(along.begin(), along.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [t, k] : along) {
        ring.push_back(std::make_unique<CNetPoint>(static_cast<double>(points[k].x),
                                                   static_cast<double>(points[k].y)));
      }
    }
    for (size_t i = 0; i < ring.size(); ++i)
      ring[i]->outlineNext = ring[(i + 1) % ring.size()].get();
    for (auto& n : ring) out.push_back(std::move(n));
    ring.clear();
  }
}

QPainterPath PathOf(const CPolyShape::PointList& corners) {
  QPolygonF polygon;
  for (const auto& c : corners) polygon << QPointF(c->x, c->y);
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

// How far a column touching a wall is widened before it is taken out of the
// room outline (mm), near the origin.
constexpr double kWiden = 0.01;

// How far a column whose corners reach `reach` is widened: far enough to
// overlap every wall it touches. A column touches a wall within the corner
// tolerance where it stands, which far from the origin is coarser than
// kWiden; a narrower band would leave a sliver of room between the two.
double WidenAt(double reach) { return std::max(kWiden, 2.0 * CornerToleranceAt(reach)); }

bool HasCornerOnWall(const CPolyShape::PointList& corners, const CPolyShape::PointList& walls) {
  if (walls.GetCount() < 2) return false;
  const double tolerance = CornerToleranceAt(ReachOf(corners, ReachOf(walls)));
  for (const auto& c : corners) {
    const CDPoint* s = walls.GetTail();
    for (const auto& e : walls) {
      if (DistanceToWall(*s, *e, *c) <= tolerance) return true;
      s = e.get();
    }
  }
  return false;
}

// Whether a column touches the room outline (a corner of one on a wall of
// the other, within the tolerance).
bool TouchesOutline(const CPolyShape::PointList& column, const CPolyShape::PointList& outline) {
  return HasCornerOnWall(column, outline) || HasCornerOnWall(outline, column);
}

// The outlines whose rings the cells are traced along: the room's, and the
// columns standing free in it. A column touching a wall is taken out of the
// room outline, so that the walls of the column and of the room form one
// ring: two rings touching along a wall cannot be walked as one boundary.
// The outlines made that way are kept in `made`.
void CollectRingOutlines(const CPolyShape::PointList& outline, const CColumns::ColumnList& columns,
                         std::vector<const CPolyShape::PointList*>& rings,
                         std::vector<std::unique_ptr<CPolyShape::PointList>>& made) {
  QPainterPath room;
  bool cut = false;
  std::vector<CFPoint> snaps;
  for (const auto& c : outline) snaps.push_back(*c);
  std::vector<const CPolyShape::PointList*> islands;
  double widen = kWiden;
  for (const auto& column : columns) {
    const CPolyShape::PointList& corners = column->GetPointList();
    if (corners.GetCount() >= 3 && TouchesOutline(corners, outline)) {
      if (!cut) room = PathOf(outline);
      widen = std::max(widen, WidenAt(ReachOf(corners, ReachOf(outline))));
      // The column is widened by a hair so that it overlaps the walls it
      // touches; the corners of the result are put back on the original
      // corners below.
      const QPainterPath path = PathOf(corners);
      QPainterPathStroker stroker;
      stroker.setWidth(2 * widen);
      stroker.setJoinStyle(Qt::MiterJoin);
      stroker.setCapStyle(Qt::SquareCap);
      room = room.subtracted(path.united(stroker.createStroke(path)));
      for (const auto& c : corners) snaps.push_back(*c);
      cut = true;
    } else {
      islands.push_back(&corners);
    }
  }
  if (!cut) {
    rings.push_back(&outline);
  } else {
    for (const QPolygonF& polygon : room.toSubpathPolygons()) {
      auto ring = std::make_unique<CPolyShape::PointList>();
      for (const QPointF& q : polygon) {
        // The nearest original corner, where corners a hair apart stand
        // within reach of one another.
        CDPoint c(q.x(), q.y());
        double nearest = 4 * widen;
        for (const CFPoint& snap : snaps) {
          const double dx = std::fabs(snap.x - q.x());
          const double dy = std::fabs(snap.y - q.y());
          if (dx < 4 * widen && dy < 4 * widen && std::max(dx, dy) < nearest) {
            nearest = std::max(dx, dy);
            c.x = snap.x;
            c.y = snap.y;
          }
        }
        if (ring->GetTail() && *ring->GetTail() == c) continue;
        ring->AddTail(std::make_unique<CDPoint>(c));
      }
      if (ring->GetCount() > 1 && *ring->GetHead() == *ring->GetTail()) ring->RemoveTail();
      // Rooms run clockwise (y up).
      if (PolygonArea(*ring) > 0.0) {
        auto reversed = std::make_unique<CPolyShape::PointList>();
        while (!ring->IsEmpty()) reversed->AddTail(ring->RemoveTail());
        ring = std::move(reversed);
      }
      rings.push_back(ring.get());
      made.push_back(std::move(ring));
    }
  }
  rings.insert(rings.end(), islands.begin(), islands.end());
}

// The walk around one cell. Each move clears the link it follows, so every
// directed link is walked once, on the one cell it borders.
class CCellTracer {
 public:
  enum Result { Closed = 0, Continue = 1, Exhausted = 2, Blocked = 3 };
  enum Move { None = -1, Forward2 = 1, Forward1 = 2, Back2 = 3, Back1 = 4 };

  Result TraceStep(std::vector<CCellCorner>& corners, int mode, CNetPoint* node);
  bool LeftOpen() const { return m_open; }
  CNetPoint* Current() const { return m_current; }
  CNetPoint* Start() const { return m_start; }

 private:
  CNetPoint* ChooseNextLink(const CNetPoint& previous, CNetPoint& node);
  static CNetPoint*& Link(CNetPoint& n, int move) {
    switch (move) {
      case Forward2:
        return n.forward2;
      case Forward1:
        return n.forward1;
      case Back2:
        return n.back2;
      default:
        return n.back1;
    }
  }
  static void AddCorner(std::vector<CCellCorner>& corners, const CNetPoint& n) {
    corners.emplace_back(static_cast<float>(n.x), static_cast<float>(n.y));
  }

  CNetPoint* m_start = nullptr;
  CNetPoint* m_current = nullptr;
  bool m_used[5] = {};
  int m_last = None;
  bool m_open = false;
};

CCellTracer::Result CCellTracer::TraceStep(std::vector<CCellCorner>& corners, int mode,
                                           CNetPoint* node) {
  if (mode == 0) {
    m_start = m_current = node;
    for (bool& u : m_used) u = false;
    m_last = None;
    m_open = false;
  }
  // A walk that ran out of links closes the cell where it stands.
  if (!m_current) return Closed;
  CNetPoint& cur = *m_current;
  // A move may not turn back along the line it came on, nor take a direction
  // already walked in this cell: the order below turns clockwise (y up).
  const struct {
    int move;
    int barred1;
    int barred2;
  } rules[] = {{Forward2, Forward1, Back2},
               {Forward1, Back2, Back1},
               {Back2, Back1, Forward2},
               {Back1, Forward2, Forward1}};
  for (const auto& r : rules) {
    CNetPoint*& link = Link(cur, r.move);
    if (!link || m_used[r.move] || m_last == r.barred1 || m_last == r.barred2) continue;
    AddCorner(corners, cur);
    m_used[r.move] = true;
    m_last = r.move;
    CNetPoint* next = link;
    link = nullptr;
    if (next == m_start) return Closed;
    m_current = next;
    return Continue;
  }
  if (cur.joined && cur.outlineNext) {
    AddCorner(corners, cur);
    CNetPoint* previous = &cur;
    CNetPoint* n = cur.outlineNext;
    cur.outlineNext = nullptr;
    while (!n->joined && n->outlineNext) {
      AddCorner(corners, *n);
      previous = n;
      CNetPoint* after = n->outlineNext;
      n->outlineNext = nullptr;
      n = after;
    }
    // Back at the start: the cell is closed. (Taking a link of the start here
    // would carry the walk on into a neighbouring cell.)
    if (n == m_start) {
      m_current = nullptr;
      return Closed;
    }
    AddCorner(corners, *n);
    m_current = ChooseNextLink(*previous, *n);
    // A walk that finds no way on leaves the cell open.
    if (!m_current) m_open = true;
    return m_current == m_start ? Closed : Continue;
  }
  if (!cur.forward2 && !cur.forward1 && !cur.back2 && !cur.back1) {
    // The caller retires the node: others may still point at it.
    m_current = nullptr;
    return Exhausted;
  }
  return Blocked;
}

CNetPoint* CCellTracer::ChooseNextLink(const CNetPoint& previous, CNetPoint& node) {
  int smallest = 360;
  int choice = None;
  for (int move : {Forward2, Forward1, Back2, Back1}) {
    CNetPoint* linked = Link(node, move);
    if (!linked) continue;
    const int a = GetTurnAngle(previous, node, *linked);
    if (a < smallest) {
      smallest = a;
      choice = move;
    }
  }
  if (choice == None) return nullptr;
  m_last = choice;
  m_used[choice] = true;
  CNetPoint* next = Link(node, choice);
  Link(node, choice) = nullptr;
  return next;
}

// The node the one grid line leaving a joined ring node runs to; null where
// the node holds no line or more than one.
const CNetPoint* LineFrom(const CNetPoint& n) {
  const CNetPoint* to = nullptr;
  for (const CNetPoint* link : {n.forward2, n.forward1, n.back2, n.back1}) {
    if (!link) continue;
    if (to) return nullptr;
    to = link;
  }
  return to;
}

bool Crosses(const CNetPoint& a1, const CNetPoint& a2, const CNetPoint& b1, const CNetPoint& b2) {
  return IntersectSegments(PositionOf(a1), PositionOf(a2), PositionOf(b1), PositionOf(b2)) == 1;
}

// Whether the lines from p (to pTo) and from q (to qTo) keep off the edges
// of a ring running prev, p, q, next.
bool KeepOffRing(const CNetPoint& prev, const CNetPoint& p, const CNetPoint& pTo,
                 const CNetPoint& q, const CNetPoint& qTo, const CNetPoint& next) {
  return !Crosses(q, qTo, prev, p) && !Crosses(p, pTo, q, next);
}

// The ends of the grid lines go onto a ring in the order of their places
// along the wall, and the place of an end is a float that may stand a hair
// off the wall (the end of a long oblique line, by 0.001 mm and more). Where
// a main line and a cross line meet a wall a hair apart, the one may pass
// between the other's end and the wall: the net has no crossing of the two,
// yet their ends lie on the ring in the order of lines that cross, and a walk
// along the ring would leave its cell along the wrong line. Such a pair is
// turned round on the ring, so that its lines keep off the ring's edges. Ends
// farther apart than a grid end may stand off its wall keep their order.
void OrderEndsAsTheirLinesMeetTheWall(CCells::PointList& points) {
  for (auto& object : points) {
    auto* prev = dynamic_cast<CNetPoint*>(object.get());
    if (!prev || !prev->outlineNext) continue;
    CNetPoint* p = prev->outlineNext;
    CNetPoint* q = p->outlineNext;
    if (!q || !p->joined || !q->joined) continue;
    CNetPoint* next = q->outlineNext;
    if (!next || next == p || q == prev) continue;
    if (std::hypot(static_cast<double>(q->x) - p->x, static_cast<double>(q->y) - p->y) > kRingReach)
      continue;
    const CNetPoint* pTo = LineFrom(*p);
    const CNetPoint* qTo = LineFrom(*q);
    if (!pTo || !qTo) continue;
    if (KeepOffRing(*prev, *p, *pTo, *q, *qTo, *next)) continue;
    if (!KeepOffRing(*prev, *q, *qTo, *p, *pTo, *next)) continue;
    prev->outlineNext = q;
    q->outlineNext = p;
    p->outlineNext = next;
  }
}

void Step(IUserInterface* progress) {
  if (progress) progress->StepProgress(1);
}

}  // namespace

int GetTurnAngle(const CNetPoint& previous, const CNetPoint& node, const CNetPoint& candidate) {
  double a = AngleBetweenLines(PositionOf(previous), PositionOf(node), PositionOf(node),
                               PositionOf(candidate));
  if (a < 0.0) a += 180.0;
  return static_cast<int>(a);
}

void BuildOutlineNodes(CCells& cells, const CPolyShape::PointList& outline,
                       const CColumns::ColumnList& columns) {
  CLayoutScratch& scratch = cells.GetScratch();
  std::vector<CFPoint>& points = scratch.ringPoints;
  points.clear();
  for (const auto& object : cells.GetPointList()) {
    CFPoint p;
    if (PointOf(*object, &p)) points.push_back(p);
  }
  NodeList& rings = scratch.rings;
  rings.clear();
  std::vector<const CPolyShape::PointList*> outlines;
  std::vector<std::unique_ptr<CPolyShape::PointList>> made;
  CollectRingOutlines(outline, columns, outlines, made);
  AddOutlineRings(outlines, points, rings, scratch);
  cells.GetPointList().RemoveAll();
  for (auto& n : rings) cells.GetPointList().AddTail(std::move(n));
  rings.clear();
}

CellTraceStatus BuildCells(CCells& cells, const CPolyShape::PointList& outline,
                           const CColumns::ColumnList& columns, IUserInterface* progress) {
  // A traced net has lost its links: walking its rings again would make
  // cells of whole outlines.
  if (!cells.IsGridReady()) return CellTraceStatus::NoNet;
  Step(progress);
  // The rings follow the walls as the layout laid the lines across them:
  // pieces of one straight wall made whole (see CGridLayout::Run).
  CPolyShape straightOutline;
  CopyWithStraightWalls(outline, straightOutline.GetPointList());
  CColumns::ColumnList straightColumns;
  for (const auto& column : columns) {
    auto straight = std::make_unique<CColumn>();
    CopyWithStraightWalls(column->GetPointList(), straight->GetPointList());
    straightColumns.AddTail(std::move(straight));
  }
  SetLayoutWindings(straightOutline, straightColumns);
  PutColumnCornersOnWalls(straightOutline.GetPointList(), straightColumns);
  BuildOutlineNodes(cells, straightOutline.GetPointList(), straightColumns);

  Step(progress);
  MergeNets(cells);
  OrderEndsAsTheirLinesMeetTheWall(cells.GetPointList());
  cells.SetGridReady(0);

  Step(progress);
  CCells::NetList& first = cells.GetFirstNet();
  CCells::PointList& points = cells.GetPointList();
  for (auto it = points.begin(); it != points.end();) {
    auto* n = dynamic_cast<CNetPoint*>(it->get());
    if (!n || !n->joined) {
      ++it;
      continue;
    }
    auto next = std::next(it);
    std::unique_ptr<CObject> object = points.Detach(it);
    object.release();
    first.AddTail(std::unique_ptr<CNetPoint>(n));
    it = next;
  }

  Step(progress);
  CellTraceStatus status = CellTraceStatus::Complete;
  CCellTracer tracer;
  bool stopped = false;
  std::vector<CCellCorner>& corners = cells.GetScratch().corners;
  while (!first.IsEmpty()) {
    CNetPoint* head = first.GetHead();
    corners.clear();
    CCellTracer::Result t = tracer.TraceStep(corners, 0, head);
    while (t == CCellTracer::Continue) t = tracer.TraceStep(corners, 1, nullptr);
    if (t == CCellTracer::Closed) {
      if (tracer.LeftOpen()) status = CellTraceStatus::OpenCells;
      cells.AddCell(corners);
    } else if (t == CCellTracer::Exhausted) {
      if (corners.empty()) {
        // The start node has no link left. Nodes that still point at it must
        // not find it deleted, so it is kept with the rest of the net.
        CCells::NetList& second = cells.GetSecondNet();
        second.Items().splice(second.end(), first.Items(), first.begin());
      } else {
        // A walk that ended on a node without links in its middle: the cell
        // is abandoned, the start node stays and is tried again.
        status = CellTraceStatus::OpenCells;
      }
    } else {
      stopped = true;
      status = CellTraceStatus::StoppedEarly;
      break;
    }
  }
  if (!stopped) cells.SetBuilt(1);
  cells.ReleaseOldCells();
  // The net is used up: its links no longer come in pairs and tracing again
  // needs a new layout. It goes now, with the outline rings whose links
  // reach into it, so that what the layout makes next takes its memory.
  CCells::FreeNet(first);
  CCells::FreeNet(cells.GetSecondNet());
  points.RemoveAll();
  return status;
}
