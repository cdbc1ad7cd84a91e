#pragma once
// A frame kept drawn from one paint to the next. Each update first signs
// the whole painting tile by tile (see CPaintSignature), which costs a
// fraction of drawing it, and then draws again only where a tile's
// signature changed: an edit at one place of a large drawing redraws that
// place alone. The painting comes in two layers, a ground and a top drawn
// over it; the ground is kept as well, so that where only the top changed
// the ground is not drawn again. The pixels are those of drawing the whole
// frame anew.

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
  // Draws layer `layer` of the frame (0 the ground, 1 the top) with
  // `painter` (its transform the identity, in device independent pixels) so
  // that every pixel within `limit` comes out right, on a device that holds
  // within `limit` white for the ground and the ground for the top, and
  // anything outside it. It may skip whatever lies wholly outside `limit`.
  // The same state of what is drawn must give the same drawing calls.
  using PaintFunction = std::function<void(QPainter& painter, const QRect& limit, int layer)>;
  static constexpr int kLayers = 2;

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
  // Draws the frame again within `box` (device pixels), the ground too when
  // `ground`, and copies that part into the kept frame.
  // The ground layer of `box` (device pixels) drawn again into the kept ground.
  void RedrawGround(const QRect& box, const PaintFunction& paint);
  // The top layer of `box` drawn again over the kept ground into the frame.
  void RedrawTop(const QRect& box, const PaintFunction& paint);
  void PrepareScratch();

  QImage m_frame;
  QImage m_ground;
  QImage m_scratch;
  std::unique_ptr<CPaintSignature> m_signature;
  // The signatures of each layer as kept, and as drawn now.
  std::vector<uint64_t> m_tiles[kLayers];
  std::vector<uint64_t> m_now[kLayers];
  bool m_valid = false;
  QRegion m_redrawn;
};
