#pragma once
// The display units of the acoustic pages and report. They convert with the
// program's one set of unit conversions, using only two of its units: metres
// and feet.

#include "platform/units.h"

namespace acousticunits {

// The unit the pages convert with for a display unit: metres for
// millimetres and metres, feet for every other.
inline int ConversionUnit(int displayUnits) {
  return units::IsMmOrMetres(displayUnits) ? units::kMetres : units::kFeet;
}
inline bool IsMetric(int displayUnits) { return units::IsMmOrMetres(displayUnits); }

}  // namespace acousticunits
