/*
 * Copies the printer name and page layout that the application object keeps for the run onto a
 * QPrinter (Apply), and copies them back after a choice is accepted (Keep). RunPrintSetup runs the
 * two around a QPrintDialog. FinishPdfFile runs after a PDF has been written.
 */
#include "platform/ui/printerchoice.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/quantoraapp.h"
#include "platform/pdftounicode.h"

namespace printerchoice {

void Apply(QPrinter& printer) {
  const CQuantoraApp& app = CQuantoraApp::Instance();
  // Only a native printer takes the stored name, and only when one was kept; a PDF printer keeps
  // its output file.
  if (printer.outputFormat() == QPrinter::NativeFormat && !app.GetPrinterName().isEmpty())
    printer.setPrinterName(app.GetPrinterName());
  const QPageLayout layout = app.GetPageLayout();
  // An invalid layout means none was kept, so the printer keeps its own page.
  if (!layout.isValid()) return;
  // A page the printer does not know leaves its own.
  if (!printer.setPageLayout(layout)) {
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
  }
}

void Keep(const QPrinter& printer) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  if (printer.outputFormat() == QPrinter::NativeFormat) app.SetPrinterName(printer.printerName());
  app.SetPageLayout(printer.pageLayout());
}

void FinishPdfFile(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
  pdftounicode::MendRadicalsInFile(printer.outputFileName());
}

bool RunPrintSetup(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  Apply(printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("printSetup"));
  dialog.setWindowTitle(QCoreApplication::translate("CQuantoraView", "Print Setup"));
  // The printer and its paper only: nothing is printed from here, so the
  // button that takes the choice does not read "Print".
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  // The button box is looked up among the dialog's children; when none is found, the button keeps
  // its text.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
      ok->setText(QCoreApplication::translate("CQuantoraView", "OK"));
  if (dialog.exec() != QDialog::Accepted) return false;
  Keep(printer);
  return true;
}

}  // namespace printerchoice
