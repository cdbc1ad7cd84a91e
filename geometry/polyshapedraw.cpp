// Drawing of CPolyShape: the outline with its fill, corner handles, selected
// wall and perimeter markers, in logical units (0.1 mm on paper).
#include <QBrush>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/transfer.h"

namespace {

QPen SolidPen(const QColor& color, int width) {
  QPen pen(color);
  pen.setStyle(Qt::SolidLine);
  pen.setWidth(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

const QColor kMarkerColour(0, 127, 0);

QPen MarkerPen() { return SolidPen(kMarkerColour, 5); }

// Whether a part drawn with `pen` and `brush` sets every pixel it touches to
// their colour whatever lay there, so that drawing it again changes nothing:
// on a raster image (or the signature of one, which draws as that image
// does), without smoothing or blending, opaque, and with a stroke wider
// than a device pixel (the raster engine draws a thinner one lighter).
bool CoversItsPixels(const QPainter& painter, const CDrawContext& dc, const QPen& pen,
                     const QBrush& brush) {
  const QPaintEngine* engine = painter.paintEngine();
  if (!dc.Signature() && !(engine && engine->type() == QPaintEngine::Raster)) return false;
  if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const auto opaque = [](const QBrush& b) {
    return b.style() == Qt::SolidPattern && b.color().alpha() == 255;
  };
  if (brush.style() != Qt::NoBrush && !opaque(brush)) return false;
  if (pen.style() == Qt::NoPen) return true;
  if (pen.style() != Qt::SolidLine || !opaque(pen.brush())) return false;
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale) return false;
  const double scale = std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
  const double width = pen.widthF() == 0.0 ? 1.0
                       : pen.isCosmetic()  ? pen.widthF()
                                           : pen.widthF() * scale;
  return width > 1.0;
}

// Which parts of an outline drawn in `mode` with the context's painter as
// it is are drawn.
struct DrawnParts {
  bool fill = false;
  bool blackWall = false;
  bool redWall = false;
  bool marker = false;
  bool corner = false;
  bool selectedCorner = false;

  DrawnParts(const CDrawContext& dc, int mode, const QColor& fillColour,
             CPolyShape::DrawParts parts) {
    const QPainter& painter = dc.Painter();
    const auto drawn = [&](const QPen& pen, const QBrush& brush) {
      return parts == CPolyShape::AllParts || !CoversItsPixels(painter, dc, pen, brush);
    };
    const bool edit = mode == CPolyShape::EditMode;
    // Printed pages never show the fill.
    fill = !edit && mode != CPolyShape::DrawingMode && !dc.IsPrinting() &&
           drawn(painter.pen(), QBrush(fillColour, Qt::SolidPattern));
    blackWall = drawn(SolidPen(Qt::black, 10), QBrush());
    redWall = drawn(SolidPen(Qt::red, 10), QBrush());
    marker = drawn(MarkerPen(), QBrush());
    corner = edit && drawn(painter.pen(), painter.brush());
    selectedCorner = edit && drawn(SolidPen(Qt::red, 1), painter.brush());
  }
  bool Any() const { return fill || blackWall || redWall || marker || corner || selectedCorner; }
};

}  // namespace

bool CPolyShape::HasBlendedParts(const CDrawContext& dc, int mode, const QColor& fill) {
  return DrawnParts(dc, mode, fill, BlendedParts).Any();
}

void CPolyShape::Draw(CDrawContext& dc, int mode, const CTransfer& transfer, const QColor& fill,
                      DrawParts parts) const {
  if (m_points.IsEmpty()) return;
  const DrawnParts drawn(dc, mode, fill, parts);
  if (!drawn.Any()) return;
  QPainter& painter = dc.Painter();
  const QPen previousPen = painter.pen();
  const QBrush previousBrush = painter.brush();

  std::vector<QPoint> logical;
  logical.reserve(m_points.GetCount());
  for (const auto& corner : m_points) logical.push_back(transfer.WorldToLogical(*corner));

  if (drawn.fill) {
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawPolygon(logical.data(), static_cast<int>(logical.size()));
    painter.setBrush(previousBrush);
  }

  const QPen redThin = SolidPen(Qt::red, 1);
  const QPen redWide = SolidPen(Qt::red, 10);
  const QPen blackWide = SolidPen(Qt::black, 10);

  painter.setPen(blackWide);
  bool red = false;
  QPoint current = logical.front();
  auto previous = m_points.begin();
  std::size_t index = 0;
  for (auto it = m_points.begin(); it != m_points.end(); ++it, ++index) {
    const QPoint c = logical[index];
    if (red ? drawn.redWall : drawn.blackWall) painter.drawLine(current, c);
    current = c;
    if (mode == EditMode && (it == m_selectedCorner ? drawn.selectedCorner : drawn.corner)) {
      const QPen wallPen = painter.pen();
      painter.setPen(it == m_selectedCorner ? redThin : previousPen);
      painter.drawRect(QRect(QPoint(c.x() - m_hitTolerance, c.y() - m_hitTolerance),
                             QPoint(c.x() + m_hitTolerance, c.y() + m_hitTolerance)));
      painter.setPen(wallPen);
    }
    red = it == m_selectedWall;
    painter.setPen(red ? redWide : blackWide);
    // On the first step this is the first corner with itself: no visible mark.
    if ((*previous)->flag && drawn.marker) DrawWallMarker(**previous, **it, dc, transfer);
    previous = it;
  }

  const CDPoint& first = *m_points.GetHead();
  if (mode == DrawingMode && m_kind == Polygonal) {
    // The outline is still open: its last wall follows the mouse.
    if (red ? drawn.redWall : drawn.blackWall)
      painter.drawLine(logical.front(), transfer.WorldToLogical(m_trackingPoint));
    if (drawn.marker) DrawWallMarker(first, m_trackingPoint, dc, transfer);
  } else {
    if (red ? drawn.redWall : drawn.blackWall) painter.drawLine(current, logical.front());
    const CDPoint& last = *m_points.GetTail();
    if (last.flag && drawn.marker) DrawWallMarker(last, first, dc, transfer);
  }

  painter.setPen(previousPen);
  painter.setBrush(previousBrush);
}

void CPolyShape::DrawWallMarker(const CFPoint& a, const CFPoint& b, CDrawContext& dc,
                                const CTransfer& transfer) {
  const double distance = (a.y < b.y || (a.y == b.y && a.x < b.x)) ? 20.0 : -20.0;
  CFPoint m1, m2;
  OffsetSegment(a, b, distance, &m1, &m2);
  const QPoint from = transfer.WorldToLogical(m1);
  const QPoint to = transfer.WorldToLogical(m2);
  // A wall of no length leaves no mark (a round cap would draw a dot).
  if (from == to) return;
  QPainter& painter = dc.Painter();
  const QPen pen = painter.pen();
  painter.setPen(MarkerPen());
  painter.drawLine(from, to);
  painter.setPen(pen);
}

QRect CPolyShape::GetInvalidRect(const CTransfer& transfer, const CDrawContext& dc) const {
  CFPoint min, max;
  if (!GetBoundingRect(min, max, nullptr, true)) return QRect();
  const QPoint p1 = dc.LogicalToDevice(transfer.WorldToLogical(min));
  const QPoint p2 = dc.LogicalToDevice(transfer.WorldToLogical(max));
  QRect r;
  r.setCoords(std::min(p1.x(), p2.x()) - 10, std::min(p1.y(), p2.y()) - 10,
              std::max(p1.x(), p2.x()) + 10, std::max(p1.y(), p2.y()) + 10);
  return r;
}
