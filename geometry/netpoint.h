#pragma once
// A node of the grid net from which panel cells are traced. Links never own:
// the nodes belong to the lists of the cell builder. Links come in mutual
// pairs (A's forward link of a direction is B exactly when B's back link of
// that direction is A), and a node leaving the net unhooks its partners.

#include <cstddef>
#include <cstdint>

#include "platform/archive.h"

class CNetPoint : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  CNetPoint() = default;
  // Nodes lie at float positions (the grid's and the outline's); a position
  // is kept as a float.
  CNetPoint(double px, double py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
  CNetPoint(const CNetPoint&) = delete;
  CNetPoint& operator=(const CNetPoint&) = delete;
  ~CNetPoint() override;

  // Every layout makes its net anew and frees the previous one: nodes come
  // from a pool that lays them out in memory in the order they are made.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // Direction 1 sets the back link of direction 1. Direction 2 sets the
  // forward link of direction 2 when `reversed` is nonzero, else its back
  // link. Other directions change nothing.
  void SetPrevLink(CNetPoint* node, int direction, int reversed);
  // Direction 1 sets the forward link of direction 1. Direction 2 sets the
  // back link of direction 2 when `reversed` is nonzero, else its forward
  // link. Other directions change nothing.
  void SetNextLink(CNetPoint* node, int direction, int reversed);

  CNetPoint* back2 = nullptr;        // previous node along a line of the second list
  CNetPoint* forward2 = nullptr;     // next node along a line of the second list
  CNetPoint* forward1 = nullptr;     // next node along a line of the first list
  CNetPoint* back1 = nullptr;        // previous node along a line of the first list
  CNetPoint* outlineNext = nullptr;  // next node of a closed outline ring; null for grid nodes
  int32_t joined = 0;                // 1 on an outline node a grid node was merged into
  float x = 0.0f;
  float y = 0.0f;
};
