#pragma once
// What the DXF import makes of the outlines of a layer, worked out on its
// own with exact arithmetic on whole millimetres, whatever the order the
// layer gives them in. An outline holds another when a corner of the other
// lies inside or on its walls and their walls share no point. A new outline
// held by none stays a room. One lying within (walls and corners shared or
// not) a new outline that some outline holds, or within a column of a room
// of the plan, is left out: of two lying within each other, the later one.
// Any other held outline becomes, in the layer's order, a column of the
// first room of the plan's list (the rooms kept, then the new outlines) that
// holds it and no column of which has a corner inside or on it; else it
// stays a room. A room kept from before never becomes a column.
//
// The import judges touching with a tolerance (parameters of a crossing a
// hundred-thousandth of a wall past its end, corners within a fraction of a
// millimetre of a wall): where two outlines come that close without
// meeting, its verdict is left open, and so is the whole nesting.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace outlinenesting {

using Corner = std::pair<double, double>;
using Outline = std::vector<Corner>;  // corners in order, whole millimetres

struct Room {
  Outline outline;
  std::vector<Outline> columns;  // in the order they were added
};

// Whole millimetres up to 2^22 apart: every product below is exact.
inline double Cross(const Corner& o, const Corner& a, const Corner& b) {
  return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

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
      // Whether p lies left of where the wall crosses its level.
      const double side = Cross(c, q, p);
      if (q.second > c.second ? side > 0 : side < 0) inside = !inside;
    }
  }
  return inside;
}

inline int Sign(double v) { return (v > 0) - (v < 0); }

inline bool WallsMeet(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
  const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return OnWall(a, c, d) || OnWall(b, c, d) || OnWall(c, a, b) || OnWall(d, a, b);
}

inline double Length(const Corner& a, const Corner& b) {
  return std::hypot(b.first - a.first, b.second - a.second);
}

inline double DistanceToWall(const Corner& p, const Corner& a, const Corner& b) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// A verdict: yes, no, or too close to call.
enum class Verdict { No, Yes, Open };

// Whether the walls of a and b share no point.
inline Verdict WallsApart(const Outline& a, const Outline& b) {
  bool near = false;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
      const Corner &p = a[j], &q = a[i], &r = b[l], &s = b[k];
      if (WallsMeet(p, q, r, s)) return Verdict::No;
      const double apart = std::min({DistanceToWall(p, r, s), DistanceToWall(q, r, s),
                                     DistanceToWall(r, p, q), DistanceToWall(s, p, q)});
      if (apart <= 1.0 + 1e-5 * (Length(p, q) + Length(r, s))) near = true;
    }
  return near ? Verdict::Open : Verdict::Yes;
}

// Whether no corner of `column` lies inside or on `outline`.
inline Verdict NoCornerInside(const Outline& column, const Outline& outline) {
  bool near = false;
  for (const Corner& c : column) {
    if (InsideOrOn(c, outline)) return Verdict::No;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
      if (DistanceToWall(c, outline[j], outline[i]) <= 1.0) near = true;
  }
  return near ? Verdict::Open : Verdict::Yes;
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

inline bool BoxesMeet(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Whether walls a1-a2 and b1-b2 cross each other away from their ends.
inline bool WallsCross(const Corner& a1, const Corner& a2, const Corner& b1, const Corner& b2) {
  const int d1 = Sign(Cross(b1, b2, a1)), d2 = Sign(Cross(b1, b2, a2));
  const int d3 = Sign(Cross(a1, a2, b1)), d4 = Sign(Cross(a1, a2, b2));
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// Whether `inner` lies within `outer`, sharing walls and corners or not: no
// wall of one crosses a wall of the other, and every corner of `inner` and
// every stretch of its walls between the corners of `outer` on them lies
// inside or on `outer`. The middle of a stretch lies on half millimetres:
// it is tested on both outlines at twice their size, exactly.
inline Verdict LiesWithin(const Outline& inner, const Outline& outer) {
  Outline twice = outer;
  for (Corner& c : twice) c = {2 * c.first, 2 * c.second};
  bool near = false;
  for (const Corner& c : inner)
    for (size_t i = 0, j = outer.size() - 1; i < outer.size(); j = i++)
      if (!OnWall(c, outer[j], outer[i]) && DistanceToWall(c, outer[j], outer[i]) <= 1.0)
        near = true;
  for (const Corner& c : outer)
    for (size_t i = 0, j = inner.size() - 1; i < inner.size(); j = i++)
      if (!OnWall(c, inner[j], inner[i]) && DistanceToWall(c, inner[j], inner[i]) <= 1.0)
        near = true;
  const Verdict no = near ? Verdict::Open : Verdict::No;
  for (size_t i = 0, j = inner.size() - 1; i < inner.size(); j = i++) {
    const Corner& p = inner[j];
    const Corner& q = inner[i];
    if (!InsideOrOn(p, outer)) return no;
    for (size_t k = 0, l = outer.size() - 1; k < outer.size(); l = k++)
      if (WallsCross(p, q, outer[l], outer[k])) return no;
    // The corners of `outer` on the wall, in order along it.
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
  return near ? Verdict::Open : Verdict::Yes;
}

struct Nesting {
  // The plan's rooms after the import, in the list's order.
  std::vector<Room> plan;
  // The new outlines left out for lying within a column.
  int inColumns = 0;
  // A verdict was too close to call: `plan` is one of the ways it goes.
  bool open = false;
  // No new outline that is not left out is held by two rooms, and no two
  // that become columns of one room have a corner inside or on each other:
  // then the order of the outlines makes no difference.
  bool orderFree = true;
};

// The plan after importing `outlines` (3 corners or more each) into one
// holding `kept`.
inline Nesting Nest(const std::vector<Room>& kept, const std::vector<Outline>& outlines) {
  Nesting out;
  std::vector<Room> list = kept;
  for (const Outline& o : outlines) list.push_back(Room{o, {}});
  std::vector<Box> boxes;
  for (const Room& r : list) boxes.push_back(BoxOf(r.outline));
  const size_t first = kept.size();
  const auto decided = [&](Verdict v) {
    out.open = out.open || v == Verdict::Open;
    return v != Verdict::No;
  };
  // The outlines and rooms that hold each new outline, in the list's order.
  std::vector<std::vector<size_t>> holders(list.size());
  for (size_t a = first; a < list.size(); ++a) {
    const Outline& inner = list[a].outline;
    for (size_t b = 0; b < list.size(); ++b) {
      if (b == a || !BoxesMeet(boxes[a], boxes[b])) continue;
      const Outline& outer = list[b].outline;
      if (!std::any_of(inner.begin(), inner.end(),
                       [&](const Corner& c) { return InsideOrOn(c, outer); }))
        continue;
      if (decided(WallsApart(outer, inner))) holders[a].push_back(b);
    }
  }
  // The new outlines lying within a column, drawn or standing.
  std::vector<char> leftOut(list.size(), 0);
  for (size_t a = first; a < list.size(); ++a) {
    const Outline& inner = list[a].outline;
    for (size_t r = 0; r < first && !leftOut[a]; ++r)
      for (const Outline& column : list[r].columns)
        if (BoxesMeet(boxes[a], BoxOf(column)) && decided(LiesWithin(inner, column)))
          leftOut[a] = 1;
    for (size_t y = first; y < list.size() && !leftOut[a]; ++y) {
      if (y == a || holders[y].empty() || !BoxesMeet(boxes[a], boxes[y])) continue;
      if (!decided(LiesWithin(inner, list[y].outline))) continue;
      if (y < a || !decided(LiesWithin(list[y].outline, inner))) leftOut[a] = 1;
    }
  }
  std::vector<char> gone(list.size(), 0);
  for (size_t a = first; a < list.size(); ++a) {
    const Outline& inner = list[a].outline;
    if (leftOut[a]) {
      ++out.inColumns;
      gone[a] = 1;
      continue;
    }
    if (holders[a].size() > 1) out.orderFree = false;
    for (size_t b : holders[a]) {
      if (gone[b]) continue;
      bool clear = true;
      for (const Outline& column : list[b].columns)
        if (!decided(NoCornerInside(column, inner))) clear = false;
      if (!clear) continue;
      list[b].columns.push_back(inner);
      gone[a] = 1;
      break;
    }
  }
  // Two new columns of one room in each other's way, whichever came first.
  for (size_t a = first; a < list.size(); ++a)
    for (size_t c = a + 1; c < list.size(); ++c) {
      if (leftOut[a] || leftOut[c] || holders[a].empty() || holders[c].empty() ||
          holders[a].front() != holders[c].front() || !BoxesMeet(boxes[a], boxes[c]))
        continue;
      if (NoCornerInside(list[a].outline, list[c].outline) != Verdict::Yes ||
          NoCornerInside(list[c].outline, list[a].outline) != Verdict::Yes)
        out.orderFree = false;
    }
  for (size_t i = 0; i < list.size(); ++i)
    if (!gone[i]) out.plan.push_back(std::move(list[i]));
  return out;
}

}  // namespace outlinenesting
