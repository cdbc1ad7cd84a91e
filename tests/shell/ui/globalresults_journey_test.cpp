// Through the real main window, offscreen, with two projects open: values
// are typed key by key into the Detailed, Overhead and Profit and Order Form
// pages of one of them, then Results > Global Results is switched on and off,
// and off and on, with each page shown at each switch. The project keeps
// every typed value, the global pages show both projects' totals, and the
// file saved afterwards opens with the typed values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/quantoraapp.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/commandids.h"
#include "results/guidespecsample.h"
#include "results/panenumbers.h"
#include "results/resultspage.h"
#include "results/resultspane.h"
#include "results/resultsstrings.h"
#include "results/ui/quantoragridctrl.h"
#include "results/ui/resultsview.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"

namespace {

constexpr int kDetailedTab = 0;
constexpr int kOverheadTab = 1;
constexpr int kOrderFormTab = 3;

// A room of 7.2 m x 4.8 m with a ceiling system of the sample products and
// an extraordinary cost of `extraCost`, saved to `path`.
void SaveSampleProject(const QString& path, double extraCost) {
  CQuantoraDoc doc;
  auto system = MakeSampleMeetingRoom();
  system->GetPanels().SetUnitPrice(12.5);
  system->GetMainRunner().SetUnitPrice(3.2);
  doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system)));
  ShowMessages(doc.RecalculateAllGridSystems());
  doc.GetSettings().GetCosts().extraCost1 = extraCost;
  ASSERT_TRUE(doc.OnSaveDocument(path));
}

// One cell typed into: the tab of its page, the label that finds its row,
// the keys and how the project reads the value back (as the keys give it).
struct TypedCell {
  int tab;
  int labelColumn;
  int label;
  int column;
  const char* keys;
  std::function<QString(CQuantoraDoc&)> value;
};

QString Number(double v) { return QString::number(v); }

std::function<QString(CQuantoraDoc&)> Cost(double CCostBlock::*member) {
  return [member](CQuantoraDoc& d) { return Number(d.GetSettings().GetCosts().*member); };
}
std::function<QString(CQuantoraDoc&)> Cost(int CCostBlock::*member) {
  return [member](CQuantoraDoc& d) { return Number(d.GetSettings().GetCosts().*member); };
}
std::function<QString(CQuantoraDoc&)> OrderForm(int field) {
  return [field](CQuantoraDoc& d) { return d.GetResults().GetOrderFormText(field); };
}

class GlobalResultsJourney : public MainFrameJourney {
 protected:
  void TearDown() override {
    if (program) program->ShutDown();
    program.reset();
    MainFrameJourney::TearDown();
  }

  // Two projects of the sample products, opened through File > Open; the
  // second is the active one.
  void OpenTwoProjects() {
    CQuantoraApp::Instance().SetDataFileName(SampleDataFile("data_eng.db"));
    ASSERT_NO_FATAL_FAILURE(SaveSampleProject(dir.filePath("other.quantora"), 25.0));
    ASSERT_NO_FATAL_FAILURE(SaveSampleProject(dir.filePath("typed.quantora"), 0.0));
    program = std::make_unique<CShellProgram>(TestProgramOptions());
    ASSERT_EQ(program->Start({}), CShellProgram::Result::Started);
    frame = program->MainFrame();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(WaitForMenus(frame));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const char* name : {"other.quantora", "typed.quantora"}) {
      ui.fileChoices.push_back(dir.filePath(name));
      ASSERT_TRUE(Run(CommandId::FileOpen)) << name;
    }
    window = frame->ActiveProjectWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Document().GetPathName().endsWith("typed.quantora"));
    pane = window->findChild<CResultsView*>();
    ASSERT_TRUE(pane);
  }

  void ShowTab(int tab) {
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(tab).center());
    EXPECT_EQ(pane->GetPage(), CResultsPane::PageOfTab(tab));
  }

  // One click on the cell, the keys one by one, Enter; back once the
  // project holds the value.
  void Type(const TypedCell& cell) {
    ShowTab(cell.tab);
    CQuantoraGridCtrl& grid = *pane->Grid();
    const int row = CResultsPage::FindLabel(grid.Grid(), cell.labelColumn, cell.label);
    ASSERT_GE(row, 0) << cell.keys;
    const QModelIndex index = grid.Model().index(row - grid.Grid().GetFixedRowCount(), cell.column);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    for (const char* key = cell.keys; *key; ++key) {
      QTest::keyClick(QApplication::focusWidget(), *key);
      QTest::qWait(5);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CQuantoraDoc& doc = window->Document();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell.value(doc) == cell.keys; }, 5000))
        << cell.keys << " became " << cell.value(doc).toStdString();
  }

  // Results > Global Results, as the menu runs it from the drawing.
  void SwitchGlobalResults() {
    window->SetActivePane(0);
    ASSERT_TRUE(Run(CommandId::GlobalResults));
    QTest::qWait(5);
  }

  std::unique_ptr<CShellProgram> program;
  CMainFrame* frame = nullptr;
  CSpawnMDIChildWnd* window = nullptr;
  CResultsView* pane = nullptr;
};

}  // namespace

TEST_F(GlobalResultsJourney, TypedValuesSurviveGlobalResultsSwitchedOnAndOff) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoProjects());
  CQuantoraDoc& doc = window->Document();
  const std::vector<TypedCell> typedOwn = {
      {kDetailedTab, 1, kStrWastePercent, 2, "8", Cost(&CCostBlock::waste)},
      {kDetailedTab, 1, kStrCarpenterLabour, 2, "45.5", Cost(&CCostBlock::carpenterRate)},
      {kOverheadTab, 0, kStrAtticStock, 2, "7", Cost(&CCostBlock::atticStock)},
      {kOverheadTab, 0, kStrNonSkilled, 1, "15", Cost(&CCostBlock::nonSkilledRate)},
      {kOverheadTab, 0, kStrNonSkilled, 2, "8", Cost(&CCostBlock::nonSkilledHours)},
      {kOverheadTab, 0, kStrForeman, 1, "24", Cost(&CCostBlock::foremanRate)},
      {kOverheadTab, 0, kStrForeman, 2, "3", Cost(&CCostBlock::foremanHours)},
      {kOverheadTab, 0, kStrExtraordinaryCost, 3, "40", Cost(&CCostBlock::extraCost1)},
      {kOverheadTab, 0, kStrOverheadLabour, 2, "10", Cost(&CCostBlock::overheadOnLabour)},
      {kOverheadTab, 0, kStrOverheadMaterial, 2, "6", Cost(&CCostBlock::overheadOnMaterial)},
      {kOverheadTab, 0, kStrProfitPercent, 2, "13", Cost(&CCostBlock::profit)},
      {kOverheadTab, 0, kStrOther, 2, "18", Cost(&CCostBlock::taxOther)},
      {kOrderFormTab, 1, kStrOrderNumber, 2, "A-17", OrderForm(CResults::kOrderNumber)},
      {kOrderFormTab, 1, kStrCompanyName, 2, "Northfield", OrderForm(CResults::kCompanyName)},
  };
  // With global results the Order Form still takes the project's texts.
  const TypedCell typedGlobal = {
      kOrderFormTab, 1, kStrComments, 2, "Back door", OrderForm(CResults::kComments1)};
  for (const TypedCell& cell : typedOwn) {
    ASSERT_NE(cell.value(doc), cell.keys);
    ASSERT_NO_FATAL_FAILURE(Type(cell));
  }
  const double ownArea = doc.GetResults().GetTotalArea();
  ASSERT_GT(ownArea, 0.0);

  const auto expectTyped = [&](CQuantoraDoc& d, const char* when) {
    SCOPED_TRACE(when);
    for (const TypedCell& cell : typedOwn)
      EXPECT_EQ(cell.value(d).toStdString(), cell.keys) << "typed " << cell.keys;
  };
  // Each switch with each page shown, before and after: first on, then off;
  // then, from global results, off, then on.
  const char* const pages[] = {"Detailed", "Overhead and Profit", "Waste", "Order Form"};
  for (const bool fromGlobal : {false, true}) {
    if (fromGlobal) {
      ASSERT_NO_FATAL_FAILURE(SwitchGlobalResults());
      ASSERT_NO_FATAL_FAILURE(Type(typedGlobal));
    }
    for (int first = 0; first < 4; ++first) {
      for (int second = 0; second < 4; ++second) {
        const std::string when = std::string(fromGlobal ? "off at " : "on at ") + pages[first] +
                                 (fromGlobal ? ", on at " : ", off at ") + pages[second];
        SCOPED_TRACE(when);
        ShowTab(first);
        ASSERT_NO_FATAL_FAILURE(SwitchGlobalResults());
        EXPECT_EQ(doc.GetGlobalResults(), fromGlobal ? 1 : 2);
        ShowTab(second);
        ASSERT_NO_FATAL_FAILURE(SwitchGlobalResults());
        ASSERT_EQ(doc.GetGlobalResults(), fromGlobal ? 2 : 1);
        ASSERT_EQ(pane->GetPage(), CResultsPane::PageOfTab(second));
        // The global pages show both rooms, the own pages one.
        EXPECT_DOUBLE_EQ(doc.GetResults().GetTotalArea(), fromGlobal ? 2 * ownArea : ownArea);
        expectTyped(doc, when.c_str());
      }
    }
    if (fromGlobal) {
      ASSERT_NO_FATAL_FAILURE(SwitchGlobalResults());
    }
  }
  ASSERT_EQ(doc.GetGlobalResults(), 1);
  EXPECT_EQ(typedGlobal.value(doc), typedGlobal.keys);

  // The Overhead and Profit page shows the typed values again.
  ShowTab(kOverheadTab);
  const CResultsGrid& shown = pane->Grid()->Grid();
  for (const TypedCell& cell : typedOwn) {
    if (cell.tab != kOverheadTab) continue;
    const int row = CResultsPage::FindLabel(shown, cell.labelColumn, cell.label);
    EXPECT_EQ(panenumbers::Parse(shown.GetItemText(row, cell.column)).value_or(-1),
              cell.value(doc).toDouble())
        << cell.keys;
  }

  // File > Save writes them, and the file opens with them.
  ASSERT_TRUE(Run(CommandId::FileSave));
  EXPECT_FALSE(doc.IsModified());
  CQuantoraDoc saved;
  ASSERT_TRUE(saved.OnOpenDocument(dir.filePath("typed.quantora")));
  expectTyped(saved, "saved and opened again");
  EXPECT_EQ(typedGlobal.value(saved), typedGlobal.keys);
}
