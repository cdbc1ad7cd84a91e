#pragma once
// The room outline of a ceiling system: an outline drawn with its own fill.

#include "geometry/polyshape.h"

class CRoofShape : public CPolyShape {
  QUANTORA_DECLARE_SERIAL()
 public:
  static inline const QColor kFillColour{232, 232, 232};

  CRoofShape() = default;
  CRoofShape(const CRoofShape&) = default;
  CRoofShape& operator=(const CRoofShape&) = default;
  ~CRoofShape() override = default;

  using CPolyShape::Draw;
  void Draw(CDrawContext& dc, int mode, const CTransfer& transfer) const;
};
