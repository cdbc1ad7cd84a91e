#pragma once
// Bookkeeping of offcuts of stock lengths (perimeter trim, grid components):
// a list of the lengths left over in millimetres, owned by the caller.

#include <cstdint>

#include "platform/owninglist.h"

using COffcutList = COwningList<double>;

// Cuts `length` from the first offcut (from the head) that is at least that
// long; a positive rest goes back at the head of the list. FALSE, list
// unchanged, when no offcut is long enough or `length` is not positive.
bool TakeLengthFromOffcuts(COffcutList& offcuts, double length);
// The same, with the rest going to the head of `target`.
bool TakeLengthFromOffcutsTo(COffcutList& source, COffcutList& target, double length);

// Whole stock lengths in `length` (a positive `stock`), by division: the
// count, at most kMaxStockLengths, and in *rest what is left (below `stock`).
constexpr int64_t kMaxStockLengths = 1'000'000'000'000'000;
int64_t WholeStockLengths(double length, double stock, double* rest);
