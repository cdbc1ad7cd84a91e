#include "online/guithread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>
#include <deque>
#include <memory>

namespace online {

namespace {

// A piece of work a worker thread waits for.
struct Request {
  uint64_t id = 0;
  const std::function<void()>* work = nullptr;
  bool done = false;
};

QMutex g_mutex;
QWaitCondition g_answered;
std::deque<Request*> g_waiting;
uint64_t g_lastId = 0;

// Takes the request `id` off the queue unserved, when it is still waiting
// there.
void Drop(uint64_t id) {
  QMutexLocker lock(&g_mutex);
  for (auto it = g_waiting.begin(); it != g_waiting.end(); ++it) {
    if ((*it)->id != id) continue;
    (*it)->done = true;
    g_waiting.erase(it);
    g_answered.wakeAll();
    return;
  }
}

}  // namespace

void OnGuiThread(const std::function<void()>& work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    work();
    return;
  }
  Request request;
  request.work = &work;
  {
    QMutexLocker lock(&g_mutex);
    request.id = ++g_lastId;
    g_waiting.push_back(&request);
  }
  // The posted call serves the queue. Should the application drop it unrun,
  // the guard's end releases this request, so the worker does not wait for
  // ever.
  const uint64_t id = request.id;
  std::shared_ptr<void> guard(nullptr, [id](void*) { Drop(id); });
  QMetaObject::invokeMethod(
      app, [guard] { ServeGuiThreadWork(); }, Qt::QueuedConnection);
  guard.reset();
  QMutexLocker lock(&g_mutex);
  while (!request.done) g_answered.wait(&g_mutex);
}

void ServeGuiThreadWork() {
  for (;;) {
    Request* request = nullptr;
    {
      QMutexLocker lock(&g_mutex);
      if (g_waiting.empty()) return;
      request = g_waiting.front();
      g_waiting.pop_front();
    }
    (*request->work)();
    QMutexLocker lock(&g_mutex);
    request->done = true;
    g_answered.wakeAll();
  }
}

}  // namespace online
