/*
 * Runs middle-button auto-scroll over a scroll area with a small round marker. StartAutoScroll
 * makes the marker only when a bar can scroll, then gives it the focus and the mouse. A 10 ms
 * timer turns the cursor's offset from the origin into a Tick through TickFor, sets the cursor and
 * moves one bar by the step through Scrolled. A middle-button release or a loss of focus calls
 * End. End runs once: it releases the mouse, stops the timer, moves the cursor back and closes the
 * marker, which deletes itself.
 */
#include "shell/ui/wheelwnd.h"

#include <QBitmap>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/ui/shellinterfaces.h"

CWheelWnd::Tick CWheelWnd::TickFor(const QPoint& d) {
  Tick tick;
  const int ax = std::abs(d.x());
  const int ay = std::abs(d.y());
  int magnitude = 0;
  // A tie goes to the vertical axis.
  if (ax <= ay) {
    // A y of 0 or less means Up, so a delta of (0, 0) gives Up with a step of 0.
    tick.direction = d.y() < 1 ? Up : Down;
    magnitude = ay;
  } else {
    tick.direction = d.x() < 1 ? Left : Right;
    magnitude = ax;
  }
  // One step for each 8 pixels; a delta of (3, -20) gives Up with a step of 2.
  tick.step = magnitude / 8;
  // Neutral only when both axes are under 5; (0, 6) has a step of 0 but shows CursorDown.
  if (tick.step == 0 && ax < 5 && ay < 5) {
    tick.cursor = Neutral;
  } else {
    static const CursorKind kinds[] = {CursorUp, CursorDown, CursorLeft, CursorRight};
    // Indexed by Direction, whose order Up, Down, Left, Right matches these kinds.
    tick.cursor = kinds[tick.direction];
  }
  return tick;
}

int CWheelWnd::Scrolled(int position, int step, bool backwards, int limit) {
  // A negative limit counts as 0, so the result lies in 0 to limit.
  return std::clamp(backwards ? position - step : position + step, 0, std::max(0, limit));
}

int CWheelWnd::ImageOffset(bool vertical, bool horizontal) {
  if (vertical && horizontal) return 0;
  // 26 means horizontal only and 52 vertical only; paintEvent picks its arrows from this value.
  return vertical ? 52 : 26;
}

bool CWheelWnd::StartAutoScroll(QAbstractScrollArea* view) {
  if (!view) return false;
  // A bar counts only when it is enabled and has a range to move in.
  const bool vertical = view->verticalScrollBar()->isEnabled() &&
                        view->verticalScrollBar()->maximum() > view->verticalScrollBar()->minimum();
  const bool horizontal =
      view->horizontalScrollBar()->isEnabled() &&
      view->horizontalScrollBar()->maximum() > view->horizontalScrollBar()->minimum();
  if (!vertical && !horizontal) return false;
  auto* marker = new CWheelWnd(view);
  marker->m_noVertical = !vertical;
  marker->m_noHorizontal = !horizontal;
  marker->m_imageOffset = ImageOffset(vertical, horizontal);
  marker->show();
  marker->setFocus();
  // With the mouse grabbed, the release reaches the marker wherever the cursor is.
  marker->grabMouse();
  return true;
}

CWheelWnd::CWheelWnd(QAbstractScrollArea* view)
    : QWidget(view, Qt::Tool | Qt::FramelessWindowHint), m_view(view) {
  setObjectName(QStringLiteral("autoScrollMarker"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(30, 30);
  QPainterPath round;
  round.addEllipse(QRectF(2, 2, 27, 27));
  // The mask cuts the 30 x 30 window to a circle.
  setMask(QRegion(round.toFillPolygon().toPolygon()));
  // The marker's corner goes 15 pixels up and left of the press.
  QCursor::setPos(QCursor::pos() - QPoint(15, 15));
  // The origin is kept in viewport coordinates, the frame that timerEvent measures in.
  m_origin = view->viewport()->mapFromGlobal(QCursor::pos());
  move(QCursor::pos());
  m_timer = startTimer(10);
}

void CWheelWnd::paintEvent(QPaintEvent*) {
  // Below 26 pixels the drawing would not fit, so nothing is painted.
  if (width() < 26 || height() < 26) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(width() / 2.0, height() / 2.0);
  p.setBrush(palette().window());
  p.setPen(palette().windowText().color());
  p.drawEllipse(c, 12.5, 12.5);
  p.setBrush(palette().windowText());
  auto arrow = [&](QPointF tip, QPointF a, QPointF b) {
    const QPointF pts[3] = {c + tip, c + a, c + b};
    p.drawPolygon(pts, 3);
  };
  // Skipped only for horizontal-only scrolling (26); the horizontal arrows below are skipped only
  // for vertical-only scrolling (52).
  if (m_imageOffset != 26) {  // vertical
    arrow({0, -10}, {-4, -5}, {4, -5});
    arrow({0, 10}, {-4, 5}, {4, 5});
  }
  if (m_imageOffset != 52) {  // horizontal
    arrow({-10, 0}, {-5, -4}, {-5, 4});
    arrow({10, 0}, {5, -4}, {5, 4});
  }
  p.drawEllipse(c, 1.5, 1.5);
}

void CWheelWnd::timerEvent(QTimerEvent*) {
  // The QPointer is null once the view is gone.
  if (!m_view) {
    End(false);
    return;
  }
  const Tick tick = TickFor(m_view->viewport()->mapFromGlobal(QCursor::pos()) - m_origin);
  // Indexed by CursorKind: Neutral, then up, down, left and right.
  static const Qt::CursorShape shapes[] = {Qt::SizeAllCursor, Qt::SizeVerCursor, Qt::SizeVerCursor,
                                           Qt::SizeHorCursor, Qt::SizeHorCursor};
  setCursor(shapes[tick.cursor]);
  // A step of 0 only updates the cursor.
  if (tick.step <= 0) return;
  const bool vertical = tick.direction == Up || tick.direction == Down;
  // A move along an axis that cannot scroll does nothing; for example, a sideways drag over a view
  // that only scrolls vertically.
  if ((vertical && m_noVertical) || (!vertical && m_noHorizontal)) return;
  QScrollBar* bar = vertical ? m_view->verticalScrollBar() : m_view->horizontalScrollBar();
  // Up and Left lower the bar's value; the bar's maximum is the limit.
  const int next = Scrolled(bar->value(), tick.step, tick.direction == Up || tick.direction == Left,
                            bar->maximum());
  // At either end the value is already clamped and is not set again.
  if (next != bar->value()) bar->setValue(next);
}

void CWheelWnd::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) End(false);
}

void CWheelWnd::focusOutEvent(QFocusEvent*) { End(true); }

void CWheelWnd::End(bool lostFocus) {
  // Closing can itself take the focus away and call End again; the flag stops the second run.
  if (m_ending) return;
  m_ending = true;
  // The command is sent only when the focus was lost and the view still exists.
  if (lostFocus && m_view) CCommandRegistry::Instance().Execute(CommandId::AutoScrollEnded);
  releaseMouse();
  if (m_timer) killTimer(m_timer);
  m_timer = 0;
  // Puts the cursor back where the middle button went down.
  QCursor::setPos(QCursor::pos() + QPoint(15, 15));
  close();
}
