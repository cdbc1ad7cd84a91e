#pragma once
// The pairs of walls near enough to cross or touch, found through a grid of
// square cells rather than by trying every wall against every other: the
// crossing checks of outlines of many thousand corners take time in
// proportion to the walls (and the sorting of their cells), not to their
// square.

#include <cstddef>
#include <functional>
#include <span>

#include "geometry/dpoint.h"

struct CWallRef {
  const CDPoint* start = nullptr;
  const CDPoint* end = nullptr;
  // Which outline the wall belongs to.
  int group = 0;
};

// Calls visit(i, j), i < j, for every pair of `walls` that come within
// a margin of each other: a ten-thousandth of their lengths and a hair for
// the numbers' rounding, well beyond the end snapping of IntersectSegments,
// so that every pair that crosses or touches is among them (a pair may
// be visited more than once). With
// `acrossGroups` only pairs of different groups. Stops at the first visit
// that returns false and returns false; true otherwise. Walls with
// coordinates that are not finite are paired with every other.
bool ForEachNearWallPair(std::span<const CWallRef> walls, bool acrossGroups,
                         const std::function<bool(size_t, size_t)>& visit);
