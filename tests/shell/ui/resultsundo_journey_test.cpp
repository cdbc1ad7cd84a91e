// Through the real main window, offscreen: a laid-out project is opened, a
// percentage is typed into the Overhead and Profit page, a room is deleted
// and the deletion undone and redone. After each step the page, and the
// results exported from it, show the percentage the project charges, with
// the amount it gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <string>

#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/commandids.h"
#include "platform/uiseam.h"
#include "results/guidespecsample.h"
#include "results/panenumbers.h"
#include "results/resultspage.h"
#include "results/resultsstrings.h"
#include "results/ui/quantoragridctrl.h"
#include "results/ui/resultsview.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"

namespace {

// A room of 7.2 m x 4.8 m with a ceiling system of the sample products,
// laid out and saved to `path`.
void SaveSampleProject(const QString& path) {
  CQuantoraDoc doc;
  auto system = MakeSampleMeetingRoom();
  // Prices, so that the percentages come to amounts.
  system->GetPanels().SetUnitPrice(12.5);
  system->GetMainRunner().SetUnitPrice(3.2);
  doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system)));
  ShowMessages(doc.RecalculateAllGridSystems());
  doc.GetSettings().GetCosts().overheadOnMaterial = 0;
  doc.GetResults().SetResultsPage(CResults::kPageOverheadProfit);
  ASSERT_TRUE(doc.OnSaveDocument(path));
}

// The number of a cell text as the page shows it.
double Number(const QString& text) { return panenumbers::Parse(text).value_or(-1.0); }

// The Overhead Material % row of `grid` agrees with itself and with the
// project: the percentage the project charges, and that percentage of the
// material sum as its amount.
void ExpectOverheadShownAsCharged(const CResultsGrid& grid, const CQuantoraDoc& doc, int percent) {
  EXPECT_EQ(doc.GetSettings().GetCosts().overheadOnMaterial, percent);
  const int row = CResultsPage::FindLabel(grid, 0, kStrOverheadMaterial);
  const int material = CResultsPage::FindLabel(grid, 0, kStrMaterialAndCarpenter);
  ASSERT_GE(row, 0);
  ASSERT_GE(material, 0);
  EXPECT_EQ(Number(grid.GetItemText(row, 2)), percent);
  const double sum = Number(grid.GetItemText(material, 3));
  EXPECT_NEAR(Number(grid.GetItemText(row, 3)), sum * percent / 100.0, 0.006);
}

}  // namespace

TEST_F(MainFrameJourney, ResultsAfterUndoShowThePercentagesTheyCharge) {
  CQuantoraApp::Instance().SetDataFileName(SampleDataFile("data_eng.db"));
  const QString path = dir.filePath("room.quantora");
  SaveSampleProject(path);

  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(WaitForMenus(frame));
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(CommandId::FileOpen));
  CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
  ASSERT_TRUE(window);
  CQuantoraDoc& doc = window->Document();
  ASSERT_EQ(doc.GetGridSystemCount(), 1);
  auto* pane = window->findChild<CResultsView*>();
  ASSERT_TRUE(pane);
  CQuantoraGridCtrl& grid = *pane->Grid();
  QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(1).center());
  ASSERT_EQ(pane->GetPage(), CResults::kPageOverheadProfit);
  ExpectOverheadShownAsCharged(grid.Grid(), doc, 0);

  // One click on the cell, the number key by key, Enter.
  const auto typeIntoOverheadMaterial = [&grid](const std::string& keys) {
    const int row = CResultsPage::FindLabel(grid.Grid(), 0, kStrOverheadMaterial);
    const QModelIndex cell = grid.Model().index(row - grid.Grid().GetFixedRowCount(), 2);
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    for (const char key : keys) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QTest::qWait(20);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  typeIntoOverheadMaterial("10");
  ASSERT_TRUE(QTest::qWaitFor(
      [&doc] { return doc.GetSettings().GetCosts().overheadOnMaterial == 10; }, 5000));
  ExpectOverheadShownAsCharged(grid.Grid(), doc, 10);
  EXPECT_GT(Number(grid.Grid().GetItemText(
                CResultsPage::FindLabel(grid.Grid(), 0, kStrOverheadMaterial), 3)),
            0.0);

  // Tools > Shape > Delete, then Edit > Undo and Edit > Redo: the page and
  // the exported results are those of the project each step restores. The
  // deletion's snapshot holds the typed 10, the one before it the 0 the
  // project was opened with; a value typed after the undo is not the one
  // Redo brings back.
  window->Pane(0)->setFocus(Qt::MouseFocusReason);
  window->SetActivePane(0);
  ASSERT_TRUE(Run(CommandId::ShapeDelete));
  ASSERT_EQ(doc.GetGridSystemCount(), 0);
  const struct {
    const char* typedBefore;
    int command;
    int rooms;
    int percent;
    const char* exported;
  } steps[] = {
      {"", CommandId::Undo, 1, 0, "undone.txt"},
      {"20", CommandId::Redo, 0, 10, "redone.txt"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.exported);
    if (*step.typedBefore) {
      typeIntoOverheadMaterial(step.typedBefore);
      const int typed = std::stoi(step.typedBefore);
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return doc.GetSettings().GetCosts().overheadOnMaterial == typed; }, 5000));
      window->SetActivePane(0);
    }
    ASSERT_TRUE(Run(step.command));
    QTest::qWait(20);
    ASSERT_EQ(doc.GetGridSystemCount(), step.rooms);
    const int percent = doc.GetSettings().GetCosts().overheadOnMaterial;
    EXPECT_EQ(percent, step.percent);
    ExpectOverheadShownAsCharged(grid.Grid(), doc, percent);
    // Another page and back changes nothing.
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(0).center());
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(1).center());
    ExpectOverheadShownAsCharged(grid.Grid(), doc, percent);

    // Results > Export Results writes what the page shows.
    const QString file = dir.filePath(step.exported);
    ui.fileChoices.push_back(file);
    ui.filterChoices.push_back(QStringLiteral("Text File (*.txt)"));
    pane->Execute(CommandId::ExportResults);
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(exported.readAll()).split(QStringLiteral("\r\n"));
    QStringList overheadRow;
    for (const QString& line : lines)
      if (line.startsWith(QStringLiteral("Overhead Material %"))) overheadRow = line.split('\t');
    ASSERT_GE(overheadRow.size(), 4);
    EXPECT_EQ(Number(overheadRow[2]), percent);
    EXPECT_EQ(overheadRow[3],
              panenumbers::ForExport(grid.Grid().GetItemText(
                  CResultsPage::FindLabel(grid.Grid(), 0, kStrOverheadMaterial), 3)));
  }
  program.ShutDown();
}
