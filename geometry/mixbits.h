#pragma once
// Spreads the bits of a key over the whole word, so that keys that differ in
// a few bits (neighbouring cells, close positions) land far apart in a hash
// table or a sort by their low bits.

#include <cstdint>

inline uint64_t MixBits(uint64_t v) {
  v ^= v >> 30;
  v *= 0xBF58476D1CE4E5B9ULL;
  v ^= v >> 27;
  v *= 0x94D049BB133111EBULL;
  return v ^ (v >> 31);
}
