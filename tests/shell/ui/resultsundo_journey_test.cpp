// Through the real main window, offscreen: values are typed into the
// Overhead and Profit page (one click, the keys, Enter), then undone and
// redone with the step before them, the deletion of the room of an opened
// project or a grid laid by Tools > Ceiling Grid > New. After each step the
// page, the results exported from it and the saved file hold what the
// project charges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ceiling/gridsystem.h"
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
#include "tests/results/paneloracle.h"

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

// One click on the cell of `grid` in `column` of the row labelled `label`,
// the text key by key, Enter.
void TypeInto(CQuantoraGridCtrl& grid, int label, int column, const std::string& keys) {
  const int row = CResultsPage::FindLabel(grid.Grid(), 0, label);
  ASSERT_GE(row, 0);
  const QModelIndex cell = grid.Model().index(row - grid.Grid().GetFixedRowCount(), column);
  grid.scrollTo(cell);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  for (const char key : keys) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QTest::qWait(20);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The program's new project, its results pane on the Overhead and Profit
// page of a room with a grid laid through the program.
class ResultsUndoJourney : public MainFrameJourney {
 protected:
  // A room of 7.2 m x 4.8 m (or `width` x `depth`), as Tools > Shape > New
  // leaves it, gets its grid from Tools > Ceiling Grid > New: Grid & Panels,
  // OK.
  void DrawRoomAndLayGrid(double width = 7200.0, double depth = 4800.0) {
    // The ceiling systems of the sample products' market.
    CQuantoraApp::Instance().SetDataFileName(SampleDataFile("data_eng.db"));
    CQuantoraApp::Instance().WriteProfileString("DATABASE_OPTIONS", "GRID_SYSTEMS_OFFER", "EURO");
    program = std::make_unique<CShellProgram>(TestProgramOptions());
    ASSERT_EQ(program->Start({}), CShellProgram::Result::Started);
    frame = program->MainFrame();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(WaitForMenus(frame));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    window = frame->ActiveProjectWindow();
    ASSERT_TRUE(window);
    CQuantoraDoc& doc = window->Document();
    ASSERT_EQ(doc.GetGridSystemCount(), 0);
    auto room = std::make_unique<CGridSystem>();
    for (auto [x, y] : {std::pair{0.0, depth}, {width, depth}, {width, 0.0}, {0.0, 0.0}})
      room->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
    doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(room)));
    doc.GetResults().SetResultsPage(CResults::kPageOverheadProfit);
    doc.SetModifiedAndUpdate();
    doc.CheckPoint();

    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      for (QWidget* dialog : QApplication::topLevelWidgets()) {
        if (dialog->objectName() != QLatin1String("DlgGrid") || !dialog->isVisible()) continue;
        answer.stop();
        answered = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonOk")),
                          Qt::LeftButton);
        // A dialog that stays open ends here, refused, rather than wait for ever.
        if (dialog->isVisible()) {
          ADD_FAILURE() << "Grid & Panels stayed open";
          static_cast<QDialog*>(dialog)->reject();
        }
        return;
      }
    });
    answer.start();
    window->Pane(0)->setFocus(Qt::MouseFocusReason);
    window->SetActivePane(0);
    ASSERT_TRUE(Run(CommandId::GridNew));
    ASSERT_TRUE(answered);
    ASSERT_TRUE(doc.GetFirstGridSystem()->GetSettings().HasGrid());
    EXPECT_TRUE(ui.messages.empty());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    pane = window->findChild<CResultsView*>();
    ASSERT_TRUE(pane);
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(1).center());
    ASSERT_EQ(pane->GetPage(), CResults::kPageOverheadProfit);
  }
  void TearDown() override {
    if (program) program->ShutDown();
    program.reset();
    MainFrameJourney::TearDown();
  }

  std::unique_ptr<CShellProgram> program;
  CMainFrame* frame = nullptr;
  CSpawnMDIChildWnd* window = nullptr;
  CResultsView* pane = nullptr;
};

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
    TypeInto(grid, kStrOverheadMaterial, 2, keys);
  };
  typeIntoOverheadMaterial("10");
  ASSERT_TRUE(QTest::qWaitFor(
      [&doc] { return doc.GetSettings().GetCosts().overheadOnMaterial == 10; }, 5000));
  ExpectOverheadShownAsCharged(grid.Grid(), doc, 10);
  EXPECT_GT(Number(grid.Grid().GetItemText(
                CResultsPage::FindLabel(grid.Grid(), 0, kStrOverheadMaterial), 3)),
            0.0);

  // Tools > Shape > Delete, then Edit > Undo and Edit > Redo: the page and
  // the exported results are those of the project each step restores, never
  // the value the grid showed before the step. The typed 10 is a step of its
  // own between the opened project's 0 and the deletion; a value typed after
  // an undo is a new step, which the next Undo takes back.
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
      {"", CommandId::Undo, 1, 10, "undone.txt"},
      {"", CommandId::Undo, 1, 0, "undone-typed.txt"},
      {"", CommandId::Redo, 1, 10, "redone.txt"},
      {"20", CommandId::Undo, 1, 10, "typed-undone.txt"},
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

// Values typed into the results grid are steps of the undo history: Undo
// takes them back one by one, the last first, then the grid; Redo brings the
// project back as it was, and the page, the exported results and the saved
// file show the typed values.
TEST_F(ResultsUndoJourney, UndoTakesTypedResultsBackOneByOneAndRedoBringsThemBack) {
  ASSERT_NO_FATAL_FAILURE(DrawRoomAndLayGrid());
  CQuantoraDoc& doc = window->Document();
  CQuantoraGridCtrl& grid = *pane->Grid();
  const struct {
    int label;
    int column;
    const char* typed;
    std::function<double(const CCostBlock&)> value;
  } cells[] = {
      {kStrNonSkilled, 1, "25", [](const CCostBlock& c) { return c.nonSkilledRate; }},
      {kStrForeman, 1, "30", [](const CCostBlock& c) { return c.foremanRate; }},
      {kStrProfitPercent, 2, "10", [](const CCostBlock& c) { return double(c.profit); }},
  };
  const auto gridLaid = [&doc] {
    CGridSystem* room = doc.GetFirstGridSystem();
    return room && room->GetSettings().HasGrid();
  };
  const auto shown = [&grid](int label, int column) {
    return Number(grid.Grid().GetItemText(CResultsPage::FindLabel(grid.Grid(), 0, label), column));
  };
  std::vector<double> before;
  for (const auto& cell : cells) {
    before.push_back(cell.value(doc.GetSettings().GetCosts()));
    ASSERT_NE(before.back(), std::stod(cell.typed));
  }
  for (const auto& cell : cells) {
    TypeInto(grid, cell.label, cell.column, cell.typed);
    const double typed = std::stod(cell.typed);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return cell.value(doc.GetSettings().GetCosts()) == typed; }, 5000))
        << cell.typed;
    EXPECT_EQ(shown(cell.label, cell.column), typed);
  }

  // Edit > Undo, as from the drawing: the last value typed goes first.
  const auto run = [this](int command) {
    window->SetActivePane(0);
    const bool ran = Run(command);
    QTest::qWait(20);
    return ran;
  };
  const size_t count = std::size(cells);
  for (size_t undone = 1; undone <= count; ++undone) {
    SCOPED_TRACE(undone);
    ASSERT_TRUE(run(CommandId::Undo));
    ASSERT_TRUE(gridLaid());
    ASSERT_EQ(pane->GetPage(), CResults::kPageOverheadProfit);
    for (size_t i = 0; i < count; ++i) {
      const double expected = i + undone >= count ? before[i] : std::stod(cells[i].typed);
      EXPECT_EQ(cells[i].value(doc.GetSettings().GetCosts()), expected) << i;
      EXPECT_EQ(shown(cells[i].label, cells[i].column), expected) << i;
    }
  }
  ASSERT_TRUE(run(CommandId::Undo));
  EXPECT_EQ(doc.GetGridSystemCount(), 1);
  EXPECT_FALSE(gridLaid());

  // Edit > Redo to the end: the room and the three values are back.
  for (size_t redone = 0; redone <= count; ++redone) ASSERT_TRUE(run(CommandId::Redo)) << redone;
  EXPECT_FALSE(run(CommandId::Redo));
  ASSERT_TRUE(gridLaid());
  ASSERT_EQ(pane->GetPage(), CResults::kPageOverheadProfit);
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.typed);
    EXPECT_EQ(cell.value(doc.GetSettings().GetCosts()), std::stod(cell.typed));
    EXPECT_EQ(shown(cell.label, cell.column), std::stod(cell.typed));
  }

  // Results > Export Results writes them.
  const QString exportedPath = dir.filePath("redone.txt");
  ui.fileChoices.push_back(exportedPath);
  ui.filterChoices.push_back(QStringLiteral("Text File (*.txt)"));
  pane->Execute(CommandId::ExportResults);
  QFile exported(exportedPath);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(exported.readAll()).split(QStringLiteral("\r\n"));
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.typed);
    const QString label =
        grid.Grid().GetItemText(CResultsPage::FindLabel(grid.Grid(), 0, cell.label), 0);
    QStringList row;
    for (const QString& line : lines)
      if (line.split('\t').value(0) == label) row = line.split('\t');
    ASSERT_GT(row.size(), cell.column);
    EXPECT_EQ(Number(row[cell.column]), std::stod(cell.typed));
  }

  // File > Save writes them, and the file reads back with them.
  const QString path = dir.filePath("room.quantora");
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(CommandId::FileSave));
  EXPECT_FALSE(doc.IsModified());
  CQuantoraDoc saved;
  ASSERT_TRUE(saved.OnOpenDocument(path));
  for (const auto& cell : cells)
    EXPECT_EQ(cell.value(saved.GetSettings().GetCosts()), std::stod(cell.typed)) << cell.typed;
}

// A room whose border cells are 594 x 600 mm on a 600 x 600 module, 99 % of
// a panel exactly: the Waste Results page, clicked, counts the cut pieces of
// each range as the exact areas of the cells give them, and the saved file
// opens to the same counts.
TEST_F(ResultsUndoJourney, TheWastePageCountsCutPiecesAsTheirExactAreasGive) {
  ASSERT_NO_FATAL_FAILURE(DrawRoomAndLayGrid(1788.0, 2340.0));
  CQuantoraDoc& doc = window->Document();
  CGridSystem& room = *doc.GetFirstGridSystem();
  const double width = room.GetPanels().GetWidth();
  const double length = room.GetPanels().GetLength();
  ASSERT_EQ(width * length, 360000.0) << "a 600 x 600 module";
  const paneloracle::Check exact = paneloracle::CheckCells(room.GetCells(), width, length);
  EXPECT_EQ(exact.difference, "");
  // Some cells lie on the bound of the full range, none is taken for full.
  int onTheBound = 0;
  for (const auto& cell : room.GetCells().GetCells())
    onTheBound += 100 * paneloracle::Area(*cell) == 99 * paneloracle::Real(width * length) ? 1 : 0;
  EXPECT_GT(onTheBound, 0);

  QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(2).center());
  ASSERT_EQ(pane->GetPage(), CResults::kPageWaste);
  const auto shownPieces = [](const CResultsGrid& grid, const QString& label) {
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
      if (grid.GetItemText(row, 1).endsWith(label)) return Number(grid.GetItemText(row, 4));
    return -1.0;
  };
  const QString labels[] = {QStringLiteral("( 100%)"), QStringLiteral("(> 50%)"),
                            QStringLiteral("(< 50%)")};
  for (int range = 0; range < 3; ++range)
    EXPECT_EQ(shownPieces(pane->Grid()->Grid(), labels[range]),
              static_cast<double>(exact.inRange[range]))
        << labels[range].toStdString();

  const QString path = dir.filePath("on the bound.quantora");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  CQuantoraDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  ShowMessages(opened.RecalculateAllGridSystems());
  CGridSystem& reopened = *opened.GetFirstGridSystem();
  const paneloracle::Check again = paneloracle::CheckCells(reopened.GetCells(), width, length);
  for (int range = 0; range < 3; ++range) EXPECT_EQ(again.inRange[range], exact.inRange[range]);
}
