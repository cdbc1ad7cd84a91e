/*
 * Places a single line of text at one model point and measures it in pixels. That size is turned
 * into logical units with a pixels-per-logical scale, so the hit box in DistanceTo and the mark
 * rectangle in Draw cover the painted text. Draw paints the text with the painter's transform
 * reset, so the text keeps its pixel size at any zoom. A shape whose question was cancelled has no
 * point; drawing, moving and hit tests then do nothing.
 */
#include "annotations/painttext.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "annotations/colorref.h"
#include "annotations/paintrect.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "platform/uiseam.h"

namespace {

QFont TextFont(double dpiScale) {
  QFont font = QGuiApplication::font();
  // The pixel size is scaled, rounded and kept at least 1: at a dpiScale of 1.5, 13 becomes 19.5
  // and rounds to 20.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(CPaintText::kPixelSize * dpiScale))));
  return font;
}

// Logical units for a length in pixels; at least one unit.
int PixelsToLogical(int pixels, double pixelsPerLogical) {
  // A zero, negative or NaN scale falls back to the pixel count itself; otherwise 26 pixels at 2
  // pixels per unit give 13 units.
  if (!(pixelsPerLogical > 0.0)) return CPaintBase::ClampToScreen(pixels);
  return std::max(1, CPaintBase::ClampToScreen(std::round(pixels / pixelsPerLogical)));
}

}  // namespace

CPaintText::CPaintText(const CDPoint& point, bool* created) : CPaintBase(kText) {
  m_points = {point};
  QString text;
  const bool ok = UserInterface().AskText(IUserInterface::AnnotationText, text);
  if (ok) {
    m_text = text;
  } else {
    m_text.clear();
    m_points.clear();
  }
  // created may be null; the outcome then shows only in the empty point list.
  if (created) *created = ok;
}

QSize CPaintText::MeasurePixels(const QString& text, double dpiScale) {
  const QFontMetrics metrics(TextFont(dpiScale));
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QRect CPaintText::GetTextRect(double pixelsPerLogical, const CTransfer& transfer) const {
  if (m_points.empty()) return QRect();
  const QPoint p = ScreenPoint(transfer, m_points[0]);
  // Measured at dpiScale 1, while Draw measures at the device's scale.
  const QSize size = MeasurePixels(m_text);
  const int cx = PixelsToLogical(size.width(), pixelsPerLogical);
  const int cy = PixelsToLogical(size.height(), pixelsPerLogical);
  return QRect(QPoint(p.x(), p.y() - cy), QPoint(p.x() + cx, p.y()));
}

void CPaintText::Offset(const CDPoint& delta) {
  if (!m_points.empty()) m_points[0] += delta;
}

double CPaintText::DistanceTo(const CDPoint& point, double pixelsPerLogical,
                              const CTransfer& transfer) {
  if (m_points.empty()) return kFar;
  const QPoint p = ScreenPoint(transfer, m_points[0]);
  const QSize size = MeasurePixels(m_text);
  // The far corner is found in logical units and converted back to model units; min and max then
  // order the box whatever the axis directions.
  const CDPoint corner =
      transfer.LogicalToWorld(p.x() + PixelsToLogical(size.width(), pixelsPerLogical),
                              p.y() - PixelsToLogical(size.height(), pixelsPerLogical));
  const CDPoint& origin = m_points[0];
  return BoxDistance(point, std::min<double>(origin.x, corner.x),
                     std::max<double>(origin.x, corner.x), std::min<double>(origin.y, corner.y),
                     std::max<double>(origin.y, corner.y));
}

void CPaintText::Draw(CDrawContext& dc, const CTransfer& transfer) {
  if (m_points.empty()) return;
  QPainter& painter = dc.Painter();
  const QPoint p = ScreenPoint(transfer, m_points[0]);
  const QTransform world = painter.worldTransform();
  // Pixels per logical unit come from the area scale of the world transform: a uniform zoom of 2
  // has determinant 4, giving 2.
  const double pixelsPerLogical = std::sqrt(std::abs(world.determinant()));
  const QPaintDevice* device = painter.device();
  // Logical dpi relative to 96; without a device the 96-dpi size is used.
  const double dpiScale = device ? device->logicalDpiY() / 96.0 : 1.0;
  const QSize size = MeasurePixels(m_text, dpiScale);

  if (DrawsBody()) {
    painter.save();
    const QPointF mapped = world.map(QPointF(p));
    const QPoint at(ClampToScreen(mapped.x()), ClampToScreen(mapped.y()));
    // The text is drawn at the mapped device point with no transform, so zoom does not scale the
    // font, and the white box hides what lies beneath.
    painter.resetTransform();
    painter.setFont(TextFont(dpiScale));
    const QRect box(at, size);
    painter.fillRect(box, Qt::white);
    painter.setPen(ColorFromRef(m_color));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
    painter.restore();
  }
  if (DrawsMark()) {
    // The mark's rectangle is the pixel size turned back into logical units and drawn under the
    // painter's transform.
    const int cx = PixelsToLogical(size.width(), pixelsPerLogical);
    const int cy = PixelsToLogical(size.height(), pixelsPerLogical);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(MakePen(dc, Qt::black, 1));
    SetNotXorPen(dc);
    painter.drawRect(QRectF(QPointF(p), QPointF(p.x() + cx, p.y() - cy)).normalized());
    painter.restore();
    DrawSelectionMark(dc, transfer, m_points[0]);
  }
}
