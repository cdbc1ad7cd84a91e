// The grid edit dialog without its widgets: live layout, Cancel, limits.
#include "systemdialogs/dlggrideditmodel.h"

#include "systemdialogs/dlggridmodel.h"
#include "systemdialogstest.h"
#include "testsupport.h"

namespace {

using Field = CDlgGridEditModel::Field;

// Each test starts from a 6000 x 4800 room whose grid has already been laid out by the "Grid &
// Panels" model, so the edit model always opens on a real layout.
class DlgGridEditModelTest : public SystemDialogsTest {
 protected:
  // A 6 m x 4.8 m room with a laid-out 600 x 600 Flatpan grid.
  void SetUp() override {
    SystemDialogsTest::SetUp();
    m_system = AddRoom(6000, 4800);
    // The grid model must run Initialise and then ApplyToGridSystem before any edit model is
    // built; without this the room has no grid, HasGrid fails and the tests below have nothing to
    // shift or cancel.
    CDlgGridModel grid(&m_doc, 0);
    ASSERT_TRUE(grid.Initialise());
    ASSERT_TRUE(grid.ApplyToGridSystem());
    ASSERT_TRUE(m_system->GetSettings().HasGrid());
  }
  // The settings come back by reference, so tests read and write the live values that the edit
  // model also changes.
  CGridSettings& S() { return m_system->GetSettings(); }
  // The x of every main line, to compare layouts.
  std::vector<float> MainLineStarts() {
    // Only the start x of each main line is collected, which is enough to see a main-runner shift
    // move the layout.
    std::vector<float> xs;
    for (const auto& line : S().GetMainLines()) xs.push_back(line->GetStart().x);
    return xs;
  }

  CGridSystem* m_system = nullptr;
};

TEST_F(DlgGridEditModelTest, EveryStepLaysTheGridOutAndCancelRestoresIt) {
  const std::vector<float> before = MainLineStarts();
  CDlgGridEditModel m(&m_doc);
  int notified = 0;
  m.SetNotify([&] { ++notified; });
  // 1200 here is twice the 600 mm module, the limit the spin buttons can reach.
  EXPECT_EQ(m.MainShiftRange(), 1200);
  EXPECT_EQ(m.CrossShiftRange(), 1200);
  // Each Step re-lays the grid at once and fires the notify callback, so two steps give a shift of
  // 2 and two notifications.
  m.Step(Field::kMainShift, 1);
  m.Step(Field::kMainShift, 1);
  EXPECT_EQ(S().GetMainRunnerShift(), 2);
  EXPECT_EQ(notified, 2);
  EXPECT_NE(MainLineStarts(), before);

  // Cancel puts back both the stored shift and the line positions that the steps had moved.
  m.OnCancel();
  EXPECT_EQ(S().GetMainRunnerShift(), 0);
  EXPECT_EQ(MainLineStarts(), before);
  // The model's own shown value also reads 0 again, not only the settings.
  EXPECT_EQ(m.MainShift(), 0.0);
}

// The starting values have fractions that a round trip through another unit would alter, so Cancel
// has to restore the stored floats rather than re-convert the shown ones.
TEST_F(DlgGridEditModelTest, CancelPutsBackTheExactValuesInAnyUnit) {
  S().SetHangerDistances(1234.56f, 455.5f);
  S().SetChannelShift(12.34f);
  S().SetGridShift(17, -3);
  for (int units : {0, 1, 2, 3}) {
    SCOPED_TRACE(units);
    App().SetUnits(units);
    CDlgGridEditModel m(&m_doc);
    // Adding 1 in the shown unit makes a real change whatever the unit, so Apply writes something
    // that Cancel must undo.
    m.SetValue(Field::kMainShift, m.MainShift() + 1);
    m.SetValue(Field::kHangerDistance, m.HangerDistance() + 1);
    m.Apply();
    m.OnCancel();
    float d = 0, w = 0;
    S().GetHangerDistances(&d, &w);
    EXPECT_EQ(d, 1234.56f);
    EXPECT_EQ(w, 455.5f);
    EXPECT_EQ(S().GetChannelShift(), 12.34f);
    EXPECT_EQ(S().GetMainRunnerShift(), 17);
    EXPECT_EQ(S().GetCrossTeeShift(), -3);
  }
}

TEST_F(DlgGridEditModelTest, OnlyTheFieldsTheUserChangedAreWritten) {
  S().SetHangerDistances(1234.56f, 455.5f);
  S().SetChannelShift(12.34f);
  App().SetUnits(2);
  // Unit 2 shows inches with 3 decimals: 1234.56 / 25.4 = 48.6047, shown as 48.605.
  CDlgGridEditModel m(&m_doc);
  EXPECT_EQ(m.Decimals(), 3);
  EXPECT_DOUBLE_EQ(m.HangerDistance(), 48.605);
  ASSERT_TRUE(m.SetValue(Field::kAngle, 45));
  // Only the angle was set, so Apply leaves the hanger and channel floats as they were, with no
  // rounding through the shown unit.
  m.Apply();
  EXPECT_EQ(S().GetGridAngle(), 45);
  float d = 0, w = 0;
  S().GetHangerDistances(&d, &w);
  EXPECT_EQ(d, 1234.56f);
  EXPECT_EQ(w, 455.5f);
  EXPECT_EQ(S().GetChannelShift(), 12.34f);

  // A changed hanger value is stored in whole millimetres, cut.
  ASSERT_TRUE(m.SetValue(Field::kHangerDistance, 47.99));
  m.Apply();
  S().GetHangerDistances(&d, &w);
  // 47.99 in x 25.4 = 1218.946 mm, cut to 1218; the wall distance was not touched and keeps its
  // fraction.
  EXPECT_EQ(d, 1218.0f);
  EXPECT_EQ(w, 455.5f);
}

TEST_F(DlgGridEditModelTest, DecimalsForUnit) {
  // Pairs of unit and the decimals shown for it.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 4}, {2, 3}, {3, 4}, {4, 2}};
  for (auto [units, decimals] : cases)
    EXPECT_EQ(CDlgGridEditModel::DecimalsForUnit(units), decimals);
}

TEST_F(DlgGridEditModelTest, HangerValuesAreRangeCheckedBeforeTheyAreStored) {
  CDlgGridEditModel m(&m_doc);
  float d0 = 0, w0 = 0;
  S().GetHangerDistances(&d0, &w0);
  struct Case {
    double distance, wall;
    bool stored;
  };
  // A distance to the wall of 0 puts the first and last hangers at the ends
  // of a run.
  const Case cases[] = {{70000, 400, false}, {0.5, 400, false}, {1200, -1, false},
                        {1200, 0, true},     {65535, 1, true},  {1500.9, 300.7, true}};
  // 70000 is above 65535, 0.5 is below 1 and a wall of -1 is below 0, so those cases are refused;
  // 65535, 1 and a wall of 0 are the inclusive edges, and fractions are stored cut.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    m.SetValue(Field::kHangerDistance, c.distance);
    m.SetValue(Field::kMaxToWall, c.wall);
    // Only the messages of this case are counted, so a refusal must give exactly one.
    m_ui.messages.clear();
    EXPECT_EQ(m.OnHangerChanged(), c.stored);
    float d = 0, w = 0;
    S().GetHangerDistances(&d, &w);
    if (c.stored) {
      EXPECT_EQ(d, std::trunc(c.distance));
      EXPECT_EQ(w, std::trunc(c.wall));
      // The last stored pair becomes the expected one, so a later refusal is checked against it
      // and not against the starting values.
      d0 = d;
      w0 = w;
    } else {
      EXPECT_EQ(m_ui.messages.size(), 1u);
      EXPECT_EQ(d, d0);
      EXPECT_EQ(w, w0);
    }
  }
}

TEST_F(DlgGridEditModelTest, ShiftLimitsRestoreTheOldValue) {
  CDlgGridEditModel m(&m_doc);
  // Between one and two module lengths: reachable by the spin, refused when
  // the field is left.
  m.SetValue(Field::kCrossShift, 900);
  // 900 lies between 600 and 1200; the check refuses it, and afterwards the field reads 0, the
  // value handed to the check.
  EXPECT_FALSE(m.CheckCrossShift(0));
  EXPECT_TRUE(HasMessage("The value is too large. The old value is restored."));
  EXPECT_EQ(m.CrossShift(), 0.0);
  m.SetValue(Field::kMainShift, 1100);
  // The main-runner check accepts 1100, and the channel check accepts -5000.
  EXPECT_TRUE(m.CheckMainRunnerShift(0));
  m.SetValue(Field::kChannelShift, -5000);
  EXPECT_TRUE(m.CheckChannelShift(0));
}

TEST_F(DlgGridEditModelTest, AngleAndLightsOutOfRangeAreRefused) {
  CDlgGridEditModel m(&m_doc);
  // 181 degrees is refused, as is one light more than MaxLights, while MaxLights itself is
  // accepted.
  EXPECT_FALSE(m.SetValue(Field::kAngle, 181));
  EXPECT_FALSE(m.SetValue(Field::kLights, m.MaxLights() + 1));
  EXPECT_TRUE(m.SetValue(Field::kLights, m.MaxLights()));
  // 80 whole 600 x 600 cells in the 6 m x 4.8 m room.
  EXPECT_EQ(m.MaxLights(), 80);
}

TEST_F(DlgGridEditModelTest, AreaOnlyProjectChangesLightsAndHangersOnly) {
  m_doc.SetAreaOnly(true);
  // A manual area of 36e6 mm² over 600 x 600 cells gives 36e6 / 360000 = 100 lights at most.
  m_system->SetManualArea(36.0e6);
  CDlgGridEditModel m(&m_doc);
  EXPECT_TRUE(m.AreaOnly());
  EXPECT_FALSE(m.MovingEnabled());
  EXPECT_EQ(m.MaxLights(), 100);
  const std::size_t lines = S().GetMainLines().GetCount();
  // In an area-only project the shift is ignored on Apply and the lines stay as they were; only
  // the light count is written.
  m.SetValue(Field::kMainShift, 50);
  m.SetValue(Field::kLights, 12);
  m.Apply();
  EXPECT_EQ(S().GetMainRunnerShift(), 0);
  EXPECT_EQ(S().GetLightCount(), 12);
  EXPECT_EQ(S().GetMainLines().GetCount(), lines);
}

TEST_F(DlgGridEditModelTest, BorderTexts) {
  EXPECT_EQ(CDlgGridEditModel::FormatBorder(-1, 0), "???");
  EXPECT_EQ(CDlgGridEditModel::FormatBorder(300, 0), "300.00");
  EXPECT_EQ(CDlgGridEditModel::FormatBorder(254, 2), "10.00");
  CDlgGridEditModel m(&m_doc);
  // Each of the four sides of a laid-out grid has a real border value.
  for (int side = 0; side < 4; ++side) EXPECT_NE(m.BorderText(side), "???");
}

TEST_F(DlgGridEditModelTest, OkTakesOneUndoSnapshot) {
  CDlgGridEditModel m(&m_doc);
  const std::size_t before = m_doc.GetUndoList().GetCount();
  // Live steps change the settings without adding undo entries; only OnOK adds one, and it adds
  // exactly one.
  m.Step(Field::kCrossShift, 5);
  EXPECT_EQ(m_doc.GetUndoList().GetCount(), before);
  m.OnOK();
  EXPECT_EQ(m_doc.GetUndoList().GetCount(), before + 1);
  EXPECT_EQ(S().GetCrossTeeShift(), 5);
}

}  // namespace
