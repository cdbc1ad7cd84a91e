/*
 * Builds the layout's working copies of a room and its columns: straight walls made whole,
 * windings set, then column corners lying close to a wall pulled onto it.
 */
#include "ceiling/columnsonwalls.h"

#include <cmath>

#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"

void PutColumnCornersOnWalls(const CPolyShape::PointList& room, CColumns::ColumnList& columns) {
  // The reach starts from the room and grows over every column's corners, so one tolerance,
  // derived from all the shapes together, serves every corner.
  double reach = ReachOf(room);
  for (const auto& column : columns) reach = ReachOf(column->GetPointList(), reach);
  PutColumnCornersOnWalls(room, columns, CornerToleranceAt(reach),
                          [](const CDPoint&) { return true; });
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
  // AddColumn selects each new column, so the selection is cleared once all copies exist.
  outColumns.SetSelected(nullptr);
  SetLayoutWindings(outOutline, outColumns.GetList());
  PutColumnCornersOnWalls(outOutline.GetPointList(), outColumns.GetList());
}
