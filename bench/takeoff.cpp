// The take-off of a laid-out ceiling system (grid components, hangers,
// perimeter trim, panels with cut pieces and accessories) in square rooms of
// growing size with a 600 x 600 module. The layout is made once per room;
// each iteration takes the results off into an empty record, as a
// recalculation does. Reports the time per panel cell, which should stay
// flat as the rooms grow. The same room in a project document is then
// recalculated as the view update does it: clearing, take-off, offcut waste
// of the trim and project totals. Goal: the take-off per cell of a 320 m
// hall (285,000 cells) at most 1.5 times that of a 20 m room.
#include "results/takeoff.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/benchsupport.h"
#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"
#include "ceiling/services.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "results/projectcosts.h"
#include "results/results.h"

namespace {

void SetElement(CElement& e, const char* item, double price, double time) {
  e.SetName(item);
  e.SetItemNumber(item);
  e.SetUnitPrice(price);
  e.SetInstallationTime(time);
}

std::unique_ptr<CGridSystem> LaidOutSystem(double side, CServices& services) {
  auto system = std::make_unique<CGridSystem>();
  SetElement(system->GetMainRunner(), "MR", 1.2, 0.05);
  system->GetMainRunner().SetLength(3600.0);
  SetElement(system->GetLongCrossTee(), "LCT", 0.9, 0.05);
  system->GetLongCrossTee().SetLength(1200.0);
  SetElement(system->GetShortCrossTee(), "SCT", 0.8, 0.05);
  system->GetShortCrossTee().SetLength(600.0);
  SetElement(system->GetHanger(), "HGR", 0.5, 0.02);
  SetElement(system->GetPerimeter(), "TRIM", 1.1, 0.04);
  SetElement(system->GetPanels(), "TILE", 12.0, 0.2);
  system->GetPanels().SetWidth(600.0);
  system->GetPanels().SetLength(600.0);
  for (int type : {CAccessories::TypeWedges, CAccessories::TypeHangerBracket,
                   CAccessories::TypeSecurityClip}) {
    auto acc = std::make_unique<CAccessories>(type);
    SetElement(*acc, "ACC", 0.1, 0.01);
    acc->SetAccessoryType(type);
    system->GetAccessories().AddTail(std::move(acc));
  }
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  system->GetSettings().SetHangerDistances(1200.0f, 600.0f);
  CRoofShape& room = system->GetRoofShape();
  const double mm = side * 1000.0;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {mm, 0.0}, {mm, mm}, {0.0, mm}}) {
    room.InsertAfter(room.GetPointList().end(), CFPoint(x, y));
  }
  CGridLayout::Options options;
  options.buildPanelCells = true;
  options.services = &services;
  options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
  CGridLayout(*system).Run(1, options);
  return system;
}

// Rows for the grid, the hangers, the trim and the panels.
bool HasEveryPart(CResults& results) {
  return !results.GetMainRunnerList().IsEmpty() && !results.GetCrossSectionList().IsEmpty() &&
         !results.GetHangerList().IsEmpty() && !results.GetPerimeterList().IsEmpty() &&
         !results.GetPanelList().IsEmpty();
}

void BM_Takeoff(benchmark::State& state) {
  CServices services;
  const auto system = LaidOutSystem(static_cast<double>(state.range(0)), services);
  CProjectCosts costs;
  costs.carpenterRate = 30.0;
  costs.taxOther = 20.0;
  costs.taxOnPanels = 10.0;
  CTakeoff::Context context;
  context.costs = &costs;
  context.services = &services;
  context.findExtraData = [](const QString&, const QString&, const QString&, QString&) {
    return false;
  };
  CLengthOffcuts offcuts;
  context.offcutRecord = [&offcuts](const QString&, double, double, double) -> CLengthOffcuts& {
    return offcuts;
  };

  CResults results;
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    results.Clear();
    offcuts.RemoveAll();
    fastest.Start();
    const CTakeoff::Report report = CTakeoff::CalculateSystem(results, system.get(), context);
    fastest.Stop();
    benchmark::DoNotOptimize(report);
  }
  const auto cells = static_cast<double>(system->GetCells().GetCells().GetCount());
  // An empty take-off would be timed as fast.
  if (cells == 0 || !HasEveryPart(results)) {
    state.SkipWithError("the take-off lacks rows");
    return;
  }
  state.counters["cells"] = cells;
  state.counters["per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchsupport::Record("per_cell_" + std::to_string(state.range(0)), fastest.Seconds() / cells);
}

void BM_RecalculateDocument(benchmark::State& state) {
  CQuantoraDoc doc;
  CProjectSpace& space = *doc.GetActiveSpace();
  space.GetGridSystems().AddTail(
      LaidOutSystem(static_cast<double>(state.range(0)), space.GetServices()));
  doc.GetSettings().GetCosts().carpenterRate = 30.0;
  for (auto _ : state) {
    doc.SetRecalculation(1);
    benchmark::DoNotOptimize(CDocumentResults::UpdateResults(doc));
  }
  const auto cells =
      static_cast<double>(space.GetGridSystems().GetHead()->GetCells().GetCells().GetCount());
  if (cells == 0 || !HasEveryPart(doc.GetResults())) {
    state.SkipWithError("the recalculation lacks rows");
    return;
  }
  state.counters["cells"] = cells;
  state.counters["per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// 25 m to 141 m: the number of cells doubles from one row to the next.
BENCHMARK(BM_Takeoff)
    ->Arg(25)
    ->Arg(35)
    ->Arg(50)
    ->Arg(71)
    ->Arg(100)
    ->Arg(141)
    ->ArgName("side_m")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The small room and the hall of the goal.
BENCHMARK(BM_Takeoff)->Arg(20)->Arg(320)->ArgName("side_m")->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RecalculateDocument)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(141)
    ->ArgName("side_m")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("take-off time per cell, 320 m over 20 m", "per_cell_320", "per_cell_20",
                           1.5);
  return 0;
}
