// Quantora program entry point.
#include <QApplication>
#include <QTimer>

#include "quantoraversion.h"
#include "shell/quantoraapp.h"
#include "shell/ui/shellprogram.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  QApplication::setApplicationVersion(QLatin1String(quantoraversion::kRelease));
  QApplication::setOrganizationName(QStringLiteral("Quantora"));
  QApplication::setDesktopFileName(QStringLiteral("quantora"));
  CQuantoraApp::Instance();

  CShellProgram program;
  switch (program.Start(QApplication::arguments().mid(1))) {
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
