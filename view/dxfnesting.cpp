#include "view/dxfnesting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "ceiling/columns.h"
#include "ceiling/columnsonwalls.h"
#include "ceiling/framedroom.h"
#include "geometry/boostgeometry.h"
#include "geometry/geomfunctions.h"
#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"
#include "view/boxindex.h"

namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using Polygons = bg::model::multi_polygon<Polygon>;
using Box = CBoxIndex::Box;

constexpr double kRounding = CDxfNesting::kRounding;

struct XY {
  double x = 0, y = 0;
};

XY At(const CDPoint& p) { return {p.x, p.y}; }

Box Grown(Box b, double by) {
  b.minX -= by;
  b.minY -= by;
  b.maxX += by;
  b.maxY += by;
  return b;
}

bool BoxWithin(const Box& inner, const Box& outer) {
  return !inner.empty && !outer.empty && inner.minX >= outer.minX && inner.maxX <= outer.maxX &&
         inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

bool BoxesMeet(const Box& a, const Box& b) {
  return !a.empty && !b.empty && a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY &&
         b.minY <= a.maxY;
}

// The point of the wall a-b nearest p; `t` its place along the wall, 0 at a.
XY Foot(XY p, XY a, XY b, double* t) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double along = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  along = std::clamp(along, 0.0, 1.0);
  *t = along;
  return {a.x + along * dx, a.y + along * dy};
}

// The point of the walls of the ring `corners` nearest p: how far it lies,
// the wall it lies on (the number of the corner the wall starts at) and its
// place along that wall.
struct Nearest {
  XY at;
  double distance = std::numeric_limits<double>::infinity();
  std::size_t wall = 0;
  double t = 0;
};

Nearest NearestOnWalls(const std::vector<XY>& corners, XY p) {
  Nearest best;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    double t = 0;
    const XY f = Foot(p, corners[i], corners[(i + 1) % corners.size()], &t);
    const double d = std::hypot(f.x - p.x, f.y - p.y);
    if (d < best.distance) best = {f, d, i, t};
  }
  return best;
}

std::vector<XY> CornersOf(const CPolyShape& shape) {
  std::vector<XY> out;
  out.reserve(static_cast<std::size_t>(shape.GetPointCount()));
  for (const auto& c : shape.GetPointList()) out.push_back(At(*c));
  return out;
}

double DistanceToWalls(const CPolyShape& shape, XY p) {
  double best = std::numeric_limits<double>::infinity();
  const auto& list = shape.GetPointList();
  if (list.IsEmpty()) return best;
  const CDPoint* s = list.GetTail();
  for (const auto& e : list) {
    double t = 0;
    const XY f = Foot(p, At(*s), At(*e), &t);
    best = std::min(best, std::hypot(f.x - p.x, f.y - p.y));
    s = e.get();
  }
  return best;
}

Polygon PolygonOf(const std::vector<XY>& corners) {
  Polygon out;
  for (const XY& c : corners) out.outer().emplace_back(c.x, c.y);
  if (!corners.empty()) out.outer().emplace_back(corners.front().x, corners.front().y);
  bg::correct(out);
  return out;
}

Polygon PolygonOf(const CPolyShape& shape) { return PolygonOf(CornersOf(shape)); }

// The outline of a ring the geometry gives: its corners as the plan stores
// them (floats), a corner met again at once given once, and those on a
// straight wall (within the tolerance where they lie) dropped. None when
// fewer than 3 corners are left or its walls cross.
std::optional<CPolyShape> ShapeOf(const Polygon::ring_type& ring) {
  std::vector<CFPoint> corners;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const CFPoint p(static_cast<float>(ring[i].x()), static_cast<float>(ring[i].y()));
    if (corners.empty() || !(corners.back() == p)) corners.push_back(p);
  }
  while (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
  if (corners.size() < 3) return std::nullopt;
  std::vector<double> xy;
  double reach = 0;
  for (const CFPoint& p : corners) {
    xy.push_back(p.x);
    xy.push_back(p.y);
    reach =
        std::max({reach, std::fabs(static_cast<double>(p.x)), std::fabs(static_cast<double>(p.y))});
  }
  CPolyShape shape;
  for (std::size_t i : CornersOffStraightWalls(xy, GeometryToleranceAt(reach)))
    shape.GetPointList().AddTail(std::make_unique<CDPoint>(corners[i]));
  if (shape.GetPointCount() < 3 || !shape.NoEdgeCrossings()) return std::nullopt;
  shape.SetKind(1);
  shape.Normalize();
  return shape;
}

// Whether the layout takes `column` as a column of `room`: judged as it
// judges a room's columns, in the room's frame.
bool LayoutTakes(const CPolyShape& room, const CPolyShape& column) {
  const CColumns none;
  const CFramedRoom framed(room, none, &column);
  CPolyShape outline;
  CColumns columns;
  MakeLayoutShapes(framed.Room(), framed.Columns(), outline, columns);
  return columns.AreValid(outline);
}

// Whether every corner of `inner` lies in `outer` or within the rounding of
// its walls, and every corner of `outer` inside `inner` within the rounding
// of the walls of `inner`: what lies of one beyond the other is no wider
// than what the rounding moves.
bool NearlyWithin(const CPolyShape& inner, const CPolyShape& outer) {
  for (const auto& c : inner.GetPointList())
    if (!outer.ContainsPoint(*c) && DistanceToWalls(outer, At(*c)) >= kRounding) return false;
  for (const auto& c : outer.GetPointList())
    if (inner.ContainsPoint(*c) && DistanceToWalls(inner, At(*c)) >= kRounding) return false;
  return true;
}

// `shape` with every corner outside `room`, within the rounding of its
// walls, put on the nearest point of them, or `nudge` float steps inside
// it: far from the origin the point on a slanted wall is stored a float's
// rounding off it, which may be outside. None when no corner moved or
// fewer than 3 corners are left.
std::optional<CPolyShape> PutOnWalls(const CPolyShape& shape, const CPolyShape& room, int nudge) {
  const std::vector<XY> walls = CornersOf(room);
  CPolyShape out;
  bool moved = false;
  for (const auto& c : shape.GetPointList()) {
    CFPoint p = *c;
    if (!room.ContainsPoint(p)) {
      const Nearest n = NearestOnWalls(walls, At(*c));
      if (n.distance < kRounding) {
        // From the corner toward the wall is into the room.
        const double step = nudge * FloatStepAt(std::max(std::fabs(n.at.x), std::fabs(n.at.y)));
        const double inward = n.distance > 0 ? step / n.distance : 0.0;
        p = CFPoint(n.at.x + (n.at.x - c->x) * inward, n.at.y + (n.at.y - c->y) * inward);
        moved = true;
      }
    }
    const auto& list = out.GetPointList();
    if (!list.IsEmpty() && *list.GetTail() == p) continue;
    out.GetPointList().AddTail(std::make_unique<CDPoint>(p.x, p.y, c->flag));
  }
  const auto& list = out.GetPointList();
  while (list.GetCount() > 1 && *list.GetTail() == *list.GetHead()) out.GetPointList().RemoveTail();
  if (!moved || out.GetPointCount() < 3) return std::nullopt;
  out.SetKind(shape.GetKind());
  out.SetWindingFlag(shape.GetWindingFlag());
  return out;
}

// How many float steps inside the room a corner put on its wall is tried.
constexpr int kMostNudges = 4;

// `shape`, or it with its corners beyond the walls of `room` put on them,
// as the layout takes it in that room; none when it takes neither.
std::optional<CPolyShape> TakenAsColumn(const CPolyShape& shape, const CPolyShape& room) {
  if (CColumns::LiesWithin(shape, room) && LayoutTakes(room, shape)) return shape;
  for (int nudge = 0; nudge <= kMostNudges; ++nudge) {
    const auto put = PutOnWalls(shape, room, nudge);
    if (!put) break;
    if (put->NoEdgeCrossings() && LayoutTakes(room, *put)) return put;
  }
  return std::nullopt;
}

// The column `shape` makes in `room`, one the layout takes: as it is, with
// its corners beyond the walls put on them, or with what lies beyond them
// cut off. None when it makes none.
std::optional<CPolyShape> ColumnIn(const CPolyShape& shape, const CPolyShape& room) {
  if (auto taken = TakenAsColumn(shape, room)) return taken;
  Polygons cut;
  bg::intersection(PolygonOf(shape), PolygonOf(room), cut);
  if (cut.size() != 1 || !cut.front().inners().empty()) return std::nullopt;
  const std::optional<CPolyShape> clipped = ShapeOf(cut.front().outer());
  if (!clipped) return std::nullopt;
  return TakenAsColumn(*clipped, room);
}

// The corners of the outline, the same whichever corner it starts at and
// whichever way round it runs.
std::vector<std::pair<float, float>> Canonical(const CPolyShape& shape) {
  std::vector<std::pair<float, float>> corners;
  for (const auto& c : shape.GetPointList()) corners.emplace_back(c->x, c->y);
  if (corners.empty()) return corners;
  const auto least = std::min_element(corners.begin(), corners.end());
  std::rotate(corners.begin(), least, corners.end());
  std::vector<std::pair<float, float>> back(corners.rbegin(), corners.rend());
  std::rotate(back.begin(), std::prev(back.end()), back.end());
  return std::min(corners, back);
}

double AreaOf(const CPolyShape& shape) { return std::fabs(PolygonArea(shape.GetPointList())); }

// The state of a new outline while the nesting is worked out.
enum class State { Open, Room, Candidate, InColumn, OnColumn, NotJoined, Copy };

struct Outline {
  const CPolyShape* shape = nullptr;
  Box box;
  double area = 0;
  std::vector<std::pair<float, float>> canonical;
  State state = State::Open;
  // Left out for good: a copy of an outline before it, or a column left
  // out beside a larger one it cannot be one with.
  bool copy = false;
  bool dropped = false;
  // For a candidate: its room (of the plan, or a new outline) and the
  // column it makes there.
  bool planRoom = false;
  std::size_t room = 0;
  std::optional<CPolyShape> column;
};

class Nesting {
 public:
  Nesting(std::span<const CPolyShape* const> shapes, std::span<const CDxfNesting::PlanRoom> rooms)
      : m_rooms(rooms) {
    m_outlines.resize(shapes.size());
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      Outline& o = m_outlines[i];
      o.shape = shapes[i];
      o.box = CBoxIndex::Of(*o.shape);
      o.area = AreaOf(*o.shape);
      o.canonical = Canonical(*o.shape);
      boxes.push_back(o.box);
    }
    m_index.emplace(boxes);
    // The outlines from the largest: an outline can lie only in one before
    // it. Of two alike, the one lying lowest, then leftmost.
    m_rank.resize(shapes.size());
    std::iota(m_rank.begin(), m_rank.end(), 0);
    std::sort(m_rank.begin(), m_rank.end(), [&](std::size_t a, std::size_t b) {
      const Outline& p = m_outlines[a];
      const Outline& q = m_outlines[b];
      return std::tie(q.area, p.box.minY, p.box.minX, p.canonical, a) <
             std::tie(p.area, q.box.minY, q.box.minX, q.canonical, b);
    });
    m_place.resize(shapes.size());
    for (std::size_t k = 0; k < m_rank.size(); ++k) m_place[m_rank[k]] = k;
    // An outline drawn twice comes in once, the first in the list.
    std::map<std::vector<std::pair<float, float>>, std::size_t> seen;
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (!seen.emplace(m_outlines[i].canonical, i).second) m_outlines[i].copy = true;
    std::vector<Box> roomBoxes;
    for (const auto& room : rooms) {
      roomBoxes.push_back(CBoxIndex::Of(*room.outline));
      for (const CPolyShape* column : room.columns) {
        m_planColumns.emplace_back(&room - rooms.data(), column);
        m_planColumnBoxes.push_back(CBoxIndex::Of(*column));
      }
    }
    m_roomBoxes = roomBoxes;
    m_roomIndex.emplace(roomBoxes);
    m_planColumnIndex.emplace(m_planColumnBoxes);
  }

  void Run() {
    // An outline left out for a larger column it cannot be one with holds
    // nothing: what lies in it is decided again without it, till none is.
    do {
      for (Outline& o : m_outlines) {
        o.state = o.copy ? State::Copy : o.dropped ? State::NotJoined : State::Open;
        o.column.reset();
      }
      for (std::size_t i : m_rank)
        if (m_outlines[i].state == State::Open) Decide(i);
    } while (JoinColumns());
  }

  void Give(std::vector<CDxfNesting::Verdict>& verdicts, std::vector<CDxfNesting::Column>& columns,
            CDxfNesting::Counts& counts) {
    verdicts.assign(m_outlines.size(), {});
    columns = std::move(m_columns);
    std::sort(columns.begin(), columns.end(),
              [](const auto& a, const auto& b) { return a.outlines.front() < b.outlines.front(); });
    for (std::size_t c = 0; c < columns.size(); ++c) {
      for (std::size_t i : columns[c].outlines) verdicts[i] = {CDxfNesting::Fate::Column, c};
      counts.joined += static_cast<int>(columns[c].outlines.size()) - 1;
    }
    for (std::size_t i = 0; i < m_outlines.size(); ++i) {
      switch (m_outlines[i].state) {
        case State::Room:
          verdicts[i].fate = CDxfNesting::Fate::Room;
          break;
        case State::InColumn:
          verdicts[i].fate = CDxfNesting::Fate::InColumn;
          ++counts.inColumns;
          break;
        case State::OnColumn:
          verdicts[i].fate = CDxfNesting::Fate::OnColumn;
          ++counts.onColumns;
          break;
        case State::NotJoined:
          verdicts[i].fate = CDxfNesting::Fate::NotJoined;
          ++counts.notJoined;
          break;
        case State::Copy:
          verdicts[i].fate = CDxfNesting::Fate::Copy;
          ++counts.copies;
          break;
        case State::Open:
        case State::Candidate:
          break;
      }
    }
  }

 private:
  // Whether `inner` lies in `outer` as the layout takes a column in its
  // room, or but for the rounding; boxes first.
  static bool Holds(const CPolyShape& outer, const Box& outerBox, const CPolyShape& inner,
                    const Box& innerBox) {
    if (!BoxWithin(innerBox, Grown(outerBox, kRounding))) return false;
    return CColumns::LiesWithin(inner, outer) || NearlyWithin(inner, outer);
  }

  // Whether two outlines touch, overlap or cross, or come within the
  // rounding of doing so.
  static bool Meet(const CPolyShape& a, const Box& boxA, const CPolyShape& b, const Box& boxB) {
    if (!BoxesMeet(Grown(boxA, kRounding), boxB)) return false;
    for (const auto& c : a.GetPointList())
      if (b.ContainsPoint(*c) || DistanceToWalls(b, At(*c)) < kRounding) return true;
    for (const auto& c : b.GetPointList())
      if (a.ContainsPoint(*c) || DistanceToWalls(a, At(*c)) < kRounding) return true;
    return bg::intersects(PolygonOf(a), PolygonOf(b));
  }

  void Decide(std::size_t i) {
    Outline& o = m_outlines[i];
    const Box near = Grown(o.box, kRounding);
    // In a column of the plan.
    for (std::size_t c : m_planColumnIndex->Touching(near)) {
      if (Holds(*m_planColumns[c].second, m_planColumnBoxes[c], *o.shape, o.box)) {
        o.state = State::InColumn;
        return;
      }
    }
    // In a new outline before it: in a column, a copy but for the rounding,
    // or in a room.
    std::vector<std::size_t> newRooms;
    for (std::size_t j : m_index->Touching(near)) {
      const Outline& h = m_outlines[j];
      if (j == i || m_place[j] > m_place[i]) continue;
      if (h.state != State::Room && h.state != State::Candidate && h.state != State::InColumn)
        continue;
      if (!Holds(*h.shape, h.box, *o.shape, o.box)) continue;
      if (h.state != State::InColumn && Holds(*o.shape, o.box, *h.shape, h.box)) {
        o.state = State::Copy;
        return;
      }
      if (h.state != State::Room) {
        o.state = State::InColumn;
        return;
      }
      newRooms.push_back(j);
    }
    // In a room of the plan (the same outline is none): the smallest first.
    std::vector<std::size_t> planRooms;
    for (std::size_t r : m_roomIndex->Touching(near)) {
      const CPolyShape& room = *m_rooms[r].outline;
      if (Holds(room, m_roomBoxes[r], *o.shape, o.box) &&
          !Holds(*o.shape, o.box, room, m_roomBoxes[r]))
        planRooms.push_back(r);
    }
    std::vector<double> planAreas(m_rooms.size(), 0);
    for (std::size_t r : planRooms) planAreas[r] = AreaOf(*m_rooms[r].outline);
    std::stable_sort(planRooms.begin(), planRooms.end(),
                     [&](std::size_t a, std::size_t b) { return planAreas[a] < planAreas[b]; });
    std::sort(newRooms.begin(), newRooms.end(),
              [&](std::size_t a, std::size_t b) { return m_place[a] > m_place[b]; });
    bool blocked = false;
    for (std::size_t r : planRooms) {
      if (MeetsPlanColumn(o, r)) {
        blocked = true;
        continue;
      }
      if (auto column = ColumnIn(*o.shape, *m_rooms[r].outline)) {
        Take(o, true, r, std::move(column));
        return;
      }
    }
    for (std::size_t j : newRooms) {
      if (auto column = ColumnIn(*o.shape, *m_outlines[j].shape)) {
        Take(o, false, j, std::move(column));
        return;
      }
    }
    o.state = blocked ? State::OnColumn : State::Room;
  }

  static void Take(Outline& o, bool planRoom, std::size_t room, std::optional<CPolyShape> column) {
    o.state = State::Candidate;
    o.planRoom = planRoom;
    o.room = room;
    o.column = std::move(column);
  }

  bool MeetsPlanColumn(const Outline& o, std::size_t room) const {
    for (std::size_t c : m_planColumnIndex->Touching(Grown(o.box, kRounding)))
      if (m_planColumns[c].first == room &&
          Meet(*o.shape, o.box, *m_planColumns[c].second, m_planColumnBoxes[c]))
        return true;
    return false;
  }

  // The columns each room is given: those of its candidates that meet
  // joined into one where they can. False when every candidate found its
  // place; true when some were left out, and what lay in them is to be
  // decided again.
  bool JoinColumns() {
    m_columns.clear();
    std::vector<std::size_t> candidates;
    std::vector<Box> boxes;
    for (std::size_t i : m_rank) {
      if (m_outlines[i].state != State::Candidate) continue;
      candidates.push_back(i);
      boxes.push_back(m_outlines[i].box);
    }
    const CBoxIndex index(boxes);
    // Groups of candidates of one room that meet, through the pairs that do.
    std::vector<std::size_t> parent(candidates.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&](std::size_t a) {
      while (parent[a] != a) a = parent[a] = parent[parent[a]];
      return a;
    };
    std::vector<std::vector<std::size_t>> meets(candidates.size());
    for (std::size_t a = 0; a < candidates.size(); ++a) {
      const Outline& p = m_outlines[candidates[a]];
      for (std::size_t b : index.Touching(Grown(p.box, kRounding))) {
        if (b <= a) continue;
        const Outline& q = m_outlines[candidates[b]];
        if (p.planRoom != q.planRoom || p.room != q.room) continue;
        if (!Meet(*p.shape, p.box, *q.shape, q.box)) continue;
        meets[a].push_back(b);
        meets[b].push_back(a);
        parent[find(a)] = find(b);
      }
    }
    std::map<std::size_t, std::vector<std::size_t>> groups;  // members by rank
    for (std::size_t a = 0; a < candidates.size(); ++a) groups[find(a)].push_back(a);
    bool again = false;
    for (const auto& [root, members] : groups) {
      const Outline& first = m_outlines[candidates[members.front()]];
      CDxfNesting::Column column;
      column.planRoom = first.planRoom;
      column.room = first.room;
      if (members.size() > 1) {
        const CPolyShape& room =
            first.planRoom ? *m_rooms[first.room].outline : *m_outlines[first.room].shape;
        if (auto joined = Join(candidates, members, meets)) {
          if (auto fitted = ColumnIn(*joined, room)) {
            column.outline = std::move(*fitted);
            for (std::size_t a : members) column.outlines.push_back(candidates[a]);
            std::sort(column.outlines.begin(), column.outlines.end());
            m_columns.push_back(std::move(column));
            continue;
          }
        }
        // The largest kept, the others left out.
        for (std::size_t k = 1; k < members.size(); ++k) {
          m_outlines[candidates[members[k]]].state = State::NotJoined;
          m_outlines[candidates[members[k]]].dropped = true;
        }
        again = true;
      }
      column.outline = *first.column;
      column.outlines = {candidates[members.front()]};
      m_columns.push_back(std::move(column));
    }
    return again;
  }

  // The union of the candidates `members` (of `candidates`), when it is one
  // outline without holes. A corner of one within the rounding of a wall of
  // another it meets is first put on that wall, and the wall takes it as a
  // corner too: outlines drawn against one another then share their walls
  // exactly.
  std::optional<CPolyShape> Join(const std::vector<std::size_t>& candidates,
                                 const std::vector<std::size_t>& members,
                                 const std::vector<std::vector<std::size_t>>& meets) const {
    std::map<std::size_t, std::vector<XY>> rings;
    for (std::size_t a : members) rings[a] = CornersOf(*m_outlines[candidates[a]].shape);
    for (std::size_t a : members) {
      std::vector<std::size_t> others = meets[a];
      std::sort(others.begin(), others.end());
      for (std::size_t b : others) {
        std::vector<XY>& mine = rings[a];
        std::vector<XY>& theirs = rings[b];
        for (XY& p : mine) {
          const Nearest n = NearestOnWalls(theirs, p);
          if (!(n.distance < kRounding)) continue;
          // Onto a corner of theirs when the nearest point is one.
          const std::size_t end = (n.wall + 1) % theirs.size();
          const double length =
              std::hypot(theirs[end].x - theirs[n.wall].x, theirs[end].y - theirs[n.wall].y);
          const double from = n.t * length;
          if (from <= kGeometryTolerance) {
            p = theirs[n.wall];
          } else if (length - from <= kGeometryTolerance) {
            p = theirs[end];
          } else {
            if (n.distance > 0) p = n.at;
            theirs.insert(theirs.begin() + static_cast<std::ptrdiff_t>(n.wall) + 1, p);
          }
        }
      }
    }
    // Joined pairwise, in rounds: each outline takes part in few unions.
    std::vector<Polygons> parts;
    for (std::size_t a : members) parts.push_back(Polygons{PolygonOf(rings[a])});
    while (parts.size() > 1) {
      std::vector<Polygons> next;
      for (std::size_t k = 0; k + 1 < parts.size(); k += 2) {
        Polygons both;
        bg::union_(parts[k], parts[k + 1], both);
        next.push_back(std::move(both));
      }
      if (parts.size() % 2 == 1) next.push_back(std::move(parts.back()));
      parts = std::move(next);
    }
    Polygons& joined = parts.front();
    bg::remove_spikes(joined);
    if (joined.size() != 1) return std::nullopt;
    // A hole the rounding leaves between walls drawn on one another is none.
    for (const auto& hole : joined.front().inners())
      if (std::fabs(bg::area(hole)) >= kRounding * kRounding) return std::nullopt;
    return ShapeOf(joined.front().outer());
  }

  std::span<const CDxfNesting::PlanRoom> m_rooms;
  std::vector<Outline> m_outlines;
  std::optional<CBoxIndex> m_index;
  std::vector<std::size_t> m_rank;   // the outlines from the largest
  std::vector<std::size_t> m_place;  // each outline's place in m_rank
  std::vector<Box> m_roomBoxes;
  std::optional<CBoxIndex> m_roomIndex;
  std::vector<std::pair<std::size_t, const CPolyShape*>> m_planColumns;  // room, column
  std::vector<Box> m_planColumnBoxes;
  std::optional<CBoxIndex> m_planColumnIndex;
  std::vector<CDxfNesting::Column> m_columns;
};

}  // namespace

CDxfNesting::CDxfNesting(std::span<const CPolyShape* const> outlines,
                         std::span<const PlanRoom> rooms) {
  Nesting nesting(outlines, rooms);
  nesting.Run();
  nesting.Give(m_verdicts, m_columns, m_counts);
}
