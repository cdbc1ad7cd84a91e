#include "geometry/drawcontext.h"

#include <QPagedPaintDevice>

CDrawContext::CDrawContext(QPainter& painter) : m_painter(painter) {
  // Printers and PDF writers are the paged devices.
  m_printing = dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
}

QPoint CDrawContext::LogicalToDevice(const QPoint& logical) const {
  return m_painter.worldTransform().map(logical);
}

QTransform CDrawContext::LogicalTransform(double pixelsPerLogical, const QPointF& logicalTopLeft) {
  return QTransform(pixelsPerLogical, 0.0, 0.0, -pixelsPerLogical,
                    -logicalTopLeft.x() * pixelsPerLogical, logicalTopLeft.y() * pixelsPerLogical);
}

void CDrawContext::MapLogicalToDevice(QPainter& painter, double pixelsPerLogical,
                                      const QPointF& logicalTopLeft) {
  painter.setWorldTransform(LogicalTransform(pixelsPerLogical, logicalTopLeft));
}
