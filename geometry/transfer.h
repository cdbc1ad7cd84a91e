#pragma once
// Maps model points (millimetres) to the logical units of the drawing view
// (0.1 mm on paper, y up) and back. Logical units per millimetre are
// zoom / 500, so zoom 100 draws at 1:50. All conversions toward ints drop the
// fraction toward zero.

#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/dpoint.h"

class CTransfer : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  static constexpr int32_t kDefaultZoom = 100;
  static constexpr int32_t kDefaultTextSize = 80;
  static constexpr int32_t kDefaultResultsTextSize = 100;

  CTransfer() = default;
  CTransfer(const CTransfer&) = default;
  CTransfer& operator=(const CTransfer&) = default;
  ~CTransfer() override = default;

  QPoint WorldToLogical(const CFPoint& p) const {
    const double scale = m_zoom / 500.0;
    // The sum is a float sum, as the model keeps its coordinates.
    const float sx = p.x + m_offset.x;
    const float sy = p.y + m_offset.y;
    return QPoint(TruncToInt(sx * scale), TruncToInt(sy * scale));
  }
  QPoint WorldToLogical(CDPoint p) const { return WorldToLogical(static_cast<const CFPoint&>(p)); }
  CDPoint LogicalToWorld(int x, int y) const;
  int WorldToLogicalLength(double length) const;
  double LogicalToWorldLength(int length) const;
  // Scales the four coordinates; the offset is not applied.
  void LogicalRectToWorld(QRect& rect) const;
  int ScaleTextSize(double height) const;
  int ScaleResultsTextSize(double height) const;

  // The offset that keeps model point `a` at the same logical position when
  // the zoom changes from `zoomA` to `zoomB`, given the offset `b` used at
  // `zoomA`. Uses none of the transform's own fields. A zoom of 0 or less
  // leaves `b` as it is.
  static CDPoint ConvertBetweenZooms(int zoomA, int zoomB, const CFPoint& a, const CDPoint& b);

  const CDPoint& GetOffset() const { return m_offset; }
  void SetOffset(const CDPoint& offset) { m_offset = offset; }
  int32_t GetZoom() const { return m_zoom; }
  // Every reverse conversion divides by the zoom: 0 or less is refused and
  // the zoom stays as it was.
  void SetZoom(int32_t zoom) {
    if (zoom > 0) m_zoom = zoom;
  }
  int32_t GetTextSize() const { return m_textSize; }
  void SetTextSize(int32_t size) {
    if (size > 0) m_textSize = size;
  }
  int32_t GetResultsTextSize() const { return m_resultsTextSize; }
  void SetResultsTextSize(int32_t size) {
    if (size > 0) m_resultsTextSize = size;
  }

 private:
  // Drops the fraction toward zero; values beyond the int range (a far-off
  // point at a high zoom) are clamped instead of overflowing.
  static int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
      return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
      return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }

  CDPoint m_offset;
  int32_t m_zoom = kDefaultZoom;
  int32_t m_textSize = kDefaultTextSize;
  int32_t m_resultsTextSize = kDefaultResultsTextSize;
};
