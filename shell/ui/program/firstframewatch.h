#pragma once
// Start-up measurements: once `window` has painted its first frame, prints
// the moment (CLOCK_MONOTONIC) and the processor time the GUI thread spent
// since the start, both in nanoseconds, as "first-frame <moment> <time>",
// and ends the program. The program and the start-up benchmark's bare
// window both measure with it, so that both are measured alike.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && watched == m_window && event->type() == QEvent::Paint) {
      m_seen = true;
      // The children paint in the same pass; the frame is whole once it ends.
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
  static long long Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  }

  QWidget* m_window;
  bool m_seen = false;
};
