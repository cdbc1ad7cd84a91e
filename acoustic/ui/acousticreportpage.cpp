/*
 * Shows the detailed report as read-only rich text, rebuilt from the model each time the page is
 * activated, and saves it on request. OnSetActive computes the model, renders the report to RTF
 * bytes kept in m_rtf and reads them into the text view. Save hands both those bytes and the
 * view's plain text to SaveReportFile, so it writes what the last activation produced.
 */
#include "acoustic/ui/acousticreportpage.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "acoustic/acoustic.h"
#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticreport.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/rtfbuilder.h"
#include "platform/rtfreader.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"

using acousticstrings::Load;

// --- Detailed Results ---

CAcousticReportPage::CAcousticReportPage(CAcousticSheetModel& model)
    : CPropertyPage(QStringLiteral("Detailed Results")), m_model(model) {
  auto* layout = new QVBoxLayout(this);
  m_text = new QTextEdit(this);
  m_text->setReadOnly(true);
  layout->addWidget(m_text, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save..."), this);
  buttons->addStretch();
  buttons->addWidget(save);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
}

bool CAcousticReportPage::OnSetActive() {
  // Any std::exception from building, computing or reading empties m_rtf and shows the exception's
  // message as the page text instead.
  try {
    const CRtfBuilder builder = CRtfBuilder::FromProfile(CRtfBuilder::kDefaultFontHeight, false,
                                                         acousticstrings::getFontFace());
    m_model.Compute();
    m_rtf = CRtfBuilder::ToBytes(m_model.Report(builder, false));
    CRtfReader::Read(m_rtf, m_text->document());
    // The view starts at the top of the report rather than where the reading left the cursor.
    m_text->moveCursor(QTextCursor::Start);
  } catch (const std::exception& e) {
    m_rtf.clear();
    m_text->setPlainText(QString::fromUtf8(e.what()));
  }
  return true;
}

void CAcousticReportPage::Save() {
  const QString name = QFileDialog::getSaveFileName(
      this, QString(), QString(), QStringLiteral("Rich Text (*.rtf);;Text (*.txt)"));
  if (name.isEmpty()) return;
  QString error;
  // SaveReportFile fills error when it fails, and that text is shown as given.
  if (!SaveReportFile(name, m_rtf, m_text->toPlainText(), &error))
    QMessageBox::warning(this, Load(69), error);
}
