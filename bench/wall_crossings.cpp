// The crossing check of a room outline (every wall against the walls near
// it), at 1,000 and 20,000 corners: a 7.3 x 5.1 m room whose walls are
// drawn in pieces, as CAD drawings hold them, and a circle of 4 m. The time
// per corner must stay within twice that of the small outline. Then the
// whole layout of the room in 20,003 pieces, as opening a project lays it
// out: well under a second. A star of long thin spikes, all of whose
// walls come near each other at its middle, is reported without a goal.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "bench/benchsupport.h"
#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"
#include "geometry/polyshape.h"

namespace {

// Corners of the room in `corners` pieces of about the same length.
void SplitRoom(CPolyShape& shape, int corners) {
  shape.RemoveAllPoints();
  const double w = 7300.0;
  const double h = 5100.0;
  const double real[4][2] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  int placed = 0;
  for (int i = 0; i < 4; ++i) {
    const double* a = real[i];
    const double* b = real[(i + 1) % 4];
    const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    const int pieces =
        i == 3 ? corners - placed : static_cast<int>(std::lround(corners * length / (2 * (w + h))));
    for (int k = 0; k < pieces; ++k)
      shape.InsertAfter(shape.GetPointList().end(), CFPoint(a[0] + (b[0] - a[0]) * k / pieces,
                                                            a[1] + (b[1] - a[1]) * k / pieces));
    placed += pieces;
  }
}

void Circle(CPolyShape& shape, int corners) {
  shape.RemoveAllPoints();
  for (int i = 0; i < corners; ++i) {
    const double a = -2 * std::numbers::pi * i / corners;
    shape.InsertAfter(shape.GetPointList().end(),
                      CFPoint(5000 + 4000 * std::cos(a), 5000 + 4000 * std::sin(a)));
  }
}

// A star of corners / 2 spikes from a ring of 400 mm to one of 4 m.
void SpikyStar(CPolyShape& shape, int corners) {
  shape.RemoveAllPoints();
  for (int i = 0; i < corners; ++i) {
    const double a = -2 * std::numbers::pi * i / corners;
    const double r = i % 2 ? 400.0 : 4000.0;
    shape.InsertAfter(shape.GetPointList().end(),
                      CFPoint(5000 + r * std::cos(a), 5000 + r * std::sin(a)));
  }
}

// Runs the crossing check of `shape` for `state`; the fastest run in
// `fastest`. FALSE when the check found a crossing.
bool TimeCrossingCheck(benchmark::State& state, const CPolyShape& shape,
                       benchsupport::Fastest& fastest) {
  bool apart = false;
  for (auto _ : state) {
    fastest.Start();
    apart = shape.NoEdgeCrossings();
    fastest.Stop();
    benchmark::DoNotOptimize(apart);
  }
  return apart;
}

void BM_CrossingCheckOfStar(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  CPolyShape shape;
  SpikyStar(shape, corners);
  benchsupport::Fastest fastest;
  if (!TimeCrossingCheck(state, shape, fastest)) {
    state.SkipWithError("the star was found to cross itself");
    return;
  }
  state.counters["corners"] = corners;
  benchsupport::Record("star_" + std::to_string(corners), fastest.Seconds());
}

void BM_CrossingCheck(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  const bool circle = state.range(1) != 0;
  CPolyShape shape;
  if (circle) {
    Circle(shape, corners);
  } else {
    SplitRoom(shape, corners);
  }
  benchsupport::Fastest fastest;
  const bool apart = TimeCrossingCheck(state, shape, fastest);
  if (!apart || shape.GetPointCount() != corners) {
    state.SkipWithError("the outline was found to cross itself");
    return;
  }
  state.counters["corners"] = corners;
  state.counters["per_corner"] = benchmark::Counter(
      corners, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchsupport::Record(std::string(circle ? "circle_" : "room_") + std::to_string(corners),
                       fastest.Seconds() / corners);
}

void BM_LayoutOfSplitRoom(benchmark::State& state) {
  CGridSystem system;
  system.GetMainRunner().SetLength(3600.0);
  system.GetShortCrossTee().SetLength(600.0);
  system.GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  CGridLayout::Options options;
  options.buildPanelCells = true;
  // The cells of the room in four corners.
  SplitRoom(system.GetRoofShape(), 4);
  CGridLayout(system).Run(1, options);
  const size_t cells = system.GetCells().GetCells().GetCount();
  SplitRoom(system.GetRoofShape(), 20003);
  CGridLayout::Report report;
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    fastest.Start();
    report = CGridLayout(system).Run(1, options);
    fastest.Stop();
    benchmark::DoNotOptimize(report);
  }
  if (report.result != CGridLayout::Result::Done ||
      report.cellStatus != CellTraceStatus::Complete ||
      system.GetCells().GetCells().GetCount() != cells) {
    state.SkipWithError("the layout was refused or traced other cells");
    return;
  }
  benchsupport::Record("layout_20003", fastest.Seconds());
}

}  // namespace

BENCHMARK(BM_CrossingCheck)
    ->ArgsProduct({{1000, 20000}, {0, 1}})
    ->ArgNames({"corners", "circle"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingCheckOfStar)
    ->Arg(4000)
    ->Arg(16000)
    ->ArgName("corners")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutOfSplitRoom)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("crossing check per corner, room of 20,000 corners over 1,000",
                           "room_20000", "room_1000", 2.0);
  benchsupport::CheckRatio("crossing check per corner, circle of 20,000 corners over 1,000",
                           "circle_20000", "circle_1000", 2.0);
  benchsupport::CheckValue("layout of a room of 20,003 corners", "layout_20003", 0.5, "s");
  for (const char* corners : {"4000", "16000"}) {
    const std::string name = std::string("star_") + corners;
    if (benchsupport::Has(name))
      std::printf("REPORT crossing check of a spiky star of %s corners: %.3f s\n", corners,
                  benchsupport::Figures()[name]);
  }
  return 0;
}
