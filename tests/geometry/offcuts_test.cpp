#include "geometry/offcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

void Fill(COffcutList* list, std::initializer_list<double> values) {
  for (double v : values) list->AddTail(std::make_unique<double>(v));
}

std::vector<double> Values(const COffcutList& list) {
  std::vector<double> values;
  for (const auto& v : list) values.push_back(*v);
  return values;
}

TEST(OffcutsTest, TakesFromTheFirstLongEnoughOffcutAndPutsTheRestFirst) {
  COffcutList offcuts;
  Fill(&offcuts, {800, 1500, 2000});
  EXPECT_TRUE(TakeLengthFromOffcuts(offcuts, 1000));
  EXPECT_EQ(Values(offcuts), (std::vector<double>{500, 800, 2000}));

  EXPECT_FALSE(TakeLengthFromOffcuts(offcuts, 2500));
  EXPECT_EQ(Values(offcuts), (std::vector<double>{500, 800, 2000}));

  // An exact fit leaves no rest behind.
  EXPECT_TRUE(TakeLengthFromOffcuts(offcuts, 800));
  EXPECT_EQ(Values(offcuts), (std::vector<double>{500, 2000}));
}

TEST(OffcutsTest, ALengthThatIsNotPositiveTakesNothing) {
  COffcutList offcuts;
  Fill(&offcuts, {800, 1500});
  for (double length : {0.0, -5.0, std::nan("")}) {
    EXPECT_FALSE(TakeLengthFromOffcuts(offcuts, length)) << length;
    COffcutList target;
    EXPECT_FALSE(TakeLengthFromOffcutsTo(offcuts, target, length)) << length;
    EXPECT_TRUE(target.IsEmpty());
  }
  EXPECT_EQ(Values(offcuts), (std::vector<double>{800, 1500}));
}

TEST(OffcutsTest, TheRestCanGoToAnotherList) {
  COffcutList source;
  COffcutList target;
  Fill(&source, {800, 1500});
  Fill(&target, {100});
  EXPECT_TRUE(TakeLengthFromOffcutsTo(source, target, 1000));
  EXPECT_EQ(Values(source), (std::vector<double>{800}));
  EXPECT_EQ(Values(target), (std::vector<double>{500, 100}));
  EXPECT_FALSE(TakeLengthFromOffcutsTo(source, target, 900));
  EXPECT_EQ(Values(target), (std::vector<double>{500, 100}));
}

}  // namespace
