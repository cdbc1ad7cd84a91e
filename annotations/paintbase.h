#pragma once
// Base of every annotation shape: kind, colour, pen width, draw state, mode,
// the defining points in model millimetres and a bounding record, the factory
// that makes a shape from its kind number, and the drawing frame every kind
// follows.
//
// Strokes are drawn with the raster operation "not (source xor destination)"
// where the device has raster operations (screen, QImage): a shape drawn twice
// at the same place leaves the pixels as they were, and on white it shows in
// its own colour. Printers and PDF writers get plain strokes. Figures are not
// filled.

#include <QPen>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/dpoint.h"

class CDrawContext;
class CTransfer;

class CPaintBase {
 public:
  enum Kind {
    kLine = 1,
    kRect = 2,
    kRoundRect = 3,
    kCircle = 4,
    kArrow = 5,
    kDoubleArrow = 6,
    kText = 7,
    kPolygon = 8,
  };
  enum Mode {
    kModeNew = 0,
    kModeCreating = 1,
    kModeFinished = 3,
    kModeMoving = 4,
    kModeMovingPoint = 5
  };
  // Draw states: the body only, body and selection mark, the mark only.
  enum DrawState { kNormal = 0, kSelected = 1, kMarkOnly = 2 };

  // What DistanceTo answers for a point the shape does not consider near:
  // the largest 4-byte float.
  static constexpr double kFar = 3.4028234663852886e38;
  static constexpr int kSelectionMarkPen = 7;
  static constexpr int kSelectionMarkHalf = 10;

  // Logical coordinates the shapes draw with lie within this of the origin:
  // far outside any view, yet sizes, insets and marks added to them, or the
  // distance between two of them, stay inside the int range.
  static constexpr int kScreenLimit = 1 << 28;
  static int ClampToScreen(double v);
  // The logical position of a model point, clamped as above: what adds to
  // logical points or subtracts them takes them from here.
  static QPoint ScreenPoint(const CTransfer& transfer, const CDPoint& point);

  // A finished shape without points of `kind` 1 to 8; null for any other.
  static std::unique_ptr<CPaintBase> Create(int kind);

  CPaintBase(const CPaintBase&) = delete;
  CPaintBase& operator=(const CPaintBase&) = delete;
  virtual ~CPaintBase() = default;

  virtual void Draw(CDrawContext& dc, const CTransfer& transfer) = 0;
  // Moves every point by `delta`, then recomputes the bounds.
  virtual void Offset(const CDPoint& delta);
  virtual void RecalcBounds() {}
  // Distance in millimetres from `point` to the shape as the kind measures
  // it; kFar when the kind does not consider the point near. Texts are
  // measured at `pixelsPerLogical` device pixels per logical unit.
  virtual double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                            const CTransfer& transfer) = 0;
  // Takes the selection mark away without drawing (draw state 2 becomes 0).
  virtual void EraseMark();

  int GetKind() const { return m_kind; }
  bool IsKind(int kind) const { return m_kind == kind; }
  int GetMode() const { return m_mode; }
  void SetMode(int mode) { m_mode = mode; }
  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color; }
  int GetPenWidth() const { return m_penWidth; }
  void SetPenWidth(int width) { m_penWidth = width; }
  int GetDrawState() const { return m_drawState; }
  void SetDrawState(int state) { m_drawState = state; }

  // Weight 1, 2, 3 gives pen width 1, 4, 7; any other weight 1.
  void SetLineWeight(int weight);
  // FALSE for a weight other than 1 to 3; else whether it changes the width.
  bool IsLineWeightChange(int weight) const;
  static int PenWidthForWeight(int weight);

  std::vector<CDPoint>& Points() { return m_points; }
  const std::vector<CDPoint>& Points() const { return m_points; }

  // Stores the smaller and larger of each pair.
  void SetBounds(double x1, double x2, double y1, double y2);
  double MinX() const { return m_minX; }
  double MaxX() const { return m_maxX; }
  double MinY() const { return m_minY; }
  double MaxY() const { return m_maxY; }

 protected:
  explicit CPaintBase(int kind) : m_kind(kind) {}

  // The frame of a drawing call: the shape's pen, the raster operation,
  // no brush; EndDraw puts the painter back as it was.
  void BeginDraw(CDrawContext& dc) const;
  void EndDraw(CDrawContext& dc) const;
  // A pen of `logicalWidth` logical units, never thinner than a pixel.
  static QPen MakePen(const CDrawContext& dc, const QColor& colour, int logicalWidth);
  // The black square of 20 by 20 units around `point`; the mark-only state
  // becomes normal.
  void DrawSelectionMark(CDrawContext& dc, const CTransfer& transfer, const CDPoint& point);
  bool DrawsBody() const { return m_drawState < kMarkOnly; }
  bool DrawsMark() const { return m_drawState > kNormal; }

  int m_drawState = kNormal;
  uint32_t m_color = 0;
  int m_penWidth = 1;
  int m_kind;
  std::vector<CDPoint> m_points;
  double m_minX = 0.0;
  double m_maxX = 0.0;
  double m_minY = 0.0;
  double m_maxY = 0.0;
  int m_mode = kModeNew;
};

// Sets the raster operation that draws a stroke twice to nothing, where the
// painter's device has raster operations.
void SetNotXorPen(CDrawContext& dc);
