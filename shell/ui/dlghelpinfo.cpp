/*
 * Shows the Help dialog with contact numbers and a button that opens the PDF manual. A guarded
 * pointer to the dialog that is running lets ShowHelpDialog bring that dialog forward instead of
 * opening a second one. The same pointer lets HelpDialogShown report it.
 */
#include "shell/ui/dlghelpinfo.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/dlghelpinfomodel.h"

namespace {
// QPointer becomes null by itself when the dialog is destroyed, so it does not dangle.
QPointer<CDlgHelpInfo> g_shown;
}

CDlgHelpInfo::CDlgHelpInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("helpDialog"));
  setWindowTitle(tr("Help"));
  auto* contacts =
      new QLabel(tr("For advice on ceiling systems and on this program, please contact the sales "
                    "office of your country.\n\n"
                    "United Kingdom and Ireland: +44 20 0000 0000\n"
                    "Benelux: +31 20 000 0000\n"
                    "North America: +1 800 000 0000"),
                 this);
  contacts->setObjectName(QStringLiteral("contacts"));
  contacts->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* open = new QPushButton(tr("&Open PDF Help file"), this);
  open->setObjectName(QStringLiteral("openPdfHelp"));
  open->setToolTip(tr("Open the user manual in the program language"));
  connect(open, &QPushButton::clicked, this, [this] { OnOpenPdfHelp(); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(contacts);
  layout->addWidget(open, 0, Qt::AlignLeft);
  layout->addWidget(buttons);
}

// The model decides which file to open; the lambda only hands the path to the desktop's handler
// for local files and returns whether that call succeeded.
void CDlgHelpInfo::OnOpenPdfHelp() {
  CDlgHelpInfoModel::OpenPdfHelp(
      [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

void ShowHelpDialog(QWidget* parent) {
  if (g_shown) {
    g_shown->raise();
    g_shown->activateWindow();
    return;
  }
  CDlgHelpInfo dialog(parent);
  // This is set only for the length of exec(), because the dialog lives on this stack frame and is
  // gone once exec returns.
  g_shown = &dialog;
  dialog.exec();
  g_shown = nullptr;
}

CDlgHelpInfo* HelpDialogShown() { return g_shown.data(); }
