// Filling a guide specification: one field repeated 1,000 to 16,000 times
// in the template. The time per field must stay flat (one pass over the
// template, not a search from its start for every field).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "platform/placeholderengine.h"

namespace {

void BM_ReplaceAllRepeatedField(benchmark::State& state) {
  const int fields = static_cast<int>(state.range(0));
  QString text;
  for (int i = 0; i < fields; ++i) text += QStringLiteral("Panel: PANEL_NAME, line %1\n").arg(i);
  int replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTextDocument document;
    document.setPlainText(text);
    CPlaceholderEngine engine(&document);
    state.ResumeTiming();
    replaced = engine.ReplaceAll(QStringLiteral("PANEL_NAME"), QStringLiteral("Fine Fissured"));
    benchmark::DoNotOptimize(replaced);
  }
  if (replaced != fields) {
    state.SkipWithError("not every field was filled");
    return;
  }
  state.SetComplexityN(fields);
  state.counters["fields"] = fields;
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
  return 0;
}
