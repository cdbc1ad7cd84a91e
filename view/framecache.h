#pragma once
// A frame kept drawn from one paint to the next. Each update first signs
// the whole painting tile by tile (see CPaintSignature), which costs a
// fraction of drawing it, and then draws again only where a tile's
// signature changed: an edit at one place of a large drawing redraws that
// place alone. The pixels are those of drawing the whole frame anew.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class CPaintSignature;

class CFrameCache {
 public:
  // Draws the frame with `painter` (its transform the identity, in device
  // independent pixels) so that every pixel within `limit` comes out right,
  // on a device that is white within `limit` and holds anything outside it.
  // It may skip whatever lies wholly outside `limit`. The same state of
  // what is drawn must give the same drawing calls.
  using PaintFunction = std::function<void(QPainter& painter, const QRect& limit)>;

  CFrameCache();
  ~CFrameCache();
  CFrameCache(const CFrameCache&) = delete;
  CFrameCache& operator=(const CFrameCache&) = delete;

  // Brings the kept frame of `size` device independent pixels at `ratio`
  // device pixels each up to what `paint` draws now, and returns it.
  const QImage& Update(const QSize& size, double ratio, const PaintFunction& paint);
  // Forgets the kept frame: the next update draws it whole.
  void Clear();
  // What the last update drew again, device pixels of the frame.
  const QRegion& Redrawn() const { return m_redrawn; }

 private:
  // Draws the frame again within `box` (device pixels) and copies that part
  // into the kept frame.
  void Redraw(const QRect& box, const PaintFunction& paint);

  QImage m_frame;
  QImage m_scratch;
  std::unique_ptr<CPaintSignature> m_signature;
  std::vector<uint64_t> m_tiles;
  bool m_valid = false;
  QRegion m_redrawn;
};
