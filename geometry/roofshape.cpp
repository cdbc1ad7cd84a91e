#include "geometry/roofshape.h"

QUANTORA_IMPLEMENT_SERIAL(CRoofShape)

// The record is the outline's own.
void CRoofShape::Serialize(CArchive& ar) { CPolyShape::Serialize(ar); }

void CRoofShape::Draw(CDrawContext& dc, int mode, const CTransfer& transfer) const {
  CPolyShape::Draw(dc, mode, transfer, kFillColour);
}
