#include "platform/prefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QThread>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// How many pages of [address, address + bytes) are in memory.
size_t ResidentPages(void* address, size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  if (mincore(address, bytes, resident.data()) != 0) return 0;
  size_t count = 0;
  for (unsigned char r : resident) count += r & 1;
  return count;
}

struct Mapping {
  explicit Mapping(size_t size)
      : bytes(size),
        data(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
  ~Mapping() { munmap(data, bytes); }
  size_t bytes;
  void* data;
};

bool KernelPopulates() {
  Mapping probe(static_cast<size_t>(sysconf(_SC_PAGESIZE)));
  return prefault::Populate(probe.data, probe.bytes);
}

}  // namespace

// The pages are there afterwards, the same at once or on the helper
// thread, and what the memory held is kept; a range that is not mapped is
// refused without harm.
TEST(Prefault, BacksTheRangeWithPagesAndKeepsItsContent) {
  if (!KernelPopulates()) GTEST_SKIP() << "this kernel cannot populate pages (before Linux 5.14)";
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t pages = 64;

  Mapping now(pages * page);
  std::memset(now.data, 0x5a, 10);
  EXPECT_EQ(ResidentPages(now.data, now.bytes), 1u);
  // A range that starts and ends inside pages covers them whole.
  EXPECT_TRUE(prefault::Populate(static_cast<char*>(now.data) + 100, now.bytes - 200));
  EXPECT_EQ(ResidentPages(now.data, now.bytes), pages);
  EXPECT_EQ(static_cast<unsigned char*>(now.data)[9], 0x5a);
  EXPECT_EQ(static_cast<unsigned char*>(now.data)[10], 0);

  Mapping later(pages * page);
  prefault::PopulateInBackground(later.data, later.bytes);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ResidentPages(later.data, later.bytes) < pages &&
         std::chrono::steady_clock::now() < deadline)
    QThread::msleep(1);
  EXPECT_EQ(ResidentPages(later.data, later.bytes), pages);

  void* gone = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  munmap(gone, page);
  EXPECT_FALSE(prefault::Populate(gone, page));
  EXPECT_FALSE(prefault::Populate(nullptr, page));
  prefault::PopulateInBackground(gone, page);
}
