/*
 * The circle shape, defined by a centre point and a point on its line; the radius between the two
 * drives its bounds, its distance test and its drawing.
 */
#include "annotations/paintcircle.h"

#include <QPainter>
#include <cmath>

#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

CPaintCircle::CPaintCircle(const CDPoint& point) : CPaintBase(kCircle) {
  // Both points start at the click, so the radius is 0 until the second point moves.
  m_points = {point, point};
  RecalcBounds();
}

double CPaintCircle::Radius(const CFPoint& centre, const CFPoint& onCircle) {
  const double dx = static_cast<double>(onCircle.x) - centre.x;
  const double dy = static_cast<double>(onCircle.y) - centre.y;
  // Centre (0, 0) and point (3, 4) give 25 and a radius of 5.
  return std::sqrt(static_cast<double>(static_cast<float>(dx * dx + dy * dy)));
}

void CPaintCircle::RecalcBounds() {
  // With fewer than two points the bounds stay as they were.
  if (m_points.size() < 2) return;
  const double r = Radius(m_points[0], m_points[1]);
  const double cx = m_points[0].x;
  const double cy = m_points[0].y;
  SetBounds(cx - r, cx + r, cy - r, cy + r);
}

double CPaintCircle::DistanceTo(const CDPoint& point, double, const CTransfer&) {
  if (m_points.size() < 2) return kFar;
  // For a circle of radius 5 at the origin, a point at (0, 10) is 5 away, and so is the centre
  // itself.
  return std::abs(Radius(m_points[0], point) - Radius(m_points[0], m_points[1]));
}

CDPoint CPaintCircle::MarkPoint() const {
  return CDPoint(m_minX, m_minY + (m_maxY - m_minY) / 2.0);
}

void CPaintCircle::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody()) {
    const QPoint a = transfer.WorldToLogical(CDPoint(m_minX, m_minY));
    const QPoint b = transfer.WorldToLogical(CDPoint(m_maxX, m_maxY));
    // normalized() orders the corners, whatever direction the transfer maps the axes.
    dc.Painter().drawEllipse(QRectF(QPointF(a), QPointF(b)).normalized());
  }
  EndDraw(dc);
  if (DrawsMark()) DrawSelectionMark(dc, transfer, MarkPoint());
}
