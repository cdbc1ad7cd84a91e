#include "shell/ui/progressbar.h"

#include <QApplication>
#include <QEvent>
#include <QStatusBar>
#include <algorithm>

#include "platform/stringtable.h"
#include "platform/ui/shellinterfaces.h"

CProgressBar::CProgressBar() = default;

CProgressBar::CProgressBar(const QString& message, int widthPercent, int maximum, bool smooth) {
  Create(message, widthPercent, maximum, smooth);
}

CProgressBar::~CProgressBar() {
  if (!m_control) return;
  if (m_statusBar) {
    m_statusBar->removeEventFilter(this);
    m_statusBar->showMessage(CStringTable::Load(57345));
  }
  // The control stays on its pane for the next bar.
  m_pane->GiveBack(m_control);
}

bool CProgressBar::Create(const QString& message, int widthPercent, int maximum, bool /*smooth*/) {
  IMainFrame* frame = IMainFrame::Get();
  QStatusBar* bar = frame ? frame->StatusBar() : nullptr;
  if (!bar) return false;
  m_statusBar = bar;
  m_pane = CStatusProgressPane::Of(bar);
  CStatusProgressControl* control = m_pane->TakeControl();
  // As a new control: the colours of the bar before it go.
  if (control->testAttribute(Qt::WA_SetPalette)) control->setPalette(QPalette());
  control->setRange(0, maximum);
  control->setValue(0);
  control->SetPosition(0);
  m_control = control;
  m_lastRect = control->geometry();
  m_step = 1;
  m_message = message;
  m_widthPercent = widthPercent;
  bar->installEventFilter(this);
  // A control the last bar left visible shows this bar's message and place.
  if (!control->isHidden()) Relayout();
  Show();
  return true;
}

QRect CProgressBar::Layout(const QRect& pane, int messageWidth, int blankWidth, int widthPercent) {
  QRect r = pane;
  r.setLeft(pane.left() + messageWidth + 4 * blankWidth);
  const int width = std::max(0, (pane.right() + 1 - r.left()) * widthPercent / 100);
  r.setWidth(width);
  const int cut = pane.height() / 10;
  r.setTop(pane.top() + cut);
  r.setBottom(pane.bottom() - cut);
  return r;
}

QRect CProgressBar::MessagePane() const {
  // The message pane ends where the first permanent pane begins.
  QRect pane = m_statusBar->rect().adjusted(2, 2, -2, -2);
  for (QObject* child : m_statusBar->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w == m_pane || !w->isVisible() || w->inherits("QSizeGrip")) continue;
    if (w->geometry().left() > pane.left() + 20) pane.setRight(std::min(pane.right(), w->x() - 4));
  }
  return pane;
}

void CProgressBar::Relayout() {
  if (!m_control || !m_statusBar) return;
  // The message's part of the status bar is painted with the next paint of
  // the windows, which long work brings about at its own pace.
  if (m_control->isVisible()) m_statusBar->showMessage(m_message);
  // The pane covers the status bar: the control's place is the same in both.
  if (m_pane->geometry() != m_statusBar->rect()) m_pane->setGeometry(m_statusBar->rect());
  const auto widths = m_pane->Measure(m_statusBar->font(), m_message);
  const QRect r = Layout(MessagePane(), widths.message, widths.blank, m_widthPercent);
  if (r != m_lastRect) {
    m_control->setGeometry(r);
    m_lastRect = r;
  }
}

void CProgressBar::Show() {
  // Shown and laid out once: a step of a bar already shown changes nothing
  // but the bar.
  if (!m_control || !m_control->isHidden()) return;
  m_control->show();
  m_control->raise();
  Relayout();
}

void CProgressBar::ShowValue(int value) {
  // Shown with the next paint of the windows, which long work brings about
  // at its own pace.
  m_control->SetPosition(value);
}

bool CProgressBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_statusBar &&
      (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
    Relayout();
  return false;
}

bool CProgressBar::SetRange(int lower, int upper, int step) {
  if (!m_control) return false;
  m_control->setRange(lower, upper);
  m_control->SetPosition(std::clamp(m_control->Position(), lower, std::max(lower, upper)));
  m_step = step;
  return true;
}

int CProgressBar::SetStep(int step) {
  if (!m_control) return 0;
  Show();
  const int before = m_step;
  m_step = step;
  return before;
}

int CProgressBar::StepIt() {
  if (!m_control) return 0;
  Show();
  const int before = m_control->Position();
  int next = before + m_step;
  // The control wraps at its end, as the classic one does.
  if (next > m_control->maximum()) next = m_control->minimum() + (next - m_control->maximum()) - 1;
  ShowValue(next);
  return before;
}

int CProgressBar::SetPos(int position) {
  if (!m_control) return 0;
  Show();
  const int before = m_control->Position();
  ShowValue(std::clamp(position, m_control->minimum(), m_control->maximum()));
  return before;
}

int CProgressBar::OffsetPos(int offset) {
  if (!m_control) return 0;
  return SetPos(m_control->Position() + offset);
}

void CProgressBar::SetText(const QString& message) {
  m_message = message;
  Relayout();
}

void CProgressBar::SetSize(int widthPercent) {
  m_widthPercent = widthPercent;
  Relayout();
}

void CProgressBar::SetBarColour(const QColor& colour) {
  if (!m_control) return;
  QPalette palette = m_control->palette();
  palette.setColor(QPalette::Highlight, colour);
  m_control->setPalette(palette);
}

void CProgressBar::SetBkColour(const QColor& colour) {
  if (!m_control) return;
  QPalette palette = m_control->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  m_control->setPalette(palette);
}

void CStatusProgressUserInterface::BeginProgress(const QString& text, int maximum) {
  m_bar = std::make_unique<CProgressBar>(text, 30, maximum, true);
  BeginBusyCursor();
  if (m_pace.Begin()) PaintWaitingWindows();
}

void CStatusProgressUserInterface::StepProgress(int steps) {
  if (m_bar) m_bar->OffsetPos(steps);
  if (m_pace.Step()) PaintWaitingWindows();
}

void CStatusProgressUserInterface::EndProgress() {
  m_bar.reset();
  EndBusyCursor();
}
