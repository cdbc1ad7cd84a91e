#include "geometry/offcuts.h"

#include <cmath>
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

int64_t WholeStockLengths(double length, double stock, double* rest) {
  if (!(length >= stock) || !(stock > 0.0)) {
    *rest = length;
    return 0;
  }
  // fmod is exact: the rest is what taking one stock length after the other
  // would leave, without a step per stock length.
  *rest = std::fmod(length, stock);
  const double whole = std::round((length - *rest) / stock);
  if (!(whole < static_cast<double>(kMaxStockLengths))) return kMaxStockLengths;
  return static_cast<int64_t>(whole);
}
