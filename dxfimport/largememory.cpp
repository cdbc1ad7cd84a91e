/*
 * Requests under a megabyte come from malloc, a zero-byte request asking for one byte so that null
 * means only failure; larger ones are mapped in whole 2 MiB pages starting on a 2 MiB boundary.
 * FreeLarge must get the same byte count, since it picks free or munmap and recomputes the mapped
 * length from it.
 */
#include "dxfimport/largememory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLarge = std::size_t(1) << 20;

// Rounds up to a whole number of huge pages: 3 MiB maps 4 MiB.
std::size_t Mapped(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLarge) {
    if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
    throw std::bad_alloc();
  }
  // Mapped with a huge page to spare, then trimmed to start on a huge page.
  const std::size_t size = Mapped(bytes);
  void* mapped =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  // If the mapping starts 4 KiB past a boundary, the head cut is 2 MiB less 4 KiB and the tail
  // cut, past aligned + size, is 4 KiB.
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  if (start + kHugePage > aligned)
    munmap(reinterpret_cast<void*>(aligned + size), start + kHugePage - aligned);
  void* memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(memory, size, MADV_HUGEPAGE);
#endif
  return memory;
}

void FreeLarge(void* memory, std::size_t bytes) {
  if (!memory) return;
  if (bytes < kLarge)
    std::free(memory);
  else
    munmap(memory, Mapped(bytes));
}
