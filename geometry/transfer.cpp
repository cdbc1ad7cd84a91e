#include "geometry/transfer.h"

#include <cmath>
#include <limits>

QUANTORA_IMPLEMENT_SERIAL(CTransfer)
CDPoint CTransfer::LogicalToWorld(int x, int y) const {
  const double scale = 500.0 / m_zoom;
  return CDPoint(x * scale - m_offset.x, y * scale - m_offset.y);
}

int CTransfer::WorldToLogicalLength(double length) const {
  return TruncToInt(m_zoom / 500.0 * length);
}

double CTransfer::LogicalToWorldLength(int length) const { return length * (500.0 / m_zoom); }

void CTransfer::LogicalRectToWorld(QRect& rect) const {
  const double scale = 500.0 / m_zoom;
  int x1, y1, x2, y2;
  rect.getCoords(&x1, &y1, &x2, &y2);
  rect.setCoords(TruncToInt(x1 * scale), TruncToInt(y1 * scale), TruncToInt(x2 * scale),
                 TruncToInt(y2 * scale));
}

int CTransfer::ScaleTextSize(double height) const {
  return TruncToInt(m_textSize / 100.0 * height);
}

int CTransfer::ScaleResultsTextSize(double height) const {
  return TruncToInt(m_resultsTextSize / 100.0 * height);
}

CDPoint CTransfer::ConvertBetweenZooms(int zoomA, int zoomB, const CFPoint& a, const CDPoint& b) {
  if (zoomA <= 0 || zoomB <= 0) return b;
  // Both factors are floats and the whole computation runs in float.
  const float fa = static_cast<float>(zoomA / 500.0);
  const float fb = static_cast<float>(zoomB / 500.0);
  const float x = ((a.x + b.x) * fa) / fb - a.x;
  const float y = ((a.y + b.y) * fa) / fb - a.y;
  return CDPoint(x, y);
}

// zoom, text size, results text size, then the offset as an embedded point
// record. A zoom or text size of 0 or less in a file takes its default, so
// such a file still opens and no conversion divides by 0.
void CTransfer::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_zoom << m_textSize << m_resultsTextSize;
    m_offset.Serialize(ar);
  } else {
    int32_t zoom = 0, textSize = 0, resultsTextSize = 0;
    ar >> zoom >> textSize >> resultsTextSize;
    CDPoint offset;
    offset.Serialize(ar);
    // Every point of the drawing is shifted by the offset.
    RequireFinite(offset.x,
                  QT_TRANSLATE_NOOP("CArchiveException", "a drawing offset that is not a number"));
    RequireFinite(offset.y,
                  QT_TRANSLATE_NOOP("CArchiveException", "a drawing offset that is not a number"));
    m_offset = offset;
    m_zoom = zoom > 0 ? zoom : kDefaultZoom;
    m_textSize = textSize > 0 ? textSize : kDefaultTextSize;
    m_resultsTextSize = resultsTextSize > 0 ? resultsTextSize : kDefaultResultsTextSize;
  }
}
