#pragma once
// What the DXF import makes of the outlines of a layer, worked out on its
// own with exact arithmetic on whole millimetres: each new outline, in the
// order the layer gives them, becomes a column of the first room of the
// plan's list (the rooms kept, then the new outlines that are still rooms)
// that holds a corner of it inside or on its walls, whose walls share no
// point with its walls, and no column of which has a corner inside or on
// it; else it stays a room. A room kept from before never becomes a column.
// A new room that takes columns and then becomes a column itself goes with
// them.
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

struct Nesting {
  // The plan's rooms after the import, in the list's order.
  std::vector<Room> plan;
  // A verdict was too close to call: `plan` is one of the ways it goes.
  bool open = false;
  // No new outline has a corner inside or on two rooms or outlines: then
  // the order of the outlines makes no difference.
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
  std::vector<char> gone(list.size(), 0);
  const size_t first = kept.size();
  for (size_t a = first; a < list.size(); ++a) {
    const Outline& inner = list[a].outline;
    int holders = 0;
    bool taken = false;
    for (size_t b = 0; b < list.size(); ++b) {
      if (b == a || !BoxesMeet(boxes[a], boxes[b])) continue;
      const Outline& outer = list[b].outline;
      if (!std::any_of(inner.begin(), inner.end(),
                       [&](const Corner& c) { return InsideOrOn(c, outer); }))
        continue;
      ++holders;
      if (taken || gone[b]) continue;
      Verdict verdict = WallsApart(outer, inner);
      for (const Outline& column : list[b].columns) {
        if (verdict == Verdict::No) break;
        const Verdict clear = NoCornerInside(column, inner);
        if (clear != Verdict::Yes) verdict = clear;
      }
      if (verdict == Verdict::No) continue;
      out.open = out.open || verdict == Verdict::Open;
      list[b].columns.push_back(inner);
      gone[a] = 1;
      taken = true;
    }
    if (holders > 1) out.orderFree = false;
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (!gone[i]) out.plan.push_back(std::move(list[i]));
  return out;
}

}  // namespace outlinenesting
