// Keeping the basic material of every surface equal to what remains of it,
// when the height or outline changes and when treatments, doors and windows
// are added or removed.
#include <gtest/gtest.h>

#include "acoustic/acousticdata.h"
#include "acoustic/surfaceeditor.h"
#include "acoustictestrooms.h"

using namespace acoustictest;

namespace {

// Wall 1 is 5000 mm long; at 2500 mm its gross area is 12.5 m².
CAcousticRoom TreatedWallRoom() {
  // Wall 1 spans 5000 × 2500 = 12.5e6 mm², so the 2.5e6 foam below is 20 % and the 1.25e6 door is
  // 10 %, which leaves the brick 8.75e6 mm², or 70 %.
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  CoverAll(r, Material("Brick", 0.03));
  CSurfaceEditor e(r);
  EXPECT_TRUE(e.addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 2.5e6, 20)));
  EXPECT_TRUE(
      e.addOpening(SurfaceRef::wall(1), CSurfaceEditor::Door, Material("Door", 0.1, 1.25e6, 10)));
  return r;
}

}  // namespace

TEST(SurfaceBookkeeping, HeightChangeScalesTreatmentsAndOpeningsByTheirPercent) {
  CAcousticRoom r = TreatedWallRoom();
  EXPECT_DOUBLE_EQ(r.walls[0][0].surface, 8.75e6);
  EXPECT_DOUBLE_EQ(r.walls[0][0].percent, 70.0);
  // At 3000 mm the wall grows to 15e6 mm². The foam keeps its 20 % (3e6) and the door its 10 %
  // (1.5e6), and the brick takes the rest: 15e6 − 3e6 − 1.5e6 = 10.5e6, still 70 %.
  r.height = 3000;
  r.UpdateData();
  const CMaterialChain& wall = r.walls[0];
  EXPECT_DOUBLE_EQ(wall[1].surface, 3e6);
  EXPECT_DOUBLE_EQ(wall[1].percent, 20.0);
  EXPECT_DOUBLE_EQ(r.openings.wall(0)->doors[0].surface, 1.5e6);
  EXPECT_DOUBLE_EQ(wall[0].surface, 10.5e6);
  EXPECT_DOUBLE_EQ(wall[0].percent, 70.0);
  // Walls without treatment cover their new gross area.
  EXPECT_DOUBLE_EQ(r.walls[1][0].surface, 4000.0 * 3000);
}

TEST(SurfaceBookkeeping, HeightChangesKeepPercentagesAtFullPrecision) {
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  CoverAll(r, Material("Brick", 0.03));
  // A third of the wall: no whole or two-decimal percentage describes it.
  const double third = 100.0 / 3.0;
  CSurfaceEditor(r).addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 12.5e6 / 3, third));
  // The loop ends back at the starting height. EXPECT_EQ on the percent then passes only if the
  // stored percent is reused as given, never recomputed from a rounded surface.
  for (double h : {2600.0, 3100.0, 2500.0}) {
    r.height = h;
    r.UpdateData();
    EXPECT_EQ(r.walls[0][1].percent, third) << h;
    EXPECT_NEAR(r.walls[0][0].percent, 100.0 - third, 1e-12) << h;
    EXPECT_NEAR(r.walls[0][0].surface + r.walls[0][1].surface, 5000.0 * h, 1e-6) << h;
  }
}

TEST(SurfaceBookkeeping, ConsistentRoomIsLeftUntouched) {
  CAcousticRoom r = TreatedWallRoom();
  r.columns.push_back(SquareColumn(100, 100, 500));
  CSurfaceEditor e(r);
  e.copyBasicMaterialToColumns(Material("Concrete", 0.02));
  e.rebalance(SurfaceRef::floor());
  e.rebalance(SurfaceRef::ceiling());
  // The snapshot is taken after every editor call, so any difference below comes from UpdateData
  // alone.
  const CAcousticRoom before = r;
  r.UpdateData();
  EXPECT_EQ(r.walls, before.walls);
  EXPECT_EQ(r.floor, before.floor);
  EXPECT_EQ(r.ceiling, before.ceiling);
  EXPECT_EQ(r.columns[0]->materials, before.columns[0]->materials);
  EXPECT_EQ(r.openings.walls, before.openings.walls);
}

TEST(SurfaceBookkeeping, ChangedNumberOfWallsDropsOnlyWallMaterialsAndOpenings) {
  CAcousticRoom r = TreatedWallRoom();
  r.columns.push_back(SquareColumn(100, 100, 500));
  CSurfaceEditor e(r);
  e.copyBasicMaterialToColumns(Material("Concrete", 0.02));
  e.addOpening(SurfaceRef::floor(), CSurfaceEditor::Window, Material("Skylight", 0.1, 1e6, 5));
  e.addTreatment(SurfaceRef::objects(), Material("Chair", 0.2, 4.0));
  // A fifth outline point turns four walls into five. Every wall chain is then emptied and every
  // wall's openings unset, while the floor, its skylight, the column and the objects keep their
  // entries.
  r.outline.push_back({-1000, 2000});
  r.UpdateData();
  ASSERT_EQ(r.walls.size(), 5u);
  for (const auto& w : r.walls) EXPECT_TRUE(w.empty());
  ASSERT_EQ(r.openings.walls.size(), 5u);
  for (const auto& w : r.openings.walls) EXPECT_FALSE(w.has_value());
  EXPECT_EQ(r.floor[0].size(), 1u);
  EXPECT_EQ(r.openings.floor.windows.size(), 1u);
  EXPECT_EQ(r.columns[0]->materials.size(), 1u);
  EXPECT_EQ(r.objects[0].size(), 1u);
}

TEST(SurfaceBookkeeping, FloorBasicMaterialLeavesOutTheColumns) {
  // The floor's basic material excludes the column's footprint: 50e6 − 1e6 = 49e6 mm², which is 98
  // % of the gross floor.
  CAcousticRoom r = RectRoom(10000, 5000, 3000);        // 50 m²
  r.columns.push_back(SquareColumn(1000, 1000, 1000));  // 1 m²
  CSurfaceEditor(r).setBasicMaterial(SurfaceRef::floor(), Material("Carpet", 0.3));
  EXPECT_DOUBLE_EQ(r.floor[0][0].surface, 49e6);
  EXPECT_DOUBLE_EQ(r.floor[0][0].percent, 98.0);
  // A stale floor is repaired the same way.
  r.floor[0][0].surface = 50e6;
  r.floor[0][0].percent = 100;
  r.UpdateData();
  EXPECT_DOUBLE_EQ(r.floor[0][0].surface, 49e6);
  EXPECT_DOUBLE_EQ(r.floor[0][0].percent, 98.0);
}

TEST(SurfaceBookkeeping, ColumnEntriesEachCoverTheirPercent) {
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  r.columns.push_back(SquareColumn(0, 0, 500));  // perimeter 2000 mm
  r.columns[0]->materials = {Material("Concrete", 0.02, 5e6, 100),
                             Material("Foam", 0.8, 1.5e6, 30)};
  // The column face is 2000 mm × 3000 mm = 6e6 mm². The concrete's 100 % gives 6e6 and the foam's
  // 30 % gives 1.8e6. The concrete is not reduced by the foam, since each entry scales by its own
  // percent.
  r.height = 3000;
  r.UpdateData();
  EXPECT_DOUBLE_EQ(r.columns[0]->materials[0].surface, 6e6);
  EXPECT_DOUBLE_EQ(r.columns[0]->materials[1].surface, 1.8e6);
}

TEST(SurfaceBookkeeping, BasicSurfaceNeverGoesBelowZero) {
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  CoverAll(r, Material("Brick", 0.03));
  CSurfaceEditor e(r);
  // 80 % + 40 % of the 12.5e6 wall is 120 %. The brick would be negative, so it is held at zero in
  // both surface and percent.
  e.addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 10e6, 80));
  e.addTreatment(SurfaceRef::wall(1), Material("Wood", 0.2, 5e6, 40));
  EXPECT_EQ(r.walls[0][0].surface, 0.0);
  EXPECT_EQ(r.walls[0][0].percent, 0.0);
  r.height = 3200;  // 16 m²: the treatments now cover 12.8 m² and 6.4 m²
  r.UpdateData();
  EXPECT_EQ(r.walls[0][0].surface, 0.0);
  // Removing the excess gives the basic material back exactly what is free.
  e.removeTreatment(SurfaceRef::wall(1), "Wood");
  EXPECT_DOUBLE_EQ(r.walls[0][0].surface, 16e6 - 12.8e6);
  EXPECT_DOUBLE_EQ(r.walls[0][0].percent, 20.0);
}

TEST(SurfaceEditing, RemovingRestoresTheBasicMaterialFromStoredSurfaces) {
  struct Case {
    const char* what;
    SurfaceRef surface;
    bool opening;
    CSurfaceEditor::OpeningKind kind;
  };
  // The kind is read only when opening is true, so the Door in the treatment rows has no effect.
  const Case cases[] = {
      {"wall treatment", SurfaceRef::wall(2), false, CSurfaceEditor::Door},
      {"wall window", SurfaceRef::wall(2), true, CSurfaceEditor::Window},
      {"floor door", SurfaceRef::floor(), true, CSurfaceEditor::Door},
      {"ceiling treatment", SurfaceRef::ceiling(), false, CSurfaceEditor::Door},
      {"column treatment", SurfaceRef::column(1), false, CSurfaceEditor::Door},
  };
  for (const Case& c : cases) {
    CAcousticRoom r = RectRoom(5000, 4000, 2500);
    r.columns.push_back(SquareColumn(100, 100, 500));
    CoverAll(r, Material("Brick", 0.03));
    // The basic entry is copied before any edit, as the reference that removal must restore.
    const CMaterialInfo basic = r.chain(c.surface).front();
    // An area that shows as 2.47 m² but is not: display text must not come back.
    const CMaterialInfo added = Material("Extra", 0.6, 2468123.456789, 24.68123456789);
    CSurfaceEditor e(r);
    ASSERT_TRUE(c.opening ? e.addOpening(c.surface, c.kind, added)
                          : e.addTreatment(c.surface, added))
        << c.what;
    EXPECT_NEAR(r.chain(c.surface).front().surface, basic.surface - added.surface, 1e-6) << c.what;
    ASSERT_TRUE(c.opening ? e.removeOpening(c.surface, c.kind, "Extra")
                          : e.removeTreatment(c.surface, "Extra"))
        << c.what;
    EXPECT_EQ(r.chain(c.surface).size(), 1u) << c.what;
    EXPECT_NEAR(r.chain(c.surface).front().surface, basic.surface, 1e-6) << c.what;
    EXPECT_NEAR(r.chain(c.surface).front().percent, basic.percent, 1e-9) << c.what;
  }
}

TEST(SurfaceEditing, SameNamedTreatmentIsReplacedAndTheBasicCorrectedByTheDifference) {
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  CoverAll(r, Material("Brick", 0.03));
  CSurfaceEditor e(r);
  e.addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 2.5e6, 20));
  // A second Foam replaces the first instead of adding a row. The brick changes by the difference
  // and ends at 12.5e6 − 5e6 = 7.5e6, which is 60 %.
  e.addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 5e6, 40));
  ASSERT_EQ(r.walls[0].size(), 2u);
  EXPECT_DOUBLE_EQ(r.walls[0][1].surface, 5e6);
  EXPECT_DOUBLE_EQ(r.walls[0][0].surface, 7.5e6);
  EXPECT_DOUBLE_EQ(r.walls[0][0].percent, 60.0);

  // Editing renames the entry and takes its new coefficients.
  ASSERT_TRUE(e.replaceTreatment(SurfaceRef::wall(1), "Foam", Material("Felt", 0.5, 2.5e6, 20)));
  EXPECT_EQ(r.walls[0][1].name, "Felt");
  EXPECT_DOUBLE_EQ(r.walls[0][1].coefficients[2], 0.5);
  EXPECT_DOUBLE_EQ(r.walls[0][0].surface, 10e6);
  // The basic material is not a treatment, so asking to remove it by name fails and leaves it in
  // place.
  EXPECT_FALSE(e.removeTreatment(SurfaceRef::wall(1), "Brick"));  // the basic material stays
}

TEST(SurfaceEditing, OpeningsAndTreatmentsNeedABasicMaterial) {
  CAcousticRoom r = RectRoom(5000, 4000, 2500);
  CSurfaceEditor e(r);
  // No CoverAll ran here, so no surface has a basic material and both the treatment and the
  // opening are refused.
  EXPECT_FALSE(e.addTreatment(SurfaceRef::wall(1), Material("Foam", 0.8, 1e6, 8)));
  EXPECT_FALSE(
      e.addOpening(SurfaceRef::floor(), CSurfaceEditor::Door, Material("Hatch", 0.1, 1e6, 5)));
  // Objects refuse openings even though they accept treatments.
  EXPECT_FALSE(
      e.addOpening(SurfaceRef::objects(), CSurfaceEditor::Door, Material("Door", 0.1, 1e6, 5)));
  // An object entry needs no basic material, so it is added while the refused calls above left the
  // wall and floor unchanged.
  EXPECT_TRUE(e.addTreatment(SurfaceRef::objects(), Material("Chair", 0.2, 3.0)));
  EXPECT_TRUE(r.walls[0].empty());
  EXPECT_TRUE(r.openings.floor.doors.empty());
}
