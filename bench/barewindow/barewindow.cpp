// The yardstick of the start-up benchmark: the least a Qt widget program
// does to show a window. It starts as the program does, shows one empty
// main window and ends once that window's first frame is painted, printing
// the moment (CLOCK_MONOTONIC) and the processor time its GUI thread spent
// since the start, both in nanoseconds.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "shell/ui/program/firstframewatch.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  // As large as the program's window at its first start.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.resize(screen->availableGeometry().size() * 0.85);
  FirstFrameWatch watch(&window);
  window.show();
  return app.exec();
}
