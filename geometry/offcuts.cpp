#include "geometry/offcuts.h"

#include <memory>

bool TakeLengthFromOffcutsTo(COffcutList& source, COffcutList& target, double length) {
  if (!(length > 0.0)) return false;  // also refuses NaN
  for (auto it = source.begin(); it != source.end(); ++it) {
    const double value = **it;
    if (value >= length) {
      source.RemoveAt(it);
      const double rest = value - length;
      if (rest > 0.0) target.AddHead(std::make_unique<double>(rest));
      return true;
    }
  }
  return false;
}

bool TakeLengthFromOffcuts(COffcutList& offcuts, double length) {
  return TakeLengthFromOffcutsTo(offcuts, offcuts, length);
}
