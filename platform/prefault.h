#pragma once
// Pages for memory before it is used, taken by a thread of their own.
// The first touch of a page costs a page fault, and where faults are dear
// (in a virtual machine each may cost several microseconds) the thread that
// touches a large buffer first spends much of its time in them. A helper
// thread can take those faults while that thread does other work: the
// pages are then there when it comes to them. Nothing is written or read;
// where the system cannot do this (Linux before 5.14), nothing happens.

#include <cstddef>

namespace prefault {

// Backs [address, address + bytes) with writable pages. False where the
// system refused (an unmapped range, an old kernel).
bool Populate(const void* address, size_t bytes);

// The same on a short-lived thread of its own; returns at once. A range
// that is unmapped meanwhile is refused there, harmlessly.
void PopulateInBackground(const void* address, size_t bytes);

}  // namespace prefault
