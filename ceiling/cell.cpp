#include "ceiling/cell.h"

#include <algorithm>

#include "ceiling/listserialize.h"

QUANTORA_IMPLEMENT_SERIAL(CCell)

void* CCell::operator new(std::size_t size) { return PooledNew<CCell>(size); }

void CCell::operator delete(void* p, std::size_t size) noexcept { PooledDelete<CCell>(p, size); }

CCell::CCell(CornerList&& corners) : m_corners(std::move(corners)) {}

CCell::CCell(float width, float height) {
  const float w = std::max(width, 0.0f);
  const float h = std::max(height, 0.0f);
  AddCorner(CFPoint(0.0, 0.0));
  AddCorner(CFPoint(w, 0.0));
  AddCorner(CFPoint(w, h));
  AddCorner(CFPoint(0.0, h));
}

CCell::CCell(const CCell& other) : CObject() { *this = other; }

CCell& CCell::operator=(const CCell& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_corners.RemoveAll();
  for (const auto& corner : other.m_corners) AddCorner(*corner);
  return *this;
}

void CCell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_type;
    WriteObjectList(ar, m_corners);
    return;
  }
  m_type = ar.ReadByte();
  ReadObjectList(ar, m_corners);
}
