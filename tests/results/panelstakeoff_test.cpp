// Take-off of the panels, the panels and lights placed in cells, and the
// panel rows by cut size.
#include <gtest/gtest.h>

#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "platform/uiseam.h"
#include "takeofffixture.h"

namespace {

class PanelTakeoffTest : public TakeoffTest {
 protected:
  PanelTakeoffTest() {
    SetLayout(4, "600 x 600", "Recessa");
    CPanels& panel = system.GetPanels();
    SetElement(panel, "Tile", "T1", 10.0, 0.0, 0.5);
    panel.SetColour("White (WH)");
    panel.SetWidth(600.0);
    panel.SetLength(600.0);
  }

  CPanels MakePanel(const char* name, const char* item, double price) {
    CPanels p;
    SetElement(p, name, item, price);
    p.SetWidth(600.0);
    p.SetLength(600.0);
    return p;
  }
  CLight MakeLight(const char* name, const char* item, double price, double time) {
    CLight l;
    SetElement(l, name, item, price, 0.0, time);
    return l;
  }
};

TEST_F(PanelTakeoffTest, AreaOnlyTakesTheLightsOffThenAddsTheWaste) {
  costs.waste = 5;
  system.GetSettings().SetLightCount(3);
  ASSERT_TRUE(system.SetManualArea(36000000.0));
  CScopedRecordingUserInterface ui;

  const CTakeoff::Report report = Run(true);

  EXPECT_FALSE(report.tooManyLights);
  const CElementResults* row = Row(results.GetPanelList(), "T1WH");
  ASSERT_NE(row, nullptr);
  // 36 m2 / 0.36 m2 = 100 panels, 97 without the lights, 102 with 5 %.
  EXPECT_EQ(row->quantity, 102.0);
  EXPECT_DOUBLE_EQ(row->total, 102 * 0.36);
  EXPECT_DOUBLE_EQ(row->wasteQuantity, 97 * 0.36 * 0.05);
  EXPECT_DOUBLE_EQ(row->materialCost, 367.2);
  EXPECT_DOUBLE_EQ(row->wasteCost, 17.46);
  // Labour by the ceiling area: 36 m2 x 0.5 h x 30.
  EXPECT_DOUBLE_EQ(row->labourCost, 540.0);
  // Panels carry the panels' tax rate.
  EXPECT_DOUBLE_EQ(row->vat, 36.72);
  // Lights that were not placed make a row of their own.
  ASSERT_EQ(results.GetLightList().GetCount(), 1u);
  EXPECT_EQ(results.GetLightList().GetHead()->name, "(none)");
  EXPECT_EQ(results.GetLightList().GetHead()->quantity, 3.0);
  // No cut pieces without a drawn grid.
  EXPECT_TRUE(results.GetCutPieceList().IsEmpty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PanelTakeoffTest, TooManyLightsIsReportedNotShown) {
  system.GetSettings().SetLightCount(4);
  ASSERT_TRUE(system.SetManualArea(1000000.0));
  CScopedRecordingUserInterface ui;

  const CTakeoff::Report report = Run(true);

  EXPECT_TRUE(report.tooManyLights);
  EXPECT_EQ(CTakeoff::TooManyLightsText(), "Too many lights.");
  // 1 m2 needs 3 panels, and they stay 3.
  EXPECT_EQ(Row(results.GetPanelList(), "T1WH")->quantity, 3.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PanelTakeoffTest, ZeroPanelAreaGivesNoPanels) {
  system.GetPanels().SetWidth(0.0);
  ASSERT_TRUE(system.SetManualArea(36000000.0));
  Run(true);
  EXPECT_EQ(Row(results.GetPanelList(), "T1WH")->quantity, 0.0);
}

TEST_F(PanelTakeoffTest, CountsBeyondTheRangeOfAnIntDoNotWrap) {
  // A square kilometre, the largest ceiling, of panels of 6 x 6 mm.
  system.GetPanels().SetWidth(6.0);
  system.GetPanels().SetLength(6.0);
  ASSERT_TRUE(system.SetManualArea(1.0e12));
  Run(true);
  const CElementResults* row = Row(results.GetPanelList(), "T1WH");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->quantity, 27777777778.0);
  EXPECT_GT(row->materialCost, 0.0);
}

TEST_F(PanelTakeoffTest, DrawnCellsWithPlacedPanelsAndLights) {
  const CPanels acoustic = MakePanel("Acoustic tile", "A1", 20.0);
  const CLight light = MakeLight("Spot", "1", 50.0, 0.25);
  const uint8_t panelCode = services.FindOrAdd(&acoustic, nullptr);
  const uint8_t lightCode = services.FindOrAdd(nullptr, &light);
  ASSERT_NE(panelCode, 0);
  ASSERT_NE(lightCode, 0);
  system.GetSettings().SetLightCount(2);

  // Own panels: four whole cells and two halves that share one panel.
  for (int i = 0; i < 4; ++i) AddCell(600, 600);
  AddCell(300, 600);
  AddCell(300, 600);
  // Two cells of the other panel (one service, counted once) and three
  // spot lights, which sit in plain panels.
  AddCell(600, 600, panelCode, true);
  AddCell(600, 600, panelCode, true);
  for (int i = 0; i < 3; ++i) AddCell(600, 600, lightCode, true);

  Run(false);

  // 4 + 1 + 3 plain panels; the light count of the settings is not taken off
  // because lights are placed.
  EXPECT_EQ(Row(results.GetPanelList(), "T1WH")->quantity, 8.0);
  const CElementResults* placed = Row(results.GetPanelList(), "A1");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->quantity, 2.0);
  EXPECT_DOUBLE_EQ(placed->materialCost, 2 * 0.36 * 20.0);
  EXPECT_EQ(placed->labourCost, 0.0);

  ASSERT_EQ(results.GetLightList().GetCount(), 1u);
  const CElementResults* lights = results.GetLightList().GetHead();
  EXPECT_EQ(lights->itemNumber, "1");
  EXPECT_EQ(lights->quantity, 3.0);
  EXPECT_DOUBLE_EQ(lights->materialCost, 150.0);
  EXPECT_DOUBLE_EQ(lights->labourCost, 3 * 0.25 * 30.0);
  // Lights are taxed at the panels' rate.
  EXPECT_DOUBLE_EQ(lights->vat, 15.0);
}

TEST_F(PanelTakeoffTest, LightCountIsTakenOffDrawnPanelsWithoutPlacedLights) {
  system.GetSettings().SetLightCount(2);
  for (int i = 0; i < 5; ++i) AddCell(600, 600);
  Run(false);
  EXPECT_EQ(Row(results.GetPanelList(), "T1WH")->quantity, 3.0);
}

TEST_F(PanelTakeoffTest, CutPieceRowsBySize) {
  AddCell(600, 600);
  AddCell(600, 600);
  AddCell(600, 450);  // 75 %
  AddCell(600, 150);  // 25 %
  AddCell(600, 150);

  Run(false);

  struct Expected {
    const char* name;
    double count;
    double waste;  // m2
  };
  const Expected expected[] = {
      {"Tile( 100%)", 2, 0.0},
      {"Tile(> 50%)", 1, 0.36 - 0.27},
      {"Tile(< 50%)", 2, 2 * (0.36 - 0.09)},
  };
  const CResults::RowList& list = results.GetCutPieceList();
  ASSERT_EQ(list.GetCount(), 3u);
  auto it = list.begin();
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const CElementResults& row = **it++;
    EXPECT_EQ(row.name, e.name);
    EXPECT_EQ(row.itemNumber, "T1WH");
    EXPECT_EQ(row.quantity, e.count);
    EXPECT_NEAR(row.wasteQuantity, e.waste, 1e-9);
    EXPECT_DOUBLE_EQ(row.materialCost, e.count * 3.6);
  }
  // A second system of the same panel merges by cut size.
  Run(false);
  EXPECT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetHead()->quantity, 4.0);
}

TEST_F(PanelTakeoffTest, UnplacedLightsOfSeveralSystemsStaySeparateRows) {
  ASSERT_TRUE(system.SetManualArea(36000000.0));
  system.GetSettings().SetLightCount(4);
  Run(true);
  system.GetSettings().SetLightCount(2);
  Run(true);
  // Rows without an item number are not one article: nothing merges.
  const CResults::RowList& lights = results.GetLightList();
  ASSERT_EQ(lights.GetCount(), 2u);
  EXPECT_EQ(lights.GetHead()->quantity, 4.0);
  EXPECT_EQ(lights.GetTail()->quantity, 2.0);
}

}  // namespace
