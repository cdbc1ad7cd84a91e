// A hall holding many columns: one DXF layer (in metres) with the hall's
// outline and N column outlines inside it, 400 mm squares 2.4 m apart in a
// grid about as wide as it is deep, none touching another or the walls, for
// N = 500, 1,000, 2,000 and 4,000 (a hall of 55 x 53 m up to 154 x 151 m).
// Each size is measured in three steps:
//   import        Tools > DXF Import of the layer into an empty plan
//                 (CDxfRoomImport::Run): one room holding N columns
//   column_check  the check of the room's columns a drawing tool runs: in
//                 the room's frame, each within the room and clear of the
//                 others
//   layout        the room laid out on 600 x 600 tiles with its panel
//                 cells, as Grid & Panels does on OK: the layout's own
//                 check of the columns, then the grid
// Natively each step's processor time (the fastest of its runs); under
// valgrind's callgrind tool (started with --instr-atstart=no) each step
// runs once, counted alone between the client requests and dumped as
// hall_<N>_<step>: bench/count-column-hall.sh runs both and prints the
// instructions of every step by size, the ratio for each doubling and the
// goals:
// - a hall of 4,000 columns imports and lays out in a few seconds at most
//   (at most 3 s of processor time for the import and the layout);
// - every step grows at most 2.2 times in instructions for each doubling of
//   the columns: no column is tested against every other.
//
// Figures (instructions by callgrind; processor time of the fastest run, on
// 8 cores with other builds and fuzzers running beside it), at 500 / 1,000
// / 2,000 / 4,000 columns, once the import's nesting, the columns' check
// and the layout's grid lines tried each outline, column or line only
// against those near it:
//   import        125 / 252 / 507 / 1,016 M (2.01, 2.01, 2.00 x);
//                 13 / 26 / 76 / 188 ms (before: 1.06 / 4.12 / 16.2 /
//                 64.5 G, 3.9 x a doubling; 0.13 / 0.53 / 2.11 / 7.88 s)
//   column_check  14.7 / 29.6 / 59.6 / 120.3 M (2.01, 2.01, 2.02 x);
//                 1.0 / 2.0 / 4.2 / 8.2 ms (before: 0.17 / 0.67 / 2.5 /
//                 10.0 s, 4.0 x a doubling)
//   layout        87 / 177 / 357 / 725 M (2.02, 2.02, 2.03 x);
//                 7.0 / 14.5 / 30.0 / 70.2 ms (before: 0.39 / 1.24 / 4.18
//                 / 14.7 G, 3.19 to 3.53 x; 0.04 / 0.12 / 0.43 / 1.37 s)
//   import and layout of 4,000 columns: 0.26 s (before: 9.2 s)
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/benchsupport.h"
#include "bench/largeplans.h"
#include "ceiling/framedroom.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"

namespace {

constexpr int kSizes[] = {500, 1000, 2000, 4000};
constexpr double kPitch = 2400.0;   // between the columns, mm
constexpr double kOffset = 1000.0;  // of a column in its square of the grid
constexpr double kSide = 400.0;     // of a column
const std::string kLayer = "HALL";

bool Counting() { return RUNNING_ON_VALGRIND != 0; }

// A step's processor time natively (the fastest run), its instructions
// under callgrind (dumped under its name).
class Measure {
 public:
  explicit Measure(std::string name) : m_name(std::move(name)) {}
  void Start() {
    if (Counting()) {
      CALLGRIND_START_INSTRUMENTATION;
      CALLGRIND_ZERO_STATS;
    }
    m_fastest.Start();
  }
  void Stop() {
    m_fastest.Stop();
    if (Counting()) {
      CALLGRIND_DUMP_STATS_AT(m_name.c_str());
      CALLGRIND_STOP_INSTRUMENTATION;
    }
  }
  void Record(benchmark::State& state) const {
    state.counters["fastest_ms"] = m_fastest.Seconds() * 1e3;
    benchsupport::Record(m_name, m_fastest.Seconds());
  }

 private:
  std::string m_name;
  benchsupport::Fastest m_fastest;
};

int Across(int columns) { return static_cast<int>(std::ceil(std::sqrt(double(columns)))); }

// The layer: the hall, then its columns row by row.
QByteArray Drawing(int columns) {
  const int across = Across(columns);
  const int up = (columns + across - 1) / across;
  std::string out = largeplan::DrawingHead({kLayer});
  const double w = across * kPitch, h = up * kPitch;
  largeplan::Polyline(out, kLayer, {{0, 0}, {w, 0}, {w, h}, {0, h}});
  for (int i = 0; i < columns; ++i) {
    const double x = (i % across) * kPitch + kOffset, y = (i / across) * kPitch + kOffset;
    largeplan::Polyline(out, kLayer,
                        {{x, y}, {x + kSide, y}, {x + kSide, y + kSide}, {x, y + kSide}});
  }
  largeplan::DrawingTail(out);
  return QByteArray::fromStdString(out);
}

// The hall as imported: one room holding every column.
bool IsHall(CQuantoraDoc& doc, int columns) {
  const auto& systems = doc.GetActiveSpace()->GetGridSystems();
  return systems.GetCount() == 1 &&
         static_cast<int>(systems.GetHead()->GetColumns().GetList().GetCount()) == columns;
}

std::string Name(int columns, const char* step) {
  return "hall_" + std::to_string(columns) + "_" + step;
}

void Import(benchmark::State& state, int columns) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("hall.dxf"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Drawing(columns)) <= 0) {
      state.SkipWithError("the drawing was not written");
      return;
    }
  }
  Measure measure(Name(columns, "import"));
  bool whole = true;
  for (auto _ : state) {
    CQuantoraDoc doc;
    CSilentEditAdapter adapter;
    CEditController c(doc, adapter);
    largeplan::LayerPrompt prompt;
    prompt.file = path;
    prompt.layer = QString::fromStdString(kLayer);
    measure.Start();
    whole = CDxfRoomImport::Run(c, prompt, 0) && whole;
    measure.Stop();
    whole = whole && IsHall(doc, columns);
  }
  if (!whole) {
    state.SkipWithError("the hall did not come in with its columns");
    return;
  }
  measure.Record(state);
}

// The hall with its columns, as the import makes it (not measured), on 600
// x 600 tiles.
std::unique_ptr<CQuantoraDoc> Hall(int columns) {
  auto doc = std::make_unique<CQuantoraDoc>();
  const int across = Across(columns);
  const int up = (columns + across - 1) / across;
  auto system = std::make_unique<CGridSystem>();
  largeplan::ChooseSystem(*system, 0);
  CRoofShape& room = system->GetRoofShape();
  const double w = across * kPitch, h = up * kPitch;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}})
    room.InsertAfter(room.GetPointList().end(), CFPoint(x, y));
  room.Normalize();
  for (int i = 0; i < columns; ++i) {
    const double x = (i % across) * kPitch + kOffset, y = (i / across) * kPitch + kOffset;
    CColumn* column = system->GetColumns().AddColumn(1);
    column->AddHead(CFPoint(x, y));
    column->MakeRectangle(CFPoint(x + kSide, y + kSide));
    column->Normalize();
  }
  system->GetColumns().SetSelected(nullptr);
  CGridSystem* added = doc->GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc->SetActiveGridSystem(added);
  return doc;
}

void ColumnCheck(benchmark::State& state, int columns) {
  const std::unique_ptr<CQuantoraDoc> doc = Hall(columns);
  const CGridSystem& system = *doc->GetActiveGridSystem();
  Measure measure(Name(columns, "column_check"));
  bool valid = true;
  for (auto _ : state) {
    measure.Start();
    const CFramedRoom framed(system.GetRoofShape(), system.GetColumns());
    valid = framed.Columns().AreValid(framed.Room()) && valid;
    measure.Stop();
  }
  if (!valid) {
    state.SkipWithError("the columns were refused");
    return;
  }
  measure.Record(state);
}

void Layout(benchmark::State& state, int columns) {
  const std::unique_ptr<CQuantoraDoc> doc = Hall(columns);
  const CGridSystem& system = *doc->GetActiveGridSystem();
  Measure measure(Name(columns, "layout"));
  for (auto _ : state) {
    measure.Start();
    (void)doc->RecalculateActiveGridSystem(1);
    measure.Stop();
  }
  if (!system.GetLayoutRefusal().isEmpty() || system.GetCells().GetCells().IsEmpty()) {
    state.SkipWithError("the hall was not laid out");
    return;
  }
  state.counters["cells"] = static_cast<double>(system.GetCells().GetCells().GetCount());
  measure.Record(state);
}

void Register() {
  const auto add = [](int columns, const char* step, auto run, int iterations) {
    const std::string name = "hall/" + std::to_string(columns) + "/" + step;
    benchmark::RegisterBenchmark(name.c_str(),
                                 [columns, run](benchmark::State& state) { run(state, columns); })
        ->Iterations(Counting() ? 1 : iterations)
        ->Unit(benchmark::kMillisecond);
  };
  for (int columns : kSizes) {
    // Natively the imports of the larger halls, long while the import tests
    // each column against every other, run once.
    add(columns, "import", Import, columns <= 1000 ? 3 : 1);
    add(columns, "column_check", ColumnCheck, 5);
    add(columns, "layout", Layout, 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!qEnvironmentVariableIsSet("QUANTORA_PROFILE"))
    qputenv("QUANTORA_PROFILE", (home.path() + "/profile.ini").toUtf8());
  QGuiApplication app(argc, argv);
  CRecordingUserInterface quiet;  // messages, answers and progress
  SetUserInterface(&quiet);
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetUserInterface(nullptr);
  using benchsupport::Figures;
  using benchsupport::Has;
  for (const char* step : {"import", "column_check", "layout"})
    for (size_t i = 1; i < std::size(kSizes); ++i)
      if (Has(Name(kSizes[i], step)) && Has(Name(kSizes[i - 1], step)))
        std::printf("RATIO %-57s %10.3f x\n",
                    (std::string(step) + ": processor time, " + std::to_string(kSizes[i]) +
                     " over " + std::to_string(kSizes[i - 1]) + " columns")
                        .c_str(),
                    Figures()[Name(kSizes[i], step)] / Figures()[Name(kSizes[i - 1], step)]);
  const std::string import = Name(4000, "import"), layout = Name(4000, "layout");
  if (Has(import) && Has(layout)) {
    benchsupport::Record("hall_4000_import_layout", Figures()[import] + Figures()[layout]);
    benchsupport::CheckValue("a hall of 4,000 columns imported and laid out",
                             "hall_4000_import_layout", 3.0, "s");
  }
  for (const auto& [name, value] : Figures()) std::printf("FIGURE %s %.6f\n", name.c_str(), value);
  return 0;
}
