#pragma once
// Line segments and closed outlines read from a DXF drawing, in drawing units.

#include <vector>

#include "dxfimport/quantoraimportexport.h"

// A LINE entity: start point (x1, y1) and end point (x2, y2).
struct DxfLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// A closed outline as x0, y0, x1, y1, ...; the first vertex is not repeated at
// the end: the outline closes implicitly.
struct QUANTORA_IMPORT_EXPORT DxfPolygon {
  std::vector<double> values;

  // Number of doubles (twice the number of vertices).
  int GetSize() const { return static_cast<int>(values.size()); }
  double operator[](int index) const { return values[static_cast<size_t>(index)]; }
  int vertexCount() const { return static_cast<int>(values.size() / 2); }
  double x(int vertex) const { return values[2 * static_cast<size_t>(vertex)]; }
  double y(int vertex) const { return values[2 * static_cast<size_t>(vertex) + 1]; }
  void append(double x, double y) {
    values.push_back(x);
    values.push_back(y);
  }
};
