#pragma once
// The drawing of the active project space as a view shows it, kept from one
// paint to the next: after an edit only the part of the frame whose drawing
// changed is drawn again (see CFrameCache), with the same pixels as drawing
// it all.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>

#include "view/drawingrenderer.h"
#include "view/framecache.h"

class QPainter;
class CQuantoraDoc;
class CViewport;
class CEditContext;

class CViewFrame {
 public:
  // The frame of `document` through `viewport` (its client size, at `ratio`
  // device pixels per pixel) with the layers of `drawFlags` and the step
  // dots when `stepGrid`, as the view's edit context `edit` (if any) shows
  // it: the step dots through its snap origin, its edited outline and its
  // selection.
  const QImage& Paint(CQuantoraDoc& document, const CViewport& viewport, uint16_t drawFlags,
                      bool stepGrid, double ratio = 1.0, const CEditContext* edit = nullptr);
  void Clear() { m_cache.Clear(); }
  // Device pixels the last paint drew again.
  const QRegion& Redrawn() const { return m_cache.Redrawn(); }

  // Draws what the frame shows within `limit` (pixels of the client area)
  // with `painter` on a device white there, all of it or its ground or top
  // (CFrameCache); the whole frame when `limit` is the client area.
  static void Draw(QPainter& painter, CQuantoraDoc& document, const CViewport& viewport,
                   uint16_t drawFlags, bool stepGrid, const QRect& limit,
                   CDrawingRenderer::Options::Layers layers = CDrawingRenderer::Options::kAllLayers,
                   const CEditContext* edit = nullptr);

 private:
  CFrameCache m_cache;
};
