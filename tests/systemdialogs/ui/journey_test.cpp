// The main road through the real dialogs, offscreen: a room, Tools >
// Ceiling Grid > New, a 600 x 600 lay-in system of the sample database, OK;
// then the laid-out grid and its take-off. And the grid edit dialog's live
// layout with Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "../systemdialogstest.h"
#include "ceiling/cellgeometry.h"
#include "document/documentresults.h"
#include "platform/commandids.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/ui/dlggrid.h"
#include "systemdialogs/ui/dlggridedit.h"
#include "systemdialogs/ui/dlgselectgs.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "testsupport.h"
#include "view/ui/quantoraview.h"

namespace {

// Fixture that installs the real system dialogs for each test and restores the earlier dialog
// table afterwards. Unlike the items sheet fixture, it adds no room and copies no database.
class JourneyTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    // Taken before Install so TearDown can hand back the same table.
    m_saved = CGridCommands::GetDialogs();
    systemdialogs::Install();
  }
  void TearDown() override {
    CGridCommands::SetDialogs(m_saved);
    SystemDialogsTest::TearDown();
  }

  // Runs `act` on the modal dialog named `name` once it is shown.
  template <class Dialog>
  void WhenShown(const char* name, std::function<void(Dialog&)> act) {
    // `name` points at a string literal, so it outlives the queued lambda. `act` is copied because
    // this method returns before the dialog shows.
    QTimer::singleShot(0, [name, act] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // The object name check makes the wrong modal dialog fail, even one of the expected class.
      ASSERT_EQ(dialog->objectName(), name);
      act(*dialog);
    });
  }
  template <class T>
  static T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void ChooseText(QComboBox* combo, const QString& text) {
    // findText gives -1 for an absent text, which the ASSERT stops on before the index is used.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Emitted by hand, because setCurrentIndex does not emit activated and the dialog reacts to
    // that signal.
    emit combo->activated(index);
  }

  // The dialog table in force before Install.
  CGridCommands::Dialogs m_saved;
};

TEST_F(JourneyTest, RoomGridAndPanelsTakeOff) {
  // A new project with a 6 m x 4.8 m rectangle.
  CGridSystem* room = AddRoom(6000, 4800);
  // The room gets its dimension lines before the grid is laid out.
  m_doc.CreateAutoDimLines(nullptr);

  bool shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    auto* tile = Child<QRadioButton>(dialog, "radioTile");
    // By default the dialog starts on tiles, and the imperial choice is disabled.
    EXPECT_TRUE(tile->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, "radioImperial")->isEnabled());
    ChooseText(Child<QComboBox>(dialog, "listSystemType"), "Flatpan");
    ChooseText(Child<QComboBox>(dialog, "listModuleSize"), "600 x 600");
    // The room is wider than deep: the grid comes turned by 90 degrees.
    EXPECT_EQ(Child<QLineEdit>(dialog, "editGridAngle")->text(), "90");
    // The default hanger distance for this system is 1200.00.
    EXPECT_EQ(Child<QLineEdit>(dialog, "editHangerDistance")->text(), "1200.00");
    QTest::mouseClick(Child<QPushButton>(dialog, "buttonOk"), Qt::LeftButton);
  });
  // OnGridNew returns 1 for a dialog accepted with OK.
  EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  ASSERT_TRUE(shown);

  // The space holds a laid-out system.
  const CGridSettings& s = room->GetSettings();
  EXPECT_TRUE(s.HasGrid());
  EXPECT_EQ(s.GetModuleText(), "600.00 x 600.00");
  EXPECT_EQ(s.GetSystemText(), "Flatpan");
  EXPECT_GT(s.GetMainLines().GetCount(), 0u);
  EXPECT_GT(s.GetCrossLines().GetCount(), 0u);
  EXPECT_GT(s.GetHangerCount(), 0);
  // A 6000 x 4800 room in 600 x 600 modules gives 10 x 8 = 80 whole cells.
  EXPECT_EQ(room->GetCells().GetCells().GetCount(), 80u);
  EXPECT_TRUE(m_doc.IsModified());

  // Its take-off lists main runners, cross tees, hangers, trim and panels.
  ASSERT_TRUE(m_doc.NeedsRecalculation());
  CDocumentResults::UpdateResults(m_doc);
  CResults& r = m_doc.GetResults();
  // Adds the quantities of all rows of one take-off list.
  const auto quantity = [](CResults::RowList& rows) {
    double q = 0.0;
    for (const auto& row : rows) q += row->quantity;
    return q;
  };
  EXPECT_GT(quantity(r.GetMainRunnerList()), 0.0);
  EXPECT_GT(quantity(r.GetCrossSectionList()), 0.0);
  EXPECT_GT(quantity(r.GetHangerList()), 0.0);
  EXPECT_GT(quantity(r.GetPerimeterList()), 0.0);
  // 80 whole panels and the waste allowance.
  EXPECT_GE(quantity(r.GetPanelList()), 80.0);
}

// An L of whole millimetres on custom planks of 300 x 2400 at 104 degrees,
// where a main line and a cross line meet the left wall a few thousandths
// apart: every panel cell is traced, and no message says otherwise.
TEST_F(JourneyTest, APlankLWhoseLinesMeetAWallAHairApartIsTracedWhole) {
  // AddRoom's rectangle is replaced below by an L-shaped outline.
  CGridSystem* room = AddRoom(4724, 13684);
  auto& corners = room->GetRoofShape().GetPointList();
  corners.RemoveAll();
  // Six corners trace the L: full width 4724 up to y = 4996, then a 2860 wide arm up to y = 13684.
  for (auto [x, y] : {std::pair{0.0, 13684.0},
                      {2860.0, 13684.0},
                      {2860.0, 4996.0},
                      {4724.0, 4996.0},
                      {4724.0, 0.0},
                      {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  // Ctrl+A selects the field's text so typing replaces it; the check confirms the field took every
  // character.
  const auto type = [](QLineEdit* edit, const char* text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    EXPECT_EQ(edit->text(), text);
  };
  bool shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    QTest::mouseClick(Child<QRadioButton>(dialog, "radioPlanks"), Qt::LeftButton);
    ChooseText(Child<QComboBox>(dialog, "listSystemType"), "Flatpan");
    // Custom sizes are switched on before the width and length fields are typed.
    QTest::mouseClick(Child<QCheckBox>(dialog, "checkCustom"), Qt::LeftButton);
    type(Child<QLineEdit>(dialog, "editCustomWidth"), "300");
    type(Child<QLineEdit>(dialog, "editCustomLength"), "2400");
    type(Child<QLineEdit>(dialog, "editGridAngle"), "104");
    QTest::mouseClick(Child<QPushButton>(dialog, "buttonOk"), Qt::LeftButton);
  });
  EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  ASSERT_TRUE(shown);
  const CGridSettings& s = room->GetSettings();
  EXPECT_TRUE(s.HasGrid());
  EXPECT_EQ(s.GetSystemType(), CGridSettings::TypePlanks);
  EXPECT_EQ(s.GetModuleWidth(), 300.0);
  EXPECT_EQ(s.GetModuleLength(), 2400.0);
  EXPECT_EQ(s.GetGridAngle(), 104);
  // No message says a cell could not be traced.
  EXPECT_FALSE(HasMessage("could be traced"));
  double cells = 0.0;
  for (const auto& cell : room->GetCells().GetCells()) cells += GetArea(*cell);
  // The cells cover 4724 x 4996 + 2860 x 8688 = 48448784 square millimetres, within 1.
  EXPECT_NEAR(cells, 4724.0 * 4996.0 + 2860.0 * (13684.0 - 4996.0), 1.0);
}

TEST_F(JourneyTest, TheMinimumBorderPanelIsNeverShownAndPassesThroughOk) {
  CGridSystem* room = AddRoom(6000, 4800);
  // Profile defaults for the minimum border, written before the dialog reads them.
  App().WriteProfileString(profilekeys::kBorderXMetric, "150.25");
  App().WriteProfileString(profilekeys::kBorderYMetric, "250.5");
  // The group, its labels and its edits: hidden and disabled whatever the
  // dialog shows.
  const auto expectHidden = [](CDlgGrid& dialog) {
    auto* group = Child<QGroupBox>(dialog, "groupMinBorder");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isVisible());
    EXPECT_FALSE(group->isEnabled());
    // Every child widget of the group is checked, not just the group itself.
    for (QWidget* w : group->findChildren<QWidget*>()) {
      EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
      EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }
    for (const char* name : {"editBorderX", "editBorderY"}) {
      EXPECT_FALSE(Child<QLineEdit>(dialog, name)->isVisible()) << name;
      EXPECT_FALSE(Child<QLineEdit>(dialog, name)->isEnabled()) << name;
    }
  };
  bool shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    expectHidden(dialog);
    QTest::mouseClick(Child<QPushButton>(dialog, "buttonOk"), Qt::LeftButton);
  });
  ASSERT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  ASSERT_TRUE(shown);
  // A new system takes the profile's defaults, which OK writes back.
  EXPECT_FLOAT_EQ(room->GetSettings().GetMinBorderX(), 150.25f);
  EXPECT_FLOAT_EQ(room->GetSettings().GetMinBorderY(), 250.5f);
  // OK writes the profile back with two decimals, so "250.5" becomes "250.50".
  EXPECT_EQ(App().GetProfileString(profilekeys::kBorderXMetric), "150.25");
  EXPECT_EQ(App().GetProfileString(profilekeys::kBorderYMetric), "250.50");

  // An existing system keeps its own values through the dialog, to the bit.
  CGridSettings& settings = room->GetSettings();
  uint16_t type = 0, angle = 0;
  QString module, system;
  int custom = 0;
  float width = 0, length = 0, borderX = 0, borderY = 0;
  // The whole layout is read, and only the borders are changed, to values the dialog never shows.
  settings.GetLayout(&type, &module, &system, &custom, &width, &length, &borderX, &borderY, &angle);
  // 123.456 and 78.9 have more digits than the two decimals the profile keeps.
  settings.SetLayout(type, module, system, custom, width, length, 123.456f, 78.9f, angle);
  shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    expectHidden(dialog);
    QTest::mouseClick(Child<QPushButton>(dialog, "buttonOk"), Qt::LeftButton);
  });
  // The dialog is run directly on the existing system, without OnGridNew.
  CDlgGrid dialog(&m_doc, 0);
  EXPECT_EQ(dialog.DoModal(), 1);
  ASSERT_TRUE(shown);
  // Exact float equality: the system's borders pass through OK unchanged.
  EXPECT_EQ(room->GetSettings().GetMinBorderX(), 123.456f);
  EXPECT_EQ(room->GetSettings().GetMinBorderY(), 78.9f);
  // The profile gets the values rounded to two decimals: 123.456 becomes "123.46" and 78.9 becomes
  // "78.90".
  EXPECT_EQ(App().GetProfileString(profilekeys::kBorderXMetric), "123.46");
  EXPECT_EQ(App().GetProfileString(profilekeys::kBorderYMetric), "78.90");
}

// A largest distance to the wall of 0 is typed and taken: the first and
// last hangers of a run go to its ends.
TEST_F(JourneyTest, GridAndPanelsTakeADistanceToTheWallOf0) {
  CGridSystem* room = AddRoom(6000, 4800);
  bool shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    // The dialog is activated so that the mouse click gives the edit real focus offscreen.
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(Child<QLineEdit>(dialog, "editHangerDistance")->text(), "1200.00");
    auto* wall = Child<QLineEdit>(dialog, "editMaxToWall");
    QTest::mouseClick(wall, Qt::LeftButton);
    ASSERT_TRUE(wall->hasFocus());
    QTest::keyClick(wall, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(wall, "0");
    EXPECT_EQ(wall->text(), "0");
    // Return should accept the dialog. If it stays open, the test records that and rejects it, so
    // OnGridNew still returns.
    QTest::keyClick(wall, Qt::Key_Return);
    if (dialog.isVisible()) {
      ADD_FAILURE() << "Enter left the dialog open";
      dialog.reject();
    }
  });
  EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  ASSERT_TRUE(shown);
  // A distance of 0 is taken without a message about the distance to the wall.
  EXPECT_FALSE(HasMessage("distance to the wall"));
  float distance = -1.0f, wall = -1.0f;
  room->GetSettings().GetHangerDistances(&distance, &wall);
  EXPECT_EQ(distance, 1200.0f);
  // Both hanger distances are stored as entered.
  EXPECT_EQ(wall, 0.0f);
  EXPECT_TRUE(room->GetSettings().HasGrid());
  EXPECT_GT(room->GetSettings().GetHangerCount(), 0);
}

TEST_F(JourneyTest, GridEditLaysOutLiveAndCancelRestores) {
  CGridSystem* room = AddRoom(6000, 4800);
  // The grid is accepted with its defaults, so the edit dialog has a system to work on.
  WhenShown<CDlgGrid>("DlgGrid", [](CDlgGrid& dialog) { dialog.accept(); });
  ASSERT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  // The shift before editing, which Cancel must restore.
  const int shift = room->GetSettings().GetMainRunnerShift();

  bool shown = false;
  WhenShown<CDlgGridEdit>("DlgGridEdit", [&](CDlgGridEdit& dialog) {
    shown = true;
    auto* spin = Child<QDoubleSpinBox>(dialog, "spinMainShift");
    spin->setFocus();
    // Two Up keys raise the shift by 2.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    // The change waits as a pending apply until events are processed; processEvents then lays out
    // the grid live.
    EXPECT_TRUE(dialog.IsApplyPending());
    QApplication::processEvents();
    EXPECT_FALSE(dialog.IsApplyPending());
    EXPECT_EQ(room->GetSettings().GetMainRunnerShift(), shift + 2);
    // The border panels are shown until "Show border" is cleared.
    auto* show = Child<QCheckBox>(dialog, "checkShowBorder");
    EXPECT_TRUE(Child<QWidget>(dialog, "groupBorders")->isVisible());
    // Clearing the checkbox hides the border group at once.
    show->click();
    EXPECT_FALSE(Child<QWidget>(dialog, "groupBorders")->isVisible());
    // Escape cancels, and the shift goes back to its value from before the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  CGridCommands::OnGridEdit(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(room->GetSettings().GetMainRunnerShift(), shift);
}

// The shift boxes read a number as every number field does: in German "1.5"
// and "1,5" are both one and a half millimetres, never fifteen.
TEST_F(JourneyTest, GridEditShiftReadsBothDecimalSeparators) {
  // German locale for this whole test, so a comma is the decimal separator.
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  AddRoom(6000, 4800);
  WhenShown<CDlgGrid>("DlgGrid", [](CDlgGrid& dialog) { dialog.accept(); });
  ASSERT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  bool shown = false;
  WhenShown<CDlgGridEdit>("DlgGridEdit", [&](CDlgGridEdit& dialog) {
    shown = true;
    // Focus moves as the user moves it.
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    using Field = CDlgGridEditModel::Field;
    // Each case has the typed text, the value it must give and the text shown afterwards. For
    // example, "1.5" in the main shift is 1.5 and shows "1,5".
    const struct {
      const char* spin;
      Field field;
      const char* typed;
      double value;
      const char* shows;
    } cases[] = {
        {"spinMainShift", Field::kMainShift, "1.5", 1.5, "1,5"},
        {"spinCrossShift", Field::kCrossShift, "2,5", 2.5, "2,5"},
        {"editHangerDistance", Field::kHangerDistance, "1000.5", 1000.5, "1000,5"},
    };
    for (const auto& c : cases) {
      auto* spin = Child<QDoubleSpinBox>(dialog, c.spin);
      // Typing goes to the spin box's own line edit.
      auto* edit = spin->findChild<QLineEdit*>();
      spin->setFocus();
      ASSERT_TRUE(spin->hasFocus()) << c.spin;
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      // Tab leaves the box, after which the spin box, the dialog model and the shown text are
      // compared.
      QTest::keyClick(spin, Qt::Key_Tab);
      EXPECT_FALSE(spin->hasFocus()) << c.spin;
      EXPECT_EQ(spin->value(), c.value) << c.spin;
      EXPECT_EQ(dialog.Model().Value(c.field), c.value) << c.spin;
      EXPECT_EQ(spin->text(), c.shows) << c.spin;
    }
    // Rejected so the live changes are not kept.
    dialog.reject();
  });
  CGridCommands::OnGridEdit(m_doc);
  ASSERT_TRUE(shown);
}

TEST_F(JourneyTest, PredefinedSystemSavedAndAppliedThroughTheDialog) {
  CGridSystem* room = AddRoom(6000, 4800);
  WhenShown<CDlgGrid>("DlgGrid", [](CDlgGrid& dialog) { dialog.accept(); });
  ASSERT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  // The panel number saved with the system below.
  room->GetPanels().SetItemNumber("P-SO-F600");
  // Any call to the items sheet runner now returns 1 at once, without showing a sheet.
  itemssheet::SetRunner([](CQuantoraDoc&, CGridSystem&, const QString&, int) { return 1; });
  {
    CDlgSelectGSModel save(&m_doc, room);
    save.Initialise();
    // The name callback supplies "Lay-in 600" and returns true, so the system is saved under that
    // name.
    ASSERT_TRUE(save.OnAddSystem([](QString& name) {
      name = "Lay-in 600";
      return true;
    }));
  }
  // Another product chosen since; the dialog puts the saved one back.
  room->GetPanels().SetItemNumber("OTHER");
  bool shown = false;
  WhenShown<CDlgSelectGS>("DlgSelectGS", [&](CDlgSelectGS& dialog) {
    shown = true;
    auto* ok = Child<QPushButton>(dialog, "buttonOk");
    // OK stays disabled until a saved system is chosen; choosing one also enables Remove.
    EXPECT_FALSE(ok->isEnabled());
    ChooseText(Child<QComboBox>(dialog, "listSystems"), "Lay-in 600");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(dialog, "buttonRemove")->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  CGridCommands::OnPredefinedSystems(m_doc);
  ASSERT_TRUE(shown);
  // Applying the saved system puts its panel number back.
  EXPECT_EQ(room->GetPanels().GetItemNumber(), "P-SO-F600");
  EXPECT_EQ(m_doc.IsPredefinedSystemApplied(), 1);
  EXPECT_TRUE(room->GetSettings().HasGrid());
}

TEST_F(JourneyTest, TheDrawingViewRunsTheGridCommands) {
  CGridSystem* room = AddRoom(6000, 4800);
  CQuantoraView view(m_doc);
  CCommandState state;
  // Update returns whether the view handles the command. Grid Edit is disabled until the room has
  // a grid.
  ASSERT_TRUE(view.Update(CommandId::GridEdit, state));
  EXPECT_FALSE(state.enabled);
  ASSERT_TRUE(view.Update(CommandId::GridNew, state));
  EXPECT_TRUE(state.enabled);

  bool shown = false;
  WhenShown<CDlgGrid>("DlgGrid", [&](CDlgGrid& dialog) {
    shown = true;
    dialog.accept();
  });
  ASSERT_TRUE(view.Execute(CommandId::GridNew));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(room->GetSettings().HasGrid());
  // With the grid laid out, Grid Edit becomes enabled.
  view.Update(CommandId::GridEdit, state);
  EXPECT_TRUE(state.enabled);

  // Tools > Predefined Systems is the view's; it opens our dialog.
  WhenShown<CDlgSelectGS>("DlgSelectGS", [](CDlgSelectGS& dialog) { dialog.reject(); });
  ASSERT_TRUE(view.Execute(CommandId::PredefinedSystems));
  // The dialog was rejected, so no predefined system is marked as applied.
  EXPECT_EQ(m_doc.IsPredefinedSystemApplied(), 0);
}

}  // namespace
