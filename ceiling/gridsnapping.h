#pragma once
// Snapping a point onto the grid, and where a probe line meets a line list.

#include "ceiling/gridsettings.h"
#include "geometry/dpoint.h"

class CTransfer;

class CGridSnapping {
 public:
  // Moves `point` onto a hanger mark, else onto an end of a channel, main or
  // cross piece (in that order) within 13 logical units; copies the result to
  // `output` when given. False, point unchanged, when nothing is near.
  static bool SnapToSegmentEnd(const CGridSettings& settings, CFPoint& point, CFPoint* output,
                               const CTransfer& transfer);
  // Keeps in `nearest` the crossing of the probe a-b with a piece of `list`
  // (each piece extended by 5 mm at both ends) that lies nearest to `a`,
  // when it is nearer than `nearest` already is. The extended ends of that
  // piece go to `out1` and `out2` when given.
  static void FindNearestCrossing(CDPoint a, CDPoint b, const CGridSettings::LineList& list,
                                  CFPoint& nearest, CFPoint* out1 = nullptr,
                                  CFPoint* out2 = nullptr);
};
