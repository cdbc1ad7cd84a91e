/*
 * Geometry of one cell from its corners: signed area, centre, bounding box, rotation, a
 * ray-crossing test, corner picking and containment in a rectangle. Area, bounding box and
 * rotation work on the stored corners as they are; the other functions first move each corner into
 * the drawing with InDrawing. GetCenter also adds the offset of the layout frame in use, then
 * takes it off again from its result.
 */
#include "ceiling/cellgeometry.h"

#include <cmath>
#include <limits>
#include <utility>

#include "ceiling/layoutframe.h"
#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

namespace {

// Drops the fraction toward zero; far-off values are clamped to the int range.
int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31, so values beyond the int range are clamped rather
  // than converted. -2^31 is exactly representable and maps to the int minimum.
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

double GetArea(const CCell& cell) {
  const auto corners = cell.GetCorners();
  if (corners.empty()) return 0.0;
  double sum = 0.0;
  const CCellCorner* prev = &corners.back();
  for (const CCellCorner& cur : corners) {
    // This is the shoelace sum, positive for counter-clockwise corners: the rectangle (0,0),
    // (w,0), (w,h), (0,h) adds 0 + 0 + wh + wh, giving an area of wh.
    sum += static_cast<double>(prev->x) * cur.y - static_cast<double>(cur.x) * prev->y;
    prev = &cur;
  }
  return sum / 2.0;
}

CFPoint GetCenter(const CCell& cell) {
  const auto corners = cell.GetCorners();
  if (corners.empty()) return CFPoint();
  // 64-bit box: the extreme corners of a far-off cell cannot overflow it.
  // The corners are truncated where they lie in the drawing (toward zero
  // turns on the sign), and the centre is given back in the frame the cell
  // is in while a layout runs.
  const CLayoutFrame::Offset frame = CLayoutFrame::DrawingOffset();
  const auto inDrawing = [&cell, &frame](const CCellCorner& c) {
    const CCellCorner d = cell.InDrawing(c);
    if (frame.x == 0.0 && frame.y == 0.0) return d;
    return CCellCorner(static_cast<float>(frame.x + d.x), static_cast<float>(frame.y + d.y));
  };
  const CCellCorner first = inDrawing(corners.front());
  // The box starts 1 beyond the first corner's truncated value, and each corner that lies outside
  // it moves an edge to 1 beyond its own. Example: x of 10.7 and 30.2 give left 9 and right 31, so
  // the centre x is (31 - 9) / 2 + 9 = 20.
  long long left = TruncToInt(first.x) - 1LL;
  long long bottom = TruncToInt(first.y) - 1LL;
  long long right = TruncToInt(first.x) + 1LL;
  long long top = TruncToInt(first.y) + 1LL;
  for (const CCellCorner& local : corners) {
    const CCellCorner c = inDrawing(local);
    const long long tx = TruncToInt(c.x);
    const long long ty = TruncToInt(c.y);
    if (c.x < left) left = tx - 1;
    if (c.y < bottom) bottom = ty - 1;
    if (c.x > right) right = tx + 1;
    if (c.y > top) top = ty + 1;
  }
  // The integer division makes the centre a whole number in the drawing before the frame offset is
  // taken off.
  return CFPoint(static_cast<double>((right - left) / 2 + left) - frame.x,
                 static_cast<double>((top - bottom) / 2 + bottom) - frame.y);
}

int GetBoundingRect(const CCell& cell, CFPoint& min, CFPoint& max, CFPoint* leftmost,
                    bool startAfresh) {
  // With startAfresh false the min and max passed in are only widened, so several cells can be
  // boxed in turn; `leftmost` then changes only when a corner lowers min.x. The result is always
  // 1.
  bool first = startAfresh;
  for (const CCellCorner& c : cell.GetCorners()) {
    if (first) {
      min = c;
      max = c;
      if (leftmost) *leftmost = c;
      first = false;
      continue;
    }
    if (c.x < min.x) {
      min.x = c.x;
      if (leftmost) *leftmost = c;
    }
    if (c.y < min.y) min.y = c.y;
    if (c.x > max.x) max.x = c.x;
    if (c.y > max.y) max.y = c.y;
  }
  return 1;
}

void Rotate(CCell& cell, int degrees) {
  const CFPoint origin(0.0, 0.0);
  for (CCellCorner& c : cell.GetCorners()) {
    CFPoint p = c;
    // Each corner turns about the cell's own (0, 0) by the negated angle; the origin stays.
    RotatePoint(origin, -static_cast<double>(degrees), &p);
    c = p;
  }
}

int TestRay(const CCell& cell, const CFPoint& a, const CFPoint& b) {
  const auto corners = cell.GetCorners();
  if (corners.empty()) return 0;
  bool found = false;
  float nearest = 0.0f;
  int rises = 0;
  CFPoint p = cell.InDrawing(corners.back());
  for (const CCellCorner& cur : corners) {
    const CFPoint c = cell.InDrawing(cur);
    double s = -1.0;
    double t = -1.0;
    IntersectSegments(c, p, a, b, &s, &t);
    // Only crossings that lie within both segments, with both parameters in [0, 1], count.
    if (s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0) {
      const float x = static_cast<float>((b.x - a.x) * s + a.x);
      // At equal x the later wall wins.
      if (x > a.x && (!found || x <= nearest)) {
        found = true;
        nearest = x;
        rises = p.y < c.y ? 1 : 0;
      }
    }
    p = c;
  }
  return found ? rises : 0;
}

bool HitVertex(const CCell& cell, CFPoint& point, const CTransfer& transfer, CFPoint* corner) {
  // Corners are tried in order, and the first one whose open square of 13 logical units holds the
  // point wins; the point is moved onto it.
  const double tol = transfer.LogicalToWorldLength(13);
  for (const CCellCorner& local : cell.GetCorners()) {
    const CCellCorner c = cell.InDrawing(local);
    const double cx = c.x;
    const double cy = c.y;
    if (cx - tol < point.x && point.x < cx + tol && cy - tol < point.y && point.y < cy + tol) {
      point.x = c.x;
      point.y = c.y;
      if (corner) *corner = c;
      return true;
    }
  }
  return false;
}

bool IsInsideRect(const CCell& cell, CFPoint& a, CFPoint& b) {
  // The caller's points are rewritten so that a holds the smallest x and largest y and b the
  // opposite. A cell with no corners counts as inside.
  if (b.x < a.x) std::swap(a.x, b.x);
  if (b.y > a.y) std::swap(a.y, b.y);
  for (const CCellCorner& local : cell.GetCorners()) {
    const CCellCorner c = cell.InDrawing(local);
    if (c.x < a.x || c.x > b.x || c.y < b.y || c.y > a.y) return false;
  }
  return true;
}
