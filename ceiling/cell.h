#pragma once
// One panel cell of a ceiling system: the outline of a whole panel or of a
// cut piece, and the type code of the service placed in it (0 for the
// system's own panel). Placed items are cells too: a copy of the cell a
// service was put into, carrying that service's code.
//
// Cells are traced by the grid layout, which also gives them their
// geometry (centre, area, ray and corner tests) and their drawing.

#include <cstddef>
#include <cstdint>
#include <span>

#include "geometry/fpoint.h"
#include "platform/archive.h"
#include "platform/chunkpool.h"

// One corner of a cell: a plain pair of floats. A large hall has a million
// of them, so they are kept inside their cell rather than as objects of
// their own; they are stored in the project as CFPoint objects.
struct CCellCorner {
  float x;
  float y;

  // Made as a float is: uninitialised (CCellCorner{} is (0, 0)).
  CCellCorner() = default;
  CCellCorner(float px, float py) : x(px), y(py) {}
  CCellCorner(const CFPoint& p) : x(p.x), y(p.y) {}
  operator CFPoint() const {
    CFPoint p;
    p.x = x;
    p.y = y;
    return p;
  }
  bool operator==(const CCellCorner& other) const = default;
};

class CCell : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // No corners, type 0.
  CCell() = default;
  // The rectangle (0, 0), (w, 0), (w, h), (0, h); a negative side counts as 0.
  CCell(float width, float height);
  CCell(const CCell& other);
  // Copies the type code and the corners, in order.
  CCell& operator=(const CCell& other);
  ~CCell() override;

  // Every layout traces its cells anew: they come from a pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  uint8_t GetType() const { return m_type; }
  void SetType(uint8_t code) { m_type = code; }

  // The corners in order, from the cell's origin; valid until corners are
  // added or replaced.
  std::span<CCellCorner> GetCorners() { return {Data(), m_count}; }
  std::span<const CCellCorner> GetCorners() const { return {Data(), m_count}; }
  int GetCornerCount() const { return static_cast<int>(m_count); }
  // The whole-millimetre point of the drawing the corners are given from: the
  // origin of the frame the cell was traced in (see CLayoutFrame). A cell
  // traced far out keeps the corners it has near the origin, which its size,
  // area and take-off are measured from; (0, 0) for a cell made or read
  // otherwise.
  CCellCorner GetOrigin() const { return m_origin; }
  // Moves the origin by whole millimetres (dx, dy); the corners stay.
  void MoveOrigin(double dx, double dy);
  // `corner`, one of the corners, in the drawing: the origin and the
  // corner, as a float.
  CCellCorner InDrawing(const CCellCorner& corner) const {
    if (m_origin.x == 0.0f && m_origin.y == 0.0f) return corner;
    return CCellCorner(static_cast<float>(static_cast<double>(m_origin.x) + corner.x),
                       static_cast<float>(static_cast<double>(m_origin.y) + corner.y));
  }
  void AddCorner(const CCellCorner& p);
  // Replaces the corners with `count` corners read backwards from
  // `last` (last, last - 1, ...).
  void SetCornersReversed(const CCellCorner* last, std::size_t count);
  void RemoveCorners();

 private:
  // Up to four corners (most cells) are kept in the cell itself; more go
  // to the heap, in room for the next power of two.
  static constexpr uint32_t kInline = 4;
  static uint32_t Capacity(uint32_t count) { return count <= kInline ? kInline : Ceil2(count); }
  static uint32_t Ceil2(uint32_t n);
  bool OnHeap() const { return m_count > kInline; }
  CCellCorner* Data() { return OnHeap() ? m_heap : m_inline; }
  const CCellCorner* Data() const { return OnHeap() ? m_heap : m_inline; }
  // Room for `count` corners; the first `keep` corners stay.
  CCellCorner* Resize(uint32_t count, uint32_t keep);

  union {
    CCellCorner* m_heap = nullptr;
    CCellCorner m_inline[kInline];
  };
  uint32_t m_count = 0;
  uint8_t m_type = 0;
  CCellCorner m_origin{0.0f, 0.0f};
};
