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
#include <memory>

#include "geometry/fpoint.h"
#include "platform/archive.h"
#include "platform/chunkpool.h"
#include "platform/owninglist.h"

class CCell : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Every layout traces its cells anew: cells, and the list nodes of their
  // corners, come from pools.
  using CornerList = COwningList<CFPoint, CPooledAllocator<std::unique_ptr<CFPoint>>>;

  // No corners, type 0.
  CCell() = default;
  // Takes over `corners`; type 0.
  explicit CCell(CornerList&& corners);
  // The rectangle (0, 0), (w, 0), (w, h), (0, h); a negative side counts as 0.
  CCell(float width, float height);
  CCell(const CCell& other);
  // Copies the type code and a fresh copy of every corner, in order.
  CCell& operator=(const CCell& other);
  ~CCell() override = default;

  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  uint8_t GetType() const { return m_type; }
  void SetType(uint8_t code) { m_type = code; }

  CornerList& GetCorners() { return m_corners; }
  const CornerList& GetCorners() const { return m_corners; }
  int GetCornerCount() const { return static_cast<int>(m_corners.GetCount()); }
  void AddCorner(const CFPoint& p) { m_corners.AddTail(std::make_unique<CFPoint>(p)); }

 private:
  CornerList m_corners;
  uint8_t m_type = 0;
};
