#pragma once
// The one length below which the layout takes two places as one: how far a
// corner may stand off the line of its walls for them to count as one
// straight wall, how close two coordinates of neighbouring corners must be
// to be taken as one, how far two walls must fold back over each other to
// cross, how close a column must stand to a wall or to another column to
// touch it, and how far off whole millimetres a corner may be drawn for the
// layout to take it onto them. A micrometre, far below what anyone draws or
// builds, far above the noise of the numbers. No size is compared with a
// bound of the layout (a module, a border, a stock length, a class of
// panel) within it: those compare as they are computed.

#include <cmath>
#include <limits>
#include <numbers>

constexpr double kGeometryTolerance = 0.001;

// A step along a line is truncated to whole millimetres per axis. The
// value truncated is worked out in doubles (a slope, a root, a quotient),
// each rounding by half a unit in the last place: one that comes within
// this many units in the last place of a whole millimetre is that
// millimetre, as the exact value would be. Nothing of the geometry's
// tolerance goes into a step: a step 0.01 mm short of a whole millimetre
// is truncated, wherever the room lies.
constexpr double kStepRoundingUlps = 8.0;

// A width measured between two corners stored as floats, and a whole
// number of periods stored as a float, each carry the rounding of the
// floats they were stored in: half a float step at each end of the width
// and half a float step of the period for every period. A room of 12 ft on
// a 2 ft module is six periods to the inch, but neither 3657.6 mm nor
// 609.6 mm is a float: what its width leaves past six periods, a float
// step at 3.6 m, is that rounding and nothing else.
constexpr double kStoredRoundingUlps = 0.5;

// `v` truncated toward zero, where `v` is a step computed in doubles: a
// whole millimetre within its rounding error (kStepRoundingUlps) is kept.
inline double TruncateStep(double v) {
  const double whole = std::nearbyint(v);
  const double ulp =
      std::nextafter(std::fabs(whole), std::numeric_limits<double>::infinity()) - std::fabs(whole);
  return std::fabs(v - whole) <= kStepRoundingUlps * ulp ? whole : std::trunc(v);
}

// While a layout runs, the reach every tolerance of it is taken at: that of
// the numbers the layout works in, the room and its columns in their frame,
// which is the room's own size. A room moved by whole millimetres is laid
// out with one tolerance wherever it lies, and every comparison of one
// layout takes the same. Scoped: the reach before comes back when it ends.
class CLayoutReach {
 public:
  explicit CLayoutReach(double reach) : m_before(t_reach), m_activeBefore(t_active) {
    t_reach = std::fabs(reach);
    t_active = true;
  }
  ~CLayoutReach() {
    t_reach = m_before;
    t_active = m_activeBefore;
  }
  CLayoutReach(const CLayoutReach&) = delete;
  CLayoutReach& operator=(const CLayoutReach&) = delete;

  // The reach of `reach` given: the layout's while one runs.
  static double Of(double reach) { return t_active ? t_reach : std::fabs(reach); }

 private:
  static inline thread_local double t_reach = 0.0;
  static inline thread_local bool t_active = false;
  double m_before;
  bool m_activeBefore;
};

// A reach no tolerance is taken below, for checks that lay a room out with
// the tolerance of another place; 0 unless one is set. Scoped.
class CStoredReach {
 public:
  explicit CStoredReach(double reach) : m_before(t_reach) {
    if (std::fabs(reach) > t_reach) t_reach = std::fabs(reach);
  }
  ~CStoredReach() { t_reach = m_before; }
  CStoredReach(const CStoredReach&) = delete;
  CStoredReach& operator=(const CStoredReach&) = delete;

  static double Get() { return t_reach; }

 private:
  static inline thread_local double t_reach = 0.0;
  double m_before;
};

// The reach a tolerance is taken at for geometry reaching `reach` mm from
// the origin: the layout's while one runs, never below a CStoredReach.
inline double ToleranceReach(double reach) {
  return std::fmax(CLayoutReach::Of(reach), CStoredReach::Get());
}

// The tolerance where the geometry reaches `reach` mm from the origin (the
// largest |x| or |y| of the corners compared): kGeometryTolerance, or the
// spacing of floats there where that is coarser. Corners are stored as
// floats, and one put on a wall lands up to √2/2 of that spacing off it
// once its two coordinates are rounded: about 0.0003 mm at 5 m, 0.003 mm at
// 50 m, 0.02 mm at 300 m. While a layout runs, the layout's reach stands
// for `reach` (CLayoutReach). Every comparison with the tolerance takes it
// from here.
inline double GeometryToleranceAt(double reach) {
  const double r = ToleranceReach(reach);
  if (!(r <= std::numeric_limits<float>::max())) return kGeometryTolerance;
  const float f = static_cast<float>(r);
  const double spacing =
      static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
  return spacing > kGeometryTolerance ? spacing : kGeometryTolerance;
}

// The spacing of floats at `reach` mm from the origin (0 past the floats).
inline double FloatStepAt(double reach) {
  const double r = std::fabs(reach);
  if (!(r <= std::numeric_limits<float>::max())) return 0.0;
  const float f = static_cast<float>(r);
  return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
}

// How far a width of `width` may come off `periods` whole float periods of
// `period` by the rounding of its numbers alone (kStoredRoundingUlps): the
// width as stored, and each period.
inline double StoredRoundingOf(double width, double period, double periods) {
  return kStoredRoundingUlps * (FloatStepAt(width) + periods * FloatStepAt(period));
}

// The spacing of floats at `reach`, but never finer than the 1/1024 mm they
// step by anywhere below 16,384 mm: the noise a size may carry there. Near
// the origin the allowances then do not change as a room is moved about,
// or into the frame it is laid out in.
inline double NoiseStepAt(double reach) {
  return FloatStepAt(std::fmax(ToleranceReach(reach), 8192.0));
}

// How far a column's corner may stand off a wall, or off another column,
// and still touch it: the tolerance where it lies, and the √2/2 of a float
// step its stored coordinates may add. A corner typed or computed to stand
// within the tolerance of a slanted wall cannot always be stored there.
inline double CornerToleranceAt(double reach) {
  const double r = ToleranceReach(reach);
  if (!(r <= std::numeric_limits<float>::max())) return kGeometryTolerance;
  return GeometryToleranceAt(r) + NoiseStepAt(r) * std::numbers::sqrt2 / 2;
}

// The largest |x| or |y| of `corners` (a list of pointers to points), and
// of `reach` given.
template <class Corners>
double ReachOf(const Corners& corners, double reach = 0.0) {
  for (const auto& c : corners) {
    const double x = std::fabs(static_cast<double>(c->x));
    const double y = std::fabs(static_cast<double>(c->y));
    if (x > reach) reach = x;
    if (y > reach) reach = y;
  }
  return reach;
}
