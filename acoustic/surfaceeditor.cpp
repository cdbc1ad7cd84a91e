/*
 * Edits the material chains of a room's surfaces: the first entry is the basic material and later
 * entries are treatments. Every change to a wall, floor, ceiling or column chain, or to its doors
 * and windows, ends in rebalance, which resets the basic entry's surface and percent from stored
 * surfaces. The objects chain has no basic entry and is never rebalanced. Doors and windows are
 * kept in the room's openings rather than in the chain, and can only be reached once the surface
 * has a basic material.
 */
#include "acoustic/surfaceeditor.h"

#include <algorithm>

namespace {

bool isPlane(SurfaceRef s) {
  return s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Ceiling;
}

void takeMaterial(CMaterialInfo& target, const CMaterialInfo& source) {
  target.name = source.name;
  target.coefficients = source.coefficients;
  target.nrc = source.nrc;
}

}  // namespace

double CSurfaceEditor::basicArea(SurfaceRef s) const {
  // The ceiling also starts from floorArea, so both planes subtract the column footprints.
  if (isPlane(s)) return m_room.floorArea - m_room.getSurfaceOfAllColumns();
  return m_room.grossArea(s);
}

void CSurfaceEditor::setBasicMaterial(SurfaceRef s, const CMaterialInfo& material) {
  CMaterialChain& chain = m_room.chain(s);
  if (!chain.empty()) {
    // An existing basic entry keeps its surface and percent; only the name, coefficients and NRC
    // change.
    takeMaterial(chain.front(), material);
    return;
  }
  CMaterialInfo basic = material;
  basic.count = 0;
  const double area = std::max(0.0, basicArea(s));
  const double gross = m_room.grossArea(s);
  basic.surface = area;
  // For example, an area of 19e6 over a gross of 20e6 gives 95 %. A wall or column always gets 100
  // % here, and a plane whose gross is 0 gets 0.
  basic.percent = isPlane(s) ? (gross > 0.0 ? area / gross * 100.0 : 0.0) : 100.0;
  chain.push_back(basic);
  // Doors and windows left from an earlier material still take their share.
  rebalance(s);
}

void CSurfaceEditor::copyBasicMaterialToColumns(const CMaterialInfo& material) {
  for (std::size_t c = 0; c < m_room.columns.size(); ++c) {
    // Column numbers start at 1, hence c + 1.
    if (m_room.columns[c]->materials.empty())
      setBasicMaterial(SurfaceRef::column(static_cast<int>(c + 1)), material);
  }
}

bool CSurfaceEditor::addTreatment(SurfaceRef s, const CMaterialInfo& entry) {
  CMaterialChain& chain = m_room.chain(s);
  // Objects can be added without a basic material and are never rebalanced.
  if (s.kind == SurfaceKind::Objects) {
    addMaterial(entry, chain, true);
    return true;
  }
  if (chain.empty()) return false;
  addMaterial(entry, chain, false);
  rebalance(s);
  return true;
}

bool CSurfaceEditor::replaceTreatment(SurfaceRef s, const QString& oldName,
                                      const CMaterialInfo& entry) {
  CMaterialChain& chain = m_room.chain(s);
  const bool objects = s.kind == SurfaceKind::Objects;
  // Apart from objects, the search starts at 1, so the basic material can never be replaced by
  // name.
  for (std::size_t i = objects ? 0 : 1; i < chain.size(); ++i) {
    if (chain[i].name != oldName) continue;
    takeMaterial(chain[i], entry);
    chain[i].surface = entry.surface;
    chain[i].percent = entry.percent;
    if (objects) {
      chain[i].count = entry.count;
    } else {
      rebalance(s);
    }
    return true;
  }
  return false;
}

bool CSurfaceEditor::removeTreatment(SurfaceRef s, const QString& name) {
  CMaterialChain& chain = m_room.chain(s);
  const bool objects = s.kind == SurfaceKind::Objects;
  if (!removeMaterialByName(chain, name, objects)) return false;
  if (!objects) rebalance(s);
  return true;
}

CMaterialChain* CSurfaceEditor::openingList(SurfaceRef s, OpeningKind kind) {
  // Columns and objects have no doors or windows.
  if (s.kind != SurfaceKind::Wall && !isPlane(s)) return nullptr;
  if (m_room.chain(s).empty()) return nullptr;
  SurfaceOpenings* o = nullptr;
  if (s.kind == SurfaceKind::Wall) {
    // The openings store is indexed from 0, while wall numbers start at 1.
    o = &m_room.openings.wallForWriting(s.number - 1);
  } else {
    o = m_room.surfaceOpenings(s);
  }
  return kind == Door ? &o->doors : &o->windows;
}

bool CSurfaceEditor::addOpening(SurfaceRef s, OpeningKind kind, const CMaterialInfo& entry) {
  CMaterialChain* list = openingList(s, kind);
  if (!list) return false;
  addMaterial(entry, *list, true);
  rebalance(s);
  return true;
}

bool CSurfaceEditor::replaceOpening(SurfaceRef s, OpeningKind kind, const QString& oldName,
                                    const CMaterialInfo& entry) {
  CMaterialChain* list = openingList(s, kind);
  if (!list) return false;
  CMaterialInfo* e = findMaterial(oldName, *list);
  if (!e) return false;
  takeMaterial(*e, entry);
  e->surface = entry.surface;
  e->percent = entry.percent;
  rebalance(s);
  return true;
}

bool CSurfaceEditor::removeOpening(SurfaceRef s, OpeningKind kind, const QString& name) {
  CMaterialChain* list = openingList(s, kind);
  if (!list || !removeMaterialByName(*list, name, true)) return false;
  rebalance(s);
  return true;
}

void CSurfaceEditor::rebalance(SurfaceRef s) {
  if (s.kind == SurfaceKind::Objects) return;
  CMaterialChain& chain = m_room.chain(s);
  if (chain.empty()) return;
  double remainder = 0.0;
  double gross = 0.0;
  double others = 0.0;
  for (std::size_t i = 1; i < chain.size(); ++i) others += chain[i].surface;
  if (s.kind == SurfaceKind::Column) {
    const auto& column = m_room.columns[static_cast<std::size_t>(s.number - 1)];
    // A column's face is its perimeter times the room height; an empty outline gives 0, and then
    // the percent is 0.
    gross = column->outline.empty() ? 0.0 : column->countPerimeter() * m_room.height;
    remainder = gross - others;
  } else {
    gross = m_room.grossArea(s);
    // For example, a gross of 12e6 with 2e6 of openings and 3e6 of treatments leaves 7e6 (58.3 %);
    // treatments larger than what is left clamp the basic surface to 0.
    remainder = gross - m_room.openingSurface(s) - others;
    if (isPlane(s)) remainder -= m_room.getSurfaceOfAllColumns();
  }
  CMaterialInfo& basic = chain.front();
  basic.surface = std::max(0.0, remainder);
  basic.percent = gross > 0.0 ? basic.surface / gross * 100.0 : 0.0;
}
