// The results pane through its real widgets, offscreen: the pages switch
// with the tabs and the document's page, values typed into the grid reach
// the project (text where a number belongs is refused), the grid's
// selection goes when the focus leaves it, a double click asks for the
// ceiling system's element and, once confirmed, places the services again,
// the pane prints to PDF (the important notices on the first page) and
// mails the page with an attachment that is gone afterwards.
#include "results/ui/resultsview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>

#include "../gridcells.h"
#include "../guidespecsample.h"
#include "../sampleresults.h"
#include "ceiling/gridsystem.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "online/ui/onlinecommands.h"
#include "platform/commandids.h"
#include "platform/ui/numberfields.h"
#include "platform/uiseam.h"
#include "results/resultspane.h"
#include "results/resultsstrings.h"
#include "results/takeoff.h"
#include "results/ui/foldertabctrl.h"
#include "results/ui/quantoragridctrl.h"
#include "testsupport.h"
#include "view/ui/viewcommands.h"

namespace {

class ResultsViewJourney : public ::testing::Test {
 protected:
  ResultsViewJourney() : m_units(0) {
    CQuantoraApp& app = CQuantoraApp::Instance();
    app.WriteProfileString("GENERAL_OPTIONS", "REGEMAILTEMPPATH",
                           QStringLiteral(QUANTORA_SOURCE_DIR "/data/email"));
    app.WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "ENG");
    // Print Preview on the pane's toolbar is the drawing view's command, and
    // the e-mail dialog is the online folder's, as in the program.
    ViewCommandsDefined();
    CResultsView::SetMailSender(onlinecommands::SendByEmail);
    m_view = std::make_unique<CResultsView>(m_doc);
    m_view->resize(900, 400);
    m_view->show();
    LoadSample();
  }

  // The sample results stand for the project's take-off.
  void LoadSample() {
    const CProjectCosts costs = sampleresults::SampleCosts();
    CDocumentResults::SetProjectCosts(m_doc, costs);
    m_doc.GetResults().Clear();
    sampleresults::FillSample(m_doc.GetResults(), costs);
    m_doc.SetRecalculation(0);
    m_doc.UpdateAllViews(nullptr);
  }

  CQuantoraGridCtrl& Grid() { return *m_view->Grid(); }

  QModelIndex IndexOf(int labelColumn, int label, int column) {
    const int row = CResultsPage::FindLabel(Grid().Grid(), labelColumn, label);
    EXPECT_GE(row, 0);
    return Grid().Model().index(row - Grid().Grid().GetFixedRowCount(), column);
  }

  // Types `text` into the cell as a user does: the editor opens with a key
  // press, Enter ends the edit.
  // `taken` tells when the pane has taken the edit (it does so once the
  // editor has closed).
  void Type(const QModelIndex& index, const QString& text,
            const std::function<bool()>& taken = {}) {
    Grid().setCurrentIndex(index);
    Grid().edit(index);
    auto* editor = Grid().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
    if (taken) {
      EXPECT_TRUE(QTest::qWaitFor(taken, 5000));
    }
    // The closed editor goes before the next edit looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  UnitsScope m_units;
  CScopedRecordingUserInterface m_ui;
  CQuantoraDoc m_doc;
  std::unique_ptr<CResultsView> m_view;
};

TEST_F(ResultsViewJourney, TabsSwitchPagesAndEditsReachTheProject) {
  EXPECT_EQ(m_view->GetPage(), CResults::kPageDetailed);
  EXPECT_EQ(m_view->Tabs()->count(), 4);
  EXPECT_EQ(m_view->Tabs()->tabText(0), "Detailed results");
  EXPECT_EQ(m_view->ToolBar()->actions().size(), 4);

  // The Detailed page: a word is refused, a number is taken.
  Type(IndexOf(1, kStrWastePercent, 2), "lots");
  EXPECT_EQ(m_doc.GetSettings().GetCosts().waste, 5);
  EXPECT_EQ(IndexOf(1, kStrWastePercent, 2).data().toString(), "5");
  Type(IndexOf(1, kStrWastePercent, 2), "9",
       [this] { return m_doc.GetSettings().GetCosts().waste == 9; });
  EXPECT_EQ(m_doc.GetSettings().GetCosts().waste, 9);
  EXPECT_TRUE(m_doc.IsModified());

  // The tabs choose the document's page.
  LoadSample();
  QTest::mouseClick(m_view->Tabs(), Qt::LeftButton, {}, m_view->Tabs()->tabRect(1).center());
  EXPECT_EQ(m_doc.GetResults().GetResultsPage(), CResults::kPageOverheadProfit);
  EXPECT_EQ(m_view->GetPage(), CResults::kPageOverheadProfit);
  Type(IndexOf(0, kStrForeman, 1), "61.5",
       [this] { return m_doc.GetSettings().GetCosts().foremanRate == 61.5; });
  EXPECT_DOUBLE_EQ(m_doc.GetSettings().GetCosts().foremanRate, 61.5);
  // Values outside their range are refused as words are: a tax of 1e308
  // would overflow every total, a profit of 99,999,999,999 % is none.
  const CCostBlock before = m_doc.GetSettings().GetCosts();
  Type(IndexOf(0, kStrOther, 2), "1e308");
  Type(IndexOf(0, kStrProfitPercent, 2), "99999999999");
  Type(IndexOf(0, kStrAtticStock, 2), "-100");
  EXPECT_EQ(m_doc.GetSettings().GetCosts().taxOther, before.taxOther);
  EXPECT_EQ(m_doc.GetSettings().GetCosts().profit, before.profit);
  EXPECT_EQ(m_doc.GetSettings().GetCosts().atticStock, before.atticStock);

  // The Results menu sets the page in the document; the tab follows.
  LoadSample();
  m_doc.GetResults().SetResultsPage(CResults::kPageOrderForm);
  m_doc.UpdateAllViews(nullptr);
  EXPECT_EQ(m_view->Tabs()->currentIndex(), 3);
  m_doc.SetModifiedFlag(false);
  Type(IndexOf(1, kStrOrderNumber, 2), "Z-99", [this] { return m_doc.IsModified(); });
  EXPECT_TRUE(m_doc.IsModified());
  m_view->OnBeforeSave();
  EXPECT_EQ(m_doc.GetResults().GetOrderFormText(CResults::kOrderNumber), "Z-99");
}

// The pane fills its page again after every change, taking the rows of its
// last fill where their values are the same: after an edit typed into the
// grid, a change of the plan, the tabs clicked and the user's numbers
// changed, the page shown is the page a fill from nothing makes.
TEST_F(ResultsViewJourney, ThePageShownIsThePageFilledFromNothing) {
  const auto expectFromNothing = [this](const char* when) {
    SCOPED_TRACE(when);
    CResultsPageContext context;
    context.results = &m_doc.GetResults();
    context.costs = CDocumentResults(m_doc).GetProjectCosts();
    context.globalResults = m_doc.GetGlobalResults() == 2;
    context.currency = m_doc.GetSettings().GetCurrency();
    CResultsGrid fresh;
    // The grid shown has the screen font of the grid control.
    fresh.SetFont(Grid().Grid().GetFont());
    ASSERT_TRUE(CResultsPane::FillPage(fresh, m_view->GetPage(), context));
    ExpectSameCells(Grid().Grid(), fresh);
  };
  testsupport::LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
  m_doc.UpdateAllViews(nullptr);
  expectFromNothing("shown");

  Type(IndexOf(1, kStrWastePercent, 2), "9",
       [this] { return m_doc.GetSettings().GetCosts().waste == 9; });
  expectFromNothing("waste typed");

  LoadSample();
  m_doc.GetResults().GetMainRunnerList().GetAt(0)->labourCost += 10.0;
  m_doc.GetResults().GetHangerList().GetAt(1)->quantity = 24;
  m_doc.UpdateAllViews(nullptr);
  expectFromNothing("the plan changed");

  for (const int tab : {2, 0}) {
    QTest::mouseClick(m_view->Tabs(), Qt::LeftButton, {}, m_view->Tabs()->tabRect(tab).center());
    expectFromNothing(tab == 2 ? "Waste tab" : "Detailed tab");
  }
  {
    testsupport::LocaleScope german{QLocale(QLocale::German)};
    m_doc.UpdateAllViews(nullptr);
    expectFromNothing("German numbers");
    const CResultsGrid& shown = Grid().Grid();
    int runners = shown.GetFixedRowCount();
    while (runners < shown.GetRowCount() && shown.GetItemText(runners, 2) != "MR3600-01") ++runners;
    EXPECT_EQ(shown.GetItemText(runners, 6), "75,60");
  }
  m_doc.UpdateAllViews(nullptr);
  expectFromNothing("British numbers again");
}

// One click on a cell, then the number typed key by key at a person's pace
// (the events of each key run before the next one), then Enter: the key
// that opens the editor stays in it with every key after it, on every page
// and in every cell that takes a value. Number fields select their text
// when the program gives them the focus, as the program has them do.
TEST_F(ResultsViewJourney, ACellOpenedByTypingKeepsEveryKeyTyped) {
  const std::unique_ptr<CNumberFieldSelector> selector(CNumberFieldSelector::Install(nullptr));
  m_view->resize(900, 700);
  m_view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
  const CCostBlock& costs = m_doc.GetSettings().GetCosts();
  const auto number = [](double value) { return QString::number(value); };
  const auto orderNumber = [this] {
    m_view->OnBeforeSave();
    return m_doc.GetResults().GetOrderFormText(CResults::kOrderNumber);
  };
  const int detailed = 0, overhead = 1, orderForm = 3;
  const struct {
    int tab;
    int labelColumn;
    int label;
    int column;
    const char* typed;
    std::function<QString()> stored;
  } cases[] = {
      {detailed, 1, kStrWastePercent, 2, "25", [&] { return number(costs.waste); }},
      {detailed, 1, kStrCarpenterLabour, 2, "30", [&] { return number(costs.carpenterRate); }},
      {overhead, 0, kStrAtticStock, 2, "25", [&] { return number(costs.atticStock); }},
      {overhead, 0, kStrNonSkilled, 1, "30", [&] { return number(costs.nonSkilledRate); }},
      {overhead, 0, kStrNonSkilled, 2, "10", [&] { return number(costs.nonSkilledHours); }},
      {overhead, 0, kStrForeman, 1, "30", [&] { return number(costs.foremanRate); }},
      {overhead, 0, kStrForeman, 2, "10", [&] { return number(costs.foremanHours); }},
      {overhead, 0, kStrExtraordinaryCost, 3, "250", [&] { return number(costs.extraCost1); }},
      {overhead, 0, kStrExtraordinaryCost, 4, "90", [&] { return number(costs.extraCost2); }},
      {overhead, 0, kStrOverheadLabour, 2, "15", [&] { return number(costs.overheadOnLabour); }},
      {overhead, 0, kStrOverheadMaterial, 2, "25",
       [&] { return number(costs.overheadOnMaterial); }},
      {overhead, 0, kStrProfitPercent, 2, "12", [&] { return number(costs.profit); }},
      {overhead, 0, kStrOnPanels, 2, "21", [&] { return number(costs.taxOnPanels); }},
      {overhead, 0, kStrOther, 2, "16", [&] { return number(costs.taxOther); }},
      {overhead, 0, kStrOnLabour, 2, "35", [&] { return number(costs.taxOnLabour); }},
      {orderForm, 1, kStrOrderNumber, 2, "2044", orderNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.label) + " column " + std::to_string(c.column));
    LoadSample();
    // An order number that reads as a number.
    m_doc.GetResults().SetOrderFormText(CResults::kOrderNumber, "1043");
    m_doc.GetResults().SetResultsPage(CResultsPane::PageOfTab(c.tab));
    m_doc.UpdateAllViews(nullptr);
    const QModelIndex index = IndexOf(c.labelColumn, c.label, c.column);
    Grid().scrollTo(index);
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(index).center());
    ASSERT_EQ(Grid().currentIndex(), index);
    for (const char key : std::string(c.typed)) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, key);
      QTest::qWait(20);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.stored() == c.typed; }, 2000));
    EXPECT_EQ(c.stored(), c.typed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ResultsViewJourney, DoubleClickAsksForTheElementOfTheRow) {
  auto system = std::make_unique<CGridSystem>();
  CGridSystem* first = m_doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  int asked = -1;
  CGridSystem* shown = nullptr;
  CResultsView::SetItemsSheet([&](QWidget*, CQuantoraDoc&, CGridSystem& s, int kind) {
    asked = kind;
    shown = &s;
    return 0;
  });
  LoadSample();
  const QModelIndex hanger = [&] {
    for (int r = 0; r < Grid().Model().rowCount(); ++r) {
      const QModelIndex i = Grid().Model().index(r, 1);
      if (i.data().toString() == "Hanger 500") return i;
    }
    return QModelIndex();
  }();
  ASSERT_TRUE(hanger.isValid());
  Grid().scrollTo(hanger);
  const QRect cell = Grid().visualRect(hanger);
  // A double click is a press and release followed by the double click.
  QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::qWait(20);
  EXPECT_EQ(asked, 6);
  EXPECT_EQ(shown, first);
  EXPECT_EQ(m_doc.GetActiveGridSystem(), first);
  // The heading row asks for nothing.
  asked = -1;
  m_view->OnRowDoubleClicked(1);
  EXPECT_EQ(asked, -1);
  CResultsView::SetItemsSheet({});
}

TEST_F(ResultsViewJourney, ConfirmedItemsSheetPlacesTheServicesAgain) {
  CProjectSpace* space = m_doc.GetActiveSpace();
  CGridSystem* system = space->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  // A service no cell uses any more: placing the services again drops it.
  CPanels panel;
  panel.SetItemNumber("P-600");
  CLight light;
  light.SetItemNumber("L-1");
  space->GetServices().FindOrAdd(&panel, &light);
  ASSERT_EQ(space->GetServices().GetCount(), 1);
  int answer = 0;
  CResultsView::SetItemsSheet([&](QWidget*, CQuantoraDoc&, CGridSystem&, int) { return answer; });
  LoadSample();
  const int hanger = [&] {
    for (int r = 0; r < Grid().Grid().GetRowCount(); ++r)
      if (Grid().Grid().GetItemText(r, 1) == "Hanger 500") return r;
    return -1;
  }();
  ASSERT_GT(hanger, 0);
  m_doc.SetModifiedFlag(false);

  // Cancel changes nothing.
  m_view->OnRowDoubleClicked(hanger);
  EXPECT_EQ(space->GetServices().GetCount(), 1);
  EXPECT_FALSE(m_doc.IsModified());
  EXPECT_FALSE(m_doc.CanUndo());

  answer = 1;
  m_view->OnRowDoubleClicked(hanger);
  EXPECT_EQ(m_doc.GetActiveGridSystem(), system);
  EXPECT_EQ(space->GetServices().GetCount(), 0);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_TRUE(m_doc.CanUndo());
  CResultsView::SetItemsSheet({});
}

TEST_F(ResultsViewJourney, LeavingTheGridClearsItsSelection) {
  auto* other = new QLineEdit(m_view.get());
  other->show();
  m_view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
  const auto select = [this] {
    Grid().setFocus(Qt::OtherFocusReason);
    Grid().setCurrentIndex(Grid().Model().index(2, 1));
    Grid().selectionModel()->select(
        QItemSelection(Grid().Model().index(1, 0), Grid().Model().index(3, 2)),
        QItemSelectionModel::Select);
    ASSERT_TRUE(Grid().hasFocus());
    ASSERT_FALSE(Grid().selectionModel()->selectedIndexes().isEmpty());
  };
  select();
  // The menu bar and popups borrow the focus: the selection stays for the
  // command (Edit Copy).
  other->setFocus(Qt::PopupFocusReason);
  EXPECT_FALSE(Grid().selectionModel()->selectedIndexes().isEmpty());
  select();
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(Grid().selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(Grid().currentIndex().isValid());

  // An edit the focus leaves is taken, and the selection goes as well.
  const QModelIndex waste = IndexOf(1, kStrWastePercent, 2);
  Grid().setFocus(Qt::OtherFocusReason);
  Grid().setCurrentIndex(waste);
  Grid().edit(waste);
  auto* editor = Grid().findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setFocus(Qt::OtherFocusReason);
  editor->selectAll();
  QTest::keyClicks(editor, "7");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([this] { return m_doc.GetSettings().GetCosts().waste == 7; }, 5000));
  EXPECT_TRUE(Grid().selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(Grid().currentIndex().isValid());
}

TEST_F(ResultsViewJourney, TabTextsAreSizedFromTheScrollBar) {
  auto* tabs = qobject_cast<CFolderTabCtrl*>(m_view->Tabs());
  ASSERT_NE(tabs, nullptr);
  const int scrollBar = tabs->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabs);
  EXPECT_EQ(tabs->SelectedFont().pixelSize(), std::max(1, scrollBar - 1));
  EXPECT_EQ(tabs->NormalFont().pixelSize(), std::max(1, scrollBar - 3));
  // Every tab has room for its text in the larger font.
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_GE(tabs->tabRect(i).width(),
              QFontMetrics(tabs->SelectedFont()).horizontalAdvance(tabs->tabText(i)))
        << i;
  }
}

// The bar keeps the sizes of its tabs: whichever tab is chosen, in
// whichever order the bar asks, a tab is as large as a fresh bar measures
// it, and a tab given another text is measured again.
TEST(FolderTabCtrl, KeptSizesAreTheMeasuredOnes) {
  const QStringList texts = {"Detailed results", "Overhead and Profit", "Waste", "Order Form"};
  auto fresh = [&texts](int current) {
    auto bar = std::make_unique<CFolderTabCtrl>();
    bar->setShape(QTabBar::RoundedSouth);
    for (const QString& text : texts) bar->addTab(text);
    bar->setCurrentIndex(current);
    return bar;
  };
  const auto kept = fresh(0);
  for (int current = texts.size() - 1; current >= 0; --current) {
    kept->setCurrentIndex(current);
    const auto measured = fresh(current);
    for (int i = 0; i < texts.size(); ++i)
      EXPECT_EQ(kept->tabRect(i), measured->tabRect(i)) << "tab " << i << ", chosen " << current;
  }
  const int before = kept->tabRect(2).width();
  kept->setTabText(2, "Waste Results and a longer text");
  EXPECT_GT(kept->tabRect(2).width(), before);
  kept->setShape(QTabBar::RoundedNorth);
  const auto north = fresh(0);
  north->setShape(QTabBar::RoundedNorth);
  north->setTabText(2, "Waste Results and a longer text");
  EXPECT_EQ(kept->tabRect(2).size(), north->tabRect(2).size());
}

// The grid measures its rows and columns when its texts or fonts change,
// not at every layout: each row is as high, each column as wide as a table
// that fits them at every layout makes it, also after the pane was resized
// and after a cell was edited.
TEST(QuantoraGridCtrl, RowsAndColumnsFitTheirTextAsTheyChange) {
  CQuantoraGridCtrl grid;
  CResultsGrid& cells = grid.Grid();
  cells.SetColumnCount(3);
  cells.SetRowCount(4);
  cells.SetFixedRowCount(1);
  const QStringList texts = {"Nr.", "Description",   "Total", "1", "Waste (%)", "5", "2", "", "",
                             "",    "Total Surface", "0.00"};
  for (int i = 0; i < texts.size(); ++i) cells.SetItemText(i / 3, i % 3, texts[i]);
  cells.SetItemText(3, 2, "0.00\nm2");
  cells.SetItemFont(3, 1, QFont(grid.font().family(), 9, QFont::Bold));
  grid.Reload();
  grid.resize(600, 300);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

  QTableView fitted;
  fitted.setModel(&grid.Model());
  fitted.setWordWrap(false);
  fitted.verticalHeader()->hide();
  fitted.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  fitted.horizontalHeader()->setFont(grid.horizontalHeader()->font());
  auto expectSame = [&grid, &fitted](const char* when) {
    fitted.verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    fitted.resizeColumnsToContents();
    for (int r = 0; r < grid.Model().rowCount(); ++r)
      EXPECT_EQ(grid.rowHeight(r), fitted.verticalHeader()->sectionSize(r)) << when << " row " << r;
    int spare = grid.viewport()->width();
    for (int c = 0; c < grid.Model().columnCount(); ++c) spare -= fitted.columnWidth(c);
    for (int c = 0; c < grid.Model().columnCount(); ++c)
      EXPECT_EQ(grid.columnWidth(c), fitted.columnWidth(c) + std::max(0, spare) / 3)
          << when << " column " << c;
  };
  fitted.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fitted));
  expectSame("shown");
  EXPECT_GT(grid.rowHeight(2), grid.rowHeight(0)) << "the row of two lines is higher";

  grid.resize(800, 250);
  QApplication::processEvents();
  expectSame("resized");

  // An edit of the text: the next layout measures it.
  grid.Model().setData(grid.Model().index(0, 1), "A far longer description of waste", Qt::EditRole);
  grid.resize(820, 250);
  QApplication::processEvents();
  expectSame("edited");

  // The grid filled again: a row whose text now takes two lines, one that
  // takes one, and a cell turned bold are measured anew; the rows as they
  // were keep their heights.
  cells.SetItemText(3, 2, "0.00");
  cells.SetItemText(1, 0, "1\n2");
  cells.SetItemFont(2, 1, QFont(grid.font().family(), 9, QFont::Bold));
  grid.Reload();
  QApplication::processEvents();
  expectSame("filled again");
  EXPECT_GT(grid.rowHeight(0), grid.rowHeight(2)) << "the row of two lines is now the first";

  // The pane puts rows back whole from the cells it kept, shared: a row
  // changed in place, one put back as it was two fills ago, and two rows
  // that changed places.
  const CResultsGrid::Row twoLines = cells.GetRow(1);
  cells.SetItemText(1, 0, "1");
  grid.Reload();
  expectSame("changed in place");
  ASSERT_TRUE(cells.SetRow(1, twoLines));
  grid.Reload();
  expectSame("put back");
  const CResultsGrid::Row first = cells.GetRow(1);
  ASSERT_TRUE(cells.SetRow(1, cells.GetRow(3)));
  ASSERT_TRUE(cells.SetRow(3, first));
  grid.Reload();
  expectSame("moved");
  EXPECT_GT(grid.rowHeight(2), grid.rowHeight(0)) << "the row of two lines is now the last";

  // Many rows moved at once, as below a section that grew by a row: more
  // rows than a few are found by their cells, and each keeps the height of
  // its texts wherever it went. Every third row takes two lines, every
  // fifth is bold.
  const int many = 100;
  ASSERT_TRUE(cells.SetRowCount(many));
  for (int r = 4; r < many; ++r) {
    cells.SetItemText(r, 1, r % 3 == 0 ? QStringLiteral("a\nb") : QStringLiteral("c"));
    if (r % 5 == 0) cells.SetItemFont(r, 1, QFont(grid.font().family(), 9, QFont::Bold));
  }
  grid.Reload();
  expectSame("many rows");
  std::vector<CResultsGrid::Row> kept;
  for (int r = 1; r < many; ++r) kept.push_back(cells.GetRow(r));
  for (int r = 1; r < many; ++r)
    ASSERT_TRUE(cells.SetRow(r, kept[static_cast<size_t>(r) % kept.size()]));
  grid.Reload();
  expectSame("many moved");
  EXPECT_GT(grid.rowHeight(1), grid.rowHeight(2)) << "the rows of two lines moved up a row";

  // A larger font: every row is measured again.
  QFont larger = grid.font();
  larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
  grid.setFont(larger);
  fitted.setFont(larger);
  QApplication::processEvents();
  expectSame("larger font");
}

// A project of two rooms of the sample products, the second beyond the
// drawing's reach, in the results pane of each language: the refused system
// gets a row that names it, the layout's message said why, and the pieces,
// cartons, weight and money of every row stay in sight beside it, with no
// scrolling across.
TEST(ResultsViewNotLaidOut, EveryNumberColumnStaysInSightInEveryLanguage) {
  CQuantoraApp::Instance().SetDataFileName(SampleDataFile("data_eng.db"));
  const char* const packs[] = {nullptr, "ger", "chi", "usa", "frn", "spa",
                               "ita",   "hol", "pol", "rus", "svk"};
  for (const char* pack : packs) {
    SCOPED_TRACE(pack ? pack : "English");
    std::optional<testsupport::PackScope> language;
    if (pack) {
      language.emplace(pack);
      ASSERT_TRUE(language->Loaded());
    }
    CScopedRecordingUserInterface ui;
    CQuantoraDoc doc;
    CGridSystem* near = doc.GetActiveSpace()->GetGridSystems().AddTail(MakeSampleMeetingRoom());
    CGridSystem* far = doc.GetActiveSpace()->GetGridSystems().AddTail(MakeSampleMeetingRoom());
    for (auto& corner : far->GetRoofShape().GetPointList()) corner->x += 3.0e6;
    ShowMessages(doc.RecalculateAllGridSystems());
    ASSERT_TRUE(near->GetLayoutRefusal().isEmpty());
    ASSERT_FALSE(far->GetLayoutRefusal().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, far->GetLayoutRefusal());
    doc.SetRecalculation(1);

    CResultsView view(doc);
    view.resize(900, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnChangedTab(0);
    ASSERT_EQ(view.GetPage(), CResults::kPageDetailed);
    CQuantoraGridCtrl& grid = *view.Grid();
    QApplication::processEvents();

    const CResultsGrid& cells = grid.Grid();
    int refused = -1;
    int numbered = 0;
    for (int row = cells.GetFixedRowCount(); row < cells.GetRowCount(); ++row) {
      if (cells.GetItemText(row, 1) == CTakeoff::NotLaidOutText(*far)) refused = row;
      if (cells.GetItemText(row, 0).isEmpty()) continue;
      ++numbered;
      for (int column = 3; column <= 8; ++column) {
        const QRect cell =
            grid.visualRect(grid.Model().index(row - cells.GetFixedRowCount(), column));
        EXPECT_TRUE(grid.viewport()->rect().contains(cell))
            << "row " << row << " (" << cells.GetItemText(row, 1).toStdString() << "), column "
            << column << " at " << cell.x() << ".." << cell.right() << " of "
            << grid.viewport()->width();
      }
    }
    EXPECT_GE(refused, 0);
    EXPECT_GT(numbered, 5);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  }
}

TEST_F(ResultsViewJourney, FirstPrintedPageCarriesAddressesAndNotices) {
  // Neither address shown and no notices: nothing above the table.
  m_doc.GetUserAdress().SetShow(0);
  m_doc.GetCustomerAdress().SetShow(0);
  EXPECT_TRUE(m_view->FirstPageLines().empty());

  m_doc.GetCustomerAdress().SetShow(1);
  m_doc.GetCustomerAdress().Set("Client Co", "Bob", "2 Lane", "", "York", "UK", "0456", "");
  CGridSystem* system =
      m_doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  system->GetHanger().SetItemNumber("H-1000");
  system->GetHanger().SetMaxLength(1000);
  system->GetSettings().SetPlenumDepth(1500);
  QStringList texts;
  for (const CResultsPrinter::Line& line : m_view->FirstPageLines()) texts << line.text;
  const int title = texts.indexOf("Important Notices:");
  ASSERT_GT(title, 0) << texts.join('|').toStdString();
  EXPECT_LT(texts.indexOf("Client Co, Bob, 0456"), title);
  EXPECT_TRUE(texts[title + 1].startsWith("The plenum depth is greater"));

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QPdfWriter writer(dir.filePath("notices.pdf"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  EXPECT_GE(m_view->PrintTo(writer), 1);
}

// Results > Export Results: the chosen type decides the format and gives a
// name typed without extension its own; a listed extension typed wins.
TEST_F(ResultsViewJourney, ExportWritesTheFormatOfTheChosenType) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* typed;
    const char* filter;
    const char* written;
    bool html;
  } cases[] = {
      {"Meeting room", "HTML Format (*.html)", "Meeting room.html", true},
      {"plain", "Text File (*.txt)", "plain.txt", false},
      {"chosen.html", "Text File (*.txt)", "chosen.html", true},
      {"Room 2.5", "HTML Format (*.html)", "Room 2.5.html", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    m_ui.fileChoices = {dir.filePath(c.typed)};
    m_ui.filterChoices = {c.filter};
    m_view->Execute(CommandId::ExportResults);
    const QByteArray written = testsupport::ReadAll(dir.filePath(c.written));
    ASSERT_FALSE(written.isEmpty()) << c.written;
    EXPECT_EQ(written.startsWith("<!DOCTYPE HTML"), c.html);
    EXPECT_EQ(written.contains('\t'), !c.html);
  }
  // Nothing else was written: no "Meeting room.txt" beside the HTML file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(ResultsViewJourney, PrintsThePageShownToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QPdfWriter writer(dir.filePath("page.pdf"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  EXPECT_GE(m_view->PrintTo(writer), 1);
  EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
  // Printing leaves the page as it was.
  EXPECT_EQ(m_view->GetPage(), CResults::kPageDetailed);
}

TEST_F(ResultsViewJourney, MailsThePageAndRemovesTheAttachmentAfterwards) {
  m_doc.GetUserAdress().Set("ACME PROJECT_CITY", "Ann", "1 Road", "", "Leeds", "UK", "0123",
                            "ann@acme.example");
  m_doc.GetCustomerAdress().Set("Client Co", "Bob", "2 Lane", "", "York", "UK", "0456",
                                "bob@client.example");
  const QString body = m_view->BuildEmailBody();
  EXPECT_TRUE(body.contains("Dear Bob,"));
  EXPECT_TRUE(body.contains("ACME PROJECT_CITY\r\n"));
  EXPECT_TRUE(body.contains("York"));

  QString attachment;
  bool existed = false;
  QFileDevice::Permissions folderPermissions;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    poll.stop();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->text().endsWith(".html")) attachment = edit->text();
    }
    existed = QFile::exists(attachment);
    folderPermissions = QFileInfo(QFileInfo(attachment).path()).permissions();
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  poll.start();
  m_view->Execute(CommandId::SendByEmail);
  ASSERT_FALSE(attachment.isEmpty());
  EXPECT_TRUE(existed);
  EXPECT_TRUE(QFileInfo(attachment).fileName().startsWith("results_"));
  // A folder of its own that only the user may enter, gone afterwards.
  EXPECT_EQ(int(folderPermissions & 0x0077), 0);
  EXPECT_FALSE(QFile::exists(attachment));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(attachment).path()));
}

}  // namespace
