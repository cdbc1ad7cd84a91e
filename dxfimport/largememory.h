#pragma once
// Memory for the large working arrays of an import.

#include <cstddef>
#include <vector>

// Arrays of a megabyte or more are mapped in whole huge pages where the
// system offers them: on a virtual machine the first touch of every 4 KiB
// page can cost more than the work done on it. Smaller ones come from the
// heap as usual.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* memory, std::size_t bytes);

template <typename T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <typename U>
  LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreeLarge(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const LargeAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
