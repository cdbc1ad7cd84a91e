// Drawing of CPolyShape: the outline with its fill, corner handles, selected
// wall and perimeter markers, in logical units (0.1 mm on paper).
#include <QBrush>
#include <QPen>
#include <QPolygon>
#include <algorithm>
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

}  // namespace

void CPolyShape::Draw(CDrawContext& dc, int mode, const CTransfer& transfer,
                      const QColor& fill) const {
  if (m_points.IsEmpty()) return;
  QPainter& painter = dc.Painter();
  const QPen previousPen = painter.pen();
  const QBrush previousBrush = painter.brush();

  std::vector<QPoint> logical;
  logical.reserve(m_points.GetCount());
  for (const auto& corner : m_points) logical.push_back(transfer.WorldToLogical(*corner));

  // Printed pages never show the fill.
  if (mode != EditMode && mode != DrawingMode && !dc.IsPrinting()) {
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawPolygon(logical.data(), static_cast<int>(logical.size()));
    painter.setBrush(previousBrush);
  }

  const QPen redThin = SolidPen(Qt::red, 1);
  const QPen redWide = SolidPen(Qt::red, 10);
  const QPen blackWide = SolidPen(Qt::black, 10);

  painter.setPen(blackWide);
  QPoint current = logical.front();
  auto previous = m_points.begin();
  std::size_t index = 0;
  for (auto it = m_points.begin(); it != m_points.end(); ++it, ++index) {
    const QPoint c = logical[index];
    painter.drawLine(current, c);
    current = c;
    if (mode == EditMode) {
      const QPen wallPen = painter.pen();
      painter.setPen(it == m_selectedCorner ? redThin : previousPen);
      painter.drawRect(QRect(QPoint(c.x() - m_hitTolerance, c.y() - m_hitTolerance),
                             QPoint(c.x() + m_hitTolerance, c.y() + m_hitTolerance)));
      painter.setPen(wallPen);
    }
    painter.setPen(it == m_selectedWall ? redWide : blackWide);
    // On the first step this is the first corner with itself: no visible mark.
    if ((*previous)->flag) DrawWallMarker(**previous, **it, dc, transfer);
    previous = it;
  }

  const CDPoint& first = *m_points.GetHead();
  if (mode == DrawingMode && m_kind == Polygonal) {
    // The outline is still open: its last wall follows the mouse.
    painter.drawLine(logical.front(), transfer.WorldToLogical(m_trackingPoint));
    DrawWallMarker(first, m_trackingPoint, dc, transfer);
  } else {
    painter.drawLine(current, logical.front());
    const CDPoint& last = *m_points.GetTail();
    if (last.flag) DrawWallMarker(last, first, dc, transfer);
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
  painter.setPen(SolidPen(kMarkerColour, 5));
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
