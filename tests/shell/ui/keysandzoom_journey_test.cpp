// Journeys through the real main window for the keys and the zoom: every
// shortcut of the main window and the drawing view held once, Ctrl+W closing
// the project, the zoom boxes taking typed numbers whichever pane has the
// focus, and a project fitted into its window however it is opened.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "../../view/viewscene.h"
#include "ceiling/column.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "keywalk.h"
#include "mainframejourney.h"
#include "pseudotranslator.h"
#include "shell/openrequests.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "shell/ui/zoombox.h"
#include "testprogram.h"
#include "view/ui/quantoraview.h"

namespace {

class KeysAndZoomJourney : public MainFrameJourney {
 protected:
  // A started program with the recorder as its user interface.
  std::unique_ptr<CShellProgram> Start(const QStringList& arguments = {}) {
    CShellProgram::Options options;
    options.singleInstance = false;
    options.splash = false;
    options.widgetUserInterface = false;
    auto program = std::make_unique<CShellProgram>(options);
    if (program->Start(arguments) != CShellProgram::Result::Started) return nullptr;
    if (!QTest::qWaitForWindowExposed(program->MainFrame())) return nullptr;
    if (!WaitForMenus(program->MainFrame())) return nullptr;
    return program;
  }
  static CQuantoraView* ActiveView(CMainFrame* frame) {
    CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
    return window ? qobject_cast<CQuantoraView*>(window->Pane(0)) : nullptr;
  }
  static int Zoom(CQuantoraView* view) {
    return view->GetDocument().GetActiveSpace()->GetTransfer().GetZoom();
  }
  // Types `text` into a zoom box and presses Enter.
  static void TypeInto(CZoomBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

TEST_F(KeysAndZoomJourney, EveryShortcutOfTheMainWindowAndTheDrawingViewIsHeldOnce) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  CQuantoraView* view = ActiveView(frame);
  ASSERT_TRUE(view);
  // The context menus of the drawing view show actions too.
  QList<QAction*> extra;
  QList<QMenu*> menus;
  for (auto menu :
       {IEditAdapter::Menu::RoomCorner, IEditAdapter::Menu::Perimeter, IEditAdapter::Menu::GridRow,
        IEditAdapter::Menu::Panel, IEditAdapter::Menu::Legend, IEditAdapter::Menu::Dimensions,
        IEditAdapter::Menu::Columns}) {
    if (QMenu* popup = view->CreateContextMenu(menu, frame)) {
      menus << popup;
      for (QAction* a : popup->actions()) {
        extra << a;
        if (a->menu()) extra << a->menu()->actions();
      }
    }
  }
  // A second project: its window's own actions are in the main window too.
  ASSERT_TRUE(Run(57600));
  const QStringList clashes = keywalk::ShortcutClashes(frame, extra);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
  qDeleteAll(menus);
  program->ShutDown();
}

TEST_F(KeysAndZoomJourney, CtrlWClosesTheActiveProject) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  ASSERT_TRUE(Run(57600));
  ASSERT_EQ(frame->ProjectWindows().size(), 2);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
  QTRY_COMPARE(frame->ProjectWindows().size(), 1);
  program->ShutDown();
}

TEST_F(KeysAndZoomJourney, ZoomBoxesTakeTypedNumbersWhicheverPaneHasTheFocus) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
  CQuantoraView* view = ActiveView(frame);
  ASSERT_TRUE(window && view);
  CZoomBox* graphic = frame->ZoomBox(2000);
  CZoomBox* text = frame->ZoomBox(2001);

  // The results pane has the focus: both boxes stay usable.
  window->Pane(1)->setFocus();
  window->SetActivePane(1);
  ASSERT_EQ(window->ActivePaneRow(), 1);
  frame->UpdateCommandStates();
  EXPECT_TRUE(graphic->isEnabled());
  EXPECT_TRUE(text->isEnabled());

  struct Case {
    const char* typed;
    int zoom;  // applied, and shown as "<zoom>%"
  };
  const Case cases[] = {
      {"50", 50},                      // not 500
      {"75%", 75},       {"abc", 75},  // refused: the zoom in force comes back
      {"99999%", 20000},               // the largest zoom
      {"0", 1},                        // the smallest
      {"120 %", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeInto(graphic, QString::fromUtf8(c.typed));
    EXPECT_EQ(Zoom(view), c.zoom);
    EXPECT_EQ(graphic->currentText(), QStringLiteral("%1%").arg(c.zoom));
  }
  // The text box from its list.
  const int index = text->findText("200%");
  ASSERT_GE(index, 0);
  text->setCurrentIndex(index);
  emit text->activated(index);
  EXPECT_EQ(view->GetDocument().GetActiveSpace()->GetTransfer().GetTextSize(), 200);
  EXPECT_EQ(text->currentText(), "200%");
  program->ShutDown();
}

// A click on a project's tab shows that project's zoom in the zoom box,
// though the click leaves the keyboard focus where it was.
TEST_F(KeysAndZoomJourney, TheZoomBoxFollowsTheTabClicked) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  CZoomBox* graphic = frame->ZoomBox(2000);
  ASSERT_TRUE(graphic);
  CQuantoraView* first = ActiveView(frame);
  ASSERT_TRUE(first);
  TypeInto(graphic, "50");
  ASSERT_EQ(Zoom(first), 50);
  ASSERT_TRUE(Run(57600));
  CQuantoraView* second = ActiveView(frame);
  ASSERT_TRUE(second && second != first);
  TypeInto(graphic, "108");
  ASSERT_EQ(Zoom(second), 108);
  ASSERT_EQ(Zoom(first), 50);

  auto* tabs = frame->MdiArea()->findChild<QTabBar*>();
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->count(), 2);
  struct Step {
    int tab;
    CQuantoraView* view;
    const char* shown;
  };
  for (const Step& step : {Step{0, first, "50%"}, Step{1, second, "108%"}, Step{0, first, "50%"}}) {
    SCOPED_TRACE(step.shown);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(step.tab).center());
    ASSERT_EQ(ActiveView(frame), step.view);
    EXPECT_EQ(graphic->currentText(), step.shown);
  }
  program->ShutDown();
}

TEST_F(KeysAndZoomJourney, EveryWayOfOpeningAProjectShowsItFitted) {
  const QString path = dir.filePath("two rooms.quantora");
  {
    CQuantoraDoc doc;
    viewscene::TwoRooms(doc);
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  // The zoom shown once the window has settled, and whether it is the
  // Best Fit of the view's final size.
  auto shown = [](CMainFrame* frame) {
    QTest::qWait(100);
    CQuantoraView* view = ActiveView(frame);
    if (!view) return std::pair{-1, -1};
    const int zoom = Zoom(view);
    view->BestFit();
    return std::pair{zoom, Zoom(view)};
  };
  std::map<std::string, int> zooms;
  {
    // On the command line at start.
    auto program = Start({path});
    ASSERT_TRUE(program);
    const auto [zoom, fitted] = shown(program->MainFrame());
    EXPECT_EQ(zoom, fitted) << "command line";
    zooms["command line"] = zoom;
    program->ShutDown();
  }
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  auto closeIt = [] {
    ASSERT_TRUE(Run(57602));
    QTest::qWait(10);
  };
  // File > Open in the running program.
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(57601));
  auto [zoom, fitted] = shown(frame);
  EXPECT_EQ(zoom, fitted) << "File > Open";
  zooms["File > Open"] = zoom;
  closeIt();
  // The recent list.
  ASSERT_TRUE(Run(57616));
  std::tie(zoom, fitted) = shown(frame);
  EXPECT_EQ(zoom, fitted) << "recent list";
  zooms["recent list"] = zoom;
  closeIt();
  // A second start hands the file over.
  ASSERT_TRUE(program->OpenRequests().Receive(COpenRequests::Frame(path).mid(4)));
  std::tie(zoom, fitted) = shown(frame);
  EXPECT_EQ(zoom, fitted) << "second start";
  zooms["second start"] = zoom;
  for (const auto& [way, z] : zooms) EXPECT_EQ(z, zooms["command line"]) << way;
  program->ShutDown();
}

// A project handed over by a second start while a dialog waits for the
// user opens once the dialog has closed: opening it at once would replace
// the empty project's window, which the dialog (the start-up menu) may
// belong to.
TEST_F(KeysAndZoomJourney, AProjectHandedOverDuringADialogOpensAfterIt) {
  const QString path = dir.filePath("handed over.quantora");
  {
    CQuantoraDoc doc;
    viewscene::TwoRooms(doc);
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  CSpawnMDIChildWnd* empty = frame->ActiveProjectWindow();
  ASSERT_TRUE(empty);
  QPointer<QDialog> dialog = new QDialog(empty);
  bool openWhileShown = true;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(program->OpenRequests().Receive(COpenRequests::Frame(path).mid(4)));
    QTest::qWait(3 * CShellProgram::kHandOverRetryMs);
    openWhileShown = frame->ActiveProjectWindow() != empty;
    dialog->accept();
  });
  dialog->exec();
  delete dialog;
  EXPECT_FALSE(openWhileShown);
  QTRY_VERIFY(frame->ActiveProjectWindow() && frame->ActiveProjectWindow() != empty);
  EXPECT_EQ(QFileInfo(ActiveView(frame)->GetDocument().GetPathName()).fileName(),
            "handed over.quantora");
  program->ShutDown();
}

// A project of an earlier build whose room and column lie 5 km out, beyond
// the drawing, opened with Ctrl+O: it says once that it moved the project
// into the drawing, shows the room there laid out with its take-off, and
// Ctrl+W asks to save the change.
TEST_F(KeysAndZoomJourney, AProjectBeyondTheDrawingOpensMovedAndAsksToSaveOnClose) {
  const QString path = dir.filePath("far.quantora");
  {
    CQuantoraDoc doc;
    auto system = std::make_unique<CGridSystem>();
    for (auto [x, y] : {std::pair{0.0, 4000.0}, {6000.0, 4000.0}, {6000.0, 0.0}, {0.0, 0.0}})
      system->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x + 5e6, y, 1));
    CColumn* column = system->GetColumns().AddColumn(0);
    for (auto [x, y] : {std::pair{2000.0, 1000.0}, {2700.0, 1000.0}, {2700.0, 1700.0}})
      column->InsertAfter(column->GetPointList().end(), CFPoint(x + 5e6, y));
    system->GetMainRunner().SetLength(3600.0);
    system->GetShortCrossTee().SetLength(600.0);
    system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    system->GetPanels().SetItemNumber("T1");
    system->GetPanels().SetWidth(600.0);
    system->GetPanels().SetLength(600.0);
    doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  ui.messages.clear();
  ui.fileChoices.push_back(path);
  QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
  QTRY_VERIFY(ActiveView(frame) && ActiveView(frame)->GetDocument().GetPathName() == path);
  QTest::qWait(50);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.contains("by -5003000 mm across and 0 mm up"))
      << ui.messages[0].text.toStdString();
  CQuantoraDoc& doc = ActiveView(frame)->GetDocument();
  const CGridSystem& system = *doc.GetActiveSpace()->GetGridSystems().GetHead();
  EXPECT_EQ(system.GetRoofShape().GetPointList().GetHead()->x, -3000.0f);
  EXPECT_TRUE(system.GetLayoutRefusal().isEmpty());
  EXPECT_GT(system.GetCells().GetCells().GetCount(), 0u);
  double panels = 0.0;
  for (const auto& r : doc.GetResults().GetPanelList())
    if (r->itemNumber == "T1") panels += r->quantity;
  EXPECT_GT(panels, 0.0);

  // Closing asks to save the moved project; No closes it as the file was.
  ui.messages.clear();
  ui.answers.push_back(IUserInterface::IdNo);
  QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
  QTRY_VERIFY(frame->ProjectWindows().isEmpty() ||
              frame->ActiveProjectWindow()->Document().GetPathName() != path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, IUserInterface::YesNoCancel);
  EXPECT_TRUE(ui.messages[0].text.contains("far.quantora")) << ui.messages[0].text.toStdString();
  program->ShutDown();
}

}  // namespace

namespace {

// The menus and toolbars of the main window and the context menus of the
// drawing view, opened as the user opens them: in each menu every mnemonic
// chooses one entry (in whatever pack the tests run), and under the pseudo
// pack every menu title, command text and tip went through the packs.
TEST_F(KeysAndZoomJourney, MainWindowMenusOpenReadyForTheKeyboard) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  QStringList faults;
  std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
    emit menu->aboutToShow();  // menus filled when they open
    for (const QString& clash : keywalk::MenuMnemonicFaults(menu))
      faults << QStringLiteral("%1: %2").arg(path, clash);
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString where = path + QStringLiteral(" > ") + action->text();
      if (CPseudoTranslator::Installed())
        for (const QString& text : {action->text(), action->statusTip()})
          if (!text.isEmpty() && text.contains(QRegularExpression(QStringLiteral("\\p{L}{2}"))) &&
              !CPseudoTranslator::IsWrapped(text))
            faults << QStringLiteral("%1: '%2'").arg(where, text);
      if (action->menu()) walk(action->menu(), where);
    }
  };
  for (QAction* top : frame->menuBar()->actions()) {
    if (CPseudoTranslator::Installed() && !CPseudoTranslator::IsWrapped(top->text()))
      faults << QStringLiteral("menu '%1'").arg(top->text());
    if (top->menu()) walk(top->menu(), top->text());
  }
  for (const QString& clash : keywalk::MnemonicClashes(frame))
    faults << QStringLiteral("menu bar: %1").arg(clash);
  // The right button's menus of the drawing view, a shape of the Paint menu's
  // among them.
  CQuantoraView* view = ActiveView(frame);
  ASSERT_TRUE(view);
  const struct {
    IEditAdapter::Menu menu;
    const char* name;
  } contextMenus[] = {
      {IEditAdapter::Menu::RoomCorner, "room corner"},
      {IEditAdapter::Menu::Perimeter, "perimeter"},
      {IEditAdapter::Menu::GridRow, "grid row"},
      {IEditAdapter::Menu::Panel, "panel"},
      {IEditAdapter::Menu::Legend, "legend"},
      {IEditAdapter::Menu::Dimensions, "dimensions"},
      {IEditAdapter::Menu::Columns, "columns"},
      {IEditAdapter::Menu::Annotation, "shape"},
  };
  for (const auto& c : contextMenus) {
    std::unique_ptr<QMenu> popup(view->CreateContextMenu(c.menu, frame));
    if (c.menu != IEditAdapter::Menu::Annotation) {
      EXPECT_TRUE(popup) << c.name;
    }
    if (popup) walk(popup.get(), QStringLiteral("context menu of the %1").arg(c.name));
  }
  // The toolbars by their names (shown when one floats and in the menu of
  // the bars) and their buttons' tips, hidden bars too.
  const QList<QToolBar*> bars = frame->findChildren<QToolBar*>();
  EXPECT_GE(bars.size(), 9);
  if (CPseudoTranslator::Installed())
    for (QToolBar* bar : bars) {
      if (!CPseudoTranslator::AllWrapped(bar->windowTitle()))
        faults << QStringLiteral("toolbar '%1'").arg(bar->windowTitle());
      for (QAction* action : bar->actions())
        if (!action->isSeparator() && !action->toolTip().isEmpty() &&
            !CPseudoTranslator::IsWrapped(action->toolTip()))
          faults << QStringLiteral("tool tip '%1'").arg(action->toolTip());
    }
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// What the main window asks and writes beside its windows: the file
// choices of Open, Save As and Export Results (title and file types as
// handed to the dialog), the save prompt of a project never saved, and the
// title of the results written as HTML. Under the pseudo pack every word of
// them went through the packs.
TEST_F(KeysAndZoomJourney, FileChoicesAndTheSavePromptOpenReadyForTheKeyboard) {
  auto program = Start();
  ASSERT_TRUE(program);
  CMainFrame* frame = program->MainFrame();
  keywalk::TextRecorder recorder;
  // File > Open and File > Save As, both cancelled.
  ASSERT_TRUE(Run(57601));
  ASSERT_TRUE(Run(57604));
  // Results > Export Results to an HTML file.
  const QString html = dir.filePath("results.html");
  recorder.fileChoices.push_back(html);
  ASSERT_TRUE(Run(32852));
  ASSERT_EQ(recorder.fileDialogs.size(), 3u);
  QFile file(html);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  static const QRegularExpression titleTag(QStringLiteral("<TITLE>(.*)</TITLE>"));
  const QRegularExpressionMatch title = titleTag.match(QString::fromLatin1(file.readAll()));
  ASSERT_TRUE(title.hasMatch());
  QTextDocument page;
  page.setHtml(title.captured(1));
  const QString shownTitle = page.toPlainText();
  // A changed project never saved closes: the prompt names it, and No
  // lets it go.
  ASSERT_TRUE(Run(57600));
  CQuantoraView* view = ActiveView(frame);
  ASSERT_TRUE(view);
  view->GetDocument().SetModifiedFlag(true);
  recorder.messages.clear();
  recorder.answers.push_back(IUserInterface::IdNo);
  ASSERT_TRUE(Run(57602));
  QTRY_COMPARE(frame->ProjectWindows().size(), 1);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].buttons, IUserInterface::YesNoCancel);
  if (CPseudoTranslator::Installed()) {
    QStringList faults = keywalk::UntranslatedTexts(recorder);
    if (!CPseudoTranslator::AllWrapped(shownTitle))
      faults << QStringLiteral("title of the HTML export: '%1'").arg(shownTitle);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  }
  program->ShutDown();
}

}  // namespace

namespace {

// A user who chose German sees the menus, toolbars and status bar of the
// main window in German from the start.
TEST_F(KeysAndZoomJourney, TheMainWindowStartsInTheProgramLanguage) {
  CQuantoraApp::Instance().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "DEU");
  auto program = Start();
  ASSERT_TRUE(program);
  const QList<QAction*> menus = program->MainFrame()->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.first()->text(), "&Datei");
  program->ShutDown();
  CQuantoraApp::Instance().FreeLanguageLibrary();
}

}  // namespace
