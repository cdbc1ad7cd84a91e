// The acoustic model: geometry of rooms and columns, material lists, the
// preparation of the rooms for editing and room copies.
#include <gtest/gtest.h>

#include <stdexcept>

#include "acoustic/acoustic.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "acoustictestrooms.h"
#include "core/quantoraapp.h"
#include "platform/profile.h"

using namespace acoustictest;

// Area and perimeter come out the same for either winding of a 1000 mm square: 1e6 mm² and 4000
// mm. A single point has no perimeter, and an empty outline throws instead of returning 0.
TEST(AcousticColumn, FootprintAndPerimeterDoNotDependOnCornerOrder) {
  for (bool clockwise : {false, true}) {
    auto c = SquareColumn(100, 200, 1000, clockwise);
    EXPECT_DOUBLE_EQ(c->getSurface(), 1.0e6) << clockwise;
    EXPECT_DOUBLE_EQ(c->countPerimeter(), 4000.0) << clockwise;
  }
  CAcousticColumn onePoint;
  onePoint.outline = {{5, 5}};
  EXPECT_DOUBLE_EQ(onePoint.countPerimeter(), 0.0);
  CAcousticColumn empty;
  EXPECT_THROW(empty.countPerimeter(), std::invalid_argument);
  EXPECT_THROW(empty.getSurface(), std::invalid_argument);
}

// The icon has three states: no material, basic only, and treated once a second entry is present.
// hasTreatment reports the same split as 0 or 1.
TEST(AcousticColumn, IconAndTreatmentFollowTheMaterials) {
  CAcousticColumn c;
  EXPECT_EQ(c.getIcon(), CAcousticColumn::IconNoMaterial);
  c.materials.push_back(Material("Concrete", 0.02));
  EXPECT_EQ(c.getIcon(), CAcousticColumn::IconBasicOnly);
  EXPECT_EQ(c.hasTreatment(), 0);
  c.materials.push_back(Material("Foam", 0.8));
  EXPECT_EQ(c.getIcon(), CAcousticColumn::IconTreated);
  EXPECT_EQ(c.hasTreatment(), 1);
}

// Walls are numbered from 1. Wall n runs from point n to point n + 1, and wall 4 closes the
// outline back to point 1. CAcousticData takes a 0-based room index and a wall number, and throws
// on a missing room for both the length and clearing.
TEST(AcousticRoom, WallLengthsRunAroundTheOutlineAndRefuseOtherNumbers) {
  CAcousticRoom r = RectRoom(10000, 8000, 3000);
  EXPECT_DOUBLE_EQ(r.countLength(1), 10000.0);
  EXPECT_DOUBLE_EQ(r.countLength(2), 8000.0);
  EXPECT_DOUBLE_EQ(r.countLength(4), 8000.0);  // last point back to the first
  EXPECT_THROW(r.countLength(0), std::invalid_argument);
  EXPECT_THROW(r.countLength(5), std::invalid_argument);

  CAcousticData data;
  data.rooms.push_back(r);
  EXPECT_DOUBLE_EQ(data.countLength(0, 3), 10000.0);
  EXPECT_THROW(data.countLength(1, 1), std::invalid_argument);
  EXPECT_THROW(data.clearArray(1), std::invalid_argument);
}

// The copy owns its own material lists and its own column objects. Changing them leaves the
// original's plaster and single column material intact.
TEST(AcousticRoom, CopiesOwnTheirListsAndColumns) {
  CAcousticRoom a = RectRoom(4000, 3000, 2500);
  a.columns.push_back(SquareColumn(0, 0, 400));
  CoverAll(a, Material("Plaster", 0.1));
  CAcousticRoom b = a;
  b.walls[0].front().name = "Changed";
  b.columns[0]->materials.clear();
  EXPECT_EQ(a.walls[0].front().name, "Plaster");
  EXPECT_EQ(a.columns[0]->materials.size(), 1u);
  EXPECT_NE(a.columns[0].get(), b.columns[0].get());
}

// With no NRC stored, getNRC averages the four middle bands: (0.2 + 0.3 + 0.4 + 0.5) / 4 = 0.35. A
// stored NRC wins.
TEST(MaterialList, NrcFallsBackToTheMeanOfTheMiddleBands) {
  CMaterialInfo e;
  e.coefficients = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  EXPECT_DOUBLE_EQ(getNRC(e), 0.35);
  e.nrc = 0.7;
  EXPECT_DOUBLE_EQ(getNRC(e), 0.7);
}

// Without the head flag, the first entry of a non-empty list is skipped when looking for a match,
// so a second Tile is appended. With the flag, it merges into the head.
TEST(MaterialList, AddMaterialSkipsTheBasicEntryUnlessAskedFromTheHead) {
  CMaterialChain chain;
  addMaterial(Material("Tile", 0.1, 100, 100), chain, false);
  ASSERT_EQ(chain.size(), 1u);  // an empty list takes the entry as its head

  addMaterial(Material("Tile", 0.1, 40, 40), chain, false);
  ASSERT_EQ(chain.size(), 2u);  // the basic entry is never compared
  EXPECT_DOUBLE_EQ(chain[0].surface, 100);

  CMaterialChain head{Material("Tile", 0.1, 100, 100)};
  addMaterial(Material("Tile", 0.5, 30, 30), head, true);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_DOUBLE_EQ(head[0].surface, 30);
  EXPECT_DOUBLE_EQ(head[0].percent, 30);
  EXPECT_DOUBLE_EQ(head[0].coefficients[0], 0.1);  // only surface and percent are taken

  // A second Foam replaces the first one's surface (20, not 30) instead of adding to it. The total
  // is 30 + 20 = 50.
  addMaterial(Material("Foam", 0.8, 10, 10), head, false);
  addMaterial(Material("Foam", 0.8, 20, 20), head, false);
  ASSERT_EQ(head.size(), 2u);
  EXPECT_DOUBLE_EQ(head[1].surface, 20);
  EXPECT_EQ(findMaterial("foam", head), nullptr);  // names compare exactly
  EXPECT_DOUBLE_EQ(sumSurfaces(head), 50);
}

// EditData stores the unit setting in the static m_units and moves NewRooms to Current. It gives
// the triangle one wall and one wall-opening slot per side plus single floor, ceiling and object
// slots. It sets the stored 12.9 floor area to 12.0 and the height to the default. With no sheet
// runner set it returns 0.
TEST(AcousticEditData, PreparesTheRoomsByState) {
  CAcoustic acoustic;
  ASSERT_EQ(acoustic.state, CAcoustic::NewRooms);
  CAcousticRoom r;
  r.outline = {{0, 0}, {3000, 0}, {3000, 4000}};
  r.floorArea = 12.9;
  r.height = 3200;
  acoustic.data.rooms.push_back(r);

  EXPECT_EQ(acoustic.EditData(3), 0);  // no sheet installed
  const CAcousticRoom& room = acoustic.data.rooms[0];
  EXPECT_EQ(acoustic.state, CAcoustic::Current);
  EXPECT_EQ(CAcoustic::m_units, 3);
  EXPECT_DOUBLE_EQ(room.floorArea, 12.0);
  EXPECT_EQ(room.walls.size(), 3u);
  EXPECT_EQ(room.floor.size(), 1u);
  EXPECT_EQ(room.ceiling.size(), 1u);
  EXPECT_EQ(room.objects.size(), 1u);
  EXPECT_EQ(room.openings.walls.size(), 3u);
  EXPECT_DOUBLE_EQ(room.height, CAcousticRoom::kDefaultHeight);

  // State 0 leaves the rooms alone: no second set of slots.
  acoustic.EditData(1);
  EXPECT_EQ(acoustic.data.rooms[0].walls.size(), 3u);

  // State 2 brings a room with a changed outline up to date.
  acoustic.data.rooms[0].outline.push_back({0, 4000});
  // After a changed drawing, EditData resizes the slots to the new four-sided outline. It returns
  // what the runner returns, here the room count 1. The runner is reset afterwards so later tests
  // see none.
  acoustic.state = CAcoustic::DrawingChanged;
  CAcoustic::SetSheetRunner([](CAcousticData& d) { return int(d.rooms.size()); });
  EXPECT_EQ(acoustic.EditData(0), 1);
  CAcoustic::SetSheetRunner(nullptr);
  EXPECT_EQ(acoustic.data.rooms[0].walls.size(), 4u);
  EXPECT_EQ(acoustic.data.rooms[0].openings.walls.size(), 4u);
}

// Clearing empties each material list but keeps one slot per wall. Clearing openings turns each
// wall opening slot into an empty optional.
TEST(AcousticEditData, ClearingARoomKeepsItsSlotsAndGivesEmptyWallOpenings) {
  CAcousticData data;
  data.rooms.push_back(RectRoom(4000, 3000, 2500));
  CAcousticRoom& r = data.rooms[0];
  CoverAll(r, Material("Plaster", 0.1));
  CSurfaceEditor(r).addOpening(SurfaceRef::wall(2), CSurfaceEditor::Door,
                               Material("Door", 0.1, 2e6, 26));
  data.clearArray(0);
  data.clearOpenings(0);
  EXPECT_EQ(r.walls.size(), 4u);
  for (const auto& w : r.walls) EXPECT_TRUE(w.empty());
  EXPECT_TRUE(r.floor.at(0).empty());
  ASSERT_EQ(r.openings.walls.size(), 4u);
  for (const auto& w : r.openings.walls) EXPECT_FALSE(w.has_value());
}

// Only the exact upper-case "CHI" picks SimSun. Other casing, other languages and a missing key
// all give Arial.
TEST(AcousticStrings, FontFaceFollowsTheProgramLanguage) {
  struct Case {
    const char* language;  // null: no value
    const char* face;
  };
  const Case cases[] = {{"CHI", "SimSun"}, {"chi", "Arial"}, {"ENG", "Arial"}, {nullptr, "Arial"}};
  CQuantoraApp& app = CQuantoraApp::Instance();
  for (const Case& c : cases) {
    if (c.language) {
      app.WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", c.language);
    } else {
      // Writing an empty value and then removing the key leaves the profile with no
      // LANGUAGE_PROGRAM entry.
      app.WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", QString());
      app.Profile().Remove("GENERAL_OPTIONS", "LANGUAGE_PROGRAM");
    }
    EXPECT_EQ(acousticstrings::getFontFace(), c.face) << (c.language ? c.language : "(none)");
  }
}

// Unit 1 is metric and unit 3 imperial. Units such as 0 or 7 return the value unchanged.
// ConversionUnit maps 0 and 1 to 1 and 2 and 3 to 3, e.g. 10 ft is 3048 mm.
TEST(AcousticUnits, ConversionsOfTheReportAndPages) {
  // The pages convert as the rest of the program does: square feet with the
  // stored factor 0.09290304000000699.
  using namespace acousticunits;
  struct Case {
    double value, expected;
    double (*convert)(double, int);
    int unit;
  };
  const Case cases[] = {
      {2500, 2.5, LengthFromMm, 1},    {2500, 8.202099737532, LengthFromMm, 3},
      {2.5, 2500, LengthToMm, 1},      {10, 3048, LengthToMm, 3},
      {2.5e6, 2.5, AreaFromMm2, 1},    {1e6, 10.763910416708914, AreaFromMm2, 3},
      {2.5, 2.5e6, AreaToMm2, 1},      {1, 92903.040000007, AreaToMm2, 3},
      {2.4e11, 240, VolumeFromMm3, 1}, {1e9, 35.314666721484606, VolumeFromMm3, 3},
      {123.4, 123.4, LengthFromMm, 0}, {123.4, 123.4, AreaToMm2, 7},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.convert(c.value, c.unit), c.expected, 1e-9) << c.value << " " << c.unit;
  EXPECT_EQ(ConversionUnit(0), 1);
  EXPECT_EQ(ConversionUnit(1), 1);
  EXPECT_EQ(ConversionUnit(2), 3);
  EXPECT_EQ(ConversionUnit(3), 3);
}
