#pragma once
// The display units of the acoustic pages and report. They convert with the
// program's one set of unit conversions, using only two of its codes: 1
// (metres) and 3 (feet).

#include "platform/units.h"

namespace acousticunits {

// The code the pages convert with for a display unit: 1 (metres) for
// millimetres and metres, 3 (feet) for inches and feet.
inline int ConversionUnit(int displayUnits) {
  return displayUnits == 0 || displayUnits == 1 ? 1 : 3;
}
inline bool IsMetric(int displayUnits) { return displayUnits == 0 || displayUnits == 1; }

}  // namespace acousticunits
