// The take-off of a room does not depend on how its straight walls are
// split: rooms with collinear corners, or with corners a hair off, give the
// take-off of the clean room.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "roomtakeoff.h"

namespace {

// The corners of a w x h rectangle from (0, 0), clockwise from the lower
// left corner; the wall from corner `wall` on gets `extra` corners `step` mm
// apart from its start.
Corners Rectangle(double w, double h, int wall = 0, int extra = 0, double step = 1.0) {
  const Corners real = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  Corners out;
  for (int i = 0; i < 4; ++i) {
    const auto [x0, y0] = real[i];
    const auto [x1, y1] = real[(i + 1) % 4];
    out.emplace_back(x0, y0);
    if (i != wall) continue;
    const double length = std::hypot(x1 - x0, y1 - y0);
    for (int k = 1; k <= extra; ++k)
      out.emplace_back(x0 + (x1 - x0) * k * step / length, y0 + (y1 - y0) * k * step / length);
  }
  return out;
}

// Every wall cut into `pieces` pieces (all of about 1 mm when 0).
Corners Pieces(double w, double h, int pieces = 0) {
  const Corners real = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  Corners out;
  for (int i = 0; i < 4; ++i) {
    const auto [x0, y0] = real[i];
    const auto [x1, y1] = real[(i + 1) % 4];
    const int n = pieces > 0 ? pieces : static_cast<int>(std::hypot(x1 - x0, y1 - y0));
    for (int k = 0; k < n; ++k) out.emplace_back(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n);
  }
  return out;
}

Corners Circle(double radius, int corners) {
  Corners out;
  for (int i = 0; i < corners; ++i) {
    const double a = -2 * std::numbers::pi * i / corners;
    out.emplace_back(5000 + radius * std::cos(a), 5000 + radius * std::sin(a));
  }
  return out;
}

class SplitWallsTest : public RoomTakeoffTest {};

TEST_F(SplitWallsTest, CollinearCornersAndNoiseGiveTheTakeoffOfTheCleanRoom) {
  Corners offInX = Rectangle(7300, 5100);
  offInX[1].first = 1e-11;  // the upper left corner
  Corners offAtOrigin = Rectangle(7300, 5100);
  offAtOrigin[0].first = 1e-11;
  const struct {
    const char* name;
    Corners room;
  } cases[] = {
      {"walls of 1 mm pieces", Pieces(7300, 5100)},
      {"300 collinear corners 1 mm apart", Rectangle(7300, 5100, 3, 300)},
      {"600 collinear corners 1 mm apart", Rectangle(7300, 5100, 0, 600)},
      {"20,003 corners", Rectangle(7300, 5100, 2, 19999, 5100.0 / 20000)},
      {"5,000 pieces a wall", Pieces(7300, 5100, 5000)},
      {"a corner 1e-11 mm off in x", offInX},
      {"the first corner 1e-11 mm off in x", offAtOrigin},
  };
  for (const char* module : {"1200 x 600", "600 x 600"}) {
    SCOPED_TRACE(module);
    SetLayout(4, module, "Recessa");
    const Takeoff clean = LayOut(Rectangle(7300, 5100));
    ASSERT_EQ(clean.result, CGridLayout::Result::Done);
    EXPECT_EQ(clean.messages, 0u);
    if (std::string(module) == "1200 x 600") {
      EXPECT_EQ(clean.cells, 63u);
      EXPECT_EQ(clean.quantities.at("panels FP Flatpan"), 67.0);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const Takeoff split = LayOut(c.room);
      EXPECT_EQ(split.result, CGridLayout::Result::Done);
      EXPECT_EQ(split.messages, 0u);
      EXPECT_EQ(split.cells, clean.cells);
      EXPECT_DOUBLE_EQ(split.area, clean.area);
      EXPECT_EQ(split.quantities, clean.quantities);
      // The room keeps the corners it was given.
      EXPECT_EQ(system.GetRoofShape().GetPointCount(), static_cast<int>(c.room.size()));
    }
  }
}

// A circle of 4 m radius in 10,000 pieces of 2.5 mm gives the take-off of
// the same circle in 2,000 pieces of 12.6 mm (within 0.005 mm of the true
// circle); in whole millimetres, as a drawing imported gives it, its cells.
TEST_F(SplitWallsTest, AFinelyDrawnCircleGivesTheTakeoffOfACoarserOne) {
  Corners whole;
  for (auto [x, y] : Circle(4000, 10000)) {
    const std::pair<double, double> p(std::round(x), std::round(y));
    if (whole.empty() || whole.back() != p) whole.push_back(p);
  }
  for (const char* module : {"1200 x 600", "600 x 600"}) {
    SCOPED_TRACE(module);
    SetLayout(4, module, "Recessa");
    const Takeoff coarse = LayOut(Circle(4000, 2000));
    ASSERT_EQ(coarse.result, CGridLayout::Result::Done);
    EXPECT_EQ(coarse.messages, 0u);
    // Some 140 whole modules of 0.36 m² in 50.3 m², and the cut ones.
    EXPECT_GT(coarse.cells, 50.3e6 / 1200 / 600);
    const Takeoff fine = LayOut(Circle(4000, 10000));
    EXPECT_EQ(fine.result, CGridLayout::Result::Done);
    EXPECT_EQ(fine.messages, 0u);
    EXPECT_EQ(fine.cells, coarse.cells);
    EXPECT_NEAR(fine.area, coarse.area, 1e-5 * coarse.area);
    EXPECT_EQ(fine.quantities, coarse.quantities);
    const Takeoff rounded = LayOut(whole);
    EXPECT_EQ(rounded.result, CGridLayout::Result::Done);
    EXPECT_EQ(rounded.messages, 0u);
    EXPECT_EQ(rounded.cells, coarse.cells);
  }
}

}  // namespace
