/*
 * Checks the cell geometry helpers (centre, ray test, rectangle containment, rotation) on cells
 * built by hand, then the selection helpers on the four 600 mm cells traced from a 1200 x 1200
 * room. CellOf builds the small cells. The CellSelection fixture traces a new net before each
 * test, so selections made in one test do not reach another.
 */
#include "ceiling/cellselection.h"

#include <gtest/gtest.h>

#include "ceiling/cellgeometry.h"
#include "cellnetfixture.h"
#include "geometry/transfer.h"

namespace {

// Corners are added in the order given, and that order is the cell's outline.
std::unique_ptr<CCell> CellOf(std::initializer_list<CFPoint> corners) {
  auto cell = std::make_unique<CCell>();
  for (const CFPoint& c : corners) cell->AddCorner(c);
  return cell;
}

TEST(CellGeometry, CentreOfTheWholeMillimetreBox) {
  struct Case {
    std::unique_ptr<CCell> cell;
    CFPoint centre;
  };
  Case cases[] = {
      {CellOf({{0, 0}, {600, 0}, {600, 600}, {0, 600}}), {300, 300}},
      // The box runs from -1 to 11.
      {CellOf({{0.5, 0.5}, {10.5, 0.5}, {10.5, 10.5}, {0.5, 10.5}}), {5, 5}},
      // Box -601 to 0: half of 601 is 300.
      {CellOf({{-600, -600}, {-1, -600}, {-1, -1}, {-600, -1}}), {-301, -301}},
      {std::make_unique<CCell>(), {0, 0}},
  };
  // The cases hold unique_ptr members, so the loop binds by reference; copying them would not
  // compile.
  for (const Case& c : cases) EXPECT_EQ(GetCenter(*c.cell), c.centre);
}

TEST(CellGeometry, RayTestFindsInsidePoints) {
  const auto square = CellOf({{0, 0}, {600, 0}, {600, 600}, {0, 600}});
  struct Case {
    CFPoint a;
    int expected;
  };
  // The ray runs right along the point's own y, so only x against the square's 0 to 600 decides:
  // 300 is inside, -100 and 700 are outside.
  for (const Case& c : {Case{{300, 300}, 1}, Case{{-100, 300}, 0}, Case{{700, 300}, 0}}) {
    SCOPED_TRACE(c.a.x);
    EXPECT_EQ(TestRay(*square, c.a, CFPoint(100000, c.a.y)), c.expected);
  }
}

TEST(CellGeometry, InsideRectTakesCornersInAnyOrder) {
  const auto cell = CellOf({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
  struct Case {
    CFPoint a;
    CFPoint b;
    bool inside;
  };
  // The fourth rectangle lies exactly on the cell's edges and still counts as inside. The last
  // starts at x 150, halfway into the cell, so the cell is not wholly inside it.
  for (const Case& c : {Case{{0, 300}, {300, 0}, true}, Case{{300, 0}, {0, 300}, true},
                        Case{{0, 0}, {300, 300}, true}, Case{{100, 200}, {200, 100}, true},
                        Case{{150, 300}, {300, 0}, false}}) {
    CFPoint a = c.a;
    CFPoint b = c.b;
    EXPECT_EQ(IsInsideRect(*cell, a, b), c.inside);
    // IsInsideRect reorders a and b in place: smaller x and larger y into a.
    EXPECT_LE(a.x, b.x);
    EXPECT_GE(a.y, b.y);
  }
}

TEST(CellGeometry, RotateTurnsByMinusTheAngle) {
  auto cell = CellOf({{100, 0}});
  // (100, 0) turned by 90 lands on (0, -100), a clockwise quarter turn.
  Rotate(*cell, 90);
  EXPECT_NEAR(cell->GetCorners().front().x, 0.0, 1e-4);
  EXPECT_NEAR(cell->GetCorners().front().y, -100.0, 1e-4);
}

class CellSelection : public testing::Test {
 protected:
  void SetUp() override {
    f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
    f.Generate(CellNetFixture::MainVertical, 600, 600);
    ASSERT_EQ(f.Trace(), CellTraceStatus::Complete);
  }
  CCells& cells() { return f.cells; }
  CellNetFixture f;
};

TEST_F(CellSelection, FindsAndPicksCells) {
  CCell* cell = FindCellContaining(cells(), CFPoint(900, 300), CFPoint(1200, 300));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(GetCenter(*cell), CFPoint(900, 300));
  // The point lies inside the cell, but an unselected cell is not returned.
  EXPECT_EQ(FindSelectedCellContaining(cells(), CFPoint(900, 300), CFPoint(1200, 300)), nullptr);
  Select(cells(), cell);
  EXPECT_EQ(FindSelectedCellContaining(cells(), CFPoint(900, 300), CFPoint(1200, 300)), cell);

  CTransfer transfer;  // 13 logical units are 65 mm at the default zoom
  // (640, 560) is 40 mm off the corner (600, 600) in each axis, inside the 65 mm reach, so both
  // point and corner become (600, 600). (700, 500) is 100 mm off and stays as it is.
  CFPoint point(640, 560);
  CFPoint corner;
  ASSERT_TRUE(HitCellVertex(cells(), point, &corner, transfer));
  EXPECT_EQ(point, CFPoint(600, 600));
  EXPECT_EQ(corner, CFPoint(600, 600));
  CFPoint far(700, 500);
  EXPECT_FALSE(HitCellVertex(cells(), far, nullptr, transfer));
  EXPECT_EQ(far, CFPoint(700, 500));
}

TEST_F(CellSelection, HoldsEachCellOnce) {
  CCell* first = cells().GetCells().GetHead();
  Select(cells(), first);
  Select(cells(), first);
  SelectCellsOfType(cells(), 0);
  SelectCellsOfType(cells(), 0);
  SelectInRect(cells(), CFPoint(0, 1200), CFPoint(1200, 0));
  // Repeated selection by pointer, type and rectangle leaves one entry per cell, and the first
  // cell selected stays first.
  EXPECT_EQ(cells().GetSelection().size(), 4u);
  EXPECT_EQ(GetFirstSelected(cells()), first);
  Deselect(cells(), first);
  EXPECT_FALSE(IsSelected(cells(), first));
  EXPECT_EQ(cells().GetSelection().size(), 3u);
  ClearSelection(cells());
  EXPECT_EQ(GetFirstSelected(cells()), nullptr);
}

TEST_F(CellSelection, RectangleSelectsTheCellsInsideIt) {
  // The lower row spans y from 0 to 600, so only its two cells fall inside.
  SelectInRect(cells(), CFPoint(1200, 0), CFPoint(0, 600));  // the lower row
  EXPECT_EQ(cells().GetSelection().size(), 2u);
  for (const CCell* c : cells().GetSelection()) EXPECT_EQ(GetCenter(*c).y, 300.0f);
}

TEST_F(CellSelection, TypesOfTheSelection) {
  EXPECT_TRUE(SelectionHasSingleType(cells()));
  CCell* a = cells().GetCells().GetHead();
  CCell* b = cells().GetCells().GetTail();
  // Every traced cell starts with type 0, so a shares its type.
  EXPECT_FALSE(IsOnlyCellOfItsType(cells(), a));
  Select(cells(), a);
  Select(cells(), b);
  EXPECT_TRUE(SelectionHasSingleType(cells()));
  Deselect(cells(), b);
  SetSelectionType(cells(), 4);
  EXPECT_TRUE(IsOnlyCellOfItsType(cells(), a));
  Select(cells(), b);
  EXPECT_FALSE(SelectionHasSingleType(cells()));
  SelectCellsOfType(cells(), 4);
  // Only a was typed 4; selecting that type adds to the selection already held, which keeps it at
  // a and b.
  EXPECT_EQ(cells().GetSelection().size(), 2u);
}

}  // namespace
