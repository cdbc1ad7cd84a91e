#pragma once
// The drawing step: a grid of nodes through an origin, `stepX` by `stepY`
// millimetres apart, onto which the drawing tools snap the pointer and whose
// nodes the view shows as dots. A step of 0 or less on an axis means no grid
// on that axis: nothing snaps there and no dots are drawn.

#include <QString>

#include "geometry/fpoint.h"

class CStepSnap {
 public:
  // The nearest node to `point`, halves away from the origin; an axis with a
  // step of 0 or less keeps its coordinate.
  static CFPoint Snap(const CFPoint& point, const CFPoint& origin, double stepX, double stepY);
  // One coordinate of Snap.
  static float SnapCoordinate(float value, float origin, double step);

  // The status-bar text of a pointer position measured from `origin`, in the
  // display unit: "x: %.2f,y: %.2f" for inches, else whole numbers truncated
  // toward zero, "x: %d,y: %d".
  static QString CoordinateText(const CFPoint& point, const CFPoint& origin, int unit);
};
