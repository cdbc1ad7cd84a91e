#pragma once
// One annotation shape as the gallery file and the project file keep it:
// colour, text, kind, pen width and points (x and y as 4-byte floats and a
// one-byte flag, whatever file version is being read or written).

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/dpoint.h"

class CArchive;
class CPaintBase;

class CShapeRecord {
 public:
  static constexpr int kPointBytes = 9;

  CShapeRecord() = default;
  explicit CShapeRecord(const CPaintBase& shape);

  // A finished, unselected shape with the record's values.
  std::unique_ptr<CPaintBase> MakeShape() const;

  void Write(CArchive& ar) const;
  // Trusts nothing: kinds 1 to 8, pen width 1, 4 or 7, a point count bounded
  // by the bytes left, finite coordinates, as many points as the kind needs
  // (two for kinds 1 to 6, one for a text, one or more for a polygon).
  // Anything else raises CArchiveException.
  void Read(CArchive& ar);

  uint32_t color = 0;
  QString text;
  int kind = 0;
  int penWidth = 1;
  std::vector<CDPoint> points;
};
