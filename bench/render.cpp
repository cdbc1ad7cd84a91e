// Painting of a laid-out room (cells, grid, hangers, dimension lines) into a
// 1920 x 1080 image: the whole room in view, and a 5 m x 5 m corner zoomed in,
// where everything outside the view must be skipped. Rooms of growing size
// show whether the painting time grows with the number of cells alone, and
// the peak memory of a 320 m hall laid out, taken off and painted, once and
// ten times over as a user's edits lay it out again.
//
// What keeps it so: painting allocates nothing in proportion to the room;
// cells keep their corners inside them, the net is freed once the cells are
// traced and the grid pieces take its memory; a new layout lets go of the old
// hanger marks with the old cells before it makes the new grid, and the line
// batches keep no more lists between paints than twice the largest.
// Measured on 8 cores at a load below 1: per cell at 320 m (285,000 cells)
// 0.21 times as long as at 20 m; 299 bytes per cell for the hall laid out,
// taken off and painted (goal 400), 378 bytes ten times over at a load of 45
// (goal 400; it was 425 before a layout let go of the old hanger marks first).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "bench/benchsupport.h"
#include "document/dimlinelistadapter.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "view/drawingrenderer.h"
#include "view/viewport.h"
#include "view/viewzoom.h"

namespace {

struct Scene {
  CQuantoraDoc doc;
  CViewport viewport;
  QImage image{1920, 1080, QImage::Format_ARGB32_Premultiplied};
  std::size_t cells = 0;

  explicit Scene(double sideMetres) {
    auto system = std::make_unique<CGridSystem>();
    const double mm = sideMetres * 1000.0;
    auto& corners = system->GetRoofShape().GetPointList();
    for (auto [x, y] : {std::pair{0.0, mm}, {mm, mm}, {mm, 0.0}, {0.0, 0.0}})
      corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
    system->GetMainRunner().SetLength(3600.0);
    system->GetShortCrossTee().SetLength(600.0);
    system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
    doc.SetActiveGridSystem(added);
    (void)doc.RecalculateActiveGridSystem(1);
    CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
    added->GetRoofShape().CreateWallDimensions(lines);
    cells = added->GetCells().GetCells().GetCount();
    viewport.SetClientSize(image.size());
    viewport.SetDotsPerInch(96.0);
  }

  void WholeRoom() { CViewZoom(doc, viewport).BestFit(0xFF); }
  void Corner(double side) {
    CViewZoom(doc, viewport).ZoomToRect(CFPoint(0, side), CFPoint(side, 0));
  }

  uint16_t flags = 0xFF;
  bool dots = true;
  void Paint() {
    QPainter painter(&image);
    painter.setTransform(viewport.LogicalToDeviceTransform());
    CDrawContext dc(painter, false);
    dc.SetVisibleRect(viewport.ClientLogicalRect().Normalized());
    CDrawingRenderer::Options options;
    options.stepGrid = dots;
    options.drawFlags = flags;
    CDrawingRenderer::Render(dc, doc, options);
  }
};

void Report(benchmark::State& state, const Scene& scene) {
  state.counters["cells"] = static_cast<double>(scene.cells);
  state.counters["per_cell"] = benchmark::Counter(
      static_cast<double>(scene.cells),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WholeRoom(benchmark::State& state) {
  Scene scene(static_cast<double>(state.range(0)));
  scene.WholeRoom();
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    fastest.Start();
    scene.Paint();
    fastest.Stop();
  }
  Report(state, scene);
  benchsupport::Record("per_cell_" + std::to_string(state.range(0)),
                       fastest.Seconds() / static_cast<double>(scene.cells));
}

// The memory a hall takes from nothing to its first frame: layout, take-off
// and the whole room painted; then the peak after nine more layouts of it,
// each taken off and painted, as edits do. Run first, before other
// benchmarks leave memory behind for it to use again.
void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    benchsupport::ResetPeak();
    const double before = benchsupport::ResidentBytes();
    Scene scene(static_cast<double>(state.range(0)));
    CDocumentResults::UpdateResults(scene.doc);
    scene.WholeRoom();
    scene.Paint();
    const auto cells = static_cast<double>(scene.cells);
    const double perCell = (benchsupport::PeakResidentBytes() - before) / cells;
    for (int layout = 2; layout <= 10; ++layout) {
      (void)scene.doc.RecalculateActiveGridSystem(1);
      CDocumentResults::UpdateResults(scene.doc);
      scene.Paint();
    }
    const double perCellTen = (benchsupport::PeakResidentBytes() - before) / cells;
    state.counters["cells"] = cells;
    state.counters["peak_bytes_per_cell"] = perCell;
    state.counters["peak_bytes_per_cell_10"] = perCellTen;
    benchsupport::Record("bytes_per_cell_" + std::to_string(state.range(0)), perCell);
    benchsupport::Record("bytes_per_cell_10_" + std::to_string(state.range(0)), perCellTen);
  }
}
BENCHMARK(BM_PeakMemory)->Arg(320)->ArgName("side_m")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Layers(benchmark::State& state) {
  Scene scene(100);
  scene.WholeRoom();
  scene.flags = static_cast<uint16_t>(state.range(0));
  scene.dots = state.range(1) != 0;
  for (auto _ : state) scene.Paint();
}
void BM_CornerLayers(benchmark::State& state) {
  Scene scene(100);
  scene.Corner(5000.0);
  scene.flags = static_cast<uint16_t>(state.range(0));
  scene.dots = state.range(1) != 0;
  for (auto _ : state) scene.Paint();
}
// Each layer alone (draw flag, step dots), then nothing at all.
void LayerArgs(benchmark::internal::Benchmark* b) {
  for (int flag : {1, 0x40, 2, 4, 8, 0x20, 0x10}) b->Args({flag, 0});
  b->Args({0, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_CornerLayers)->Apply(LayerArgs);
BENCHMARK(BM_Layers)->Apply(LayerArgs);

void BM_Corner5m(benchmark::State& state) {
  Scene scene(static_cast<double>(state.range(0)));
  scene.Corner(5000.0);
  for (auto _ : state) scene.Paint();
  Report(state, scene);
}

}  // namespace

BENCHMARK(BM_WholeRoom)
    ->Arg(20)
    ->Arg(100)
    ->Arg(160)
    ->Arg(320)
    ->ArgName("side_m")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Corner5m)->Arg(100)->ArgName("side_m")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("render time per cell, 320 m over 20 m", "per_cell_320", "per_cell_20",
                           1.5);
  benchsupport::CheckValue("peak memory per cell, 320 m hall", "bytes_per_cell_320", 400.0, "B");
  benchsupport::CheckValue("peak memory per cell, 320 m hall laid out ten times",
                           "bytes_per_cell_10_320", 400.0, "B");
  return 0;
}
