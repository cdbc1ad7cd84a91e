#pragma once
// The part of the annotation manager's view interface that any drawing
// widget answers the same way: repaints, mouse tracking, the cross cursor,
// the pointer placed on a logical point, the colour dialog. The widget
// supplies the mapping of logical units to its pixels.

#include <QTransform>
#include <functional>

#include "annotations/paintview.h"

class QWidget;

class CWidgetPaintView : public IPaintView {
 public:
  CWidgetPaintView(QWidget* widget, std::function<QTransform()> logicalToDevice)
      : m_widget(widget), m_logicalToDevice(std::move(logicalToDevice)) {}

  void Repaint() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void SetCrossCursor() override;
  void PlaceCursor(const QPoint& logical) override;
  double PixelsPerLogical() const override;
  bool ChooseColor(uint32_t& colour) override;

 private:
  QWidget* m_widget;
  std::function<QTransform()> m_logicalToDevice;
  // Whether the widget tracked the mouse before the capture (a view that
  // shows the pointer's coordinates always does).
  bool m_trackedBefore = false;
  bool m_capturing = false;
};

// The colour dialog preset with `colour` (0x00BBGGRR); FALSE on Cancel.
bool ChooseAnnotationColor(uint32_t& colour, QWidget* parent);
