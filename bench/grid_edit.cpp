// Edits of a laid-out room. One change in the grid edit dialog on a
// 100 m x 100 m room: the value goes to the model and the system is laid
// out again with its panel cells, as a spin step does; the dialog must not
// block the window for more than 100 ms per change. And a column moved in
// rooms of 100 m and 320 m, from the click that places it to the repainted
// frame: layout, results and the whole room painted again. A move should
// cost in proportion to the room, and in the 100 m room reach the screen
// within one frame at 60 Hz. The ratio of the two rooms is taken from moves
// made in turns, so that both see the machine as it runs at that time.
//
// The view keeps its frame and draws again only the tiles whose drawing
// changed, the cells only where they changed. Measured on 8 cores at a load
// below 1: 8.3 ms in the 100 m room (layout 4.9, results 0.7, painting 2.7;
// goal 16 ms), 97 ms in the 320 m room (layout 59, results 8, painting 29;
// goal 300 ms). In turns, the large room's move takes 11.1 to 12.0 times as
// long for 10.2 times the cells (goal 12; 13.2 while builds ran beside it):
// there a moved column shifts the joints and hangers of many long grid lines,
// which are laid out, counted and drawn again. The large hall's data does not
// fit in the processor's caches: where other work contends for the machine's
// memory, the ratio rose to 16.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "bench/benchsupport.h"
#include "ceiling/column.h"
#include "ceiling/gridsystem.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "systemdialogs/dlggrideditmodel.h"
#include "view/drawingrenderer.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"
#include "view/viewframe.h"
#include "view/viewport.h"
#include "view/viewzoom.h"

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
  (void)doc.RecalculateActiveGridSystem(1);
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

qint64 RegionArea(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& r : region) area += static_cast<qint64>(r.width()) * r.height();
  return area;
}

using QuietAdapter = CSilentEditAdapter;

// A room with a column 600 mm square, moved back and forth by one module
// through the move tool, then the results and the 1920 x 1080 frame of the
// view: what one move costs, step by step.
class CMoveRig {
 public:
  explicit CMoveRig(double sideMetres)
      : m_system(AddLaidOutRoom(m_doc, sideMetres * 1000.0, true)),
        m_mid(std::floor(sideMetres * 1000.0 / 2 / 600) * 600 + 100),
        m_at(m_mid),
        m_controller(m_doc, m_adapter),
        m_image(1920, 1080, QImage::Format_ARGB32_Premultiplied) {
    m_column = m_system->GetColumns().AddColumn(0);
    m_column->AddHead(CFPoint(m_mid, m_mid));
    m_column->MakeRectangle(CFPoint(m_mid + 600, m_mid + 600));
    m_column->Normalize();
    (void)m_doc.RecalculateActiveGridSystem(1);
    CDocumentResults::UpdateResults(m_doc);
    m_controller.SetStepSnap(false);
    m_viewport.SetClientSize(m_image.size());
    m_viewport.SetDotsPerInch(96.0);
    CViewZoom(m_doc, m_viewport).BestFit(0xFF);
    // The room as the view first shows it.
    Paint();
  }

  // One move, timed step by step; false when the column did not move.
  bool Move(benchsupport::Fastest& whole, benchsupport::Fastest& layout,
            benchsupport::Fastest& results, benchsupport::Fastest& repaint) {
    const double to = m_at == m_mid ? m_mid + 600 : m_mid;
    const double before = Left();
    whole.Start();
    layout.Start();
    m_system->GetColumns().SetSelected(m_column);
    m_controller.EnterMode(CEditController::kMoveColumn);
    m_controller.LeftDown(CFPoint(m_at, m_at));
    m_controller.Move(CFPoint(to, to));
    m_controller.LeftDown(CFPoint(to, to));
    layout.Stop();
    results.Start();
    CDocumentResults::UpdateResults(m_doc);
    results.Stop();
    repaint.Start();
    Paint();
    repaint.Stop();
    whole.Stop();
    const bool moved = Left() == before + (to - m_at);
    m_at = to;
    return moved;
  }

  // Whether the kept frame is the room drawn whole.
  bool FrameIsWhole() {
    QImage full(m_image.size(), m_image.format());
    full.fill(Qt::white);
    {
      QPainter painter(&full);
      painter.setTransform(m_viewport.LogicalToDeviceTransform());
      CDrawContext dc(painter, false);
      dc.SetVisibleRect(m_viewport.ClientLogicalRect().Normalized());
      CDrawingRenderer::Render(dc, m_doc, CDrawingRenderer::Options());
    }
    return full == m_image;
  }
  double Cells() const { return static_cast<double>(m_system->GetCells().GetCells().GetCount()); }
  double RedrawnPixels() const { return static_cast<double>(RegionArea(m_frame.Redrawn())); }

 private:
  void Paint() {
    const QImage& drawn = m_frame.Paint(m_doc, m_viewport, 0xFF, false);
    // Onto the screen, as the view's paint does.
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), drawn);
  }
  double Left() const {
    double x = m_column->GetFirstPoint().x;
    for (const auto& corner : m_column->GetPointList()) x = std::min<double>(x, corner->x);
    return x;
  }

  CQuantoraDoc m_doc;
  CGridSystem* m_system;
  const double m_mid;
  double m_at;
  CColumn* m_column = nullptr;
  QuietAdapter m_adapter;
  CEditController m_controller;
  CViewport m_viewport;
  QImage m_image;
  CViewFrame m_frame;
};

void ColumnMove(benchmark::State& state) {
  CMoveRig rig(static_cast<double>(state.range(0)));
  benchsupport::Fastest whole, layout, results, repaint;
  benchmark::IterationCount moves = 0;
  for (auto _ : state)
    if (rig.Move(whole, layout, results, repaint)) ++moves;
  if (moves != state.iterations()) {
    state.SkipWithError("the column did not move");
    return;
  }
  if (!rig.FrameIsWhole()) {
    state.SkipWithError("the repainted frame differs from the room drawn whole");
    return;
  }
  state.counters["cells"] = rig.Cells();
  state.counters["redrawn_px"] = rig.RedrawnPixels();
  state.counters["layout_ms"] = layout.Seconds() * 1e3;
  state.counters["results_ms"] = results.Seconds() * 1e3;
  state.counters["repaint_ms"] = repaint.Seconds() * 1e3;
  benchsupport::Record("move_" + std::to_string(state.range(0)), whole.Seconds() * 1e3);
}
BENCHMARK(ColumnMove)
    ->Arg(100)
    ->Arg(320)
    ->ArgName("side_m")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The two rooms' moves in turns of half a second each: the fastest move of
// each room over all its turns, as in a run of its own (a move made long
// after the first of a turn finds its room in the caches as then), but
// taken while the machine ran alike for both. Run one after the other, a
// machine that slows down or speeds up in between changes the ratio by as
// much.
void ColumnMovePair(benchmark::State& state) {
  CMoveRig small(100.0), large(320.0);
  benchsupport::Fastest smallBest, largeBest, unused;
  bool moved = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 4; ++turn)
      for (auto [rig, best] : {std::pair{&small, &smallBest}, {&large, &largeBest}}) {
        const double until = benchsupport::ProcessSeconds() + 0.5;
        do {
          moved &= rig->Move(*best, unused, unused, unused);
        } while (benchsupport::ProcessSeconds() < until);
      }
  }
  if (!moved) {
    state.SkipWithError("a column did not move");
    return;
  }
  state.counters["move_100_ms"] = smallBest.Seconds() * 1e3;
  state.counters["move_320_ms"] = largeBest.Seconds() * 1e3;
  state.counters["ratio"] = largeBest.Seconds() / smallBest.Seconds();
  benchsupport::Record("pair_100", smallBest.Seconds() * 1e3);
  benchsupport::Record("pair_320", largeBest.Seconds() * 1e3);
}
BENCHMARK(ColumnMovePair)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("column move, 320 m room over 100 m room", "pair_320", "pair_100", 12);
  benchsupport::CheckValue("column move in the 320 m room", "move_320", 300, "ms");
  benchsupport::CheckValue("column move in the 100 m room to the repainted frame", "move_100", 16,
                           "ms");
  return 0;
}
