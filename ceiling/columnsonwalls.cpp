#include "ceiling/columnsonwalls.h"

#include <algorithm>
#include <cmath>

#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"

void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns) {
  if (room.GetCount() < 2) return;
  double reach = ReachOf(room);
  for (const auto& column : columns) reach = ReachOf(column->GetPointList(), reach);
  const double tolerance = CornerToleranceAt(reach);
  for (auto& column : columns) {
    for (auto& corner : column->GetPointList()) {
      CDPoint& c = *corner;
      const CDPoint* s = room.GetTail();
      for (const auto& e : room) {
        const double dx = static_cast<double>(e->x) - s->x;
        const double dy = static_cast<double>(e->y) - s->y;
        const double squared = dx * dx + dy * dy;
        const double along = squared > 0.0 ? ((static_cast<double>(c.x) - s->x) * dx +
                                              (static_cast<double>(c.y) - s->y) * dy) /
                                                 squared
                                           : 0.0;
        const double t = std::clamp(along, 0.0, 1.0);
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

void SetLayoutWindings(CPolyShape& outline, CColumns::ColumnList& columns) {
  outline.MakeStandardWinding();
  for (auto& column : columns) {
    column->MakeStandardWinding();
    column->ReversePoints();
  }
}

void MakeLayoutShapes(const CPolyShape& outline, const CColumns& columns, CPolyShape& outOutline,
                      CColumns& outColumns) {
  CopyWithStraightWalls(outline, outOutline);
  outColumns.RemoveAll();
  for (const auto& column : columns.GetList())
    CopyWithStraightWalls(*column, *outColumns.AddColumn(column->GetKind()));
  outColumns.SetSelected(nullptr);
  SetLayoutWindings(outOutline, outColumns.GetList());
  PutColumnCornersOnWalls(outOutline.GetPointList(), outColumns.GetList());
}
