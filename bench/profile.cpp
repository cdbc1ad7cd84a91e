// Reading a profile of many sections, as at start-up: the time per section
// must stay flat from 10,000 to 80,000 sections (0.1 to 1 MB), so that a
// profile grown over years of use does not slow the start.
//
// Measured on 8 cores: 80,000 sections cost 1.2 to 1.3 times as much per
// section as 10,000 (goal 1.5; it was 2.9 at a load of 45, before the reader
// made room for all sections at once).
#include "platform/profile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "bench/benchsupport.h"

namespace {

QString Write(const QTemporaryDir& folder, int sections) {
  QByteArray text = "UNITS=0\n";
  for (int i = 0; i < sections; ++i) {
    text += "[GENERAL_OPTIONS\\MIN_SIZE_BORDER\\" + QByteArray::number(i) + "]\n";
    text += "X=" + QByteArray::number(i) + "\nY=300\n";
  }
  const QString path = folder.filePath(QString("profile%1.ini").arg(sections));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
  return path;
}

void BM_ReadProfile(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QString path = Write(folder, sections);
  const QString last = QString("GENERAL_OPTIONS\\MIN_SIZE_BORDER\\%1").arg(sections - 1);
  QString value;
  benchsupport::Fastest fastest;
  for (auto _ : state) {
    fastest.Start();
    CProfile profile(path, true);
    value = profile.GetString(last, "x");
    fastest.Stop();
    benchmark::DoNotOptimize(value);
  }
  if (value != QString::number(sections - 1)) {
    state.SkipWithError("the last section was not read");
    return;
  }
  state.counters["sections"] = sections;
  state.counters["time_per_section"] = benchmark::Counter(
      sections, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchsupport::Record("per_section_" + std::to_string(sections), fastest.Seconds() / sections);
}

}  // namespace

BENCHMARK(BM_ReadProfile)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("profile read time per section, 80,000 over 10,000", "per_section_80000",
                           "per_section_10000", 1.5);
  return 0;
}
