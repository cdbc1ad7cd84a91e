#pragma once
// Conversions between the model units (millimetres, square and cubic
// millimetres) and the display unit the user chose.
//
// Unit codes: 0 millimetres (the model unit), 1 metres, 2 inches, 3 feet,
// 4 centimetres. Any other code leaves the value unchanged.
//
// Each conversion takes a double; the float forms widen the value to double
// first and give the same result. They are templates only so that a call with
// an int argument is not ambiguous between the two.

#include <concepts>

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
