// Take-off of the accessories of a ceiling system.
#include <gtest/gtest.h>

#include "ceiling/accessories.h"
#include "takeofffixture.h"

namespace {

class AccessoryTakeoffTest : public TakeoffTest {
 protected:
  AccessoryTakeoffTest() {
    SetLayout(4, "600 x 600", "Recessa");
    system.GetMainRunner().SetLength(3600.0);
    system.GetChannel().SetLength(4000.0);
    system.GetPanels().SetWidth(600.0);
    system.GetPanels().SetLength(600.0);
  }

  // Replaces the accessory list by one accessory of `type`, priced 1.00 with
  // 0.1 h of installation.
  void UseAccessory(int type) {
    system.GetAccessories().RemoveAll();
    auto acc = std::make_unique<CAccessories>(type);
    SetElement(*acc, "Accessory", "ACC", 1.0, 0.0, 0.1);
    acc->SetAccessoryType(type);
    system.GetAccessories().AddTail(std::move(acc));
  }

  // The accessory row's quantity, or -1 without a row.
  double Quantity(int type, bool areaOnly) {
    results.Clear();
    UseAccessory(type);
    Run(areaOnly);
    const CElementResults* row = FindRow(results.GetAccessoryList(), "ACC");
    return row ? row->quantity : -1.0;
  }
};

TEST_F(AccessoryTakeoffTest, WedgesAlongTheWalls) {
  // A room of 10 450 mm perimeter.
  SetRoom({{0, 0}, {3000, 0}, {3000, 2225}, {0, 2225}});
  // Metal tiles with an L-wedge trim.
  system.GetPanels().SetItemNumber("T1");
  system.GetPanels().SetProductRange("Metal");
  system.GetPerimeter().SetItemNumber("J308461");

  // 10 450 / 300 = 34.8.
  EXPECT_EQ(Quantity(CAccessories::TypeWedges, false), 34.0);
  EXPECT_EQ(Quantity(CAccessories::TypeLWedges, false), 69.0);
  // The trim asks for L wedges: no C&W wedges at all.
  EXPECT_EQ(Quantity(CAccessories::TypeCWWedges, false), -1.0);
  system.GetPanels().SetProductRange("Mineral");
  EXPECT_EQ(Quantity(CAccessories::TypeLWedges, false), -1.0);

  // Area-only: the walls of a square room of 36 m2, 24 m.
  ASSERT_TRUE(system.SetManualArea(36000000.0));
  EXPECT_EQ(Quantity(CAccessories::TypeWedges, true), 80.0);
}

// Wedges and L wedges of rooms whose walls come to a whole number of wedge
// spacings or fall just short of it. A slanted wall of 801 x 751 mm is
// 1097.99909 mm long: a room 4000 x 3727 mm with its corner cut by it has
// walls of 14,999.99909 mm, short of 50 spacings by less than a hundredth,
// and is counted as the walls are.
TEST_F(AccessoryTakeoffTest, WedgesCountTheWallsAsLongAsTheyAre) {
  system.GetPanels().SetItemNumber("T1");
  system.GetPanels().SetProductRange("Metal");
  system.GetPerimeter().SetItemNumber("J308461");
  const struct {
    const char* name;
    std::initializer_list<std::pair<double, double>> room;
    double wedges;
    double lWedges;
  } rows[] = {
      {"4000 x 3500", {{0, 0}, {0, 3500}, {4000, 3500}, {4000, 0}}, 50, 100},
      {"4000 x 3700 cut 600 x 800",
       {{0, 0}, {0, 3700}, {3400, 3700}, {4000, 2900}, {4000, 0}},
       50,
       100},
      {"4000 x 3727 cut 801 x 751",
       {{0, 0}, {0, 3727}, {3199, 3727}, {4000, 2976}, {4000, 0}},
       49,
       99},
      {"4000 x 3499", {{0, 0}, {0, 3499}, {4000, 3499}, {4000, 0}}, 49, 99},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetRoom(row.room);
    EXPECT_EQ(Quantity(CAccessories::TypeWedges, false), row.wedges);
    EXPECT_EQ(Quantity(CAccessories::TypeLWedges, false), row.lWedges);
  }
}

TEST_F(AccessoryTakeoffTest, CostsAndLabourPerPiece) {
  SetRoom({{0, 0}, {3000, 0}, {3000, 2225}, {0, 2225}});
  ASSERT_EQ(Quantity(CAccessories::TypeWedges, false), 34.0);
  const CElementResults* row = results.GetAccessoryList().GetHead();
  EXPECT_DOUBLE_EQ(row->materialCost, 34.0);
  EXPECT_DOUBLE_EQ(row->labourCost, 34 * 0.1 * 30.0);
  EXPECT_DOUBLE_EQ(row->vat, 6.8);
}

TEST_F(AccessoryTakeoffTest, AreaOnlyCounts) {
  struct Case {
    const char* systemText;
    double area;
    int type;
    double expected;  // -1: no row
  };
  // Channel distance 1200, module 600, runner 3600, channel 4000.
  const Case cases[] = {
      // 100 m2 / 600 / 4000 = 41.7.
      {"Hook-on 5", 100e6, CAccessories::TypeZSectionClip, 42},
      {"Hook-on 5", 100e6, CAccessories::TypeSpringBarConnector, 42},
      // 100 m2 / 1200 / 3600 = 23.1.
      {"Hook-on 5", 100e6, CAccessories::TypeMainRunnerConnectors, 24},
      {"Hook-on 5", 100e6, CAccessories::TypeWallConnector, 14},
      // 100 m2 / 1200 / 600 = 138.9.
      {"Hook-on 5", 100e6, CAccessories::TypeMainRunnerToSpringBarConnector, 139},
      // 139 + 2 x 24 + 14 - 1.
      {"Hook-on 5", 100e6, CAccessories::TypePlugInClip, 200},
      // Without Hook-on: 139 + 2 x 24 - 1.
      {"H2J2", 100e6, CAccessories::TypePlugInClip, 186},
      // An empty area needs no clips (not minus one).
      {"H2J2", 0, CAccessories::TypePlugInClip, 0},
      // Runner and wall connectors belong to Hook-on and band grids.
      {"H2J2", 100e6, CAccessories::TypeMainRunnerConnectors, -1},
      {"H2J2", 100e6, CAccessories::TypeWallConnector, -1},
      {"Recessa", 100e6, CAccessories::TypeHangerBracket, 0},
      {"Recessa", 100e6, 99, 0},
  };
  system.GetSettings().SetChannelDistance(1200.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.systemText) + " " + std::to_string(c.type));
    SetLayout(4, "600 x 600", c.systemText);
    system.GetSettings().SetChannelDistance(1200.0f);
    ASSERT_TRUE(system.SetManualArea(c.area));
    EXPECT_EQ(Quantity(c.type, true), c.expected);
  }
}

TEST_F(AccessoryTakeoffTest, ClipsPerPanelAndPerHanger) {
  system.GetSettings().SetLightCount(0);
  for (int i = 0; i < 3; ++i) AddCell(600, 600);
  EXPECT_EQ(Quantity(CAccessories::TypeSecurityClip, false), 6.0);
  EXPECT_EQ(Quantity(8, false), 6.0);

  // Hangers of this article take a plug-in clip each.
  SetLayout(4, "600 x 600", "Hook-on 3");
  system.GetHanger().SetItemNumber("J417283");
  AddHangerMarks(7);
  EXPECT_EQ(Quantity(CAccessories::TypePlugInClip, false), 7.0);
}

TEST_F(AccessoryTakeoffTest, DrawnGridCounts) {
  SetLayout(4, "600 x 600", "Hook-on 3");
  system.GetMainRunner().SetItemNumber("MR3");
  CGridSettings& s = system.GetSettings();
  // Two runner runs along x, each of two joined pieces; one channel run of
  // two joined pieces across them.
  AddLine(s.GetMainLines(), 0, 0, 3000, 0, CCeils::KindMainRunner);
  AddLine(s.GetMainLines(), 3000, 0, 6000, 0, CCeils::KindMainRunner);
  AddLine(s.GetMainLines(), 0, 1200, 6000, 1200, CCeils::KindMainRunner);
  AddLine(s.GetChannelLines(), 1000, -100, 1000, 600, CCeils::KindMainRunner);
  AddLine(s.GetChannelLines(), 1000, 600, 1000, 1300, CCeils::KindMainRunner);

  // Crossings of runner pieces and channel pieces.
  EXPECT_EQ(Quantity(CAccessories::TypeHangerBracket, false), 2.0);
  EXPECT_EQ(Quantity(CAccessories::TypeMainRunnerToSpringBarConnector, false), 2.0);
  // Hook-on counts joints and ends on the channel lines.
  EXPECT_EQ(Quantity(CAccessories::TypeMainRunnerConnectors, false), 1.0);
  EXPECT_EQ(Quantity(CAccessories::TypeWallConnector, false), 2.0);
  // 2 crossings + 2 x 1 joint + 2 ends.
  EXPECT_EQ(Quantity(CAccessories::TypePlugInClip, false), 6.0);

  // Hook-on 3 runners of the V2 kind need neither plug-in clips nor wall
  // connectors.
  extra["MR3|GRIDS|MR"] = "HookOn3_V2";
  EXPECT_EQ(Quantity(CAccessories::TypePlugInClip, false), -1.0);
  EXPECT_EQ(Quantity(CAccessories::TypeWallConnector, false), -1.0);
  EXPECT_EQ(Quantity(CAccessories::TypeMainRunnerConnectors, false), 1.0);
}

TEST_F(AccessoryTakeoffTest, BandGridRunnersTakeConnectors) {
  CGridSettings& s = system.GetSettings();
  AddLine(s.GetMainLines(), 0, 0, 3000, 0, CCeils::KindMainRunner);
  AddLine(s.GetMainLines(), 3000, 0, 6000, 0, CCeils::KindMainRunner);
  system.GetMainRunner().SetItemNumber("BR1");
  EXPECT_EQ(Quantity(CAccessories::TypeMainRunnerConnectors, false), -1.0);
  extra["BR1|GRIDS|MR"] = "Bandraster";
  // Without Hook-on the joints and ends of the runner lines.
  EXPECT_EQ(Quantity(CAccessories::TypeMainRunnerConnectors, false), 1.0);
  EXPECT_EQ(Quantity(CAccessories::TypeWallConnector, false), 2.0);
}

}  // namespace
