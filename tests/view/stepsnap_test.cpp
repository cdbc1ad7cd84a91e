// Snapping to the drawing step and the pointer coordinates of the status bar.
#include "view/stepsnap.h"

#include <gtest/gtest.h>

#include "appscopes.h"

namespace {

// Each case snaps to the nearest whole number of steps counted from the origin, and exact halves
// go away from it: 1350 with origin 100 is 2.5 steps of 500 out, so it becomes 100 + 3 × 500 =
// 1600, while 1349 rounds to 2 steps and gives 1100.
TEST(StepSnap, HalvesGoAwayFromTheOrigin) {
  const struct {
    float value, origin;
    double step;
    float expected;
  } cases[] = {
      {749, 0, 500, 500},     {750, 0, 500, 1000},    {-750, 0, 500, -1000},
      {-749, 0, 500, -500},   {0, 0, 500, 0},         {249, 0, 500, 0},
      {250, 0, 500, 500},     {1100, 100, 500, 1100}, {1349, 100, 500, 1100},
      {1350, 100, 500, 1600}, {12.4f, 0, 0.5, 12.5f},
  };
  for (const auto& c : cases) {
    // The trace names the failing case's value, origin and step.
    SCOPED_TRACE(testing::Message() << c.value << " origin " << c.origin << " step " << c.step);
    EXPECT_FLOAT_EQ(CStepSnap::SnapCoordinate(c.value, c.origin, c.step), c.expected);
  }
}

// A step of zero or below leaves that axis unsnapped, and each axis takes its own step.
TEST(StepSnap, NoStepMeansNoSnapping) {
  for (double step : {0.0, -500.0}) {
    const CFPoint p = CStepSnap::Snap(CFPoint(749, -751), CFPoint(0, 0), step, step);
    EXPECT_FLOAT_EQ(p.x, 749);
    EXPECT_FLOAT_EQ(p.y, -751);
  }
  // Each axis on its own.
  const CFPoint p = CStepSnap::Snap(CFPoint(749, 749), CFPoint(0, 0), 0.0, 500.0);
  EXPECT_FLOAT_EQ(p.x, 749);
  EXPECT_FLOAT_EQ(p.y, 500);
}

// For unit 0 fractions are cut toward zero: 1234.9 gives 1234, -20.5 gives -20 and -0.5 gives 0.
// The last case shows huge values printed in full rather than overflowing.
TEST(StepSnap, CoordinateTextPerUnit) {
  const struct {
    int unit;
    CFPoint point;
    const char* expected;
  } cases[] = {
      {0, CFPoint(1234.9f, -20.5f), "x: 1234,y: -20"},
      {1, CFPoint(1900, 2100), "x: 1,y: 2"},
      {2, CFPoint(25.4f, 50.8f), "x: 1.00,y: 2.00"},
      {3, CFPoint(610, 0), "x: 2,y: 0"},
      {0, CFPoint(-0.5f, 0.5f), "x: 0,y: 0"},
      // A pointer far beyond the drawing, past what any integer holds.
      {0, CFPoint(1e30f, -1e20f), "x: 1000000015047466219876688855040,y: -100000002004087734272"},
  };
  for (const auto& c : cases) {
    UnitsScope units(c.unit);
    EXPECT_EQ(CStepSnap::CoordinateText(c.point, CFPoint(0, 0), c.unit), QString(c.expected));
  }
  // Measured from the origin given.
  EXPECT_EQ(CStepSnap::CoordinateText(CFPoint(1500, 500), CFPoint(500, 500), 0),
            QString("x: 1000,y: 0"));
}

}  // namespace
