#pragma once
// The surface a project space is drawn on: a painter whose transform maps
// logical units (0.1 mm on paper, y up) to device pixels, and whether the
// output goes to a printed page. The screen, printing and tests all draw
// through it; only the mapping differs.

#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTransform>

class CTransfer;
class CPaintSignature;

class CDrawContext {
 public:
  // Printing is taken from the device: printers and PDF writers print.
  explicit CDrawContext(QPainter& painter);
  CDrawContext(QPainter& painter, bool printing);

  QPainter& Painter() const { return m_painter; }
  bool IsPrinting() const { return m_printing; }
  // The signature the painter draws to, or null: layers of many items may
  // sign them there themselves instead of drawing them.
  CPaintSignature* Signature() const { return m_signature; }

  // The part of the drawing that can be seen, in logical units (normalised,
  // y up). A null rectangle, the default, means everything is drawn. Drawing
  // loops over many items skip those wholly outside it.
  void SetVisibleRect(const QRect& logical) { m_visible = logical.normalized(); }
  const QRect& VisibleRect() const { return m_visible; }
  bool IsVisible(const QRect& logical) const {
    return m_visible.isNull() || m_visible.intersects(logical.normalized());
  }
  // The visible rectangle in model millimetres under `transfer`, grown by
  // `margin` mm on every side; false when everything is visible.
  bool VisibleModelRect(const CTransfer& transfer, double margin, double& minX, double& minY,
                        double& maxX, double& maxY) const;

  // A logical point in device pixels under the painter's current transform.
  QPoint LogicalToDevice(const QPoint& logical) const;

  // The transform from logical units to device pixels that puts the logical
  // point `logicalTopLeft` at the device origin, with y turned to point up and
  // `pixelsPerLogical` device pixels per logical unit.
  static QTransform LogicalTransform(double pixelsPerLogical, const QPointF& logicalTopLeft);
  // Sets that transform on `painter`.
  static void MapLogicalToDevice(QPainter& painter, double pixelsPerLogical,
                                 const QPointF& logicalTopLeft);

 private:
  QPainter& m_painter;
  bool m_printing = false;
  CPaintSignature* m_signature = nullptr;
  QRect m_visible;
};
