#pragma once
// Columns standing a hair off a wall of their room, as the layout takes
// them: touching it.

#include "ceiling/columns.h"
#include "geometry/polyshape.h"

// Moves every corner of `columns` that lies within kGeometryTolerance of a
// wall of `room`, but not on it, onto the nearest point of that wall. The
// columns of the layout's copy go through it, so that a column within the
// tolerance of a wall gives the lines and cells of one touching the wall.
void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns);
