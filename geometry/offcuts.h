#pragma once
// Bookkeeping of offcuts of the grid components' stock lengths: a list of
// the lengths left over in millimetres, owned by the caller. The perimeter
// trim keeps its offcuts in CLengthOffcuts (geometry/lengthoffcuts.h) and
// counts its whole stock lengths with WholeStockLengths below.

#include <cstdint>
#include <limits>

#include "platform/owninglist.h"

using COffcutList = COwningList<double>;

// Cuts `length` from the first offcut of `source` (from the head) that is at
// least that long; a positive rest goes to the head of `target`. FALSE,
// lists unchanged, when no offcut is long enough or `length` is not
// positive.
bool TakeLengthFromOffcutsTo(COffcutList& source, COffcutList& target, double length);

// An offcut list that knows a length none of its offcuts exceeds, so that a
// length no offcut can give is refused without a walk through the list: a
// large hall leaves hundreds of short rests that most cuts never fit into.
struct CBoundedOffcuts {
  COffcutList list;
  // At least the longest offcut; -infinity while there is none.
  double bound = -std::numeric_limits<double>::infinity();

  void AddHead(double length);
  // Appends the offcuts of `other` at the end; `other` is left empty.
  void AppendAll(CBoundedOffcuts& other);
};
// TakeLengthFromOffcutsTo over bounded lists: the same offcut is cut.
bool TakeLengthFromOffcutsTo(CBoundedOffcuts& source, CBoundedOffcuts& target, double length);

// Whole stock lengths in `length` (a positive `stock`), by division: the
// count, at most kMaxStockLengths, and in *rest what is left (below `stock`).
constexpr int64_t kMaxStockLengths = 1'000'000'000'000'000;
int64_t WholeStockLengths(double length, double stock, double* rest);
