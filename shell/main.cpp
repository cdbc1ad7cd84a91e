// Quantora program entry point.
#include <QApplication>
#include <QTimer>

#include "shell/quantoraapp.h"
#include "shell/ui/commandlineprint.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  QApplication::setApplicationVersion(QStringLiteral("3.0.2"));
  QApplication::setOrganizationName(QStringLiteral("Quantora"));
  QApplication::setDesktopFileName(QStringLiteral("quantora"));
  CQuantoraApp::Instance();

  const QStringList arguments = QApplication::arguments().mid(1);
  // A printout for a script: no window, no other instance asked.
  if (const CCommandLine line = CCommandLine::Parse(arguments); line.action == CCommandLine::Print)
    return RunCommandLinePrint(line);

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
  // Start-up measurements: end as soon as the event loop is idle.
  if (qEnvironmentVariableIsSet("QUANTORA_EXIT_WHEN_READY"))
    QTimer::singleShot(0, &qtApp, &QCoreApplication::quit);
  const int code = qtApp.exec();
  program.ShutDown();
  return code;
}
