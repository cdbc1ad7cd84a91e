// Saving, loading and taking an undo snapshot of a laid-out project, for two
// projects: one room of 100 m x 100 m in 600 x 600 tiles, and 20 rooms of
// 10 m x 10 m. Every edit takes a snapshot of the whole document, so the
// cost per panel cell must stay flat as the project grows. The counters give
// the time and the bytes per cell.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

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
  doc->RecalculateAllGridSystems();
  return doc;
}

int64_t CountCells(CQuantoraDoc& doc) {
  int64_t cells = 0;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    cells += static_cast<int64_t>(system->GetCells().GetCells().GetCount());
  return cells;
}

const Project kProjects[] = {{1, 100000.0}, {20, 10000.0}};

void SetCounters(benchmark::State& state, int64_t cells, int64_t bytes) {
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_cell"] = cells ? static_cast<double>(bytes) / cells : 0.0;
  state.counters["time_per_cell"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Save(benchmark::State& state) {
  auto doc = MakeProject(kProjects[state.range(0)]);
  QByteArray bytes;
  for (auto _ : state) {
    bytes = doc->SaveToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  SetCounters(state, CountCells(*doc), bytes.size());
}

void BM_Snapshot(benchmark::State& state) {
  auto doc = MakeProject(kProjects[state.range(0)]);
  for (auto _ : state) doc->CheckPoint();
  SetCounters(state, CountCells(*doc), doc->GetUndoList().GetHead()->GetLength());
}

// Reading the record alone.
void BM_LoadRecord(benchmark::State& state) {
  auto source = MakeProject(kProjects[state.range(0)]);
  const QByteArray bytes = source->SaveToBytes();
  CQuantoraDoc doc;
  for (auto _ : state) {
    doc.DeleteContents();
    CArchive ar(bytes);
    doc.Serialize(ar);
  }
  SetCounters(state, CountCells(*source), bytes.size());
}

// Opening a file: the record, then the layout of every system.
void BM_Open(benchmark::State& state) {
  auto source = MakeProject(kProjects[state.range(0)]);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.quantora"));
  source->OnSaveDocument(path);
  CQuantoraDoc doc;
  for (auto _ : state) {
    if (!doc.OnOpenDocument(path)) state.SkipWithError("the project did not open");
  }
  SetCounters(state, CountCells(doc), QFile(path).size());
}

BENCHMARK(BM_Save)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecord)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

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
  return 0;
}
