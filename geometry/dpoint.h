#pragma once
// A model point with one integer flag: the corner type of every outline and
// the end-point type of grid segments and hanger marks. On an outline corner
// the flag says whether the wall starting at that corner carries perimeter
// trim; elsewhere it is carried along unused.

#include <cstdint>

#include "geometry/fpoint.h"

class CDPoint : public CFPoint {
  QUANTORA_DECLARE_SERIAL()
 public:
  CDPoint() = default;
  // Also serves for temporary points built from ints: an int converts to the
  // same float through double as it does directly, and such points keep flag 1.
  CDPoint(double px, double py) : CFPoint(px, py) {}
  CDPoint(double px, double py, int32_t pointFlag) : CFPoint(px, py), flag(pointFlag) {}
  explicit CDPoint(const CFPoint& p) : CFPoint(p) {}
  CDPoint(const CDPoint&) = default;
  CDPoint& operator=(const CDPoint&) = default;
  ~CDPoint() override = default;

  // 0 becomes 1, anything else 0.
  void ToggleFlag() { flag = (flag == 0) ? 1 : 0; }

  int32_t flag = 1;
};
