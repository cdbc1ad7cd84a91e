/*
 * Shows the room's report as read-only rich text and offers print, copy, font, save and short-form
 * commands on it. m_report builds the RTF text, and BuildReport reads that text into the view's
 * document and scales it to the view's DPI. Activating the page, toggling Short, accepting a new
 * font and printing all call BuildReport again, so the view always shows a freshly built report.
 * Copy and print work from the document as shown, while Save passes the model the view's plain
 * text. The printer and font dialogs are virtual, so a subclass can replace them.
 */
#include "acoustic/ui/acusticresults.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <exception>

#include "acoustic/acousticprint.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/ui/pagebutton.h"
#include "platform/rtfreader.h"
#include "platform/ui/custfontdialog.h"
#include "platform/uiseam.h"

namespace {

// Shows the wait cursor for the lifetime of the object and restores the cursor on every exit from
// its scope, including one by exception.
struct BusyCursor {
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CAcusticResults::CAcusticResults(CAcousticSheetModel& model)
    : CPropertyPage(tr("Detailed Results")), m_model(model), m_report(model) {
  auto* layout = new QVBoxLayout(this);
  m_text = new QTextEdit(this);
  m_text->setObjectName(QStringLiteral("report"));
  m_text->setReadOnly(true);
  // Lines are not wrapped, so the report keeps the lines it was built with, and long lines scroll
  // sideways.
  m_text->setLineWrapMode(QTextEdit::NoWrap);
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_text->setMinimumSize(560, 300);
  layout->addWidget(m_text, 1);

  auto* row = new QHBoxLayout;
  QPushButton* print = AddPageButton(row, this, tr("&Print..."), QStringLiteral("printButton"),
                                     tr("Print the report with a page header"));
  QPushButton* copy =
      AddPageButton(row, this, tr("&Copy to Clipboard"), QStringLiteral("copyButton"),
                    tr("Copy the selected text, or the whole report, to the clipboard"));
  QPushButton* font = AddPageButton(row, this, tr("Change &font..."), QStringLiteral("fontButton"),
                                    tr("Choose the font of the report"));
  QPushButton* save = AddPageButton(row, this, tr("Sa&ve As..."), QStringLiteral("saveButton"),
                                    tr("Save the report as rich text or plain text"));
  row->addStretch();
  m_short = new QCheckBox(tr("S&hort"), this);
  m_short->setObjectName(QStringLiteral("shortBox"));
  m_short->setToolTip(tr("Show the report without the materials used"));
  m_short->setStatusTip(m_short->toolTip());
  row->addWidget(m_short);
  layout->addLayout(row);

  connect(print, &QPushButton::clicked, this, &CAcusticResults::OnPrint);
  connect(copy, &QPushButton::clicked, this, &CAcusticResults::OnCopy);
  connect(font, &QPushButton::clicked, this, &CAcusticResults::OnChangeFont);
  connect(save, &QPushButton::clicked, this, &CAcusticResults::OnSaveAs);
  connect(m_short, &QCheckBox::toggled, this, &CAcusticResults::OnShort);
  // The tab order follows the page from top to bottom and left to right: text, the four buttons,
  // then Short.
  setTabOrder(m_text, print);
  setTabOrder(print, copy);
  setTabOrder(copy, font);
  setTabOrder(font, save);
  setTabOrder(save, m_short);
}

bool CAcusticResults::OnSetActive() {
  BuildReport();
  return true;
}

void CAcusticResults::BuildReport() {
  // The short flag is set before Build, so each rebuild follows the check box.
  m_report.SetShortForm(m_short->isChecked());
  try {
    CRtfReader::Read(m_report.Build(), m_text->document());
    CAcusticResultsModel::ScaleLayoutUnits(*m_text->document(), m_text->logicalDpiX());
  } catch (const std::exception& e) {
    m_text->setPlainText(QString::fromUtf8(e.what()));
  }
  // Both outcomes leave the caret at the top, so the view opens at the start of the report.
  m_text->moveCursor(QTextCursor::Start);
}

void CAcusticResults::OnShort() { BuildReport(); }

bool CAcusticResults::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, this);
  // Only the whole report can be printed, and never to a file.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  return dialog.exec() == QDialog::Accepted;
}

void CAcusticResults::OnPrint() {
  // The report is rebuilt first, so the printer gets the current short form and font.
  BuildReport();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(acousticprint::DocumentName());
  // Cancelling the printer dialog returns at once, with nothing printed and no second rebuild.
  if (!ChoosePrinter(printer)) return;
  int pages = 0;
  {
    BusyCursor busy;
    pages = acousticprint::PrintReport(*m_text->document(), &printer, QDate::currentDate(),
                                       m_text->logicalDpiX());
  }
  // A page count of zero is treated as a failed print.
  if (pages == 0)
    UserInterface().MessageBox(tr("The report could not be printed."), IUserInterface::Ok,
                               IUserInterface::Stop);
  // The report is rebuilt after printing as well, so the view is left with the document
  // BuildReport makes for the screen.
  BuildReport();
}

void CAcusticResults::OnCopy() {
  QTextCursor cursor = m_text->textCursor();
  // The model chooses what to copy from the cursor: the selection when there is one, otherwise the
  // whole report.
  QGuiApplication::clipboard()->setMimeData(
      m_report.MimeData(*m_text->document(), cursor, m_text->logicalDpiX()));
  // A selection stays shown; after a copy of everything the caret is at the start.
  if (!cursor.hasSelection()) m_text->moveCursor(QTextCursor::Start);
}

bool CAcusticResults::ChooseFont(QFont& font) {
  CCustFontDialog dialog(false, true, font, this);
  // Only monospaced fonts are offered.
  dialog.setOption(QFontDialog::MonospacedFonts, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.ChosenFont();
  return true;
}

void CAcusticResults::OnChangeFont() {
  // The dialog starts from the stored font. A new font is stored and the report rebuilt only when
  // the dialog is accepted.
  QFont font = CAcusticResultsModel::DialogFont();
  if (!ChooseFont(font)) return;
  CAcusticResultsModel::StoreFont(font);
  BuildReport();
}

void CAcusticResults::OnSaveAs() {
  // Two filters, rich text and plain text, each given as a label and a pattern separated by '|'.
  const QString filters = tr("Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||");
  const QString chosen =
      UserInterface().ChooseSaveFile(tr("Save Acoustic Report"), QString(), filters);
  // An empty name means the user cancelled, so nothing is saved.
  if (chosen.isEmpty()) return;
  QString error;
  // On failure, Save fills `error`, and the message shows it below the path that SavePath gives
  // for the chosen name.
  if (!m_report.Save(chosen, m_text->toPlainText(), &error))
    UserInterface().MessageBox(tr("The report could not be saved as %1.\n%2")
                                   .arg(CAcusticResultsModel::SavePath(chosen), error),
                               IUserInterface::Ok, IUserInterface::Stop);
}
