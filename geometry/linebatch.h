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
    m_lines.emplace_back(a, b);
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

  QPainter& m_painter;
  QPen m_pen;
  std::vector<QLineF> m_lines;
  // Lines gathered before they are merged.
  static constexpr size_t kCompactAt = size_t{1} << 16;
  size_t m_compactAt = kCompactAt;
};
