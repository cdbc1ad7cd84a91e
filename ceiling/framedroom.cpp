/*
 * Builds the framed copies of a room and its columns inside one grid system, recording for each
 * copy the original it came from so Copy can map back.
 */
#include "ceiling/framedroom.h"

namespace {

// `to` becomes a copy of `from`: corners, kind and winding.
void CopyShape(const CPolyShape& from, CPolyShape& to) { to = from; }

}  // namespace

CFramedRoom::CFramedRoom(const CPolyShape& room, const CColumns& columns,
                         const CPolyShape* column) {
  CopyShape(room, m_system.GetRoofShape());
  CColumns& copies = m_system.GetColumns();
  auto add = [&](const CPolyShape& original) {
    CColumn* copy = copies.AddColumn(original.GetKind());
    CopyShape(original, *copy);
    m_copies.emplace_back(&original, copy);
  };
  // Starts true when there is no extra column and turns true when the extra one is among the list,
  // so it is copied only once.
  bool given = column == nullptr;
  for (const auto& c : columns.GetList()) {
    add(*c);
    given = given || c.get() == column;
  }
  if (!given) add(*column);
  copies.SetSelected(nullptr);
  m_frame.emplace(m_system);
}

const CColumn* CFramedRoom::Copy(const CPolyShape* column) const {
  for (const auto& [original, copy] : m_copies)
    if (original == column) return copy;
  return nullptr;
}
