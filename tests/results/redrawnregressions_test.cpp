// Rooms that fuzz_room_redrawn found taken off otherwise once redrawn within
// the geometry tolerance: a corner given twice or twice within the
// tolerance, corners moved by a hair, the whole moved by whole metres. Each
// row is the clean room at the origin and the redrawn room as the fuzz
// program printed it (corners as stored, in floats; some brought to rounder
// sizes that fail alike), with the grid it was laid out under. The redrawn
// room gives the clean room's cells, quantities and money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geometry/tolerance.h"
#include "platform/uiseam.h"
#include "roomlayout.h"

namespace {

struct Redrawn {
  std::string name;
  const char* module;
  int angle;
  Corners clean;
  Corners redrawn;
  // The column standing in the room, if any, clean and redrawn.
  Corners cleanColumn = {};
  Corners redrawnColumn = {};
};

// An octagon with a column, whose long tees on 800 x 800 at 63 degrees
// turn on float noise: laid out in other floats, it gets another count.
const Corners kOctagon = {{5181, -152},  {6019, -152},  {11152, 2495}, {11152, 5807},
                          {7035, 11152}, {4230, 11152}, {-152, 9654},  {-152, 1279}};
const Corners kOctagonColumn = {{9619, 2573}, {10566, 2573}, {10566, 3520}, {9619, 3520}};

// `corners` with `corner` put in before the one at `index`.
Corners WithCornerBefore(Corners corners, size_t index, std::pair<double, double> corner) {
  corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(index), corner);
  return corners;
}

const Redrawn kRooms[] = {
    // A corner given again a hair off whole millimetres, or one put on a
    // slanted wall, is put onto its corner or wall in the frame. Where it was
    // stored, the move into the frame was not exact, and the room was laid
    // out along that axis as it lay: other floats than the clean room's, and
    // long tees packed first fit from offcuts turned on them (180 against
    // 176 far out).
    {"a corner given again a hair off, 1 km out",
     "800 x 800",
     63,
     kOctagon,
     {{1048181, -152},
      {1049019, -151.939163},
      {1049019, -152},
      {1054152, 2495},
      {1054152, 5807},
      {1050035, 11152},
      {1047230, 11152},
      {1042848, 9654},
      {1042848, 1279}},
     kOctagonColumn,
     {{1052619, 2573}, {1053566, 2573}, {1053566, 3520}, {1052619, 3520}}},
    {"a corner given again a hair off, near the origin", "800 x 800", 63, kOctagon,
     WithCornerBefore(kOctagon, 1, {6019, -151.9995}), kOctagonColumn, kOctagonColumn},
    {"a corner put on a slanted wall a third of a millimetre off, near the origin", "800 x 800", 63,
     kOctagon, WithCornerBefore(kOctagon, 2, {7730, 730.333333}), kOctagonColumn, kOctagonColumn},
    // Across zero, corners off whole millimetres past half the tolerance and
    // one put on a slanted wall: moved into a frame a metre lower, the far
    // side of the room went to coarser floats, and the corner on the wall
    // came off it (an extra wall angle).
    {"an octagon across zero with a corner put on a slanted wall",
     "600 x 600",
     0,
     {{3200, -152},
      {-152, 3326},
      {-152, 7800},
      {3200, 11152},
      {7800, 11152},
      {11152, 8054},
      {11152, -152}},
     {{3199.99927, -152.000671},
      {-152.000351, 3325.99976},
      {-152.000351, 7799.99951},
      {3199.99976, 11152},
      {7799.99951, 11152},
      {7867.03955, 11090.0391},
      {11152, 8053.99951},
      {11152, -152.000366}}},
    // A corner given twice.
    {"an L with its inner corner given twice",
     "600 x 600",
     0,
     {{4800, 2800}, {3000, 2800}, {3000, 800}, {0, 800}, {0, 0}, {4800, 0}},
     {{4800, 2800}, {3000, 2800}, {3000, 2800}, {3000, 800}, {0, 800}, {0, 0}, {4800, 0}}},
    {"an L with an outer corner given twice",
     "1200 x 300",
     30,
     {{6700, 0}, {6700, 8500}, {4200, 8500}, {4200, 9300}, {0, 9300}, {0, 0}},
     {{6700, 0}, {6700, 8500}, {4200, 8500}, {4200, 9300}, {0, 9300}, {0, 9300}, {0, 0}}},
    {"a triangle with a corner given twice",
     "600 x 1200",
     30,
     {{4400, 0}, {8700, 2100}, {0, 0}},
     {{4400, 0}, {8700, 2100}, {8700, 2100}, {0, 0}}},
    {"a triangle with a corner given three times",
     "800 x 800",
     42,
     {{755, 7842}, {2945, 600}, {9330, 63}},
     {{755, 7842}, {755, 7842}, {755, 7842}, {2945, 600}, {9330, 63}}},
    // Every cell traced, but not a panel counted.
    {"a 1200 x 1000 room with a corner given twice",
     "600 x 600",
     0,
     {{0, 1000}, {0, 0}, {1200, 0}, {1200, 1000}},
     {{0, 1000}, {0, 1000}, {0, 0}, {1200, 0}, {1200, 1000}}},

    // A second corner within the tolerance of a corner.
    {"a triangle with a second corner half the tolerance from its apex",
     "600 x 1200",
     45,
     {{3000, 3792}, {8000, 0}, {0, 0}},
     {{3000, 3792}, {2999.99951, 3791.99951}, {8000, 0}, {0, 0}}},
    {"a room with a second corner half the tolerance from a corner",
     "675 x 675",
     2,
     {{0, 7274}, {6787, 7274}, {6787, 0}, {2222, 0}, {0, 131}},
     {{0, 7274}, {-0.000499038666, 7273.99951}, {6787, 7274}, {6787, 0}, {2222, 0}, {0, 131}}},

    // Refused: the outline is taken to cross itself.
    {"a triangle with its apex drawn as two corners within the tolerance",
     "600 x 600",
     0,
     {{3000, 5000}, {6720, 0}, {0, 0}},
     {{3000.00049, 5000.00049}, {2999.99951, 4999.99951}, {6720, 0}, {0, 0}}},

    // Corners moved by half the tolerance.
    {"a triangle with its apex moved by half the tolerance, losing cells",
     "1200 x 1200",
     0,
     {{3000, 5000}, {3400, 0}, {200, 0}},
     {{2999.99951, 4999.99951}, {3400, 0}, {200, 0}}},
    {"a room with a corner moved a quarter of the tolerance, its pieces at the packing slack",
     "1200 x 300",
     17,
     {{3165, 0}, {0, 1638}, {0, 11530}, {11339, 11530}, {11339, 0}},
     {{3165, 0}, {0, 1638}, {-0.00028, 11530}, {11339, 11530}, {11339, 0}}},
    {"an octagon with a corner moved by half the tolerance, a piece a hair past an offcut",
     "600 x 600",
     0,
     {{4500, 0},
      {6000, 0},
      {10200, 3100},
      {10200, 6900},
      {9900, 8700},
      {3100, 8700},
      {0, 5100},
      {0, 1600}},
     {{4499.99951, -0.000499999966},
      {6000, 0},
      {10200, 3100},
      {10200, 6900},
      {9900, 8700},
      {3100, 8700},
      {0, 5100},
      {0, 1600}}},
    {"2401 x 4000 a hair wider",
     "600 x 600",
     0,
     {{0, 0}, {0, 4000}, {2401, 4000}, {2401, 0}},
     {{0, 0}, {0, 4000}, {2401.00049, 3999.99951}, {2401.00049, -0.000499999966}}},
    {"a triangle with its apex moved by half the tolerance",
     "500 x 500",
     0,
     {{3000, 5000}, {8000, 0}, {0, 0}},
     {{2999.99951, 4999.99951}, {8000, 0}, {0, 0}}},

    // Far out, with corners a hair off: within half the tolerance there,
    // where the drawing may have rounded them.
    {"a square metre 2 km out with a corner a float step off",
     "500 x 500",
     115,
     {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}},
     {{1047999.94, -2097000}, {1048000, -2096000}, {1049000, -2096000}, {1049000, -2097000}}},
    {"a room 1 km out with a corner inserted a float step off a wall",
     "600 x 1200",
     15,
     {{0, 0}, {0, 11500}, {7900, 11500}, {11500, 8700}, {11500, 0}},
     {{1042000, 1042000},
      {1042000.06, 1042230},
      {1042000, 1053500},
      {1049900, 1053500},
      {1053500, 1050700},
      {1053500, 1042000}}},
    {"a triangle 1 km out with its apex given again a float step off",
     "600 x 1200",
     7,
     {{2500, 8000}, {4500, 4600}, {3800, 4500}},
     {{1048500, 1052000}, {1048499.94, 1052000}, {1050500, 1048600}, {1049800, 1048500}}},
    {"a triangle 2 km out with a corner 0.04 mm off",
     "625 x 625",
     0,
     {{2500, 4783}, {1794, 2200}, {0, 0}},
     {{2499.9563, 2096783}, {1794, 2094200}, {0, 2092000}}},
    {"a room 1 km out with a corner inserted beside a corner, a float step off",
     "1200 x 600",
     87,
     {{0, 8296}, {1007, 8296}, {1007, 0}, {312, 0}, {0, 1986}},
     {{1048000, 1052296},
      {1049007, 1052296},
      {1049007, 1044000},
      {1048989.38, 1044000.06},
      {1048312, 1044000},
      {1048000, 1045986}}},
    {"a room 1 km out with a corner given again a float step beside it",
     "1200 x 1200",
     303,
     {{22, 681}, {512, 64}, {9100, 164}, {8192, 642}},
     {{1044022, 1048681},
      {1044021.94, 1048681},
      {1044512, 1048064},
      {1053100, 1048164},
      {1052192, 1048642}}},
    {"a triangle 1 km out with its apex drawn as two corners a float step apart",
     "1200 x 300",
     30,
     {{410, 70}, {40, 10490}, {9140, 8300}},
     {{1044410, 70}, {1044040.06, 10490.0605}, {1044039.94, 10489.9375}, {1053140, 8300}}},
    {"a room 2 km out with two corners given again a float step off",
     "600 x 1200",
     0,
     {{0, 3600}, {0, 0}, {1000, 0}, {1100, 1100}, {1100, 3600}},
     {{0, -2093400},
      {-0.0622348711, -2097000},
      {1000, -2097000},
      {999.937622, -2097000},
      {1100, -2095900},
      {1100, -2093400}}},
    {"a triangle 1.35 km out with every corner given again within the tolerance",
     "1200 x 300",
     30,
     {{410, 60}, {40, 10490}, {6330, 6640}},
     {{-1349590, 225060},
      {-1349590, 225059.969},
      {-1349960, 235489.969},
      {-1349960, 235490.031},
      {-1349960, 235489.938},
      {-1349960, 235489.984},
      {-1349960, 235489.984},
      {-1343670, 231639.969},
      {-1343670, 231640},
      {-1343670, 231639.984}}},

    {"a triangle 1 km out with two corners put on a wall a float step apart, turned back along "
     "it",
     "1200 x 300",
     195,
     {{9053, 10495}, {8920, 255}, {8331, 8190}},
     {{1053053, 1053495},
      {1053050.25, 1053290.25},
      {1052920, 1043255},
      {1052857.12, 1044103.31},
      {1052331, 1051190},
      {1052549.38, 1051886.88},
      {1052549.25, 1051886.88}}},
    {"a room 1 km out with a corner a float step off and a column's corner inserted the "
     "tolerance off its wall",
     "600 x 1200",
     15,
     {{10200, 0}, {10200, 9600}, {9600, 10200}, {2800, 10200}, {0, 7500}, {0, 4500}, {3000, 0}},
     {{1053200, 1042999.94},
      {1053200, 1052600},
      {1052600, 1053200},
      {1045800, 1053200},
      {1043000, 1050500},
      {1043000, 1047500},
      {1046000, 1043000}},
     {{4300, 4300}, {4900, 4300}, {4900, 4900}, {4300, 4900}},
     {{1047300, 1047300},
      {1047900, 1047300},
      {1047900, 1047900},
      {1047300, 1047900},
      {1047299.94, 1047512.25}}},

    // The whole moved by whole metres.
    {"a rectangle 100 m out under a grid at 1 degree",
     "625 x 1250",
     1,
     {{0, 0}, {0, 1200}, {5800, 1200}, {5800, 0}},
     {{-100000, -100000}, {-100000, -98800}, {-94200, -98800}, {-94200, -100000}}},
};

// The whole moved by whole metres.
const Redrawn kMovedRooms[] = {
    {"a square metre 2 km out under a grid at 45 degrees",
     "1200 x 1200",
     45,
     {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
     {{2000000, 2000000}, {2001000, 2000000}, {2001000, 2001000}, {2000000, 2001000}}},
    {"a room 2 km out under a grid at 0 degrees",
     "600 x 1200",
     0,
     {{200, 0}, {0, 100}, {0, 3500}, {7300, 3500}, {9700, 2800}, {9700, 200}, {7300, 0}},
     {{2083200, 0},
      {2083000, 100},
      {2083000, 3500},
      {2090300, 3500},
      {2092700, 2800},
      {2092700, 200},
      {2090300, 0}}},
    {"a triangle 2 km out under a grid at 30 degrees",
     "600 x 1200",
     30,
     {{113, 8274}, {369, 4311}, {995, 4331}},
     {{-2096887, -1772726}, {-2096631, -1776689}, {-2096005, -1776669}}},
    {"a triangle 2 km out under a grid at 45 degrees",
     "625 x 625",
     45,
     {{0, 0}, {2726, 1019}, {0, 2024}},
     {{-2086000, -2085000}, {-2083274, -2083981}, {-2086000, -2082976}}},
};

// Rooms the fuzz program found farther out than the drawing now reaches: the
// same rooms are rows of the table above, moved within it. Out here the
// layout is refused and says why.
const Redrawn kBeyondTheDrawing[] = {
    {"a square metre 8 km out under a grid at 45 degrees",
     "1200 x 1200",
     45,
     {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
     {{8000000, 8000000}, {8001000, 8000000}, {8001000, 8001000}, {8000000, 8001000}}},
    {"a room 8.4 km out under a grid at 0 degrees",
     "600 x 1200",
     0,
     {{200, 0}, {0, 100}, {0, 3500}, {7300, 3500}, {9700, 2800}, {9700, 200}, {7300, 0}},
     {{8383200, 0},
      {8383000, 100},
      {8383000, 3500},
      {8390300, 3500},
      {8392700, 2800},
      {8392700, 200},
      {8390300, 0}}},
    {"a triangle 16 km out under a grid at 30 degrees",
     "600 x 1200",
     30,
     {{113, 8274}, {369, 4311}, {995, 4331}},
     {{-16776887, -9772726}, {-16776631, -9776689}, {-16776005, -9776669}}},
    {"a triangle 16 km out under a grid at 45 degrees",
     "625 x 625",
     45,
     {{0, 0}, {2726, 1019}, {0, 2024}},
     {{-16486000, -8585000}, {-16483274, -8583981}, {-16486000, -8582976}}},
};

// The two rooms of a row laid out as the fuzz program lays them out: on a
// ceiling system of their own, the clean room first. A layout starts from
// the grid shift the system's last layout ended with: rows laid out one
// after the other on one system would not all give what was found.
// Far out, the whole room drifted by half the tolerance there, so that its
// corners stand up to the tolerance off whole millimetres. Laid out as
// drawn, it is allowed the allowance where its corners lie in the drawing.
const Redrawn kDriftedFar[] = {
    {"an L 1 km out drifted by half the tolerance, with a corner put on a wall",
     "500 x 500",
     30,
     {{0, 7959}, {0, 9988}, {9779, 9988}, {9779, 0}, {9213, 0}, {9213, 7959}},
     {{1042999.94, 7958.95557},
      {1043000, 8641.17676},
      {1042999.94, 9987.95605},
      {1052779, 9987.91211},
      {1052779, -0.0442501828},
      {1052213, -0.0442501828},
      {1052213, 7958.95557}}},
    {"an L 2 km out drifted by half the tolerance, its grid at 168 degrees",
     "600 x 1200",
     168,
     {{0, 0}, {0, 9308}, {5098, 9308}, {5098, 8474}, {9049, 8474}, {9049, 0}},
     {{-2097000, -0.044098679},
      {-2097000, 9307.95605},
      {-2091902, 9307.91211},
      {-2091902, 8473.95605},
      {-2087951, 8473.95605},
      {-2087951, -0.044098679}}},
    {"a room against the limit of the drawing drifted by half the tolerance",
     "600 x 1200",
     30,
     {{2418, 2152}, {4152, 2074}, {4152, -152}, {-152, -152}, {-152, 2152}},
     {{-2094582.12, 2151.82178},
      {-2094582.12, 2151.82178},
      {-2092848.12, 2073.91162},
      {-2092848.12, -152.088394},
      {-2097152, -152.088394},
      {-2097152, 2151.91162}}},
    {"an L 1 km out drifted by half the tolerance, its inner corner 720 mm in",
     "500 x 500",
     30,
     {{0, 0}, {0, 5620}, {720, 5620}, {720, 3950}, {1130, 3950}, {1130, 0}},
     {{1047999.94, -0.0949684009},
      {1047999.94, 5619.94922},
      {1048720, 5619.94922},
      {1048720, 3949.94922},
      {1049130, 3949.94922},
      {1049130, -0.0507742241}}},
    {"an L against the limit of the drawing drifted by half the tolerance, its grid at 45 "
     "degrees",
     "1200 x 600",
     45,
     {{-152, -152}, {-152, 5152}, {583, 5152}, {583, 2411}, {1152, 2411}, {1152, -152}},
     {{2095847.88, -152.088394},
      {2095847.88, 5151.91162},
      {2096582.88, 5151.91162},
      {2096582.88, 2410.91162},
      {2097151.88, 2410.91162},
      {2097151.88, -152.088394}}},
    {"an octagon 1 km out drifted by half the tolerance, a corner given again beside one",
     "600 x 600",
     15,
     {{2178, 0},
      {0, 1250},
      {0, 8204},
      {3519, 10251},
      {8972, 10251},
      {10335, 8748},
      {10335, 1696},
      {9101, 0}},
     {{1045177.94, -0.0494387038},
      {1045178, -0.0869640261},
      {1043000, 1249.95715},
      {1043000, 8203.95703},
      {1046519, 10250.957},
      {1051972, 10250.957},
      {1053335, 8747.95703},
      {1053335, 1695.95715},
      {1052101, -0.0428212844}}},
    {"an L 2 km down drifted by half the tolerance, its grid at 297 degrees",
     "1200 x 300",
     297,
     {{0, 0}, {0, 5531}, {5363, 5531}, {5363, 1380}, {10256, 1380}, {10256, 0}},
     {{-0.087696448, -2097000},
      {-0.0438482277, -2091469},
      {5362.95605, -2091469},
      {5362.95605, -2095620},
      {10255.9561, -2095620},
      {10255.9561, -2097000}}},
    {"a wider L 1 km out drifted by half the tolerance, with a corner put on a wall",
     "500 x 500",
     30,
     {{0, 7959}, {0, 9988}, {11287, 9988}, {11287, 0}, {10853, 0}, {10853, 7959}},
     {{1041999.94, 7958.95557},
      {1042000, 8641.17676},
      {1041999.94, 9987.95605},
      {1053287, 9987.91211},
      {1053287, -0.0442501828},
      {1052853, -0.0442501828},
      {1052853, 7958.95557}}},
};

struct Takeoffs {
  RoomTakeoff clean;
  RoomTakeoff redrawn;
};

Takeoffs LayOutBoth(const Redrawn& row) {
  TakeoffSetup s;
  PriceRoomTakeoff(s);
  s.SetLayout(4, row.module, "Recessa");
  s.system.GetSettings().SetGridAngle(static_cast<uint16_t>(row.angle));
  s.system.GetPanels().SetWidth(s.system.GetSettings().GetModuleWidth());
  s.system.GetPanels().SetLength(s.system.GetSettings().GetModuleLength());
  Takeoffs t;
  const auto columns = [](const Corners& c) {
    return c.empty() ? std::vector<Corners>() : std::vector<Corners>{c};
  };
  t.clean = LayOutRoom(s, row.clean, columns(row.cleanColumn));
  t.redrawn = LayOutRoom(s, row.redrawn, columns(row.redrawnColumn));
  return t;
}

class RedrawnRoomsTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

// With `itsAllowance` both rooms are laid out with the allowance where the
// redrawn room lies in the drawing.
void ExpectTheTakeoffOfTheCleanRoom(std::span<const Redrawn> rows, bool itsAllowance = false) {
  for (const Redrawn& row : rows) {
    SCOPED_TRACE(row.name + ", " + row.module + ", grid at " + std::to_string(row.angle));
    double reach = 0.0;
    for (const auto& [x, y] : row.redrawn) reach = std::max({reach, std::fabs(x), std::fabs(y)});
    const CStoredReach allowance(itsAllowance ? reach : 0.0);
    const auto [clean, redrawn] = LayOutBoth(row);
    EXPECT_EQ(clean.result, CGridLayout::Result::Done);
    EXPECT_EQ(clean.status, CellTraceStatus::Complete);
    EXPECT_EQ(redrawn.result, clean.result);
    EXPECT_EQ(redrawn.messages, clean.messages);
    EXPECT_EQ(redrawn.status, clean.status);
    EXPECT_EQ(redrawn.cells, clean.cells);
    EXPECT_EQ(redrawn.quantities, clean.quantities);
    EXPECT_EQ(redrawn.cents, clean.cents);
  }
}

TEST_F(RedrawnRoomsTest, ARoomRedrawnWithinTheToleranceGivesTheTakeoffOfTheCleanRoom) {
  ExpectTheTakeoffOfTheCleanRoom(kRooms);
}

TEST_F(RedrawnRoomsTest, ARoomMovedByWholeMetresGivesTheTakeoffOfTheCleanRoom) {
  ExpectTheTakeoffOfTheCleanRoom(kMovedRooms);
}

// A room the drawing stores off whole millimetres by more than half the
// tolerance is laid out as drawn, and every bound allows it the allowance
// where its corners lie in the drawing: some 0.4 mm 1 km out. A size of the
// clean room past a bound by less than that is taken as on it, as the same
// room redrawn onto the bound must be, for a redrawing within the tolerance
// moves a size by up to twice it. The redrawn room gives the take-off of
// the clean room with that allowance, and nothing of where it lies.
TEST_F(RedrawnRoomsTest, ARoomDriftedFarOutGivesTheTakeoffOfTheCleanRoomWithItsAllowance) {
  ExpectTheTakeoffOfTheCleanRoom(kDriftedFar, true);
}

// Found by the fuzz program: at 219 degrees a cross line passes 0.06 mm
// outside the outer corner (11216, 11216) of this L. Taken as meeting both
// walls (a crossing a hundred-thousandth of a long wall past its end counted
// as at the end), it cut a sliver off outside the room and the trace stopped
// there, the panel count incomplete.
TEST_F(RedrawnRoomsTest, AnLWhoseCornerALineCutsByAHairIsTracedWhole) {
  TakeoffSetup s;
  PriceRoomTakeoff(s);
  s.SetLayout(4, "600 x 600", "Recessa");
  s.system.GetSettings().SetGridAngle(219);
  s.system.GetPanels().SetWidth(600);
  s.system.GetPanels().SetLength(600);
  const RoomTakeoff t =
      LayOutRoom(s, {{11216, 11216}, {8427, 11216}, {8427, 677}, {0, 677}, {0, 0}, {11216, 0}});
  EXPECT_EQ(t.result, CGridLayout::Result::Done);
  EXPECT_EQ(t.status, CellTraceStatus::Complete);
}

TEST_F(RedrawnRoomsTest, ARoomBeyondTheDrawingIsRefusedAndSaysWhy) {
  const std::string why = CGridLayout::BeyondReachText(0).toStdString();
  for (const Redrawn& row : kBeyondTheDrawing) {
    SCOPED_TRACE(row.name);
    const auto [clean, redrawn] = LayOutBoth(row);
    EXPECT_EQ(clean.result, CGridLayout::Result::Done);
    EXPECT_EQ(redrawn.result, CGridLayout::Result::Refused);
    EXPECT_EQ(redrawn.refusal, why);
    for (const auto& [item, cents] : redrawn.cents) EXPECT_EQ(cents, 0) << item;
  }
}

// A rectangle whose right wall lies on the limit of the drawing, under a
// grid at 171 degrees: on the limit of the drawing as it then reached
// (16,777,216 mm) its layout never ended. On the limit as it reaches now it
// is laid out, and as the same rectangle at the origin.
TEST_F(RedrawnRoomsTest, ARoomWithAWallOnTheLimitOfTheDrawingIsLaidOut) {
  constexpr double kLimit = CGridLayout::kMaxCoordinate;
  const Redrawn row = {"1216 x 3216 against the limit",
                       "600 x 600",
                       171,
                       {{0, 0}, {0, 3216}, {1216, 3216}, {1216, 0}},
                       {{kLimit - 1216, 0}, {kLimit - 1216, 3216}, {kLimit, 3216}, {kLimit, 0}}};
  const auto [clean, limit] = LayOutBoth(row);
  EXPECT_EQ(limit.result, CGridLayout::Result::Done);
  EXPECT_EQ(limit.status, CellTraceStatus::Complete);
  EXPECT_EQ(limit.cells, clean.cells);
  EXPECT_EQ(limit.quantities, clean.quantities);
  EXPECT_EQ(limit.cents, clean.cents);
}

}  // namespace
