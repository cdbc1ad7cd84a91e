/*
 * Implements IUserInterface on Qt widgets: message boxes built from the interface's button sets
 * and icons, progress shown as a status-bar message with a busy cursor, and file and folder
 * choosers. DialogParent picks the parent of every dialog. Filters containing '|' are turned into
 * Qt's ';;' form through filefilters::Parse.
 */
#include "platform/ui/widgetuserinterface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "platform/filefilters.h"
#include "platform/stringtable.h"

namespace {

constexpr int kProgramTitleId = 57344;

// Pairs a Qt button with the answer returned when it is pressed. List order is button order, and
// the first entry is the fallback default.
struct ButtonChoice {
  QMessageBox::StandardButton button;
  IUserInterface::Answer answer;
};

// Any value outside these cases gets a single OK.
std::vector<ButtonChoice> ButtonsOf(IUserInterface::Buttons buttons) {
  using B = QMessageBox;
  using A = IUserInterface;
  switch (buttons) {
    case A::Ok:
      return {{B::Ok, A::IdOk}};
    case A::OkCancel:
      return {{B::Ok, A::IdOk}, {B::Cancel, A::IdCancel}};
    case A::YesNo:
      return {{B::Yes, A::IdYes}, {B::No, A::IdNo}};
    case A::YesNoCancel:
      return {{B::Yes, A::IdYes}, {B::No, A::IdNo}, {B::Cancel, A::IdCancel}};
    case A::RetryCancel:
      return {{B::Retry, A::IdRetry}, {B::Cancel, A::IdCancel}};
    case A::AbortRetryIgnore:
      return {{B::Abort, A::IdAbort}, {B::Retry, A::IdRetry}, {B::Ignore, A::IdIgnore}};
  }
  return {{B::Ok, A::IdOk}};
}

QMessageBox::Icon IconOf(IUserInterface::Icon icon) {
  switch (icon) {
    case IUserInterface::Information:
      return QMessageBox::Information;
    case IUserInterface::Exclamation:
      return QMessageBox::Warning;
    case IUserInterface::Stop:
      return QMessageBox::Critical;
    case IUserInterface::Question:
      return QMessageBox::Question;
    case IUserInterface::NoIcon:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

// Prefers the modal dialog in front, then the active window, then any visible main window. Null
// leaves the dialog top-level.
QWidget* CWidgetUserInterface::DialogParent() {
  if (QWidget* active = QApplication::activeModalWidget()) return active;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->inherits("QMainWindow")) return top;
  return nullptr;
}

// A string-table entry for this id wins over the application's display name.
QString CWidgetUserInterface::ProgramTitle() {
  if (CStringTable::Has(kProgramTitleId)) return CStringTable::Load(kProgramTitleId);
  return QApplication::applicationDisplayName();
}

// For example, entries with texts A and B become "A;;B"; only the entries' texts are kept.
QString CWidgetUserInterface::QtFilter(const QString& filter) {
  if (!filter.contains(u'|')) return filter;
  QStringList out;
  for (const filefilters::Entry& entry : filefilters::Parse(filter)) out << entry.text;
  return out.join(QStringLiteral(";;"));
}

IUserInterface::Answer CWidgetUserInterface::MessageBox(const QString& text, Buttons buttons,
                                                        Icon icon, const QString& caption) {
  return Ask(text, buttons, icon, caption, Answer(0));
}

IUserInterface::Answer CWidgetUserInterface::MessageBoxWithDefault(const QString& text,
                                                                   Buttons buttons, Icon icon,
                                                                   Answer defaultAnswer) {
  return Ask(text, buttons, icon, QString(), defaultAnswer);
}

// The first button is the default unless defaultAnswer matches another, so YesNoCancel with IdNo
// makes No the default and Esc Cancel. Plain text keeps a '<' in the message from being read as
// markup.
IUserInterface::Answer CWidgetUserInterface::Ask(const QString& text, Buttons buttons, Icon icon,
                                                 const QString& caption, Answer defaultAnswer) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(caption.isEmpty() ? ProgramTitle() : caption);
  box.setText(text);
  box.setIcon(IconOf(icon));
  box.setTextFormat(Qt::PlainText);
  const std::vector<ButtonChoice> choices = ButtonsOf(buttons);
  for (const ButtonChoice& choice : choices) box.addButton(choice.button);
  box.setDefaultButton(choices.front().button);
  for (const ButtonChoice& choice : choices)
    if (choice.answer == defaultAnswer) box.setDefaultButton(choice.button);
  // Esc: Cancel where there is one, else the only button (a plain message).
  for (const ButtonChoice& choice : choices)
    if (choice.answer == IdCancel) box.setEscapeButton(choice.button);
  if (choices.size() == 1) box.setEscapeButton(choices.front().button);
  // A busy cursor of long work must not hide the question.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // Only standard buttons were added, so exec() returns the pressed StandardButton.
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  if (busy) QApplication::restoreOverrideCursor();
  for (const ButtonChoice& choice : choices)
    if (choice.button == pressed) return choice.answer;
  // Closed without a button: Cancel where there is one, else No, else the first.
  for (IUserInterface::Answer fallback : {IdCancel, IdNo})
    for (const ButtonChoice& choice : choices)
      if (choice.answer == fallback) return fallback;
  return choices.front().answer;
}

// The maximum is ignored. The text stays in the status bar until EndProgress clears it.
void CWidgetUserInterface::BeginProgress(const QString& text, int /*maximum*/) {
  if (m_statusBar) m_statusBar->showMessage(text);
  BeginBusyCursor();
  // Pending paint events are processed only when the pace object says so.
  if (m_pace.Begin()) PaintWaitingWindows();
}

void CWidgetUserInterface::StepProgress(int /*steps*/) {
  if (m_pace.Step()) PaintWaitingWindows();
}

void CWidgetUserInterface::EndProgress() {
  if (m_statusBar) m_statusBar->clearMessage();
  EndBusyCursor();
}

// No cursor is set while no window is visible. m_busyCursors counts the cursors set here, so
// EndBusyCursor restores only those and ignores an unmatched call.
void CWidgetUserInterface::BeginBusyCursor() {
  const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
  if (std::none_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); }))
    return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  ++m_busyCursors;
}

void CWidgetUserInterface::EndBusyCursor() {
  if (m_busyCursors == 0) return;
  --m_busyCursors;
  QApplication::restoreOverrideCursor();
}

void CWidgetUserInterface::PaintWaitingWindows() {
  // Repaints without letting clicks or keys in while the work runs.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString CWidgetUserInterface::ChooseOpenFile(const QString& caption, const QString& folder,
                                             const QString& filter) {
  return QFileDialog::getOpenFileName(DialogParent(), caption, folder, QtFilter(filter));
}

// chosenFilter is both input and output and must not be null. On cancel the result is empty and
// *chosenFilter is unchanged.
QString CWidgetUserInterface::AskSaveFile(const QString& caption, const QString& suggested,
                                          const QString& filter, QString* chosenFilter) {
  QFileDialog dialog(DialogParent(), caption, suggested, QtFilter(filter));
  dialog.setObjectName(QStringLiteral("saveFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The seam asks about replacing a file once the extension is settled: the
  // dialog would ask about the name as typed, which may not be the file
  // written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const std::vector<filefilters::Entry> entries = filefilters::Parse(filter);
  // The default suffix is the first extension of the filter entry whose text matches the chosen
  // one, or empty when none matches.
  const auto extensionOf = [entries](const QString& chosen) {
    for (const filefilters::Entry& entry : entries)
      if (entry.text == chosen.trimmed()) return entry.extensions.value(0);
    return QString();
  };
  if (!chosenFilter->isEmpty()) dialog.selectNameFilter(*chosenFilter);
  dialog.setDefaultSuffix(extensionOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, extensionOf](const QString& chosen) {
                     dialog.setDefaultSuffix(extensionOf(chosen));
                   });
  if (dialog.exec() != QDialog::Accepted) return QString();
  *chosenFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().value(0);
}

QString CWidgetUserInterface::ChooseFolder(const QString& folder) {
  // The dialog gets no caption.
  return QFileDialog::getExistingDirectory(DialogParent(), QString(), folder);
}
