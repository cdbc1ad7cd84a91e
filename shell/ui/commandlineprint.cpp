#include "shell/ui/commandlineprint.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "document/ui/projectprompts.h"
#include "online/ui/onlinecommands.h"
#include "platform/ui/printerchoice.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "view/drawingprinter.h"
#include "view/viewport.h"
#include "view/viewzoom.h"

namespace {

void PrintError(const QString& text) {
  std::fputs(qPrintable(text.trimmed() + QLatin1Char('\n')), stderr);
  std::fflush(stderr);
}

// Messages go to standard error as well; every question takes its default
// answer, as the recorder gives it. A message that does not name the file
// it is about is preceded by its name, as a script's log needs.
class CStandardErrorUserInterface : public CRecordingUserInterface {
 public:
  explicit CStandardErrorUserInterface(const QString& file) : m_file(file) {}

  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    PrintError(Named(text));
    return CRecordingUserInterface::MessageBox(text, buttons, icon, caption);
  }
  Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                               Answer defaultAnswer) override {
    PrintError(Named(text));
    return CRecordingUserInterface::MessageBoxWithDefault(text, buttons, icon, defaultAnswer);
  }

 private:
  QString Named(const QString& text) const {
    const QString file = QDir::toNativeSeparators(m_file);
    if (file.isEmpty() || text.contains(file)) return text;
    return file + QStringLiteral(": ") + text;
  }

  QString m_file;
};

// The rights of a new file as the user's other programs give them (0666
// less the umask); a file that is replaced keeps its own.
mode_t NewFileMode(const QString& target) {
  struct stat existing {};
  if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
    return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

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
    CViewZoom(doc, viewport).BestFit(doc.GetStoredView().drawFlags);
  }
  printer.setFullPage(true);
  printer.setDocName(doc.GetTitle());
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  CDrawingPrinter::Job job;
  job.margins = CQuantoraApp::Instance().GetPrintMargins();
  job.scrollPosition = viewport.ScrollPosition();
  job.drawFlags = doc.GetStoredView().drawFlags;
  const int pages = CDrawingPrinter::Print(doc, painter, printer, std::move(job));
  painter.end();
  return pages;
}

}  // namespace

int RunCommandLinePrint(const CCommandLine& line) {
  CStandardErrorUserInterface ui(line.file);
  SetUserInterface(&ui);
  struct Restore {
    ~Restore() { SetUserInterface(nullptr); }
  } restore;
  // What the layers below report goes to the standard error output too.
  CScopedUserMessageHandler messages(&ShowMessages);

  if (line.file.isEmpty()) {
    PrintError(QStringLiteral("No project file to print was given."));
    return 1;
  }
  InstallExtensions();
  ReadSettingsWithoutWindows();
  // What an update check that ended early left in the per-user data folder
  // goes, as at every start; a check running in the program's window keeps
  // its files.
  onlinecommands::RemoveStaleDownloads();
  CQuantoraDoc doc;
  if (!projectprompts::Open(doc, line.file)) {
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
  if (::chmod(QFile::encodeName(part.fileName()).constData(), NewFileMode(target)) != 0) {
    PrintError(QStringLiteral("The file \"%1\" cannot be written: %2")
                   .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(strerror(errno))));
    return 1;
  }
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
