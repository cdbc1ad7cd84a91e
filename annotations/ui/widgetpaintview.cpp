/*
 * Implements IPaintView over a QWidget: repaints, mouse tracking during capture, the cursors, and
 * the mapping of logical points to pixels through the supplied transform.
 */
#include "annotations/ui/widgetpaintview.h"

#include <QColorDialog>
#include <QCursor>
#include <QWidget>
#include <cmath>

#include "annotations/colorref.h"

void CWidgetPaintView::Repaint() { m_widget->update(); }

void CWidgetPaintView::CaptureMouse() {
  // A second capture does nothing, so the saved tracking state is the one from before the first
  // capture.
  if (m_capturing) return;
  m_capturing = true;
  m_trackedBefore = m_widget->hasMouseTracking();
  m_widget->setMouseTracking(true);
}

void CWidgetPaintView::ReleaseMouse() {
  // Tracking is turned off only if the capture turned it on; the cursor is always reset.
  if (m_capturing && !m_trackedBefore) m_widget->setMouseTracking(false);
  m_capturing = false;
  m_widget->unsetCursor();
}

void CWidgetPaintView::SetCrossCursor() { m_widget->setCursor(Qt::CrossCursor); }

void CWidgetPaintView::PlaceCursor(const QPoint& logical) {
  // Maps the point from logical units to widget pixels through the transform, then to screen
  // coordinates.
  QCursor::setPos(m_widget->mapToGlobal(m_logicalToDevice().map(logical)));
}

double CWidgetPaintView::PixelsPerLogical() const {
  // The square root of the determinant gives the scale per axis; scaling both axes by 2 gives a
  // determinant of 4 and 2 pixels per logical unit.
  return std::sqrt(std::abs(m_logicalToDevice().determinant()));
}

bool CWidgetPaintView::ChooseColor(uint32_t& colour) {
  return ChooseAnnotationColor(colour, m_widget);
}

bool ChooseAnnotationColor(uint32_t& colour, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(ColorFromRef(colour), parent);
  // An invalid colour means Cancel, and `colour` is left unchanged.
  if (!chosen.isValid()) return false;
  colour = RefFromColor(chosen);
  return true;
}
