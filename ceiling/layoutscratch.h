#pragma once
// Working memory of the grid layout and the cell trace that grows with the
// room. A system is laid out again after every change; keeping these blocks
// (cleared, with their capacity) from one layout to the next spares the
// allocator a large request per layout, each of which would make it sort
// through every small block the previous layout freed.

#include <cstdint>
#include <memory>
#include <vector>

#include "ceiling/cell.h"
#include "geometry/dpoint.h"
#include "geometry/netpoint.h"

struct CLayoutScratch {
  // One slot of a table of net nodes looked up by exact position.
  using NodeSlot = uintptr_t;
  using NodeList = std::vector<std::unique_ptr<CNetPoint>>;

  // The end points of the grid segments, as the lines are generated.
  std::vector<CDPoint> cellPoints;
  // The corners of the cell being traced.
  std::vector<CCellCorner> corners;
  // The outline rings: the points they are built from, the wall each point
  // joins, one ring while it is built, and all rings.
  std::vector<CFPoint> ringPoints;
  std::vector<std::vector<size_t>> onWall;
  NodeList ring;
  NodeList rings;
  // The net merge: outline nodes and crossings by position, and the grid
  // ends no outline node takes over.
  std::vector<NodeSlot> outlineSlots;
  std::vector<NodeSlot> crossingSlots;
  NodeList unmerged;
};
