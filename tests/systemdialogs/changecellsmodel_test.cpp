// Changing the panels and lights of selected cells, without the sheet: the
// pages' result is put into the working copies, then applied.
#include "systemdialogs/changecellsmodel.h"

#include "ceiling/cell.h"
#include "ceiling/cells.h"
#include "ceiling/cellselection.h"
#include "ceiling/placeditems.h"
#include "document/projectspace.h"
#include "laidoutroomtest.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/selectpropertysheetmodel.h"

namespace {

class ChangeCellsTest : public LaidOutRoomTest {
 protected:
  void SetUp() override {
    LaidOutRoomTest::SetUp();
    m_system = LaidOutRoom(6100, 4800);
    ASSERT_GT(Cells().GetCells().GetCount(), 4u);
  }
  CCells& Cells() { return m_system->GetCells(); }
  void SelectAround(double x, double y, double r) {
    ClearSelection(Cells());
    SelectInRect(Cells(), CFPoint(x - r, y - r), CFPoint(x + r, y + r));
    ASSERT_FALSE(Cells().GetSelection().empty());
  }
  int CellsOfType(uint8_t code) {
    int n = 0;
    for (const auto& c : Cells().GetCells()) n += c->GetType() == code ? 1 : 0;
    return n;
  }
  // Runs the command with a light of item number `light` ("" none) and the
  // system's own panel.
  bool Change(const char* light) {
    CChangeCellsModel m(m_doc, *m_system);
    m.Light().SetItemNumber(light);
    m.Light().SetName(*light ? "Spot Light" : "");
    return m.Apply();
  }
  std::size_t Snapshots() { return m_doc.GetUndoList().GetCount(); }

  CGridSystem* m_system = nullptr;
};

TEST_F(ChangeCellsTest, SpotLightsThenBackToThePlainPanel) {
  SelectAround(3050, 2400, 1300);
  const int selected = static_cast<int>(Cells().GetSelection().size());
  ASSERT_GE(selected, 2);
  EXPECT_EQ(m_system->GetSettings().GetLightCount(), 0);
  const std::size_t before = Snapshots();
  ASSERT_TRUE(Change("1"));
  const uint8_t code = GetFirstSelected(Cells())->GetType();
  EXPECT_NE(code, 0);
  EXPECT_EQ(CellsOfType(code), selected);
  EXPECT_EQ(m_system->GetSettings().GetLightCount(), selected);
  EXPECT_EQ(Snapshots(), before + 1);
  ASSERT_NE(m_doc.GetActiveSpace()->GetServices().FindByType(code), nullptr);

  // The pages open on the cells' service.
  CChangeCellsModel again(m_doc, *m_system);
  EXPECT_EQ(again.Light().GetItemNumber(), "1");
  EXPECT_EQ(again.LightsBefore(), selected);

  // The own panel without a light: code 0, no placed items, no lights.
  ASSERT_TRUE(Change(""));
  EXPECT_EQ(CellsOfType(code), 0);
  EXPECT_EQ(CountPlacedItemsOfClass(Cells(), "CLight", &m_doc.GetActiveSpace()->GetServices()), 0);
  EXPECT_EQ(m_system->GetSettings().GetLightCount(), 0);
}

TEST_F(ChangeCellsTest, OneCellSameChoiceChangesNothingAndSharedCodeAsks) {
  SelectAround(3050, 2400, 1300);
  ASSERT_TRUE(Change("1"));
  const uint8_t code = GetFirstSelected(Cells())->GetType();
  const int shared = CellsOfType(code);
  CCell* one = GetFirstSelected(Cells());
  ClearSelection(Cells());
  Select(Cells(), one);

  // The same light for one cell: no change, no snapshot.
  const std::size_t before = Snapshots();
  EXPECT_FALSE(Change("1"));
  EXPECT_EQ(Snapshots(), before);

  // Another light for one cell of a shared code: "No" changes all of them.
  m_ui.answers.push_back(IUserInterface::IdNo);
  CChangeCellsModel m(m_doc, *m_system);
  m.Light().SetItemNumber("2");
  m.Light().SetName("Modular Light");
  ASSERT_TRUE(m.Apply());
  EXPECT_TRUE(HasMessage("There are more cells with this ID"));
  EXPECT_EQ(CellsOfType(one->GetType()), shared);
}

TEST_F(ChangeCellsTest, ModularLightOnlyForFullCells) {
  SelectAround(3050, 2400, 1300);
  EXPECT_TRUE(CChangeCellsModel(m_doc, *m_system).ModularLightFits());
  ClearSelection(Cells());
  SelectInRect(Cells(), CFPoint(-10, -10), CFPoint(6110, 4810));
  EXPECT_FALSE(CChangeCellsModel(m_doc, *m_system).ModularLightFits());

  // The light page offers the modular light only then.
  CLight light;
  EXPECT_EQ(CreateLightPage(&light, m_doc, nullptr, true)->ListTexts(),
            QStringList({"(none)", "Spot Light", "Modular Light"}));
  EXPECT_EQ(CreateLightPage(&light, m_doc, nullptr, false)->ListTexts(),
            QStringList({"(none)", "Spot Light"}));
}

TEST_F(ChangeCellsTest, CellsOfDifferentCodesOpenOnDefaults) {
  SelectAround(3050, 2400, 1300);
  ASSERT_TRUE(Change("1"));
  SelectInRect(Cells(), CFPoint(-10, -10), CFPoint(6110, 4810));
  CChangeCellsModel m(m_doc, *m_system);
  EXPECT_TRUE(m.Light().GetItemNumber().isEmpty());
  EXPECT_EQ(m.Panels().GetItemNumber(), CPanels().GetItemNumber());
}

}  // namespace
