#include "platform/chunkpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "platform/owninglist.h"

namespace {

// An odd size of its own, so that no other test shares its pool.
struct Odd {
  char bytes[200];
};

TEST(ChunkPoolTest, SlotsAreAlignedDistinctAndWritable) {
  CChunkPool& pool = CChunkPool::ForSize(sizeof(Odd), alignof(std::max_align_t));
  std::vector<void*> objects;
  for (int i = 0; i < 1000; ++i) {
    void* p = pool.Allocate();
    ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
    static_cast<Odd*>(p)->bytes[0] = static_cast<char>(i);
    static_cast<Odd*>(p)->bytes[199] = static_cast<char>(i);
    objects.push_back(p);
  }
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(static_cast<Odd*>(objects[i])->bytes[0], static_cast<char>(i));
    EXPECT_EQ(static_cast<Odd*>(objects[i])->bytes[199], static_cast<char>(i));
  }
  for (void* p : objects) CChunkPool::Release(p);
  CChunkPool::Release(nullptr);
}

TEST(ChunkPoolTest, RefusesWhatItCannotServe) {
  EXPECT_THROW(CChunkPool::ForSize(0, 8), std::bad_alloc);
  EXPECT_THROW(CChunkPool::ForSize(4096, 8), std::bad_alloc);
  EXPECT_THROW(CChunkPool::ForSize(64, 24), std::bad_alloc);
  EXPECT_THROW(CChunkPool::ForSize(64, 4096), std::bad_alloc);
}

#ifndef QUANTORA_POOL_BYPASS
// What the pool is for: objects made one after another lie one after
// another, and a burst freed whole leaves its memory to the next burst
// instead of growing the pool.
TEST(ChunkPoolTest, BurstsLieInOrderAndReuseTheirBlocks) {
  struct Burst {
    char bytes[96];
  };
  CChunkPool& pool = CChunkPool::ForSize(sizeof(Burst), 8);
  std::vector<void*> objects;
  auto make = [&] {
    objects.clear();
    for (int i = 0; i < 5000; ++i) objects.push_back(pool.Allocate());
  };
  auto freeAll = [&] {
    for (void* p : objects) CChunkPool::Release(p);
  };
  make();
  size_t following = 0;
  for (size_t i = 1; i < objects.size(); ++i)
    if (static_cast<char*>(objects[i]) == static_cast<char*>(objects[i - 1]) + sizeof(Burst))
      ++following;
  // Only where a block ends does the next object lie elsewhere.
  EXPECT_GT(following, objects.size() * 95 / 100);
  freeAll();
  const size_t blocks = pool.GetBlockCount();
  for (int round = 0; round < 20; ++round) {
    make();
    freeAll();
  }
  EXPECT_EQ(pool.GetBlockCount(), blocks);
}

// A burst of one size freed leaves its blocks to a burst of another size
// (a layout's net, then its grid pieces): the second takes nothing more
// from the system.
TEST(ChunkPoolTest, FreedBlocksServeEverySize) {
  CChunkPool& small = CChunkPool::ForSize(40, 8);
  CChunkPool& large = CChunkPool::ForSize(200, 8);
  std::vector<void*> objects;
  for (int i = 0; i < 20000; ++i) objects.push_back(large.Allocate());
  for (void* p : objects) CChunkPool::Release(p);
  const size_t taken = CChunkPool::GetSystemBlockCount();
  objects.clear();
  // Fewer bytes than the large burst had, in more objects.
  for (int i = 0; i < 80000; ++i) objects.push_back(small.Allocate());
  EXPECT_EQ(CChunkPool::GetSystemBlockCount(), taken);
  for (void* p : objects) CChunkPool::Release(p);
}

// A plan larger than the pool keeps lets go of its memory: what is beyond
// the pool's limit goes back to the system in runs of adjacent blocks, a
// few large calls instead of one call a block; the next plan takes the same
// blocks again instead of more from the system; and once everything is
// freed, no more than the limit keeps its pages.
TEST(ChunkPoolTest, MemoryBeyondTheLimitGoesBackInRunsAndIsReused) {
  struct Large {
    char bytes[480];
  };
  constexpr size_t kBlock = 16 * 1024;
  CChunkPool& pool = CChunkPool::ForSize(sizeof(Large), 8);
  const size_t beyond = 3000;
  const size_t blocks = pool.GetBlockCount() + CChunkPool::kMostSpareBlocks + beyond;
  std::vector<void*> objects;
  std::set<uintptr_t> used;
  auto make = [&] {
    objects.clear();
    used.clear();
    while (pool.GetBlockCount() < blocks) {
      objects.push_back(pool.Allocate());
      used.insert(reinterpret_cast<uintptr_t>(objects.back()) & ~(kBlock - 1));
    }
  };
  auto freeAll = [&] {
    for (void* p : objects) CChunkPool::Release(p);
  };
  make();
  const std::set<uintptr_t> first = used;
  const size_t calls = CChunkPool::GetReturnCallCount();
  const size_t bytes = CChunkPool::GetReturnedBytes();
  freeAll();
  const size_t returned = CChunkPool::GetReturnedBytes() - bytes;
  const size_t returnCalls = CChunkPool::GetReturnCallCount() - calls;
  // All but the block the pool goes on filling.
  EXPECT_GE(returned, (beyond - 1) * kBlock);
  EXPECT_GE(returnCalls, 1u);
  // At most one call for each 2 MiB given back.
  EXPECT_LE(returnCalls * (size_t{2} << 20), returned);
  EXPECT_LE(CChunkPool::GetSpareBlockCount(), CChunkPool::kMostSpareBlocks);

  const size_t taken = CChunkPool::GetSystemBlockCount();
  make();
  EXPECT_TRUE(std::includes(first.begin(), first.end(), used.begin(), used.end()));
  EXPECT_EQ(CChunkPool::GetSystemBlockCount(), taken);
  freeAll();
  EXPECT_EQ(CChunkPool::GetSystemBlockCount(), taken);
  EXPECT_LE(CChunkPool::GetSpareBlockCount(), CChunkPool::kMostSpareBlocks);
}
#endif

TEST(ChunkPoolTest, PooledListsSpliceIntoOneAnother) {
  using List = COwningList<int, CPooledAllocator<std::unique_ptr<int>>>;
  List a;
  List b;
  for (int i = 0; i < 100; ++i) a.AddTail(std::make_unique<int>(i));
  b.Items().splice(b.end(), a.Items(), a.begin());
  b.Items().splice(b.end(), a.Items());
  EXPECT_TRUE(a.IsEmpty());
  ASSERT_EQ(b.GetCount(), 100u);
  int expected = 0;
  for (const auto& p : b) EXPECT_EQ(*p, expected++);
  b.RemoveAll();
}

}  // namespace
