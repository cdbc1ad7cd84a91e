// The predefined ceiling systems made at build time, seen as a new user sees
// them: a first start with a fresh profile, Tools > Predefined Systems lists
// the market's systems, and one of them furnishes the room with products.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "../systemdialogstest.h"
#include "ceiling/accessories.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsystemfile.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "systemdialogs/dlgselectgsmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/ui/dlgselectgs.h"
#include "systemdialogs/ui/systemdialogs.h"

namespace {

class ShippedPresetsTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    m_saved = CGridCommands::GetDialogs();
    systemdialogs::Install();
    // A first start: an empty profile and the build tree's installation key.
    App().SetProfilePaths(Path("fresh.ini"),
                          QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/setup.ini"));
    App().TakeSetupValues();
  }
  void TearDown() override {
    CGridCommands::SetDialogs(m_saved);
    SystemDialogsTest::TearDown();
  }

  CGridCommands::Dialogs m_saved;
};

TEST_F(ShippedPresetsTest, EachMarketListsItsSystemsAndEveryFileReads) {
  struct Case {
    const char* language;
    QStringList names;
    const char* exposed;  // the exposed 600 x 600 system and its panels
    const char* panels;
  };
  const Case cases[] = {
      {"ENG",
       {"Band grid 300 x 1200", "Exposed 1200 x 600", "Exposed 600 x 600", "Tegular 600 x 600"},
       "Exposed 600 x 600",
       "P-SO-F600"},
      {"USA",
       {"Exposed 24 x 24", "Exposed 24 x 48", "Tegular 24 x 24"},
       "Exposed 24 x 24",
       "PI-SO-F22"},
  };
  CGridSystem* room = AddRoom(6000, 4800);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", c.language);
    CDlgSelectGSModel model(&m_doc, room);
    model.Initialise();
    QStringList listed = model.Entries().mid(1);
    listed.sort();
    EXPECT_EQ(listed, c.names);
    for (const QString& name : c.names) {
      std::unique_ptr<CGridSystem> system = CDlgSelectGSModel::LoadSystemFile(name);
      ASSERT_NE(system, nullptr) << name.toStdString();
      EXPECT_TRUE(system->GetSettings().HasGrid()) << name.toStdString();
      EXPECT_FALSE(system->GetMainRunner().GetItemNumber().isEmpty()) << name.toStdString();
      EXPECT_FALSE(system->GetHanger().GetItemNumber().isEmpty()) << name.toStdString();
      EXPECT_FALSE(system->GetPerimeter().GetItemNumber().isEmpty()) << name.toStdString();
      // Written at the newest version, without the room it was laid out in.
      EXPECT_TRUE(system->GetRoofShape().GetPointList().IsEmpty()) << name.toStdString();
    }
    EXPECT_EQ(CDlgSelectGSModel::LoadSystemFile(c.exposed)->GetPanels().GetItemNumber(), c.panels);
  }
  EXPECT_TRUE(m_ui.messages.empty());
}

// The products of a shipped system are chosen as a user chooses them, at the
// catalogue's prices: no discount, every slot of the sheet filled, the values
// of the catalogue rows in the elements.
TEST_F(ShippedPresetsTest, SystemsCarryTheCatalogueValuesOfTheirProducts) {
  struct Case {
    const char* language;
    const char* name;
    double panelPrice, runnerPrice;
    const char* clip;
    double clipPrice;
    double reflectance;
    const char* slotSpacing;
    const char* trimKey;
    double trimGauge;  // mm
  };
  const Case cases[] = {
      {"ENG", "Exposed 600 x 600", 2.90, 4.10, "QD-100", 0.06, 0.86, "150.00", "J308461", 0.5},
      {"ENG", "Tegular 600 x 600", 3.20, 4.10, "QD-100", 0.06, 0.86, "150.00", "Y2605", 0.5},
      // Per square metre and metre as the catalogue has them; 6 in slots.
      {"USA", "Exposed 24 x 24", 3.60, 6.40, "QWI-100", 0.07, 0.85, "152.40", "JI-WA12", 0.508},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", c.language);
    std::unique_ptr<CGridSystem> system = CDlgSelectGSModel::LoadSystemFile(c.name);
    ASSERT_NE(system, nullptr);
    const CPanels& panels = system->GetPanels();
    EXPECT_DOUBLE_EQ(panels.GetUnitPrice(), c.panelPrice);
    EXPECT_DOUBLE_EQ(panels.GetDiscount(), 0.0);
    EXPECT_DOUBLE_EQ(panels.GetLightReflectance(), c.reflectance);
    const CGridElement& runner = system->GetMainRunner();
    EXPECT_DOUBLE_EQ(runner.GetUnitPrice(), c.runnerPrice);
    EXPECT_DOUBLE_EQ(runner.GetDiscount(), 0.0);
    EXPECT_EQ(runner.GetEndSlots(), c.slotSpacing);
    EXPECT_EQ(runner.GetMiddleSlots(), c.slotSpacing);
    EXPECT_EQ(system->GetPerimeter().GetColourKey(), c.trimKey);
    EXPECT_NEAR(system->GetPerimeter().GetGauge(), c.trimGauge, 1e-6);
    const CAccessories* clip = nullptr;
    for (const auto& a : system->GetAccessories())
      if (a->GetAccessoryType() == 8) clip = a.get();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetItemNumber(), c.clip);
    EXPECT_DOUBLE_EQ(clip->GetUnitPrice(), c.clipPrice);
    EXPECT_FALSE(clip->GetEdgeDetail().isEmpty());
  }
}

TEST_F(ShippedPresetsTest, ToolsPredefinedSystemsAppliesAShippedSystem) {
  CGridSystem* room = AddRoom(6000, 4800);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgSelectGS*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    auto* list = dialog->findChild<QComboBox*>("listSystems");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5);  // "- new system -" and the four systems
    const int index = list->findText("Tegular 600 x 600");
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
    dialog->findChild<QPushButton*>("buttonOk")->click();
  });
  CGridCommands::OnPredefinedSystems(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(room->GetPanels().GetItemNumber(), "P-SO-R600");
  EXPECT_EQ(room->GetMainRunner().GetItemNumber(), "G24-MR36");
  EXPECT_EQ(room->GetPerimeter().GetItemNumber(), "Y2605");
  EXPECT_TRUE(room->GetSettings().HasGrid());
  EXPECT_EQ(m_doc.IsPredefinedSystemApplied(), 1);
}

}  // namespace
