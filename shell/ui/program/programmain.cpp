// The program: what runs once the executable (shell/main.cpp) has made the
// application object and loaded this library.
#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

#include "core/quantoraapp.h"
#include "platform/drawnicon.h"
#include "quantoraversion.h"
#include "shell/launcher/programentry.h"
#include "shell/ui/commandlineprint.h"
#include "shell/ui/fillpoollimit.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/program/firstframewatch.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"

namespace {

void PrintTo(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

// The program's icons, there before the start-up reads them ahead.
void InitIconResources() {
  Q_INIT_RESOURCE(icons);
  Q_INIT_RESOURCE(view);
  Q_INIT_RESOURCE(results);
}

extern "C" Q_DECL_EXPORT int QuantoraProgramMain(const PlatformChoice& platform) {
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  QApplication::setApplicationVersion(QLatin1String(quantoraversion::kRelease));
  QApplication::setOrganizationName(QStringLiteral("Quantora"));
  QApplication::setDesktopFileName(QStringLiteral("quantora"));

  // Qt has taken its own options; what is left is the program's.
  const QStringList arguments = QApplication::arguments().mid(1);
  const CCommandLine line = CCommandLine::Parse(arguments);
  switch (line.action) {
    case CCommandLine::Help:
      PrintTo(stdout, CCommandLine::Usage());
      return 0;
    case CCommandLine::Error:
      PrintTo(stderr, QStringLiteral("Quantora: %1\n\n%2").arg(line.error, CCommandLine::Usage()));
      return 2;
    case CCommandLine::Print:
      // A printout for a script: no window, no other instance asked.
      CQuantoraApp::Instance();
      return RunCommandLinePrint(line);
    default:
      break;
  }
  if (platform.offscreen && platform.noDisplay) {
    PrintTo(stderr,
            QCoreApplication::translate("CCommandLine",
                                        "Quantora: no display to show the window on (DISPLAY is "
                                        "not set). Printing needs none: see Quantora --help.\n"));
    return 1;
  }
  CQuantoraApp::Instance();
  InitIconResources();
  // A helper thread does, while the main window is made, what the window's
  // first frame would otherwise wait for on this thread: it reads the
  // pictures of the window's icon, which the window system is given when
  // the window is made; it reads the font database (fontconfig's
  // configuration, caches and font list) and measures text in the fonts
  // the window shows, which leaves the lists of fallback fonts that
  // fontconfig sorts for each family in the database for every thread; it
  // loads the image plugins, which Qt asks about the first picture it reads
  // without being told its kind (the style's own icons); and it reads the
  // pictures of the toolbars' icons, which the first frame shows. Joined
  // before the application goes.
  const QString resultsFace = CQuantoraApp::Instance().GetLanguageFontFace();
  // The toolbars' icons (the results pane's bar has them at the same size)
  // on the screens there are.
  const int iconExtent =
      static_cast<int>(std::ceil(CMainFrame::kToolBarIconSize * qApp->devicePixelRatio()));
  std::jthread preparation([resultsFace, iconExtent] {
    drawnicon::ReadAhead(QStringLiteral(":/icons/logo.svg"));
    (void)QFontDatabase::families();
    for (const QFont& font : {QGuiApplication::font(), QFont(resultsFace)})
      (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Ag"));
    QByteArray nothing;
    QBuffer empty(&nothing);
    empty.open(QIODevice::ReadOnly);
    (void)QImageReader(&empty).canRead();
    drawnicon::ReadAhead(QStringLiteral(":/icons"), iconExtent);
    drawnicon::ReadAhead(QStringLiteral(":/results"), iconExtent);
  });

  // The raster engine's fill threads wait until the first frame is painted.
  CFillPoolLimit fillPool;
  CShellProgram program;
  switch (program.Start(arguments)) {
    case CShellProgram::Result::HandedOver:
      return 0;
    case CShellProgram::Result::Failed:
      program.ShutDown();
      return 1;
    case CShellProgram::Result::Started:
      break;
  }
  fillPool.LiftAfterFirstFrame(program.MainFrame());
  // Start-up measurements: end once the main window's first frame is painted.
  std::unique_ptr<FirstFrameWatch> watch;
  if (qEnvironmentVariableIsSet("QUANTORA_EXIT_WHEN_READY")) {
    if (program.MainFrame())
      watch = std::make_unique<FirstFrameWatch>(program.MainFrame());
    else
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
  const int code = QApplication::exec();
  program.ShutDown();
  return code;
}
