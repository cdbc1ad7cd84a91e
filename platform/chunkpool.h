#pragma once
// Small objects made and freed in large numbers, in bursts: what every
// layout makes anew (grid pieces, net nodes, cells and their corners) and
// the list nodes that hold them. A pool hands out slots of one size from
// blocks, one after the other in the order they are asked for, so that
// walking the objects in the order they were made reads memory front to
// back. A slot is not handed out again on its own: a block is used again
// once every object in it is freed, which is what happens when a layout
// lets go of what the previous one made.
//
// A pool serves one thread: the layout runs on the program's main thread.
// Under AddressSanitizer every object comes from the general allocator, so
// that the sanitizer still sees each one.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUANTORA_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUANTORA_POOL_BYPASS 1
#endif
#endif

class CChunkPool {
 public:
  // The pool for objects of `size` bytes aligned to `align` (at most what
  // operator new aligns to). Pools are made on first use and live as long
  // as the program.
  static CChunkPool& ForSize(std::size_t size, std::size_t align);
  // Frees an object from any pool.
  static void Release(void* p) noexcept {
#ifdef QUANTORA_POOL_BYPASS
    ReleaseSlow(p);
#else
    if (!p) return;
    Block* block = BlockOf(p);
    if (--block->live == 0) block->pool->Freed(block);
#endif
  }

  CChunkPool(const CChunkPool&) = delete;
  CChunkPool& operator=(const CChunkPool&) = delete;

  // A slot of the pool's size; throws std::bad_alloc when out of memory.
  void* Allocate() {
#ifndef QUANTORA_POOL_BYPASS
    if (m_next != m_end) {
      void* p = m_next;
      m_next += m_size;
      ++*m_live;
      return p;
    }
#endif
    return AllocateSlow();
  }

  // Blocks held by the pool (for tests).
  std::size_t GetBlockCount() const { return m_blocks; }
  // Blocks taken from the system by all pools together, whether held by a
  // pool now or let go for any pool to take (for tests).
  static std::size_t GetSystemBlockCount() { return s_blocks; }
  // Calls that gave memory back to the system since the program started, and the bytes they gave
  // back (for tests and benchmarks).
  static std::size_t GetReturnCallCount();
  static std::size_t GetReturnedBytes();
  // Blocks no pool holds that keep their pages for the next layout, and the
  // most that keep them once a plan is closed (for tests).
  static std::size_t GetSpareBlockCount();
  static constexpr std::size_t kMostSpareBlocks = 8192;

 private:
  // Blocks are aligned to their size, so that the block of an object is
  // found from its address alone. The header takes the first cache line.
  static constexpr std::size_t kBlockBytes = 16 * 1024;
  static constexpr std::size_t kHeaderBytes = 64;
  struct Block {
    CChunkPool* pool;
    uint32_t live;
    char* Slots() { return reinterpret_cast<char*>(this) + kHeaderBytes; }
  };
  static Block* BlockOf(void* p) {
    return reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(p) & ~(kBlockBytes - 1));
  }
  struct Store;
  static Store& SharedStore();
  // Blocks taken from the system by all pools together.
  static std::size_t s_blocks;

  explicit CChunkPool(std::size_t size);
  void* AllocateSlow();
  static void ReleaseSlow(void* p) noexcept;
  void Freed(Block* block) noexcept;

  std::size_t m_size;
  // The block objects are taken from and its free part (left unused where
  // the pool is bypassed).
  Block* m_current = nullptr;
  char* m_next = nullptr;
  [[maybe_unused]] char* m_end = nullptr;
  [[maybe_unused]] uint32_t* m_live = nullptr;
  std::size_t m_blocks = 0;
};

// Class-specific operator new and delete over the pool of the class's size.
// A derived class of another size gets the general allocator.
template <class T>
void* PooledNew(std::size_t size) {
  if (size != sizeof(T)) return ::operator new(size);
  static CChunkPool& pool = CChunkPool::ForSize(sizeof(T), alignof(T));
  return pool.Allocate();
}
template <class T>
void PooledDelete(void* p, std::size_t size) noexcept {
  if (size != sizeof(T)) {
    ::operator delete(p);
    return;
  }
  CChunkPool::Release(p);
}

// A standard allocator over the pools, for the nodes of lists whose
// elements are made and freed in bursts. Lists using it may be spliced into
// one another: every instance frees what any other allocated.
template <class T>
struct CPooledAllocator {
  using value_type = T;
  CPooledAllocator() noexcept = default;
  template <class U>
  CPooledAllocator(const CPooledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    static CChunkPool& pool = CChunkPool::ForSize(sizeof(T), alignof(T));
    return static_cast<T*>(pool.Allocate());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1) {
      ::operator delete(p);
      return;
    }
    CChunkPool::Release(p);
  }
  template <class U>
  bool operator==(const CPooledAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const CPooledAllocator<U>&) const noexcept {
    return false;
  }
};
