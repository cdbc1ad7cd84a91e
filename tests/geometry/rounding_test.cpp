#include "geometry/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/fpoint.h"

namespace {

TEST(RoundingTest, OnlyTheFirstDroppedDigitDecides) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {2.3449, 2, 2.34},   // the 9 behind the 4 does not count
      {2.345, 2, 2.35},    // 234.50000000000003
      {-2.345, 2, -2.35},  // away from zero
      {1.005, 2, 1.0},     // 100.49999999999999
      {12.375, 2, 12.38},  // money: 1237.5
      {2.476, 2, 2.48},     {-0.5, 0, -1.0},
      {0.49, 0, 0.0},       {1500.5, 0, 1501.0},  // half up, not to even
      {2.5, 0, 3.0},        {1250.0, -2, 1300.0},
      {1234.5, -1, 1230.0}, {7.0, 3, 7.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfUp(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
  }
  EXPECT_EQ(RoundTo2Decimals(12.375), 12.38);
  EXPECT_EQ(RoundTo2Decimals(-0.125), -0.13);
}

TEST(RoundingTest, ValuesThatCannotBeScaledComeBackUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(RoundHalfUp(std::nan(""), 2)));
  EXPECT_EQ(RoundHalfUp(inf, 2), inf);
  EXPECT_EQ(RoundHalfUp(-inf, 0), -inf);
  EXPECT_EQ(RoundHalfUp(1e300, 10), 1e300);  // the scaled value overflows
  EXPECT_EQ(RoundHalfUp(1.5, 400), 1.5);     // so does the scale
  EXPECT_EQ(RoundHalfUp(5.0, -400), 5.0);    // the scale underflows to 0
}

TEST(RoundingTest, RoundPointStoresBothCoordinatesAsFloats) {
  CFPoint p(1.23456, -2.345);
  RoundPoint(&p, 2);
  EXPECT_EQ(p.x, 1.23f);
  EXPECT_EQ(p.y, -2.35f);
  RoundPoint(nullptr, 2);  // ignored
}

TEST(RoundingTest, MaxValueReturnsTheFirstOfEqualValues) {
  EXPECT_EQ(MaxValue(1.0, 2.0), 2.0);
  EXPECT_EQ(MaxValue(3.0, 2.0), 3.0);
  // 0.0 and -0.0 compare equal: the first one comes back.
  EXPECT_FALSE(std::signbit(MaxValue(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MaxValue(-0.0, 0.0)));
}

// Moving a float on by 1 mm: the nearest float where that moves it (as the
// layout has always moved a line), the next float above where it would not.
TEST(RoundingTest, AFloatMovedOnAlwaysMoves) {
  const float far = 16777216.0f;  // 2^24: floats step by 2 from here
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    float moved;
  } cases[] = {
      {1200.0f, 1201.0f},
      {-3.5f, -2.5f},
      {1200.3f, static_cast<float>(1200.3f + 1.0)},  // rounded as before
      {8388607.5f, 8388608.0f},                      // 2^23 - 0.5, ties to even
      {far - 1, far},
      {far, far + 2},      // 2^24 + 1 rounds back to 2^24
      {far + 2, far + 4},  // and 2^24 + 3 on to 2^24 + 4
      {-far, -far + 1},
      {inf, inf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FloatMovedOn(c.value, 1.0), c.moved);
  }
  EXPECT_TRUE(std::isnan(FloatMovedOn(std::numeric_limits<float>::quiet_NaN(), 1.0)));
}

}  // namespace
