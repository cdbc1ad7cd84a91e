// Quantora program entry point.
#include <QApplication>
#include <QLabel>

#include "shell/quantoraapp.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quantora"));
  CQuantoraApp::Instance();
  // The main window comes with the application shell; until then the program
  // shows what it is and exits when closed.
  QLabel label(QStringLiteral("Quantora - suspended ceiling planner\n\nThe main window is not built yet."));
  label.setAlignment(Qt::AlignCenter);
  label.resize(480, 160);
  label.show();
  return qtApp.exec();
}
