// A large plan in the window a user works in: the program's main window,
// offscreen, with its status bar, the drawing view and the results pane
// shown, driven through the commands its menus and keys run (the command
// registry's actions), file choices and questions answered from a queue, and
// progress shown by the program's own progress control in the status bar.
// Plans of 2,000, 4,000, 8,000 and 16,000 rooms of two kinds: rooms on four
// ceiling systems whose items have item numbers ("products"), and rooms
// imported from DXF layers of 500 rooms, with no product ("dxf"). Each plan
// is made and saved beforehand (not measured); then, in the window:
//   open           File > Close, then File > Open of the saved plan
//   save           File > Save As, the name of a new file chosen (the
//                  project is named after the plan's file again after,
//                  unmeasured)
//   select_room    a double click on a room while the view is zoomed in on
//                  it (another room of the view was selected before), with
//                  the repaint it causes
//   move_corner    a corner of that room moved by 300 mm: Edit > Edit Room
//                  Corner > Move, the displacement typed, OK
//   add_room       Tools > Shape > New > Polygonal, its corners typed into
//                  the dialog, Finish (the room is deleted again, unmeasured)
//   corner_apply_cancel
//                  the same corner's dialog, the displacement typed, Apply,
//                  Cancel, zoomed in; counted also up to the repaint the
//                  dialog leaves (corner_apply_cancel_norepaint)
//   undo, redo     Edit > Undo and Edit > Redo of a corner's move
//   import_layer   Tools > DXF Import of a 500-room layer, answered "add",
//                  from the whole plan in the view (View > Zoom > Best Fit
//                  before, unmeasured; undone again, unmeasured)
//   replace_rooms  the same import answered "replace": the plan's rooms are
//                  deleted first (undone again, unmeasured)
// each with the repaint and the results that follow it, with the status bar
// shown and with it hidden (View > Status Bar), in turn: each run of a step
// runs it once with each, the one that goes first changing from run to run
// (window/kind/rooms/step, up to 8,000 rooms; the local steps, select_room
// and corner_apply_cancel, and saving at 16,000 too). And natively, with the
// status bar shown, the whole-plan steps again (elapsed/kind/rooms/step:
// open, save, undo, redo, import_layer, replace_rooms, at every size): their
// elapsed time, the kernel's share of their processor time (getrusage,
// system over user plus system) and the memory pool's calls giving memory
// back to the system with the bytes they gave back. Instructions cannot see
// time spent in the kernel, which grows with the plan where memory goes back
// to the system in many small calls.
//
// Goals, for each step and both kinds of plan:
// - its instructions (callgrind, bench/count-instructions.sh) grow by at most
//   2.2 times for each doubling of the plan, 2,000 -> 4,000 and 4,000 ->
//   8,000 rooms, saving up to 16,000: no step grows faster than the plan;
//   the local steps, zoomed in, at most 1.3 times, up to 16,000 rooms: they
//   do not walk the plan;
// - the whole-plan steps' elapsed time grows by at most 2.2 times for each
//   doubling of the plan, up to 16,000 rooms, and they make at most one
//   call giving memory back for each 2 MiB they give back (a part of 2 MiB
//   counting as a whole);
// - with the status bar shown it costs at most 1.1 times its processor time
//   with the status bar hidden: showing progress costs a small part of the
//   work it shows;
// - the peak resident memory of the 8,000-room plan, from before it was made
//   to the peak of its steps, is at most 128 KiB a room.
//
// Run natively, every step is run a few times (--runs=N for all) and its
// fastest run's processor time printed for each state of the status bar,
// and the elapsed steps once each (the one of least elapsed time kept);
// under valgrind's callgrind tool (started with --instr-atstart=no) every
// step runs once with the bars asked for (--bars=shown, hidden or
// shown,hidden), counted alone between the client requests, and each count
// is dumped under the step's name (kind_rooms_step_bar):
// bench/count-instructions.sh runs both and prints the table and the goals.
// Under callgrind the progress's pace runs on a clock a hundred times slower
// than the wall's (PaceClock), so that the windows paint about as often for
// the same work as natively; how much slower the program runs there is only
// roughly known, so the instructions with the status bar shown over those
// with it hidden are no measure of its cost: processor time natively is.
//
// The import and replace steps start from the whole plan in the view (View
// > Zoom > Best Fit before each run, unmeasured): what the steps before left
// in the view would otherwise decide how much of the plan the import's
// paints draw.
//
// Figures of the whole-plan steps' elapsed time, natively, on four cores of
// a quiet machine, the faster of two runs (the README gives their range):
// the goal met, 1.04 to 2.12 for a doubling. In one of the two runs every
// step of the products plan at 8,000 rooms took 1.5 to 2 times as long as in
// the other (opening 2.86, undo 3.50, redo 3.46, a layer 2.36), with nothing
// else running. Ratios for each doubling, then seconds, 2,000 -> 4,000 ->
// 8,000 -> 16,000 rooms:
//   products plan  opening 2.01, 2.03, 1.64; 2.9 -> 5.8 -> 11.9 -> 19.5 s
//                  undo 1.69, 2.12, 1.93; 0.47 -> 0.80 -> 1.69 -> 3.27 s
//                  redo 1.79, 2.07, 1.90; 0.45 -> 0.81 -> 1.68 -> 3.19 s
//                  a layer 1.99, 2.00, 1.35; 4.7 -> 9.3 -> 18.5 -> 25.0 s
//                  replacing the rooms 1.04, 1.22, 1.31; 0.25 -> 0.25 ->
//                  0.31 -> 0.41 s
//   DXF plan       (measured again after the results pane took its rows
//                  again, the faster of two runs)
//                  opening 1.95, 2.02, 1.90; 0.71 -> 1.38 -> 2.79 -> 5.29 s
//                  undo 1.62, 1.92, 1.99; 0.14 -> 0.23 -> 0.44 -> 0.88 s
//                  redo 1.63, 1.86, 2.08; 0.14 -> 0.22 -> 0.41 -> 0.86 s
//                  a layer 1.94, 1.50, 1.59; 1.1 -> 2.1 -> 3.1 -> 5.0 s
//                  replacing the rooms 1.12, 1.34, 1.40; 0.17 -> 0.19 ->
//                  0.26 -> 0.36 s
// The kernel's share 1.5 to 15 %.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/benchsupport.h"
#include "bench/largeplans.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "platform/chunkpool.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "settings/setupvalues.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/progressbar.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"
#include "view/shapedialogmodels.h"
#include "view/ui/quantoraview.h"
#include "view/ui/shapedialogs.h"

namespace {

using namespace largeplan;

// The limit of the peak memory of the 8,000-room plan, KiB a room.
constexpr double kPeakKibPerRoom = 128.0;
// The limit of a whole-plan step's elapsed time for twice the rooms.
constexpr double kElapsedPerDoubling = 2.2;
// The memory a call giving memory back to the system should give back at
// least, where a step gives back that much.
constexpr double kGiveBackBytesPerCall = 2.0 * 1024 * 1024;
constexpr int kLayerRooms = 500;
const std::string kAddedLayer = "ADDED";

bool Counting() { return RUNNING_ON_VALGRIND != 0; }

// The clock of the progress's pace. Under callgrind the program runs some
// eighty times slower than natively, and a clock of the wall would let the
// windows paint that many times more often for the same work: each paint of
// a large plan costs in proportion to the plan, so the count of a long step
// would grow with the square of the plan there and nowhere else. There the
// clock runs a hundred times slower, and the windows paint about as often
// for the same work as they do natively.
CProgressPace::Clock PaceClock() {
  if (!Counting()) return {};
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  return [timer] { return timer->elapsed() / 100; };
}

// The user interface of the benchmark: questions and file choices answered
// from the recorder's queues, progress shown in the main window's status bar
// as the program shows it.
class WindowUserInterface : public CRecordingUserInterface {
 public:
  void SetStatusBar(QStatusBar* bar) { m_progress.SetStatusBar(bar); }
  void BeginProgress(const QString& text, int maximum) override {
    CRecordingUserInterface::BeginProgress(text, maximum);
    m_progress.BeginProgress(text, maximum);
  }
  void StepProgress(int steps) override {
    CRecordingUserInterface::StepProgress(steps);
    m_progress.StepProgress(steps);
  }
  void EndProgress() override {
    CRecordingUserInterface::EndProgress();
    m_progress.EndProgress();
  }

 private:
  CStatusProgressUserInterface m_progress{PaceClock()};
};

// Answers the DXF import's layer dialog when it shows: the layer named
// `layer`, drawn in metres.
class LayerAnswer : public QObject {
 public:
  std::string layer;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<CDxfImportDlg*>(watched);
    if (!dialog) return false;
    dialog->Layers()->setCurrentIndex(dialog->Layers()->findText(QString::fromStdString(layer)));
    dialog->Ratio()->setValue(1000);
    QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    return false;
  }
};

enum class Kind { Products, Dxf };
const char* KindName(Kind kind) { return kind == Kind::Products ? "products" : "dxf"; }

std::string PlanLayer(int layer) { return "PLAN" + std::to_string(layer + 1); }

// A plan: its rooms, in a saved file, and the drawing of its kind's rooms
// (layers of 500 for the plan itself, and one more of 500 rooms above the
// plan, which the import steps bring in).
struct Plan {
  Kind kind;
  int rooms;
  int row;
  QString file;
  QString drawing;
  double memoryBefore = 0;
};

QString TempPath(const QString& name) {
  static QTemporaryDir dir;
  return dir.filePath(name);
}

bool WriteDrawing(const Plan& plan) {
  std::vector<std::string> layers;
  const int planLayers = (plan.rooms + kLayerRooms - 1) / kLayerRooms;
  for (int layer = 0; layer < planLayers; ++layer) layers.push_back(PlanLayer(layer));
  layers.push_back(kAddedLayer);
  std::string out = DrawingHead(layers);
  for (int i = 0; i < plan.rooms; ++i) DrawRoom(out, PlanLayer(i / kLayerRooms), i, plan.row);
  // The added layer starts on the row after the plan's last.
  const int first = (plan.rooms + plan.row - 1) / plan.row * plan.row;
  for (int i = first; i < first + kLayerRooms; ++i) DrawRoom(out, kAddedLayer, i, plan.row);
  DrawingTail(out);
  QFile file(plan.drawing);
  return file.open(QIODevice::WriteOnly) &&
         file.write(out.data(), qint64(out.size())) == qint64(out.size());
}

// Makes the plan and saves it, without the window and its progress.
bool MakePlanFile(const Plan& plan) {
  IUserInterface& window = UserInterface();
  CRecordingUserInterface quiet;
  SetUserInterface(&quiet);
  bool made = WriteDrawing(plan);
  {
    CQuantoraDoc doc;
    if (plan.kind == Kind::Products) {
      for (int i = 0; i < plan.rooms; ++i) AddRoom(doc, i, plan.row);
    } else {
      CSilentEditAdapter adapter;
      CEditController c(doc, adapter);
      largeplan::LayerPrompt prompt;
      prompt.file = plan.drawing;
      for (int layer = 0; made && layer * kLayerRooms < plan.rooms; ++layer) {
        prompt.layer = QString::fromStdString(PlanLayer(layer));
        made = CDxfRoomImport::Run(c, prompt, 0);
      }
    }
    (void)doc.RecalculateAllGridSystems();
    doc.SetActiveGridSystem(nullptr);
    made = made && doc.GetGridSystemCount() == plan.rooms && doc.OnSaveDocument(plan.file);
  }
  SetUserInterface(&window);
  return made;
}

// The program and its main window.
struct Program {
  WindowUserInterface ui;
  QTemporaryDir profile;
  std::unique_ptr<CShellProgram> program;
  CMainFrame* frame = nullptr;
  LayerAnswer layerAnswer;
  std::unique_ptr<Plan> plan;
  // Which way the next corner move goes.
  bool cornerMoved = false;
  std::string error;

  bool Start() {
    CQuantoraApp& app = CQuantoraApp::Instance();
    app.SetProfilePaths(profile.filePath("profile.ini"), QString());
    // Past the first start, the start-up menu hidden: File > New opens an
    // empty project.
    app.WriteProfileString("GENERAL_OPTIONS", "REINSTALLED",
                           ReadSetupValue("SETUP", "REINSTALLED"));
    app.WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU", 0);
    CShellProgram::Options options;
    options.singleInstance = false;
    options.splash = false;
    options.widgetUserInterface = false;
    SetUserInterface(&ui);
    program = std::make_unique<CShellProgram>(options);
    if (program->Start({}) != CShellProgram::Result::Started) return false;
    frame = program->MainFrame();
    frame->showNormal();
    frame->resize(1280, 960);
    ui.SetStatusBar(frame->statusBar());
    qApp->installEventFilter(&layerAnswer);
    for (int i = 0; i < 50 && !(frame->MenusFilled() && Project()); ++i) Settle();
    return frame->MenusFilled() && Project() && frame->statusBar()->isVisible();
  }
  void Stop() {
    qApp->removeEventFilter(&layerAnswer);
    if (CSpawnMDIChildWnd* window = Project()) window->Document().SetModifiedFlag(false);
    if (program) program->ShutDown();
    program.reset();
    SetUserInterface(nullptr);
  }

  CSpawnMDIChildWnd* Project() const { return frame ? frame->ActiveProjectWindow() : nullptr; }
  CQuantoraDoc& Doc() const { return Project()->Document(); }
  CQuantoraView& View() const { return *qobject_cast<CQuantoraView*>(Project()->Pane(0)); }

  // Runs a command as its menu entry does: its state first, then the action;
  // the drawing view is the active pane.
  bool Run(int id) {
    if (CSpawnMDIChildWnd* window = Project()) window->SetActivePane(0);
    QAction* action = CCommandRegistry::Instance().Action(id);
    if (!action) return false;
    CCommandRegistry::Instance().UpdateActions({action});
    if (!action->isEnabled()) return false;
    action->trigger();
    return true;
  }
  // Whatever the step left for the windows (repaints, the results) is done.
  static void Settle() {
    for (int pass = 0; pass < 3; ++pass) {
      QApplication::sendPostedEvents();
      QApplication::processEvents();
    }
  }
  void ShowStatusBar(bool shown) {
    if (frame->statusBar()->isVisible() != shown) Run(CommandId::StatusBar);
    Settle();
  }

  bool IsOpen() const {
    return Project() && plan && Doc().GetPathName() == QFileInfo(plan->file).absoluteFilePath() &&
           Doc().GetGridSystemCount() == plan->rooms;
  }
  // The project window closed (its changes dropped); an empty project
  // takes its place.
  void Close() {
    if (!Project()) return;
    Doc().SetModifiedFlag(false);
    Run(CommandId::FileClose);
    for (int i = 0; i < 10 && !Project(); ++i) {
      Settle();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  bool Open() {
    ui.fileChoices.push_back(plan->file);
    const bool run = Run(CommandId::FileOpen);
    Settle();
    return run && IsOpen();
  }

  // The plan of `rooms` rooms of `kind` made and saved, the one before it
  // closed first; its memory counted from here.
  bool Use(Kind kind, int rooms) {
    if (plan && plan->kind == kind && plan->rooms == rooms) return true;
    Close();
    plan.reset();
    auto next = std::make_unique<Plan>();
    next->kind = kind;
    next->rooms = rooms;
    next->row = RowLength(rooms);
    // With QUANTORA_BENCH_PLANS set, the plans are kept in that folder, and
    // a counting run opens the ones a native run made there: under valgrind,
    // making the products plans takes longer than all their steps.
    const QString kept = qEnvironmentVariable("QUANTORA_BENCH_PLANS");
    const QString stem = QStringLiteral("%1_%2").arg(KindName(kind)).arg(rooms);
    next->file = kept.isEmpty() ? TempPath(QStringLiteral("plan.quantora"))
                                : kept + "/" + stem + ".quantora";
    next->drawing =
        kept.isEmpty() ? TempPath(QStringLiteral("plan.dxf")) : kept + "/" + stem + ".dxf";
    const bool reuse =
        Counting() && !kept.isEmpty() && QFile::exists(next->file) && QFile::exists(next->drawing);
    // The memory the plan before it left to the allocator goes back first,
    // so that the new plan's peak counts all it takes.
    malloc_trim(0);
    next->memoryBefore = benchsupport::ResidentBytes();
    benchsupport::ResetPeak();
    if (!reuse && !MakePlanFile(*next)) return false;
    plan = std::move(next);
    cornerMoved = false;
    return true;
  }
  // Unmeasured work (opening the plan for a step, putting it back after
  // one) is done with the status bar hidden, where its progress costs
  // least; the bar is shown again after, if it was.
  template <typename Work>
  bool Unmeasured(Work work) {
    const bool shown = frame->statusBar()->isVisible();
    ShowStatusBar(false);
    const bool done = work();
    ShowStatusBar(shown);
    return done;
  }
  bool EnsureOpen() {
    return IsOpen() || Unmeasured([this] { return Open(); });
  }

  // The room the steps work on, the same in every plan: a rectangle with a
  // column on the first ceiling system, in the third row, some way in.
  int WorkRoom() const {
    const int room = 2 * plan->row + 26;
    return room - room % 12;
  }
  CFPoint Inside(int i) const {
    const auto [x, y] = Origin(i, plan->row);
    return CFPoint(x + 800.0, y + 800.0);
  }
  // The view shows the rooms around room `i`'s place, as a user zooms in.
  void ZoomTo(int i) {
    const auto [x, y] = Origin(i, plan->row);
    View().ZoomToRect(CFPoint(x - 2 * kPitch, y - 2 * kPitch),
                      CFPoint(x + 3 * kPitch, y + 3 * kPitch));
    Settle();
  }
  // A double click inside room `i`.
  void Pick(int i) {
    View().Controller().DoubleClick(Inside(i));
    Settle();
  }
  CGridSystem* Room(int i) const { return Doc().GetActiveSpace()->GetGridSystems().GetAt(i); }

  // The work room picked with a double click, and its upper right corner
  // selected, as a click on it selects it.
  bool SelectCorner() {
    ZoomTo(WorkRoom());
    Pick(WorkRoom());
    CGridSystem* room = Room(WorkRoom());
    if (Doc().GetActiveGridSystem() != room) return false;
    const auto [x, y] = Origin(WorkRoom(), plan->row);
    CRoofShape& shape = room->GetRoofShape();
    const auto corner = shape.FindPoint(CFPoint(x + 7000 + (cornerMoved ? 300 : 0), y + 5000));
    if (!shape.IsValidPosition(corner)) return false;
    shape.SetCurrentPoint(corner);
    View().Controller().SetEditedShape(&shape);
    View().Controller().SetMode(CEditController::kRoomSelected);
    return true;
  }
  // Edit > Edit Room Corner > Move, 300 mm typed across (back when the
  // corner was moved before), OK.
  bool MoveCorner() {
    if (!Run(CommandId::CornerMove)) return false;
    CDlgEditCeilings* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CDlgEditCeilings*>(w); d && d->isVisible()) dialog = d;
    if (!dialog) return false;
    const int unit = dialog->Form().Unit();
    dialog->XEdit()->setText(LengthText(cornerMoved ? -300.0 : 300.0, unit));
    dialog->YEdit()->setText(LengthText(0.0, unit));
    dialog->accept();
    Settle();
    cornerMoved = !cornerMoved;
    return true;
  }
  // Edit > Edit Room Corner > Move, 300 mm typed across, Apply, Cancel: the
  // corner moves and goes back. `applied` runs when the dialog has closed,
  // before the windows take the events (the repaint) it left.
  template <typename Applied>
  bool ApplyCancelCorner(Applied applied) {
    if (!Run(CommandId::CornerMove)) return false;
    CDlgEditCeilings* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CDlgEditCeilings*>(w); d && d->isVisible()) dialog = d;
    auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
    if (!buttons || !buttons->button(QDialogButtonBox::Apply)) return false;
    const int unit = dialog->Form().Unit();
    dialog->XEdit()->setText(LengthText(cornerMoved ? -300.0 : 300.0, unit));
    dialog->YEdit()->setText(LengthText(0.0, unit));
    buttons->button(QDialogButtonBox::Apply)->click();
    buttons->button(QDialogButtonBox::Cancel)->click();
    applied();
    Settle();
    return true;
  }
  // Tools > Shape > New > Polygonal (answered "add"), the corners of a room
  // typed into its dialog at the free place after the plan's last room,
  // Finish.
  bool AddRoom() {
    ui.answers.push_back(IUserInterface::IdOk);
    if (!Run(CommandId::ShapePolygonal)) return false;
    CDlgNewShape* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CDlgNewShape*>(w); d && d->isVisible()) dialog = d;
    if (!dialog) return false;
    const int unit = dialog->Form().Unit();
    const auto [x, y] = Origin(plan->rooms, plan->row);
    CFPoint last(0, 0);
    for (auto [cx, cy] : RoomShape(0)) {
      dialog->XEdit()->setText(LengthText(x + cx - last.x, unit));
      dialog->YEdit()->setText(LengthText(y + cy - last.y, unit));
      dialog->AddPoint();
      last = CFPoint(x + cx, y + cy);
    }
    const bool finished = dialog->Finish();
    Settle();
    return finished && Doc().GetGridSystemCount() == plan->rooms + 1;
  }
  // Tools > DXF Import of the added layer, answered "add" or "replace".
  bool ImportLayer(bool replace) {
    if (replace) {
      ui.answers.push_back(IUserInterface::IdCancel);
      ui.answers.push_back(IUserInterface::IdOk);
    } else {
      ui.answers.push_back(IUserInterface::IdOk);
    }
    ui.fileChoices.push_back(plan->drawing);
    layerAnswer.layer = kAddedLayer;
    const bool run = Run(CommandId::DxfImport);
    Settle();
    ui.answers.clear();
    return run && Doc().GetGridSystemCount() == (replace ? 0 : plan->rooms) + kLayerRooms;
  }
  // File > Save As, the name of a new file chosen (the plan's file is kept
  // as it is, for the runs that open it).
  bool SaveAs(const QString& path) {
    ui.fileChoices.push_back(path);
    const bool run = Run(CommandId::FileSaveAs);
    Settle();
    return run && Doc().GetPathName() == QFileInfo(path).absoluteFilePath() &&
           !Doc().IsModified() && QFileInfo(path).size() > 0;
  }
  bool Undo() {
    const bool run = Run(CommandId::Undo);
    Settle();
    return run;
  }
  bool Redo() {
    const bool run = Run(CommandId::Redo);
    Settle();
    return run;
  }
};

std::unique_ptr<Program>& TheProgramPtr() {
  static std::unique_ptr<Program> program;
  return program;
}
Program& TheProgram() { return *TheProgramPtr(); }

// What the process has used so far: the wall clock, its processor time in
// user and kernel mode, and the memory pool's calls giving memory back to
// the system with the bytes they gave back.
struct Usage {
  double wall = 0;
  double user = 0;
  double system = 0;
  double returnCalls = 0;
  double returnedBytes = 0;

  static Usage Now() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto seconds = [](const timeval& t) {
      return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    return {
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
        seconds(r.ru_utime), seconds(r.ru_stime), double(CChunkPool::GetReturnCallCount()),
        double(CChunkPool::GetReturnedBytes())};
  }
  Usage operator-(const Usage& o) const {
    return {wall - o.wall, user - o.user, system - o.system, returnCalls - o.returnCalls,
            returnedBytes - o.returnedBytes};
  }
  // The kernel's share of the processor time.
  double KernelShare() const { return user + system > 0 ? system / (user + system) : 0.0; }
};

// A measured step: its processor time natively (the fastest run) and the
// usage of its run of the shortest elapsed time, its instructions under
// callgrind (each run dumped under `name`; a step may dump a first part
// under a name of its own, and the rest goes under `name`).
class Measure {
 public:
  explicit Measure(std::string name) : m_name(std::move(name)) {}
  void Start() {
    if (Counting()) {
      CALLGRIND_START_INSTRUMENTATION;
      CALLGRIND_ZERO_STATS;
    }
    m_start = Usage::Now();
    m_fastest.Start();
  }
  const std::string& Name() const { return m_name; }
  void DumpPart(const std::string& name) {
    if (Counting()) CALLGRIND_DUMP_STATS_AT(name.c_str());
  }
  void Stop() {
    m_fastest.Stop();
    const Usage used = Usage::Now() - m_start;
    if (!m_measured || used.wall < m_shortest.wall) m_shortest = used;
    m_measured = true;
    if (Counting()) {
      CALLGRIND_DUMP_STATS_AT(m_name.c_str());
      CALLGRIND_STOP_INSTRUMENTATION;
    }
  }
  void Record(benchmark::State& state, const char* counter) const {
    state.counters[counter] = m_fastest.Seconds() * 1e3;
    benchsupport::Record(m_name, m_fastest.Seconds());
  }
  // The elapsed time of the shortest run, with the kernel's share and the
  // memory given back in it, under "elapsed_<name>_...".
  void RecordElapsed(benchmark::State& state, const std::string& prefix) const {
    const std::string stem = "elapsed_" + m_name;
    state.counters[prefix + "ms"] = m_shortest.wall * 1e3;
    state.counters[prefix + "kernel_pct"] = m_shortest.KernelShare() * 100;
    state.counters[prefix + "giveback_calls"] = m_shortest.returnCalls;
    state.counters[prefix + "giveback_mib"] = m_shortest.returnedBytes / 1048576.0;
    benchsupport::Record(stem + "_ms", m_shortest.wall * 1e3);
    benchsupport::Record(stem + "_kernel_pct", m_shortest.KernelShare() * 100);
    benchsupport::Record(stem + "_giveback_calls", m_shortest.returnCalls);
    benchsupport::Record(stem + "_giveback_bytes", m_shortest.returnedBytes);
  }

 private:
  std::string m_name;
  benchsupport::Fastest m_fastest;
  Usage m_start;
  Usage m_shortest;
  bool m_measured = false;
};

// The name of the part of an Apply + Cancel before the repaint:
// kind_rooms_corner_apply_cancel_norepaint_bar.
std::string NoRepaintName(const std::string& name) {
  const size_t bar = name.rfind('_');
  return name.substr(0, bar) + "_norepaint" + name.substr(bar);
}

// The steps, in the order they run on each plan.
struct StepDef {
  const char* name;
  int runs;  // natively
};
const StepDef kSteps[] = {{"open", 2},        {"save", 2},         {"select_room", 5},
                          {"move_corner", 4}, {"add_room", 4},     {"corner_apply_cancel", 4},
                          {"undo_redo", 2},   {"import_layer", 2}, {"replace_rooms", 2}};
// The local steps, zoomed in, which should cost about the same at any size
// of the plan.
bool IsLocal(const std::string& step) {
  return step == "select_room" || step == "corner_apply_cancel";
}
// The steps counted at 16,000 rooms too: the local steps, and saving, whose
// plan is opened for the local steps anyway.
bool CountedAtEverySize(const std::string& step) { return IsLocal(step) || step == "save"; }
// The whole-plan steps timed natively at every size.
const StepDef kElapsedSteps[] = {
    {"open", 1}, {"save", 1}, {"undo_redo", 1}, {"import_layer", 1}, {"replace_rooms", 1}};
const int kSizes[] = {2000, 4000, 8000, 16000};

struct Case {
  Kind kind;
  int rooms;
  std::string step;
  // The status bar in each run of the step: shown, hidden or both.
  std::vector<bool> bars;
  // Timed for the elapsed time (shown status bar only), else for the
  // processor time and instructions.
  bool elapsed = false;
  std::string Name(const std::string& step, bool statusBar) const {
    const std::string stem = std::string(KindName(kind)) + "_" + std::to_string(rooms) + "_" + step;
    return elapsed ? stem : stem + "_" + (statusBar ? "shown" : "hidden");
  }
};

// The peak memory of the plan so far, KiB a room, on the step's line (a run
// cut short keeps it) and, for the 8,000-room plans, for the goal.
void RecordPeak(benchmark::State& state, const Program& p) {
  if (Counting()) return;
  const double peak =
      (benchsupport::PeakResidentBytes() - p.plan->memoryBefore) / 1024.0 / p.plan->rooms;
  state.counters["peak_kib_a_room"] = peak;
  if (p.plan->rooms == 8000)
    benchsupport::Record(std::string("peak_kib_per_room_") + KindName(p.plan->kind), peak);
}

// One run of a step, its work measured, what it needs before and after not.
bool RunOnce(Program& p, const std::string& step, Measure& measure, Measure& redo) {
  bool done = true;
  if (step == "open") {
    p.Close();
    measure.Start();
    done = p.Open();
    measure.Stop();
  } else if (step == "save") {
    // To a new file each time, the project named after the plan's file
    // again after (unmeasured), as the other steps find it.
    const QString saved = TempPath(QStringLiteral("saved.quantora"));
    QFile::remove(saved);
    measure.Start();
    done = p.SaveAs(saved);
    measure.Stop();
    p.Doc().SetPathName(QFileInfo(p.plan->file).absoluteFilePath());
    QFile::remove(saved);
  } else if (step == "select_room") {
    const int room = p.WorkRoom() + 1;
    p.Pick(p.WorkRoom());
    measure.Start();
    p.Pick(room);
    measure.Stop();
    done = p.Doc().GetActiveGridSystem() == p.Room(room);
  } else if (step == "move_corner") {
    done = p.SelectCorner();
    measure.Start();
    done = p.MoveCorner() && done;
    measure.Stop();
  } else if (step == "add_room") {
    measure.Start();
    done = p.AddRoom();
    measure.Stop();
    // The new room deleted again: Tools > Shape > Delete.
    p.Doc().SetActiveGridSystem(p.Room(p.plan->rooms));
    done = p.Run(CommandId::ShapeDelete) && done;
    Program::Settle();
    done = done && p.Doc().GetGridSystemCount() == p.plan->rooms;
  } else if (step == "corner_apply_cancel") {
    done = p.SelectCorner();
    measure.Start();
    done = p.ApplyCancelCorner([&] { measure.DumpPart(NoRepaintName(measure.Name())); }) && done;
    measure.Stop();
  } else if (step == "undo_redo") {
    measure.Start();
    done = p.Undo();
    measure.Stop();
    redo.Start();
    done = p.Redo() && done;
    redo.Stop();
  } else if (step == "import_layer" || step == "replace_rooms") {
    // Every run starts from the whole plan in the view (View > Zoom > Best
    // Fit), as after opening it: what the steps before left in the view
    // would otherwise decide how much of the plan the import's paints draw.
    const bool fitted = p.Run(CommandId::ZoomBestFit);
    Program::Settle();
    measure.Start();
    done = p.ImportLayer(step == "replace_rooms") && fitted;
    measure.Stop();
    // Edit > Undo until the plan is back: the import and the zoom to the
    // rooms it brought are undo steps of their own.
    done = p.Unmeasured([&p] {
      for (int undo = 0; undo < 3 && !p.IsOpen(); ++undo)
        if (!p.Undo()) return false;
      return p.IsOpen();
    }) && done;
  }
  return done;
}

// Runs a step with the status bar shown and hidden in turn, which of the
// two goes first changing from one run to the next: a plan's memory and
// caches change as its steps run, and runs of the two kept apart would
// measure that drift with the status bar.
void RunCase(benchmark::State& state, const Case& c) {
  Program& p = TheProgram();
  if (!p.Use(c.kind, c.rooms)) {
    state.SkipWithError("the plan was not made");
    return;
  }
  if (c.step != "open" && !p.EnsureOpen()) {
    state.SkipWithError("the plan did not open whole");
    return;
  }
  const std::string first = c.step == "undo_redo" ? "undo" : c.step;
  std::vector<Measure> measures, redos;
  for (bool bar : c.bars) {
    measures.emplace_back(c.Name(first, bar));
    redos.emplace_back(c.Name("redo", bar));
  }
  bool done = true;
  if (c.step == "select_room") p.ZoomTo(p.WorkRoom());
  if (c.step == "add_room") p.ZoomTo(p.plan->rooms);
  // A corner's move to undo and redo.
  if (c.step == "undo_redo") done = p.SelectCorner() && p.MoveCorner();
  size_t run = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < c.bars.size(); ++i) {
      const size_t b = run % 2 == 0 ? i : c.bars.size() - 1 - i;
      p.ShowStatusBar(c.bars[b]);
      done = RunOnce(p, c.step, measures[b], redos[b]) && done;
    }
    ++run;
  }
  if (!done || !p.IsOpen()) {
    // What the program told the user on the way, for the reason.
    for (const auto& message : p.ui.messages)
      std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
    state.SkipWithError("the step did not do its work");
    return;
  }
  p.ui.messages.clear();
  for (size_t b = 0; b < c.bars.size(); ++b) {
    if (c.elapsed) {
      measures[b].RecordElapsed(state, "");
      if (c.step == "undo_redo") redos[b].RecordElapsed(state, "redo_");
      continue;
    }
    const std::string bar = c.bars[b] ? "shown" : "hidden";
    measures[b].Record(state, (bar + "_ms").c_str());
    if (c.step == "undo_redo") redos[b].Record(state, ("redo_" + bar + "_ms").c_str());
  }
  RecordPeak(state, p);
}

int RunsOf(const StepDef& step, int runs) { return Counting() ? 1 : runs > 0 ? runs : step.runs; }

// window/kind/rooms/step: processor time natively, instructions under
// callgrind, every step up to 8,000 rooms and the local steps and saving at
// 16,000;
// elapsed/kind/rooms/step: the whole-plan steps' elapsed time natively,
// with the status bar shown. The plan of each kind and size serves both
// before the next is made.
void Register(int runs, const std::vector<bool>& bars) {
  const auto add = [](const std::string& family, const Case& c, int iterations) {
    const std::string name =
        family + "/" + KindName(c.kind) + "/" + std::to_string(c.rooms) + "/" + c.step;
    benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& state) { RunCase(state, c); })
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
  };
  for (Kind kind : {Kind::Products, Kind::Dxf})
    for (int rooms : kSizes) {
      for (const StepDef& step : kSteps)
        if (rooms <= 8000 || CountedAtEverySize(step.name))
          add("window", Case{kind, rooms, step.name, bars}, RunsOf(step, runs));
      if (Counting()) continue;
      for (const StepDef& step : kElapsedSteps)
        add("elapsed", Case{kind, rooms, step.name, {true}, true}, runs > 0 ? runs : step.runs);
    }
}

// Takes --runs=N (every step's runs natively) and --bars=shown,hidden (the
// status bar in the steps' runs; both unless said) off the command line.
struct Options {
  int runs = 0;
  std::vector<bool> bars{true, false};
};
Options TakeOptions(int& argc, char** argv) {
  Options options;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      options.runs = std::atoi(argv[i] + 7);
    } else if (std::strncmp(argv[i], "--bars=", 7) == 0) {
      options.bars.clear();
      for (const QString& bar : QString::fromUtf8(argv[i] + 7).split(u','))
        if (bar == u"shown" || bar == u"hidden") options.bars.push_back(bar == u"shown");
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return options;
}

void CheckGoals() {
  using benchsupport::Figures;
  using benchsupport::Has;
  for (const auto& [name, seconds] : Figures()) {
    if (name.size() < 6 || name.compare(name.size() - 6, 6, "_shown") != 0) continue;
    const std::string stem = name.substr(0, name.size() - 6);
    benchsupport::CheckRatio(stem + ": status bar shown over hidden", name, stem + "_hidden", 1.1);
  }
  for (const char* kind : {"products", "dxf"})
    benchsupport::CheckValue(std::string("peak memory per room, 8,000-room plan, ") + kind,
                             std::string("peak_kib_per_room_") + kind, kPeakKibPerRoom, "KiB");
  // The whole-plan steps' elapsed time, for each doubling of the plan, and
  // the calls giving memory back: at most one for each 2 MiB given back (a
  // part of 2 MiB counting as a whole).
  for (const char* kind : {"products", "dxf"})
    for (const char* step : {"open", "save", "undo", "redo", "import_layer", "replace_rooms"}) {
      const auto stem = [&](int rooms) {
        return std::string("elapsed_") + kind + "_" + std::to_string(rooms) + "_" + step;
      };
      for (size_t i = 1; i < std::size(kSizes); ++i)
        benchsupport::CheckRatio(
            std::string(step) + ", " + kind + ": elapsed, " + std::to_string(kSizes[i]) + " over " +
                std::to_string(kSizes[i - 1]) + " rooms",
            stem(kSizes[i]) + "_ms", stem(kSizes[i - 1]) + "_ms", kElapsedPerDoubling);
      for (int rooms : kSizes) {
        if (!Has(stem(rooms) + "_giveback_calls")) continue;
        const double calls = Figures()[stem(rooms) + "_giveback_calls"];
        const double bytes = Figures()[stem(rooms) + "_giveback_bytes"];
        const double allowed = std::max(1.0, std::ceil(bytes / kGiveBackBytesPerCall));
        benchsupport::Check(std::string(step) + ", " + kind + ", " + std::to_string(rooms) +
                                " rooms: give-back calls per 2 MiB",
                            calls / allowed, 1.0, "");
      }
    }
  // Every figure, for the script that puts them beside the instructions.
  for (const auto& [name, value] : Figures()) std::printf("FIGURE %s %.6f\n", name.c_str(), value);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  if (!qEnvironmentVariableIsSet("QUANTORA_PROFILE"))
    qputenv("QUANTORA_PROFILE", (home.path() + "/profile.ini").toUtf8());
  QApplication app(argc, argv);
  const Options options = TakeOptions(argc, argv);
  Register(options.runs, options.bars);
  benchmark::Initialize(&argc, argv);
  TheProgramPtr() = std::make_unique<Program>();
  if (!TheProgram().Start()) {
    std::fprintf(stderr, "the main window did not start\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TheProgram().Stop();
  TheProgramPtr().reset();
  CheckGoals();
  return 0;
}
