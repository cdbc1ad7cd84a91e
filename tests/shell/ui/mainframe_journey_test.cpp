// A journey through the real main window, offscreen: start, File > New, save
// to a temporary folder, close, open again, quit. The recorder answers every
// question and file choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QBackingStore>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/commandregistry.h"
#include "platform/database.h"
#include "platform/ui/projectpanes.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "settings/setupvalues.h"
#include "shell/ui/lockkeys.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/progressbar.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "shell/ui/zoombox.h"
#include "shell/windowplacement.h"
#include "testprogram.h"

namespace {

QAction* MenuAction(QMenuBar* bar, const QString& menu, int id) {
  for (QAction* top : bar->actions()) {
    if (top->text().remove(u'&') != menu || !top->menu()) continue;
    for (QAction* a : top->menu()->actions())
      if (CCommandRegistry::CommandId(a) == id) return a;
  }
  return nullptr;
}

TEST_F(MainFrameJourney, NewSaveCloseOpenQuit) {
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(WaitForMenus(frame));
  // Every window shows the program's logo, a dialog too.
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_FALSE(QDialog().windowIcon().isNull());
  // Started with one new project, tabbed, in its maximised window.
  ASSERT_EQ(frame->ProjectWindows().size(), 1);
  EXPECT_EQ(frame->MdiArea()->viewMode(), QMdiArea::TabbedView);
  EXPECT_TRUE(frame->ZoomBox(2000) && frame->ZoomBox(2001));
  // The drawing view of a project in graphics mode enables the zoom boxes.
  frame->UpdateCommandStates();
  EXPECT_TRUE(frame->ZoomBox(2000)->isEnabled());
  EXPECT_TRUE(frame->ZoomBox(2001)->isEnabled());

  // File > New through the menu bar.
  QAction* newAction = MenuAction(frame->menuBar(), "File", 57600);
  ASSERT_TRUE(newAction);
  EXPECT_FALSE(newAction->shortcuts().isEmpty());
  EXPECT_FALSE(newAction->statusTip().isEmpty());
  CCommandRegistry::Instance().UpdateActions({newAction});
  newAction->trigger();
  ASSERT_EQ(frame->ProjectWindows().size(), 2);
  CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
  ASSERT_TRUE(window);

  // Save As to the temporary folder; the extension is added.
  const QString path = dir.filePath("journey");
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(57604));
  const QString saved = path + ".quantora";
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(window->Document().GetPathName(), saved);
  EXPECT_EQ(frame->RecentFiles().Files().value(0), QFileInfo(saved).absoluteFilePath());

  // Close it; the other project stays.
  ASSERT_TRUE(Run(57602));
  QTest::qWait(10);
  ASSERT_EQ(frame->ProjectWindows().size(), 1);

  // Open it again through File > Open.
  ui.fileChoices.push_back(saved);
  ASSERT_TRUE(Run(57601));
  ASSERT_EQ(frame->ProjectWindows().size(), 1) << "the untouched new project gives way";
  EXPECT_EQ(frame->ActiveProjectWindow()->Document().GetPathName(), saved);
  // Opening it once more only brings its window forward.
  ASSERT_TRUE(frame->OpenDocumentFile(saved));
  EXPECT_EQ(frame->ProjectWindows().size(), 1);
  // The recent-file entry names it.
  CCommandRegistry::Instance().UpdateAllActions();
  EXPECT_EQ(CCommandRegistry::Instance().Action(57616)->text(), "&1 journey.quantora");
  EXPECT_FALSE(CCommandRegistry::Instance().Action(57617)->isVisible());

  // A damaged file is reported and changes nothing.
  QFile bad(dir.filePath("bad.quantora"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a project");
  bad.close();
  const size_t messages = ui.messages.size();
  EXPECT_FALSE(frame->OpenDocumentFile(bad.fileName()));
  EXPECT_GT(ui.messages.size(), messages);
  EXPECT_EQ(frame->ProjectWindows().size(), 1);

  // Quit: the placement is kept, no new project comes up while closing.
  ASSERT_TRUE(Run(57665));
  EXPECT_TRUE(frame->IsClosing());
  EXPECT_FALSE(frame->NewDocument());
  program.ShutDown();
  EXPECT_FALSE(CQuantoraApp::Instance().GetProfileString(profilekeys::kWindowPos).isEmpty());
}

// Damaged cost values of the profile are told once while the program runs:
// at the start, and not again at File > New, at opening a project nor on the
// option sheet's pages, however often they are read.
TEST_F(MainFrameJourney, DamagedProfileValuesAreToldOncePerStart) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  ASSERT_TRUE(app.WriteProfileString("GENERAL_OPTIONS", "WASTE", "nan"));
  ASSERT_TRUE(app.WriteProfileString("GENERAL_OPTIONS", "PROFIT", "2000000"));
  ASSERT_TRUE(app.WriteProfileString("GENERAL_OPTIONS", "DISCOUNT", "inf"));
  const auto told = [this](const char* value) {
    int count = 0;
    for (const auto& m : ui.messages) count += m.text.contains(QString::fromUtf8(value));
    return count;
  };
  const auto toldOnce = [&] {
    // A project takes a discount that is no number as 1, the option page as 0.
    return told("Waste added to the material, in percent: 5") == 1 &&
           told("Profit, in percent: 1") == 1 &&
           told("Discount on components other than panels, in percent: ") == 1;
  };
  const auto messagesTold = [this] {
    QStringList texts;
    for (const auto& m : ui.messages) texts << m.text;
    return texts.join("\n--\n").toStdString();
  };
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(WaitForMenus(frame));
  EXPECT_TRUE(toldOnce()) << messagesTold();
  // New projects take the defaults all the same.
  ASSERT_TRUE(Run(57600));
  ASSERT_EQ(frame->ProjectWindows().size(), 2);
  EXPECT_EQ(frame->ActiveProjectWindow()->Document().GetSettings().GetCosts().waste, 5);
  const QString path = dir.filePath("told.quantora");
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(57604));
  ASSERT_TRUE(Run(57602));
  ui.fileChoices.push_back(path);
  ASSERT_TRUE(Run(57601));
  EXPECT_EQ(frame->ActiveProjectWindow()->Document().GetPathName(), path);
  // The option sheet, every page shown, twice.
  for (int round = 0; round < 2; ++round) {
    int pages = 0;
    QTimer::singleShot(0, [&pages] {
      auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
      ASSERT_NE(sheet, nullptr);
      pages = sheet->GetPageCount();
      for (int i = 0; i < pages; ++i) EXPECT_TRUE(sheet->SetActivePage(i));
      sheet->PressCancel();
    });
    ASSERT_TRUE(Run(32802));
    EXPECT_GT(pages, 3);
  }
  EXPECT_TRUE(toldOnce()) << messagesTold();
  program.ShutDown();

  // The next start tells them again.
  ui.messages.clear();
  app.ResetProfiles();
  CShellProgram again(TestProgramOptions());
  ASSERT_EQ(again.Start({}), CShellProgram::Result::Started);
  EXPECT_TRUE(toldOnce()) << messagesTold();
  again.ShutDown();
}

TEST_F(MainFrameJourney, ClosingTheLastProjectOpensAnEmptyOne) {
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(WaitForMenus(frame));
  ASSERT_EQ(frame->ProjectWindows().size(), 1);
  QPointer<CSpawnMDIChildWnd> first = frame->ActiveProjectWindow();
  first->Document().SetTitle("Office");

  // File > Close on the only project: a new, empty project takes its place.
  QAction* close = MenuAction(frame->menuBar(), "File", 57602);
  ASSERT_TRUE(close);
  CCommandRegistry::Instance().UpdateActions({close});
  close->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->ProjectWindows().size() == 1; }));
  CSpawnMDIChildWnd* next = frame->ActiveProjectWindow();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->Document().GetPathName().isEmpty());
  EXPECT_TRUE(next->Document().GetTitle().isEmpty());
  EXPECT_FALSE(next->Document().IsModified());
  EXPECT_TRUE(next->Pane(0));

  // A project whose closing is cancelled at the save question stays alone.
  next->Document().SetModifiedFlag(true);
  ui.answers.push_back(IUserInterface::IdCancel);
  ASSERT_TRUE(Run(57602));
  QTest::qWait(20);
  ASSERT_EQ(frame->ProjectWindows().size(), 1);
  EXPECT_EQ(frame->ActiveProjectWindow(), next);
  next->Document().SetModifiedFlag(false);

  // Quitting closes the last project without opening another.
  ASSERT_TRUE(Run(57665));
  QTest::qWait(20);
  EXPECT_TRUE(frame->ProjectWindows().isEmpty());
  program.ShutDown();
}

// The first frame does not wait for the menus' entries: the menu bar has
// its titles at once and the entries come once the frame is painted. A menu
// opened before then has them, in their states, all the same.
TEST_F(MainFrameJourney, MenusGetTheirEntriesAfterTheFirstFrame) {
  for (const bool openEarly : {false, true}) {
    SCOPED_TRACE(openEarly ? "a menu opened first" : "after the first frame");
    CShellProgram program(TestProgramOptions());
    ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
    CMainFrame* frame = program.MainFrame();
    ASSERT_TRUE(frame);
    const QList<QAction*> titles = frame->menuBar()->actions();
    ASSERT_FALSE(titles.isEmpty());
    ASSERT_TRUE(titles.first()->menu());
    EXPECT_EQ(titles.first()->text(), QCoreApplication::translate("Menu", "&File"));
    EXPECT_FALSE(frame->MenusFilled());
    EXPECT_TRUE(titles.first()->menu()->actions().isEmpty());
    if (openEarly) {
      // As QMenu does when it pops up.
      emit titles.first()->menu()->aboutToShow();
      EXPECT_TRUE(frame->MenusFilled());
    } else {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
      ASSERT_TRUE(WaitForMenus(frame));
    }
    QAction* newAction = MenuAction(frame->menuBar(), "File", 57600);
    ASSERT_TRUE(newAction);
    EXPECT_TRUE(newAction->isEnabled());
    // Every menu of the bar, not only the one opened.
    for (QAction* title : frame->menuBar()->actions())
      EXPECT_FALSE(title->menu()->actions().isEmpty()) << title->text().toStdString();
    program.ShutDown();
  }
}

// What the layers below the windows report reaches the user through the
// handler the program installs: a wrong number in the profile once, a missing
// database file with its path. Once the program has gone nothing is shown.
TEST_F(MainFrameJourney, ReportsFromBelowTheWindowsAreShownByTheProgram) {
  // Not the test main's handler: the program's own.
  CScopedUserMessageHandler none{UserMessageHandler()};
  CQuantoraApp& app = CQuantoraApp::Instance();
  ASSERT_TRUE(app.WriteProfileString("GENERAL_OPTIONS", "JOURNEYNUMBER", "ten"));
  const QString missing = dir.filePath("missing.db");
  {
    CShellProgram program(TestProgramOptions());
    ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.MainFrame()));
    ui.messages.clear();
    EXPECT_EQ(app.GetProfileInt("GENERAL_OPTIONS", "JOURNEYNUMBER", 7), 7);
    EXPECT_EQ(app.GetProfileInt("GENERAL_OPTIONS", "JOURNEYNUMBER", 7), 7);
    EXPECT_EQ(app.OpenDatabase(missing), nullptr);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[0].text.contains("\"ten\"")) << ui.messages[0].text.toStdString();
    EXPECT_TRUE(ui.messages[0].text.endsWith(" The default 7 is used."));
    EXPECT_EQ(ui.messages[0].buttons, IUserInterface::Ok);
    EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
    EXPECT_TRUE(ui.messages[1].text.endsWith("\n " + missing)) << ui.messages[1].text.toStdString();
    EXPECT_EQ(ui.messages[1].icon, IUserInterface::NoIcon);
    program.ShutDown();
  }
  ui.messages.clear();
  EXPECT_EQ(app.OpenDatabase(missing), nullptr);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainFrameJourney, CommandsGoToTheActivePaneFirstAndReachTheOtherPaneOnce) {
  // Placeholder panes only: a start earlier in this program installs the
  // drawing view.
  CProjectPanes::SetMaker(CProjectPanes::DrawingView, {});
  CProjectPanes::SetMaker(CProjectPanes::ResultsPane, {});
  CMainFrame frame;
  frame.NewDocument();
  CSpawnMDIChildWnd* window = frame.ActiveProjectWindow();
  ASSERT_TRUE(window);
  const std::vector<CCommandTarget*> route = CCommandRegistry::Instance().CurrentRoute();
  // Without panes that take commands: document, project window, frame, application.
  ASSERT_EQ(route.size(), 4u);
  EXPECT_EQ(route[0], &window->DocumentTarget());
  EXPECT_EQ(route[1], window);
  EXPECT_EQ(route[2], &frame);
  EXPECT_EQ(route[3], &frame.ApplicationTarget());
  // Each target appears once, whatever the route lists.
  for (size_t i = 0; i < route.size(); ++i)
    for (size_t j = i + 1; j < route.size(); ++j) EXPECT_NE(route[i], route[j]);
  // Toolbars of commands not built yet stay hidden; the paint bar is off.
  EXPECT_FALSE(frame.ToolBar(32799)->isVisibleTo(&frame));
  EXPECT_TRUE(frame.ToolBar(59392)->isVisibleTo(&frame));
  frame.SetZoomValue(75, 2000);
  EXPECT_EQ(frame.GetZoomValue(2000), 75);
  EXPECT_EQ(frame.GetZoomValue(2001), 100);
  EXPECT_EQ(frame.GetZoomValue(7), 0);
}

// A pane that takes commands, as the drawing view and the results pane do.
class CommandPane : public QWidget, public CCommandTarget {
 public:
  using QWidget::QWidget;
};

TEST_F(MainFrameJourney, PanesThatTakeCommandsStandFirstAndLast) {
  CProjectPanes::SetMaker(CProjectPanes::DrawingView, [](CQuantoraDoc&, QWidget* parent) {
    auto* pane = new CommandPane(parent);
    pane->setObjectName("drawing");
    pane->setFocusPolicy(Qt::StrongFocus);
    return pane;
  });
  CProjectPanes::SetMaker(CProjectPanes::ResultsPane, [](CQuantoraDoc&, QWidget* parent) {
    auto* pane = new CommandPane(parent);
    pane->setObjectName("results");
    pane->setFocusPolicy(Qt::StrongFocus);
    return pane;
  });
  {
    CMainFrame frame;
    frame.NewDocument();
    CSpawnMDIChildWnd* window = frame.ActiveProjectWindow();
    ASSERT_TRUE(window);
    auto* drawing = dynamic_cast<CommandPane*>(window->Pane(0));
    auto* results = dynamic_cast<CommandPane*>(window->Pane(1));
    ASSERT_TRUE(drawing && results);
    int drawingRuns = 0, resultsRuns = 0;
    drawing->On(91100, [&] { ++drawingRuns; });
    results->On(91100, [&] { ++resultsRuns; });
    results->On(91101, [&] { ++resultsRuns; });

    auto route = CCommandRegistry::Instance().CurrentRoute();
    ASSERT_EQ(route.size(), 6u);
    EXPECT_EQ(route.front(), drawing);
    EXPECT_EQ(route.back(), results);
    // A command only the results pane takes reaches it from the drawing view.
    EXPECT_TRUE(CCommandRegistry::Instance().Execute(91101));
    EXPECT_TRUE(CCommandRegistry::Instance().Execute(91100));
    EXPECT_EQ(drawingRuns, 1);
    EXPECT_EQ(resultsRuns, 1);

    window->SetActivePane(1);
    route = CCommandRegistry::Instance().CurrentRoute();
    EXPECT_EQ(route.front(), results);
    EXPECT_EQ(route.back(), drawing);
    EXPECT_TRUE(CCommandRegistry::Instance().Execute(91100));
    EXPECT_EQ(resultsRuns, 2);
    EXPECT_EQ(drawingRuns, 1);
  }
  CProjectPanes::SetMaker(CProjectPanes::DrawingView, {});
  CProjectPanes::SetMaker(CProjectPanes::ResultsPane, {});
}

TEST_F(MainFrameJourney, APlacementStoredMaximisedKeepsItsNormalRectangle) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.WriteProfileString("Settings", "WindowPos", "0,3,-1,-1,-1,-1,40,30,840,630");
  {
    CMainFrame frame;
    EXPECT_EQ(frame.geometry(), QRect(40, 30, 800, 600));
    frame.ShowMainWindow(false);
    EXPECT_TRUE(frame.isMaximized());
    frame.close();
  }
  const auto stored = CWindowPlacement::Parse(app.GetProfileString(profilekeys::kWindowPos));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->showCmd, 3u);
  EXPECT_EQ(stored->normal, QRect(40, 30, 800, 600));
  // A value that is not ten numbers leaves the default placement.
  app.WriteProfileString("Settings", "WindowPos", "0,1,2");
  CMainFrame frame;
  frame.ShowMainWindow(false);
  EXPECT_FALSE(frame.isMaximized());
  frame.close();
}

// The window is made, not shown, in the start-up's main frame step, with
// the buffer its first frame is painted into (a helper thread maps that
// buffer's pages meanwhile): showing and painting it keeps that buffer.
TEST_F(MainFrameJourney, TheFirstFrameIsPaintedIntoTheBufferMadeWithTheWindow) {
  CMainFrame frame;
  ASSERT_TRUE(frame.CreateMainFrame());
  EXPECT_TRUE(frame.testAttribute(Qt::WA_WState_Created));
  EXPECT_FALSE(frame.isVisible());
  QBackingStore* store = frame.backingStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->size(), frame.size());
  ASSERT_EQ(store->paintDevice()->devType(), QInternal::Image);
  const uchar* bits = static_cast<const QImage*>(store->paintDevice())->constBits();
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.repaint();
  EXPECT_EQ(frame.backingStore(), store);
  EXPECT_EQ(static_cast<const QImage*>(store->paintDevice())->constBits(), bits);
}

TEST_F(MainFrameJourney, TheProgressBarSitsInTheStatusBarWhileItLives) {
  CMainFrame frame;
  frame.resize(1000, 600);
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QProgressBar* control = nullptr;
  {
    CProgressBar bar("Working", 30, 10);
    control = bar.Control();
    ASSERT_TRUE(control);
    EXPECT_TRUE(frame.statusBar()->isAncestorOf(control));
    bar.StepIt();
    bar.StepIt();
    EXPECT_EQ(qobject_cast<CStatusProgressControl*>(control)->Position(), 2);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Working");
    const QRect r = bar.LastRect();
    EXPECT_GT(r.left(), QFontMetrics(frame.statusBar()->font()).horizontalAdvance("Working"));
    EXPECT_GT(r.width(), 0);
    EXPECT_LT(r.width(), frame.statusBar()->width() * 35 / 100);
  }
  EXPECT_EQ(frame.statusBar()->currentMessage(), "For Help, press F1");
  QApplication::processEvents();
  EXPECT_FALSE(control->isVisible());
  frame.close();
}

// Each layout of a room shows a bar of its own: the next bar takes the
// control the last one left, as a new control, from 0 and in the standard
// colours, in the same place.
TEST_F(MainFrameJourney, TheNextBarTakesTheControlTheLastOneLeftAsNew) {
  CMainFrame frame;
  frame.resize(1000, 600);
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QPalette standard = frame.statusBar()->palette();
  QProgressBar* first = nullptr;
  QRect place;
  {
    CProgressBar bar("Working", 30, 10);
    first = bar.Control();
    bar.SetBarColour(Qt::red);
    bar.SetPos(7);
    place = first->geometry();
  }
  // Taken before the windows took their events, the control was neither
  // hidden nor shown again between the two bars.
  struct Hides : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      count += event->type() == QEvent::Hide || event->type() == QEvent::Show;
      return false;
    }
  } hides;
  EXPECT_TRUE(first->isVisible());
  first->installEventFilter(&hides);
  {
    CProgressBar next("Working", 30, 15);
    next.StepIt();
    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(next.Control(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->maximum(), 15);
    EXPECT_EQ(qobject_cast<CStatusProgressControl*>(first)->Position(), 1);
    EXPECT_EQ(first->palette().color(QPalette::Highlight), standard.color(QPalette::Highlight));
    EXPECT_EQ(first->geometry(), place);
    // A bar while another lives has a control of its own.
    {
      CProgressBar inner("Working", 30, 10);
      EXPECT_NE(inner.Control(), first);
      EXPECT_TRUE(inner.Control()->isVisible());
    }
    EXPECT_TRUE(first->isVisible());
  }
  // A bar that goes leaves its control to the next one until the windows
  // take their events; then it is hidden. Until then it paints nothing: the
  // status bar looks the same before and after.
  const QImage left = frame.statusBar()->grab().toImage();
  QApplication::processEvents();
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(frame.statusBar()->grab().toImage(), left);
  first->removeEventFilter(&hides);
  frame.close();
}

TEST_F(MainFrameJourney, TheLockKeyPanesShowTheKeysThatAreOn) {
  std::optional<LockKeyState> keys = LockKeyState{true, false, true};
  SetLockKeyReader([&keys] { return keys; });
  CMainFrame frame;
  const auto pane = [&frame](int id) {
    auto* label = frame.statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(id));
    return label ? label->text() : QStringLiteral("<none>");
  };
  EXPECT_EQ(pane(kPaneCaps), "CAP");
  EXPECT_EQ(pane(kPaneNum), "");
  EXPECT_EQ(pane(kPaneScroll), "SCRL");
  keys = LockKeyState{false, true, false};
  frame.UpdateCommandStates();
  EXPECT_EQ(pane(kPaneCaps), "");
  EXPECT_EQ(pane(kPaneNum), "NUM");
  EXPECT_EQ(pane(kPaneScroll), "");
  // A window system that does not tell them: every pane empty.
  keys.reset();
  frame.UpdateCommandStates();
  EXPECT_EQ(pane(kPaneNum), "");
  SetLockKeyReader(nullptr);
}

// Counts the paint events of one window and its children.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == m_window)
        ++count;
    return false;
  }

 private:
  QWidget* m_window;
};

// While nothing happens the window draws nothing; a key press brings the
// lock-key panes and the commands up to date without a timer.
TEST_F(MainFrameJourney, NothingIsRepaintedWhileIdleAndInputUpdatesTheCommands) {
  std::optional<LockKeyState> keys = LockKeyState{false, false, false};
  SetLockKeyReader([&keys] { return keys; });
  CShellProgram::Options options;
  options.singleInstance = false;
  options.splash = false;
  options.widgetUserInterface = false;
  CShellProgram program(options);
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame && QTest::qWaitForWindowExposed(frame));
  QTest::qWait(300);  // the first frames

  PaintCounter paints(frame);
  QTest::qWait(2000);
  EXPECT_EQ(paints.count, 0);

  auto* caps = frame->statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(kPaneCaps));
  ASSERT_TRUE(caps);
  keys = LockKeyState{true, false, false};
  QTest::keyClick(frame, Qt::Key_CapsLock);
  QTest::qWait(20);
  EXPECT_EQ(caps->text(), "CAP");
  SetLockKeyReader(nullptr);
  ASSERT_TRUE(Run(57665));
}

}  // namespace

#include "shell/ui/splashwnd.h"

namespace {

TEST_F(MainFrameJourney, AKeyPressClosesTheSplashAndOpensTheStartUpMenuAtOnce) {
  CMainFrame frame;
  frame.ShowMainWindow(false);
  int startUpMenus = 0;
  frame.On(210, [&] { ++startUpMenus; });
  CSplashWnd::EnableSplashScreen(true);
  CSplashWnd::ShowSplashScreen(&frame);
  ASSERT_TRUE(CSplashWnd::Current());
  EXPECT_TRUE(frame.IsSplashVisible());
  // Only one splash at a time.
  CSplashWnd* first = CSplashWnd::Current();
  CSplashWnd::ShowSplashScreen(&frame);
  EXPECT_EQ(CSplashWnd::Current(), first);

  int typed = 0;
  QAction probe(&frame);
  probe.setShortcut(QKeySequence(Qt::Key_A));
  QObject::connect(&probe, &QAction::triggered, [&] { ++typed; });
  frame.addAction(&probe);
  QTest::keyClick(&frame, Qt::Key_A);
  EXPECT_FALSE(frame.IsSplashVisible());
  QTRY_VERIFY(CSplashWnd::Current() == nullptr);
  QTRY_COMPARE(startUpMenus, 1);
  EXPECT_EQ(typed, 0) << "the key that closed the splash reached the program";

  // Disabled: nothing shows.
  CSplashWnd::EnableSplashScreen(false);
  CSplashWnd::ShowSplashScreen(&frame);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_FALSE(frame.IsSplashVisible());
  CSplashWnd::EnableSplashScreen(true);
  frame.close();
}

// At start-up the splash waits for the main window's first frame; the
// start-up menu waits for the splash all the while.
TEST_F(MainFrameJourney, TheSplashShowsOnceTheWindowHasPainted) {
  CMainFrame frame;
  int startUpMenus = 0;
  frame.On(210, [&] { ++startUpMenus; });
  CSplashWnd::EnableSplashScreen(true);
  frame.ShowSplash();
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_TRUE(frame.IsSplashVisible());
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QTRY_VERIFY(CSplashWnd::Current() != nullptr);
  EXPECT_TRUE(frame.IsSplashVisible());
  EXPECT_EQ(startUpMenus, 0);
  QTest::keyClick(CSplashWnd::Current(), Qt::Key_Escape);
  QTRY_VERIFY(CSplashWnd::Current() == nullptr);
  EXPECT_FALSE(frame.IsSplashVisible());
  QTRY_COMPARE(startUpMenus, 1);
  // Later calls show it at once.
  frame.ShowSplash();
  EXPECT_NE(CSplashWnd::Current(), nullptr);
  QTest::keyClick(CSplashWnd::Current(), Qt::Key_Escape);
  QTRY_VERIFY(CSplashWnd::Current() == nullptr);
  frame.close();
}

}  // namespace

#include <QUrl>

namespace {

QList<int> CommandsIn(QMenu* menu) {
  QList<int> ids;
  for (QAction* a : menu->actions()) {
    if (a->menu()) ids << CommandsIn(a->menu());
    if (int id = CCommandRegistry::CommandId(a)) ids << id;
  }
  return ids;
}

TEST_F(MainFrameJourney, ThePaintBarIsNotOfferedAndDroppedFilesOpen) {
  CMainFrame frame;
  frame.NewDocument();
  QList<int> ids;
  for (QAction* top : frame.menuBar()->actions())
    if (top->menu()) ids << CommandsIn(top->menu());
  EXPECT_TRUE(ids.contains(59392));
  EXPECT_TRUE(ids.contains(32803));   // columns bar: feature 1 is on
  EXPECT_FALSE(ids.contains(32799));  // paint bar: feature 32 is off
  EXPECT_EQ(ids.count(57600), 1);

  // Save a project, then drop it on the window.
  const QString path = dir.filePath("dropped.quantora");
  ASSERT_TRUE(frame.ActiveProjectWindow()->Document().OnSaveDocument(path));
  frame.CloseActive();
  frame.NewDocument();
  // Files dropped on the window: local ones open, others are passed over.
  EXPECT_EQ(
      frame.OpenDroppedFiles({QUrl("https://example.org/a.quantora"), QUrl::fromLocalFile(path)}),
      1);
  ASSERT_TRUE(frame.ActiveProjectWindow());
  EXPECT_EQ(frame.ActiveProjectWindow()->Document().GetPathName(), path);
  frame.close();
}

}  // namespace
