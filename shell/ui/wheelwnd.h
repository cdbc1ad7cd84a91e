#pragma once
// The round auto-scroll marker of the drawing view: placed where the middle
// button went down, it scrolls the view every 10 ms in the direction the
// mouse moved away from it, the farther the faster, until the button is
// released or the marker loses the focus.

#include <QAbstractScrollArea>
#include <QPointer>
#include <QWidget>

class CWheelWnd : public QWidget {
  Q_OBJECT
 public:
  enum Direction { Up, Down, Left, Right };
  // One tick: the direction and the step for the mouse at `delta` from the
  // origin; `cursor` is the cursor to show (Neutral or the direction's).
  enum CursorKind { Neutral, CursorUp, CursorDown, CursorLeft, CursorRight };
  struct Tick {
    Direction direction;
    int step;
    CursorKind cursor;
  };
  static Tick TickFor(const QPoint& delta);
  // The new scroll position for one step: clamped to 0 and the limit.
  static int Scrolled(int position, int step, bool backwards, int limit);
  // Image offset in the marker picture: 0 both axes, 26 horizontal only,
  // 52 vertical only.
  static int ImageOffset(bool vertical, bool horizontal);

  // Starts auto-scroll over `view` at the cursor; FALSE (and no marker) when
  // the view can scroll in neither direction.
  static bool StartAutoScroll(QAbstractScrollArea* view);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  explicit CWheelWnd(QAbstractScrollArea* view);
  void End(bool lostFocus);

  QPointer<QAbstractScrollArea> m_view;
  QPoint m_origin;
  int m_imageOffset = 0;
  int m_timer = 0;
  bool m_noVertical = true;
  bool m_noHorizontal = true;
  bool m_ending = false;
};
