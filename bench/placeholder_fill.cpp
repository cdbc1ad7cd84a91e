// Filling a guide specification: one field repeated 1,000 to 16,000 times
// in the template. The time per field must stay flat (one pass over the
// template, not a search from its start for every field): a long
// specification fills as fast per field as a short one.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "bench/benchsupport.h"
#include "platform/placeholderengine.h"

namespace {

void BM_ReplaceAllRepeatedField(benchmark::State& state) {
  const int fields = static_cast<int>(state.range(0));
  QString text;
  for (int i = 0; i < fields; ++i) text += QStringLiteral("Panel: PANEL_NAME, line %1\n").arg(i);
  int replaced = 0;
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    state.PauseTiming();
    QTextDocument document;
    document.setPlainText(text);
    CPlaceholderEngine engine(&document);
    state.ResumeTiming();
    fastest.Start();
    replaced = engine.ReplaceAll(QStringLiteral("PANEL_NAME"), QStringLiteral("Fine Fissured"));
    fastest.Stop();
    benchmark::DoNotOptimize(replaced);
  }
  if (replaced != fields) {
    state.SkipWithError("not every field was filled");
    return;
  }
  state.SetComplexityN(fields);
  state.counters["fields"] = fields;
  benchsupport::Record("per_field_" + std::to_string(fields), fastest.Seconds() / fields);
}
BENCHMARK(BM_ReplaceAllRepeatedField)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("fill time per field, 16,000 fields over 1,000", "per_field_16000",
                           "per_field_1000", 1.5);
  return 0;
}
