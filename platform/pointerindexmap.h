#pragma once
// Maps object addresses to archive indices (never 0) in one flat table:
// no allocation per entry, so an archive that writes or reads a million
// objects makes a few large allocations instead of a million small ones.
// Open addressing with linear probing; erasing shifts the entries after it
// back, so no slot is ever left marked as deleted.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CPointerIndexMap {
 public:
  // The index stored for `key`, or 0 when there is none.
  uint32_t Find(const void* key) const {
    if (m_slots.empty()) return 0;
    for (std::size_t i = home(key);; i = next(i)) {
      const Slot& s = m_slots[i];
      if (s.key == key) return s.index;
      if (!s.key) return 0;
    }
  }

  // Stores `index` (not 0) for `key` unless the key holds one already;
  // false then, and the old index stays.
  bool Insert(const void* key, uint32_t index) {
    if ((m_count + 1) * 4 > m_slots.size() * 3) grow();
    for (std::size_t i = home(key);; i = next(i)) {
      Slot& s = m_slots[i];
      if (s.key == key) return false;
      if (!s.key) {
        s.key = key;
        s.index = index;
        ++m_count;
        return true;
      }
    }
  }

  // Removes `key`; false when it was not there.
  bool Erase(const void* key) {
    if (m_slots.empty()) return false;
    std::size_t i = home(key);
    for (;; i = next(i)) {
      if (m_slots[i].key == key) break;
      if (!m_slots[i].key) return false;
    }
    // Each later entry of the run moves into the hole when its home does
    // not lie between the hole and itself.
    std::size_t hole = i;
    for (std::size_t j = next(i); m_slots[j].key; j = next(j)) {
      const std::size_t h = home(m_slots[j].key);
      const bool stays = hole < j ? (hole < h && h <= j) : (hole < h || h <= j);
      if (!stays) {
        m_slots[hole] = m_slots[j];
        hole = j;
      }
    }
    m_slots[hole] = Slot{};
    --m_count;
    return true;
  }

  std::size_t Size() const { return m_count; }

  // Room for `count` entries at once, where it is known beforehand: one
  // table of the final size instead of one each time the table doubles.
  void Reserve(std::size_t count) {
    std::size_t size = m_slots.empty() ? 64 : m_slots.size();
    while (count * 4 > size * 3) size *= 2;
    if (size > m_slots.size()) rehash(size);
  }

 private:
  struct Slot {
    const void* key = nullptr;
    uint32_t index = 0;
  };

  std::size_t home(const void* key) const {
    // Fibonacci hashing spreads the aligned addresses over the table.
    const uint64_t h =
        static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * UINT64_C(0x9E3779B97F4A7C15);
    return static_cast<std::size_t>(h >> m_shift);
  }
  std::size_t next(std::size_t i) const { return (i + 1) & (m_slots.size() - 1); }

  void grow() { rehash(m_slots.empty() ? 64 : m_slots.size() * 2); }

  void rehash(std::size_t size) {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(size, Slot{});
    m_shift = 64;
    for (std::size_t n = size; n > 1; n >>= 1) --m_shift;
    m_count = 0;
    for (const Slot& s : old)
      if (s.key) Insert(s.key, s.index);
  }

  std::vector<Slot> m_slots;  // a power of two in size
  std::size_t m_count = 0;
  int m_shift = 64;
};
