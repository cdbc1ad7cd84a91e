#include "geometry/offcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The first offcut of `source` at least `length` long is cut, its positive
// rest handed to `keepRest`. When none is, `*longest` (if given) is the
// longest offcut seen, that is of them all.
template <class KeepRest>
bool TakeFirstFit(COffcutList& source, double length, KeepRest keepRest, double* longest) {
  if (!(length > 0.0)) return false;  // also refuses NaN
  double seen = -std::numeric_limits<double>::infinity();
  for (auto it = source.begin(); it != source.end(); ++it) {
    const double value = **it;
    if (value >= length) {
      source.RemoveAt(it);
      const double rest = value - length;
      if (rest > 0.0) keepRest(rest);
      return true;
    }
    seen = std::max(seen, value);  // a NaN offcut fits nothing and is passed over
  }
  if (longest) *longest = seen;
  return false;
}

}  // namespace

bool TakeLengthFromOffcutsTo(COffcutList& source, COffcutList& target, double length) {
  return TakeFirstFit(
      source, length, [&target](double rest) { target.AddHead(std::make_unique<double>(rest)); },
      nullptr);
}

void CBoundedOffcuts::AddHead(double length) {
  list.AddHead(std::make_unique<double>(length));
  bound = std::max(bound, length);
}

void CBoundedOffcuts::AppendAll(CBoundedOffcuts& other) {
  list.Items().splice(list.Items().end(), other.list.Items());
  bound = std::max(bound, other.bound);
  other.bound = -std::numeric_limits<double>::infinity();
}

bool TakeLengthFromOffcutsTo(CBoundedOffcuts& source, CBoundedOffcuts& target, double length) {
  // Longer than every offcut: no walk needed. (A NaN length is refused below.)
  if (length > source.bound) return false;
  double longest = source.bound;
  const bool cut = TakeFirstFit(
      source.list, length, [&target](double rest) { target.AddHead(rest); }, &longest);
  // A walk that cut nothing saw every offcut: the bound becomes exact.
  if (!cut && length > 0.0) source.bound = longest;
  return cut;
}

int64_t WholeStockLengths(double length, double stock, double* rest) {
  if (!(length >= stock) || !(stock > 0.0)) {
    *rest = length;
    return 0;
  }
  // One stock length and less than another, the usual piece: the difference
  // is exact there (the operands are within a factor of two), and it is
  // what fmod gives.
  if (length < 2.0 * stock) {
    *rest = length - stock;
    return 1;
  }
  // fmod is exact: the rest is what taking one stock length after the other
  // would leave, without a step per stock length.
  *rest = std::fmod(length, stock);
  const double whole = std::round((length - *rest) / stock);
  if (!(whole < static_cast<double>(kMaxStockLengths))) return kMaxStockLengths;
  return static_cast<int64_t>(whole);
}
