#include "shell/ui/progressbar.h"

#include <QApplication>
#include <QEvent>
#include <QStatusBar>
#include <QStyleOptionProgressBar>
#include <algorithm>

#include "platform/stringtable.h"
#include "platform/ui/shellinterfaces.h"

namespace {

// The control lies on a pane without a layout over the status bar, made
// once and kept: showing or hiding a child of the status bar itself lays out
// the status bar and the whole main window again, and every layout of a
// room shows and hides a bar of its own.
QWidget* ControlPane(QStatusBar* bar) {
  const QString name = QStringLiteral("statusProgressPane");
  auto* pane = bar->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  if (!pane) {
    pane = new QWidget(bar);
    pane->setObjectName(name);
    pane->setAttribute(Qt::WA_TransparentForMouseEvents);
    pane->setGeometry(bar->rect());
    pane->show();
  }
  return pane;
}

// A control of the pane that no bar uses, made when there is none. The
// controls are kept on the pane when their bars go: every layout of a room
// shows a bar of its own, and making and polishing a control for each cost
// more than the layout's own steps.
CStatusProgressControl* SpareControl(QWidget* pane) {
  for (auto* control : pane->findChildren<CStatusProgressControl*>(Qt::FindDirectChildrenOnly))
    if (!control->property("inUse").toBool()) return control;
  auto* control = new CStatusProgressControl(pane);
  control->setObjectName(QStringLiteral("statusProgress"));
  control->setTextVisible(false);
  control->hide();
  return control;
}

// The widths of the message and of a blank in the status bar's font: every
// layout's bar has the same message, and measuring it shapes the text. The
// last ones measured are kept on the control's pane.
struct MessageWidths {
  int message = 0;
  int blank = 0;
};
MessageWidths MeasureMessage(QWidget* pane, const QFont& font, const QString& message) {
  if (pane->property("measuredFont").value<QFont>() != font ||
      pane->property("measuredMessage").toString() != message) {
    const QFontMetrics metrics(font);
    pane->setProperty("measuredFont", QVariant::fromValue(font));
    pane->setProperty("measuredMessage", message);
    pane->setProperty("messageWidth", metrics.horizontalAdvance(message));
    pane->setProperty("blankWidth", metrics.horizontalAdvance(u' '));
  }
  return {pane->property("messageWidth").toInt(), pane->property("blankWidth").toInt()};
}

}  // namespace

void CStatusProgressControl::SetPosition(int position) {
  if (position == m_position) return;
  m_position = position;
  if (m_paintAsked) return;
  m_paintAsked = true;
  update();
}

void CStatusProgressControl::paintEvent(QPaintEvent* event) {
  m_paintAsked = false;
  // A control no bar uses waits, unpainted, to be hidden or taken again.
  if (!property("inUse").toBool()) return;
  QProgressBar::paintEvent(event);
}

void CStatusProgressControl::initStyleOption(QStyleOptionProgressBar* option) const {
  if (!option) return;
  if (isTextVisible()) {
    QProgressBar::initStyleOption(option);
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
  // The control stays on its pane for the next bar. It is hidden when the
  // windows next take their events, unless a bar has taken it by then:
  // long work lays one room out after another, each with a bar of its own,
  // and showing and hiding the control for each cost a visible status bar a
  // tenth of the work. Nothing is painted before then.
  m_control->setProperty("inUse", false);
  QPointer<CStatusProgressControl> control = m_control;
  QMetaObject::invokeMethod(
      control,
      [control] {
        if (control && !control->property("inUse").toBool()) control->hide();
      },
      Qt::QueuedConnection);
}

bool CProgressBar::Create(const QString& message, int widthPercent, int maximum, bool smooth) {
  IMainFrame* frame = IMainFrame::Get();
  QStatusBar* bar = frame ? frame->StatusBar() : nullptr;
  if (!bar) return false;
  m_statusBar = bar;
  CStatusProgressControl* control = SpareControl(ControlPane(bar));
  control->setProperty("inUse", true);
  // As a new control: the colours of the bar before it go.
  if (control->testAttribute(Qt::WA_SetPalette)) control->setPalette(QPalette());
  control->setRange(0, maximum);
  control->setValue(0);
  control->SetPosition(0);
  if (!smooth) control->setStyleSheet(QString());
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
    if (!w || w == m_control->parentWidget() || !w->isVisible() || w->inherits("QSizeGrip"))
      continue;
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
  QWidget* pane = m_control->parentWidget();
  if (pane->geometry() != m_statusBar->rect()) pane->setGeometry(m_statusBar->rect());
  const MessageWidths widths = MeasureMessage(pane, m_statusBar->font(), m_message);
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
  if (m_pace.Begin(maximum)) PaintWaitingWindows();
}

void CStatusProgressUserInterface::StepProgress(int steps) {
  if (m_bar) m_bar->OffsetPos(steps);
  if (m_pace.Step(steps)) PaintWaitingWindows();
}

void CStatusProgressUserInterface::EndProgress() {
  m_bar.reset();
  EndBusyCursor();
}
