/*
 * Wraps a painter as the drawing surface: the one-argument constructor takes printing from whether
 * the device is paged, and the signature is the device itself when it is a CPaintSignature, else
 * null. The static helpers build and set the logical-to-device transform, and VisibleModelRect
 * turns the visible logical rectangle into model coordinates through a CTransfer.
 */
#include "geometry/drawcontext.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "geometry/paintsignature.h"
#include "geometry/transfer.h"

CDrawContext::CDrawContext(QPainter& painter)
    : CDrawContext(painter,
                   // Printers and PDF writers are the paged devices.
                   dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr) {}

CDrawContext::CDrawContext(QPainter& painter, bool printing)
    : m_painter(painter),
      m_printing(printing),
      m_signature(dynamic_cast<CPaintSignature*>(painter.device())) {}

QPoint CDrawContext::LogicalToDevice(const QPoint& logical) const {
  return m_painter.worldTransform().map(logical);
}

QTransform CDrawContext::LogicalTransform(double pixelsPerLogical, const QPointF& logicalTopLeft) {
  // Maps x to p(x - left) and y to p(top - y): with p 2 and top-left (10, 50), logical (10, 50)
  // goes to (0, 0) and (11, 49) to (2, 2).
  return QTransform(pixelsPerLogical, 0.0, 0.0, -pixelsPerLogical,
                    -logicalTopLeft.x() * pixelsPerLogical, logicalTopLeft.y() * pixelsPerLogical);
}

void CDrawContext::MapLogicalToDevice(QPainter& painter, double pixelsPerLogical,
                                      const QPointF& logicalTopLeft) {
  painter.setWorldTransform(LogicalTransform(pixelsPerLogical, logicalTopLeft));
}

bool CDrawContext::VisibleModelRect(const CTransfer& transfer, double margin, double& minX,
                                    double& minY, double& maxX, double& maxY) const {
  if (m_visible.isNull()) return false;
  const CDPoint a = transfer.LogicalToWorld(m_visible.left(), m_visible.top());
  // QRect's right and bottom are the last unit inside, so the far corner is one past them; min and
  // max then order the corners whichever way the transfer turns the axes.
  const CDPoint b = transfer.LogicalToWorld(m_visible.right() + 1, m_visible.bottom() + 1);
  minX = std::min<double>(a.x, b.x) - margin;
  maxX = std::max<double>(a.x, b.x) + margin;
  minY = std::min<double>(a.y, b.y) - margin;
  maxY = std::max<double>(a.y, b.y) + margin;
  return true;
}
