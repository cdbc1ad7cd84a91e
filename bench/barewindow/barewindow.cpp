// The yardstick of the start-up benchmark: the least a Qt widget program
// does to show a window. It starts as the program does, shows one empty
// main window and ends once that window's first frame is painted, printing
// the moment (CLOCK_MONOTONIC) and the processor time its GUI thread spent
// since the start, both in nanoseconds.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && watched == m_window && event->type() == QEvent::Paint) {
      m_seen = true;
      QTimer::singleShot(0, qApp, [] {
        std::printf("first-frame %lld %lld\n", Nanoseconds(CLOCK_MONOTONIC),
                    Nanoseconds(CLOCK_THREAD_CPUTIME_ID));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  QWidget* m_window;
  bool m_seen = false;
};

}  // namespace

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
