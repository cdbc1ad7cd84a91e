/*
 * Sets the zoom and offset held in the active space's transfer together with the viewport's scroll
 * position. Every zoom passes through ClampZoom. ZoomFromTo and ZoomToRect then move the scroll to
 * the middle of the range with CenterScrollPosition, which shifts the offset to match, while
 * Center sets the offset from the extents. Model sizes are compared with the client area from
 * ClientModelSize, with heights negative on both sides.
 */
#include "view/viewzoom.h"

#include <algorithm>
#include <cmath>

#include "core/logfile.h"
#include "document/quantoradoc.h"
#include "geometry/transfer.h"
#include "view/editcontext.h"
#include "view/viewport.h"

namespace {

// The client rectangle in model lengths: W wide and H high (H negative).
void ClientModelSize(const CViewport& viewport, const CTransfer& transfer, double& w, double& h) {
  const CLogicalRect r = viewport.ClientLogicalRect();
  QRect rect;
  // setCoords keeps the corners as given, not normalised, so top stays the larger y.
  rect.setCoords(r.left, r.top, r.right, r.bottom);
  transfer.LogicalRectToWorld(rect);
  int x1, y1, x2, y2;
  rect.getCoords(&x1, &y1, &x2, &y2);
  w = x2 - x1;
  h = y2 - y1;
}

}  // namespace

int CViewZoom::ClampZoom(double zoom) {
  // std::clamp would pass NaN through, and NaN cannot become an int. Otherwise 150.9 becomes 150,
  // -5 becomes 1 and 25000 becomes 20000.
  if (std::isnan(zoom)) return kMinZoom;
  return static_cast<int>(std::clamp(std::trunc(zoom), double{kMinZoom}, double{kMaxZoom}));
}

CTransfer& CViewZoom::Transfer() const { return m_doc.GetActiveSpace()->GetTransfer(); }

void CViewZoom::StoreScrollPosition() {
  if (m_context) m_context->SetDrawingScroll(m_viewport.ScrollPosition());
}

void CViewZoom::ZoomFromTo(double zoom) {
  // Diagnostics for the optional log: the client rectangle in pixels and in
  // logical units, each as top, left, bottom, right.
  if (IsLogOpen()) {
    const QSize pixels = m_viewport.ClientSize();
    const CLogicalRect r = m_viewport.ClientLogicalRect();
    WriteLog(QStringLiteral("CQuantoraView::ZoomFromTo GetClientRect=0,0,%1,%2")
                 .arg(pixels.height())
                 .arg(pixels.width()));
    WriteLog(QStringLiteral("CQuantoraView::ZoomFromTo DPtoLP=%1,%2,%3,%4")
                 .arg(r.top)
                 .arg(r.left)
                 .arg(r.bottom)
                 .arg(r.right));
  }
  CTransfer& transfer = Transfer();
  const QPoint c = m_viewport.ClientCentre();
  const CDPoint m = transfer.LogicalToWorld(c.x(), c.y());
  const int z = ClampZoom(zoom);
  transfer.SetZoom(z);
  const double scale = z / 500.0;
  // At zoom 250 the scale is 0.5, so a centre x of 17000 over model x 3000 gives an offset x of
  // 31000.
  CFPoint offset(c.x() / scale - m.x, c.y() / scale - m.y);
  // This runs after the new zoom is set and before SetOffset, because it shifts the offset by the
  // scroll change in model lengths, and the shifted offset is what gets stored.
  CenterScrollPosition(offset);
  transfer.SetOffset(CDPoint(offset));
  StoreScrollPosition();
}

void CViewZoom::ZoomIn() { ZoomFromTo(static_cast<double>(Transfer().GetZoom()) + kZoomStep); }

void CViewZoom::ZoomOut() {
  const double z = static_cast<double>(Transfer().GetZoom()) - kZoomStep;
  // From zoom 5 the step gives -5, so the smallest zoom is used instead.
  ZoomFromTo(z > 0 ? z : kMinZoom);
}

bool CViewZoom::ZoomToRect(const CFPoint& a, const CFPoint& b) {
  const double dx = std::fabs(static_cast<double>(a.x) - b.x);
  // dy is negative like the client height h, so h / dy is positive. An axis of no size keeps a
  // ratio of 1 below.
  const double dy = -std::fabs(static_cast<double>(a.y) - b.y);
  if (dx == 0.0 && dy == 0.0) return false;
  CTransfer& transfer = Transfer();
  double w = 0, h = 0;
  ClientModelSize(m_viewport, transfer, w, h);
  const double x0 = std::min(a.x, b.x);
  const double y0 = std::max(a.y, b.y);
  const double sx = dx != 0.0 ? w / dx : 1.0;
  const double sy = dy != 0.0 ? h / dy : 1.0;
  // The smaller ratio makes both sides fit: a client of 1000 by -800 over a rectangle of 250 by
  // -400 gives ratios 4 and 2, so zoom 100 becomes 200.
  transfer.SetZoom(ClampZoom(transfer.GetZoom() * std::min(sx, sy)));
  const QPoint s = m_viewport.ScrollPosition();
  CFPoint offset(transfer.LogicalToWorldLength(s.x()) - x0,
                 transfer.LogicalToWorldLength(s.y()) - y0);
  CenterScrollPosition(offset);
  transfer.SetOffset(CDPoint(offset));
  StoreScrollPosition();
  m_doc.CheckPoint();
  return true;
}

void CViewZoom::CenterScrollPosition(CFPoint& offset) {
  const CTransfer& transfer = Transfer();
  const QPoint before = m_viewport.ScrollPosition();
  m_viewport.ScrollTo(QPoint(CViewport::kScrollRange / 2, -CViewport::kScrollRange / 2));
  // The drawing moves with the scroll position, by what the scroll really did.
  const QPoint after = m_viewport.ScrollPosition();
  offset.x = static_cast<float>(offset.x + transfer.LogicalToWorldLength(after.x() - before.x()));
  offset.y = static_cast<float>(offset.y + transfer.LogicalToWorldLength(after.y() - before.y()));
  StoreScrollPosition();
}

void CViewZoom::Center(uint16_t drawFlags) {
  CTransfer& transfer = Transfer();
  const QPoint s = m_viewport.ScrollPosition();
  const double sx = transfer.LogicalToWorldLength(s.x());
  const double sy = transfer.LogicalToWorldLength(s.y());
  double w = 0, h = 0;
  ClientModelSize(m_viewport, transfer, w, h);
  CFPoint min, max;
  if (m_doc.GetExtents(min, max, (drawFlags & kDrawDimensions) != 0)) {
    const double ox = (w - (static_cast<double>(max.x) - min.x)) * 0.5 + sx - min.x;
    // In a window 1000 wide, extents from 100 to 300 leave (1000 - 200) * 0.5 = 400 on the left,
    // so ox is 400 + sx - 100.
    const double oy = (h - (static_cast<double>(min.y) - max.y)) * 0.5 + sy - max.y;
    transfer.SetOffset(CDPoint(ox, oy));
  }
  StoreScrollPosition();
  m_doc.CheckPoint();
}

bool CViewZoom::BestFit(uint16_t drawFlags) {
  CTransfer& transfer = Transfer();
  CFPoint scratch = transfer.GetOffset();
  // Only the scroll move is kept; the shifted copy of the offset is dropped, because Center sets
  // the offset from the extents afterwards.
  CenterScrollPosition(scratch);
  double w = 0, h = 0;
  ClientModelSize(m_viewport, transfer, w, h);
  CFPoint min, max;
  const bool dims = (drawFlags & kDrawDimensions) != 0;
  if (!m_doc.GetExtents(min, max, dims)) return false;
  double width = static_cast<double>(max.x) - min.x;
  double height = static_cast<double>(min.y) - max.y;
  if (dims) {
    // Dimension text can reach past the extents, so both sides grow by a text size plus 200 model
    // units, the height downward.
    const double grow = transfer.ScaleTextSize(100.0) + 200.0;
    width += grow;
    height -= grow;
  }
  const double sx = width != 0.0 ? w / width : 1.0;
  const double sy = height != 0.0 ? h / height : 1.0;
  double z = transfer.GetZoom() * std::min(sx, sy);
  // This leaves a 20 % margin: ratios of 2 and 3 on zoom 100 give 200, then 160.
  z -= z * 0.2;
  // A drawing too large for the window even at the smallest zoom (a DXF of
  // many rooms) is shown at that zoom, as whole as the window allows.
  if (z < 1.0) z = kMinZoom;
  transfer.SetZoom(ClampZoom(z));
  Center(drawFlags);
  return true;
}

void CViewZoom::FixedScale(int zoom, uint16_t drawFlags) {
  Transfer().SetZoom(ClampZoom(zoom));
  Center(drawFlags);
}
