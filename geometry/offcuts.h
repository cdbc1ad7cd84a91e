#pragma once
// Bookkeeping of offcuts of stock lengths (perimeter trim, grid components):
// a list of the lengths left over in millimetres, owned by the caller.

#include "platform/owninglist.h"

using COffcutList = COwningList<double>;

// Cuts `length` from the first offcut (from the head) that is at least that
// long; a positive rest goes back at the head of the list. FALSE, list
// unchanged, when no offcut is long enough or `length` is not positive.
bool TakeLengthFromOffcuts(COffcutList& offcuts, double length);
// The same, with the rest going to the head of `target`.
bool TakeLengthFromOffcutsTo(COffcutList& source, COffcutList& target, double length);
