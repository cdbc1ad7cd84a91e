#pragma once
// The symbol of one hanger on a grid line: an X across the line, centred on
// the hanger position. The layout creates the marks; the settings own them.

#include <cstddef>

#include "geometry/dpoint.h"
#include "platform/archive.h"

class CTransfer;
class CDrawContext;
class CLineBatch;

class CHangersGraphic final : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Used when a mark is read from a file.
  CHangersGraphic() = default;
  // `p0` and `p1` are the ends of the grid-line piece, `position` the hanger.
  CHangersGraphic(CDPoint p0, CDPoint p1, CDPoint position);
  ~CHangersGraphic() override = default;

  // Every layout places its hangers anew: the marks come from a pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // Draws the two strokes with the painter's current pen.
  void Draw(CDrawContext& dc, const CTransfer& transfer) const;
  // The same two strokes, added to a batch of lines drawn later.
  void AddTo(CLineBatch& batch, const CTransfer& transfer) const;
  // Moves `point` onto the position when it lies strictly within 13 logical
  // units of it in both x and y.
  bool SnapToPosition(CFPoint& point, const CTransfer& transfer) const;

  // Moves the mark and its symbol by (dx, dy).
  void Translate(double dx, double dy);

  CDPoint GetPosition() const { return m_position; }
  CDPoint GetSymbolStart() const { return m_a; }
  CDPoint GetSymbolEnd() const { return m_b; }
  double GetSymbolLength() const { return m_length; }

 private:
  // The cross stroke: across the symbol's diagonal through the hanger, as
  // long as the diagonal. Kept with the mark, which every paint draws.
  void UpdateCross();
  CFPoint CrossStart() const { return CFPoint(m_cross[0], m_cross[1]); }
  CFPoint CrossEnd() const { return CFPoint(m_cross[2], m_cross[3]); }

  CDPoint m_a;
  CDPoint m_b;
  CDPoint m_position;
  double m_length = 0.0;
  float m_cross[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
