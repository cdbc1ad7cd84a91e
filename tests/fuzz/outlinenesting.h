#pragma once
// What the outlines of one layer of a DXF drawing should become once
// imported, worked out on its own from how a layout takes a room's columns,
// with exact arithmetic on whole millimetres and whatever the order the
// layer gives them in:
//  - an outline drawn twice (the same corners, from any corner and either
//    way round) comes in once: the copy is left out;
//  - an outline lying within a column (one the plan held, or one the
//    outlines make, at any depth) is left out;
//  - an outline lying within a room (inside it, touching its walls or not)
//    is a column of that room, but left out when it touches, overlaps or
//    crosses a column the room held before the import;
//  - any other outline, one crossing a room's wall included, is a room;
//  - the new columns of one room that touch, overlap or cross one another
//    are one column, their union, when that is one outline without holes;
//    else the largest is kept (of two alike, the lowest, then the leftmost)
//    and the others left out.
// An outline is taken from the largest down: what holds it is decided
// before it.
//
// The import judges on the drawing, where a corner within the reach of its
// rounding of a wall counts as on it. A corner that comes within that reach
// (kNear) of another outline's wall without lying on it leaves the verdict
// open, and so does an outline held by two rooms: the plan is then one of
// the ways it can go, and only what every way shares is compared.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "geometry/boostgeometry.h"

namespace outlinenesting {

using Corner = std::pair<double, double>;
using Outline = std::vector<Corner>;  // corners in order, whole millimetres

struct Room {
  Outline outline;
  std::vector<Outline> columns;  // in the order they were added
};

// How far from a wall a corner may lie and still count as on it by the
// import's rounding, and more: closer than this without lying on it leaves
// the verdict open, mm.
constexpr double kNear = 2.0;

// Whole millimetres up to 2^22 apart: every product below is exact.
inline double Cross(const Corner& o, const Corner& a, const Corner& b) {
  return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

inline int Sign(double v) { return (v > 0) - (v < 0); }

inline bool OnWall(const Corner& p, const Corner& a, const Corner& b) {
  return Cross(a, b, p) == 0 && std::min(a.first, b.first) <= p.first &&
         p.first <= std::max(a.first, b.first) && std::min(a.second, b.second) <= p.second &&
         p.second <= std::max(a.second, b.second);
}

// Inside or on a wall, by the even-odd rule.
inline bool InsideOrOn(const Corner& p, const Outline& o) {
  bool inside = false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const Corner& c = o[i];
    const Corner& q = o[j];
    if (OnWall(p, q, c)) return true;
    if ((c.second <= p.second) != (q.second <= p.second)) {
      const double side = Cross(c, q, p);
      if (q.second > c.second ? side > 0 : side < 0) inside = !inside;
    }
  }
  return inside;
}

// Whether walls a1-a2 and b1-b2 share a point.
inline bool WallsMeet(const Corner& a1, const Corner& a2, const Corner& b1, const Corner& b2) {
  const int d1 = Sign(Cross(b1, b2, a1)), d2 = Sign(Cross(b1, b2, a2));
  const int d3 = Sign(Cross(a1, a2, b1)), d4 = Sign(Cross(a1, a2, b2));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return OnWall(a1, b1, b2) || OnWall(a2, b1, b2) || OnWall(b1, a1, a2) || OnWall(b2, a1, a2);
}

// Whether walls a1-a2 and b1-b2 cross each other away from their ends.
inline bool WallsCross(const Corner& a1, const Corner& a2, const Corner& b1, const Corner& b2) {
  const int d1 = Sign(Cross(b1, b2, a1)), d2 = Sign(Cross(b1, b2, a2));
  const int d3 = Sign(Cross(a1, a2, b1)), d4 = Sign(Cross(a1, a2, b2));
  return d1 * d2 < 0 && d3 * d4 < 0;
}

inline double DistanceToWall(const Corner& p, const Corner& a, const Corner& b) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// Whether a corner of one outline comes within `near` of a wall of the
// other without lying on it (or, with `exact` false, lying on it too: on
// the drawing it may lie off it by the rounding).
inline bool CloseCall(const Outline& a, const Outline& b, double near, bool exact = true) {
  const auto close = [&](const Outline& corners, const Outline& walls) {
    for (const Corner& c : corners)
      for (size_t i = 0, j = walls.size() - 1; i < walls.size(); j = i++) {
        if (exact && OnWall(c, walls[j], walls[i])) continue;
        if (DistanceToWall(c, walls[j], walls[i]) <= near) return true;
      }
    return false;
  };
  return close(a, b) || close(b, a);
}

inline double Area(const Outline& o) {
  double twice = 0;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    twice += o[j].first * o[i].second - o[i].first * o[j].second;
  return std::abs(twice) / 2;
}

inline double Perimeter(const Outline& o) {
  double sum = 0;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    sum += std::hypot(o[i].first - o[j].first, o[i].second - o[j].second);
  return sum;
}

struct Box {
  double minX, minY, maxX, maxY;
};

inline Box BoxOf(const Outline& o) {
  Box b{o[0].first, o[0].second, o[0].first, o[0].second};
  for (const Corner& c : o) {
    b.minX = std::min(b.minX, c.first);
    b.maxX = std::max(b.maxX, c.first);
    b.minY = std::min(b.minY, c.second);
    b.maxY = std::max(b.maxY, c.second);
  }
  return b;
}

// Whether the boxes come within `by` of each other.
inline bool BoxesNear(const Box& a, const Box& b, double by) {
  return a.minX <= b.maxX + by && b.minX <= a.maxX + by && a.minY <= b.maxY + by &&
         b.minY <= a.maxY + by;
}

// The same outline: the same corners in the same cyclic order, either way
// round.
inline bool SameOutline(const Outline& a, const Outline& b) {
  if (a.size() != b.size() || a.empty()) return false;
  const size_t n = a.size();
  for (size_t s = 0; s < n; ++s) {
    if (b[s] != a[0]) continue;
    bool forward = true, backward = true;
    for (size_t k = 0; k < n; ++k) {
      forward = forward && a[k] == b[(s + k) % n];
      backward = backward && a[k] == b[(s + n - k) % n];
    }
    if (forward || backward) return true;
  }
  return false;
}

// A verdict: yes, no, or too close to call.
enum class Verdict { No, Yes, Open };

// Whether `inner` lies within `outer`, sharing walls and corners or not, as
// the layout takes a column in its room: no wall of one crosses a wall of
// the other, and every corner of `inner` and every stretch of its walls
// between the corners of `outer` on them lies inside or on `outer`. The
// middle of a stretch lies on half millimetres: it is tested on both
// outlines at twice their size, exactly.
inline Verdict Within(const Outline& inner, const Outline& outer) {
  const Verdict no = CloseCall(inner, outer, kNear) ? Verdict::Open : Verdict::No;
  if (!BoxesNear(BoxOf(inner), BoxOf(outer), 0)) return no;
  Outline twice = outer;
  for (Corner& c : twice) c = {2 * c.first, 2 * c.second};
  for (size_t i = 0, j = inner.size() - 1; i < inner.size(); j = i++) {
    const Corner& p = inner[j];
    const Corner& q = inner[i];
    if (!InsideOrOn(p, outer)) return no;
    for (size_t k = 0, l = outer.size() - 1; k < outer.size(); l = k++)
      if (WallsCross(p, q, outer[l], outer[k])) return no;
    std::vector<Corner> stops = {p, q};
    for (const Corner& r : outer)
      if (OnWall(r, p, q) && r != p && r != q) stops.push_back(r);
    const auto along = [&](const Corner& r) {
      return (r.first - p.first) * (q.first - p.first) +
             (r.second - p.second) * (q.second - p.second);
    };
    std::sort(stops.begin(), stops.end(),
              [&](const Corner& a, const Corner& b) { return along(a) < along(b); });
    for (size_t s = 1; s < stops.size(); ++s) {
      const Corner middle{stops[s - 1].first + stops[s].first,
                          stops[s - 1].second + stops[s].second};
      if (!InsideOrOn(middle, twice)) return no;
    }
  }
  return CloseCall(inner, outer, kNear) ? Verdict::Open : Verdict::Yes;
}

// Whether two outlines touch, overlap or cross: their walls share a point,
// or one lies inside the other.
inline Verdict Meet(const Outline& a, const Outline& b) {
  const bool close = CloseCall(a, b, kNear);
  if (!BoxesNear(BoxOf(a), BoxOf(b), kNear)) return Verdict::No;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (WallsMeet(a[j], a[i], b[l], b[k])) return close ? Verdict::Open : Verdict::Yes;
  if (InsideOrOn(a[0], b) || InsideOrOn(b[0], a)) return close ? Verdict::Open : Verdict::Yes;
  return close ? Verdict::Open : Verdict::No;
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BPolygons = bg::model::multi_polygon<BPolygon>;

inline BPolygon ToPolygon(const Outline& o) {
  BPolygon p;
  for (const Corner& c : o) bg::append(p.outer(), BPoint(c.first, c.second));
  bg::append(p.outer(), BPoint(o[0].first, o[0].second));
  bg::correct(p);
  return p;
}

// The union of `outlines` when it is one outline without holes.
inline bool Union(const std::vector<Outline>& outlines, Outline* out) {
  BPolygons all;
  for (const Outline& o : outlines) {
    BPolygons joined;
    bg::union_(all, ToPolygon(o), joined);
    all = std::move(joined);
  }
  if (all.size() != 1 || !all[0].inners().empty()) return false;
  out->clear();
  const auto& ring = all[0].outer();
  for (size_t i = 0; i + 1 < ring.size(); ++i) out->emplace_back(ring[i].x(), ring[i].y());
  return out->size() >= 3;
}

struct Nesting {
  // The plan's rooms after the import: those kept, in their order, then the
  // new ones in the layer's order.
  std::vector<Room> plan;
  // The new outlines left out: copies, in columns, or in a column's way.
  int leftOut = 0;
  // The columns made of two outlines or more.
  int joined = 0;
  // A verdict was too close to call: `plan` is one of the ways it goes.
  bool open = false;
};

// The plan after importing `outlines` (3 corners or more each) into one
// holding `kept`.
inline Nesting Nest(const std::vector<Room>& kept, const std::vector<Outline>& outlines) {
  Nesting out;
  const size_t n = outlines.size();
  const auto decided = [&](Verdict v) {
    out.open = out.open || v == Verdict::Open;
    return v == Verdict::Yes;
  };
  enum class Role { Copy, Out, Room, Column };
  std::vector<Role> role(n, Role::Room);
  // A column's room: kept rooms by their index, new ones by kept.size() +
  // the outline's.
  std::vector<size_t> roomOf(n, 0);
  std::vector<size_t> order;
  for (size_t i = 0; i < n; ++i) {
    bool copy = false;
    for (size_t j = 0; j < i && !copy; ++j)
      copy = role[j] != Role::Copy && SameOutline(outlines[i], outlines[j]);
    if (copy)
      role[i] = Role::Copy;
    else
      order.push_back(i);
  }
  std::vector<double> areas(n);
  for (size_t i = 0; i < n; ++i) areas[i] = Area(outlines[i]);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return areas[a] > areas[b]; });
  // The outlines left out for lying within each new column.
  std::vector<std::vector<size_t>> inside(n);
  std::vector<size_t> done;
  for (size_t i : order) {
    const Outline& o = outlines[i];
    bool out_ = false;
    for (const Room& room : kept)
      for (const Outline& column : room.columns)
        if (!out_ && decided(Within(o, column))) out_ = true;
    for (size_t j : done)
      if (!out_ && role[j] == Role::Column && decided(Within(o, outlines[j]))) {
        out_ = true;
        inside[j].push_back(i);
      }
    if (out_) {
      role[i] = Role::Out;
      done.push_back(i);
      continue;
    }
    std::vector<size_t> holders;
    for (size_t r = 0; r < kept.size(); ++r) {
      // The same as a room of the plan: not settled.
      if (SameOutline(o, kept[r].outline)) out.open = true;
      if (decided(Within(o, kept[r].outline))) holders.push_back(r);
    }
    for (size_t j : done)
      if (role[j] == Role::Room && decided(Within(o, outlines[j])))
        holders.push_back(kept.size() + j);
    // Held by two rooms: which takes it is not settled.
    if (holders.size() > 1) out.open = true;
    // A room touching a column of the plan (of a room it does not lie in):
    // whether it is left out is not settled.
    if (holders.empty())
      for (const Room& room : kept)
        for (const Outline& column : room.columns)
          if (Meet(o, column) != Verdict::No) out.open = true;
    if (!holders.empty()) {
      role[i] = Role::Column;
      roomOf[i] = holders.front();
      if (holders.front() < kept.size())
        for (const Outline& column : kept[holders.front()].columns) {
          if (decided(Meet(o, column))) role[i] = Role::Out;
          // A column of the plan inside the outline: not settled either.
          if (Within(column, o) != Verdict::No) out.open = true;
        }
    }
    done.push_back(i);
  }
  // The new columns of each room, joined where they meet.
  std::vector<Room> list = kept;
  for (size_t i = 0; i < n; ++i) list.push_back(Room{outlines[i], {}});
  std::vector<size_t> group(n);
  std::iota(group.begin(), group.end(), 0);
  const auto find = [&](size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      if (role[a] == Role::Column && role[b] == Role::Column && roomOf[a] == roomOf[b] &&
          decided(Meet(outlines[a], outlines[b])))
        group[find(a)] = find(b);
  for (size_t a = 0; a < n; ++a) {
    if (role[a] != Role::Column || find(a) != a) continue;
    std::vector<size_t> members;
    for (size_t b = 0; b < n; ++b)
      if (role[b] == Role::Column && find(b) == a) members.push_back(b);
    std::vector<Outline> shapes;
    for (size_t m : members) shapes.push_back(outlines[m]);
    // In the layer's order: the first added.
    Room& room = list[roomOf[a]];
    if (members.size() == 1) {
      room.columns.push_back(shapes[0]);
      continue;
    }
    Outline joined;
    if (Union(shapes, &joined)) {
      room.columns.push_back(joined);
      ++out.joined;
      continue;
    }
    // Of three or more, which part to keep is not settled.
    if (members.size() > 2) out.open = true;
    // The largest kept; of two alike, the lowest, then the leftmost.
    size_t best = 0;
    for (size_t k = 1; k < members.size(); ++k) {
      const Box b = BoxOf(shapes[k]), c = BoxOf(shapes[best]);
      if (areas[members[k]] > areas[members[best]] ||
          (areas[members[k]] == areas[members[best]] &&
           std::make_pair(b.minY, b.minX) < std::make_pair(c.minY, c.minX)))
        best = k;
    }
    room.columns.push_back(shapes[best]);
    for (size_t k = 0; k < members.size(); ++k) {
      if (k == best) continue;
      role[members[k]] = Role::Out;
      // What lay within an outline left out is judged again by what holds
      // it: not settled here.
      if (!inside[members[k]].empty()) out.open = true;
    }
  }
  for (size_t i = 0; i < n; ++i)
    if (role[i] == Role::Copy || role[i] == Role::Out) ++out.leftOut;
  for (size_t r = 0; r < list.size(); ++r)
    if (r < kept.size() || role[r - kept.size()] == Role::Room) out.plan.push_back(list[r]);
  return out;
}

}  // namespace outlinenesting
