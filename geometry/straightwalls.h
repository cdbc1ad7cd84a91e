#pragma once
// Straight walls split into pieces, as drawings often hold them (a wall cut
// at doors, windows and columns, a polyline with extra vertices), and
// corners a hair off the line of their walls (the noise of a rotation or a
// change of units). The layout works on a copy of an outline without such
// corners, so that its lines and cells do not depend on how a wall is
// split; the outline kept in the project keeps every corner it was given.

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/polyshape.h"
#include "geometry/tolerance.h"

// The corners of the closed ring `xy` (x0, y0, x1, y1, ...) that are not on
// a straight wall: from each corner kept, the next one kept is the farthest
// that a wall from it can reach while passing within `tolerance` of every
// corner on the way, each of which it drops. Corners dropped may zig-zag
// about the wall, but not turn back along it by more than the tolerance.
// Corners marked in `fixed` (one entry a corner, or empty) stay whatever
// their place. A corner given twice, or again within RepeatReach(tolerance)
// of the corner before it, is one corner: of each such run the one nearest whole
// millimetres is kept (or the last, when the run holds a fixed corner), and
// the walls are found on the ring of those. The indices are ascending.
// Every corner (of that ring) is kept for a ring of fewer than 4 corners and
// for one whose corners all lie within `tolerance` of their neighbours' line
// (no area to speak of). Takes time in proportion to the corners.
std::vector<size_t> CornersOffStraightWalls(std::span<const double> xy, double tolerance,
                                            std::span<const char> fixed = {});

// How close a corner must stand to the one before it to be taken as the same
// corner given again: two corners drawn for one place, each within the
// tolerance of it, stand up to twice the tolerance apart.
inline double RepeatReach(double tolerance) { return 2.0 * tolerance; }

// `out` becomes `corners` without the corners on straight walls (within
// the tolerance where they lie, GeometryToleranceAt), without repeated corners (see
// CornersOffStraightWalls) and with the noise taken out: where neighbouring corners differ by no
// more than the tolerance in x (or in y), both take the rounder of the two values, the one nearer
// a whole millimetre. A kept corner keeps its flag. All of `corners` is copied when fewer than 3
// would be left.
void CopyWithStraightWalls(const CPolyShape::PointList& corners, CPolyShape::PointList& out);
// The same for a whole outline, with its winding flag and kind.
void CopyWithStraightWalls(const CPolyShape& outline, CPolyShape& out);
