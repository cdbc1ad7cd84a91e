// The pace of long work's progress: the position follows every step, the
// windows are painted at most once in 50 ms of the clock.
#include "platform/progresspace.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressPace, ThePositionFollowsEveryStepAndPaintsWaitForTheirInterval) {
  qint64 now = 0;
  CProgressPace pace([&now] { return now; });
  const struct {
    qint64 at;
    int begin;  // the maximum of work that begins, or 0 for a step
    int steps;
    int position;
    bool paint;
  } calls[] = {
      {0, 15, 0, 0, true},  // the first call paints
      {10, 0, 1, 1, false},
      {20, 0, 1, 2, false},
      {49, 0, 1, 3, false},
      {50, 0, 1, 4, true},  // 50 ms after the last paint
      {60, 0, 2, 6, false},
      // The next piece of work starts over at 0 and paints on the same pace.
      {70, 10, 0, 0, false},
      {99, 0, 3, 3, false},
      {100, 0, 1, 4, true},
      {1000, 0, 1, 5, true},
      {1001, 0, 1, 6, false},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.at);
    now = call.at;
    const bool paint = call.begin ? pace.Begin(call.begin) : pace.Step(call.steps);
    EXPECT_EQ(paint, call.paint);
    EXPECT_EQ(pace.Position(), call.position);
  }
  EXPECT_EQ(pace.Maximum(), 10);
}

TEST(ProgressPace, ManyStepsPaintNoMoreOftenThanTheInterval) {
  // 15 steps per room of 2,000 rooms in three seconds of the clock.
  qint64 now = 0;
  CProgressPace pace([&now] { return now / 10; });
  int paints = 0;
  for (int room = 0; room < 2000; ++room) {
    if (pace.Begin(15)) ++paints;
    for (int stage = 0; stage < 15; ++stage) {
      now += 1;
      if (pace.Step(1)) ++paints;
      ASSERT_EQ(pace.Position(), stage + 1);
    }
  }
  // 3,000 ms: the first paint and one per 50 ms after it.
  EXPECT_EQ(paints, 61);
}

}  // namespace
