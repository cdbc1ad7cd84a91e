#pragma once
// What the annotation manager needs of the drawing view it works for. The
// view implements it; tests record the calls. Qt paints only in paint
// events, so the manager changes its shapes and asks for a repaint instead
// of drawing on the screen itself.

#include <QPoint>
#include <cstdint>

class IPaintView {
 public:
  virtual ~IPaintView() = default;

  // The whole view is painted again soon.
  virtual void Repaint() = 0;
  // Mouse moves reach the view without a held button (tracking), and stop
  // doing so.
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // The cross cursor while a shape is dragged.
  virtual void SetCrossCursor() = 0;
  // Puts the mouse pointer on a point given in logical units of the view.
  virtual void PlaceCursor(const QPoint& logical) = 0;
  // Device pixels per logical unit at the view's zoom; texts are measured
  // with it.
  virtual double PixelsPerLogical() const = 0;
  // The colour dialog with the view as parent, preset with `colour`
  // (0x00BBGGRR); FALSE when the user cancelled.
  virtual bool ChooseColor(uint32_t& colour) = 0;
};
