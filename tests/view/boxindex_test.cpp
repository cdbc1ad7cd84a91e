// The boxes an index finds near a box are those that share a point with
// it, as looking at every box would find them.
#include "view/boxindex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/polyshape.h"

namespace {

using Box = CBoxIndex::Box;

// Every box that shares a point with `box`, and every box that is not
// finite; none for an empty box.
std::vector<std::size_t> Plain(const std::vector<Box>& boxes, const Box& box) {
  std::vector<std::size_t> out;
  if (box.empty) return out;
  const auto finite = [](const Box& b) {
    return std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) &&
           std::isfinite(b.maxY);
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    if (b.empty) continue;
    if (!finite(b) || !finite(box) ||
        (b.minX <= box.maxX && box.minX <= b.maxX && b.minY <= box.maxY && box.minY <= b.maxY))
      out.push_back(i);
  }
  return out;
}

}  // namespace

TEST(BoxIndex, FindsWhatLookingAtEveryBoxFinds) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Box> boxes = {
      {0, 0, 7000, 6000, false},
      {7000, 0, 9000, 6000, false},             // touches the first along a wall
      {9000, 6000, 9500, 6500, false},          // touches the second at a corner
      {-50000, -50000, 900000, 900000, false},  // a hall over everything
      {0, 0, 0, 0, true},                       // no corners
      {nan, 0, 100, 100, false},                // a corner that is not a number
      {0, -inf, 100, 100, false},
      {-12000.5, -3000, -11000, -2000.25, false},
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(-100000, 100000), side(0, 12000);
  for (int i = 0; i < 300; ++i) {
    const double x = at(random), y = at(random);
    boxes.push_back({x, y, x + side(random), y + side(random), false});
  }
  const CBoxIndex index(boxes);
  std::vector<Box> questions = boxes;
  questions.push_back({7000, 6000, 7000, 6000, false});  // a point on two corners
  questions.push_back({9000.0001, 6500.0001, 9100, 6600, false});
  questions.push_back({-1e9, -1e9, 1e9, 1e9, false});
  questions.push_back({nan, nan, nan, nan, false});
  for (std::size_t q = 0; q < questions.size(); ++q)
    EXPECT_EQ(index.Touching(questions[q]), Plain(boxes, questions[q])) << q;
}

TEST(BoxIndex, BoxOfAnOutline) {
  CPolyShape shape;
  EXPECT_TRUE(CBoxIndex::Of(shape).empty);
  for (const auto& [x, y] : {std::pair{100.0f, -20.0f}, {-5.0f, 40.0f}, {30.0f, 0.0f}})
    shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  const Box box = CBoxIndex::Of(shape);
  EXPECT_FALSE(box.empty);
  EXPECT_EQ(box.minX, -5);
  EXPECT_EQ(box.maxX, 100);
  EXPECT_EQ(box.minY, -20);
  EXPECT_EQ(box.maxY, 40);
  shape.GetPointList().AddTail(
      std::make_unique<CDPoint>(std::numeric_limits<float>::quiet_NaN(), 0.0f));
  EXPECT_TRUE(std::isnan(CBoxIndex::Of(shape).maxX));
}
