/*
 * Asks the kernel, through madvise, to back a memory range with writable pages, either at once or
 * on a detached thread.
 */
#include "platform/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

namespace {

// Not in every system's headers yet (Linux 5.14).
constexpr int kPopulateWrite = 23;

// madvise needs a page-aligned start, so the range is widened to whole pages: with 4096-byte
// pages, address 0x1010 and 0x20 bytes become 0x1000 to 0x2000.
bool Advise(const void* address, size_t bytes, int advice) {
  if (!address || bytes == 0) return false;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = reinterpret_cast<uintptr_t>(address) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(address) + bytes + page - 1) & ~(page - 1);
  return madvise(reinterpret_cast<void*>(from), to - from, advice) == 0;
}

}  // namespace

namespace prefault {

bool Populate(const void* address, size_t bytes) { return Advise(address, bytes, kPopulateWrite); }

void PopulateInBackground(const void* address, size_t bytes) {
  if (!address || bytes == 0) return;
  // The thread is detached and holds only copies of address and bytes; nothing waits for it.
  std::thread([address, bytes] { Populate(address, bytes); }).detach();
}

}  // namespace prefault
