#pragma once
// Geometry of one panel cell: area, centre, bounding box, rotation and the
// tests the drawing view uses to pick cells and their corners.

#include "ceiling/cell.h"
#include "geometry/fpoint.h"

class CTransfer;

// Positions are in the drawing; area, bounding box and rotation are of the
// corners as the cell holds them, from its origin (CCell::GetOrigin).
//
// Signed area of the corners: positive for anticlockwise corners (y up).
double GetArea(const CCell& cell);
// Centre of the whole-millimetre box one millimetre around the corners;
// (0, 0) for a cell without corners.
CFPoint GetCenter(const CCell& cell);
// Smallest and largest x and y of the corners. With `startAfresh` the first
// corner sets both (and the leftmost corner when asked); otherwise the given
// box is widened. A corner strictly left of the minimum becomes the leftmost
// corner. Always 1.
int GetBoundingRect(const CCell& cell, CFPoint& min, CFPoint& max, CFPoint* leftmost,
                    bool startAfresh);
// Turns every corner about the cell's origin by minus `degrees`.
void Rotate(CCell& cell, int degrees);
// 1 when the nearest wall that the segment a-b crosses to the right of a
// rises; with b far to the right of a on the same horizontal, 1 exactly when
// a lies inside the (anticlockwise) cell.
int TestRay(const CCell& cell, const CFPoint& a, const CFPoint& b);
// Whether a corner lies within 13 logical units of `point` in x and in y:
// the point snaps onto the first such corner, which `corner` (when given)
// receives.
bool HitVertex(const CCell& cell, CFPoint& point, const CTransfer& transfer,
               CFPoint* corner = nullptr);
// Puts a and b in order in place (a upper left, b lower right, y up); TRUE
// when every corner lies inside the rectangle or on its edge.
bool IsInsideRect(const CCell& cell, CFPoint& a, CFPoint& b);
