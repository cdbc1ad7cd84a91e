#include "platform/pointerindexmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Addresses spread like those of objects made one after another.
const void* Address(std::size_t i) { return reinterpret_cast<const void*>(0x10000 + 48 * i); }

}  // namespace

// Entries inserted and erased in many orders, with the table growing on the
// way or made large beforehand (also once it holds entries) and runs of
// entries wrapping past its end, always agree with a plain map: an erased
// key is gone and every other key keeps its index.
TEST(PointerIndexMap, AgreesWithAPlainMapThroughInsertsAndErases) {
  struct Case {
    std::size_t keys;
    unsigned seed;
    std::size_t reserveAt = 0;  // room made after this many inserts
    std::size_t reserve = 0;    // for this many entries; 0: none
  };
  for (const Case& c :
       {Case{10, 1}, Case{47, 2}, Case{48, 3}, Case{300, 4}, Case{5000, 5}, Case{300, 6, 0, 300},
        Case{48, 7, 0, 47}, Case{5000, 8, 40, 4000}, Case{300, 9, 200, 10}}) {
    SCOPED_TRACE(testing::Message() << c.keys << " keys, room for " << c.reserve);
    CPointerIndexMap map;
    std::map<const void*, uint32_t> expected;
    std::mt19937 random(c.seed);
    for (std::size_t i = 0; i < c.keys; ++i) {
      if (c.reserve && i == c.reserveAt) map.Reserve(c.reserve);
      EXPECT_TRUE(map.Insert(Address(i), static_cast<uint32_t>(i + 1)));
      expected[Address(i)] = static_cast<uint32_t>(i + 1);
    }
    EXPECT_FALSE(map.Insert(Address(0), 999));  // the first index stays
    for (int round = 0; round < 3; ++round) {
      // Erase about half, in a random order, then put some back.
      std::vector<std::size_t> order(c.keys);
      for (std::size_t i = 0; i < c.keys; ++i) order[i] = i;
      std::shuffle(order.begin(), order.end(), random);
      for (std::size_t n = 0; n < c.keys / 2; ++n) {
        const void* key = Address(order[n]);
        EXPECT_EQ(map.Erase(key), expected.erase(key) == 1);
      }
      for (std::size_t n = 0; n < c.keys / 4; ++n) {
        const void* key = Address(order[n]);
        const uint32_t index = static_cast<uint32_t>(round * 100000 + order[n] + 1);
        EXPECT_EQ(map.Insert(key, index), expected.emplace(key, index).second);
      }
      ASSERT_EQ(map.Size(), expected.size());
      for (std::size_t i = 0; i < c.keys; ++i) {
        const auto it = expected.find(Address(i));
        ASSERT_EQ(map.Find(Address(i)), it == expected.end() ? 0u : it->second) << i;
      }
    }
    EXPECT_FALSE(map.Erase(Address(c.keys + 7)));
    EXPECT_EQ(map.Find(Address(c.keys + 7)), 0u);
  }
}
