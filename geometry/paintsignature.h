#pragma once
// A paint device that draws nothing: it sums up every drawing call made on
// it, as one 64-bit signature per square tile of device pixels that the call
// may touch. Two paintings whose calls reach a tile with the same geometry,
// pens, brushes, fonts, clips and order leave it the same signature, so a
// kept frame needs drawing again only in the tiles whose signature changed.
//
// The reach of a call is its device bounding box grown by its pen. A solid
// straight line along a row or a column of pixels colours no pixel far from
// itself, so each tile takes only the part of it that lies in or near that
// tile: a long grid line cut by an edit at one place changes the tiles there
// only. Everything else (slanted or dashed lines, polygons, paths, text,
// images) is taken whole by every tile its box touches.
//
// Drawing code of large layers may sign its items itself when the context
// draws to a signature (see CDrawContext::Signature): a key of what decides
// their pixels, added to the tiles their box reaches, costs far less than
// turning each item into drawing calls.

#include <QPaintDevice>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class QColor;
class QPainter;
class QPen;
class CTransfer;

class CPaintSignatureEngine;

class CPaintSignature : public QPaintDevice {
 public:
  // Tile side in device pixels.
  static constexpr int kTile = 32;

  // A running hash of values in order. Each step maps the running value
  // one to one, so that sequences of the same length that differ anywhere
  // never give the same key; the value is mixed once at the end.
  class Key {
   public:
    explicit Key(uint64_t seed = 0x243f6a8885a308d3ULL) : m_h(seed) {}
    Key& Add(uint64_t v) {
      m_h = (m_h ^ v) * 0x9e3779b97f4a7c15ULL;
      return *this;
    }
    Key& Add(double v) {
      uint64_t u = 0;
      std::memcpy(&u, &v, sizeof u);
      return Add(u);
    }
    Key& Add(int v) { return Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    // Both coordinates of a model point in one step.
    Key& Add(float x, float y) {
      uint32_t a = 0, b = 0;
      std::memcpy(&a, &x, sizeof a);
      std::memcpy(&b, &y, sizeof b);
      return Add((static_cast<uint64_t>(a) << 32) | b);
    }
    Key& Add(const QPointF& p) { return Add(p.x()).Add(p.y()); }
    Key& Add(const QRectF& r);
    Key& Add(const QColor& c);
    Key& Add(const QTransform& t);
    Key& Add(const QPen& pen);
    uint64_t Value() const { return Mix(m_h); }

   private:
    uint64_t m_h;
  };
  // A strong 64-bit mix (the finaliser of splitmix64).
  static uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
  }
  // How far a stroke of `pen` reaches beyond its geometry under `toDevice`,
  // device pixels, with a pixel for rounding and smoothing.
  static double Reach(const QPen& pen, const QTransform& toDevice);

  // A device of `size` device pixels with the dots per inch and pixel ratio
  // of `like`, so that fonts are laid out as they are on it.
  CPaintSignature(const QSize& size, const QPaintDevice& like);
  ~CPaintSignature() override;
  CPaintSignature(const CPaintSignature&) = delete;
  CPaintSignature& operator=(const CPaintSignature&) = delete;

  QPaintEngine* paintEngine() const override;

  // Starts every tile over, as a device filled with nothing yet.
  void Clear();
  int Columns() const { return m_columns; }
  int Rows() const { return m_rows; }
  const std::vector<uint64_t>& Tiles() const { return m_tiles; }
  // The device pixels of tile `index` (row by row), within the device.
  QRect TileRect(int index) const;
  // Adds `key` to the tiles in the device box from (x0, y0) to (x1, y1)
  // (inclusive, may lie partly outside).
  void MixBox(double x0, double y0, double x1, double y1, uint64_t key);
  // Adds a line along a pixel row (`horizontal`) or column at `across`,
  // from `from` to `to` (from <= to), `reach` pixels around it: each tile
  // takes the part within its own reach only.
  void MixAxisLine(bool horizontal, double across, double from, double to, double reach,
                   uint64_t key);
  // Adds `key` to the tiles that the box from `a` to `b` (logical units,
  // any two opposite corners) reaches under `toDevice`, grown by `reach`
  // device pixels.
  void MixLogicalBox(const QTransform& toDevice, const QPointF& a, const QPointF& b, double reach,
                     uint64_t key);
  // Adds to each tile with a sum other than 0 that sum under `base`.
  void MixSums(const std::vector<uint64_t>& sums, uint64_t base);
  // The tiles from the one holding device coordinate `lo` to that holding
  // `hi` along a side of `count` tiles; empty (first > last) beyond it.
  void TileRange(double lo, double hi, int count, int& first, int& last) const {
    // NaN compares false, and gives an empty range too.
    if (!(hi >= 0.0) || !(lo < static_cast<double>(count) * kTile)) {
      first = 0;
      last = -1;
      return;
    }
    constexpr double kPerPixel = 1.0 / kTile;
    first = lo <= 0.0 ? 0 : static_cast<int>(lo * kPerPixel);
    last = hi * kPerPixel >= count - 1 ? count - 1 : static_cast<int>(hi * kPerPixel);
  }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize m_size;
  int m_dpiX, m_dpiY, m_physicalDpiX, m_physicalDpiY;
  double m_ratio;
  int m_columns = 0;
  int m_rows = 0;
  std::vector<uint64_t> m_tiles;
  std::unique_ptr<CPaintSignatureEngine> m_engine;
};

// The items of a large layer (cells, grid pieces, hanger marks) whose
// pixels do not depend on the order they come in (lines of a few pens, each
// pen's lines drawn together), signed each in the tiles of its box. A tile
// sums its items' keys and takes the sum once the layer ends: items listed
// in another order, or one item added or taken out, leave every tile they
// do not reach as it was.
class CSignedItems {
 public:
  // `base` keys what the items share; their boxes are model millimetres
  // grown by `margin`, drawn under `transfer` and the painter's transform
  // with strokes that reach `reach` device pixels.
  CSignedItems(CPaintSignature& signature, const QPainter& painter, const CTransfer& transfer,
               uint64_t base, double margin, double reach);
  ~CSignedItems() { Finish(); }
  CSignedItems(const CSignedItems&) = delete;
  CSignedItems& operator=(const CSignedItems&) = delete;

  // One item: its model box and the key of what decides its pixels.
  void Add(float minX, float minY, float maxX, float maxY, uint64_t key);
  // Ends the layer: each tile takes its sum.
  void Finish();

 private:
  CPaintSignature& m_signature;
  const CTransfer& m_transfer;
  QTransform m_toDevice;
  bool m_axisAligned;
  uint64_t m_base;
  float m_margin;
  double m_reach;
  // Axis-aligned, device x = m_ax * model x + m_bx (and so for y) but for
  // the cut of logical units, and how far a box is grown for that, its
  // margin and its strokes.
  double m_ax = 0, m_bx = 0, m_ay = 0, m_by = 0, m_growX = 0, m_growY = 0;
  std::vector<uint64_t> m_sums;
  bool m_finished = false;
};
