#include "shell/zoomboxmodel.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomBoxModelTest, ReadsTypedNumbersWithOrWithoutPercentAndKeepsThemInRange) {
  const CZoomBoxModel graphic(CZoomBoxModel::kMaxGraphicPercent);
  struct Case {
    const char* text;
    int percent;  // -1: refused
  };
  const Case cases[] = {
      {"50", 50},  // not completed to anything longer
      {"50%", 50},
      {" 75 % ", 75},
      {"100", 100},
      {"12.6", 13},   // rounded to a whole percent
      {"12,4%", 12},  // a decimal comma as typed in many countries
      {"0", 1},       // below the range: the smallest zoom
      {"-5%", 1},
      {"99999%", 20000},  // above it: the largest
      {"999999999", 20000},
      {"abc", -1},
      {"abc%", -1},
      {"5 0", -1},
      {"%50", -1},
      {"50%%", -1},
      {"", -1},
      {"%", -1},
      {"1e3", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(graphic.Confirm(QString::fromUtf8(c.text)).value_or(-1), c.percent);
  }
  // The text sizes have a range of their own.
  EXPECT_EQ(CZoomBoxModel(CZoomBoxModel::kMaxTextPercent).Confirm("5000%").value_or(-1), 1000);
}

TEST(ZoomBoxModelTest, ShowsTheValueAppliedLast) {
  CZoomBoxModel model(CZoomBoxModel::kMaxGraphicPercent);
  EXPECT_EQ(model.AppliedText(), "100%");
  model.SetApplied(91);
  EXPECT_EQ(model.Applied(), 91);
  EXPECT_EQ(model.AppliedText(), "91%");
}

}  // namespace
