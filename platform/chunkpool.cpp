#include "platform/chunkpool.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

// Pools by slot size, in steps of 8 bytes.
constexpr std::size_t kLargestSlot = 512;
// Blocks are cut from slabs of this size, mapped from the system in one go:
// a block of its own, aligned to its size, would cost the general allocator
// up to its size again in alignment.
constexpr std::size_t kSlabBytes = std::size_t{2} << 20;
// Blocks let go by the pools whose memory is kept for the next layout
// (128 MiB, more than the largest real hall holds at once): the layout of
// a large hall, made again after an edit, reuses them instead of taking
// fresh pages from the system.
constexpr std::size_t kResidentSpare = CChunkPool::kMostSpareBlocks;
// Past that, the pages of at least this many blocks (8 MiB) go back to the
// system together, so that a plan letting go of much memory gives it back
// in a few large calls, not one call a block: each call makes the system
// flush the address caches of every processor the program runs on.
constexpr std::size_t kReturnedTogether = 512;
static_assert(kReturnedTogether < kResidentSpare);

// Calls that gave memory back to the system, and the bytes they gave back.
std::size_t s_returnCalls = 0;
std::size_t s_returnedBytes = 0;

// Gives the pages of [p, p + bytes) back to the system; the addresses stay
// mapped and read as zeros when next touched.
void ReturnToSystem(void* p, std::size_t bytes) noexcept {
  madvise(p, bytes, MADV_DONTNEED);
  ++s_returnCalls;
  s_returnedBytes += bytes;
}

}  // namespace

// Blocks no pool holds, for any pool: the rest of the newest slab and the
// blocks pools let go (kept with their pages, or with their pages given
// back to the system).
struct CChunkPool::Store {
  // Blocks lying one after another in `resident` once it is sorted.
  struct Run {
    std::size_t first;
    std::size_t count;
  };

  char* next = nullptr;
  char* end = nullptr;
  std::vector<void*> resident;  // with their pages, used first
  std::vector<void*> released;  // their pages given back
  std::vector<Run> runs;        // room to sort the resident blocks into runs

  bool Empty() const { return resident.empty() && released.empty(); }
  // Room to keep `blocks` blocks either way.
  void Reserve(std::size_t blocks) {
    for (std::vector<void*>* kept : {&resident, &released})
      if (kept->capacity() < blocks) kept->reserve(std::max(blocks, 2 * kept->capacity()));
    if (runs.capacity() < blocks) runs.reserve(std::max(blocks, 2 * runs.capacity()));
  }

  void* Take(std::size_t bytes) {
    for (std::vector<void*>* kept : {&resident, &released}) {
      if (kept->empty()) continue;
      void* block = kept->back();
      kept->pop_back();
      return block;
    }
    if (next == end) {
      // Mapped one block larger than the slab, so that the slab can start
      // at a multiple of the block size; the rest is unmapped.
      const std::size_t mapped = kSlabBytes + bytes;
      void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (raw == MAP_FAILED) throw std::bad_alloc();
      char* const base = static_cast<char*>(raw);
      char* const first = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(base) + bytes - 1) &
                                                  ~uintptr_t(bytes - 1));
      if (first != base) munmap(base, static_cast<std::size_t>(first - base));
      char* const last = first + kSlabBytes;
      if (last != base + mapped) munmap(last, static_cast<std::size_t>(base + mapped - last));
      next = first;
      end = last;
    }
    void* block = next;
    next += bytes;
    return block;
  }

  // A block no pool needs, kept for any pool with its pages. Past
  // kResidentSpare such blocks, the pages of kReturnedTogether or more go
  // back to the system (their addresses stay for the next blocks asked
  // for), so that a closed hall leaves no more than kResidentSpare behind.
  // There is always room: the store keeps room for every block ever cut.
  void Give(void* block, std::size_t bytes) noexcept {
    resident.push_back(block);
    if (resident.size() > kResidentSpare) ReturnRuns(bytes);
  }

  // Gives back the pages of the longest runs of adjacent resident blocks,
  // one call a run, until no more than kResidentSpare - kReturnedTogether
  // keep their pages. Each run is a slab or part of one (slabs are mapped
  // apart): a slab whose blocks are all free goes back in one call. The
  // blocks kept are used highest address first.
  void ReturnRuns(std::size_t bytes) noexcept {
    std::sort(resident.begin(), resident.end(), std::less<void*>());
    runs.clear();
    for (std::size_t i = 0; i < resident.size();) {
      std::size_t j = i + 1;
      while (j < resident.size() &&
             static_cast<char*>(resident[j]) == static_cast<char*>(resident[j - 1]) + bytes)
        ++j;
      runs.push_back({i, j - i});
      i = j;
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
      return a.count != b.count ? a.count > b.count : a.first < b.first;
    });
    std::size_t excess = resident.size() - (kResidentSpare - kReturnedTogether);
    for (const Run& run : runs) {
      if (excess == 0) break;
      // A run longer than needed gives back its upper end, a slab's worth
      // at least.
      const std::size_t count = std::min(run.count, std::max(excess, kSlabBytes / bytes));
      const std::size_t first = run.first + run.count - count;
      ReturnToSystem(resident[first], count * bytes);
      for (std::size_t i = first; i < first + count; ++i) {
        released.push_back(resident[i]);
        resident[i] = nullptr;
      }
      excess -= std::min(excess, count);
    }
    resident.erase(std::remove(resident.begin(), resident.end(), nullptr), resident.end());
  }
};

CChunkPool::Store& CChunkPool::SharedStore() {
  // Never destroyed, as the pools.
  static Store* store = new Store;
  return *store;
}

CChunkPool& CChunkPool::ForSize(std::size_t size, std::size_t align) {
  align = std::max<std::size_t>(align, 8);
  // Aligned as the general allocator aligns, which serves the pools under
  // the sanitizer.
  if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__ || (align & (align - 1)) != 0 || size == 0 ||
      size > kLargestSlot)
    throw std::bad_alloc();
  const std::size_t slot = (size + align - 1) / align * align;
  // Never destroyed: objects may still be freed while static objects go.
  static std::array<CChunkPool*, kLargestSlot / 8 + 1>* pools =
      new std::array<CChunkPool*, kLargestSlot / 8 + 1>{};
  CChunkPool*& pool = (*pools)[slot / 8];
  // Slots of one size share a pool. Blocks and their header are aligned to
  // 64 bytes, so every slot keeps the alignment its size is a multiple of.
  if (!pool) pool = new CChunkPool(slot);
  return *pool;
}

std::size_t CChunkPool::s_blocks = 0;

std::size_t CChunkPool::GetReturnCallCount() { return s_returnCalls; }

std::size_t CChunkPool::GetReturnedBytes() { return s_returnedBytes; }

std::size_t CChunkPool::GetSpareBlockCount() { return SharedStore().resident.size(); }

CChunkPool::CChunkPool(std::size_t size) : m_size(size) {}

void* CChunkPool::AllocateSlow() {
  static_assert(sizeof(Block) <= kHeaderBytes);
#ifdef QUANTORA_POOL_BYPASS
  return ::operator new(m_size);
#else
  Store& store = SharedStore();
  // Room to keep every block in the store is made before a block is taken,
  // so that nothing is allocated while objects are freed.
  const bool fresh = store.Empty();
  if (fresh) store.Reserve(s_blocks + 1);
  Block* block = static_cast<Block*>(store.Take(kBlockBytes));
  if (fresh) ++s_blocks;
  block->pool = this;
  ++m_blocks;
  block->live = 0;
  // The block left behind goes back to the empty ones when its last object
  // is freed.
  m_current = block;
  m_live = &block->live;
  m_next = block->Slots();
  m_end = m_next + (kBlockBytes - kHeaderBytes) / m_size * m_size;
  void* p = m_next;
  m_next += m_size;
  ++block->live;
  return p;
#endif
}

void CChunkPool::ReleaseSlow(void* p) noexcept { ::operator delete(p); }

void CChunkPool::Freed(Block* block) noexcept {
  if (block == m_current) {
    // The current block starts over.
    m_next = block->Slots();
    return;
  }
  // Any pool may take it next: a layout frees its net, say, and the
  // pieces of another size it makes next take that memory.
  SharedStore().Give(block, kBlockBytes);
  --m_blocks;
}
