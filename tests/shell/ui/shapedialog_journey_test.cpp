// Through the real main window, offscreen: a drawing's tab closed with its
// close button while the drawing's New Polygonal Shape dialog is open, two
// corners typed into it, and No answered to saving. The dialog goes with
// its drawing, whether or not a start-up menu greets the new project that
// takes its place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/commandids.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"
#include "view/ui/shapedialogs.h"

namespace {

CDlgNewShape* VisibleNewShapeDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<CDlgNewShape*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

QPushButton* Button(QWidget* parent, const QString& text) {
  for (QPushButton* b : parent->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

using ShapeDialogJourney = MainFrameJourney;

TEST_F(ShapeDialogJourney, ADrawingsTabClosedTakesItsOpenNewShapeDialogAlong) {
  const struct {
    const char* name;
    // Whether the start-up menu greets a new project; the polygonal room
    // is then started from it.
    bool startUpMenu;
    int command;
  } cases[] = {
      {"a polygonal room started from the start-up menu", true, 0},
      {"Tools > Shape > New > Polygonal after the project details", false,
       CommandId::ShapePolygonal},
      {"a polygonal column", false, CommandId::ColumnPolygonal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU",
                                             c.startUpMenu ? 1 : 0);
    // The first start-up menu starts a polygonal room, a later one is left
    // with Esc once the dialog's fate is seen while it is up; the project
    // details are taken as they are, and saving is answered No.
    int menus = 0;
    int saveQuestions = 0;
    bool dialogShownUnderMenu = false;
    QPointer<CDlgNewShape> dialog;
    QTimer answers;
    answers.setInterval(5);
    QObject::connect(&answers, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal->property("answered").toBool()) return;
      modal->setProperty("answered", true);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->text().startsWith("Save changes to ")) {
          ++saveQuestions;
          QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        } else {
          QTest::keyClick(modal, Qt::Key_Escape);
        }
      } else if (modal->objectName() == "startUpMenu") {
        if (menus++ == 0) {
          auto* list = modal->findChild<QListWidget*>("startItems");
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                            list->visualItemRect(list->item(2)).center());
        } else {
          dialogShownUnderMenu |= dialog && dialog->isVisible();
          QTest::keyClick(modal, Qt::Key_Escape);
        }
      } else if (modal->inherits("CPropertySheet") || modal->inherits("CDlgRectShape")) {
        qobject_cast<QDialog*>(modal)->accept();
      } else {
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    answers.start();

    // The program's own questions, answered by a click as the user does.
    CShellProgram::Options options = TestProgramOptions();
    options.widgetUserInterface = true;
    CShellProgram program(options);
    ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
    CMainFrame* frame = program.MainFrame();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(WaitForMenus(frame));
    ASSERT_EQ(frame->ProjectWindows().size(), 1);
    QPointer<CSpawnMDIChildWnd> drawing = frame->ProjectWindows()[0];
    if (!c.startUpMenu) {
      frame->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
      ASSERT_TRUE(Run(CommandId::ProjectDetails));
      // A column stands in a room: a rectangular one first, as its dialog
      // proposes it.
      if (c.command == CommandId::ColumnPolygonal) {
        ASSERT_TRUE(Run(CommandId::ShapeRectangular));
      }
      ASSERT_TRUE(Run(c.command));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleNewShapeDialog() != nullptr; }));
    dialog = VisibleNewShapeDialog();

    // Two corners typed.
    for (const auto& [x, y] : {std::pair{"1000", "0"}, std::pair{"4000", "0"}}) {
      QTest::mouseClick(dialog->XEdit(), Qt::LeftButton);
      QTest::keyClick(dialog->XEdit(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(dialog->XEdit(), x);
      QTest::mouseClick(dialog->YEdit(), Qt::LeftButton);
      QTest::keyClick(dialog->YEdit(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(dialog->YEdit(), y);
      QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
    }

    // The tab's close button, No to saving.
    auto* tabs = frame->MdiArea()->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 1);
    auto* close = qobject_cast<QAbstractButton*>(tabs->tabButton(0, QTabBar::RightSide));
    if (!close) close = qobject_cast<QAbstractButton*>(tabs->tabButton(0, QTabBar::LeftSide));
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(saveQuestions, 1);
    // The project is closed: its dialog is no longer on screen, though the
    // window goes only with the next pass of the event loop, and the
    // outline it drew is given up.
    EXPECT_TRUE(drawing && drawing->IsClosed());
    EXPECT_FALSE(dialog && dialog->isVisible());
    if (drawing) {
      EXPECT_EQ(drawing->Document().GetGridSystemCount(),
                c.command == CommandId::ColumnPolygonal ? 1 : 0);
    }

    // The drawing goes, a new project takes its place, and the dialog is
    // neither shown nor left over.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return drawing.isNull() && frame->ProjectWindows().size() == 1 &&
             menus == (c.startUpMenu ? 2 : 0);
    }));
    EXPECT_FALSE(dialogShownUnderMenu);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(VisibleNewShapeDialog(), nullptr);
    // The new project is untouched.
    ASSERT_EQ(frame->ProjectWindows().size(), 1);
    EXPECT_FALSE(frame->ProjectWindows()[0]->Document().IsModified());
    program.ShutDown();
  }
}

}  // namespace
