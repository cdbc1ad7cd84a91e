// Rooms and columns a hair off their walls, either side of the geometry
// tolerance: within it they give the take-off of the clean room, past it
// they are laid out as drawn and every cell is traced.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/tolerance.h"
#include "roomtakeoff.h"

namespace {

class WallToleranceTest : public RoomTakeoffTest {
 protected:
  WallToleranceTest() { SetLayout(4, "1200 x 600", "Recessa"); }

  static void ExpectTracedWhole(const Takeoff& t) {
    EXPECT_EQ(t.result, CGridLayout::Result::Done);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.status, CellTraceStatus::Complete);
    EXPECT_NEAR(t.cellArea, t.ceilingArea, 1.0);
  }
};

// A corner just past the tolerance off the right wall of a 9 m room, where a
// float steps by about a micrometre: the wall's two pieces span only a few
// float steps in x.
TEST_F(WallToleranceTest, ACornerJustPastTheToleranceIsTracedWhole) {
  const Takeoff clean = LayOut({{0, 0}, {0, 4000}, {9000, 4000}, {9000, 0}});
  ExpectTracedWhole(clean);
  EXPECT_EQ(clean.cells, 63u);
  for (const double off : {0.0015, 0.00195, 0.0025, 0.003, 0.005}) {
    SCOPED_TRACE(off);
    const Takeoff t = LayOut({{0, 0}, {0, 4000}, {9000, 4000}, {9000 + off, 1500}, {9000, 0}});
    ExpectTracedWhole(t);
    EXPECT_EQ(t.cells, clean.cells);
  }
}

// A column 400 mm square whose left side stands `gap` mm from the left wall
// of a 5 m room.
std::vector<Corners> ColumnOffTheLeftWall(double gap) {
  return {{{gap, 1000}, {gap + 400, 1000}, {gap + 400, 1400}, {gap, 1400}}};
}

const Corners kRoom = {{0, 0}, {0, 4000}, {5000, 4000}, {5000, 0}};

TEST_F(WallToleranceTest, AColumnWithinTheToleranceOfAWallTouchesIt) {
  const Takeoff touching = LayOut(kRoom, ColumnOffTheLeftWall(0));
  ExpectTracedWhole(touching);
  for (const double gap : {1e-9, 0.0005, 0.0009}) {
    SCOPED_TRACE(gap);
    const Takeoff t = LayOut(kRoom, ColumnOffTheLeftWall(gap));
    EXPECT_EQ(t.result, CGridLayout::Result::Done);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.status, CellTraceStatus::Complete);
    EXPECT_EQ(t.cells, touching.cells);
    EXPECT_EQ(t.quantities, touching.quantities);
    EXPECT_EQ(t.cents, touching.cents);
  }
}

TEST_F(WallToleranceTest, AGapPastTheToleranceBetweenAColumnAndAWallIsTracedWhole) {
  for (const double gap : {0.0015, 0.003, 0.01, 0.1, 1.0}) {
    SCOPED_TRACE(gap);
    ExpectTracedWhole(LayOut(kRoom, ColumnOffTheLeftWall(gap)));
  }
}

// The trim of an 18 m perimeter takes whole stock lengths of 3 m. Corners
// within the tolerance of their places are taken onto them: the trim of the
// clean room. Farther off, the walls are as long as they are drawn: a wall
// a hair past two stock lengths takes a third, whose rest no other wall
// needs.
TEST_F(WallToleranceTest, TheTrimOfCornersAHairOffTheirPlacesIsTheTrimOfTheirOwnWalls) {
  const std::string trim = "trim TR Wall angle";
  const Takeoff clean = LayOut({{0, 0}, {0, 3000}, {6000, 3000}, {6000, 0}});
  const struct {
    const char* name;
    Corners room;
    double more;  // stock lengths beyond the clean room's
  } cases[] = {
      {"upper right corner 0.001 mm out in x", {{0, 0}, {0, 3000}, {6000.001, 3000}, {6000, 0}}, 0},
      {"both ends of the bottom wall 0.0009 mm out",
       {{-0.0009, 0}, {0, 3000}, {6000, 3000}, {6000.0009, 0}},
       0},
      {"upper right corner 0.0015 mm out in x",
       {{0, 0}, {0, 3000}, {6000.0015, 3000}, {6000, 0}},
       1},
      {"upper right corner 0.002 mm out in x", {{0, 0}, {0, 3000}, {6000.002, 3000}, {6000, 0}}, 1},
      {"upper left corner 0.0015 mm out in y",
       {{0, 0}, {0, 3000.0015}, {6000, 3000}, {6000, 0}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Takeoff t = LayOut(c.room);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.quantities.at(trim), clean.quantities.at(trim) + c.more);
  }
}

}  // namespace
