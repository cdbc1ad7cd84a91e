#pragma once
// The largest keys held below each node of a binary tree over numbered
// slots, so that the first (or last) slot whose keys fit a request is found
// without passing the slots that cannot: a tree that may hold it is entered,
// one whose maxima say it cannot is passed over whole. Each slot has K keys;
// a slot that holds nothing has every key at minus infinity.

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <vector>

template <class T, std::size_t K>
class CSlotMaxima {
 public:
  using Keys = std::array<T, K>;

  static Keys Nothing() {
    Keys keys;
    keys.fill(-std::numeric_limits<T>::infinity());
    return keys;
  }

  // The keys of `slot` (0 or more); the tree grows to hold it.
  void Set(int slot, const Keys& keys) {
    while (slot >= m_leaves) Grow();
    std::size_t node = static_cast<std::size_t>(m_leaves + slot);
    m_max[node] = keys;
    for (node /= 2; node >= 1; node /= 2) Join(node);
  }
  void Clear(int slot) {
    if (slot < m_leaves) Set(slot, Nothing());
  }

  // The lowest slot for which `fits(slot)` holds, where `mayHold(maxima)`
  // tells whether slots whose keys are at most those maxima may fit; -1
  // when none does.
  template <class MayHold, class Fits>
  int FindFirst(const MayHold& mayHold, const Fits& fits) const {
    return m_leaves == 0 ? -1 : Descend(1, mayHold, fits, false);
  }
  // The same from the highest slot down.
  template <class MayHold, class Fits>
  int FindLast(const MayHold& mayHold, const Fits& fits) const {
    return m_leaves == 0 ? -1 : Descend(1, mayHold, fits, true);
  }

 private:
  void Join(std::size_t node) {
    for (std::size_t k = 0; k < K; ++k)
      m_max[node][k] = std::max(m_max[2 * node][k], m_max[2 * node + 1][k]);
  }

  // Twice the leaves (16 at first), the slots held kept.
  void Grow() {
    const int leaves = m_leaves == 0 ? 16 : m_leaves * 2;
    std::vector<Keys> max(2 * static_cast<std::size_t>(leaves), Nothing());
    for (int i = 0; i < m_leaves; ++i)
      max[static_cast<std::size_t>(leaves + i)] = m_max[static_cast<std::size_t>(m_leaves + i)];
    m_max.swap(max);
    m_leaves = leaves;
    for (std::size_t node = static_cast<std::size_t>(leaves) - 1; node >= 1; --node) Join(node);
  }

  template <class MayHold, class Fits>
  int Descend(int node, const MayHold& mayHold, const Fits& fits, bool last) const {
    if (!mayHold(m_max[static_cast<std::size_t>(node)])) return -1;
    if (node >= m_leaves) {
      const int slot = node - m_leaves;
      return fits(slot) ? slot : -1;
    }
    const int near = last ? 2 * node + 1 : 2 * node;
    const int found = Descend(near, mayHold, fits, last);
    return found >= 0 ? found : Descend(last ? 2 * node : 2 * node + 1, mayHold, fits, last);
  }

  // Node 1 is the root, the children of node n are 2n and 2n + 1, slot s is
  // node m_leaves + s.
  std::vector<Keys> m_max;
  int m_leaves = 0;
};
