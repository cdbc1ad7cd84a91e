/*
 * Implements the shared parts of annotation shapes: the kind factory, moving points, line weights,
 * bounds and the drawing frame. Subclasses draw between BeginDraw and EndDraw, which save and
 * restore the painter around the shape's pen and raster operation. DrawSelectionMark wraps its own
 * save and restore. Logical points pass through ClampToScreen before any arithmetic on them.
 */
#include "annotations/paintbase.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "annotations/colorref.h"
#include "annotations/paintcircle.h"
#include "annotations/paintline.h"
#include "annotations/paintpolygon.h"
#include "annotations/paintrect.h"
#include "annotations/painttext.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

std::unique_ptr<CPaintBase> CPaintBase::Create(int kind) {
  switch (kind) {
    case kLine:
      return std::make_unique<CPaintLine>();
    case kRect:
      return std::make_unique<CPaintRect>();
    case kRoundRect:
      return std::make_unique<CPaintRoundRect>();
    case kCircle:
      return std::make_unique<CPaintCircle>();
    case kArrow:
      return std::make_unique<CPaintArrow>();
    case kDoubleArrow:
      return std::make_unique<CPaintDoubleArrow>();
    case kText:
      return std::make_unique<CPaintText>();
    case kPolygon:
      return std::make_unique<CPaintPolygon>();
    default:
      // Kinds outside 1 to 8, including 0, give null.
      return nullptr;
  }
}

void CPaintBase::Offset(const CDPoint& delta) {
  for (CDPoint& p : m_points) p += delta;
  RecalcBounds();
}

void CPaintBase::EraseMark() {
  // A selected shape keeps its state; only the mark-only state drops back.
  if (m_drawState == kMarkOnly) m_drawState = kNormal;
}

int CPaintBase::PenWidthForWeight(int weight) {
  // Weight 2 gives 4 and weight 3 gives 7; weight 1, 0 and any other value give 1.
  switch (weight) {
    case 2:
      return 4;
    case 3:
      return 7;
    default:
      return 1;
  }
}

void CPaintBase::SetLineWeight(int weight) { m_penWidth = PenWidthForWeight(weight); }

bool CPaintBase::IsLineWeightChange(int weight) const {
  // With pen width 4, weight 2 answers FALSE and weight 3 TRUE; weight 5 always answers FALSE,
  // though SetLineWeight would map it to 1.
  if (weight < 1 || weight > 3) return false;
  return PenWidthForWeight(weight) != m_penWidth;
}

void CPaintBase::SetBounds(double x1, double x2, double y1, double y2) {
  m_minX = std::min(x1, x2);
  m_maxX = std::max(x1, x2);
  m_minY = std::min(y1, y2);
  m_maxY = std::max(y1, y2);
}

void SetNotXorPen(CDrawContext& dc) {
  QPainter& painter = dc.Painter();
  const QPaintEngine* engine = painter.paintEngine();
  // Printing and engines without raster operations keep the default composition.
  if (!dc.IsPrinting() && engine && engine->hasFeature(QPaintEngine::RasterOpModes))
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

QPen CPaintBase::MakePen(const CDrawContext& dc, const QColor& colour, int logicalWidth) {
  const QTransform& t = dc.Painter().worldTransform();
  // The root of the determinant's absolute value gives the mean scale: a scale of 0.25 on both
  // axes has determinant 0.0625 and gives 0.25.
  const double pixelsPerLogical = std::sqrt(std::abs(t.determinant()));
  QPen pen(colour);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // At that scale width 3 covers 0.75 pixels and becomes a cosmetic one-pixel pen, while width 7
  // covers 1.75 and keeps its logical width.
  if (logicalWidth * pixelsPerLogical < 1.0) {
    pen.setWidth(0);  // one device pixel
    pen.setCosmetic(true);
  } else {
    pen.setWidth(logicalWidth);
  }
  return pen;
}

void CPaintBase::BeginDraw(CDrawContext& dc) const {
  QPainter& painter = dc.Painter();
  painter.save();
  // Exact pixels: a stroke drawn twice must cover the same ones.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(MakePen(dc, ColorFromRef(m_color), m_penWidth));
  SetNotXorPen(dc);
}

void CPaintBase::EndDraw(CDrawContext& dc) const { dc.Painter().restore(); }

int CPaintBase::ClampToScreen(double v) {
  // NaN becomes 0; any other value is clamped to plus or minus 2^28.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -double{kScreenLimit}, double{kScreenLimit}));
}

QPoint CPaintBase::ScreenPoint(const CTransfer& transfer, const CDPoint& point) {
  const QPoint p = transfer.WorldToLogical(point);
  return QPoint(ClampToScreen(p.x()), ClampToScreen(p.y()));
}

void CPaintBase::DrawSelectionMark(CDrawContext& dc, const CTransfer& transfer,
                                   const CDPoint& point) {
  const QPoint p = ScreenPoint(transfer, point);
  QPainter& painter = dc.Painter();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(MakePen(dc, Qt::black, kSelectionMarkPen));
  SetNotXorPen(dc);
  // The square is 20 units wide, centred on the point and drawn with a pen of width 7.
  painter.drawRect(QRectF(p.x() - kSelectionMarkHalf, p.y() - kSelectionMarkHalf,
                          2 * kSelectionMarkHalf, 2 * kSelectionMarkHalf));
  painter.restore();
  // After the mark is drawn a mark-only shape returns to normal, so a later draw shows its body
  // alone.
  if (m_drawState == kMarkOnly) m_drawState = kNormal;
}
