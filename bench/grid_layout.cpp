// The full layout of a ceiling system (lines, net, cross tees, stock
// lengths, hangers and panel cells) in square rooms of growing size, with a
// 600 x 600 module, axis-aligned and at 30 degrees. Reports the time per
// panel cell; the layout should grow linearly with the number of cells.
#include <benchmark/benchmark.h>

#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"

namespace {

void SetUpSystem(CGridSystem& system, double side, uint16_t angle) {
  system.GetMainRunner().SetLength(3600.0);
  system.GetShortCrossTee().SetLength(600.0);
  system.GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, angle);
  CRoofShape& room = system.GetRoofShape();
  room.RemoveAllPoints();
  const double mm = side * 1000.0;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {mm, 0.0}, {mm, mm}, {0.0, mm}}) {
    room.InsertAfter(room.GetPointList().end(), CFPoint(x, y));
  }
}

void BM_FullLayout(benchmark::State& state) {
  const double side = static_cast<double>(state.range(0));
  const auto angle = static_cast<uint16_t>(state.range(1));
  CGridLayout::Options options;
  options.buildPanelCells = true;
  // The system is laid out again and again, as the program does after every
  // change: each run starts by deleting what the previous one generated.
  CGridSystem system;
  SetUpSystem(system, side, angle);
  CGridLayout(system).Run(1, options);
  CGridLayout::Report report;
  for (auto _ : state) {
    report = CGridLayout(system).Run(1, options);
    benchmark::DoNotOptimize(report);
  }
  const std::size_t cells = system.GetCells().GetCells().GetCount();
  // A refused layout or a lost part of the room would be timed as fast.
  const double whole = side * 1000.0 / 600.0;
  if (report.result != CGridLayout::Result::Done || !report.cellsTraced ||
      report.cellStatus != CellTraceStatus::Complete ||
      static_cast<double>(cells) < whole * whole) {
    state.SkipWithError("the layout was refused or traced too few cells");
    return;
  }
  state.counters["cells"] = static_cast<double>(cells);
  // Seconds per cell, shown in the time unit of the row.
  state.counters["per_cell"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FullLayout)
    ->ArgsProduct({{10, 20, 40, 80, 100, 160}, {0, 30}})
    ->ArgNames({"side_m", "angle"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
