// The runners are cut into stock lengths, and the hangers placed along
// them, in steps that truncate what each step measures: a step that comes
// out 3492.98866 mm along x is 3492 mm, however near the next millimetre
// it lies. The cross tees are long or short by their length as measured,
// and the stock lengths counted by the lengths of the pieces, with nothing
// allowed at either bound. The layout's kinds, pieces, marks and stock
// lengths are compared with those worked out again from the same split
// lines in exact numbers (cutoracle.h), room for room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ceiling/gridlayout.h"
#include "cutoracle.h"
#include "geometry/geomfunctions.h"
#include "gridrooms.h"
#include "platform/uiseam.h"
#include "randomroom.h"
#include "roomlayout.h"

namespace {

using gridrooms::kChannels;
using gridrooms::kTiles600;
using gridrooms::kTiles625;
using gridrooms::Rectangle;
using gridrooms::Room;

struct Layout {
  CGridLayout::Result result = CGridLayout::Result::Skipped;
  cutoracle::Check check;
  cutoracle::SplitLines split;
};

std::string Text(const CFPoint& p) { return cutoracle::Text(p); }

// Lays `room` out and compares its pieces and hanger marks with the exact
// cut of the lines it split.
Layout LayOutAndCompare(const Room& room) {
  TakeoffSetup s;
  PriceRoomTakeoff(s);
  gridrooms::SetUp(s, room);

  Layout out;
  CGridLayout::Options options;
  options.buildPanelCells = false;
  options.services = &s.services;
  options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
  options.linesSplit = cutoracle::Keep(&out.split);
  options.linesHung = cutoracle::KeepCut(&out.split);
  out.result = CGridLayout(s.system).Run(1, options).result;
  if (out.result == CGridLayout::Result::Done)
    out.check = cutoracle::CheckLayout(s.system, out.split);
  return out;
}

class CutStepsTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

}  // namespace

// One stock length of the 32,000 x 7,300 room on 600 x 600 at 104 degrees:
// its step along x works out at 3492.98866 mm, which is 3492 mm.
TEST(CutStepsGeometry, AStepJustShortOfAWholeMillimetreIsTruncated) {
  const CFPoint from(18609.0f, 5412.06836f);
  const CFPoint toward(11039.7314f, 7300.0f);
  CFPoint p;
  ASSERT_TRUE(PointAtDistanceOnLine(from, toward, 3600.0, &p, true));
  CFPoint exact;
  ASSERT_TRUE(cutoracle::PointAt(from, toward, 3600.0, &exact));
  EXPECT_EQ(exact.x, 18609.0f - 3492.0f);
  EXPECT_EQ(p.x, exact.x);
  EXPECT_EQ(p.y, exact.y);
}

// Steps whose exact value is whole, worked out in doubles that may come out
// a hair below it: 3-4-5 slopes, a slope of one, axis-parallel lines.
TEST(CutStepsGeometry, AStepWholeButForItsRoundingIsThatWholeMillimetre) {
  const struct {
    CFPoint a, b;
    double d;
    CFPoint expected;
  } rows[] = {
      {{0, 0}, {3000, 4000}, 5000, {3000, 4000}},
      {{0, 0}, {-3000, 4000}, 2500, {-1500, 2000}},
      {{10, 20}, {10 + 3 * 7, 20 - 4 * 7}, 35, {31, -8}},
      {{0, 0}, {0, -3600}, 3600, {0, -3600}},
      {{0, 0}, {7200, 0}, 3600, {3600, 0}},
      {{0.5f, 0.25f}, {1200.5f, 1600.25f}, 1000, {600.5f, 800.25f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Text(row.a) + " to " + Text(row.b));
    CFPoint p;
    EXPECT_TRUE(PointAtDistanceOnLine(row.a, row.b, row.d, &p, true));
    EXPECT_EQ(p.x, row.expected.x);
    EXPECT_EQ(p.y, row.expected.y);
    CFPoint exact;
    EXPECT_TRUE(cutoracle::PointAt(row.a, row.b, row.d, &exact));
    EXPECT_EQ(exact.x, row.expected.x);
    EXPECT_EQ(exact.y, row.expected.y);
  }
}

// The rooms found cut a millimetre long, with the hangers the exact cut
// gives them, wherever that count is known.
TEST_F(CutStepsTest, LongSlantedRoomsAreCutAndHungAsTheExactStepsGive) {
  const struct {
    const char* name;
    Room room;
    size_t hangers;
  } rows[] = {
      {"32000 x 7300", {Rectangle(32000, 7300), kTiles600, 104}, 196},
      {"32769 x 7300", {Rectangle(32769, 7300), kTiles600, 104}, 207},
      {"39269 x 8213", {Rectangle(39269, 8213), kTiles600, 104}, 0},
      {"32000 x 7300 evenly", {Rectangle(32000, 7300), kTiles600, 104, 1}, 0},
      {"32768 x 7300 at 14", {Rectangle(32768, 7300), kTiles625, 14}, 0},
      {"32766 x 7300 at 14", {Rectangle(32766, 7300), kTiles625, 14}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Layout l = LayOutAndCompare(row.room);
    ASSERT_EQ(l.result, CGridLayout::Result::Done);
    EXPECT_EQ(l.check.difference, "");
    if (row.hangers > 0) {
      EXPECT_EQ(l.check.hangers, row.hangers);
    }
  }
}

// Long rooms on H4J4 with a cross-tee piece a hundredth of a millimetre or
// less past the short cross tee's bound (600 + 5 mm): it is a long cross
// tee, and the stock lengths follow (where pinned, the short cross tees'
// stock lengths; with the 5 % waste the take-off orders 19 and 36).
TEST_F(CutStepsTest, CrossTeesJustPastTheShortBoundAreLong) {
  const Corners ell = {{0, 0}, {0, 4053}, {36272, 4053}, {36272, 2999}, {38207, 2999}, {38207, 0}};
  const struct {
    const char* name;
    Room room;
    int64_t shortTeeStock;  // 0: not pinned
  } rows[] = {
      {"38903 x 5285 at 226", {Rectangle(38903, 5285), kChannels, 226, 0, 415, 558}, 0},
      {"an L 38207 long at 159", {ell, kChannels, 159}, 18},
      {"35374 x 5444 at 123", {Rectangle(35374, 5444), kChannels, 123}, 34},
      {"38730 x 8081 at 82, evenly", {Rectangle(38730, 8081), kChannels, 82, 1, 332, 476}, 0},
      {"16346 x 7374 at 113, evenly", {Rectangle(16346, 7374), kChannels, 113, 1, 589, 63}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Layout l = LayOutAndCompare(row.room);
    ASSERT_EQ(l.result, CGridLayout::Result::Done);
    EXPECT_EQ(l.check.difference, "");
    if (row.shortTeeStock > 0) {
      EXPECT_EQ(l.check.stock.shortTees.count, row.shortTeeStock);
    }
  }
}

// The piece of the first room above that was found: 605.0133 mm long, a
// long cross tee.
TEST_F(CutStepsTest, APieceAHundredthPastTheShortBoundIsALongCrossTee) {
  const Layout l = LayOutAndCompare({Rectangle(38903, 5285), kChannels, 226, 0, 415, 558});
  ASSERT_EQ(l.result, CGridLayout::Result::Done);
  const CFPoint from(24183.201f, 4849.8066f);
  const CFPoint to(23762.906f, 5285.0f);
  int found = 0;
  for (const cutoracle::Pieces* list : {&l.split.main, &l.split.cross})
    for (const cutoracle::Piece& p : *list) {
      if (!(p.start == from && p.end == to) && !(p.start == to && p.end == from)) continue;
      ++found;
      EXPECT_GT(Distance(p.start, p.end), 605.0f);
      EXPECT_EQ(p.kind, CCeils::KindLongCrossTee);
    }
  EXPECT_EQ(found, 1);
}

// Random whole-millimetre rooms at the origin, 3 to 40 m long, on every
// module and plank, at random angles and grid shifts, in both spacing
// modes: each is cut and hung, its cross tees sorted into long and short,
// and its stock lengths counted as the exact steps give.
TEST_F(CutStepsTest, RandomRoomsAreCutAndHungAsTheExactStepsGive) {
  randomroom::Dice dice(8301);
  for (int i = 0; i < 2000; ++i) {
    const Room room = gridrooms::RandomRoom(dice);
    SCOPED_TRACE(gridrooms::Describe(room));
    const Layout l = LayOutAndCompare(room);
    if (l.result != CGridLayout::Result::Done) continue;
    EXPECT_EQ(l.check.difference, "");
  }
}
