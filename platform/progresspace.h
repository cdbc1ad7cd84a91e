#pragma once
// The pace of long work's progress: the windows are given the chance to
// paint at most once in each interval of the clock, however many steps the
// work reports in between. The clock is the monotonic one unless a caller gives its own.

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>
#include <optional>

class CProgressPace {
 public:
  // Milliseconds, never going back.
  using Clock = std::function<qint64()>;
  // The windows are painted no more often than the eye can follow.
  static constexpr qint64 kPaintIntervalMs = 50;

  explicit CProgressPace(Clock clock = {});
  CProgressPace(const CProgressPace&) = delete;
  CProgressPace& operator=(const CProgressPace&) = delete;

  // Work begins. TRUE when the windows should paint now.
  bool Begin();
  // The work moves on. TRUE when the windows should paint now.
  bool Step();

 private:
  // TRUE the first time, then once an interval has passed since the last
  // TRUE.
  bool PaintDue();

  QElapsedTimer m_timer;
  Clock m_clock;
  std::optional<qint64> m_lastPaint;
};
