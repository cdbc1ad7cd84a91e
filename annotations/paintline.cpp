/*
 * Draws and hit-tests the line, the arrow and the double arrow, which share the two-point storage,
 * bounds and distance of CPaintLine. Each Draw converts the two model points through the
 * transform, draws the body between BeginDraw and EndDraw when DrawsBody allows, and then the
 * selection mark at the first point. Arrow heads are worked out in model millimetres by HeadPoints
 * and only then converted, so they scale with the zoom.
 */
#include "annotations/paintline.h"

#include <QPainter>
#include <QPolygon>

#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

// Made without points and finished at once.
CPaintLine::CPaintLine(int kind) : CPaintBase(kind) { m_mode = kModeFinished; }

CPaintLine::CPaintLine(int kind, const CDPoint& point) : CPaintBase(kind) {
  m_points = {point, point};
  // A degenerate box at the start point until the second point moves.
  RecalcBounds();
}

void CPaintLine::RecalcBounds() {
  // Shapes with fewer than two points keep their old bounds.
  if (m_points.size() < 2) return;
  SetBounds(m_points[0].x, m_points[1].x, m_points[0].y, m_points[1].y);
}

// The scale and transform are not needed, since both the point and the segment are in model units.
double CPaintLine::DistanceTo(const CDPoint& point, double, const CTransfer&) {
  if (m_points.size() < 2) return kFar;
  return DistanceToSegment(point, m_points[0], m_points[1]);
}

bool CPaintLine::HeadPoints(const CFPoint& tip, const CFPoint& tail, CFPoint* left,
                            CFPoint* right) {
  CFPoint base;
  // The base lies kHeadLength mm back from the tip along the line; PointAtDistanceOnLine's FALSE
  // means no head.
  if (!PointAtDistanceOnLine(tip, tail, kHeadLength, &base, true)) return false;
  PerpendicularOffsetPoints(tip, tail, base, kHeadHalfWidth, left, right);
  return true;
}

void CPaintLine::DrawHead(CDrawContext& dc, const CTransfer& transfer, const CFPoint& tip,
                          const CFPoint& tail) const {
  CFPoint left;
  CFPoint right;
  if (!HeadPoints(tip, tail, &left, &right)) return;
  const QPoint head[3] = {transfer.WorldToLogical(left), transfer.WorldToLogical(tip),
                          transfer.WorldToLogical(right)};
  dc.Painter().drawPolyline(head, 3);
}

void CPaintLine::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody())
    dc.Painter().drawLine(transfer.WorldToLogical(m_points[0]),
                          transfer.WorldToLogical(m_points[1]));
  EndDraw(dc);
  // The mark is drawn after EndDraw, at the first point.
  if (DrawsMark()) DrawSelectionMark(dc, transfer, m_points[0]);
}

void CPaintArrow::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody()) {
    dc.Painter().drawLine(transfer.WorldToLogical(m_points[0]),
                          transfer.WorldToLogical(m_points[1]));
    // One head, at the second point, where the user released the mouse.
    DrawHead(dc, transfer, m_points[1], m_points[0]);
  }
  EndDraw(dc);
  if (DrawsMark()) DrawSelectionMark(dc, transfer, m_points[0]);
}

void CPaintDoubleArrow::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.size() < 2) return;
  BeginDraw(dc);
  if (DrawsBody()) {
    dc.Painter().drawLine(transfer.WorldToLogical(m_points[0]),
                          transfer.WorldToLogical(m_points[1]));
    DrawHead(dc, transfer, m_points[1], m_points[0]);
    // The second head, at the first point, with the roles of tip and tail swapped.
    DrawHead(dc, transfer, m_points[0], m_points[1]);
  }
  EndDraw(dc);
  if (DrawsMark()) DrawSelectionMark(dc, transfer, m_points[0]);
}
