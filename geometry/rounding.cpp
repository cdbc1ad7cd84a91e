/*
 * RoundHalfUp does the scaling and digit test; RoundTo2Decimals and RoundPoint pass their values
 * to it, RoundPoint narrowing the results to float, while the other helpers stand alone.
 */
#include "geometry/rounding.h"

#include <cmath>
#include <limits>

#include "geometry/fpoint.h"

double RoundHalfUp(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double sign = value < 0 ? -1.0 : 1.0;
  const double scale = std::pow(10.0, decimals);
  // std::pow gives 0 for very negative counts and infinity for very large ones, and dividing by
  // either would lose the value.
  if (!(scale > 0.0) || !std::isfinite(scale)) return value;  // decimals far out of range
  double a = std::fabs(value * scale);
  if (!std::isfinite(a)) return value;  // too large to scale: nothing to round
  // The first dropped digit, 0 to 9.
  const int digit = static_cast<int>(std::floor((a - std::floor(a)) * 10.0));
  // -7.25 to one place: a is 72.5, the digit is 5, so a becomes 73 and the result -7.3.
  a = digit >= 5 ? std::ceil(a) : std::floor(a);
  return sign * a / scale;
}

double RoundTo2Decimals(double value) { return RoundHalfUp(value, 2); }

void RoundPoint(CFPoint* point, int decimals) {
  if (!point) return;
  point->x = static_cast<float>(RoundHalfUp(point->x, decimals));
  point->y = static_cast<float>(RoundHalfUp(point->y, decimals));
}

float FloatMovedOn(float value, double step) {
  const float moved = static_cast<float>(value + step);
  // The comparison also fails for NaN, so the finiteness test returns non-finite values as the sum
  // gives them.
  if (moved > value || !std::isfinite(value)) return moved;
  return std::nextafter(value, std::numeric_limits<float>::infinity());
}

double MaxValue(double a, double b) { return b > a ? b : a; }

double Double(double value) { return value * 2.0; }

double Halve(double value) { return value / 2.0; }
