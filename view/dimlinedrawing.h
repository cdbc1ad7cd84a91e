#pragma once
// The dimension lines on the plan: each measured distance as a line parallel
// to it at the line's offset, an end mark at each end, the side lines of its
// style and the length as text in the display unit.

class CDimLine;
class CDrawContext;
class CFPoint;
class CQuantoraDoc;
class CTransfer;

// Height of the length text before the text size percentage, logical units.
inline constexpr double kDimLineTextHeight = 50.0;

// Draws `line` with the painter's current pen, or red when highlighted.
void DrawDimLine(const CDimLine& line, CDrawContext& dc, const CTransfer& transfer, bool highlight);
// Every dimension line of the document's active space, `selected` (if any)
// highlighted on top.
void DrawDimLines(CQuantoraDoc& document, CDrawContext& dc, const CTransfer& transfer,
                  const CDimLine* selected);
// Grows min/max on every side by the height of a length text and a gap.
// FALSE and no change without a drawing surface.
bool InflateDimLineBoundsForText(CFPoint& min, CFPoint& max, const CDrawContext* dc,
                                 const CTransfer& transfer);
