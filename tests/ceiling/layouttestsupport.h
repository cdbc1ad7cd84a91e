#pragma once
// Rooms, columns and settings for the layout tests.

#include <QString>
#include <initializer_list>
#include <utility>

#include "ceiling/columns.h"
#include "ceiling/gridsettings.h"
#include "geometry/polyshape.h"

namespace layouttest {

using Corner = std::pair<double, double>;

// Replaces the corners of `shape` with `corners`, in order.
inline void SetCorners(CPolyShape& shape, std::initializer_list<Corner> corners) {
  shape.RemoveAllPoints();
  for (const Corner& c : corners)
    shape.InsertAfter(shape.GetPointList().end(), CFPoint(c.first, c.second));
}

inline void SetRectangle(CPolyShape& shape, double x0, double y0, double x1, double y1) {
  SetCorners(shape, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A square column with its lower left corner at (x, y).
inline CColumn* AddSquareColumn(CColumns& columns, double x, double y, double side) {
  CColumn* column = columns.AddColumn(0);
  SetRectangle(*column, x, y, x + side, y + side);
  columns.SetSelected(nullptr);
  return column;
}

// Tiles (type 4) or planks (5) with the given module, system text and angle.
inline void SetGrid(CGridSettings& settings, uint16_t type, const QString& module,
                    uint16_t angle = 0, const QString& systemText = "Recessa") {
  settings.SetLayout(type, module, systemText, 0, 1.0f, 1.0f, 300.0f, 300.0f, angle);
}

}  // namespace layouttest
