#include "platform/chunkpool.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

// Empty blocks kept per pool for the next burst; more go back to the system.
constexpr std::size_t kKeepEmpty = 4096;
// Pools by slot size, in steps of 8 bytes.
constexpr std::size_t kLargestSlot = 512;

}  // namespace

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

CChunkPool::CChunkPool(std::size_t size) : m_size(size) {}

void* CChunkPool::AllocateSlow() {
  static_assert(sizeof(Block) <= kHeaderBytes);
#ifdef QUANTORA_POOL_BYPASS
  return ::operator new(m_size);
#else
  Block* block = nullptr;
  if (!m_empty.empty()) {
    block = m_empty.back();
    m_empty.pop_back();
  } else {
    block = static_cast<Block*>(std::aligned_alloc(kBlockBytes, kBlockBytes));
    if (!block) throw std::bad_alloc();
    block->pool = this;
    ++m_blocks;
    try {
      const std::size_t want = std::min(m_blocks, kKeepEmpty);
      if (m_empty.capacity() < want)
        m_empty.reserve(std::min(std::max(want, 2 * m_empty.capacity()), kKeepEmpty));
    } catch (...) {
      std::free(block);
      --m_blocks;
      throw;
    }
  }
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
  if (m_empty.size() < kKeepEmpty) {
    // Room for the kept blocks is made when a block is made, so that
    // nothing is allocated while objects are freed.
    m_empty.push_back(block);
    return;
  }
  std::free(block);
  --m_blocks;
}
