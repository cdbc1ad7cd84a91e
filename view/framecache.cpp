#include "view/framecache.h"

#include <sys/mman.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "geometry/paintsignature.h"

namespace {

// An image for a whole frame. Frames are large, so where the system offers
// huge pages the image asks for them: the first drawing of a frame then
// takes a handful of page faults instead of one per 4 KiB.
QImage FrameImage(const QSize& pixels, double ratio) {
  constexpr size_t kHugePage = size_t{2} << 20;
  const qsizetype bytesPerLine = static_cast<qsizetype>(pixels.width()) * 4;
  const size_t bytes = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(pixels.height());
  QImage image;
  if (!pixels.isEmpty() && bytes >= kHugePage) {
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (void* data = std::aligned_alloc(kHugePage, rounded)) {
#ifdef MADV_HUGEPAGE
      madvise(data, rounded, MADV_HUGEPAGE);
#endif
      image = QImage(static_cast<uchar*>(data), pixels.width(), pixels.height(), bytesPerLine,
                     QImage::Format_ARGB32_Premultiplied, std::free, data);
    }
  }
  if (image.isNull()) image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

// `box` (device pixels) of `image` made white.
void FillWhite(QImage& image, const QRect& box) {
  const QRect r = box.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + r.left();
    std::fill(line, line + r.width(), qRgba(255, 255, 255, 255));
  }
}

void CopyBox(const QImage& from, QImage& to, const QRect& box) {
  const QRect r = box.intersected(to.rect());
  const size_t bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(reinterpret_cast<QRgb*>(to.scanLine(y)) + r.left(),
                reinterpret_cast<const QRgb*>(from.constScanLine(y)) + r.left(), bytes);
}

// The device independent rectangle that holds the device pixels of `box`.
QRect Independent(const QRect& box, double ratio) {
  if (ratio == 1.0) return box;
  return QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio)
      .toAlignedRect();
}

// Boxes (in tiles) that hold `rects` (in tiles), two joined whenever the
// box of both leaves out little more than `slack` tiles: each box is drawn
// in one pass, and every pass walks the drawing once.
std::vector<QRect> Clusters(std::vector<QRect> rects, int slack) {
  const auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
  constexpr size_t kMostRects = 64;
  if (rects.size() > kMostRects) {
    QRect all;
    for (const QRect& r : rects) all |= r;
    return {all};
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        const QRect both = rects[i] | rects[j];
        if (area(both) <= area(rects[i]) + area(rects[j]) + slack) {
          rects[i] = both;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
  }
  return rects;
}

}  // namespace

CFrameCache::CFrameCache() = default;
CFrameCache::~CFrameCache() = default;

void CFrameCache::Clear() { m_valid = false; }

const QImage& CFrameCache::Update(const QSize& size, double ratio, const PaintFunction& paint) {
  const QSize pixels(static_cast<int>(std::lround(size.width() * ratio)),
                     static_cast<int>(std::lround(size.height() * ratio)));
  if (m_frame.size() != pixels || m_frame.devicePixelRatio() != ratio || !m_signature) {
    m_frame = FrameImage(pixels, ratio);
    // Filled before it is read: nothing to copy.
    m_ground = FrameImage(pixels, ratio);
    m_scratch = QImage();
    m_signature = std::make_unique<CPaintSignature>(pixels, m_frame);
    m_valid = false;
  }
  m_redrawn = QRegion();
  if (pixels.isEmpty()) return m_frame;

  const QRect whole(QPoint(0, 0), size);
  for (int layer = 0; layer < kLayers; ++layer) {
    m_signature->Clear();
    {
      QPainter painter(m_signature.get());
      paint(painter, whole, layer);
    }
    m_now[layer] = m_signature->Tiles();
  }
  if (!m_valid || m_tiles[0].size() != m_now[0].size()) {
    for (int layer = 0; layer < kLayers; ++layer) m_tiles[layer].swap(m_now[layer]);
    m_valid = true;
    m_redrawn = QRegion(m_frame.rect());
    FillWhite(m_ground, m_ground.rect());
    {
      QPainter painter(&m_ground);
      paint(painter, whole, 0);
    }
    CopyBox(m_ground, m_frame, m_frame.rect());
    QPainter painter(&m_frame);
    paint(painter, whole, 1);
    return m_frame;
  }
  // Changed tiles, as runs along each row of tiles: those whose ground
  // changed, and all that changed. The ground is drawn again only in the
  // boxes of its own runs, so that a grid line shifting across the room
  // does not draw the cells under it again.
  std::vector<QRect> groundRuns, runs;
  const int columns = m_signature->Columns();
  const auto extend = [](std::vector<QRect>& list, int column, int row) {
    if (!list.empty() && list.back().top() == row && list.back().right() == column - 1)
      list.back().setRight(column);
    else
      list.emplace_back(column, row, 1, 1);
  };
  for (size_t i = 0; i < m_now[0].size(); ++i) {
    const bool groundChanged = m_now[0][i] != m_tiles[0][i];
    if (!groundChanged && m_now[1][i] == m_tiles[1][i]) continue;
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    m_redrawn += m_signature->TileRect(static_cast<int>(i));
    if (groundChanged) extend(groundRuns, column, row);
    extend(runs, column, row);
  }
  for (int layer = 0; layer < kLayers; ++layer) m_tiles[layer].swap(m_now[layer]);
  constexpr int kSlackTiles = 8;
  constexpr int kTile = CPaintSignature::kTile;
  const auto tilePixels = [this](const QRect& box) {
    return QRect(box.x() * kTile, box.y() * kTile, box.width() * kTile, box.height() * kTile)
        .intersected(m_frame.rect());
  };
  // The ground first, everywhere it changed; then the top over the ground
  // wherever anything changed.
  for (const QRect& box : Clusters(std::move(groundRuns), kSlackTiles))
    RedrawGround(tilePixels(box), paint);
  for (const QRect& box : Clusters(std::move(runs), kSlackTiles)) RedrawTop(tilePixels(box), paint);
  return m_frame;
}

void CFrameCache::RedrawGround(const QRect& box, const PaintFunction& paint) {
  PrepareScratch();
  const double ratio = m_frame.devicePixelRatio();
  // Drawn on a frame of its own: what is drawn near the box may spill over
  // it, and the pixels beside it stay as they are.
  const QRect limit = Independent(box, ratio);
  const QRect pixels =
      QRectF(limit.x() * ratio, limit.y() * ratio, limit.width() * ratio, limit.height() * ratio)
          .toAlignedRect()
          .intersected(m_frame.rect());
  FillWhite(m_scratch, pixels);
  {
    QPainter painter(&m_scratch);
    paint(painter, limit, 0);
  }
  CopyBox(m_scratch, m_ground, box);
}

void CFrameCache::RedrawTop(const QRect& box, const PaintFunction& paint) {
  PrepareScratch();
  const QRect limit = Independent(box, m_frame.devicePixelRatio());
  CopyBox(m_ground, m_scratch, box);
  {
    QPainter painter(&m_scratch);
    paint(painter, limit, 1);
  }
  CopyBox(m_scratch, m_frame, box);
}

void CFrameCache::PrepareScratch() {
  if (m_scratch.size() != m_frame.size()) {
    m_scratch = FrameImage(m_frame.size(), m_frame.devicePixelRatio());
  }
}
