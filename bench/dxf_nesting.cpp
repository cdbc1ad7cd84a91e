// What each outline of an imported layer becomes (CDxfNesting), for a hall
// holding 500 to 4,000 column outlines: 600 x 600 mm columns 1.5 m apart,
// those of the first row against the hall's wall, every tenth with a
// smaller outline inside it and every twentieth with one across its wall.
// Each column is tested against those near it only: a doubling of the
// columns may cost at most 2.2 times the processor time, and 4,000 columns
// at most 3 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/benchsupport.h"
#include "geometry/polyshape.h"
#include "view/dxfnesting.h"

namespace {

CPolyShape Box(double x0, double y0, double x1, double y1) {
  CPolyShape shape;
  for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  shape.SetKind(1);
  shape.Normalize();
  return shape;
}

// The hall first, then its columns row by row.
std::vector<CPolyShape> Hall(int columns) {
  const int side = static_cast<int>(std::ceil(std::sqrt(columns)));
  const double step = 1500;
  std::vector<CPolyShape> out;
  out.push_back(Box(0, 0, side * step, side * step));
  for (int k = 0; k < columns; ++k) {
    const double x = (k % side) * step + 450;
    const double y = (k / side) * step + (k < side ? 0 : 450);
    out.push_back(Box(x, y, x + 600, y + 600));
    if (k % 10 == 5) out.push_back(Box(x + 100, y + 100, x + 300, y + 300));
    if (k % 20 == 7) out.push_back(Box(x + 500, y + 200, x + 800, y + 400));
  }
  return out;
}

void BM_HallOfColumns(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const std::vector<CPolyShape> outlines = Hall(columns);
  std::vector<const CPolyShape*> shapes;
  for (const CPolyShape& outline : outlines) shapes.push_back(&outline);
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    fastest.Start();
    const CDxfNesting nesting(shapes, {});
    benchmark::DoNotOptimize(nesting.Columns().size());
    fastest.Stop();
  }
  benchsupport::Record("hall_" + std::to_string(columns), fastest.Seconds());
}

}  // namespace

BENCHMARK(BM_HallOfColumns)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const char* pair : {"1000/500", "2000/1000", "4000/2000"}) {
    const std::string p(pair);
    const std::string big = p.substr(0, p.find('/'));
    const std::string small = p.substr(p.find('/') + 1);
    benchsupport::CheckRatio("nesting of a hall, " + big + " columns over " + small, "hall_" + big,
                             "hall_" + small, 2.2);
  }
  benchsupport::CheckValue("nesting of a hall of 4,000 columns", "hall_4000", 3.0, "s");
  benchmark::Shutdown();
  return 0;
}
