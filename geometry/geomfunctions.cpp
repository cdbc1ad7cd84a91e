/*
 * Plane geometry on float model points: distances, segment and line crossings, parallel and angle
 * tests, perpendicular and parallel offsets, extension, stepping along a line, rotation, ordering
 * and polygon area. Helpers in the unnamed namespace supply open and closed range tests, slopes,
 * parameter snapping, the step along a slope and writes through optional output pointers. The
 * public functions build on one another: DistanceToSegment uses PerpendicularOffsetPoints and
 * IntersectSegments, and IsPointBetweenLines uses PerpendicularOffsetPoints and IntersectLines.
 * Angles pass between radians and degrees through one fixed constant, and nothing is kept between
 * calls.
 */
#include "geometry/geomfunctions.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"

namespace {

// Degrees per radian as the layout has always used it (not 57.29577951308232).
constexpr double kDegreesPerRadian = 57.29577951471995;

// Open range with the ends in either order: a v equal to either end is outside, so a range of one
// value holds nothing.
bool StrictlyBetween(double v, double e1, double e2) {
  return v > std::min(e1, e2) && v < std::max(e1, e2);
}

bool WithinClosed(double v, double e1, double e2) {
  return v >= std::min(e1, e2) && v <= std::max(e1, e2);
}

bool IsVertical(const CFPoint& a, const CFPoint& b) { return a.x == b.x; }

// Vertical pairs give an infinite or NaN result, so callers test IsVertical first.
double Slope(const CFPoint& a, const CFPoint& b) {
  return (static_cast<double>(b.y) - a.y) / (static_cast<double>(b.x) - a.x);
}

// Float division throughout, so IntersectLines works wholly in float.
float SlopeF(const CFPoint& a, const CFPoint& b) { return (b.y - a.y) / (b.x - a.x); }

// Parameters this close beyond an end of a segment count as the end itself.
double SnapParameter(double t) {
  // For example -0.000005 becomes 0 and 1.000005 becomes 1, so IntersectSegments counts neither as
  // inside.
  if (t > -0.00001 && t < 0.0) return 0.0;
  if (t > 1.0 && t < 1.00001) return 1.0;
  return t;
}

void Store(CFPoint* out, double x, double y) {
  if (!out) return;
  out->x = static_cast<float>(x);
  out->y = static_cast<float>(y);
}

}  // namespace

float Distance(const CFPoint& a, const CFPoint& b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  // The squared length is rounded to float before the root: for (0, 0) and (3, 4) the sum 25 gives
  // 5.
  const float sum = static_cast<float>(dx * dx + dy * dy);
  return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

bool IsPointOnSegment(const CFPoint& a, const CFPoint& b, const CFPoint& p, bool inclusive) {
  const bool horizontal = b.y == a.y;
  const bool vertical = b.x == a.x;
  // Without the ends, a point on the line of an axis-parallel segment need only lie strictly
  // between the ends along it; its other coordinate is equal to the segment's and would fail the
  // strict test below.
  if (horizontal && p.y == a.y && !inclusive) return StrictlyBetween(p.x, a.x, b.x);
  if (vertical && p.x == a.x && !inclusive) return StrictlyBetween(p.y, a.y, b.y);

  // Axis-parallel segments leave the test to the bounds below; the ratios
  // cannot divide by zero for the others.
  const bool onLine = horizontal || vertical ||
                      (static_cast<double>(p.x) - a.x) / (static_cast<double>(b.x) - a.x) ==
                          (static_cast<double>(p.y) - a.y) / (static_cast<double>(b.y) - a.y);
  // Equal ratios put p at the same fraction along both axes: a (0, 0), b (4, 2) and p (2, 1) give
  // 0.5 and 0.5, and p then lies strictly inside both ranges.
  if (!onLine) return false;
  if (!inclusive) return StrictlyBetween(p.x, a.x, b.x) && StrictlyBetween(p.y, a.y, b.y);
  return WithinClosed(p.x, a.x, b.x) && WithinClosed(p.y, a.y, b.y);
}

int IntersectSegments(const CFPoint& a1, const CFPoint& a2, const CFPoint& b1, const CFPoint& b2,
                      double* paramB, double* paramA) {
  const double dax = static_cast<double>(a2.x) - a1.x;
  const double day = static_cast<double>(a2.y) - a1.y;
  const double dbx = static_cast<double>(b2.x) - b1.x;
  const double dby = static_cast<double>(b2.y) - b1.y;
  const bool both = paramB && paramA;

  // An exactly zero cross product: parallel or collinear segments, and any segment of zero length,
  // take this path.
  if (dax * dby == dbx * day) {
    if (both) {
      *paramB = -1.0;
      *paramA = -1.0;
    }
    if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1)) return 2;
    // Collinear overlap is found by an end of the shorter segment lying strictly inside the
    // longer; segments that only share an end, or lie apart on parallel lines, give 0.
    const bool aShorter = Distance(a1, a2) <= Distance(b1, b2);
    const CFPoint& s1 = aShorter ? a1 : b1;
    const CFPoint& s2 = aShorter ? a2 : b2;
    const CFPoint& l1 = aShorter ? b1 : a1;
    const CFPoint& l2 = aShorter ? b2 : a2;
    if (IsPointOnSegment(l1, l2, s1, false) || IsPointOnSegment(l1, l2, s2, false)) return 2;
    return 0;
  }

  // Kept in this form: two code paths of the layout must get bit-identical
  // parameters for the same segments.
  double s = (a1.x * day - b1.x * day - a1.y * dax + b1.y * dax) / (dbx * day - dax * dby);
  // t comes from the x extent of a, or from its y extent when a is vertical (day is then nonzero,
  // since parallel segments have returned). For a (0, 0)-(2, 0) and b (1, -1)-(1, 1): s = -2 / -4
  // = 0.5 and t = (0 + 1 - 0) / 2 = 0.5, so the result is 1.
  double t = dax != 0.0 ? (s * dbx + b1.x - a1.x) / dax : (s * dby + b1.y - a1.y) / day;
  s = SnapParameter(s);
  t = SnapParameter(t);
  if (both) {
    *paramB = s;
    *paramA = t;
  }
  // Both parameters must lie strictly inside, so a crossing at an end returns 0; the outputs are
  // written all the same.
  return (s > 0.0 && s < 1.0 && t > 0.0 && t < 1.0) ? 1 : 0;
}

bool IntersectLines(const CFPoint& a1, const CFPoint& a2, const CFPoint& b1, const CFPoint& b2,
                    CFPoint* out) {
  const bool aVertical = IsVertical(a1, a2);
  const bool bVertical = IsVertical(b1, b2);
  // Two vertical lines never cross here, even when they coincide.
  if (aVertical && bVertical) return false;
  float x;
  float y;
  if (aVertical) {
    const float m = SlopeF(b1, b2);
    x = a1.x;
    // A vertical line fixes x; y then comes from the other line's y = m x + c.
    y = a1.x * m + (b1.y - b1.x * m);
  } else if (bVertical) {
    const float m = SlopeF(a1, a2);
    x = b1.x;
    y = b1.x * m + (a1.y - a1.x * m);
  } else {
    const float ma = SlopeF(a1, a2);
    const float mb = SlopeF(b1, b2);
    // Exact equality only: nearly equal slopes give a distant crossing.
    if (mb == ma) return false;
    const float ca = a1.y - a1.x * ma;
    const float cb = b1.y - b1.x * mb;
    // From y = ma x + ca and y = mb x + cb: a through (0, 0) and (1, 1) and b through (0, 2) and
    // (1, 1) give ma 1, ca 0, mb -1, cb 2, so x = -2 / -2 = 1 and y = -2 / -2 = 1.
    x = (ca - cb) / (mb - ma);
    y = (ca * mb - cb * ma) / (mb - ma);
  }
  if (out) {
    out->x = x;
    out->y = y;
  }
  return true;
}

bool AreLinesParallel(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2) {
  const bool aVertical = IsVertical(a1, a2);
  const bool bVertical = IsVertical(b1, b2);
  if (aVertical || bVertical) return aVertical && bVertical;
  // Both directions come from atan, within (-90, 90) degrees: slopes 1 and 1.01 give about 45 and
  // 45.28, less than half a degree apart.
  const double da = std::atan(Slope(a1, a2)) * kDegreesPerRadian;
  const double db = std::atan(Slope(b1, b2)) * kDegreesPerRadian;
  return std::fabs(da - db) < 0.5;
}

double AngleBetweenLines(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2) {
  const bool aVertical = IsVertical(a1, a2);
  const bool bVertical = IsVertical(b1, b2);
  if (aVertical && bVertical) return 0.0;
  // A vertical a stands at 90 degrees, so the answer is 90 less b's angle.
  if (aVertical) return 90.0 - std::atan(Slope(b1, b2)) * kDegreesPerRadian;
  if (bVertical) return 90.0 - std::atan(-Slope(a1, a2)) * kDegreesPerRadian;
  const double ma = Slope(a1, a2);
  const double mb = Slope(b1, b2);
  // Perpendicular slopes would make the denominator below zero.
  if (ma * mb == -1.0) return 90.0;
  // The tangent of the difference of the two angles: a horizontal a and a b of slope 1 give 45,
  // and the result lies within (-90, 90).
  return std::atan((mb - ma) / (ma * mb + 1.0)) * kDegreesPerRadian;
}

namespace {

double SignedLineDistance(const CFPoint& p, const CFPoint& a, const CFPoint& b) {
  // A horizontal line: positive when p lies below it.
  if (a.y == b.y) return static_cast<double>(a.y) - p.y;
  // theta is the angle of the line's normal, taken with a positive cosine; the result is p's
  // offset along that normal from the line through a.
  const double theta =
      std::atan(-(static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y));
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  // For a (0, 0) and b (0, 10) theta is 0 and the result is p.x: 3 for p (3, 5).
  return c * p.x + s * p.y - (c * a.x + s * a.y);
}

}  // namespace

double DistanceToLine(CFPoint p, CFPoint a, CFPoint b) {
  return std::fabs(SignedLineDistance(p, a, b));
}

float SignedDistanceToLine(CFPoint p, CFPoint a, CFPoint b) {
  return static_cast<float>(SignedLineDistance(p, a, b));
}

double DistanceToSegment(CFPoint p, CFPoint a, CFPoint b) {
  const float d1 = Distance(a, p);
  const float d2 = Distance(b, p);
  CFPoint q1;
  CFPoint q2;
  // A perpendicular through p reaching max(d1, d2) each way is long enough to meet a-b whenever
  // the foot lies on it, since the distance to the line is at most that to either end.
  PerpendicularOffsetPoints(a, b, p, std::max(d1, d2), &q1, &q2);
  // A crossing means the foot lies inside the segment; otherwise the nearer end is the closest
  // point.
  if (IntersectSegments(a, b, q1, q2) != 0) return DistanceToLine(p, a, b);
  return std::min(d1, d2);
}

namespace {

// Whole-millimetre step of length |d| along a direction of slope m.
void SlopeStep(double m, double d, double* ux, double* uy) {
  // The step is |d| along the direction (1, m): m 0.75 and d 10 give root 1.25, ux 8 and uy 6,
  // with ux never negative.
  const double root = std::sqrt(1.0 + m * m);
  *ux = std::fabs(d) / root;
  *uy = m * std::fabs(d) / root;
}

}  // namespace

void PerpendicularOffsetPoints(CFPoint a, CFPoint b, CFPoint p, double d, CFPoint* out1,
                               CFPoint* out2) {
  if (a.y == b.y) {
    Store(out1, p.x, p.y + d);
    Store(out2, p.x, p.y - d);
    return;
  }
  // Slope of the perpendicular to a-b; a vertical a-b gives -0, a horizontal perpendicular, so a
  // (0, 0), b (0, 10), p (5, 5) and d 3 give (8, 5) and (2, 5). Only the horizontal case above
  // uses the sign of d.
  const double m = -(static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
  double ux;
  double uy;
  SlopeStep(m, d, &ux, &uy);
  // Each offset is cut toward zero to whole millimetres.
  Store(out1, p.x + std::trunc(ux), p.y + std::trunc(uy));
  Store(out2, p.x + std::trunc(-ux), p.y + std::trunc(-uy));
}

void OffsetSegment(CFPoint a, CFPoint b, double d, CFPoint* out1, CFPoint* out2) {
  if (a.y == b.y) {
    Store(out1, a.x, a.y - d);
    Store(out2, b.x, b.y - d);
    return;
  }
  const double m = -(static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
  double ux;
  double uy;
  SlopeStep(m, d, &ux, &uy);
  // SlopeStep returns the size of the step only; a negative d turns it to the other side here.
  if (d < 0) {
    ux = -ux;
    uy = -uy;
  }
  Store(out1, a.x + std::trunc(ux), a.y + std::trunc(uy));
  Store(out2, b.x + std::trunc(ux), b.y + std::trunc(uy));
}

void ExtendSegment(CFPoint* a, CFPoint* b, double d) {
  if (!a || !b) return;
  const double ad = std::fabs(d);
  // A vertical segment: each end moves by the exact |d|, away from the other.
  if (a->x == b->x) {
    if (b->y <= a->y) {
      Store(a, a->x, a->y + ad);
      Store(b, b->x, b->y - ad);
    } else {
      Store(a, a->x, a->y - ad);
      Store(b, b->x, b->y + ad);
    }
    return;
  }
  double ux;
  double uy;
  // For a (0, 0), b (3, 4) and d 5: slope 4/3, root 5/3, steps 3 and 4, so a becomes (-3, -4) and
  // b (6, 8). The steps are made nonnegative and each end moves away from the other along each
  // axis.
  SlopeStep(Slope(*a, *b), ad, &ux, &uy);
  const double dx = std::fabs(std::trunc(ux));
  const double dy = std::fabs(std::trunc(uy));
  double ax = a->x, ay = a->y, bx = b->x, by = b->y;
  if (bx <= ax) {
    ax += dx;
    bx -= dx;
  } else {
    ax -= dx;
    bx += dx;
  }
  if (by <= ay) {
    ay += dy;
    by -= dy;
  } else {
    ay -= dy;
    by += dy;
  }
  Store(a, ax, ay);
  Store(b, bx, by);
}

bool PointAtDistanceOnLine(const CFPoint& a, const CFPoint& b, double d, CFPoint* out,
                           bool toward) {
  const auto whole = [](double v) { return TruncateStep(v); };
  CFPoint c1;
  CFPoint c2;
  // Two candidates, d each way from a along the line.
  if (IsVertical(a, b)) {
    Store(&c1, a.x, a.y + whole(d));
    Store(&c2, a.x, a.y - whole(d));
  } else {
    double ux;
    double uy;
    SlopeStep(Slope(a, b), d, &ux, &uy);
    Store(&c1, a.x + whole(ux), a.y + whole(uy));
    Store(&c2, a.x + whole(-ux), a.y + whole(-uy));
  }
  const float d1 = Distance(c1, b);
  const float d2 = Distance(c2, b);
  // Away from b: the candidate farther from b, the first on a tie.
  if (!toward) {
    Store(out, (d1 >= d2 ? c1 : c2).x, (d1 >= d2 ? c1 : c2).y);
    return false;
  }
  const CFPoint& chosen = d1 < d2 ? c1 : c2;
  Store(out, chosen.x, chosen.y);
  // FALSE when the chosen point is farther from a than b is, that is, beyond b.
  return !(Distance(a, b) < Distance(a, chosen));
}

void RotatePoint(CFPoint c, double angle, CFPoint* p) {
  if (!p) return;
  // The angle goes to radians and p is turned as an offset from c by the usual rotation: c (0, 0),
  // p (1, 0) and 90 give about (0, 1).
  const double theta = angle / kDegreesPerRadian;
  const double qx = static_cast<double>(p->x) - c.x;
  const double qy = static_cast<double>(p->y) - c.y;
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  Store(p, cs * qx - sn * qy + c.x, cs * qy + sn * qx + c.y);
}

bool IsPointBetweenLines(CFPoint p, CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2) {
  const bool aLonger = Distance(a1, a2) > Distance(b1, b2);
  CFPoint q1;
  CFPoint q2;
  // The perpendicular through p is taken from the longer segment; 1000 mm each way only fixes its
  // direction, since IntersectLines treats it as an infinite line.
  PerpendicularOffsetPoints(aLonger ? a1 : b1, aLonger ? a2 : b2, p, 1000.0, &q1, &q2);
  CFPoint x1;
  CFPoint x2;
  // A perpendicular that misses either line (degenerate segments) cannot put
  // p between them.
  if (!IntersectLines(a1, a2, q1, q2, &x1) || !IntersectLines(b1, b2, q1, q2, &x2)) return false;
  // p lies between the feet when its distances to them add up to their gap, within 5 mm: feet at y
  // 0 and 100 take p at y 102 (102 + 2 = 104) but not at 103 (103 + 3 = 106).
  return Distance(p, x1) + Distance(p, x2) <= Distance(x1, x2) + 5.0;
}

int CompareParallelLines(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2) {
  const CFPoint origin(0.0, 0.0);
  CFPoint x1;
  CFPoint x2;
  const CFPoint onXAxis(100.0, 0.0);
  // The reference line through (0, 0) and (100, 0) is the x axis; a horizontal line has its slope
  // and fails, and the y axis is tried instead. Vertical lines at x 2 and x 5 cross it at (2, 0)
  // and (5, 0), giving 2.
  if (!IntersectLines(origin, onXAxis, a1, a2, &x1) ||
      !IntersectLines(origin, onXAxis, b1, b2, &x2)) {
    const CFPoint onYAxis(0.0, 100.0);
    if (!IntersectLines(origin, onYAxis, a1, a2, &x1) ||
        !IntersectLines(origin, onYAxis, b1, b2, &x2))
      return 0;
  }
  // 1: a left and below b; 2: a left, not below; 3: a not left, below; 4: neither.
  if (x1.x < x2.x) return x1.y < x2.y ? 1 : 2;
  return x1.y < x2.y ? 3 : 4;
}

int ComparePointsByY(CFPoint a, CFPoint b) {
  // Never 0: equal points give 1.
  if (a.y < b.y || (a.y == b.y && a.x < b.x)) return -1;
  return 1;
}

double PolygonArea(const COwningList<CDPoint>& corners) {
  if (corners.IsEmpty()) return 0.0;
  double sum = 0.0;
  // Shoelace sum, starting from the tail so that the last edge closes the polygon: the square (0,
  // 0), (10, 0), (10, 10), (0, 10) sums to 200, an area of 100.
  const CDPoint* prev = corners.GetTail();
  for (const auto& cur : corners) {
    sum += static_cast<double>(prev->x) * cur->y - static_cast<double>(cur->x) * prev->y;
    prev = cur.get();
  }
  return sum / 2.0;
}
