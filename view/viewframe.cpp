/*
 * Paints the document into the frame's cached image: the cache's Update calls back with a painter,
 * a pixel limit and a layer, and Draw renders that layer of the drawing inside that limit. Draw
 * sets the viewport's transform, narrows the visible rectangle to the limit and passes the draw
 * flags, step grid and edit state to the renderer.
 */
#include "view/viewframe.h"

#include <QPainter>
#include <QTransform>

#include "geometry/drawcontext.h"
#include "view/editcontext.h"
#include "view/viewport.h"

namespace {

// The logical rectangle that holds the client pixels of `pixels`, a unit
// wider on every side.
QRect LogicalBox(const CViewport& viewport, const QRect& pixels) {
  // Inverting the logical-to-device transform maps client pixels back into logical units;
  // toAlignedRect rounds outward to whole units.
  const QTransform toLogical = viewport.LogicalToDeviceTransform().inverted();
  return toLogical.mapRect(QRectF(pixels)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

const QImage& CViewFrame::Paint(CQuantoraDoc& document, const CViewport& viewport,
                                uint16_t drawFlags, bool stepGrid, double ratio,
                                const CEditContext* edit) {
  return m_cache.Update(
      viewport.ClientSize(), ratio, [&](QPainter& painter, const QRect& limit, int layer) {
        Draw(painter, document, viewport, drawFlags, stepGrid, limit,
             layer == 0 ? CDrawingRenderer::Options::kGround : CDrawingRenderer::Options::kTop,
             edit);
      });
}

void CViewFrame::Draw(QPainter& painter, CQuantoraDoc& document, const CViewport& viewport,
                      uint16_t drawFlags, bool stepGrid, const QRect& limit,
                      CDrawingRenderer::Options::Layers layers, const CEditContext* edit) {
  painter.setTransform(viewport.LogicalToDeviceTransform());
  CDrawContext dc(painter, false);
  dc.SetVisibleRect(LogicalBox(viewport, limit));
  CDrawingRenderer::Options options;
  options.drawFlags = drawFlags;
  options.stepGrid = stepGrid;
  // Without an edit context the step origin keeps the renderer's default.
  if (edit) options.stepOrigin = edit->SnapOrigin();
  options.edit = edit;
  // The dots are placed from the whole client area, whatever part is drawn.
  options.area = LogicalBox(viewport, QRect(QPoint(0, 0), viewport.ClientSize()));
  options.fill = false;
  options.layers = layers;
  CDrawingRenderer::Render(dc, document, options);
}
