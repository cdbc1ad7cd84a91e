#include "online/guithread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

// Runs `body` on a thread of its own; the thread is waited for at the end.
class Worker {
 public:
  template <class Body>
  explicit Worker(Body body) : m_thread(QThread::create(body)) {
    m_thread->start();
  }
  ~Worker() { m_thread->wait(); }
  bool Finished() const { return m_thread->isFinished(); }
  // Serves the worker's requests (and nothing else) until it ends; FALSE
  // when it still runs after ten seconds.
  bool ServeUntilDone() {
    QElapsedTimer timer;
    timer.start();
    while (!m_thread->wait(5)) {
      online::ServeGuiThreadWork();
      if (timer.elapsed() > 10000) return false;
    }
    return true;
  }

 private:
  std::unique_ptr<QThread> m_thread;
};

TEST(GuiThread, WorkServedWithoutTheEventLoopRunsOnTheApplicationThread) {
  QThread* ranOn = nullptr;
  bool probeDelivered = false;
  QObject probe;
  Worker worker([&] { online::OnGuiThread([&] { ranOn = QThread::currentThread(); }); });
  // Posted before the worker is served: it must wait for the event loop.
  QMetaObject::invokeMethod(
      &probe, [&] { probeDelivered = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(worker.ServeUntilDone());
  EXPECT_EQ(ranOn, qApp->thread());
  EXPECT_FALSE(probeDelivered);
  QCoreApplication::processEvents();
  EXPECT_TRUE(probeDelivered);
}

TEST(GuiThread, WorkRunsOnceWhenTheEventLoopServesIt) {
  std::atomic_int runs = 0;
  Worker worker([&] { online::OnGuiThread([&] { ++runs; }); });
  QElapsedTimer timer;
  timer.start();
  while (!worker.Finished() && timer.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(worker.Finished());
  // Served by the posted call; a later serving finds nothing left.
  online::ServeGuiThreadWork();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(GuiThread, OnTheApplicationThreadWorkRunsAtOnce) {
  bool ran = false;
  online::OnGuiThread([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(GuiThread, AWorkerIsReleasedWhenTheApplicationDropsItsRequest) {
  std::atomic_bool ran = false;
  Worker worker([&] { online::OnGuiThread([&] { ran = true; }); });
  // The request's posted call is thrown away unrun, as when the application
  // object goes while a worker waits.
  QElapsedTimer timer;
  timer.start();
  while (!worker.Finished() && timer.elapsed() < 10000) {
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    QThread::msleep(2);
  }
  EXPECT_TRUE(worker.Finished());
  EXPECT_FALSE(ran);
}

}  // namespace
