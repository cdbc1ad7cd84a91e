// A journey through the real main window, offscreen: every Paint tool chosen
// from the menu bar is left with Esc, before and after its first click, and
// the keyboard focus is in the drawing view after each menu command, so that
// Esc and the tool keys reach it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "../../view/viewscene.h"
#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "document/quantoradoc.h"
#include "geometry/transfer.h"
#include "mainframejourney.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "shell/ui/zoombox.h"
#include "testprogram.h"
#include "view/ui/quantoraview.h"

namespace {

class PaintToolsJourney : public MainFrameJourney {
 protected:
  void TearDown() override {
    CPaintManager::ResetTool();
    MainFrameJourney::TearDown();
  }
  static CQuantoraView* ActiveView(CMainFrame* frame) {
    CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
    return window ? qobject_cast<CQuantoraView*>(window->Pane(0)) : nullptr;
  }
  // Opens the menu of the menu bar that holds command `id` and chooses the
  // command with the keyboard, as a user does.
  static void Choose(CMainFrame* frame, int id) {
    QMenuBar* bar = frame->menuBar();
    for (QAction* top : bar->actions()) {
      QMenu* menu = top->menu();
      if (!menu) continue;
      emit menu->aboutToShow();
      for (QAction* action : menu->actions()) {
        if (CCommandRegistry::CommandId(action) != id) continue;
        bar->setActiveAction(top);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        // The offscreen platform leaves the closed menu the active window; a
        // window system gives the main window back its activation.
        if (QApplication::activeWindow() != frame) QApplication::setActiveWindow(frame);
        QCoreApplication::processEvents();
        return;
      }
    }
    FAIL() << "no menu holds command " << id;
  }
  // A key as the user presses it: to the widget with the keyboard focus, or
  // to the main window when none has it.
  static void Press(CMainFrame* frame, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : frame, key);
  }
  static void Click(CQuantoraView* view, const QPoint& at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  }
  static void MoveTo(CQuantoraView* view, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
  }
  static std::size_t Shapes(CQuantoraView* view) {
    return view->GetDocument().GetActiveSpace()->GetPaintManager()->GetShapes().size();
  }
};

TEST_F(PaintToolsJourney, EscLeavesEveryPaintToolChosenFromTheMenu) {
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  CQuantoraView* view = ActiveView(frame);
  ASSERT_NE(view, nullptr);
  const QPoint a(120, 120), b(320, 220), c(220, 320);

  // The window comes to the front and gives the focus to the first widget
  // that takes it, the zoom box: it goes on to the drawing.
  CZoomBox* zoom = frame->ZoomBox(2000);
  ASSERT_NE(zoom, nullptr);
  zoom->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([view] { return QApplication::focusWidget() == view; }));
  // Clicked, the zoom box keeps it, until a command is chosen from a menu.
  QTest::mouseClick(zoom->lineEdit(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(zoom->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == zoom);

  for (const CAnnotationTools::Command& tool : CAnnotationTools::PaintMenu()) {
    if (tool.kind == 0) continue;  // the gallery is a dialog
    SCOPED_TRACE(tool.text.toStdString());
    // Chosen, then Esc: two clicks draw nothing.
    Choose(frame, tool.id);
    // Never the zoom box the user clicked before. (Offscreen, the closed
    // menu stays the active window, so no widget may hold the focus.)
    QTest::qWait(20);
    EXPECT_TRUE(QApplication::focusWidget() == view || !QApplication::focusWidget());
    ASSERT_EQ(CPaintManager::GetCurrentTool(), tool.kind);
    Press(frame, Qt::Key_Escape);
    EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
    Click(view, a);
    Click(view, b);
    EXPECT_EQ(Shapes(view), 0u);
    if (tool.kind == CPaintBase::kText) continue;  // its click opens the text dialog

    // Chosen, one click (two for a polygon), then Esc: the shape under way
    // goes and no longer follows the mouse; a click after it draws nothing.
    Choose(frame, tool.id);
    Click(view, a);
    if (tool.kind == CPaintBase::kPolygon) Click(view, c);
    ASSERT_EQ(Shapes(view), 1u);
    Press(frame, Qt::Key_Escape);
    EXPECT_EQ(Shapes(view), 0u);
    EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
    MoveTo(view, b);
    Click(view, b);
    EXPECT_EQ(Shapes(view), 0u);
  }

  // No widget holds the focus: the Esc the main window gets is the drawing's.
  Choose(frame, CAnnotationTools::PaintMenu().front().id);
  const int armed = CPaintManager::GetCurrentTool();
  ASSERT_NE(armed, 0);
  view->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(frame, Qt::Key_Escape);
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
  EXPECT_EQ(QApplication::focusWidget(), view);
  EXPECT_FALSE(view->GetDocument().IsModified());
  program.ShutDown();
}

// A project on the command line is opened before the main window has its
// final size; a window manager maximises it after the first paint. The
// drawing is fitted again to the final size, as File > Open shows it, until
// the user changes what the view shows.
TEST_F(PaintToolsJourney, AProjectOpenedAtStartIsFittedToTheWindowsFinalSize) {
  const QString path = dir.filePath("two rooms.quantora");
  {
    CQuantoraDoc doc;
    viewscene::TwoRooms(doc);
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({path}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  CQuantoraView* view = ActiveView(frame);
  ASSERT_NE(view, nullptr);
  QTest::qWait(50);  // painted at the first size
  const auto transfer = [view]() -> const CTransfer& {
    return view->GetDocument().GetActiveSpace()->GetTransfer();
  };
  const int before = transfer().GetZoom();

  // The window manager's size.
  frame->showNormal();
  frame->resize(frame->width() + 500, frame->height() + 300);
  QTest::qWait(50);
  const int zoom = transfer().GetZoom();
  const CDPoint offset = transfer().GetOffset();
  EXPECT_NE(zoom, before);
  EXPECT_FALSE(view->GetDocument().IsModified());
  EXPECT_FALSE(view->GetDocument().CanUndo());
  view->BestFit();  // what Best Fit gives at this size
  EXPECT_EQ(transfer().GetZoom(), zoom);
  EXPECT_EQ(transfer().GetOffset(), offset);  // and centred as it is

  // Once the user changed the zoom, a new size keeps it.
  view->ZoomFromTo(50);
  frame->resize(frame->width() - 300, frame->height() - 200);
  QTest::qWait(50);
  EXPECT_EQ(transfer().GetZoom(), 50);
  program.ShutDown();
}

}  // namespace
