#pragma once
// Many straight lines of one pen drawn in one go. Lines are collected in
// logical units and drawn when the batch is flushed (or destroyed). A solid
// pen that is only a few device pixels wide at the painter's scale is drawn
// as that many one-pixel lines side by side, which the raster engine draws
// far faster than it strokes a wide pen; the pixels are the same but for the
// round caps, which at that width cover no more than the line does.
// One-pixel rows and columns are filled as rectangles, and pens thinner than
// a pixel are drawn with a one-pixel pen of the colour the engine would
// weaken them to; both give the engine's own pixels to the bit.
//
// The memory of the lines and of the drawing's working lists is kept by the
// thread from one batch to the next, so that painting the same view again
// allocates nothing new. Lines of a solid opaque pen are merged as they
// come in, whenever many have gathered, so that the memory is bounded by
// the lines left after merging (what is seen) rather than by those added.

#include <QLineF>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <utility>
#include <vector>

class QPainter;

class CLineBatch {
 public:
  // Pens wider than this many device pixels are stroked as they are.
  static constexpr double kMaxEmulatedWidth = 4.0;

  CLineBatch(QPainter& painter, const QPen& pen);
  ~CLineBatch();
  CLineBatch(const CLineBatch&) = delete;
  CLineBatch& operator=(const CLineBatch&) = delete;

  void Add(const QPointF& a, const QPointF& b) {
    if (m_merging && Join(a, b)) return;
    m_lines.emplace_back(a, b);
    if (m_merging) Remember();
    if (m_lines.size() >= m_compactAt) Compact();
  }
  // The closed outline of `count` points.
  void AddPolygon(const QPointF* points, int count);
  bool IsEmpty() const { return m_lines.empty(); }
  // Draws what was collected with the painter's current transform; the
  // painter's pen and transform are left as they were.
  void Flush();

 private:
  // Whether overlapping lines may be drawn once.
  bool Mergeable() const;
  // Joins the line from `a` to `b` to the last row (or column) added when
  // it lies on the same one and overlaps or touches it: pieces of one grid
  // line come one after the other. False when it does not.
  bool Join(const QPointF& a, const QPointF& b) {
    if (a.y() == b.y()) return JoinSpan(m_lastRow, a.y(), a.x(), b.x(), true);
    if (a.x() == b.x()) return JoinSpan(m_lastColumn, a.x(), a.y(), b.y(), false);
    return false;
  }
  bool JoinSpan(size_t last, double at, double from, double to, bool row) {
    if (last >= m_lines.size()) return false;
    QLineF& line = m_lines[last];
    if (row ? line.y1() != at : line.x1() != at) return false;
    if (from > to) std::swap(from, to);
    const double lineFrom = row ? std::min(line.x1(), line.x2()) : std::min(line.y1(), line.y2());
    const double lineTo = row ? std::max(line.x1(), line.x2()) : std::max(line.y1(), line.y2());
    if (from > lineTo || lineFrom > to) return false;
    from = std::min(from, lineFrom);
    to = std::max(to, lineTo);
    line = row ? QLineF(from, at, to, at) : QLineF(at, from, at, to);
    return true;
  }
  // Keeps the line just added as the last row or column.
  void Remember() {
    const QLineF& line = m_lines.back();
    if (line.y1() == line.y2())
      m_lastRow = m_lines.size() - 1;
    else if (line.x1() == line.x2())
      m_lastColumn = m_lines.size() - 1;
  }
  void Forget() { m_lastRow = m_lastColumn = static_cast<size_t>(-1); }
  // Merges the lines gathered so far, where the pen allows it.
  void Compact();
  // Clips the painter to its device's rectangle, which changes no pixel.
  void ClipToDevice();
  // Draws the lines of a pen thinner than a device pixel through a faster
  // path of the engine with the same pixels; false when that cannot be
  // ensured and nothing was drawn.
  bool DrawThin();
  // Draws `lines` with `pen`, a solid cosmetic one-pixel pen.
  void DrawOnePixel(const QPen& pen, const std::vector<QLineF>& lines);
  // Whether one-pixel rows and columns of `pen` may be filled as rectangles
  // on the painter's device; `offset` then holds the device pixel of the
  // painter's origin with no world transform.
  bool FillsRects(const QPen& pen, QPoint& offset);
  // Draws the collected lines, mapped by `transform` (a scale and a shift
  // at most), as `strands` one-pixel lines of `pen` side by side, with the
  // painter's world transform reset.
  void DrawStrands(const QPen& pen, const QTransform& transform, int strands);
  // Fills `rects` (painter units with no world transform) with `colour`;
  // `clipped`: the painter had a clip of its own before the device's.
  void FillRects(const QColor& colour, const std::vector<QRect>& rects, const QPoint& offset,
                 bool clipped);

  QPainter& m_painter;
  QPen m_pen;
  std::vector<QLineF> m_lines;
  // Lines gathered before they are merged.
  static constexpr size_t kCompactAt = size_t{1} << 16;
  size_t m_compactAt = kCompactAt;
  bool m_merging = false;
  // The last row and column added, where the next may join them.
  size_t m_lastRow = static_cast<size_t>(-1);
  size_t m_lastColumn = static_cast<size_t>(-1);
};
