#pragma once
// How far the drawing reaches: every corner of a room or a column lies at
// most kMaxCoordinate from the model origin, across and up: as far as the
// layout gives a room the take-off it gives at the origin (the model's
// coordinates are floats), and it takes no corner beyond it; a number past a
// float's range would be kept as infinity, which no project file may hold.
// Whatever places a corner (typed, clicked, moved, pasted) is held to this
// before the outline changes.

#include <QString>

#include "ceiling/gridlayout.h"
#include "geometry/fpoint.h"

class CPolyShape;

namespace drawinglimit {

inline constexpr double kMaxCoordinate = CGridLayout::kMaxCoordinate;

// A finite coordinate at most kMaxCoordinate from the origin (mm).
bool Holds(double mm);
bool Holds(double x, double y);
inline bool Holds(const CFPoint& p) { return Holds(p.x, p.y); }
// Every corner of `shape` holds.
bool Holds(const CPolyShape& shape);

// What the user is told when a typed corner would lie beyond the drawing,
// with the limit in display unit `unit`.
QString CornerTooFarText(int unit);
// What the user is told when a typed offset is not a number.
QString OffsetNotANumberText();

}  // namespace drawinglimit
