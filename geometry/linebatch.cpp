#include "geometry/linebatch.h"

#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// An axis-parallel line: the coordinate it lies on and its extent along it.
struct Span {
  double at;
  double from;
  double to;
  bool operator<(const Span& o) const { return at < o.at || (at == o.at && from < o.from); }
};

// What the batches of one thread keep between paints: line lists of
// batches that ended (several batches may be open at once) and the working
// lists of a flush (one flush runs at a time).
struct Kept {
  std::vector<std::vector<QLineF>> lines;
  std::vector<Span> horizontal, vertical;
  std::vector<QLineF> other;
  std::vector<uint32_t> order, count;
  std::vector<uint64_t> keyed, spare;
  std::vector<QRect> rects;
  std::vector<QLineF> stroked;
};
// Line lists kept for later batches; one more is let go.
constexpr size_t kKeptLists = 16;

Kept& KeptByThread() {
  thread_local Kept kept;
  return kept;
}

}  // namespace

CLineBatch::CLineBatch(QPainter& painter, const QPen& pen)
    : m_painter(painter), m_pen(pen), m_merging(Mergeable()) {
  // The largest list kept: a batch of many lines grows no more once it has
  // been drawn before.
  Kept& kept = KeptByThread();
  if (!kept.lines.empty()) {
    auto largest =
        std::max_element(kept.lines.begin(), kept.lines.end(),
                         [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    m_lines.swap(*largest);
    kept.lines.erase(largest);
  }
}

CLineBatch::~CLineBatch() {
  Flush();
  Kept& kept = KeptByThread();
  const size_t capacity = m_lines.capacity();
  if (capacity == 0 || kept.lines.size() >= kKeptLists) return;
  // Kept while all the lists kept hold no more than twice the largest of
  // them: paints that open several large batches at once would otherwise
  // leave one list of the drawing's size behind for each of them, paint
  // after paint, until kKeptLists such lists are kept.
  size_t total = capacity, largest = capacity;
  for (const std::vector<QLineF>& list : kept.lines) {
    total += list.capacity();
    largest = std::max(largest, list.capacity());
  }
  if (total > 2 * largest) return;
  m_lines.clear();
  kept.lines.push_back(std::move(m_lines));
}

void CLineBatch::AddPolygon(const QPointF* points, int count) {
  if (count < 2) return;
  for (int i = 0; i + 1 < count; ++i) m_lines.emplace_back(points[i], points[i + 1]);
  m_lines.emplace_back(points[count - 1], points[0]);
  if (m_lines.size() >= m_compactAt) Compact();
}

namespace {

// The order of `spans` by the line they lie on, then by where they start,
// into `order`. Whole coordinates, which the drawing gives, are sorted by
// their digits (a few linear passes); others by comparison.
void SpanOrder(const std::vector<Span>& spans, Kept& kept) {
  std::vector<uint32_t>& order = kept.order;
  order.resize(spans.size());
  const auto byComparison = [&] {
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&spans](uint32_t a, uint32_t b) { return spans[a] < spans[b]; });
  };
  if (spans.size() < 64 || spans.size() > UINT32_MAX) return byComparison();
  double loAt = spans[0].at, hiAt = loAt, loFrom = spans[0].from, hiFrom = loFrom;
  for (const Span& s : spans) {
    loAt = std::min(loAt, s.at);
    hiAt = std::max(hiAt, s.at);
    loFrom = std::min(loFrom, s.from);
    hiFrom = std::max(hiFrom, s.from);
  }
  // Within +-2^53 a double converts to a whole number and back unchanged
  // exactly when it is whole.
  constexpr double kRange = 9.0e15;
  if (!(loAt > -kRange && hiAt < kRange && loFrom > -kRange && hiFrom < kRange) ||
      !(hiAt - loAt < 65536.0 * 65536.0) || !(hiFrom - loFrom < 65536.0 * 65536.0))
    return byComparison();
  bool whole = true;
  for (const Span& s : spans)
    whole &= s.at == static_cast<double>(static_cast<int64_t>(s.at)) &&
             s.from == static_cast<double>(static_cast<int64_t>(s.from));
  const auto bitsFor = [](uint64_t v) {
    int bits = 0;
    while (v >> bits) ++bits;
    return bits;
  };
  const int fromBits = bitsFor(static_cast<uint64_t>(hiFrom - loFrom));
  const int keyBits = fromBits + bitsFor(static_cast<uint64_t>(hiAt - loAt));
  if (!whole || keyBits > 32) return byComparison();
  // The key in the upper half, the span's index in the lower one.
  std::vector<uint64_t>& keyed = kept.keyed;
  std::vector<uint64_t>& other = kept.spare;
  keyed.resize(spans.size());
  other.resize(spans.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    const uint64_t at = static_cast<uint64_t>(spans[i].at - loAt);
    const uint64_t from = static_cast<uint64_t>(spans[i].from - loFrom);
    keyed[i] = (((at << fromBits) | from) << 32) | i;
  }
  // Least significant digit first: each pass keeps the order of the last
  // among equal digits. Digits of up to 13 bits: two passes for the usual
  // keys of a drawing a few thousand units across.
  const int passes = std::max(1, (keyBits + 12) / 13);
  const int digitBits = std::max(1, (keyBits + passes - 1) / passes);
  const uint64_t mask = (uint64_t{1} << digitBits) - 1;
  std::vector<uint32_t>& count = kept.count;
  count.resize(static_cast<size_t>(mask) + 1);
  for (int shift = 32; shift < 32 + keyBits; shift += digitBits) {
    std::fill(count.begin(), count.end(), 0);
    for (uint64_t k : keyed) ++count[(k >> shift) & mask];
    uint32_t sum = 0;
    for (uint32_t& c : count) {
      const uint32_t n = c;
      c = sum;
      sum += n;
    }
    for (uint64_t k : keyed) other[count[(k >> shift) & mask]++] = k;
    keyed.swap(other);
  }
  for (size_t i = 0; i < keyed.size(); ++i) order[i] = static_cast<uint32_t>(keyed[i]);
}

// Horizontal and vertical lines lying on one another (the shared edges of
// neighbouring cells, the pieces of one grid line) become one line each;
// other lines stay as they are.
void MergeAxisLines(std::vector<QLineF>& lines, Kept& kept) {
  std::vector<Span>& horizontal = kept.horizontal;
  std::vector<Span>& vertical = kept.vertical;
  std::vector<QLineF>& other = kept.other;
  horizontal.clear();
  vertical.clear();
  other.clear();
  for (const QLineF& l : lines) {
    if (l.y1() == l.y2())
      horizontal.push_back({l.y1(), std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())});
    else if (l.x1() == l.x2())
      vertical.push_back({l.x1(), std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2())});
    else
      other.push_back(l);
  }
  lines.swap(other);
  const auto merge = [&lines, &kept](std::vector<Span>& spans, bool isHorizontal) {
    if (spans.empty()) return;
    SpanOrder(spans, kept);
    const std::vector<uint32_t>& order = kept.order;
    for (size_t i = 0; i < order.size();) {
      Span run = spans[order[i++]];
      while (i < order.size() && spans[order[i]].at == run.at && spans[order[i]].from <= run.to)
        run.to = std::max(run.to, spans[order[i++]].to);
      if (isHorizontal)
        lines.emplace_back(run.from, run.at, run.to, run.at);
      else
        lines.emplace_back(run.at, run.from, run.at, run.to);
    }
  };
  merge(horizontal, true);
  merge(vertical, false);
}

}  // namespace

bool CLineBatch::Mergeable() const {
  return m_pen.style() == Qt::SolidLine && m_pen.color().alpha() == 255;
}

void CLineBatch::Compact() {
  if (Mergeable()) MergeAxisLines(m_lines, KeptByThread());
  Forget();
  // Lines that do not merge are let grow: merged again only when they have
  // doubled, which keeps the merging linear in the lines added.
  m_compactAt = std::max<size_t>(kCompactAt, 2 * m_lines.size());
}

void CLineBatch::Flush() {
  Forget();
  if (m_lines.empty()) return;
  const QTransform transform = m_painter.worldTransform();
  const bool simple = transform.type() <= QTransform::TxScale && !m_pen.isCosmetic() &&
                      m_pen.style() == Qt::SolidLine &&
                      !m_painter.testRenderHint(QPainter::Antialiasing);
  const double scale = std::sqrt(std::fabs(transform.determinant()));
  const double width = std::max(1.0, m_pen.widthF()) * scale;
  // Solid opaque lines look the same drawn once where they overlap.
  Kept& kept = KeptByThread();
  if (Mergeable()) MergeAxisLines(m_lines, kept);
  // A pen of at most one device pixel is drawn thin by the raster engine.
  if (simple && m_pen.widthF() * scale <= 1.0 && DrawThin()) {
    m_lines.clear();
    return;
  }
  if (!simple || width > kMaxEmulatedWidth || m_pen.widthF() * scale <= 1.0) {
    m_painter.save();
    m_painter.setPen(m_pen);
    m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_painter.restore();
    m_lines.clear();
    return;
  }
  // One-pixel lines in device space, side by side across each line.
  const int strands = std::max(1, static_cast<int>(std::lround(width)));
  QPen pen(m_pen.color());
  pen.setCosmetic(true);
  pen.setWidth(1);
  m_painter.save();
  m_painter.resetTransform();
  DrawStrands(pen, transform, strands);
  m_painter.restore();
  m_lines.clear();
}

void CLineBatch::ClipToDevice() {
  // The raster engine writes the pixels of one-pixel lines of a pen of full
  // opacity straight into the image only under a rectangular clip; the
  // device's own rectangle leaves every pixel as it was.
  const QPaintDevice* target = m_painter.device();
  const QPaintEngine* engine = m_painter.paintEngine();
  if (target && engine && engine->type() == QPaintEngine::Raster) {
    const QTransform transform = m_painter.worldTransform();
    m_painter.resetTransform();
    m_painter.setClipRect(QRect(0, 0, target->width(), target->height()), Qt::IntersectClip);
    m_painter.setWorldTransform(transform);
  }
}

bool CLineBatch::DrawThin() {
  // The raster engine draws a pen thinner than a device pixel one pixel wide
  // with its colour weakened by the width (its "opacity", in 256ths). The
  // same pixels come from a one-pixel cosmetic pen of the weakened colour,
  // which the engine draws several times faster. Only where the result is
  // known to be the same to the bit: an even scale, an opaque colour that
  // weakens to one the engine keeps exactly, and an image of 8-bit ARGB.
  const QPaintEngine* engine = m_painter.paintEngine();
  const QImage* image = engine && engine->type() == QPaintEngine::Raster
                            ? dynamic_cast<const QImage*>(engine->paintDevice())
                            : nullptr;
  if (!image ||
      (image->format() != QImage::Format_ARGB32_Premultiplied &&
       image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32))
    return false;
  // The engine's scale is that of the whole mapping to device pixels (the
  // device's pixel ratio included).
  const QTransform transform = m_painter.deviceTransform();
  if (transform.m12() != 0.0 || transform.m21() != 0.0 ||
      std::fabs(transform.m11()) != std::fabs(transform.m22()))
    return false;
  const double width = m_pen.widthF();
  // Channels all 0 or 255 (black, white, the primaries) keep the weakened
  // colour exact at any precision the engine works in.
  const QRgb rgb = m_pen.color().rgba();
  for (int shift = 0; shift < 24; shift += 8)
    if (((rgb >> shift) & 0xff) != 0 && ((rgb >> shift) & 0xff) != 0xff) return false;
  // Under a clip of its own the engine may weaken the colour with other
  // arithmetic: left to it.
  if (m_painter.hasClipping()) return false;
  if (!(width > 0.0) || m_pen.color().alpha() != 255 || m_painter.opacity() != 1.0 ||
      m_painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const double scale =
      transform.type() <= QTransform::TxTranslate ? 1.0 : std::fabs(transform.m11());
  if (width * scale > 1.0) return false;
  const int opacity = std::clamp(static_cast<int>(256 * width * scale), 0, 256);
  const uint coverage = static_cast<uint>((255 * opacity) >> 8);
  // The pixel of the pen's colour at that coverage, premultiplied.
  const QRgb full = qPremultiply(m_pen.color().rgba64()).toArgb32();
  QRgb weak = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint t = ((full >> shift) & 0xff) * coverage;
    weak |= static_cast<QRgb>(((t + (t >> 8) + 0x80) >> 8) & 0xff) << shift;
  }
  const QColor colour = QColor::fromRgba(qUnpremultiply(weak));
  if (qPremultiply(colour.rgba64()).toArgb32() != weak) return false;
  QPen pen(m_pen);
  pen.setColor(colour);
  pen.setWidth(1);
  pen.setCosmetic(true);
  m_painter.save();
  DrawOnePixel(pen, m_lines);
  m_painter.restore();
  return true;
}

namespace {

// The pixels the raster engine's one-pixel stroke (with caps) gives the line
// from `a` to `b` (device coordinates) when they form a row or a column of
// pixels: false for a slanted line. `rect` is empty when no pixel is drawn.
// `device` is the device's rectangle, outside of which the engine first cuts
// the line.
bool AxisPixels(QPointF a, QPointF b, const QRect& device, QRect& rect) {
  rect = QRect();
  if (a.y() != b.y() && a.x() != b.x()) return false;
  const double xmin = device.left() - 1, xmax = device.right() + 2;
  const double ymin = device.top() - 1, ymax = device.bottom() + 2;
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  // The engine's cut of a row or column to the enlarged device rectangle.
  if (y1 == y2) {
    if ((y1 < ymin && y2 <= ymin) || (y1 > ymax && y2 >= ymax)) return true;
    if ((x1 < xmin && x2 <= xmin) || (x1 > xmax && x2 >= xmax)) return true;
    x1 = std::clamp(x1, xmin, xmax);
    x2 = std::clamp(x2, xmin, xmax);
  } else {
    if ((x1 < xmin && x2 <= xmin) || (x1 > xmax && x2 >= xmax)) return true;
    if ((y1 < ymin && y2 <= ymin) || (y1 > ymax && y2 >= ymax)) return true;
    y1 = std::clamp(y1, ymin, ymax);
    y2 = std::clamp(y2, ymin, ymax);
  }
  // 26.6 fixed point, cut toward zero, as the engine converts.
  int fx1 = static_cast<int>(x1 * 64.), fy1 = static_cast<int>(y1 * 64.);
  int fx2 = static_cast<int>(x2 * 64.), fy2 = static_cast<int>(y2 * 64.);
  const int dx = std::abs(fx2 - fx1), dy = std::abs(fy2 - fy1);
  if (dx < dy) {
    if (fx1 != fx2) return false;
    if (fy1 > fy2) std::swap(fy1, fy2);
    // Caps add half a pixel at each end.
    const int y = fy1 >> 6, ys = (fy2 + 64) >> 6;
    if (y != ys) rect = QRect(QPoint(fx1 >> 6, y), QPoint(fx1 >> 6, ys - 1));
  } else {
    if (dx == 0) return true;
    if (fy1 != fy2) return false;
    if (fx1 > fx2) std::swap(fx1, fx2);
    const int x = fx1 >> 6, xs = (fx2 + 64) >> 6;
    if (x != xs) rect = QRect(QPoint(x, fy1 >> 6), QPoint(xs - 1, fy1 >> 6));
  }
  return true;
}

}  // namespace

bool CLineBatch::FillsRects(const QPen& pen, QPoint& offset) {
  const QPaintEngine* engine = m_painter.paintEngine();
  const QPaintDevice* target = m_painter.device();
  const QTransform world = m_painter.worldTransform();
  m_painter.resetTransform();
  const QTransform toDevice = m_painter.deviceTransform();
  m_painter.setWorldTransform(world);
  if (!engine || engine->type() != QPaintEngine::Raster || !target ||
      pen.capStyle() == Qt::FlatCap || pen.style() != Qt::SolidLine ||
      m_painter.testRenderHint(QPainter::Antialiasing) ||
      toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
      toDevice.dy() != std::floor(toDevice.dy()) || target->devicePixelRatio() != 1.0)
    return false;
  offset = QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
  return true;
}

void CLineBatch::DrawOnePixel(const QPen& pen, const std::vector<QLineF>& lines) {
  const bool clipped = m_painter.hasClipping();
  m_painter.setPen(pen);
  ClipToDevice();
  // Rows and columns of pixels are filled as rectangles, which the engine
  // does far faster than it strokes them; the pixels are the same.
  QPoint offset;
  if (!FillsRects(pen, offset)) {
    m_painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    return;
  }
  const QPaintDevice* target = m_painter.device();
  const QTransform toDevice = m_painter.deviceTransform();
  const QRect device(0, 0, target->width(), target->height());
  const int ox = offset.x(), oy = offset.y();
  // A colour that is not opaque is blended span by span, one span per row,
  // and the engine hands many spans to other threads: columns of it are left
  // to the stroke, which writes their pixels straight.
  const bool opaque = pen.color().alpha() == 255;
  Kept& kept = KeptByThread();
  std::vector<QRect>& rects = kept.rects;
  std::vector<QLineF>& stroked = kept.stroked;
  rects.clear();
  stroked.clear();
  for (const QLineF& line : lines) {
    QRect rect;
    if (line.p1() == line.p2()) {
      // A line of no length is the one pixel its point rounds to.
      const QPointF p = toDevice.map(line.p1());
      rect = QRect(qRound(p.x()), qRound(p.y()), 1, 1);
    } else if (!AxisPixels(toDevice.map(line.p1()), toDevice.map(line.p2()), device, rect) ||
               (!opaque && rect.height() > 1)) {
      stroked.push_back(line);
      continue;
    }
    if (!rect.isEmpty()) rects.push_back(rect.translated(-ox, -oy));
  }
  if (!stroked.empty()) m_painter.drawLines(stroked.data(), static_cast<int>(stroked.size()));
  FillRects(pen.color(), rects, offset, clipped);
}

void CLineBatch::DrawStrands(const QPen& pen, const QTransform& transform, int strands) {
  // With no world transform the painter's coordinates are device pixels but
  // for a whole offset.
  QPoint offset;
  const bool fills = FillsRects(pen, offset);
  const bool clipped = m_painter.hasClipping();
  m_painter.setPen(pen);
  ClipToDevice();
  const QPaintDevice* target = m_painter.device();
  const QRect device = fills ? QRect(0, 0, target->width(), target->height()) : QRect();
  const int ox = offset.x(), oy = offset.y();
  const bool opaque = pen.color().alpha() == 255;
  Kept& kept = KeptByThread();
  std::vector<QRect>& rects = kept.rects;
  std::vector<QLineF>& stroked = kept.stroked;
  rects.clear();
  stroked.clear();
  // The mapping is a scale and a shift at most (m11 x + dx, as the
  // transform maps points).
  const double m11 = transform.m11(), m22 = transform.m22();
  const double dx = transform.dx(), dy = transform.dy();
  const double first = -(strands - 1) / 2.0;
  for (const QLineF& line : m_lines) {
    const double x1 = m11 * line.x1() + dx, y1 = m22 * line.y1() + dy;
    const double x2 = m11 * line.x2() + dx, y2 = m22 * line.y2() + dy;
    const bool steep = std::fabs(x2 - x1) < std::fabs(y2 - y1);
    for (int i = 0; i < strands; ++i) {
      // Each strand at whole pixels, as a point rounds to its pixel.
      const double shift = i + first;
      const QPoint a = steep ? QPoint(qRound(x1 + shift), qRound(y1 + 0.0))
                             : QPoint(qRound(x1 + 0.0), qRound(y1 + shift));
      const QPoint b = steep ? QPoint(qRound(x2 + shift), qRound(y2 + 0.0))
                             : QPoint(qRound(x2 + 0.0), qRound(y2 + shift));
      QRect rect;
      if (!fills) {
        stroked.emplace_back(QPointF(a), QPointF(b));
        continue;
      }
      if (a == b) {
        rect = QRect(a.x(), a.y(), 1, 1);
      } else if (!AxisPixels(QPointF(a.x() + ox, a.y() + oy), QPointF(b.x() + ox, b.y() + oy),
                             device, rect) ||
                 (!opaque && rect.height() > 1)) {
        stroked.emplace_back(QPointF(a), QPointF(b));
        continue;
      } else {
        rect.translate(-ox, -oy);
      }
      if (!rect.isEmpty()) rects.push_back(rect);
    }
  }
  if (!stroked.empty()) m_painter.drawLines(stroked.data(), static_cast<int>(stroked.size()));
  FillRects(pen.color(), rects, offset, clipped);
}

void CLineBatch::FillRects(const QColor& colour, const std::vector<QRect>& rects,
                           const QPoint& offset, bool clipped) {
  if (rects.empty()) return;
  // An opaque colour on an image of 32-bit pixels with nothing but the
  // device's own clip: the pixels the engine's fill would write, written
  // straight into the image it paints on.
  QImage* image = dynamic_cast<QImage*>(m_painter.device());
  const QPaintEngine* engine = m_painter.paintEngine();
  if (!clipped && image && engine && engine->paintDevice() == image && colour.alpha() == 255 &&
      m_painter.opacity() == 1.0 &&
      m_painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
      (image->format() == QImage::Format_ARGB32_Premultiplied ||
       image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32)) {
    const QRgb pixel = qPremultiply(colour.rgba64()).toArgb32();
    // The engine writes into the image's memory as it is, shared or not.
    uchar* const bits = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const QRect bounds = image->rect();
    for (const QRect& r : rects) {
      const QRect box = r.translated(offset).intersected(bounds);
      if (box.isEmpty()) continue;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride) + box.left();
        std::fill(line, line + box.width(), pixel);
      }
    }
    return;
  }
  const QTransform world = m_painter.worldTransform();
  m_painter.resetTransform();
  m_painter.setPen(Qt::NoPen);
  m_painter.setBrush(colour);
  m_painter.drawRects(rects.data(), static_cast<int>(rects.size()));
  m_painter.setWorldTransform(world);
}
