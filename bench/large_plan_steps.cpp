// The steps a user takes in a large plan, through the real windows
// (offscreen): a column pasted into a room, a room moved up and back down
// the drawing order, a corner of a room moved and the move cancelled, a
// column turned in steps and the turn cancelled, a room deleted, a room
// selected with a double click, Best Fit, the results recalculated and
// shown, the results pages switched, the drawing and a results page
// printed, and the print preview's pages built; and, without the windows,
// the take-off of the plan and the dimension lines of a room put back after
// a move, which those edits run. Plans of 500, 1,000 and 2,000 rooms
// (rectangles with a column, rooms with a slanted wall and L-shaped rooms,
// on four ceiling systems, each room with its wall dimension lines) are
// laid out once per size; each step is timed as the processor seconds of
// its cheapest run, the views' repaint included. Goal: every step on 2,000
// rooms at most 4.6 times the same on 500 rooms (linear is 4).
//
// Measured on 8 shared cores at a load of about 35, where processor time
// grows faster than the work as a plan outgrows the caches: counted in
// instructions (callgrind) from 500 to 1,000 rooms, the take-off grows 2.00
// times and putting the lines back 2.00 times (2.30 and 3.49 before each
// room cut its trim from the space's offcuts in place and lines were found
// by address); in processor time the steps through the windows grow 2.6
// to 5.5 times from 500 to 2,000 rooms, the take-off alone 5.5 times and
// putting the lines back (0.3 to 3.9 ms) 12.9 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/benchsupport.h"
#include "bench/largeplans.h"
#include "ceiling/column.h"
#include "ceiling/gridsystem.h"
#include "document/dimlinelistadapter.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "results/results.h"
#include "results/ui/resultsview.h"
#include "view/columnrotation.h"
#include "view/editcontroller.h"
#include "view/pointedit.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"

namespace {

using largeplan::AddRoom;
using largeplan::kPitch;
using largeplan::RowLength;

// A point well inside room `i` (clear of its column) and one for a pasted
// column.
CFPoint Inside(int i, int row) {
  return CFPoint((i % row) * kPitch + 800.0, (i / row) * kPitch + 800.0);
}
CFPoint FreeSpot(int i, int row) {
  return CFPoint((i % row) * kPitch + 4500.0, (i / row) * kPitch + 700.0);
}

// A plan in a project window: the drawing over the results pane.
struct Desk {
  CScopedRecordingUserInterface ui;
  CQuantoraDoc doc;
  QSplitter window{Qt::Vertical};
  CQuantoraView* view = nullptr;
  CResultsView* results = nullptr;
  int rooms = 0;
  int row = 0;

  explicit Desk(int n) : rooms(n), row(RowLength(n)) {
    for (int i = 0; i < n; ++i) AddRoom(doc, i, row);
    (void)doc.RecalculateAllGridSystems();
    doc.SetActiveGridSystem(nullptr);
    view = new CQuantoraView(doc, &window);
    InstallRoomCommands(*view);
    results = new CResultsView(doc, &window);
    window.resize(1280, 960);
    window.show();
    CCommandRegistry::Instance().SetRoute([this] {
      return std::vector<CCommandTarget*>{view, results};
    });
    Run(CommandId::ZoomBestFit);
    Settle();
  }
  ~Desk() { CCommandRegistry::Instance().SetRoute({}); }

  void Run(int id) { CCommandRegistry::Instance().Execute(id); }
  // Whatever the step left for the windows (repaints) is done.
  static void Settle() { QApplication::processEvents(); }
  // The view shows the rooms around room `i`, as a user zooms in to pick
  // one.
  void ZoomTo(int i) {
    const CFPoint c = Inside(i, row);
    view->ZoomToRect(CFPoint(c.x - 2 * kPitch, c.y - 2 * kPitch),
                     CFPoint(c.x + 2 * kPitch, c.y + 2 * kPitch));
    Settle();
  }
  // Room `i` becomes the active one as a double click makes it.
  void Pick(int i) {
    view->Controller().DoubleClick(Inside(i, row));
    Settle();
  }
  void Select(int i) {
    ZoomTo(i);
    Pick(i);
  }
  void Undo() {
    Run(CommandId::Undo);
    Settle();
  }
};

std::unique_ptr<Desk>& Current() {
  static std::unique_ptr<Desk> desk;
  return desk;
}

Desk& DeskOf(int rooms) {
  auto& desk = Current();
  if (!desk || desk->rooms != rooms) {
    desk.reset();
    desk = std::make_unique<Desk>(rooms);
  }
  return *desk;
}

// A step: `prepare` and `restore` run untimed around the timed `step`.
struct Step {
  using Action = std::function<void(Desk&)>;
  Step(const char* n, Action p, Action s, Action r, std::function<bool(Desk&)> d = {})
      : name(n),
        prepare(std::move(p)),
        step(std::move(s)),
        restore(std::move(r)),
        done(std::move(d)) {}
  const char* name;
  Action prepare;
  Action step;
  Action restore;
  // Whether the step did what it is for (checked after the last run).
  std::function<bool(Desk&)> done;
};

// The room the steps work on: the same kind of room with the same kind of
// neighbours in view in every plan: a rectangle with a column on the first
// ceiling system, in the third row, some way in from its start.
int WorkRoom(const Desk& d) {
  const int room = 2 * d.row + 26;
  return room - room % 12;
}

QString TempFile(const char* name) {
  static QTemporaryDir dir;
  return dir.filePath(QString::fromLatin1(name));
}

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"paste_column",
       [](Desk& d) {
         d.Select(WorkRoom(d));
         CGridSystem* system = d.doc.GetActiveGridSystem();
         if (!system) return;
         system->GetColumns().SetSelected(system->GetColumns().GetList().GetHead());
         CColumnClipboard::Instance().Copy(d.doc);
       },
       [](Desk& d) {
         d.Run(CommandId::Paste);
         d.view->Controller().LeftDown(FreeSpot(WorkRoom(d), d.row));
         Desk::Settle();
       },
       [](Desk& d) { d.Undo(); }},
      {"move_room",
       [](Desk& d) { d.Select(WorkRoom(d)); },
       [](Desk& d) {
         d.Run(CommandId::ShapeMoveUp);
         Desk::Settle();
         d.Run(CommandId::ShapeMoveDown);
         Desk::Settle();
       },
       {}},
      {"corner_move_cancelled",
       [](Desk& d) {
         d.Select(WorkRoom(d));
         CPolyShape& room = d.doc.GetActiveGridSystem()->GetRoofShape();
         room.SetCurrentPoint(room.GetPointList().begin());
       },
       [](Desk& d) {
         CPolyShape& room = d.doc.GetActiveGridSystem()->GetRoofShape();
         const CFPoint corner = room.GetPoint(room.GetCurrentPoint());
         CPointEdit edit(d.view->Controller(), room, false, 0);
         edit.Form().FromPoint(CFPoint(corner.x - 300.0, corner.y));
         edit.Apply();
         Desk::Settle();
         edit.Cancel();
         Desk::Settle();
       },
       {}},
      {"column_turn_cancelled",
       [](Desk& d) {
         d.Select(WorkRoom(d));
         CColumns& columns = d.doc.GetActiveGridSystem()->GetColumns();
         columns.SetSelected(columns.GetList().GetHead());
       },
       [](Desk& d) {
         CColumnRotation turn(d.doc, &d.view->Controller());
         for (int angle : {5, 10, 15}) {
           turn.Preview(angle);
           Desk::Settle();
         }
         turn.Cancel();
         Desk::Settle();
       },
       {}},
      // What every edit above runs without the windows: the take-off of the
      // plan, and the dimension lines of a room put back after a move.
      {"takeoff",
       {},
       [](Desk& d) {
         d.doc.SetRecalculation(1);
         CDocumentResults::UpdateResults(d.doc);
       },
       {}},
      {"dimension_lines_put_back",
       {},
       [](Desk& d) {
         auto& lines = d.doc.GetActiveSpace()->GetDimLines();
         CDimLineSnapshot snapshot(lines);
         CGridSystem* room = d.doc.GetActiveSpace()->GetGridSystems().GetAt(WorkRoom(d));
         d.doc.MoveDimLinesWithPoints(&room->GetRoofShape(), CFPoint(250, 0));
         snapshot.Restore();
       },
       {}},
      {"delete_room", [](Desk& d) { d.Select(WorkRoom(d)); },
       [](Desk& d) {
         d.Run(CommandId::ShapeDelete);
         Desk::Settle();
       },
       [](Desk& d) { d.Undo(); }},
      {"select_room",
       [](Desk& d) { d.ZoomTo(WorkRoom(d)); },
       [](Desk& d) { d.Pick(WorkRoom(d) + 1); },
       {},
       [](Desk& d) { return d.doc.GetActiveGridSystem() != nullptr; }},
      {"best_fit",
       {},
       [](Desk& d) {
         d.Run(CommandId::ZoomBestFit);
         Desk::Settle();
       },
       {}},
      {"recalculate_results",
       {},
       [](Desk& d) {
         d.doc.SetModifiedAndUpdate();
         Desk::Settle();
       },
       {}},
      {"switch_results_pages",
       {},
       [](Desk& d) {
         for (int page : {CResults::kPageOverheadProfit, CResults::kPageWaste,
                          CResults::kPageOrderForm, CResults::kPageDetailed}) {
           d.doc.GetResults().SetResultsPage(page);
           d.doc.UpdateAllViews(nullptr);
           Desk::Settle();
         }
       },
       {}},
      {"print_drawing",
       {},
       [](Desk& d) {
         QPrinter printer(QPrinter::HighResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(TempFile("drawing.pdf"));
         d.view->PrintTo(printer);
       },
       {}},
      {"print_results",
       {},
       [](Desk& d) {
         QPdfWriter writer(TempFile("results.pdf"));
         writer.setPageSize(QPageSize(QPageSize::A4));
         d.results->PrintTo(writer);
       },
       {}},
      {"print_preview",
       {},
       [](Desk& d) {
         QPrinter printer(QPrinter::HighResolution);
         QPrintPreviewWidget preview(&printer);
         QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                          [&d](QPrinter* p) { d.view->PrintTo(*p); });
         preview.updatePreview();
       },
       {}},
  };
  return steps;
}

// The timed part of a step, kept apart so that a profiler can be told to
// look at it alone.
[[gnu::noinline]] void TimedStep(const Step& s, Desk& d) { s.step(d); }

void BM_Step(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const Step& s = Steps()[static_cast<size_t>(state.range(1))];
  Desk& d = DeskOf(rooms);
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    state.PauseTiming();
    if (s.prepare) s.prepare(d);
    state.ResumeTiming();
    fastest.Start();
    TimedStep(s, d);
    fastest.Stop();
    state.PauseTiming();
    if (s.restore) s.restore(d);
    state.ResumeTiming();
  }
  if (static_cast<int>(d.doc.GetActiveSpace()->GetGridSystems().GetCount()) != rooms) {
    state.SkipWithError("the plan lost or gained rooms");
    return;
  }
  if (s.done && !s.done(d)) {
    state.SkipWithError("the step did not do its work");
    return;
  }
  state.counters["rooms"] = rooms;
  state.counters["fastest_ms"] = fastest.Seconds() * 1e3;
  benchsupport::Record(std::string(s.name) + "_" + std::to_string(rooms), fastest.Seconds());
}

void StepArgs(benchmark::internal::Benchmark* b) {
  for (int rooms : {500, 1000, 2000})
    for (size_t step = 0; step < Steps().size(); ++step)
      b->Args({rooms, static_cast<int64_t>(step)});
  b->ArgNames({"rooms", "step"})->Iterations(3)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Step)->Apply(StepArgs);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  if (!qEnvironmentVariableIsSet("QUANTORA_PROFILE"))
    qputenv("QUANTORA_PROFILE", (home.path() + "/profile.ini").toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Current().reset();
  for (const Step& s : Steps())
    benchsupport::CheckRatio(std::string(s.name) + ", 2,000 rooms over 500",
                             std::string(s.name) + "_2000", std::string(s.name) + "_500", 4.6);
  return 0;
}
