// Room heights typed on the Data Window page.
#include "acoustic/heighttext.h"

#include <gtest/gtest.h>

#include <array>

#include "acoustic/acousticroomtype.h"
#include "acoustic/chartrenderer.h"

namespace {

// With the metric flag, a fallback of 2500 and nothing displayed: empty or zero text reads as 0.
// Malformed, comma or negative text fails and carries the fallback 2500. Only two decimals of
// metres count, so "2.505" gives 2500 and "2.51" gives 2510.
TEST(HeightText, MetricReadings) {
  struct Case {
    const char* text;
    bool ok;
    double height;
  } cases[] = {
      {"", true, 0},       {"0", true, 0},        {"0.00", true, 0},     {"00", false, 2500},
      {"0.", false, 2500}, {"0,5", false, 2500},  {"high", false, 2500}, {"-3", false, 2500},
      {"3", true, 3000},   {"2.505", true, 2500}, {"2.51", true, 2510},  {" 3.2m", true, 3200},
  };
  for (const auto& c : cases) {
    const HeightReading r = ReadHeightText(c.text, true, 2500, 0);
    EXPECT_EQ(r.ok, c.ok) << c.text;
    EXPECT_DOUBLE_EQ(r.height, c.height) << c.text;
  }
}

// A typed imperial height that differs from the displayed 8.2 ft by less than 0.01 ft keeps the
// displayed value. A real change such as 10 replaces it.
TEST(HeightText, ImperialChangesUnderAHundredthOfAFootAreIgnored) {
  const double displayed = 8.2;
  HeightReading r = ReadHeightText("8.205", false, 2499.0, displayed);
  EXPECT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.displayed, displayed);
  EXPECT_NEAR(r.height, 8.2 * 304.8, 1e-9);  // re-derived from the displayed height
  r = ReadHeightText("10", false, 2499.0, displayed);
  EXPECT_DOUBLE_EQ(r.displayed, 10.0);
  // Feet become millimetres exactly as lengths typed on the drawing do.
  EXPECT_EQ(r.height, 3048.0000000001146);
}

// The 24 values run as four series of six bands: times, the second list, the range maxima, then
// the minima. Index 8 is the second list's third band (1.5), and indices 14 and 20 are the 500 Hz
// maximum and minimum. The seventh input is never charted, so the maximum is 6.
TEST(ReverberationChart, FillsFourSeriesOfSixBands) {
  CChartRenderer chart;
  chart.AddChartValue(9, "old");
  AcousticRoomType range;
  range.F500_MIN = 0.4;
  range.F500_MAX = 0.8;
  FillReverberationChart(chart, {1, 2, 3, 4, 5, 6, 7}, {0.5, 1, 1.5, 2, 2.5, 3, 3.5}, &range);
  ASSERT_EQ(chart.Values().size(), 24u);
  EXPECT_EQ(chart.Values()[3].label, "1000");
  EXPECT_DOUBLE_EQ(chart.Values()[8].value, 1.5);
  EXPECT_DOUBLE_EQ(chart.Values()[14].value, 0.8);
  EXPECT_DOUBLE_EQ(chart.Values()[20].value, 0.4);
  EXPECT_DOUBLE_EQ(chart.Maximum(), 6.0);  // the earlier values are gone
  FillReverberationChart(chart, {}, {}, nullptr);
  EXPECT_DOUBLE_EQ(chart.Sum(), 0.0);
}

}  // namespace
