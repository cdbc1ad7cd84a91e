// Reading one layer of a large drawing and joining its lines into outlines.
//
// The drawing is generated here: 120,000 LINE entities (rectangles of four
// lines, shuffled, half of them drawn backwards) and 40,000 LWPOLYLINE
// entities (some with arcs) spread over 4 layers, written as a CAD program
// writes them (handles, owners, subclass markers, colours): about 30 MB.
// Then ceiling grids drawn in CAD, every edge of a 600 mm cell a LINE, at 60,
// 120, 240 and 480 cells a side: the joining must take the same time per
// line at every size.
//
// Where dxflib is installed (Debian libdxflib-dev), the same layers are read
// with it as well, and the ratio of its processor time to ours is printed:
// at least 4 on a layer of lines, on a layer of polylines and on the mixed
// drawing. Both are compared within this process and, as a user imports, in
// a fresh process each (this program started again, ours and dxflib's in
// turns), where the memory the import takes costs the kernel's time to
// hand out: there the peak memory of our import must stay within twice
// the outlines it keeps plus 8 MB, whatever the size of the file.
//
// The file streams through a small buffer twice, once for the layer list
// (names, counts, where each layer's entities are and the box around each
// layer's lines and polylines) and once for the chosen layer's entities
// alone, so memory follows the chosen layer, not the file.
// Measured on 8 cores at a load of 40 to 45: a layer of 460,000 LINEs costs
// 1.16 times as much per line as one of 7,000 (goal 1.5; 1.65 at a load of
// 45, where the large layer's data contends for memory). Within one process
// our import of one layer is 5.6 times as fast as dxflib's on a LINE layer,
// 9.1 times on a polyline layer and 10 times on the mixed drawing; in a fresh
// process each 4.6, 5.8 and 7.6 times (it was 5.4, 4.3 and 3.2 while the
// layer list kept every layer's geometry), with a peak of 13, 8.5 and 8.7 MB
// (goal 15 to 18 MB here; the mixed drawing took 27 MB before).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/benchsupport.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfoutlines.h"

#ifdef QUANTORA_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

namespace {

constexpr int kLayers = 4;
constexpr int kLines = 120000;
constexpr int kPolylines = 40000;

class Writer {
 public:
  explicit Writer(QFile* file) : file_(file) {}
  ~Writer() { flush(); }
  void pair(int code, const char* value) {
    char number[16];
    const int n = std::snprintf(number, sizeof number, "%3d\r\n", code);
    buffer_.append(number, n);
    buffer_.append(value);
    buffer_.append("\r\n");
    if (buffer_.size() > (1 << 20)) flush();
  }
  void pair(int code, double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = 0;
    pair(code, text);
  }
  void handle(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    pair(5, text);
  }
  void flush() {
    file_->write(buffer_);
    buffer_.clear();
  }

 private:
  QFile* file_;
  QByteArray buffer_;
};

struct Segment {
  int layer;
  double x1, y1, x2, y2;
};

const char* LayerName(int layer) {
  static const char* names[kLayers] = {"A-WALL", "A-CEILING", "A-FURN", "A-ANNO"};
  return names[layer];
}

QString Generate(const QString& folder) {
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> size(500, 5000);
  std::vector<Segment> lines;
  lines.reserve(kLines);
  for (int r = 0; r < kLines / 4; ++r) {
    const int layer = r % kLayers;
    // Rooms on a grid, in millimetres, with coordinates of full precision.
    const double x0 = (r % 150) * 6000.0 + 0.123456789 * (r % 100);
    const double y0 = (r / 150) * 6000.0 + 1000.0 / 3;
    const double x1 = x0 + size(random);
    const double y1 = y0 + size(random);
    const Segment sides[4] = {{layer, x0, y0, x1, y0},
                              {layer, x1, y0, x1, y1},
                              {layer, x1, y1, x0, y1},
                              {layer, x0, y1, x0, y0}};
    for (Segment s : sides) {
      if (random() % 2) s = {s.layer, s.x2, s.y2, s.x1, s.y1};
      lines.push_back(s);
    }
  }
  // Lines within a stretch of the file come in any order, as drawn.
  for (size_t start = 0; start < lines.size(); start += 4000)
    std::shuffle(lines.begin() + start, lines.begin() + std::min(lines.size(), start + 4000),
                 random);

  const QString path = folder + "/large.dxf";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  Writer w(&file);
  w.pair(0, "SECTION");
  w.pair(2, "HEADER");
  w.pair(9, "$ACADVER");
  w.pair(1, "AC1027");
  w.pair(0, "ENDSEC");
  w.pair(0, "SECTION");
  w.pair(2, "TABLES");
  w.pair(0, "TABLE");
  w.pair(2, "LAYER");
  w.pair(70, "4");
  for (int l = 0; l < kLayers; ++l) {
    w.pair(0, "LAYER");
    w.pair(100, "AcDbSymbolTableRecord");
    w.pair(100, "AcDbLayerTableRecord");
    w.pair(2, LayerName(l));
    w.pair(70, "0");
    w.pair(62, "7");
    w.pair(6, "Continuous");
  }
  w.pair(0, "ENDTAB");
  w.pair(0, "ENDSEC");
  w.pair(0, "SECTION");
  w.pair(2, "ENTITIES");
  unsigned handle = 0x100;
  size_t nextLine = 0;
  for (int p = 0; p < kPolylines; ++p) {
    // Three lines, then one polyline.
    for (int k = 0; k < 3 && nextLine < lines.size(); ++k) {
      const Segment& s = lines[nextLine++];
      w.pair(0, "LINE");
      w.handle(handle++);
      w.pair(330, "1F");
      w.pair(100, "AcDbEntity");
      w.pair(8, LayerName(s.layer));
      w.pair(100, "AcDbLine");
      w.pair(10, s.x1);
      w.pair(20, s.y1);
      w.pair(30, 0.0);
      w.pair(11, s.x2);
      w.pair(21, s.y2);
      w.pair(31, 0.0);
    }
    const double x = 1.0e6 + (p % 200) * 3000.0 + 0.25;
    const double y = (p / 200) * 3000.0 + 0.75;
    w.pair(0, "LWPOLYLINE");
    w.handle(handle++);
    w.pair(330, "1F");
    w.pair(100, "AcDbEntity");
    w.pair(8, LayerName(p % kLayers));
    w.pair(100, "AcDbPolyline");
    w.pair(90, "4");
    w.pair(70, "1");
    w.pair(43, "0.0");
    const double corners[4][2] = {
        {x, y}, {x + 2400.5, y}, {x + 2400.5, y + 1200.25}, {x, y + 1200.25}};
    for (int c = 0; c < 4; ++c) {
      w.pair(10, corners[c][0]);
      w.pair(20, corners[c][1]);
      if (p % 10 == 0 && c == 1) w.pair(42, 0.4142135623730951);
    }
  }
  w.pair(0, "ENDSEC");
  w.pair(0, "EOF");
  return path;
}

void WriteLine(Writer& w, unsigned handle, const char* layer, double x1, double y1, double x2,
               double y2) {
  w.pair(0, "LINE");
  w.handle(handle);
  w.pair(330, "1F");
  w.pair(100, "AcDbEntity");
  w.pair(8, layer);
  w.pair(100, "AcDbLine");
  w.pair(10, x1);
  w.pair(20, y1);
  w.pair(30, 0.0);
  w.pair(11, x2);
  w.pair(21, y2);
  w.pair(31, 0.0);
}

constexpr double kCell = 600.0;

// Lines of a grid of `cells` x `cells`: the rows of edges from the bottom,
// then the columns from the left.
int64_t GridLines(int cells) { return 2 * int64_t(cells) * (cells + 1); }

QString GenerateGrid(const QString& folder, int cells) {
  const QString path = folder + QString("/grid%1.dxf").arg(cells);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  Writer w(&file);
  w.pair(0, "SECTION");
  w.pair(2, "TABLES");
  w.pair(0, "TABLE");
  w.pair(2, "LAYER");
  w.pair(0, "LAYER");
  w.pair(2, "GRID");
  w.pair(0, "ENDTAB");
  w.pair(0, "ENDSEC");
  w.pair(0, "SECTION");
  w.pair(2, "ENTITIES");
  unsigned handle = 0x100;
  for (int row = 0; row <= cells; ++row)
    for (int i = 0; i < cells; ++i)
      WriteLine(w, handle++, "GRID", i * kCell, row * kCell, (i + 1) * kCell, row * kCell);
  for (int column = 0; column <= cells; ++column)
    for (int i = 0; i < cells; ++i)
      WriteLine(w, handle++, "GRID", column * kCell, i * kCell, column * kCell, (i + 1) * kCell);
  w.pair(0, "ENDSEC");
  w.pair(0, "EOF");
  return path;
}

// The cells of a grid of `cells` x `cells` as closed LWPOLYLINEs.
QString GeneratePolylineGrid(const QString& folder, int cells) {
  const QString path = folder + QString("/cells%1.dxf").arg(cells);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  Writer w(&file);
  w.pair(0, "SECTION");
  w.pair(2, "ENTITIES");
  unsigned handle = 0x100;
  for (int row = 0; row < cells; ++row)
    for (int i = 0; i < cells; ++i) {
      w.pair(0, "LWPOLYLINE");
      w.handle(handle++);
      w.pair(330, "1F");
      w.pair(100, "AcDbEntity");
      w.pair(8, "CELLS");
      w.pair(100, "AcDbPolyline");
      w.pair(90, "4");
      w.pair(70, "1");
      w.pair(43, "0.0");
      const double x = i * kCell + 0.5, y = row * kCell + 0.25;
      for (auto [cx, cy] :
           {std::pair{x, y}, {x + kCell, y}, {x + kCell, y + kCell}, {x, y + kCell}}) {
        w.pair(10, cx);
        w.pair(20, cy);
      }
    }
  w.pair(0, "ENDSEC");
  w.pair(0, "EOF");
  return path;
}

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

const QString& Drawing() {
  static const QString path = Generate(Folder().path());
  return path;
}

void ReportSize(benchmark::State& state) {
  const qint64 bytes = QFile(Drawing()).size();
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = double(bytes) / (1 << 20);
}

// The first step: the layers offered to the user, where each one's entities are.
void BM_ListLayers(benchmark::State& state) {
  const QString path = Drawing();
  for (auto _ : state) {
    CDxfImport import;
    const bool ok = import.readLayers(path);
    benchmark::DoNotOptimize(ok);
    if (!ok || import.getLayers().size() != kLayers) {
      state.SkipWithError("layers not read");
      return;
    }
  }
  ReportSize(state);
}

// The second step: one layer's outlines, read where the first found them, joined.
void BM_ReadLayerAndJoin(benchmark::State& state) {
  const QString path = Drawing();
  CDxfImport import;
  size_t outlines = 0;
  for (auto _ : state) {
    // Each reading starts from a listing of its own.
    state.PauseTiming();
    import.readLayers(path);
    state.ResumeTiming();
    const bool ok = import.readLayer(path, 0, 1.0);
    benchmark::DoNotOptimize(ok);
    outlines = ok ? import.getSelectedLayer()->polygons.size() : 0;
  }
  // 7,500 rooms of lines and 10,000 of polylines on the layer.
  if (outlines != kLines / 4 / kLayers + kPolylines / kLayers) {
    state.SkipWithError("outlines lost");
    return;
  }
  state.counters["outlines"] = double(outlines);
  ReportSize(state);
}

// What one import costs: both passes.
void BM_ImportOneLayer(benchmark::State& state) {
  const QString path = Drawing();
  for (auto _ : state) {
    CDxfImport import;
    const bool ok = import.readLayers(path) && import.readLayer(path, 0, 1.0) &&
                    import.getSelectedLayer()->polygons.size() ==
                        size_t(kLines / 4 / kLayers + kPolylines / kLayers);
    benchmark::DoNotOptimize(ok);
    if (!ok) {
      state.SkipWithError("import failed");
      return;
    }
  }
  ReportSize(state);
}

// A ceiling grid drawn line by line, joined: time per line.
void BM_JoinGridLayer(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0));
  const QString path = GenerateGrid(Folder().path(), cells);
  CDxfImport import;
  if (!import.readLayers(path) || import.getLayers().size() != 1 ||
      import.getLayers()[0].lineCount != GridLines(cells)) {
    state.SkipWithError("grid not listed");
    return;
  }
  size_t outlines = 0;
  for (auto _ : state) {
    const bool ok = import.readLayer(path, 0, 1.0);
    benchmark::DoNotOptimize(ok);
    outlines = ok ? import.getSelectedLayer()->polygons.size() : 0;
  }
  // At least the grid's outer edge closes.
  if (outlines == 0) {
    state.SkipWithError("the grid gave no outline");
    return;
  }
  state.counters["lines"] = double(GridLines(cells));
  state.counters["outlines"] = double(outlines);
  state.counters["time_per_line"] =
      benchmark::Counter(double(GridLines(cells)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  QFile::remove(path);
}

// The import of one layer, both steps: processor seconds of the cheapest run.
double ImportSeconds(const QString& path, int layer, int runs) {
  benchsupport::Fastest fastest;
  for (int i = 0; i < runs; ++i) {
    fastest.Start();
    CDxfImport import;
    const bool ok = import.readLayers(path) && import.readLayer(path, layer, 1.0);
    fastest.Stop();
    if (!ok) return 0;
  }
  return fastest.Seconds();
}

#ifdef QUANTORA_HAVE_DXFLIB
// What dxflib hands over of one layer: its lines and polyline vertices.
class LayerCollector : public DL_CreationAdapter {
 public:
  explicit LayerCollector(std::string layer) : layer_(std::move(layer)) {}
  void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }
  void addLine(const DL_LineData& data) override {
    if (getAttributes().getLayer() == layer_) lines.push_back({data.x1, data.y1, data.x2, data.y2});
  }
  void addPolyline(const DL_PolylineData&) override {
    inLayer_ = getAttributes().getLayer() == layer_;
    if (inLayer_) polylines.emplace_back();
  }
  void addVertex(const DL_VertexData& data) override {
    if (inLayer_) polylines.back().push_back({data.x, data.y, data.bulge});
  }
  std::vector<std::string> layers;
  std::vector<std::array<double, 4>> lines;
  std::vector<std::vector<std::array<double, 3>>> polylines;

 private:
  std::string layer_;
  bool inLayer_ = false;
};

double DxflibSeconds(const QString& path, const std::string& layer, int runs) {
  benchsupport::Fastest fastest;
  for (int i = 0; i < runs; ++i) {
    fastest.Start();
    LayerCollector collector(layer);
    DL_Dxf dxf;
    const bool ok = dxf.in(path.toStdString(), &collector);
    fastest.Stop();
    if (!ok) return 0;
  }
  return fastest.Seconds();
}
#endif

// Our import of one layer against dxflib reading the same file.
void BM_AgainstDxflib(benchmark::State& state) {
#ifdef QUANTORA_HAVE_DXFLIB
  const int kind = static_cast<int>(state.range(0));
  const QString path = kind == 0   ? GenerateGrid(Folder().path(), 240)
                       : kind == 1 ? GeneratePolylineGrid(Folder().path(), 240)
                                   : Drawing();
  const char* names[] = {"lines", "polylines", "mixed"};
  const std::string layer = kind == 0 ? "GRID" : kind == 1 ? "CELLS" : LayerName(0);
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    ours = ImportSeconds(path, 0, 3);
    theirs = DxflibSeconds(path, layer, 3);
  }
  if (ours <= 0 || theirs <= 0) {
    state.SkipWithError("a drawing was not read");
    return;
  }
  state.SetLabel(names[kind]);
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["dxflib_ms"] = theirs * 1e3;
  state.counters["ratio"] = theirs / ours;
  benchsupport::Record(std::string("ours_over_dxflib_") + names[kind], ours / theirs);
  if (kind != 2) QFile::remove(path);
#else
  state.SkipWithError("dxflib is not installed (libdxflib-dev)");
#endif
}

// The data the layer read keeps: its lines as read, and the outlines it
// gives (those of its polylines and those its lines close).
double KeptBytes(const CDxfImport& import) {
  const CDxfImport::DxfLayer* layer = import.getSelectedLayer();
  if (!layer) return 0;
  double bytes = double(layer->lineCount) * sizeof(DxfLine) +
                 double(layer->polygons.capacity() * sizeof(DxfPolygon));
  for (const DxfPolygon& polygon : layer->polygons)
    bytes += double(polygon.values.capacity() * sizeof(double));
  return bytes;
}

// In a fresh process: one import of `layer` of the file at `path`, ours or
// dxflib's. Prints its processor seconds, the peak memory it added to the
// process in bytes and, for ours, the bytes of the outlines it keeps.
int RunChild(const char* who, const char* path, const char* layer) {
  benchsupport::ResetPeak();
  const double before = benchsupport::ResidentBytes();
  const double start = benchsupport::ProcessSeconds();
  double kept = 0;
  bool ok = false;
  if (std::string(who) == "ours") {
    CDxfImport import;
    ok = import.readLayers(QString::fromLocal8Bit(path));
    int index = -1;
    for (size_t i = 0; ok && i < import.getLayers().size(); ++i)
      if (import.getLayers()[i].rawName == layer) index = int(i);
    ok = ok && index >= 0 && import.readLayer(QString::fromLocal8Bit(path), index, 1.0);
    kept = KeptBytes(import);
    const double seconds = benchsupport::ProcessSeconds() - start;
    const double peak = benchsupport::PeakResidentBytes() - before;
    if (ok) std::printf("child %.9f %.0f %.0f\n", seconds, peak, kept);
    return ok ? 0 : 1;
  }
#ifdef QUANTORA_HAVE_DXFLIB
  {
    LayerCollector collector(layer);
    DL_Dxf dxf;
    ok = dxf.in(path, &collector);
    const double seconds = benchsupport::ProcessSeconds() - start;
    const double peak = benchsupport::PeakResidentBytes() - before;
    if (ok) std::printf("child %.9f %.0f 0\n", seconds, peak);
  }
#endif
  return ok ? 0 : 1;
}

struct ChildFigures {
  double seconds = -1;
  double peak = 0;
  double kept = 0;
};

// Starts this program again for one import and reads what it printed.
ChildFigures RunFresh(const char* who, const QString& path, const std::string& layer) {
  ChildFigures figures;
  int out[2];
  if (pipe(out) != 0) return figures;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string self =
      QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
  const std::string file = path.toStdString();
  std::vector<char*> argv = {const_cast<char*>(self.c_str()),  const_cast<char*>("--import-child"),
                             const_cast<char*>(who),           const_cast<char*>(file.c_str()),
                             const_cast<char*>(layer.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char chunk[256];
  for (ssize_t got; spawned == 0 && (got = read(out[0], chunk, sizeof chunk)) > 0;)
    text.append(chunk, size_t(got));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return figures;
  const size_t at = text.find("child ");
  if (at == std::string::npos || std::sscanf(text.c_str() + at + 6, "%lf %lf %lf", &figures.seconds,
                                             &figures.peak, &figures.kept) != 3)
    figures.seconds = -1;
  return figures;
}

// Our import and dxflib's, each in a fresh process, in turns: the cheapest
// processor time of each, and the largest peak memory of ours.
void BM_FreshProcessAgainstDxflib(benchmark::State& state) {
#ifdef QUANTORA_HAVE_DXFLIB
  const int kind = static_cast<int>(state.range(0));
  const QString path = kind == 0   ? GenerateGrid(Folder().path(), 240)
                       : kind == 1 ? GeneratePolylineGrid(Folder().path(), 240)
                                   : Drawing();
  const char* names[] = {"lines", "polylines", "mixed"};
  const std::string layer = kind == 0 ? "GRID" : kind == 1 ? "CELLS" : LayerName(0);
  double ours = 1e30, theirs = 1e30, peak = 0, kept = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < 5; ++turn) {
      const ChildFigures mine = RunFresh("ours", path, layer);
      const ChildFigures other = RunFresh("dxflib", path, layer);
      if (mine.seconds < 0 || other.seconds < 0) {
        state.SkipWithError("a drawing was not read");
        return;
      }
      ours = std::min(ours, mine.seconds);
      theirs = std::min(theirs, other.seconds);
      peak = std::max(peak, mine.peak);
      kept = mine.kept;
    }
  }
  state.SetLabel(names[kind]);
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["dxflib_ms"] = theirs * 1e3;
  state.counters["ratio"] = theirs / ours;
  state.counters["peak_MB"] = peak / (1 << 20);
  state.counters["kept_MB"] = kept / (1 << 20);
  state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
  benchsupport::Record(std::string("fresh_ours_over_dxflib_") + names[kind], ours / theirs);
  benchsupport::Record(std::string("fresh_peak_MB_") + names[kind], peak / (1 << 20));
  benchsupport::Record(std::string("fresh_peak_limit_MB_") + names[kind],
                       (2 * kept) / (1 << 20) + 8);
  if (kind != 2) QFile::remove(path);
#else
  state.SkipWithError("dxflib is not installed (libdxflib-dev)");
#endif
}

// Time per line of the grid layers, for the goal of a flat time per line.
void BM_GridTimePerLine(benchmark::State& state) {
  for (auto _ : state) {
    for (int cells : {60, 480}) {
      const QString path = GenerateGrid(Folder().path(), cells);
      const double seconds = ImportSeconds(path, 0, cells == 60 ? 20 : 3);
      benchsupport::Record("per_line_" + std::to_string(cells), seconds / double(GridLines(cells)));
      state.counters["ns_per_line_" + std::to_string(cells)] =
          seconds / double(GridLines(cells)) * 1e9;
      QFile::remove(path);
    }
  }
}

// A room of four lines and `copies` more copies of one of its walls, as
// CAD drawings stack them: joined in memory, time per line.
void BM_JoinStackedCopies(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  std::vector<DxfLine> lines{
      {0, 0, 6000, 0}, {6000, 0, 6000, 4000}, {6000, 4000, 0, 4000}, {0, 4000, 0, 0}};
  for (int i = 0; i < copies; ++i) lines.push_back(lines[1]);
  size_t outlines = 0;
  double seconds = 1e300;
  for (auto _ : state) {
    std::vector<DxfPolygon> out;
    const double start = benchsupport::ProcessSeconds();
    CDxfOutlines::JoinLines(lines, &out, 0.01);
    seconds = std::min(seconds, benchsupport::ProcessSeconds() - start);
    outlines = out.size();
  }
  if (outlines != 1) {
    state.SkipWithError("the room did not close once");
    return;
  }
  benchsupport::Record("stacked_per_line_" + std::to_string(copies),
                       seconds / double(lines.size()));
  state.counters["lines"] = double(lines.size());
  state.counters["time_per_line"] =
      benchmark::Counter(double(lines.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_JoinStackedCopies)
    ->Arg(2500)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgainstDxflib)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshProcessAgainstDxflib)
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridTimePerLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayerAndJoin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOneLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinGridLayer)->Arg(60)->Arg(120)->Arg(240)->Arg(480)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--import-child")
    return RunChild(argv[2], argv[3], argv[4]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Our time over dxflib's: at most 1/4.
  benchsupport::CheckValue("LINE layer: our time over dxflib's", "ours_over_dxflib_lines", 0.25,
                           "x");
  benchsupport::CheckValue("LWPOLYLINE layer: our time over dxflib's", "ours_over_dxflib_polylines",
                           0.25, "x");
  benchsupport::CheckValue("mixed layer: our time over dxflib's", "ours_over_dxflib_mixed", 0.25,
                           "x");
  benchsupport::CheckRatio("grid layer: time per line at 480 over 60", "per_line_480",
                           "per_line_60", 1.5);
  // Stacked copies of a line: N log N, not N^2.
  benchsupport::CheckRatio("stacked copies: time per line at 100,000 over 2,500",
                           "stacked_per_line_100000", "stacked_per_line_2500", 3.0);
  // The same in a fresh process each, and the memory our import takes there.
  for (const char* kind : {"lines", "polylines", "mixed"}) {
    const std::string name(kind);
    benchsupport::CheckValue(name + " layer, fresh process: our time over dxflib's",
                             "fresh_ours_over_dxflib_" + name, 0.25, "x");
    if (benchsupport::Has("fresh_peak_MB_" + name))
      benchsupport::Check(name + " layer, fresh process: our peak memory",
                          benchsupport::Figures()["fresh_peak_MB_" + name],
                          benchsupport::Figures()["fresh_peak_limit_MB_" + name], "MB");
  }
  return 0;
}
