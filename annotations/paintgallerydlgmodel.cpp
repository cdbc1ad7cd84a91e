/*
 * Works out what the gallery dialog shows and does, over the shared gallery and a document. The
 * constructor takes a sorted copy of the entry names, and the selection is an index into that
 * copy. Delete, Insert and DrawPreview each turn the selected name back into an entry through
 * FindEntry, so the copy must stay in step with the gallery. Insert borrows the program-wide copy
 * buffer to paste through the active space's paint manager. DrawPreview draws the shape in device
 * pixels; only polygons use the document's transform for scaling.
 */
#include "annotations/paintgallerydlgmodel.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "annotations/colorref.h"
#include "annotations/paintbase.h"
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "annotations/painttext.h"
#include "document/quantoradoc.h"
#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

namespace {

// Pixels kept free between the preview frame and the shape, on every side.
constexpr int kInset = 10;

// An arrow head in device pixels, not model millimetres: 20 pixels back from `tip` towards `tail`,
// 10 pixels to each side, so it looks the same at any preview size.
void DrawHeadPixels(QPainter& painter, const QPoint& tip, const QPoint& tail) {
  CFPoint base;
  const CFPoint t(tip.x(), tip.y());
  // Drawn whatever the line's length.
  PointAtDistanceOnLine(t, CFPoint(tail.x(), tail.y()), 20.0, &base, true);
  CFPoint left;
  CFPoint right;
  PerpendicularOffsetPoints(t, CFPoint(tail.x(), tail.y()), base, 10.0, &left, &right);
  const QPoint head[3] = {QPoint(static_cast<int>(left.x), static_cast<int>(left.y)), tip,
                          QPoint(static_cast<int>(right.x), static_cast<int>(right.y))};
  painter.drawPolyline(head, 3);
}

}  // namespace

CPaintGalleryDlgModel::CPaintGalleryDlgModel(CPaintGallery& gallery, CQuantoraDoc* document,
                                             IPaintView* view)
    : m_gallery(gallery), m_document(document), m_view(view) {
  // A copy of the names only; an entry is found again by name when it is needed.
  for (const auto& entry : gallery.GetList()) m_names << entry->name;
  // A stable sort keeps entries whose names differ only in letter case in gallery order, so
  // "Arrow" added before "arrow" stays first.
  std::stable_sort(m_names.begin(), m_names.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  // With entries present the first name starts out selected, so the buttons act at once.
  if (!m_names.isEmpty()) m_selection = 0;
}

void CPaintGalleryDlgModel::Select(int index) {
  // Any index outside the list clears the selection rather than being clamped.
  m_selection = index >= 0 && index < m_names.size() ? index : -1;
}

void CPaintGalleryDlgModel::Delete() {
  if (m_selection < 0) return;
  const int index = m_selection;
  // FindEntry returns the first entry with that name.
  m_gallery.RemoveEntry(m_gallery.FindEntry(m_names[index]));
  m_names.removeAt(index);
  // The item that moves into the deleted place is selected; when the last one was deleted, the new
  // last is selected. Example: three names with index 2 deleted gives min(2, 1) = 1.
  m_selection = m_names.isEmpty() ? -1 : std::min(index, static_cast<int>(m_names.size()) - 1);
  m_gallery.SetModified(true);
}

bool CPaintGalleryDlgModel::Insert() {
  // Without a document there is no active space to paste into.
  if (m_selection < 0 || !m_document) return false;
  const CPaintGallery::CNode* entry = m_gallery.FindEntry(m_names[m_selection]);
  if (!entry) return false;
  std::unique_ptr<CPaintBase> shape = entry->MakeShape();
  if (!shape) return false;
  // A copy of the user's buffer, put back below, so inserting from the gallery leaves what the
  // user copied unchanged.
  const CPaintCopy saved = *CPaintManager::GetCopyBuffer();
  // Paste reads only the copy buffer, so the entry's shape goes in through it and Paste moves it
  // to the model origin.
  CPaintManager::CopyToBuffer(*shape);
  CPaintManager* manager = m_document->GetActiveSpace()->GetPaintManager();
  // With no manager or no view nothing is pasted, yet the buffer is still restored and TRUE
  // returned.
  if (manager && m_view) manager->Paste(*m_view);
  *CPaintManager::GetCopyBuffer() = saved;
  return true;
}

void CPaintGalleryDlgModel::DrawPreview(QPainter& painter, const QRect& rc) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  // Shrunk by one pixel so the frame's right and bottom edges fall inside `rc`.
  painter.drawRect(rc.adjusted(0, 0, -1, -1));
  CPaintGallery::CNode* entry =
      m_selection >= 0 ? m_gallery.FindEntry(m_names[m_selection]) : nullptr;
  // An entry with no points draws only the empty framed box.
  if (!entry || entry->points.empty()) {
    painter.restore();
    return;
  }
  QPen pen(ColorFromRef(entry->color));
  pen.setWidth(entry->penWidth);
  painter.setPen(pen);
  const int left = rc.left();
  const int top = rc.top();
  // One past the last pixel column, as `rc.right()` would be one less.
  const int right = rc.left() + rc.width();
  const int bottom = rc.top() + rc.height();
  const QRect inner(QPoint(left + kInset, top + kInset), QPoint(right - kInset, bottom - kInset));
  const std::vector<CDPoint>& pts = entry->points;

  switch (entry->kind) {
    case CPaintBase::kLine:
    case CPaintBase::kArrow:
    case CPaintBase::kDoubleArrow: {
      if (pts.size() < 2) break;
      // The preview keeps only the direction of the line, not its slope: the first point goes to
      // the corner it lies towards. Example: points (0, 0) and (5, -3) give leftward and downward
      // FALSE and TRUE, so p0 is at the top left and p1 at the bottom right.
      const bool leftward = pts[0].x - pts[1].x > 0;
      const bool downward = pts[0].y - pts[1].y > 0;
      const QPoint p0(leftward ? right - kInset : left + kInset,
                      downward ? top + kInset : bottom - kInset);
      const QPoint p1(leftward ? left + kInset : right - kInset,
                      downward ? bottom - kInset : top + kInset);
      painter.drawLine(p0, p1);
      // The single head goes at p1, the second point, as in the drawn arrow.
      if (entry->kind != CPaintBase::kLine) DrawHeadPixels(painter, p1, p0);
      if (entry->kind == CPaintBase::kDoubleArrow) DrawHeadPixels(painter, p0, p1);
      break;
    }
    case CPaintBase::kRect:
      painter.drawRect(inner);
      break;
    case CPaintBase::kRoundRect:
      // Each radius is half of half the inner width or height, with integer halving first.
      // Example: a 200 by 100 box gives |(-200 + 20) / 2| / 2 = 45 and |(-100 + 20) / 2| / 2 = 20.
      painter.drawRoundedRect(QRectF(inner), std::abs((left - right + 2 * kInset) / 2) / 2.0,
                              std::abs((top - bottom + 2 * kInset) / 2) / 2.0, Qt::AbsoluteSize);
      break;
    case CPaintBase::kCircle: {
      // The diameter is the inner height, so the circle fills the box from top to bottom inset.
      // Example: height 100 gives d = 80, spanning x from left + 40 to left + 120.
      const int d = bottom - top - 2 * kInset;
      painter.drawEllipse(
          QRect(QPoint(left + d / 2, top + kInset), QPoint(left + d / 2 + d, bottom - kInset)));
      break;
    }
    case CPaintBase::kText: {
      QFont font = QGuiApplication::font();
      font.setPixelSize(CPaintText::kPixelSize);
      painter.setFont(font);
      const QFontMetrics metrics(font);
      const int cx = metrics.horizontalAdvance(entry->text);
      const int w = right - left - 2 * kInset;
      // Centred in the inner width when the text fits; a wider text starts at the box's left edge
      // instead.
      const int x = w > cx ? left + (w - cx) / 2 + kInset : left;
      // The top of the text sits at the vertical middle of the box.
      const int y = top + (bottom - top) / 2;
      // An opaque white background behind the text.
      painter.setBackgroundMode(Qt::OpaqueMode);
      painter.setBackground(Qt::white);
      painter.drawText(QRect(QPoint(x, y), QSize(cx, metrics.height())),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, entry->text);
      break;
    }
    case CPaintBase::kPolygon: {
      // Cached on the entry through cornersComputed, which is why the entry is not const here.
      entry->ComputeBounds();
      CTransfer none;
      // Without a document a default transform is used.
      const CTransfer& transfer = m_document ? m_document->GetActiveSpace()->GetTransfer() : none;
      const int width = inner.width();
      const int height = inner.height();
      // The inner box size in world units. Dividing it by the entry's span gives the scale that
      // stretches the polygon's bounds to fill the box on each axis separately.
      const CDPoint extent = transfer.LogicalToWorld(width, height);
      const double spanX = static_cast<double>(entry->largest.x) - entry->smallest.x;
      const double spanY = static_cast<double>(entry->largest.y) - entry->smallest.y;
      // A zero span would divide by zero, so that axis gets scale 0 and is centred below.
      const double sx = spanX != 0.0 ? extent.x / spanX : 0.0;
      const double sy = spanY != 0.0 ? extent.y / spanY : 0.0;
      QPolygon line;
      for (const CDPoint& p : pts) {
        // x is measured from the smallest x. smallest.y is kept for the negated y, so it is added
        // here, and the logical y is negated back below.
        const CDPoint q(static_cast<float>((p.x - entry->smallest.x) * sx),
                        static_cast<float>((p.y + entry->smallest.y) * sy));
        const QPoint l = transfer.WorldToLogical(q);
        // No extent on an axis: the middle of the box on that axis. A point
        // far outside the box is drawn as far outside.
        const int64_t px = spanX != 0.0 ? int64_t{l.x()} + kInset : width / 2 + kInset;
        const int64_t py = spanY != 0.0 ? -int64_t{l.y()} + kInset : height / 2 + kInset;
        line << QPoint(CPaintBase::ClampToScreen(static_cast<double>(left + px)),
                       CPaintBase::ClampToScreen(static_cast<double>(top + py)));
      }
      painter.drawPolyline(line);
      break;
    }
    default:
      break;
  }
  painter.restore();
}
