/*
 * Decides when long work should repaint: Begin and Step both ask PaintDue, which answers true at
 * most once per kPaintIntervalMs of the given clock, or of an internal monotonic timer when none
 * is given.
 */
#include "platform/progresspace.h"

#include <utility>

CProgressPace::CProgressPace(Clock clock) : m_clock(std::move(clock)) {
  if (!m_clock) {
    m_timer.start();
    // The lambda reads this object's m_timer, so the object must stay where it is while the clock
    // is in use.
    m_clock = [this] { return m_timer.elapsed(); };
  }
}

bool CProgressPace::Begin() { return PaintDue(); }

bool CProgressPace::Step() { return PaintDue(); }

bool CProgressPace::PaintDue() {
  const qint64 now = m_clock();
  if (m_lastPaint && now - *m_lastPaint < kPaintIntervalMs) return false;
  m_lastPaint = now;
  return true;
}
