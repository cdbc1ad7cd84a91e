#include "shell/ui/commandlineprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "view/drawingprinter.h"
#include "view/ui/printerchoice.h"
#include "view/viewport.h"
#include "view/viewzoom.h"

namespace {

void PrintError(const QString& text) {
  std::fputs(qPrintable(text.trimmed() + QLatin1Char('\n')), stderr);
  std::fflush(stderr);
}

// Messages go to standard error as well; every question takes its default
// answer, as the recorder gives it.
class CStandardErrorUserInterface : public CRecordingUserInterface {
 public:
  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    PrintError(text);
    return CRecordingUserInterface::MessageBox(text, buttons, icon, caption);
  }
  Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                               Answer defaultAnswer) override {
    PrintError(text);
    return CRecordingUserInterface::MessageBoxWithDefault(text, buttons, icon, defaultAnswer);
  }
};

// The window the drawing is fitted into, as a view of a usual size would.
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 800;

// Prints the drawing page of `doc` onto `printer`; the number of pages.
int PrintDrawing(CQuantoraDoc& doc, QPrinter& printer) {
  CViewport viewport;
  viewport.SetClientSize(QSize(kWindowWidth, kWindowHeight));
  {
    // The fit places the drawing as a freshly opened window shows it.
    CUndoSuspension noStep(doc);
    CViewZoom(doc, viewport).BestFit(doc.GetDrawFlags());
  }
  printer.setFullPage(true);
  printer.setDocName(doc.GetTitle());
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  CDrawingPrinter::Job job;
  job.margins = CQuantoraApp::Instance().GetPrintMargins();
  job.scrollPosition = viewport.ScrollPosition();
  job.drawFlags = doc.GetDrawFlags();
  const int pages = CDrawingPrinter::Print(doc, painter, printer, std::move(job));
  painter.end();
  return pages;
}

}  // namespace

int RunCommandLinePrint(const CCommandLine& line) {
  CStandardErrorUserInterface ui;
  SetUserInterface(&ui);
  struct Restore {
    ~Restore() { SetUserInterface(nullptr); }
  } restore;

  if (line.file.isEmpty()) {
    PrintError(QStringLiteral("No project file to print was given."));
    return 1;
  }
  InstallExtensions();
  ReadSettingsWithoutWindows();
  CQuantoraDoc doc;
  if (!doc.OnOpenDocument(line.file)) {
    if (ui.messages.empty())
      PrintError(QStringLiteral("The project \"%1\" cannot be opened.")
                     .arg(QDir::toNativeSeparators(line.file)));
    return 1;
  }

  QPrinter printer(QPrinter::HighResolution);
  if (line.output.isEmpty()) {
    printerchoice::Apply(printer);
    if (!printer.isValid()) {
      PrintError(QStringLiteral("There is no printer to print \"%1\" on.")
                     .arg(QDir::toNativeSeparators(line.file)));
      return 1;
    }
    return PrintDrawing(doc, printer) > 0 ? 0 : 1;
  }

  // The PDF is written beside its place and renamed into it once whole.
  const QString target = line.output;
  QTemporaryFile part(QFileInfo(target).absolutePath() + QStringLiteral("/.quantora-print-XXXXXX"));
  if (!part.open()) {
    PrintError(QStringLiteral("The file \"%1\" cannot be written: %2")
                   .arg(QDir::toNativeSeparators(target), part.errorString()));
    return 1;
  }
  part.close();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(part.fileName());
  printerchoice::Apply(printer);
  if (PrintDrawing(doc, printer) <= 0) {
    PrintError(
        QStringLiteral("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(target)));
    return 1;
  }
  printerchoice::FinishPdfFile(printer);
  QFile::remove(target);
  if (!QFile::rename(part.fileName(), target)) {
    PrintError(
        QStringLiteral("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(target)));
    return 1;
  }
  part.setAutoRemove(false);
  return 0;
}
