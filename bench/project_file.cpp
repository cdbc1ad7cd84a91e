// Saving, loading and taking an undo snapshot of a laid-out project, for two
// projects: one room of 100 m x 100 m in 600 x 600 tiles, and 20 rooms of
// 10 m x 10 m. Every edit takes a snapshot of the whole document, so its
// cost must stay small as the project grows. Cells are not stored: the
// counters give the time per room and the bytes per second; opening, which
// lays every room out again, is also given per cell. A hall of 320 m x 320 m
// (285,000 cells) is saved and opened again: that must take at most twice
// as long as laying the hall out, so that the file adds little to the
// layout that opening repeats.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/benchsupport.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"

namespace {

struct Project {
  int rooms;
  double side;  // mm
};

void AddRoom(CQuantoraDoc& doc, double x0, double y0, double side) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{x0, y0 + side}, {x0 + side, y0 + side}, {x0 + side, y0}, {x0, y0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  system->GetSettings().SetLayout(CGridSettings::TypeTiles, QStringLiteral("600 x 600"),
                                  QStringLiteral("Standard F"), 0, 600.0f, 600.0f, 200.0f, 200.0f,
                                  0);
  system->GetPanels().SetWidth(600.0);
  system->GetPanels().SetLength(600.0);
  doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
}

std::unique_ptr<CQuantoraDoc> MakeProject(const Project& p) {
  auto doc = std::make_unique<CQuantoraDoc>();
  for (int i = 0; i < p.rooms; ++i)
    AddRoom(*doc, (i % 5) * (p.side + 1000.0), (i / 5) * (p.side + 1000.0), p.side);
  (void)doc->RecalculateAllGridSystems();
  return doc;
}

int64_t CountCells(CQuantoraDoc& doc) {
  int64_t cells = 0;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    cells += static_cast<int64_t>(system->GetCells().GetCells().GetCount());
  return cells;
}

// Every room of the project is there and laid out, with its cells.
bool IsWhole(CQuantoraDoc& doc, const Project& p) {
  const auto& systems = doc.GetActiveSpace()->GetGridSystems();
  if (static_cast<int>(systems.GetCount()) != p.rooms) return false;
  for (const auto& system : systems)
    if (system->GetSettings().GetMainLines().IsEmpty() || system->GetCells().GetCells().IsEmpty())
      return false;
  return true;
}

const Project kProjects[] = {{1, 100000.0}, {20, 10000.0}};

// Time per room and bytes per second of the file's (or snapshot's) bytes.
void SetCounters(benchmark::State& state, const Project& p, int64_t bytes) {
  state.counters["rooms"] = p.rooms;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["time_per_room"] = benchmark::Counter(
      p.rooms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Save(benchmark::State& state) {
  const Project& p = kProjects[state.range(0)];
  auto doc = MakeProject(p);
  QByteArray bytes;
  for (auto _ : state) {
    bytes = doc->SaveToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  // What was saved reads back into the same rooms.
  CQuantoraDoc back;
  back.DeleteContents();
  CArchive ar(bytes);
  back.Serialize(ar);
  if (!IsWhole(*doc, p) || back.GetActiveSpace()->GetGridSystems().GetCount() != size_t(p.rooms)) {
    state.SkipWithError("the saved project lacks rooms");
    return;
  }
  SetCounters(state, p, bytes.size());
}

void BM_Snapshot(benchmark::State& state) {
  const Project& p = kProjects[state.range(0)];
  auto doc = MakeProject(p);
  for (auto _ : state) doc->CheckPoint();
  const auto& undo = doc->GetUndoList();
  if (!IsWhole(*doc, p) || undo.IsEmpty() || undo.GetHead()->GetLength() == 0) {
    state.SkipWithError("no snapshot was taken");
    return;
  }
  SetCounters(state, p, undo.GetHead()->GetLength());
}

// Reading the record alone.
void BM_LoadRecord(benchmark::State& state) {
  const Project& p = kProjects[state.range(0)];
  auto source = MakeProject(p);
  const QByteArray bytes = source->SaveToBytes();
  CQuantoraDoc doc;
  for (auto _ : state) {
    doc.DeleteContents();
    CArchive ar(bytes);
    doc.Serialize(ar);
  }
  if (!IsWhole(*source, p) ||
      doc.GetActiveSpace()->GetGridSystems().GetCount() != size_t(p.rooms)) {
    state.SkipWithError("the record did not read back");
    return;
  }
  SetCounters(state, p, bytes.size());
}

// Opening a file: the record, then the layout of every system.
void BM_Open(benchmark::State& state) {
  const Project& p = kProjects[state.range(0)];
  auto source = MakeProject(p);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.quantora"));
  if (!source->OnSaveDocument(path)) {
    state.SkipWithError("the project was not saved");
    return;
  }
  CQuantoraDoc doc;
  bool opened = true;
  for (auto _ : state) opened = doc.OnOpenDocument(path) && opened;
  if (!opened || !IsWhole(doc, p)) {
    state.SkipWithError("the project did not open whole");
    return;
  }
  SetCounters(state, p, QFile(path).size());
  const int64_t cells = CountCells(doc);
  state.counters["time_per_cell"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The hall laid out, saved to a file and opened from it: processor seconds
// of the cheapest of three runs of each.
void BM_HallSaveAndOpen(benchmark::State& state) {
  const Project hall{1, 320000.0};
  auto doc = MakeProject(hall);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("hall.quantora"));
  benchsupport::Fastest layout, save, open;
  bool whole = IsWhole(*doc, hall);
  for (auto _ : state) {
    for (int run = 0; run < 3 && whole; ++run) {
      layout.Start();
      (void)doc->RecalculateAllGridSystems();
      layout.Stop();
      save.Start();
      whole = doc->OnSaveDocument(path);
      save.Stop();
      CQuantoraDoc opened;
      open.Start();
      whole = whole && opened.OnOpenDocument(path);
      open.Stop();
      whole = whole && IsWhole(opened, hall) && CountCells(opened) == CountCells(*doc);
    }
  }
  if (!whole) {
    state.SkipWithError("the hall did not come back whole");
    return;
  }
  state.counters["cells"] = static_cast<double>(CountCells(*doc));
  state.counters["layout_ms"] = layout.Seconds() * 1e3;
  state.counters["save_ms"] = save.Seconds() * 1e3;
  state.counters["open_ms"] = open.Seconds() * 1e3;
  benchsupport::Record("hall_layout_s", layout.Seconds());
  benchsupport::Record("hall_save_open_s", save.Seconds() + open.Seconds());
}

BENCHMARK(BM_Save)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecord)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallSaveAndOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!qEnvironmentVariableIsSet("QUANTORA_PROFILE"))
    qputenv("QUANTORA_PROFILE", (home.path() + "/profile.ini").toUtf8());
  QGuiApplication app(argc, argv);
  CRecordingUserInterface quiet;  // messages and progress of the layout
  SetUserInterface(&quiet);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetUserInterface(nullptr);
  benchsupport::CheckRatio("320 m hall: saved and opened over laid out", "hall_save_open_s",
                           "hall_layout_s", 2.0);
  return 0;
}
