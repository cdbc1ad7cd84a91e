// The status bar's progress through the real main window, offscreen: a
// step of the bar takes its value and leaves the painting to the next paint
// of the windows; bars coming and going lay nothing out again; a plan of
// three rooms opened with File > Open, a room deleted, Undo and Redo show a
// bar for every layout, made visible and advanced one stage at a time, and
// the idle text comes back after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <vector>

#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "mainframejourney.h"
#include "platform/commandids.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "results/guidespecsample.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/progressbar.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"

namespace {

constexpr int kIdleMessage = 57345;

// Counts the events of one type that a widget gets, and those of the
// widgets in it when asked.
class EventCount : public QObject {
 public:
  EventCount(QWidget* widget, QEvent::Type type, bool withChildren = true)
      : m_widget(widget), m_type(type), m_withChildren(withChildren) {
    qApp->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == m_type && w &&
        (w == m_widget || (m_withChildren && m_widget->isAncestorOf(w))))
      ++count;
    return false;
  }

 private:
  QWidget* m_widget;
  QEvent::Type m_type;
  bool m_withChildren;
};

// A plan of `rooms` sample meeting rooms side by side, laid out and saved
// to `path`.
void SavePlan(const QString& path, int rooms) {
  CQuantoraDoc doc;
  const std::unique_ptr<CGridSystem> sample = MakeSampleMeetingRoom();
  for (int i = 0; i < rooms; ++i) {
    auto room = std::make_unique<CGridSystem>();
    *room = *sample;
    auto& corners = room->GetRoofShape().GetPointList();
    corners.RemoveAll();
    const double x = (i % 50) * 10000.0;
    const double y = (i / 50) * 10000.0;
    for (auto [cx, cy] : {std::pair{0.0, 4800.0}, {7200.0, 4800.0}, {7200.0, 0.0}, {0.0, 0.0}})
      corners.AddTail(std::make_unique<CDPoint>(x + cx, y + cy, 1));
    doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(room)));
  }
  ShowMessages(doc.RecalculateAllGridSystems());
  ASSERT_TRUE(doc.OnSaveDocument(path));
}

// The program's status-bar progress, paced by `clock`, with the test's
// recorder answering every question and file choice; installed for its
// lifetime.
class AnsweredStatusProgress : public CStatusProgressUserInterface {
 public:
  AnsweredStatusProgress(CRecordingUserInterface& answers, QStatusBar* statusBar,
                         CProgressPace::Clock clock = {})
      : CStatusProgressUserInterface(std::move(clock)), m_answers(answers) {
    SetStatusBar(statusBar);
    SetUserInterface(this);
  }
  ~AnsweredStatusProgress() override { SetUserInterface(&m_answers); }

  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    return m_answers.MessageBox(text, buttons, icon, caption);
  }
  Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                               Answer defaultAnswer) override {
    return m_answers.MessageBoxWithDefault(text, buttons, icon, defaultAnswer);
  }
  QString ChooseOpenFile(const QString& caption, const QString& folder,
                         const QString& filter) override {
    return m_answers.ChooseOpenFile(caption, folder, filter);
  }
  QString ChooseFolder(const QString& folder) override { return m_answers.ChooseFolder(folder); }
  bool AskText(TextQuestion question, QString& text) override {
    return m_answers.AskText(question, text);
  }

 protected:
  QString AskSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                      QString* chosenFilter) override {
    return m_answers.ChooseSaveFile(caption, suggested, filter, chosenFilter);
  }

 private:
  CRecordingUserInterface& m_answers;
};

// The same, noting after every progress call what the status bar shows, and
// the paints of the status bar within each step.
class RecordedStatusProgress : public AnsweredStatusProgress {
 public:
  struct Seen {
    enum Call { Begin, Step, End } call;
    QString message;
    bool shown = false;  // a progress control in the status bar, visible
    int value = -1;
    int maximum = -1;
    int paints = 0;
  };
  std::vector<Seen> seen;

  RecordedStatusProgress(CRecordingUserInterface& answers, QStatusBar* statusBar,
                         CProgressPace::Clock clock)
      : AnsweredStatusProgress(answers, statusBar, std::move(clock)),
        m_statusBar(statusBar),
        m_paints(statusBar, QEvent::Paint) {}

  void BeginProgress(const QString& text, int maximum) override {
    const int before = m_paints.count;
    AnsweredStatusProgress::BeginProgress(text, maximum);
    Note(Seen::Begin, before);
  }
  void StepProgress(int steps) override {
    const int before = m_paints.count;
    AnsweredStatusProgress::StepProgress(steps);
    Note(Seen::Step, before);
  }
  void EndProgress() override {
    const int before = m_paints.count;
    AnsweredStatusProgress::EndProgress();
    Note(Seen::End, before);
  }

 private:
  void Note(Seen::Call call, int paintsBefore) {
    Seen s{call, m_statusBar->currentMessage()};
    // The control a bar shows; a bar that has gone leaves its control
    // hidden for the next one.
    for (auto* control : m_statusBar->findChildren<CStatusProgressControl*>()) {
      if (!control->isVisible()) continue;
      s.shown = true;
      s.value = control->Position();
      s.maximum = control->maximum();
    }
    s.paints = m_paints.count - paintsBefore;
    seen.push_back(s);
  }

  QStatusBar* m_statusBar;
  EventCount m_paints;
};

TEST_F(MainFrameJourney, AStepOfTheProgressBarIsPaintedWithTheWindowsNotAtOnce) {
  CMainFrame frame;
  frame.resize(1000, 600);
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  CProgressBar bar("Working", 30, 15);
  auto* control = qobject_cast<CStatusProgressControl*>(bar.Control());
  ASSERT_TRUE(control);
  QApplication::processEvents();
  const EventCount statusBar(frame.statusBar(), QEvent::Paint);
  const EventCount ofControl(control, QEvent::Paint);
  for (int stage = 1; stage <= 15; ++stage) {
    bar.StepIt();
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->Position(), stage);
  }
  EXPECT_EQ(frame.statusBar()->currentMessage(), "Working");
  EXPECT_EQ(statusBar.count, 0);
  // The next paint of the windows shows the bar as it stands, once.
  QApplication::processEvents();
  EXPECT_EQ(ofControl.count, 1);
  // What it painted: the bar full, as a control at 15 of 15 paints it.
  QProgressBar full(control->parentWidget());
  full.setTextVisible(false);
  full.setGeometry(control->geometry());
  full.setRange(0, 15);
  full.setValue(15);
  full.show();
  EXPECT_EQ(control->grab().toImage(), full.grab().toImage());
}

// Every layout of a room shows a bar of its own and takes it away again:
// that lays out neither the status bar nor the main window.
TEST_F(MainFrameJourney, BarsComingAndGoingLayOutNeitherTheStatusBarNorTheWindow) {
  CMainFrame frame;
  frame.resize(1000, 600);
  frame.ShowMainWindow(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  {
    CProgressBar first("Working", 30, 15);
    first.StepIt();
  }
  QApplication::processEvents();
  const EventCount window(&frame, QEvent::LayoutRequest, false);
  const EventCount statusBar(frame.statusBar(), QEvent::LayoutRequest, false);
  for (int room = 0; room < 3; ++room) {
    CProgressBar bar("Working", 30, 15);
    for (int stage = 0; stage < 14; ++stage) bar.StepIt();
    EXPECT_TRUE(bar.Control()->isVisible());
    QApplication::processEvents();
  }
  EXPECT_EQ(window.count, 0);
  EXPECT_EQ(statusBar.count, 0);
}

TEST_F(MainFrameJourney, EveryLayoutShowsItsStagesInTheStatusBar) {
  CQuantoraApp::Instance().SetDataFileName(SampleDataFile("data_eng.db"));
  const QString path = dir.filePath("rooms.quantora");
  SavePlan(path, 3);

  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(WaitForMenus(frame));
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QStatusBar* statusBar = frame->statusBar();
  ASSERT_TRUE(statusBar->isVisible());
  // A clock that stands still: after the first call the work never lets
  // the windows paint, so a paint within a step is one the step made.
  RecordedStatusProgress progress(ui, statusBar, [] { return qint64{0}; });
  const QString processing = CStringTable::Load(CGridLayout::kMessageProcessing);
  const QString idle = CStringTable::Load(kIdleMessage);

  const struct {
    const char* name;
    int command;
    int laidOut;  // rooms laid out by the step
    int rooms;    // rooms after it
  } steps[] = {
      {"open", CommandId::FileOpen, 3, 3},
      {"delete", CommandId::ShapeDelete, 0, 2},
      {"undo", CommandId::Undo, 3, 3},
      {"redo", CommandId::Redo, 2, 2},
  };
  ui.fileChoices.push_back(path);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    progress.seen.clear();
    if (step.command != CommandId::FileOpen) {
      CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
      ASSERT_TRUE(window);
      window->Pane(0)->setFocus(Qt::MouseFocusReason);
      window->SetActivePane(0);
    }
    ASSERT_TRUE(Run(step.command));
    ASSERT_TRUE(frame->ActiveProjectWindow());
    EXPECT_EQ(frame->ActiveProjectWindow()->Document().GetGridSystemCount(), step.rooms);

    // Every bar: visible from its beginning, a layout's one stage further at
    // each step (the take-off's a tenth of its cells, up to its end), no paint of the status bar
    // within a step, the idle text back at its end and no control left. A layout's bar runs from 0
    // to 15 over its fourteen stages: the start, clearing, the lines, the borders, the two nets,
    // four of the cell tracing, the two splits, the hangers and the end.
    int layouts = 0;
    bool layout = false;
    int position = 0;
    int maximum = 0;
    for (size_t i = 0; i < progress.seen.size(); ++i) {
      SCOPED_TRACE(i);
      const RecordedStatusProgress::Seen& s = progress.seen[i];
      switch (s.call) {
        case RecordedStatusProgress::Seen::Begin:
          EXPECT_TRUE(s.shown);
          EXPECT_EQ(s.value, 0);
          position = 0;
          maximum = s.maximum;
          layout = s.message == processing;
          if (layout) {
            ++layouts;
            EXPECT_EQ(s.maximum, 15);
          }
          break;
        case RecordedStatusProgress::Seen::Step:
          EXPECT_TRUE(s.shown);
          if (layout) {
            EXPECT_EQ(s.value, ++position);
          } else {
            EXPECT_GT(s.value, position);
            EXPECT_LE(s.value, maximum);
            position = s.value;
          }
          EXPECT_EQ(s.paints, 0);
          break;
        case RecordedStatusProgress::Seen::End:
          if (layout) {
            EXPECT_EQ(position, 14);
          }
          // The control goes when the windows next take their events
          // (checked after the step), unless the next bar takes it first.
          EXPECT_EQ(s.message, idle);
          break;
      }
    }
    EXPECT_EQ(layouts, step.laidOut);
    QTest::qWait(20);
    EXPECT_EQ(statusBar->currentMessage(), idle);
    for (auto* control : statusBar->findChildren<QProgressBar*>())
      EXPECT_FALSE(control->isVisible());
  }
  EXPECT_TRUE(ui.messages.empty());
  program.ShutDown();
}

}  // namespace
