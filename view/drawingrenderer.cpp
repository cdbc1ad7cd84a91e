#include "view/drawingrenderer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ceiling/celldrawing.h"
#include "ceiling/griddrawing.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "view/dimlinedrawing.h"
#include "view/editcontext.h"
#include "view/legenddrawing.h"

namespace {

CDrawingRenderer::AnnotationPainter& AnnotationHook() {
  static CDrawingRenderer::AnnotationPainter painter;
  return painter;
}

// Whether any part of `shape` (with `margin` mm) lies in the visible model box.
bool ShapeVisible(const CPolyShape& shape, const CDrawContext& dc, const CTransfer& transfer) {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  if (!dc.VisibleModelRect(transfer, transfer.LogicalToWorldLength(30) + 1.0, minX, minY, maxX,
                           maxY))
    return true;
  CFPoint a, b;
  if (!shape.GetBoundingRect(a, b, nullptr, true)) return false;
  return b.x >= minX && a.x <= maxX && b.y >= minY && a.y <= maxY;
}

// Drawings of the same parts, one after the other with nothing between,
// that can still change a pixel of an image of 8 bits a channel. Each such
// drawing blends every channel of a pixel towards the pen's by the same
// rule, which never turns back; once a drawing changes nothing, the next
// ones change nothing either, and a channel cannot move more than 255
// times. Four times that leaves room for the engine's rounding.
constexpr int kRepeatsThatCanChangeAPixel = 4 * 255;

// Whether drawing the same thing again and again on `dc` ends in a
// picture that further drawings leave as it is (see above): an image of
// the raster engine in a format whose channels blend apart, or the
// signature of a window's frame, which is such an image. Printers, PDF
// files and recordings keep every drawing.
bool RepeatsSettle(const CDrawContext& dc) {
  if (dc.Signature()) return true;
  QPainter& painter = dc.Painter();
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = painter.device();
  if (!engine || engine->type() != QPaintEngine::Raster || !device ||
      device->devType() != QInternal::Image)
    return false;
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

}  // namespace

void CDrawingRenderer::SetAnnotationPainter(AnnotationPainter painter) {
  AnnotationHook() = std::move(painter);
}

void CDrawingRenderer::Render(CDrawContext& dc, CQuantoraDoc& document, const Options& options) {
  QPainter& painter = dc.Painter();
  CProjectSpace* space = document.GetActiveSpace();
  const CTransfer& transfer = options.transfer ? *options.transfer : space->GetTransfer();
  const uint16_t flags = options.drawFlags;
  // Without a view's context nothing is edited: the project's kind of mode.
  const int mode = options.edit            ? options.edit->Mode()
                   : document.IsAreaOnly() ? EditMode::kAreaOnly
                                           : EditMode::kIdle;
  const QRect area = options.area.isNull() ? dc.VisibleRect() : options.area.normalized();

  auto& systems = space->GetGridSystems();
  const int count = static_cast<int>(systems.GetCount());
  // The outlines and cells of a single system lie under everything else.
  const bool ground = options.layers != Options::kTop && count <= 1;
  const bool top = options.layers != Options::kGround;
  const bool underTop = count <= 1 ? ground : top;

  painter.save();
  if (options.fill && options.layers != Options::kTop && !area.isEmpty())
    painter.fillRect(area, Qt::white);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);

  CPolyShape* edited = options.edit ? options.edit->EditedShape() : nullptr;
  const int editMode = (mode == EditMode::kNewRoom || mode == EditMode::kNewColumn)
                           ? CPolyShape::DrawingMode
                           : CPolyShape::EditMode;
  // Every pass below leaves the painter's pen and brush as they are now.
  const bool editedBlended =
      edited && (flags & kDrawShape) && CPolyShape::HasBlendedParts(dc, editMode, Qt::white);
  // The blended parts drawn in passes in a row where nothing else is drawn
  // (rooms out of view), and whether more than the first few of those
  // could change the picture.
  const bool repeatsSettle = editedBlended && RepeatsSettle(dc);
  int blendedInARow = 0;
  int number = 0;
  for (const auto& system : systems) {
    ++number;
    CRoofShape& room = system->GetRoofShape();
    // A room outside the visible part has all its layers there too.
    const bool visible = ShapeVisible(room, dc, transfer) || room.IsEmpty();
    const CGridSettings& settings = system->GetSettings();
    // Read from the module's text: only for a room in view.
    const double module =
        visible ? std::min(settings.GetModuleWidth(), settings.GetModuleLength()) : 0.0;
    if (underTop && visible && (flags & kDrawShape) &&
        !(mode == EditMode::kNewRoom && edited == &room))
      room.Draw(dc, CPolyShape::NormalMode, transfer);
    if (underTop && visible && (flags & kDrawCells))
      Draw(system->GetCells(), dc, &space->GetServices(), transfer, count > 1 ? number : 0, module);
    if (!top) continue;
    if (visible && (flags & kDrawShape)) system->GetColumns().Draw(dc, mode, transfer);
    // The edited outline is drawn whole once, in the last room's pass: over
    // every room's outline, cells and columns, and under the last room's
    // grid and cell selection, where its last drawing lay when it was drawn
    // whole in every pass. An opaque part drawn again leaves its pixels as
    // they are; the parts a drawing again would change (handles thinner
    // than a device pixel, drawn lighter and darker with every drawing) are
    // still drawn in every pass, which gives the same pixels.
    if (visible) blendedInARow = 0;
    if (edited && (flags & kDrawShape) && (number == count || editedBlended)) {
      if (number == count || !repeatsSettle || blendedInARow < kRepeatsThatCanChangeAPixel)
        edited->Draw(dc, editMode, transfer, Qt::white,
                     number == count ? CPolyShape::AllParts : CPolyShape::BlendedParts);
      ++blendedInARow;
    }
    // A room in view draws more after the outline.
    if (visible) blendedInARow = 0;
    if (visible) CGridDrawing::Draw(settings, dc, flags, transfer);
    if (visible && (flags & kDrawCells)) DrawSelection(system->GetCells(), dc, transfer, module);
  }

  if (!top) {
    painter.restore();
    return;
  }
  if (flags & kDrawDimensions)
    DrawDimLines(document, dc, transfer, options.edit ? options.edit->SelectedDimLine() : nullptr);
  DrawLegend(space->GetLegend(), dc, transfer, &space->GetServices(), &space->GetGridSystems());
  if (AnnotationHook()) AnnotationHook()(*space, dc, transfer);
  if (options.stepGrid && !dc.IsPrinting() && !area.isEmpty()) {
    const CGeneralSettings& settings = document.GetSettings();
    DrawStepGrid(dc, transfer, area, options.stepOrigin, settings.GetStepX(), settings.GetStepY());
  }
  painter.restore();
}

void CDrawingRenderer::DrawStepGrid(CDrawContext& dc, const CTransfer& transfer, const QRect& area,
                                    const CFPoint& origin, double stepX, double stepY) {
  if (!(stepX > 0.0) || !(stepY > 0.0)) return;
  const QPoint p0 = transfer.WorldToLogical(CFPoint(0, 0));
  const QPoint p1 = transfer.WorldToLogical(CFPoint(stepX, stepY));
  if (std::abs(p1.x() - p0.x()) < kMinDotSpacing || std::abs(p1.y() - p0.y()) < kMinDotSpacing)
    return;
  // A: the area's top-left corner, B: its bottom-right corner (model).
  const CDPoint a = transfer.LogicalToWorld(area.left(), area.bottom());
  const CDPoint b = transfer.LogicalToWorld(area.right(), area.top());
  const double fx = std::fmod((static_cast<double>(origin.x) - a.x) / stepX, 1.0);
  const double fy = std::fmod((static_cast<double>(origin.y) - a.y) / stepY, 1.0);
  const double dx0 = fx * stepX;
  const double dy0 = fy * stepY;
  const long long nx = static_cast<long long>((static_cast<double>(b.x) - a.x) / stepX);
  const long long ny = static_cast<long long>(-(static_cast<double>(b.y) - a.y) / stepY);
  if (nx < 0 || ny < 0) return;

  QPainter& painter = dc.Painter();
  const QTransform toDevice = painter.worldTransform();
  // The device x of a dot depends on its column alone and its y on its row
  // alone: both are worked out once.
  const QPoint logical0 = transfer.WorldToLogical(CFPoint(0, 0));
  std::vector<int> xs, ys;
  xs.reserve(static_cast<size_t>(std::min<long long>(nx + 1, 1 << 16)));
  ys.reserve(static_cast<size_t>(std::min<long long>(ny + 1, 1 << 16)));
  for (long long i = 0; i <= nx && i < (1 << 16); ++i) {
    const CFPoint p(a.x + dx0 + i * stepX, 0);
    const double x = toDevice.map(QPointF(transfer.WorldToLogical(p).x(), logical0.y())).x();
    xs.push_back(static_cast<int>(std::lround(x)));
  }
  for (long long j = 0; j <= ny && j < (1 << 16); ++j) {
    const CFPoint p(0, a.y + dy0 - j * stepY);
    const double y = toDevice.map(QPointF(logical0.x(), transfer.WorldToLogical(p).y())).y();
    ys.push_back(static_cast<int>(std::lround(y)));
  }
  DrawDots(painter, xs, ys);
}

void CDrawingRenderer::DrawDots(QPainter& painter, const std::vector<int>& xs,
                                const std::vector<int>& ys) {
  if (xs.empty() || ys.empty()) return;
  painter.save();
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPaintDevice* device = painter.device();
  const QPaintEngine* engine = painter.paintEngine();
  if (device && engine && engine->type() == QPaintEngine::Raster &&
      device->devicePixelRatio() == 1.0 && painter.opacity() == 1.0 &&
      painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
    // Every row of dots is the same: one row of opaque black pixels on a
    // transparent line is laid at each row's height, which leaves the same
    // pixels as drawing the dots one by one, at a fraction of the work.
    int left = INT_MAX, right = INT_MIN;
    for (int x : xs) {
      if (x < 0 || x >= device->width()) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left <= right) {
      QImage row(right - left + 1, 1, QImage::Format_ARGB32_Premultiplied);
      row.fill(Qt::transparent);
      auto* pixels = reinterpret_cast<QRgb*>(row.scanLine(0));
      for (int x : xs)
        if (x >= left && x <= right) pixels[x - left] = qRgba(0, 0, 0, 255);
      for (int y : ys)
        if (y >= 0 && y < device->height()) painter.drawImage(QPoint(left, y), row);
    }
  } else {
    QPen pen(Qt::black);
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    std::vector<QPoint> dots;
    dots.reserve(xs.size() * ys.size());
    for (int x : xs)
      for (int y : ys) dots.emplace_back(x, y);
    painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
  }
  painter.restore();
}
