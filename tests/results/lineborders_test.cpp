// Where the lines of a family stand from the walls: whole periods in the
// room's width put them on the frame, a leftover puts them half of it (or
// half of it and half a module) from the frame. The width, the period and
// the leftover are those the room's float frame and the float period give,
// compared with their bounds exactly (borderoracle.h), however near a bound
// they lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "borderoracle.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/gridlayout.h"
#include "gridrooms.h"
#include "platform/uiseam.h"

namespace {

using gridrooms::Room;

class LineBordersTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

// Lays `room` out and gives, for each row of its main lines, where the row
// stands past the start its border is measured from (the frame, its angle
// offset and the shift), less whole periods: the border the layout gave it,
// or that and the millimetres a line through a corner was tried on.
std::map<int, double> MainRowBorders(const Room& room, double period) {
  TakeoffSetup s;
  gridrooms::SetUp(s, room);
  CGridLayout::Options options;
  options.services = &s.services;
  options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
  std::map<int, double> out;
  if (CGridLayout(s.system).Run(1, options).result != CGridLayout::Result::Done) return out;
  const CGridSettings& settings = s.system.GetSettings();
  CFPoint min;
  CFPoint max;
  CDPoint leftmost;
  s.system.GetRoofShape().GetBoundingRect(min, max, &leftmost, true);
  // The lowest and the highest end of each row: the row runs between them.
  std::map<int, std::pair<CFPoint, CFPoint>> rows;
  for (const auto& piece : settings.GetMainLines()) {
    for (const CFPoint& p : {piece->GetStart(), piece->GetEnd()}) {
      auto [it, added] = rows.try_emplace(piece->GetNumber(), p, p);
      if (p.y < it->second.first.y) it->second.first = p;
      if (p.y > it->second.second.y) it->second.second = p;
    }
  }
  const double start = static_cast<double>(min.x) + 1.0 +
                       CGridCrossings::GetAngleOffset(min.y - leftmost.y, room.angle) +
                       settings.GetMainRunnerShift();
  for (const auto& [row, ends] : rows) {
    const auto& [low, high] = ends;
    if (high.y == low.y) continue;
    const double x = low.x + (static_cast<double>(high.x) - low.x) * (min.y - low.y) /
                                 (static_cast<double>(high.y) - low.y);
    out[row] = x - start - period * std::floor((x - start) / period);
  }
  return out;
}

// Whole-millimetre rooms at the origin whose width comes within a few
// thousandths of a millimetre of a whole number of slanted periods, over or
// short of it: the leftover is that little, or a period less that little.
// The lines keep half of it from the frame, or half of it and half a module
// where that would leave less than the minimum border, as any leftover
// does: not the lines of whole periods (on the frame for tiles, half a
// module off it for planks).
TEST_F(LineBordersTest, RoomsAHairOffWholePeriodsKeepTheBorderOfTheirLeftover) {
  using namespace gridrooms;
  const Room rows[] = {
      {Rectangle(13127, 4000), kTiles625, 1},    // 21 periods and 0.0005 mm
      {Rectangle(13133, 4000), kTiles625, 2},    // 0.0006 mm short of 21 periods
      {Rectangle(10214, 5000), kTiles600, 3},    // 17 periods and 0.0018 mm
      {Rectangle(25863, 6000), kTiles600, 4},    // 0.0014 mm short of 43 periods
      {Rectangle(34484, 5000), kTiles800, 4},    // 0.0001 mm short of 43 periods
      {Rectangle(25863, 3000), kPlanks300, 4},   // planks, 0.0014 mm short of 86
      {Rectangle(13127, 4000), kTiles625, 179},  // the first room with its grid turned over
  };
  for (const Room& room : rows) {
    SCOPED_TRACE(Describe(room));
    TakeoffSetup s;
    gridrooms::SetUp(s, room);
    const float period = borderoracle::StepOf(s.system.GetSettings(), 0, room.angle);
    const borderoracle::Exact exact =
        borderoracle::BorderOf(s.system.GetSettings(), s.system.GetRoofShape(), 0, room.angle);
    const double border = static_cast<double>(exact.border);
    ASSERT_GT(exact.leftover, 0);
    const std::map<int, double> borders = MainRowBorders(room, period);
    ASSERT_GT(borders.size(), 3u);
    for (const auto& [row, at] : borders) {
      // Past the border by whole periods, and by whole millimetres where a
      // line through a corner was tried on.
      const double past = at - border - period * std::round((at - border) / period);
      const double tried = std::round(past);
      EXPECT_GE(tried, 0.0) << "row " << row << " at " << at << " for " << border;
      EXPECT_LE(tried, 2.0) << "row " << row << " at " << at << " for " << border;
      EXPECT_NEAR(past, tried, 0.02) << "row " << row << " at " << at << " for " << border;
    }
  }
}

// Random whole-millimetre rooms at the origin, 3 to 40 m long, on every
// module and plank and on channels, at random angles and grid shifts: the
// leftover and the border of their main, cross and channel lines are those
// the exact numbers give, to the last bit.
TEST_F(LineBordersTest, RandomRoomsTakeTheExactLeftoverAndBorder) {
  randomroom::Dice dice(4127);
  for (int i = 0; i < 2000; ++i) {
    const Room room = gridrooms::RandomRoom(dice);
    SCOPED_TRACE(gridrooms::Describe(room));
    TakeoffSetup s;
    gridrooms::SetUp(s, room);
    const CGridSettings& settings = s.system.GetSettings();
    const CPolyShape& outline = s.system.GetRoofShape();
    EXPECT_EQ(borderoracle::Check(settings, outline, 0, room.angle), "");
    EXPECT_EQ(borderoracle::Check(settings, outline, 1, room.angle + 90), "");
    if (room.grid.channelDistance > 0.0f) {
      EXPECT_EQ(borderoracle::Check(settings, outline, 2, room.angle + 90), "");
    }
  }
}

}  // namespace
