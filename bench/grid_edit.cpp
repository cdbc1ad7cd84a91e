// Edits of a laid-out room. One change in the grid edit dialog on a
// 100 m x 100 m room: the value goes to the model and the system is laid
// out again with its panel cells, as a spin step does; the dialog must not
// block the window for more than 100 ms per change. And a column moved in
// rooms of 100 m and 320 m, from the click that places it to the repainted
// frame: layout, results and the whole room painted again. A move should
// cost in proportion to the room, and in the 100 m room reach the screen
// within one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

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

qint64 RegionArea(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& r : region) area += static_cast<qint64>(r.width()) * r.height();
  return area;
}

class QuietAdapter : public IEditAdapter {
 public:
  void ShowHint(int) override {}
  void ShowCoordinates(const QString&) override {}
  void SetCursorShape(Cursor) override {}
  void Repaint() override {}
  void ZoomToRect(const CFPoint&, const CFPoint&) override {}
};

// A column 600 mm square moved back and forth by one module through the
// move tool, then the results and the 1920 x 1080 frame of the view.
void ColumnMove(benchmark::State& state) {
  const double side = static_cast<double>(state.range(0)) * 1000.0;
  CQuantoraDoc doc;
  CGridSystem* system = AddLaidOutRoom(doc, side, true);
  const double mid = std::floor(side / 2 / 600) * 600 + 100;
  CColumn* column = system->GetColumns().AddColumn(0);
  column->AddHead(CFPoint(mid, mid));
  column->MakeRectangle(CFPoint(mid + 600, mid + 600));
  column->Normalize();
  doc.RecalculateActiveGridSystem(1);
  CDocumentResults::UpdateResults(doc);
  QuietAdapter adapter;
  CEditController controller(doc, adapter);
  RegisterRoomTools(controller);
  controller.SetStepSnap(false);
  CViewport viewport;
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  viewport.SetClientSize(image.size());
  viewport.SetDotsPerInch(96.0);
  CViewZoom(doc, viewport).BestFit(0xFF);
  CViewFrame frame;
  const auto paint = [&] {
    const QImage& drawn = frame.Paint(doc, viewport, 0xFF, false);
    // Onto the screen, as the view's paint does.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), drawn);
  };
  // The room as the view first shows it.
  paint();
  benchsupport::Fastest whole, layout, results, repaint;
  const auto left = [column] {
    double x = column->GetFirstPoint().x;
    for (const auto& corner : column->GetPointList()) x = std::min<double>(x, corner->x);
    return x;
  };
  double at = mid;
  benchmark::IterationCount moves = 0;
  for (auto _ : state) {
    const double to = at == mid ? mid + 600 : mid;
    const double before = left();
    whole.Start();
    layout.Start();
    system->GetColumns().SetSelected(column);
    controller.EnterMode(CEditController::kMoveColumn);
    controller.LeftDown(CFPoint(at, at));
    controller.Move(CFPoint(to, to));
    controller.LeftDown(CFPoint(to, to));
    layout.Stop();
    results.Start();
    CDocumentResults::UpdateResults(doc);
    results.Stop();
    repaint.Start();
    paint();
    repaint.Stop();
    whole.Stop();
    if (left() == before + (to - at)) ++moves;
    at = to;
  }
  if (moves != state.iterations()) {
    state.SkipWithError("the column did not move");
    return;
  }
  // The kept frame must be the room drawn whole.
  QImage full(image.size(), image.format());
  full.fill(Qt::white);
  {
    QPainter painter(&full);
    painter.setTransform(viewport.LogicalToDeviceTransform());
    CDrawContext dc(painter, false);
    dc.SetVisibleRect(viewport.ClientLogicalRect().Normalized());
    CDrawingRenderer::Render(dc, doc, CDrawingRenderer::Options());
  }
  if (full != image) {
    state.SkipWithError("the repainted frame differs from the room drawn whole");
    return;
  }
  state.counters["cells"] = static_cast<double>(system->GetCells().GetCells().GetCount());
  state.counters["redrawn_px"] = static_cast<double>(RegionArea(frame.Redrawn()));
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::CheckRatio("column move, 320 m room over 100 m room", "move_320", "move_100", 12);
  benchsupport::CheckValue("column move in the 320 m room", "move_320", 300, "ms");
  benchsupport::CheckValue("column move in the 100 m room to the repainted frame", "move_100", 16,
                           "ms");
  return 0;
}
