// The pace of long work's progress: the windows are painted at most once in
// 50 ms of the clock, however many steps come in between.
#include "platform/progresspace.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressPace, PaintsWaitForTheirIntervalWhateverTheWorkReports) {
  qint64 now = 0;
  CProgressPace pace([&now] { return now; });
  const struct {
    qint64 at;
    bool begin;  // work begins, else a step
    bool paint;
  } calls[] = {
      {0, true, true},  // the first call paints
      {10, false, false},
      {20, false, false},
      {49, false, false},
      {50, false, true},  // 50 ms after the last paint
      {60, false, false},
      // The next piece of work paints on the same pace.
      {70, true, false},
      {99, false, false},
      {100, false, true},
      {1000, false, true},
      {1001, false, false},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.at);
    now = call.at;
    EXPECT_EQ(call.begin ? pace.Begin() : pace.Step(), call.paint);
  }
}

TEST(ProgressPace, ManyStepsPaintNoMoreOftenThanTheInterval) {
  // 15 steps per room of 2,000 rooms in three seconds of the clock.
  qint64 now = 0;
  CProgressPace pace([&now] { return now / 10; });
  int paints = 0;
  for (int room = 0; room < 2000; ++room) {
    if (pace.Begin()) ++paints;
    for (int stage = 0; stage < 15; ++stage) {
      now += 1;
      if (pace.Step()) ++paints;
    }
  }
  // 3,000 ms: the first paint and one per 50 ms after it.
  EXPECT_EQ(paints, 61);
}

}  // namespace
