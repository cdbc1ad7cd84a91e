#pragma once
// The unit conversions the acoustic pages and report use, compiled into the
// library so that it depends on nothing of the program. Unit codes: 1 m,
// 2 in, 3 ft, 4 cm; any other code (0 mm included) leaves a value unchanged.

#include "acoustic/acousticexport.h"

namespace acousticunits {

ACOUSTIC_EXPORT double LengthFromMm(double value, int unit);
ACOUSTIC_EXPORT double LengthToMm(double value, int unit);
ACOUSTIC_EXPORT double AreaFromMm2(double value, int unit);
ACOUSTIC_EXPORT double AreaToMm2(double value, int unit);
ACOUSTIC_EXPORT double VolumeFromMm3(double value, int unit);
inline double LengthFromMm(float value, int unit) {
  return LengthFromMm(static_cast<double>(value), unit);
}

// The code the pages convert with for a display unit: 1 (metres) for
// millimetres and metres, 3 (feet) for inches and feet.
inline int ConversionUnit(int displayUnits) {
  return displayUnits == 0 || displayUnits == 1 ? 1 : 3;
}
inline bool IsMetric(int displayUnits) { return displayUnits == 0 || displayUnits == 1; }

}  // namespace acousticunits
