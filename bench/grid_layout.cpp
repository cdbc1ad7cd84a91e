// The full layout of a ceiling system (lines, net, cross tees, stock
// lengths, hangers and panel cells) in square rooms of growing size, with a
// 600 x 600 module, axis-aligned and at 30 degrees. Reports the time per
// panel cell; the layout should grow linearly with the number of cells.
// Then the largest layout the bounds on work and cells admit (small
// modules in a room just within them): its time and peak memory.
//
// Measured on 8 cores: the largest layout (1.5 million cells of 20 mm, or
// of a damaged 2 mm module) takes 0.29 GB and 1.3 s.
#include <benchmark/benchmark.h>

#include "bench/benchsupport.h"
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

// A square room of small modules (2 x 2 mm, the damaged module, whose
// cells the trace gives up on; 20 x 20 mm, whose cells are all traced)
// that comes just within the bounds, laid out once from nothing.
void BM_LargestAdmitted(benchmark::State& state) {
  CGridLayout::Options options;
  options.buildPanelCells = true;
  for (auto _ : state) {
    CGridSystem system;
    system.GetMainRunner().SetLength(3600.0);
    system.GetShortCrossTee().SetLength(600.0);
    const QString module = QStringLiteral("%1 x %1").arg(state.range(0));
    system.GetSettings().SetLayout(4, module, "Recessa", 0, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    double low = 1.0, high = 1.0e6;  // metres of the side
    const auto within = [&](double side) {
      CRoofShape& room = system.GetRoofShape();
      room.RemoveAllPoints();
      const double mm = side * 1000.0;
      for (auto [x, y] : {std::pair{0.0, 0.0}, {mm, 0.0}, {mm, mm}, {0.0, mm}})
        room.InsertAfter(room.GetPointList().end(), CFPoint(x, y));
      return CGridLayout::Refusal(system, 1).isEmpty();
    };
    while (high - low > 0.01) (within((low + high) / 2) ? low : high) = (low + high) / 2;
    within(low);
    benchsupport::ResetPeak();
    const double before = benchsupport::ResidentBytes();
    const double start = benchsupport::ProcessSeconds();
    const CGridLayout::Report report = CGridLayout(system).Run(1, options);
    const double seconds = benchsupport::ProcessSeconds() - start;
    const double peak = benchsupport::PeakResidentBytes() - before;
    if (report.result != CGridLayout::Result::Done) {
      state.SkipWithError("the largest admitted layout was refused");
      return;
    }
    state.counters["side_m"] = low;
    state.counters["traced"] = report.cellsTraced ? 1 : 0;
    state.counters["status"] = static_cast<double>(report.cellStatus);
    state.counters["cells"] = static_cast<double>(system.GetCells().GetCells().GetCount());
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["seconds"] = seconds;
    for (auto [name, value] :
         {std::pair{"largest_peak_GB", peak / 1e9}, {"largest_seconds", seconds}})
      if (!benchsupport::Has(name) || benchsupport::Figures()[name] < value)
        benchsupport::Record(name, value);
  }
}

}  // namespace

BENCHMARK(BM_LargestAdmitted)
    ->Arg(2)
    ->Arg(20)
    ->ArgName("module_mm")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_FullLayout)
    ->ArgsProduct({{10, 20, 40, 80, 100, 160}, {0, 30}})
    ->ArgNames({"side_m", "angle"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckValue("largest admitted layout: peak memory", "largest_peak_GB", 2.0, "GB");
  benchsupport::CheckValue("largest admitted layout: time", "largest_seconds", 20.0, "s");
  return 0;
}
