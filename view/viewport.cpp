/*
 * Converts between client-area device pixels and the logical drawing space at m_k pixels per
 * logical unit, with y flipped between the two. Every scroll change passes through ScrollTo, which
 * clamps against MaxScroll. That maximum shrinks as the client area grows, so SetClientSize clamps
 * the current position again.
 */
#include "view/viewport.h"

#include <algorithm>
#include <cmath>

#include "geometry/drawcontext.h"

void CViewport::SetClientSize(const QSize& pixels) {
  // A zero or negative size becomes 1 pixel, so the client area is never empty.
  m_client = QSize(std::max(1, pixels.width()), std::max(1, pixels.height()));
  ScrollTo(m_scroll);
}

QPoint CViewport::MaxScroll() const {
  // Client width in whole logical units: 800 pixels at the default 96 / 254 give 2116, so x can
  // scroll up to 29884.
  const int w = static_cast<int>(m_client.width() / m_k);
  const int h = static_cast<int>(m_client.height() / m_k);
  return QPoint(std::max(0, kScrollRange - w), -std::max(0, kScrollRange - h));
}

void CViewport::ScrollTo(const QPoint& logical) {
  const QPoint max = MaxScroll();
  m_scroll = QPoint(std::clamp(logical.x(), 0, max.x()), std::clamp(logical.y(), max.y(), 0));
}

QPoint CViewport::DeviceScroll() const {
  // y is negated so that both device scroll values grow from 0 as the view moves right and down.
  return QPoint(static_cast<int>(std::lround(m_scroll.x() * m_k)),
                static_cast<int>(std::lround(-m_scroll.y() * m_k)));
}

void CViewport::SetDeviceScroll(const QPoint& pixels) {
  ScrollTo(QPoint(static_cast<int>(std::lround(pixels.x() / m_k)),
                  static_cast<int>(std::lround(-pixels.y() / m_k))));
}

QSize CViewport::DeviceRange() const {
  const int total = static_cast<int>(kScrollRange * m_k);
  return QSize(std::max(0, total - m_client.width()), std::max(0, total - m_client.height()));
}

CLogicalRect CViewport::ClientLogicalRect() const {
  CLogicalRect r;
  r.left = m_scroll.x();
  r.top = m_scroll.y();
  r.right = m_scroll.x() + static_cast<int>(m_client.width() / m_k);
  r.bottom = m_scroll.y() - static_cast<int>(m_client.height() / m_k);
  return r;
}

QPoint CViewport::ClientCentre() const {
  const CLogicalRect r = ClientLogicalRect();
  // Halves drop their fraction toward zero.
  return QPoint(r.Width() / 2 + m_scroll.x(), r.Height() / 2 + m_scroll.y());
}

QPointF CViewport::DeviceToLogical(const QPointF& device) const {
  return QPointF(m_scroll.x() + device.x() / m_k, m_scroll.y() - device.y() / m_k);
}

QPointF CViewport::LogicalToDevice(const QPointF& logical) const {
  return QPointF((logical.x() - m_scroll.x()) * m_k, (m_scroll.y() - logical.y()) * m_k);
}

QTransform CViewport::LogicalToDeviceTransform() const {
  return CDrawContext::LogicalTransform(m_k, QPointF(m_scroll));
}
