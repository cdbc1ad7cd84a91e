// The start-up menu through the real main window, offscreen: a guided start
// that ends by closing its project, and Open Existing Project, leave a new
// project in place of their own window, named in the main window's title,
// and the project is not asked about twice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/usermessages.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"
#include "view/ui/shapedialogs.h"

namespace {

// Answers every modal window as it shows through `answer`, and keeps the
// class of each one in `shown`.
class ModalAnswers {
 public:
  explicit ModalAnswers(std::function<void(QWidget&)> answer) : m_answer(std::move(answer)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
  }
  QStringList shown;

 private:
  void Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || window->property("answered").toBool()) return;
    window->setProperty("answered", true);
    shown << (window->objectName().isEmpty() ? QString(window->metaObject()->className())
                                             : window->objectName());
    m_answer(*window);
  }

  std::function<void(QWidget&)> m_answer;
  QTimer m_timer;
};

// The recorder, answering No whenever a project asks to be saved.
class NoToSaving : public CRecordingUserInterface {
 public:
  int saveQuestions = 0;
  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    if (text.startsWith("Save changes to ")) {
      ++saveQuestions;
      messages.push_back({text, buttons, icon});
      return IdNo;
    }
    return CRecordingUserInterface::MessageBox(text, buttons, icon, caption);
  }
};

void ClickStartItem(QWidget& menu, int index) {
  auto* list = menu.findChild<QListWidget*>("startItems");
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(index)).center());
}

void ClickButton(QWidget& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

class StartUpMenuJourney : public MainFrameJourney {
 protected:
  void SetUp() override {
    MainFrameJourney::SetUp();
    CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU", 1);
    SetUserInterface(&recorder);
  }
  void TearDown() override {
    SetUserInterface(&ui);
    MainFrameJourney::TearDown();
  }
  NoToSaving recorder;
};

TEST_F(StartUpMenuJourney, AStartThatEndsLeavesANewProjectNamedInTheTitle) {
  const QString damaged = dir.filePath("damaged.quantora");
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a project");
  file.close();

  struct Case {
    const char* name;
    // What the start-up menu is answered with.
    std::function<void(QWidget&)> choose;
    // The file Open Existing Project is given; empty: cancelled.
    QString opened;
    int saveQuestions;
    bool reportsDamage;
    // Start-up menus shown: the new project has one of its own unless the
    // user was asked for a file and no project was made since (a file that
    // could not be read was read into a project).
    int menus;
  } cases[] = {
      {"acoustic", [](QWidget& menu) { ClickStartItem(menu, 4); }, {}, 1, false, 2},
      {"open existing, cancelled",
       [](QWidget& menu) { ClickButton(menu, "openExisting"); },
       {},
       0,
       false,
       1},
      {"open existing, a damaged file", [](QWidget& menu) { ClickButton(menu, "openExisting"); },
       damaged, 0, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.saveQuestions = 0;
    recorder.messages.clear();
    if (!c.opened.isEmpty()) recorder.fileChoices = {c.opened};
    // The first start-up menu is chosen from, a later one left with Esc; of
    // the windows the start then opens, the room takes its proposed size
    // and every other is left with Esc: the acoustic window.
    int menus = 0;
    ModalAnswers answers([&c, &menus](QWidget& window) {
      if (window.objectName() == "startUpMenu") {
        if (menus++ == 0)
          c.choose(window);
        else
          QTest::keyClick(&window, Qt::Key_Escape);
      } else if (auto* rectangle = qobject_cast<CDlgRectShape*>(&window)) {
        rectangle->accept();
      } else if (window.inherits("CPropertySheet") && !window.inherits("CAcousticSheet")) {
        qobject_cast<QDialog*>(&window)->accept();
      } else {
        QTest::keyClick(&window, Qt::Key_Escape);
      }
    });
    CShellProgram program(TestProgramOptions());
    ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
    CMainFrame* frame = program.MainFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->ProjectWindows().size(), 1);
    QPointer<CSpawnMDIChildWnd> started = frame->ProjectWindows()[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.shown.contains("startUpMenu"); }));
    // The project window of the start goes with its tab, and a new project
    // takes its place.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return started.isNull() && frame->ProjectWindows().size() == 1 && menus >= c.menus;
    })) << answers.shown.join(", ").toStdString();
    QTest::qWait(50);
    EXPECT_EQ(menus, c.menus) << answers.shown.join(", ").toStdString();
    ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 1);
    ASSERT_EQ(frame->ProjectWindows().size(), 1);
    CSpawnMDIChildWnd* now = frame->ProjectWindows()[0];
    EXPECT_TRUE(now->Document().GetPathName().isEmpty());
    EXPECT_FALSE(now->Document().IsModified());
    // The main window's title names the new project.
    const QString title = now->windowTitle().remove(QStringLiteral("[*]"));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return frame->windowTitle() == title + QStringLiteral(" - Ceiling Quantora");
    })) << frame->windowTitle().toStdString()
        << " / " << title.toStdString();
    EXPECT_EQ(recorder.saveQuestions, c.saveQuestions)
        << answers.shown.join(", ").toStdString() << " / " << recorder.messages.size();
    bool damageReported = false;
    for (const auto& message : recorder.messages)
      damageReported |= message.text.contains("not a Quantora project");
    QStringList texts;
    for (const auto& message : recorder.messages) texts << message.text;
    EXPECT_EQ(damageReported, c.reportsDamage) << texts.join(" | ").toStdString();
    // File > New opens a second project beside it.
    ASSERT_TRUE(Run(57600));
    EXPECT_EQ(frame->ProjectWindows().size(), 2);
    program.ShutDown();
  }
}

TEST_F(StartUpMenuJourney, OpenExistingProjectKeepsTheOpenedProjectOnly) {
  // A project on disk to open.
  const QString path = dir.filePath("office.quantora");
  {
    CQuantoraDoc doc;
    CUserMessages messages;
    ASSERT_TRUE(doc.OnSaveDocument(path, &messages));
  }
  recorder.fileChoices = {path};
  ModalAnswers answers([](QWidget& window) {
    if (window.objectName() == "startUpMenu")
      ClickButton(window, "openExisting");
    else
      QTest::keyClick(&window, Qt::Key_Escape);
  });
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.shown.contains("startUpMenu"); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->MdiArea()->subWindowList().size() == 1; }));
  QTest::qWait(50);
  ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 1);
  ASSERT_EQ(frame->ProjectWindows().size(), 1);
  EXPECT_EQ(frame->ProjectWindows()[0]->Document().GetPathName(), path);
  EXPECT_EQ(recorder.saveQuestions, 0);
  program.ShutDown();
}

}  // namespace
