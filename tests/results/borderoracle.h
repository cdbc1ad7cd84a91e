#pragma once
// Where the first line of a family stands across a room, worked out again
// in numbers of 256 bits from the float frame of the room (1 mm outside it
// on every side) and the float period of the lines: the whole periods in
// the room's width, what is left past them, and the border the lines keep
// from the frame, each compared with its bound exactly. What the line
// generation decides for the same room must be this. No test framework
// needed.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <string>

#include "ceiling/gridsettings.h"
#include "ceiling/linegeneration.h"
#include "geometry/polyshape.h"
#include "geometry/tolerance.h"

namespace borderoracle {

namespace mp = boost::multiprecision;
using Real = mp::number<mp::cpp_bin_float<256, mp::digit_base_2>, mp::et_off>;

// The step of the lines of `direction` at `angle` degrees, a float as the
// lines keep it: the module (or the channel distance) across lines that are
// level or upright, divided by the cosine of the angle across slanted
// ones, whose channel lines keep the standard spacing.
inline float StepOf(const CGridSettings& settings, int direction, int angle) {
  angle = ((angle % 360) + 360) % 360;
  const bool level = angle == 90 || angle == 270;
  const bool upright = angle == 0 || angle == 180;
  double module = direction == 0   ? settings.GetModuleWidth()
                  : direction == 1 ? settings.GetModuleLength()
                                   : settings.GetChannelDistance();
  if (!level && !upright) {
    if (direction == 2) module = settings.GetMeasurementSystem() == 2 ? 1219.2 : 1200.0;
    return std::fabs(static_cast<float>(module / std::sin((90 - angle) / 57.29577951471995)));
  }
  return std::fabs(static_cast<float>(module));
}

struct Exact {
  Real leftover;
  Real border;
};

// The leftover and the border of the family of `direction` at `angle`
// across `outline`, for grids without a band.
inline Exact BorderOf(const CGridSettings& settings, const CPolyShape& outline, int direction,
                      int angle) {
  Exact e;
  CFPoint min;
  CFPoint max;
  CDPoint leftmost;
  if (!outline.GetBoundingRect(min, max, &leftmost, true)) return e;
  angle = ((angle % 360) + 360) % 360;
  const bool level = angle == 90 || angle == 270;
  const float step = StepOf(settings, direction, angle);
  const Real period(step);
  const Real extent = level ? Real(max.y) - Real(min.y) - 2 : Real(max.x) - Real(min.x) - 2;
  const bool morePeriods = extent > period;
  if (morePeriods) {
    Real k = mp::floor(extent / period);
    while (k * period > extent) k -= 1;
    while ((k + 1) * period <= extent) k += 1;
    e.leftover = extent - k * period;
    // Whole periods but for the rounding of the stored floats, on grids
    // along the walls' axes.
    const Real rounding(angle % 90 == 0 ? StoredRoundingOf(extent.convert_to<double>(), step,
                                                           (k + 1).convert_to<double>())
                                        : -1.0);
    if (e.leftover <= rounding || period - e.leftover <= rounding) e.leftover = 0;
  }
  const Real& r0 = e.leftover;
  if (direction == 2) {
    const Real standard(settings.GetMeasurementSystem() == 2 ? 609.6 : 600.0);
    const Real most(settings.GetChannelMaxBorder());
    e.border = r0 > standard && r0 <= 2 * most ? r0 / 2 : most;
  } else if (r0 != 0 || (morePeriods && settings.GetSystemType() == CGridSettings::TypePlanks)) {
    const Real least(level ? settings.GetMinBorderY() : settings.GetMinBorderX());
    e.border = 2 * least <= r0 ? r0 / 2 : r0 / 2 + Real(step) / 2;
  }
  return e;
}

// What the line generation decides for `outline` against the exact
// decision: empty when they agree to the last bit, else what differs.
inline std::string Check(const CGridSettings& settings, const CPolyShape& outline, int direction,
                         int angle) {
  const Exact exact = BorderOf(settings, outline, direction, angle);
  const CLineGeneration::Border laid =
      CLineGeneration::BorderOf(settings, outline, direction, angle);
  std::string out;
  if (Real(laid.leftover) != exact.leftover)
    out += "leftover " + std::to_string(laid.leftover) + " for " + exact.leftover.str(17) + "; ";
  if (Real(laid.border) != exact.border)
    out += "border " + std::to_string(laid.border) + " for " + exact.border.str(17) + "; ";
  return out;
}

}  // namespace borderoracle
