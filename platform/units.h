#pragma once
// The display units and the conversions between the model units
// (millimetres, square and cubic millimetres) and the display unit the user
// chose.
//
// Each conversion takes a double; the float forms widen the value to double
// first and give the same result. They are templates only so that a call with
// an int argument is not ambiguous between the two. A unit code the type does
// not name leaves the value unchanged.

#include <concepts>

namespace units {

// The display units by the codes the profile and the project files keep;
// the user chooses from the first four.
enum Unit : int {
  kMillimetres = 0,  // the model unit
  kMetres = 1,
  kInches = 2,
  kFeet = 3,
  kCentimetres = 4,
};

// Millimetres in an inch.
inline constexpr double kMmPerInch = 25.4;

// Inches and feet. Every other code counts as metric.
constexpr bool IsImperial(int unit) { return unit == kInches || unit == kFeet; }
// Millimetres and metres, the two metric units the user chooses from: the
// pages that show metric sizes only for these and inch sizes otherwise.
constexpr bool IsMmOrMetres(int unit) { return unit == kMillimetres || unit == kMetres; }

}  // namespace units

double LengthFromMm(double value, int unit);
double LengthToMm(double value, int unit);
double AreaFromMm2(double value, int unit);
double AreaToMm2(double value, int unit);
double VolumeFromMm3(double value, int unit);

template <std::same_as<float> F>
double LengthFromMm(F value, int unit) {
  return LengthFromMm(static_cast<double>(value), unit);
}
template <std::same_as<float> F>
double LengthToMm(F value, int unit) {
  return LengthToMm(static_cast<double>(value), unit);
}
template <std::same_as<float> F>
double AreaFromMm2(F value, int unit) {
  return AreaFromMm2(static_cast<double>(value), unit);
}
template <std::same_as<float> F>
double AreaToMm2(F value, int unit) {
  return AreaToMm2(static_cast<double>(value), unit);
}
template <std::same_as<float> F>
double VolumeFromMm3(F value, int unit) {
  return VolumeFromMm3(static_cast<double>(value), unit);
}
