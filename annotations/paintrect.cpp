/*
 * The rectangle and the rounded rectangle keep two opposite corners in m_points. RecalcBounds
 * turns them into the box that DistanceTo tests with BoxDistance, so either shape is found only
 * from a point inside it. Draw outlines the box, and the selection mark sits at the first corner
 * for the rectangle and at MarkPoint for the rounded one.
 */
#include "annotations/paintrect.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

double BoxDistance(const CDPoint& point, double minX, double maxX, double minY, double maxY) {
  // A point outside the box gets no hit, even right beside a side; inside, the centre of a 10 by 4
  // box is 2 from the long sides.
  if (point.x < minX || point.x > maxX || point.y < minY || point.y > maxY) return CPaintBase::kFar;
  const CFPoint a(minX, minY);
  const CFPoint b(maxX, minY);
  const CFPoint c(maxX, maxY);
  const CFPoint d(minX, maxY);
  return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c),
                   DistanceToSegment(point, c, d), DistanceToSegment(point, d, a)});
}

CPaintRect::CPaintRect(const CDPoint& point) : CPaintBase(kRect) {
  m_points = {point, point};
  RecalcBounds();
}

void CPaintRect::RecalcBounds() {
  // With fewer than two points the old bounds stay.
  if (m_points.size() < 2) return;
  SetBounds(m_points[0].x, m_points[1].x, m_points[0].y, m_points[1].y);
}

double CPaintRect::DistanceTo(const CDPoint& point, double, const CTransfer&) {
  return BoxDistance(point, m_minX, m_maxX, m_minY, m_maxY);
}

void CPaintRect::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody()) {
    const QPoint a = transfer.WorldToLogical(m_points[0]);
    const QPoint b = transfer.WorldToLogical(m_points[1]);
    // The outline ends at a again, so the fourth side is drawn as well.
    const QPoint outline[5] = {a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y()), a};
    dc.Painter().drawPolyline(outline, 5);
  }
  EndDraw(dc);
  if (DrawsMark()) DrawSelectionMark(dc, transfer, m_points[0]);
}

CPaintRoundRect::CPaintRoundRect(const CDPoint& point) : CPaintBase(kRoundRect) {
  m_points = {point, point};
  RecalcBounds();
}

void CPaintRoundRect::RecalcBounds() {
  if (m_points.size() < 2) return;
  SetBounds(m_points[0].x, m_points[1].x, m_points[0].y, m_points[1].y);
}

double CPaintRoundRect::DistanceTo(const CDPoint& point, double, const CTransfer&) {
  return BoxDistance(point, m_minX, m_maxX, m_minY, m_maxY);
}

// For a at (0,0) and b at (-7,10) this gives (-3,5): each difference is halved and truncated
// toward zero.
QSize CPaintRoundRect::CornerEllipse(const QPoint& a, const QPoint& b) {
  // Half the distance between any two ints fits an int.
  return QSize(static_cast<int>((int64_t{b.x()} - a.x()) / 2),
               static_cast<int>((int64_t{b.y()} - a.y()) / 2));
}

CDPoint CPaintRoundRect::MarkPoint() const {
  const CDPoint& first = m_points[0];
  const CDPoint& second = m_points[1];
  const double smallerY = std::min(first.y, second.y);
  // Takes the middle of the y span in double: corners at y 2 and 8 give y 5 at the first corner's
  // x.
  return CDPoint(first.x, smallerY + std::abs(static_cast<double>(first.y) - second.y) / 2.0);
}

void CPaintRoundRect::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody()) {
    const QPoint a = ScreenPoint(transfer, m_points[0]);
    const QPoint b = ScreenPoint(transfer, m_points[1]);
    // Each radius is half an ellipse side, so a quarter of the box side: a box 40 wide and 20 high
    // gets radii 10 and 5.
    const QSize corner = CornerEllipse(a, b);
    // The corner ellipse's size in either sign gives the same rounding.
    dc.Painter().drawRoundedRect(QRectF(QPointF(a), QPointF(b)).normalized(),
                                 std::abs(corner.width()) / 2.0, std::abs(corner.height()) / 2.0,
                                 Qt::AbsoluteSize);
  }
  EndDraw(dc);
  if (DrawsMark()) DrawSelectionMark(dc, transfer, MarkPoint());
}
