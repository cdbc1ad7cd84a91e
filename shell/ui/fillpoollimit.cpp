/*
 * Keeps the global thread pool at one thread from construction and restores the saved limit once:
 * after the watched window's first paint, at once without a window, or on destruction.
 */
#include "shell/ui/fillpoollimit.h"

#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

CFillPoolLimit::CFillPoolLimit() : m_ownLimit(QThreadPool::globalInstance()->maxThreadCount()) {
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

CFillPoolLimit::~CFillPoolLimit() { Lift(); }

void CFillPoolLimit::LiftAfterFirstFrame(QWidget* window) {
  if (window)
    window->installEventFilter(this);
  else
    Lift();
}

bool CFillPoolLimit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // The children paint in the same pass: the frame is whole after it.
    QTimer::singleShot(0, this, [this] { Lift(); });
  }
  return false;
}

void CFillPoolLimit::Lift() {
  // Zero marks the limit as given back, so later calls do nothing.
  if (m_ownLimit <= 0) return;
  QThreadPool::globalInstance()->setMaxThreadCount(m_ownLimit);
  m_ownLimit = 0;
}
