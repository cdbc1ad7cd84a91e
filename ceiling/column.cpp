/*
 * Built columns normalise the copied outline; serialisation stores only the base outline.
 */
#include "ceiling/column.h"

QUANTORA_IMPLEMENT_SERIAL(CColumn)

CColumn::CColumn(const CPolyShape& shape) : CPolyShape(shape) { Normalize(); }

void CColumn::Serialize(CArchive& ar) { CPolyShape::Serialize(ar); }
