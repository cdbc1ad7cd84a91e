#pragma once
// The window onto the drawing: the logical space of the drawing view (0.1 mm
// on paper, y up) seen through a client area of so many device pixels,
// scrolled within a fixed range of 32000 x 32000 logical units. The scroll
// position is the logical point at the client area's top-left corner; x runs
// from 0 to the right, y from 0 downward into negative values.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

// A logical rectangle as the view sees its client area: top is the larger y.
struct CLogicalRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  // Negative: y points up.
  int Height() const { return bottom - top; }
  // The normalised QRect of the same area (y up: top() is the smaller y).
  QRect Normalized() const { return QRect(QPoint(left, bottom), QPoint(right, top)).normalized(); }
};

class CViewport {
 public:
  static constexpr int kScrollRange = 32000;
  // Device pixels per inch of a typical screen; 254 logical units make an inch.
  static constexpr double kLogicalPerInch = 254.0;

  // Device pixels per logical unit (screen: dots per inch / 254).
  void SetPixelsPerLogical(double k) {
    if (k > 0) m_k = k;
  }
  double PixelsPerLogical() const { return m_k; }
  void SetDotsPerInch(double dpi) { SetPixelsPerLogical(dpi / kLogicalPerInch); }

  void SetClientSize(const QSize& pixels);
  const QSize& ClientSize() const { return m_client; }

  // The logical point at the top-left of the client area.
  QPoint ScrollPosition() const { return m_scroll; }
  // Scrolls to a logical position, kept within the scroll range.
  void ScrollTo(const QPoint& logical);
  // The largest scroll position on each axis (x >= 0, y <= 0).
  QPoint MaxScroll() const;
  // Scroll positions in device pixels (for scroll bars): x and -y.
  QPoint DeviceScroll() const;
  void SetDeviceScroll(const QPoint& pixels);
  QSize DeviceRange() const;

  // The client area in logical units.
  CLogicalRect ClientLogicalRect() const;
  QPoint ClientCentre() const;

  QPointF DeviceToLogical(const QPointF& device) const;
  QPointF LogicalToDevice(const QPointF& logical) const;
  // The painter transform from logical units to device pixels.
  QTransform LogicalToDeviceTransform() const;

 private:
  double m_k = 96.0 / kLogicalPerInch;
  QSize m_client{1, 1};
  QPoint m_scroll;
};
