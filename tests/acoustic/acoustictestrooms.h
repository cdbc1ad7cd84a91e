#pragma once
// Rooms and materials shared by the acoustic tests.

#include <QString>
#include <initializer_list>
#include <memory>
#include <ostream>

#include "acoustic/acousticroom.h"
#include "acoustic/materialinfo.h"
#include "acoustic/surfaceeditor.h"

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace acoustictest {

// A material with the same coefficient in every band and no NRC entered.
inline CMaterialInfo Material(const QString& name, double alpha, double surface = 0.0,
                              double percent = 0.0) {
  CMaterialInfo m(name, surface, percent);
  m.coefficients.fill(alpha);
  return m;
}

inline std::unique_ptr<CAcousticColumn> Column(std::initializer_list<CAcousticPoint> corners) {
  auto c = std::make_unique<CAcousticColumn>();
  c->outline = corners;
  return c;
}

// A square column of `side` mm at (x, y); `clockwise` reverses the corners.
inline std::unique_ptr<CAcousticColumn> SquareColumn(double x, double y, double side,
                                                     bool clockwise = false) {
  if (clockwise) return Column({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}});
  return Column({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

// A rectangular room as the program builds it, initialised for editing.
inline CAcousticRoom RectRoom(double width, double depth, double height) {
  CAcousticRoom r;
  r.outline = {{0, 0}, {width, 0}, {width, depth}, {0, depth}};
  r.lowerCorner = {-1, -1};
  r.upperCorner = {width + 1, depth + 1};
  r.floorArea = width * depth;
  r.initializeArray();
  r.height = height;
  return r;
}

// Gives every wall, the floor, the ceiling and every column `m` as basic material.
inline void CoverAll(CAcousticRoom& r, const CMaterialInfo& m) {
  CSurfaceEditor editor(r);
  for (std::size_t i = 0; i < r.outline.size(); ++i)
    editor.setBasicMaterial(SurfaceRef::wall(int(i) + 1), m);
  editor.setBasicMaterial(SurfaceRef::floor(), m);
  editor.setBasicMaterial(SurfaceRef::ceiling(), m);
  editor.copyBasicMaterialToColumns(m);
}

}  // namespace acoustictest
