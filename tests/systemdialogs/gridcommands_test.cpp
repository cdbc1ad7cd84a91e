// The grid commands of the drawing view, driven without a view.
#include "systemdialogs/gridcommands.h"

#include "ceiling/cellselection.h"
#include "ceiling/gridrows.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogstest.h"

namespace {

class GridCommandsTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    m_saved = CGridCommands::GetDialogs();
    CGridCommands::Dialogs dialogs;
    // The "Grid & Panels" dialog confirmed as it opens.
    dialogs.grid = [this](CQuantoraDoc& doc, int guideSpecMode) {
      m_guideModes.push_back(guideSpecMode);
      m_anglesSeen.push_back(doc.GetActiveGridSystem()->GetSettings().GetGridAngle());
      if (!m_confirm) return 2;
      CDlgGridModel m(&doc, guideSpecMode);
      if (!m.Initialise() || !m.ApplyToGridSystem()) return 0;
      return 1;
    };
    CGridCommands::SetDialogs(dialogs);
  }
  void TearDown() override {
    CGridCommands::SetDialogs(m_saved);
    SystemDialogsTest::TearDown();
  }
  CGridSystem* LaidOutRoom(double w, double h, double x0 = 0.0, double y0 = 0.0) {
    CGridSystem* system = AddRoom(w, h, x0, y0);
    EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
    return system;
  }

  CGridCommands::Dialogs m_saved;
  std::vector<int> m_guideModes;
  std::vector<int> m_anglesSeen;
  bool m_confirm = true;
};

TEST_F(GridCommandsTest, NewGridTurnsAWideRoomAndRecordsAnUndoStepWhatever) {
  struct Case {
    double w, h;
    int angle;
  };
  const Case cases[] = {{6000, 4800, 90}, {4800, 4800, 0}, {4800, 6000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    m_doc.DeleteContents();
    m_anglesSeen.clear();
    m_confirm = false;
    AddRoom(c.w, c.h);
    m_doc.SetActiveGridSystem(nullptr);
    const std::size_t snapshots = m_doc.GetUndoList().GetCount();
    m_doc.SetModifiedFlag(false);
    int request = 1;
    // One room and none active: it is made active.
    EXPECT_EQ(CGridCommands::OnGridNew(m_doc, &request), 2);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(m_guideModes.back(), 1);
    EXPECT_EQ(m_anglesSeen, std::vector<int>{c.angle});
    // Cancelled, still an undo step and a modified project.
    EXPECT_EQ(m_doc.GetUndoList().GetCount(), snapshots + 1);
    EXPECT_TRUE(m_doc.IsModified());
  }
}

TEST_F(GridCommandsTest, EnablingRules) {
  AddRoom(6000, 4800);
  AddRoom(3000, 3000);
  m_doc.SetActiveGridSystem(nullptr);
  // Two rooms and none active; the view idle.
  int mode = EditMode::kIdle;
  EXPECT_FALSE(CGridCommands::CanGridNew(m_doc, mode, false));
  EXPECT_FALSE(CGridCommands::CanGridEdit(m_doc, mode, false));
  m_doc.ActivateFirstGridSystem();
  EXPECT_TRUE(CGridCommands::CanGridNew(m_doc, mode, false));
  EXPECT_FALSE(CGridCommands::CanGridNew(m_doc, mode, true));
  mode = EditMode::kNewRoom;
  EXPECT_FALSE(CGridCommands::CanGridNew(m_doc, mode, false));
  EXPECT_FALSE(CGridCommands::CanCeilingItems(m_doc, mode, false));
  mode = EditMode::kIdle;
  EXPECT_TRUE(CGridCommands::CanCeilingItems(m_doc, mode, false));
  EXPECT_FALSE(CGridCommands::CanGridEdit(m_doc, mode, false));
  EXPECT_FALSE(CGridCommands::CanCreatePanels(m_doc, mode, false));
  EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
  EXPECT_TRUE(CGridCommands::CanGridEdit(m_doc, mode, false));
  EXPECT_TRUE(CGridCommands::CanCreatePanels(m_doc, mode, false));
  m_doc.SetTextResultsMode(1);
  EXPECT_FALSE(CGridCommands::CanCreatePanels(m_doc, mode, false));
}

TEST_F(GridCommandsTest, CeilingItemsWithoutAnActiveSystem) {
  CGridCommands::OnCeilingItems(m_doc);
  EXPECT_TRUE(HasMessage("There is no active ceiling system."));
  CGridCommands::OnPredefinedSystems(m_doc);
  EXPECT_EQ(m_ui.messages.size(), 2u);
}

// Traced cells use up the grid net, so the command lays the grid out again
// first; the cells come out the same.
TEST_F(GridCommandsTest, CreatingPanelsShowsProgressAndKeepsTheCells) {
  LaidOutRoom(6000, 4800);
  const std::size_t cells = m_doc.GetActiveGridSystem()->GetCells().GetCells().GetCount();
  ASSERT_GT(cells, 0u);
  m_ui.progressBegun = m_ui.progressEnded = 0;
  CGridCommands::OnCreatePanels(m_doc);
  EXPECT_GE(m_ui.progressBegun, 1);
  EXPECT_EQ(m_ui.progressEnded, m_ui.progressBegun);
  EXPECT_EQ(m_ui.lastProgressText, "Creating panels ...");
  EXPECT_EQ(m_doc.GetActiveGridSystem()->GetCells().GetCells().GetCount(), cells);
}

// Without panel cells after each layout, the net waits for the command;
// far out in the drawing it is traced in the frame the layout made it in,
// into the cells the room has at the origin (625 x 1250 turned by 1 degree:
// in the drawing's own numbers 100 m out the trace finds a cell more).
TEST_F(GridCommandsTest, PanelsCreatedLaterAreTheCellsOfTheLayoutAnywhereInTheDrawing) {
  auto layOut = [this](double x0, double y0, int flag) {
    m_doc.DeleteContents();
    m_doc.GetSettings().SetFlag(flag);
    CGridSystem* system = LaidOutRoom(5800, 1200, x0, y0);
    CGridSettings& settings = system->GetSettings();
    settings.SetLayout(4, "625 x 1250", settings.GetSystemText(), 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    settings.SetGridAngle(1);
    EXPECT_EQ(m_doc.RecalculateActiveGridSystem(1).Size(), 0u);
    return system;
  };
  const std::size_t atOrigin = layOut(0, 0, 1)->GetCells().GetCells().GetCount();
  ASSERT_GT(atOrigin, 0u);
  for (const double x0 : {0.0, -100000.0, 1000000.0, 2000000.0}) {
    SCOPED_TRACE(x0);
    const CCells& cells = layOut(x0, x0, 0)->GetCells();
    ASSERT_EQ(cells.GetCells().GetCount(), 0u);
    CGridCommands::OnCreatePanels(m_doc);
    EXPECT_EQ(cells.GetCells().GetCount(), atOrigin);
  }
}

TEST_F(GridCommandsTest, MainRunnerRowsChangeOnlyBesideMainRunners) {
  CGridSystem* system = LaidOutRoom(4800, 6000);
  CGridSettings& s = system->GetSettings();
  ASSERT_GT(s.GetMainLines().GetCount(), 2u);
  // A main-runner row between two others that are not.
  const CCeils* runner = nullptr;
  const CCeils* plain = nullptr;
  for (const auto& line : s.GetMainLines()) {
    if (line->GetKind() == CCeils::KindMainRunner && !runner) runner = line.get();
    if (line->GetKind() != CCeils::KindMainRunner && !plain) plain = line.get();
  }
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(plain, nullptr);
  const auto middle = [](const CCeils* c) {
    return CFPoint((c->GetStart().x + c->GetEnd().x) / 2, (c->GetStart().y + c->GetEnd().y) / 2);
  };
  // A plain row can always become a main runner.
  ASSERT_TRUE(CGridRows::HitTestGridLines(s, CDPoint(middle(plain)), 1.0, 0));
  EXPECT_EQ(s.GetHighlightMode(), 2);
  EXPECT_TRUE(CGridCommands::CanChangeMainRunner(m_doc));
  // A main runner whose neighbours are plain rows cannot change.
  ASSERT_TRUE(CGridRows::HitTestGridLines(s, CDPoint(middle(runner)), 1.0, 0));
  EXPECT_FALSE(CGridCommands::CanChangeMainRunner(m_doc));
}

}  // namespace
