// One change in the grid edit dialog on a 100 m x 100 m room: the value goes
// to the model and the system is laid out again with its panel cells, as a
// spin step does. The dialog must not block the window for more than 100 ms
// per change.
#include <benchmark/benchmark.h>

#include <memory>

#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "systemdialogs/dlggrideditmodel.h"

namespace {

CGridSystem* AddLaidOutRoom(CQuantoraDoc& doc, double side, bool cells) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{0.0, side}, {side, side}, {side, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  CGridSettings& s = system->GetSettings();
  s.SetLayout(CGridSettings::TypeTiles, "600.00 x 600.00", "Flatpan", 0, 0, 0, 300, 300, 0);
  s.SetModuleRaster("M");
  s.SetHangerDistances(1200, 600);
  system->GetPanels().SetWidth(600);
  system->GetPanels().SetLength(600);
  system->GetMainRunner().SetLength(3600);
  system->GetLongCrossTee().SetLength(1200);
  system->GetShortCrossTee().SetLength(600);
  CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc.SetActiveGridSystem(added);
  doc.GetSettings().SetFlag(cells ? 1 : 0);
  doc.RecalculateActiveGridSystem(1);
  return added;
}

void GridEditStep(benchmark::State& state) {
  CQuantoraDoc doc;
  AddLaidOutRoom(doc, 100000.0, state.range(0) != 0);
  CDlgGridEditModel model(&doc);
  model.SetNotify([] {});
  int shift = 0;
  for (auto _ : state) {
    shift = (shift + 1) % 600;
    model.SetValue(CDlgGridEditModel::kMainShift, shift);
    model.Apply();
  }
  state.SetLabel(state.range(0) ? "with panel cells" : "grid only");
}
BENCHMARK(GridEditStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
