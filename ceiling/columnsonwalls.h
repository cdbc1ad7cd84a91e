#pragma once
// Columns standing a hair off a wall of their room, as the layout takes
// them: touching it.

#include <cmath>

#include "ceiling/columns.h"
#include "geometry/polyshape.h"

// Moves every corner of `columns` that lies within the geometry tolerance
// where they stand (GeometryToleranceAt) of a
// wall of `room`, but not on it, onto the nearest point of that wall. The
// columns of the layout's copy go through it, so that a column within the
// tolerance of a wall gives the lines and cells of one touching the wall.
void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns);
// The same with `tolerance` given, for the corners `which` picks.
template <class Which>
void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns,
                             double tolerance, Which which);

// Puts the layout's copies of a room outline and its columns in the windings
// the cell tracing walks: the room clockwise (y up), the columns the other
// way, in whatever order their corners were given.
void SetLayoutWindings(CPolyShape& outline, CColumns::ColumnList& columns);

// The outline and columns the layout lays its lines across: `outline` and
// `columns` with the pieces of each straight wall made whole and the noise
// taken out (CopyWithStraightWalls), and the column corners within the
// tolerance of a wall put on it, all in the windings of SetLayoutWindings.
// The columns are checked against the outline in this form, from either
// side of a wall.
void MakeLayoutShapes(const CPolyShape& outline, const CColumns& columns, CPolyShape& outOutline,
                      CColumns& outColumns);

template <class Which>
void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns,
                             double tolerance, Which which) {
  if (room.GetCount() < 2) return;
  for (auto& column : columns) {
    for (auto& corner : column->GetPointList()) {
      CDPoint& c = *corner;
      if (!which(c)) continue;
      const CDPoint* s = room.GetTail();
      for (const auto& e : room) {
        const double dx = static_cast<double>(e->x) - s->x;
        const double dy = static_cast<double>(e->y) - s->y;
        const double squared = dx * dx + dy * dy;
        const double along = squared > 0.0 ? ((static_cast<double>(c.x) - s->x) * dx +
                                              (static_cast<double>(c.y) - s->y) * dy) /
                                                 squared
                                           : 0.0;
        const double t = along < 0.0 ? 0.0 : along > 1.0 ? 1.0 : along;
        const double fx = s->x + t * dx;
        const double fy = s->y + t * dy;
        const double d = std::hypot(fx - c.x, fy - c.y);
        s = e.get();
        if (d > 0.0 && d <= tolerance) {
          c.x = static_cast<float>(fx);
          c.y = static_cast<float>(fy);
          break;
        }
      }
    }
  }
}
