// From the start of the program's process to the first frame its main
// window painted with a project (on the X display of DISPLAY when set, else
// offscreen): once with a new project, once
// with a project of one 100 m x 100 m room in 600 x 600 tiles opened from the
// command line. Each iteration starts the real program; the profile and the
// user's folders are in a temporary folder that the first run fills.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/benchsupport.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"

namespace {

QTemporaryDir& Home() {
  static QTemporaryDir home;
  return home;
}

QString ProgramPath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Quantora");
}

QString LargeProject() {
  static QString path;
  if (!path.isEmpty()) return path;
  CQuantoraDoc doc;
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  const double side = 100000.0;
  for (auto [x, y] : {std::pair{0.0, side}, {side, side}, {side, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  system->GetSettings().SetLayout(CGridSettings::TypeTiles, QStringLiteral("600 x 600"),
                                  QStringLiteral("Standard F"), 0, 600.0f, 600.0f, 200.0f, 200.0f,
                                  0);
  system->GetPanels().SetWidth(600.0);
  system->GetPanels().SetLength(600.0);
  doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc.RecalculateAllGridSystems();
  path = Home().filePath(QStringLiteral("large.quantora"));
  if (!doc.OnSaveDocument(path)) path.clear();
  return path;
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of the program; the time to its first painted frame in
// seconds, or a negative value.
double RunProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString home = Home().path();
  if (!qEnvironmentVariableIsSet("DISPLAY"))
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  else
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("QUANTORA_PROFILE"), home + QStringLiteral("/profile.ini"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
  env.insert(QStringLiteral("QUANTORA_EXIT_WHEN_READY"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  const long long start = MonotonicNanoseconds();
  process.start(ProgramPath(), arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return -1.0;
  const QByteArray output = process.readAllStandardOutput();
  const qsizetype at = output.indexOf("first-frame ");
  if (at < 0) return -1.0;
  const long long frame = output.mid(at + 12).split('\n').value(0).trimmed().toLongLong();
  return (frame - start) / 1e9;
}

// The profile of a user who has started the program before: the first-start
// wizard of a new installation would wait for an answer.
void WriteProfile() {
  QFile setup(QCoreApplication::applicationDirPath() +
              QStringLiteral("/../share/quantora/setup.ini"));
  QString stamp;
  if (setup.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : setup.readAll().split('\n'))
      if (line.trimmed().startsWith("REINSTALLED="))
        stamp = QString::fromUtf8(line.trimmed().mid(12));
  }
  QFile profile(Home().filePath(QStringLiteral("profile.ini")));
  if (profile.exists() || !profile.open(QIODevice::WriteOnly)) return;
  profile.write(QStringLiteral("[GENERAL_OPTIONS]\nREINSTALLED=%1\n").arg(stamp).toUtf8());
}

void Run(benchmark::State& state, const QStringList& arguments, const char* figure) {
  WriteProfile();
  // The first start copies the user's data; it is not measured.
  if (RunProgram(arguments) < 0) {
    state.SkipWithError("the program did not start");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    const double seconds = RunProgram(arguments);
    if (seconds < 0) {
      state.SkipWithError("the program did not start");
      return;
    }
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  std::sort(times.begin(), times.end());
  benchsupport::Record(figure, times[times.size() / 2]);
  state.counters["median_s"] = times[times.size() / 2];
}

void BM_StartNewProject(benchmark::State& state) { Run(state, {}, "new_project_s"); }

void BM_StartLargeProject(benchmark::State& state) {
  const QString path = LargeProject();
  if (path.isEmpty()) {
    state.SkipWithError("the large project could not be written");
    return;
  }
  Run(state, {path}, "large_project_s");
}

BENCHMARK(BM_StartNewProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_StartLargeProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckValue(qEnvironmentVariableIsSet("DISPLAY")
                               ? "start to the first frame on X, median"
                               : "start to the first frame offscreen, median",
                           "new_project_s", 0.4, "s");
  return 0;
}
