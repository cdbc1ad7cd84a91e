#include "ceiling/cell.h"

#include <algorithm>
#include <bit>
#include <cstring>

QUANTORA_IMPLEMENT_SERIAL(CCell)

void* CCell::operator new(std::size_t size) { return PooledNew<CCell>(size); }

void CCell::operator delete(void* p, std::size_t size) noexcept { PooledDelete<CCell>(p, size); }

CCell::CCell(float width, float height) {
  const float w = std::max(width, 0.0f);
  const float h = std::max(height, 0.0f);
  for (const CCellCorner& c :
       {CCellCorner(0.0f, 0.0f), CCellCorner(w, 0.0f), CCellCorner(w, h), CCellCorner(0.0f, h)})
    AddCorner(c);
}

CCell::CCell(const CCell& other) : CObject() { *this = other; }

CCell::~CCell() { RemoveCorners(); }

CCell& CCell::operator=(const CCell& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_origin = other.m_origin;
  std::memcpy(Resize(other.m_count, 0), other.Data(), other.m_count * sizeof(CCellCorner));
  return *this;
}

uint32_t CCell::Ceil2(uint32_t n) { return std::bit_ceil(n); }

CCellCorner* CCell::Resize(uint32_t count, uint32_t keep) {
  keep = std::min({keep, count, m_count});
  if (Capacity(count) != Capacity(m_count)) {
    CCellCorner* old = Data();
    const bool oldOnHeap = OnHeap();
    CCellCorner* heap = nullptr;
    if (count > kInline) {
      heap = new CCellCorner[Capacity(count)];
      std::memcpy(heap, old, keep * sizeof(CCellCorner));
    } else if (oldOnHeap) {
      CCellCorner kept[kInline];
      std::memcpy(kept, old, keep * sizeof(CCellCorner));
      delete[] old;
      std::memcpy(m_inline, kept, keep * sizeof(CCellCorner));
    }
    if (oldOnHeap && heap) delete[] old;
    if (heap) m_heap = heap;
  }
  m_count = count;
  return Data();
}

void CCell::AddCorner(const CCellCorner& p) {
  // `p` may be one of the corners: copied before the room moves.
  const CCellCorner corner = p;
  Resize(m_count + 1, m_count)[m_count - 1] = corner;
}

void CCell::SetCornersReversed(const CCellCorner* last, std::size_t count) {
  CCellCorner* out = Resize(static_cast<uint32_t>(count), 0);
  for (std::size_t i = 0; i < count; ++i) out[i] = *(last - i);
}

void CCell::RemoveCorners() { Resize(0, 0); }

void CCell::MoveOrigin(double dx, double dy) {
  m_origin.x = static_cast<float>(m_origin.x + dx);
  m_origin.y = static_cast<float>(m_origin.y + dy);
}

void CCell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_type;
    // Each corner is stored as a point object of its own.
    ar.WriteCount(m_count);
    // In the drawing's coordinates: a project holds no origin of its cells.
    for (const CCellCorner& c : GetCorners()) ar.WriteNewObject(static_cast<CFPoint>(InDrawing(c)));
    return;
  }
  m_type = ar.ReadByte();
  m_origin = CCellCorner(0.0f, 0.0f);
  RemoveCorners();
  // Every stored object takes at least its two-byte tag.
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count; ++i) {
    const std::unique_ptr<CFPoint> corner = ar.ReadNew<CFPoint>();
    // A placed item is found again by its cell's centre: no release wrote a
    // corner that is not a number.
    RequireFinite(corner->x,
                  QT_TRANSLATE_NOOP("CArchiveException", "a cell corner that is not a number"));
    RequireFinite(corner->y,
                  QT_TRANSLATE_NOOP("CArchiveException", "a cell corner that is not a number"));
    AddCorner(*corner);
  }
}
