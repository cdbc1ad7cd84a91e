#pragma once
// The one painting of a project space: room outlines, cells, columns, the
// outline being edited, the grid, the cell selection, dimension lines, the
// legend, annotation shapes and the drawing-step dots, in this order, in
// logical units on whatever device the context's painter draws to (screen,
// printer, PDF, image). The caller sets the painter's logical transform and,
// for the screen, the visible rectangle that limits the work.

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/dpoint.h"
#include "geometry/fpoint.h"

class QPainter;
class CDrawContext;
class CEditContext;
class CProjectSpace;
class CQuantoraDoc;
class CTransfer;

class CDrawingRenderer {
 public:
  // Draw flags: which layers are drawn.
  enum : uint16_t {
    kDrawShape = 0x01,
    kDrawMainRunners = 0x02,
    kDrawLongCrossTees = 0x04,
    kDrawShortCrossTees = 0x08,
    kDrawDimensions = 0x10,
    kDrawHangers = 0x20,
    kDrawCells = 0x40,
    kDrawSecondaryGrid = 0x80,
  };
  // The step dots are left out when they would be closer than this, logical
  // units (1 mm on the screen's scale).
  static constexpr int kMinDotSpacing = 10;

  struct Options {
    uint16_t drawFlags = 0xFF;
    // The drawing-step dots (never on a printed page), passing through
    // `stepOrigin`.
    bool stepGrid = false;
    CDPoint stepOrigin;
    // The area to fill white and the dots' extent, in logical units; null
    // for the context's visible rectangle.
    QRect area;
    // Whether the area is filled white first (not on paper).
    bool fill = true;
    // The transform to draw through; null for the active space's.
    const CTransfer* transfer = nullptr;
    // Which part: everything, or the ground or the top of a drawing drawn
    // in two goes (the ground first, the top over it). The ground is the
    // room outlines and cells of a space of one system; with more systems
    // all of it is the top.
    enum Layers : uint8_t { kAllLayers, kGround, kTop };
    Layers layers = kAllLayers;
    // The edit context of the view drawn for: its edited outline and its
    // selected dimension line are drawn as such. Null: nothing is.
    const CEditContext* edit = nullptr;
  };

  // Draws the annotation shapes of a space; installed by the annotations.
  using AnnotationPainter =
      std::function<void(CProjectSpace& space, CDrawContext& dc, const CTransfer& transfer)>;
  static void SetAnnotationPainter(AnnotationPainter painter);

  static void Render(CDrawContext& dc, CQuantoraDoc& document, const Options& options);

  // The dots of the drawing step in `area` (logical units): one per node of
  // the grid through `origin`. Nothing when a step is 0 or less or the dots
  // would lie closer than kMinDotSpacing.
  static void DrawStepGrid(CDrawContext& dc, const CTransfer& transfer, const QRect& area,
                           const CFPoint& origin, double stepX, double stepY);

 private:
  // One black device pixel at every pair of device column `xs` and row `ys`.
  static void DrawDots(QPainter& painter, const std::vector<int>& xs, const std::vector<int>& ys);
};
