/*
 * Turns every QPainter call on a CPaintSignature into 64-bit keys mixed into the device's tiles,
 * and lets large layers sum their own item keys per tile through CSignedItems. QPainter reports
 * state changes to the engine's updateState, which only marks them dirty. Each draw call first
 * runs Refresh, which rehashes just the changed parts of the state into one state key and
 * recomputes the stroke reach. The call's key is then that state key, its Kind and its geometry,
 * mixed into every tile of its device box grown by the reach. Tiles mix keys in call order, while
 * CSignedItems adds keys up so item order does not matter, and mixes each sum into the tiles once
 * in Finish.
 */
#include "geometry/paintsignature.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "geometry/transfer.h"
#include "platform/units.h"

namespace {

using Hasher = CPaintSignature::Key;

// Kinds of drawing call, so that the same numbers drawn differently differ.
enum Kind : uint64_t {
  kLine = 1,
  kRect,
  kEllipse,
  kPath,
  kPoint,
  kPolygon,
  kPixmap,
  kTiledPixmap,
  kImage,
  kText
};

// Hashes style, colour and brush transform, then for gradients their type, spread, stops and the
// geometry of the linear, radial or conical kind. Other gradient types add only type, spread and
// stops.
uint64_t BrushKey(const QBrush& brush) {
  Hasher h;
  h.Add(static_cast<int>(brush.style())).Add(brush.color()).Add(brush.transform());
  if (const QGradient* gradient = brush.gradient()) {
    h.Add(static_cast<int>(gradient->type())).Add(static_cast<int>(gradient->spread()));
    for (const auto& stop : gradient->stops()) h.Add(stop.first).Add(stop.second);
    if (gradient->type() == QGradient::LinearGradient) {
      const auto* linear = static_cast<const QLinearGradient*>(gradient);
      h.Add(linear->start()).Add(linear->finalStop());
    } else if (gradient->type() == QGradient::RadialGradient) {
      const auto* radial = static_cast<const QRadialGradient*>(gradient);
      h.Add(radial->center()).Add(radial->focalPoint()).Add(radial->radius());
    } else if (gradient->type() == QGradient::ConicalGradient) {
      const auto* conical = static_cast<const QConicalGradient*>(gradient);
      h.Add(conical->center()).Add(conical->angle());
    }
  }
  // A texture is told apart by its image's cacheKey, that is by identity, not by its pixels.
  if (brush.style() == Qt::TexturePattern)
    h.Add(static_cast<uint64_t>(brush.textureImage().cacheKey()));
  return h.Value();
}

uint64_t PenKey(const QPen& pen) { return Hasher().Add(pen).Value(); }

uint64_t ImageKey(const QImage& image) {
  // Small images (rows of dots, icons) by their pixels, so that one made
  // again alike signs the same; large ones by their identity.
  Hasher h;
  h.Add(image.width()).Add(image.height()).Add(static_cast<int>(image.format()));
  // The bound is 1 MiB: a 512 by 512 ARGB32 image (1,048,576 bytes) is still hashed by pixels,
  // while one row wider goes by cacheKey.
  if (image.sizeInBytes() > (qsizetype{1} << 20))
    return h.Add(static_cast<uint64_t>(image.cacheKey())).Value();
  // Only the bytes that hold pixels are hashed, so scanline padding does not enter the key; width
  // 10 at depth 1 gives (10 + 7) / 8 = 2 bytes.
  const qsizetype bytes = (static_cast<qsizetype>(image.width()) * image.depth() + 7) / 8;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    qsizetype i = 0;
    // Whole 8-byte words go through memcpy, so scanlines need no 8-byte alignment.
    for (; i + 8 <= bytes; i += 8) {
      uint64_t v = 0;
      std::memcpy(&v, line + i, 8);
      h.Add(v);
    }
    // The 0 to 7 bytes left go into a zeroed word. Width 3 at depth 32 gives 12 bytes: one word,
    // then 4 bytes. A row whose length is a multiple of 8 still adds a 0.
    uint64_t rest = 0;
    std::memcpy(&rest, line + i, static_cast<size_t>(bytes - i));
    h.Add(rest);
  }
  return h.Value();
}

}  // namespace

CPaintSignature::Key& CPaintSignature::Key::Add(const QRectF& r) {
  return Add(r.x()).Add(r.y()).Add(r.width()).Add(r.height());
}

// rgba64 packs the four 16-bit channels into one value, so a colour is a single step.
CPaintSignature::Key& CPaintSignature::Key::Add(const QColor& c) {
  return Add(static_cast<uint64_t>(c.rgba64()));
}

// All nine entries, the projective ones too, so perspective transforms differ from affine ones.
CPaintSignature::Key& CPaintSignature::Key::Add(const QTransform& t) {
  return Add(t.m11())
      .Add(t.m12())
      .Add(t.m13())
      .Add(t.m21())
      .Add(t.m22())
      .Add(t.m23())
      .Add(t.m31())
      .Add(t.m32())
      .Add(t.m33());
}

CPaintSignature::Key& CPaintSignature::Key::Add(const QPen& pen) {
  Add(static_cast<int>(pen.style()))
      .Add(pen.widthF())
      .Add(static_cast<int>(pen.capStyle()))
      .Add(static_cast<int>(pen.joinStyle()))
      .Add(pen.miterLimit())
      .Add(static_cast<int>(pen.isCosmetic()))
      .Add(BrushKey(pen.brush()));
  // The dash pattern and offset matter only for custom dashes. The built-in styles are already
  // told apart by the style value.
  if (pen.style() == Qt::CustomDashLine) {
    for (double d : pen.dashPattern()) Add(d);
    Add(pen.dashOffset());
  }
  return *this;
}

// sx and sy are the lengths of the device images of the unit x and y vectors, that is the scale
// along each axis.
double CPaintSignature::Reach(const QPen& pen, const QTransform& toDevice) {
  const double sx = std::hypot(toDevice.m11(), toDevice.m12());
  const double sy = std::hypot(toDevice.m21(), toDevice.m22());
  // The stroke's width in device pixels: a cosmetic pen's own, else scaled.
  const double width = pen.style() == Qt::NoPen ? 0.0
                       : pen.isCosmetic()       ? std::max(1.0, pen.widthF())
                                                : std::max(1.0, pen.widthF() * std::max(sx, sy));
  // A miter tip can reach the miter limit, which Qt measures in pen widths. Example: width 2 under
  // scale 3 with miter limit 2 gives 2 + 6 * 2 = 14 pixels; a round join gives 8; NoPen gives 2.
  const double joins = pen.joinStyle() == Qt::MiterJoin ? std::max(1.0, pen.miterLimit()) : 1.0;
  return 2.0 + width * joins;
}

// The engine behind the device: keeps the painter's state as one key and
// signs each call into the tiles it reaches.
class CPaintSignatureEngine : public QPaintEngine {
 public:
  // AllFeatures tells QPainter that the engine handles every call itself, so calls arrive as given
  // rather than pre-converted.
  explicit CPaintSignatureEngine(CPaintSignature& device)
      : QPaintEngine(QPaintEngine::AllFeatures), m_device(device) {}

  bool begin(QPaintDevice*) override {
    // Nothing of the last painting's state is kept: all of it is read
    // from the painter at the first call.
    m_dirty = AllDirty;
    return true;
  }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only collects the dirty flags. Reading the painter waits for the next draw call, so state that
  // is set but never drawn with costs nothing.
  void updateState(const QPaintEngineState& state) override;

  void drawLines(const QLineF* lines, int count) override;
  // Converts each integer line and goes through the float overload, so both give the same key for
  // the same line.
  void drawLines(const QLine* lines, int count) override {
    Refresh();
    for (int i = 0; i < count; ++i) {
      const QLineF line(lines[i]);
      drawLines(&line, 1);
    }
  }
  // The key holds the rect in logical units. The transform already enters through the state key,
  // and the box is the device bounding box of the transformed rect.
  void drawRects(const QRectF* rects, int count) override {
    Refresh();
    for (int i = 0; i < count; ++i)
      SignBox(m_transform.mapRect(rects[i]), Key(kRect).Add(rects[i]).Value(), Reach());
  }
  void drawRects(const QRect* rects, int count) override {
    Refresh();
    for (int i = 0; i < count; ++i) {
      const QRectF rect(rects[i]);
      drawRects(&rect, 1);
    }
  }
  void drawEllipse(const QRectF& rect) override {
    Refresh();
    SignBox(m_transform.mapRect(rect), Key(kEllipse).Add(rect).Value(), Reach());
  }
  void drawEllipse(const QRect& rect) override {
    Refresh();
    drawEllipse(QRectF(rect));
  }
  // Every element's type and logical coordinates are hashed. The control point rect also holds
  // curve control points, so it encloses the curve.
  void drawPath(const QPainterPath& path) override {
    Refresh();
    Hasher h = Key(kPath);
    h.Add(static_cast<int>(path.fillRule()));
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      h.Add(static_cast<int>(e.type)).Add(e.x).Add(e.y);
    }
    SignBox(m_transform.mapRect(path.controlPointRect()), h.Value(), Reach());
  }
  // Unlike rects, a point's key holds its device position. Each point signs its own square of the
  // reach around it.
  void drawPoints(const QPointF* points, int count) override {
    Refresh();
    const double reach = Reach();
    for (int i = 0; i < count; ++i) {
      const QPointF p = m_transform.map(points[i]);
      m_device.MixBox(p.x() - reach, p.y() - reach, p.x() + reach, p.y() + reach,
                      Key(kPoint).Add(p).Value());
    }
  }
  void drawPoints(const QPoint* points, int count) override {
    Refresh();
    for (int i = 0; i < count; ++i) {
      const QPointF p(points[i]);
      drawPoints(&p, 1);
    }
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    Refresh();
    // An empty polygon signs nothing at all, not even its kind.
    if (count <= 0) return;
    Hasher h = Key(kPolygon);
    // The mode enters the key, so the same points drawn as a polyline and as a filled polygon
    // differ.
    h.Add(static_cast<int>(mode));
    // The device box is built by hand from the mapped points, while the key takes the logical
    // points.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int i = 0; i < count; ++i) {
      h.Add(points[i]);
      const QPointF p = m_transform.map(points[i]);
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
    const double reach = Reach();
    m_device.MixBox(x0 - reach, y0 - reach, x1 + reach, y1 + reach, h.Value());
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    Refresh();
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
    drawPolygon(polygon.constData(), count, mode);
  }
  // Pixmaps are not stroked, so the fixed 2 pixels is used instead of the pen's reach. The pixmap
  // is told apart by its cacheKey.
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    Refresh();
    const uint64_t key =
        Key(kPixmap).Add(r).Add(source).Add(static_cast<uint64_t>(pixmap.cacheKey())).Value();
    SignBox(m_transform.mapRect(r), key, 2.0);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
    Refresh();
    const uint64_t key =
        Key(kTiledPixmap).Add(r).Add(offset).Add(static_cast<uint64_t>(pixmap.cacheKey())).Value();
    SignBox(m_transform.mapRect(r), key, 2.0);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    Refresh();
    const uint64_t key =
        Key(kImage).Add(r).Add(source).Add(static_cast<int>(flags)).Add(ImageKey(image)).Value();
    SignBox(m_transform.mapRect(r), key, 2.0);
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    Refresh();
    const QFont font = item.font();
    const QString text = item.text();
    Hasher h = Key(kText);
    h.Add(p)
        .Add(static_cast<uint64_t>(qHash(text)))
        .Add(static_cast<uint64_t>(qHash(font.key())))
        .Add(static_cast<int>(item.renderFlags()))
        .Add(item.width());
    // Glyphs may reach beyond their advance and line: a generous margin.
    const double pad = item.ascent() + item.descent() + 2.0;
    // Example: ascent 10, descent 3 and pad 15 give a box from y - 25, 43 high, running from x -
    // 15 over the advance plus 30.
    const QRectF box(p.x() - pad, p.y() - item.ascent() - pad, item.width() + 2 * pad,
                     item.ascent() + item.descent() + 2 * pad);
    SignBox(m_transform.mapRect(box), h.Value(), 2.0);
  }

 private:
  // The key is seeded with the state key, then the kind, then the caller's geometry. The call to
  // Refresh returns at once when the caller has already refreshed.
  Hasher Key(Kind kind) {
    Refresh();
    Hasher h(m_key);
    h.Add(static_cast<uint64_t>(kind));
    return h;
  }
  // How far a stroke of the current pen reaches beyond its geometry, device
  // pixels, with a pixel for rounding and smoothing.
  double Reach() const { return m_reach; }
  void SignBox(const QRectF& box, uint64_t key, double reach) {
    m_device.MixBox(box.left() - reach, box.top() - reach, box.right() + reach,
                    box.bottom() + reach, key);
  }
  // Reads what changed of the painter's state since the last call.
  void Refresh();
  void UpdateKey();

  CPaintSignature& m_device;
  // Starting all dirty makes the first call read the whole painter state.
  DirtyFlags m_dirty = AllDirty;
  QPen m_pen;
  QTransform m_transform;
  // One key per part of the state, so Refresh rehashes only the parts whose flags are set.
  uint64_t m_penKey = 0, m_brushKey = 0, m_fontKey = 0, m_transformKey = 0, m_clipKey = 0,
           m_otherKey = 0, m_backgroundKey = 0;
  uint64_t m_key = 0;
  // Matches Reach for NoPen, the value used before any state has been read.
  double m_reach = 2.0;
  // Whether a solid line along a pixel row or column is signed tile by tile.
  bool m_axisLocal = true;
  QPointF m_brushOrigin;
  double m_opacity = 1.0;
  int m_composition = 0;
  int m_hints = 0;
  int m_backgroundMode = 0;
};

void CPaintSignatureEngine::updateState(const QPaintEngineState& state) {
  m_dirty |= state.state();
}

void CPaintSignatureEngine::Refresh() {
  if (!m_dirty) return;
  const QPainter* p = painter();
  const DirtyFlags flags = m_dirty;
  m_dirty = {};
  // The flags are cleared before this check, so without a painter the changes are dropped and the
  // old keys stay.
  if (!p) return;
  if (flags & DirtyPen) {
    m_pen = p->pen();
    m_penKey = PenKey(m_pen);
  }
  if (flags & DirtyBrush) m_brushKey = BrushKey(p->brush());
  if (flags & DirtyBrushOrigin) m_brushOrigin = p->brushOrigin();
  if (flags & DirtyFont) m_fontKey = static_cast<uint64_t>(qHash(p->font().key()));
  if (flags & DirtyBackground) m_backgroundKey = BrushKey(p->background());
  if (flags & DirtyBackgroundMode) m_backgroundMode = static_cast<int>(p->backgroundMode());
  // This must come before the clip below, which is mapped with the new transform.
  if (flags & DirtyTransform) {
    m_transform = p->deviceTransform();
    m_transformKey = Hasher().Add(m_transform).Value();
  }
  if (flags & DirtyHints) m_hints = static_cast<int>(p->renderHints());
  if (flags & DirtyCompositionMode) m_composition = static_cast<int>(p->compositionMode());
  if (flags & DirtyOpacity) m_opacity = p->opacity();
  // The clip is hashed in device pixels, so a transform change alone changes its key.
  if (flags & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled | DirtyTransform)) {
    // The clip as it stands, in device pixels.
    Hasher h;
    if (p->hasClipping()) {
      // clipPath is in logical coordinates; mapping it makes equal device clips reached through
      // different transforms hash alike.
      const QPainterPath clip = m_transform.map(p->clipPath());
      h.Add(static_cast<int>(clip.fillRule()));
      for (int i = 0; i < clip.elementCount(); ++i) {
        const QPainterPath::Element e = clip.elementAt(i);
        h.Add(static_cast<int>(e.type)).Add(e.x).Add(e.y);
      }
    }
    m_clipKey = h.Value();
  }
  UpdateKey();
}

void CPaintSignatureEngine::UpdateKey() {
  m_otherKey = Hasher()
                   .Add(m_brushOrigin)
                   .Add(m_opacity)
                   .Add(m_composition)
                   .Add(m_hints)
                   .Add(m_backgroundMode)
                   .Value();
  // Seven part keys in a fixed order. A change in any of them changes the key of every later call.
  m_key = Hasher()
              .Add(m_penKey)
              .Add(m_brushKey)
              .Add(m_fontKey)
              .Add(m_backgroundKey)
              .Add(m_transformKey)
              .Add(m_clipKey)
              .Add(m_otherKey)
              .Value();
  m_reach = CPaintSignature::Reach(m_pen, m_transform);
  // Only a solid stroke with a solid brush looks the same all along its length. Dashes or
  // gradients vary along it, so such lines are signed whole.
  m_axisLocal = m_pen.style() == Qt::SolidLine && m_pen.brush().style() == Qt::SolidPattern;
}

void CPaintSignatureEngine::drawLines(const QLineF* lines, int count) {
  Refresh();
  const Hasher base = Key(kLine);
  const double reach = Reach();
  for (int i = 0; i < count; ++i) {
    const QPointF a = m_transform.map(lines[i].p1());
    const QPointF b = m_transform.map(lines[i].p2());
    // The test uses exact equality on device coordinates: a line a hair off a row after the
    // transform is signed whole.
    if (m_axisLocal && (a.y() == b.y() || a.x() == b.x())) {
      const bool horizontal = a.y() == b.y();
      const double across = horizontal ? a.y() : a.x();
      const double from = horizontal ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
      const double to = horizontal ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
      m_device.MixAxisLine(horizontal, across, from, to, reach,
                           Hasher(base).Add(static_cast<int>(horizontal)).Add(across).Value());
      continue;
    }
    const uint64_t key = Hasher(base).Add(a).Add(b).Value();
    m_device.MixBox(std::min(a.x(), b.x()) - reach, std::min(a.y(), b.y()) - reach,
                    std::max(a.x(), b.x()) + reach, std::max(a.y(), b.y()) + reach, key);
  }
}

// ---- the device ----------------------------------------------------------------------------

CPaintSignature::CPaintSignature(const QSize& size, const QPaintDevice& like)
    : m_size(size),
      m_dpiX(like.logicalDpiX()),
      m_dpiY(like.logicalDpiY()),
      m_physicalDpiX(like.physicalDpiX()),
      m_physicalDpiY(like.physicalDpiY()),
      m_ratio(like.devicePixelRatio()),
      m_columns((std::max(0, size.width()) + kTile - 1) / kTile),
      m_rows((std::max(0, size.height()) + kTile - 1) / kTile),
      m_engine(std::make_unique<CPaintSignatureEngine>(*this)) {
  // There are ceil(size / kTile) columns and rows, so width 100 gives (100 + 31) / 32 = 4 columns
  // and a negative size gives 0. Clear sizes the tiles to match, all zero.
  Clear();
}

CPaintSignature::~CPaintSignature() = default;

QPaintEngine* CPaintSignature::paintEngine() const { return m_engine.get(); }

void CPaintSignature::Clear() {
  m_tiles.assign(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), 0);
}

QRect CPaintSignature::TileRect(int index) const {
  const int x = (index % m_columns) * kTile;
  const int y = (index / m_columns) * kTile;
  // Tiles are row-major and clipped to the device: at width 100, index 3 starts at x 96 and is 4
  // pixels wide.
  return QRect(x, y, kTile, kTile).intersected(QRect(QPoint(0, 0), m_size));
}

int CPaintSignature::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return m_size.width();
    case PdmHeight:
      return m_size.height();
    case PdmWidthMM:
      // A non-positive DPI gives 0 millimetres instead of a division by zero.
      return m_dpiX > 0 ? qRound(m_size.width() * units::kMmPerInch / m_dpiX) : 0;
    case PdmHeightMM:
      return m_dpiY > 0 ? qRound(m_size.height() * units::kMmPerInch / m_dpiY) : 0;
    case PdmNumColors:
      return std::numeric_limits<int>::max();
    case PdmDepth:
      return 32;
    case PdmDpiX:
      return m_dpiX;
    case PdmDpiY:
      return m_dpiY;
    case PdmPhysicalDpiX:
      return m_physicalDpiX;
    case PdmPhysicalDpiY:
      return m_physicalDpiY;
    case PdmDevicePixelRatio:
      // The ratio is truncated, so 1.5 reports 1. The scaled metric below keeps the fraction
      // through devicePixelRatioFScale.
      return static_cast<int>(m_ratio);
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(m_ratio * devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

void CPaintSignature::MixBox(double x0, double y0, double x1, double y1, uint64_t key) {
  int c0, c1, r0, r1;
  TileRange(x0, x1, m_columns, c0, c1);
  TileRange(y0, y1, m_rows, r0, r1);
  for (int r = r0; r <= r1; ++r) {
    uint64_t* row = m_tiles.data() + static_cast<size_t>(r) * static_cast<size_t>(m_columns);
    // Mixing after the XOR makes the tile depend on call order, and the same key given twice does
    // not cancel. An empty range skips the loops.
    for (int c = c0; c <= c1; ++c) row[c] = Mix(row[c] ^ key);
  }
}

void CPaintSignature::MixSums(const std::vector<uint64_t>& sums, uint64_t base) {
  // Zero sums are skipped, so tiles that no item reached keep their value. The loop stops at the
  // shorter of the two vectors.
  for (size_t i = 0; i < m_tiles.size() && i < sums.size(); ++i)
    if (sums[i] != 0) m_tiles[i] = Mix(m_tiles[i] ^ Mix(base ^ sums[i]));
}

void CPaintSignature::MixLogicalBox(const QTransform& toDevice, const QPointF& a, const QPointF& b,
                                    double reach, uint64_t key) {
  const QRectF box = toDevice.mapRect(QRectF(a, b).normalized());
  MixBox(box.left() - reach, box.top() - reach, box.right() + reach, box.bottom() + reach, key);
}

void CPaintSignature::MixAxisLine(bool horizontal, double across, double from, double to,
                                  double reach, uint64_t key) {
  int a0, a1, t0, t1;
  TileRange(from - reach, to + reach, horizontal ? m_columns : m_rows, a0, a1);
  TileRange(across - reach, across + reach, horizontal ? m_rows : m_columns, t0, t1);
  // The line lies wholly above or below the device across its direction.
  if (t0 > t1) return;
  for (int a = a0; a <= a1; ++a) {
    // What the tile sees of the line: its ends where they lie within the
    // tile's reach, else only that the line goes on.
    const double lo = static_cast<double>(a) * kTile - reach;
    const double hi = static_cast<double>(a + 1) * kTile + reach;
    // Example: a row line from 10 to 500 with reach 3 gives tile 5 (lo 157, hi 195) both ends
    // infinite. Moving the end to 600 leaves that tile alone but changes tile 15 (lo 477, hi 515),
    // which held the end 500.
    const uint64_t seen = Hasher(key)
                              .Add(from < lo ? -std::numeric_limits<double>::infinity() : from)
                              .Add(to > hi ? std::numeric_limits<double>::infinity() : to)
                              .Value();
    for (int t = t0; t <= t1; ++t) {
      const int column = horizontal ? a : t;
      const int row = horizontal ? t : a;
      uint64_t& tile = m_tiles[static_cast<size_t>(row) * static_cast<size_t>(m_columns) +
                               static_cast<size_t>(column)];
      tile = Mix(tile ^ seen);
    }
  }
}

// ---- layers of items ---------------------------------------------------------------------------

CSignedItems::CSignedItems(CPaintSignature& signature, const QPainter& painter,
                           const CTransfer& transfer, uint64_t base, double margin, double reach)
    : m_signature(signature),
      m_transfer(transfer),
      m_toDevice(painter.deviceTransform()),
      m_axisAligned(m_toDevice.type() <= QTransform::TxScale),
      m_base(base),
      m_margin(static_cast<float>(margin)),
      m_reach(reach),
      m_sums(signature.Tiles().size(), 0) {
  // Without rotation or shear, model to device is one scale and offset per axis, so Add can skip
  // the per-corner conversion through CTransfer.
  if (m_axisAligned) {
    // Logical = (model + offset) * scale, cut toward zero: within one unit.
    const double scale = transfer.GetZoom() / 500.0;
    m_ax = scale * m_toDevice.m11();
    m_bx = transfer.GetOffset().x * m_ax + m_toDevice.dx();
    m_ay = scale * m_toDevice.m22();
    m_by = transfer.GetOffset().y * m_ay + m_toDevice.dy();
    // The box is grown by two logical units in device pixels for the truncation, plus the margin
    // and the reach. Example: m11 1, m_ax 0.5, margin 10 and reach 3 give 2 + 5 + 3 = 10.
    m_growX = std::fabs(m_toDevice.m11()) * 2 + std::fabs(m_ax) * margin + reach;
    m_growY = std::fabs(m_toDevice.m22()) * 2 + std::fabs(m_ay) * margin + reach;
  }
}

void CSignedItems::Add(float minX, float minY, float maxX, float maxY, uint64_t key) {
  double x0, y0, x1, y1;
  if (m_axisAligned) {
    x0 = m_ax * minX + m_bx;
    x1 = m_ax * maxX + m_bx;
    y0 = m_ay * minY + m_by;
    y1 = m_ay * maxY + m_by;
    // A negative scale, such as a flipped y axis, would reverse the box.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 -= m_growX;
    x1 += m_growX;
    y0 -= m_growY;
    y1 += m_growY;
  } else {
    // Truncation toward zero keeps the order of coordinates: the logical
    // box of the corners holds that of every point between them.
    const QPoint a = m_transfer.WorldToLogical(CFPoint(minX - m_margin, minY - m_margin));
    const QPoint b = m_transfer.WorldToLogical(CFPoint(maxX + m_margin, maxY + m_margin));
    const QRectF box = m_toDevice.mapRect(QRectF(QPointF(a), QPointF(b)).normalized());
    x0 = box.left() - m_reach;
    x1 = box.right() + m_reach;
    y0 = box.top() - m_reach;
    y1 = box.bottom() + m_reach;
  }
  int c0, c1, r0, r1;
  m_signature.TileRange(x0, x1, m_signature.Columns(), c0, c1);
  m_signature.TileRange(y0, y1, m_signature.Rows(), r0, r1);
  const size_t columns = static_cast<size_t>(m_signature.Columns());
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      m_sums[static_cast<size_t>(r) * columns + static_cast<size_t>(c)] += key;
}

void CSignedItems::Finish() {
  // Guards against a second mix when the destructor follows an explicit Finish.
  if (m_finished) return;
  m_finished = true;
  m_signature.MixSums(m_sums, m_base);
}
