/*
 * Pools the status bar's progress controls on a layout-free pane laid over the status bar. A
 * control's SetPosition only notes the position and asks for at most one paint until the next
 * paint clears the request. initStyleOption then feeds that position to the style in place of
 * QProgressBar's value. The pane is found or made by Of. TakeControl reuses a control that is not
 * in use, GiveBack frees one and queues its hiding, and Measure caches a message's width by font
 * and text.
 */
#include "shell/ui/statusprogresspane.h"

#include <QFontMetrics>
#include <QPointer>
#include <QStatusBar>
#include <QStyleOptionProgressBar>

void CStatusProgressControl::SetPosition(int position) {
  // An unchanged position asks for no paint.
  if (position == m_position) return;
  m_position = position;
  // A paint is already pending; it will pick up the new position.
  if (m_paintAsked) return;
  m_paintAsked = true;
  update();
}

void CStatusProgressControl::paintEvent(QPaintEvent* event) {
  // Cleared first, so positions set after this paint ask for another.
  m_paintAsked = false;
  // A control no bar uses waits, unpainted, to be hidden or taken again.
  if (!m_inUse) return;
  QProgressBar::paintEvent(event);
}

void CStatusProgressControl::initStyleOption(QStyleOptionProgressBar* option) const {
  if (!option) return;
  if (isTextVisible()) {
    QProgressBar::initStyleOption(option);
    // The position comes from m_position, since SetPosition leaves QProgressBar's value untouched.
    option->progress = m_position;
    return;
  }
  // As QProgressBar fills it, without the text.
  option->initFrom(this);
  if (orientation() == Qt::Horizontal) option->state |= QStyle::State_Horizontal;
  option->minimum = minimum();
  option->maximum = maximum();
  option->progress = m_position;
  option->textAlignment = alignment();
  option->textVisible = false;
  option->text.clear();
  option->invertedAppearance = invertedAppearance();
  option->bottomToTop = textDirection() == QProgressBar::BottomToTop;
}

CStatusProgressPane::CStatusProgressPane(QStatusBar* statusBar) : QWidget(statusBar) {
  setObjectName(QStringLiteral("statusProgressPane"));
  // Clicks pass through the pane to the status bar's own widgets.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(statusBar->rect());
  show();
}

CStatusProgressPane* CStatusProgressPane::Of(QStatusBar* statusBar) {
  // Only direct children are searched, so the pane found is the one Of made.
  auto* pane = statusBar->findChild<CStatusProgressPane*>(QString(), Qt::FindDirectChildrenOnly);
  return pane ? pane : new CStatusProgressPane(statusBar);
}

CStatusProgressControl* CStatusProgressPane::TakeControl() {
  CStatusProgressControl* spare = nullptr;
  for (CStatusProgressControl* control : m_controls)
    if (!control->InUse()) {
      spare = control;
      break;
    }
  if (!spare) {
    // The pane is the parent and owns the control. A new control starts hidden with its text off.
    spare = new CStatusProgressControl(this);
    spare->setObjectName(QStringLiteral("statusProgress"));
    spare->setTextVisible(false);
    spare->hide();
    m_controls.push_back(spare);
  }
  spare->SetInUse(true);
  return spare;
}

void CStatusProgressPane::GiveBack(CStatusProgressControl* control) {
  control->SetInUse(false);
  // The QPointer lets the queued call skip a control that was deleted before it runs.
  QPointer<CStatusProgressControl> given = control;
  QMetaObject::invokeMethod(
      given,
      [given] {
        // A control taken again before this runs stays visible.
        if (given && !given->InUse()) given->hide();
      },
      Qt::QueuedConnection);
}

CStatusProgressPane::MessageWidths CStatusProgressPane::Measure(const QFont& font,
                                                                const QString& message) {
  // The first call measures; later calls measure again only when the font or the message changed.
  if (!m_measured || font != m_measuredFont || message != m_measuredMessage) {
    const QFontMetrics metrics(font);
    m_measuredFont = font;
    m_measuredMessage = message;
    m_widths = {metrics.horizontalAdvance(message), metrics.horizontalAdvance(u' ')};
    m_measured = true;
  }
  return m_widths;
}
