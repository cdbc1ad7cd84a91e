/*
 * Checks how items placed over a ceiling's cell net are matched to cells, and how the service
 * table's use counts follow those items. The fixture traces a 1500 x 1200 room into six cells and
 * keeps four products for building services. AddItem drops 10 x 10 items at chosen points. Each
 * test then runs a placement, assignment, removal or merge routine and checks cell types, the
 * placed-item list and the use counts. AddItem adds one use for each item, so before any routine
 * runs, a code's count equals the number of items carrying it.
 */
#include "ceiling/placeditems.h"

#include <gtest/gtest.h>

#include "ceiling/cellgeometry.h"
#include "ceiling/cellselection.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"
#include "cellnetfixture.h"
#include "testsupport.h"

namespace {

// A room of 1500 x 1200 with lines every 600: four whole panels on the left,
// two cut pieces of 300 x 600 on the right.
class PlacedItems : public testing::Test {
 protected:
  // Giving the four products different item numbers keeps them apart when services are matched, so
  // each combination gets its own code.
  void SetUp() override {
    own.SetItemNumber("OWN");
    other.SetItemNumber("OTHER");
    spot.SetItemNumber("1");
    modular.SetItemNumber("2");
    f.SetRoom({{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}});
    f.Generate(CellNetFixture::MainVertical, 600, 600);
    // A fatal failure here skips the test body; every CellAt lookup in the tests depends on this
    // exact six-cell layout.
    ASSERT_EQ(f.Trace(), CellTraceStatus::Complete);
    ASSERT_EQ(f.cells.GetCells().GetCount(), 6u);
  }
  uint8_t AddService(const CPanels* panels, const CLight* light) {
    return services.FindOrAdd(panels, light);
  }
  // An item whose centre lies at (x, y), carrying `code`.
  void AddItem(float x, float y, uint8_t code) {
    // Shifting each corner by x - 5 and y - 5 centres the 10 x 10 item on the point: for x = 1300
    // the corners move to 1295 and 1305.
    auto item = std::make_unique<CCell>(10.0f, 10.0f);
    for (CCellCorner& c : item->GetCorners()) {
      c.x += x - 5;
      c.y += y - 5;
    }
    item->SetType(code);
    f.cells.GetPlacedItems().AddTail(std::move(item));
    // The use is counted here, not by PlaceItems, so the counts match the items before placement
    // as a loaded project's would.
    services.AddUse(code);
  }
  CCell* CellAt(float x, float y) {
    // A second point on the same row, far past the 1500-wide room, goes with the query point;
    // Required turns a null result into a failure that names the point.
    return testsupport::Required(FindCellContaining(f.cells, CFPoint(x, y), CFPoint(100000, y)),
                                 QString("a cell at (%1, %2)").arg(x).arg(y));
  }

  CellNetFixture f;
  CServices services;
  CPanels own;
  CPanels other;
  CLight spot;
  CLight modular;
};

// The spot light takes the cut piece at 1200 to 1500 by 0 to 600. The modular light, refused by
// the 300 x 600 piece, lands in the whole panel from 600 to 1200 whose centre is (900, 900).
TEST_F(PlacedItems, ItemsGoToTheNearestCellThatCanTakeThem) {
  const uint8_t spotCode = AddService(nullptr, &spot);
  const uint8_t modularCode = AddService(nullptr, &modular);
  // Both nearest to a cut piece on the right; the modular light needs a
  // whole panel and takes the nearest one instead.
  AddItem(1300, 300, spotCode);
  AddItem(1300, 900, modularCode);
  PlaceItems(f.cells, 360000, &services);
  EXPECT_EQ(CellAt(1350, 300)->GetType(), spotCode);
  EXPECT_EQ(CellAt(1350, 900)->GetType(), 0);
  EXPECT_EQ(CellAt(900, 900)->GetType(), modularCode);
}

// Both items lie in the cell from 0 to 600 and are equally far (about 71) from its centre (300,
// 300). The later item, b, is expected to keep the cell, and a's item is dropped together with its
// use.
TEST_F(PlacedItems, ACellCarriesOneItem) {
  const uint8_t a = AddService(&other, nullptr);
  const uint8_t b = AddService(nullptr, &spot);
  AddItem(250, 250, a);
  AddItem(350, 350, b);
  PlaceItems(f.cells, 360000, &services);
  EXPECT_EQ(CellAt(300, 300)->GetType(), b);
  ASSERT_EQ(f.cells.GetPlacedItemCount(), 1);
  EXPECT_EQ(f.cells.GetPlacedItems().GetHead()->GetType(), b);
  EXPECT_EQ(services.FindByType(a)->GetUseCount(), 0);
  EXPECT_EQ(services.FindByType(b)->GetUseCount(), 1);
}

// AssignTypeToSelection creates or reuses the cell's placed item and moves uses between services;
// SetSelectionType sets the cell's own type to match.
TEST_F(PlacedItems, AssigningMovesUses) {
  const uint8_t a = AddService(&other, nullptr);
  const uint8_t b = AddService(nullptr, &spot);
  CCell* cell = CellAt(300, 300);
  Select(f.cells, cell);
  AssignTypeToSelection(f.cells, &services, a);
  SetSelectionType(f.cells, a);
  ASSERT_EQ(f.cells.GetPlacedItemCount(), 1);
  EXPECT_EQ(GetCenter(*f.cells.GetPlacedItems().GetHead()), GetCenter(*cell));
  EXPECT_EQ(services.FindByType(a)->GetUseCount(), 1);
  // Another type for the same cell reuses its item.
  AssignTypeToSelection(f.cells, &services, b);
  SetSelectionType(f.cells, b);
  ASSERT_EQ(f.cells.GetPlacedItemCount(), 1);
  EXPECT_EQ(f.cells.GetPlacedItems().GetHead()->GetType(), b);
  EXPECT_EQ(services.FindByType(a)->GetUseCount(), 0);
  EXPECT_EQ(services.FindByType(b)->GetUseCount(), 1);
  // A plain cell given the plain panel records nothing.
  ClearSelection(f.cells);
  Select(f.cells, CellAt(900, 300));
  // Code 0 on a cell with no item creates none, so only the first cell's item remains.
  AssignTypeToSelection(f.cells, &services, 0);
  EXPECT_EQ(f.cells.GetPlacedItemCount(), 1);
}

// Three items: one of the own-panel service, one light in the own panel, and one whose code 77
// matches no service and so is dropped at placement.
TEST_F(PlacedItems, RemovingDropsStaleItemsAndTheOwnPanelService) {
  const uint8_t ownCode = AddService(&own, nullptr);
  const uint8_t mixed = AddService(&own, &spot);
  AddItem(300, 300, ownCode);
  AddItem(900, 300, mixed);
  AddItem(300, 900, 77);  // no service has this code
  PlaceItems(f.cells, 360000, &services);
  RemovePlacedItems(f.cells, &own, &services, 1);
  // The item of the own panel goes with its service; its cell is plain again.
  EXPECT_EQ(services.FindByType(ownCode), nullptr);
  EXPECT_EQ(CellAt(300, 300)->GetType(), 0);
  // A light in the own panel keeps its item and loses the panel.
  ASSERT_EQ(f.cells.GetPlacedItemCount(), 1);
  EXPECT_EQ(f.cells.GetPlacedItems().GetHead()->GetType(), mixed);
  EXPECT_EQ(services.FindByType(mixed)->GetPanels(), nullptr);
  EXPECT_EQ(CountPlacedItemsOfClass(f.cells, "CLight", &services), 1);
  EXPECT_EQ(GetPlacedItemService(f.cells, 0, &services), services.FindByType(mixed));
  // Index 1 is past the single remaining item, so no service is returned.
  EXPECT_EQ(GetPlacedItemService(f.cells, 1, &services), nullptr);
}

// Code 9 is given the same panels as a, straight on the list, so the two services hold equal
// elements under different codes.
TEST_F(PlacedItems, DuplicateServicesMergeEvenWithWrongCounts) {
  const uint8_t a = AddService(&other, nullptr);
  services.GetList().AddTail(std::make_unique<CService>(9, &other, nullptr));
  AddItem(300, 300, a);
  AddItem(900, 300, 9);
  // A count read from a file that disagrees with the items.
  services.FindByType(9)->ReleaseUse();
  services.FindByType(9)->ReleaseUse();
  services.FindByType(9)->AddUse();
  services.FindByType(9)->AddUse();
  services.FindByType(9)->AddUse();
  // Merging ignores the stored counts: both items take code a, which ends with one use per item
  // (2), and code 9 ends with 0.
  EXPECT_TRUE(MergeDuplicateServices(f.cells, &services));
  for (const auto& item : f.cells.GetPlacedItems()) EXPECT_EQ(item->GetType(), a);
  EXPECT_EQ(services.FindByType(a)->GetUseCount(), 2);
  EXPECT_EQ(services.FindByType(9)->GetUseCount(), 0);
  services.RemoveUnused();
  RemapPlacedItemTypes(f.cells, &services);
  // Releasing one use per remaining item brings a from 2 back to 0.
  ReleaseServiceCounts(f.cells, &services);
  EXPECT_EQ(services.FindByType(a)->GetUseCount(), 0);
}

// Pass 0 builds a layout, assigns the code to the cell at (900, 900) and copies its placed item
// into `placed`. Pass 1 rebuilds a fresh net with that copy already in the list and expects
// BuildPanelCells to give the cell the same code.
TEST(PanelCellsBuild, ItemsFollowTheirCellsIntoANewLayout) {
  CServices services;
  CPanels other;
  other.SetItemNumber("OTHER");
  const uint8_t code = services.FindOrAdd(&other, nullptr);
  CGridSettings settings;
  settings.SetLayout(4, "600 x 600", "", 0, 1, 1, 300, 300, 0);
  CCell placed;
  for (int pass = 0; pass < 2; ++pass) {
    CellNetFixture f;
    f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
    f.Generate(CellNetFixture::MainVertical, 600, 600);
    // The copy is added before BuildPanelCells runs, so the cell can only get its type from the
    // carried item.
    if (pass == 1) f.cells.GetPlacedItems().AddTail(std::make_unique<CCell>(placed));
    BuildNet(f.cells, f.settings.GetMainLines(), f.settings.GetCrossLines(), 0, 1, 0);
    BuildNet(f.cells, f.settings.GetCrossLines(), f.settings.GetMainLines(), 1, 2, 1);
    f.cells.SetGridReady(1);
    EXPECT_EQ(BuildPanelCells(f.cells, f.room, f.columns, settings, nullptr, &services, nullptr),
              CellTraceStatus::Complete);
    CCell* cell = FindCellContaining(f.cells, CFPoint(900, 900), CFPoint(2000, 900));
    ASSERT_NE(cell, nullptr);
    if (pass == 0) {
      Select(f.cells, cell);
      AssignTypeToSelection(f.cells, &services, code);
      placed = *f.cells.GetPlacedItems().GetHead();
    } else {
      EXPECT_EQ(cell->GetType(), code);
    }
  }
}

}  // namespace
