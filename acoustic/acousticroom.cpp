/*
 * Keeps each surface of a room consistent and turns it into absorption figures. Every surface has
 * a material chain whose first entry is the basic material, covering what is left of the gross
 * area after the treatments, the doors and windows, and on floor and ceiling the column
 * footprints. UpdateData rebuilds treatment and opening surfaces from their stored percentages
 * when the sums no longer match, then derives the basic entry as the remainder.
 * countSoundAbsorption sums surface × NRC over those chains into areas in m². Serialize writes a
 * fixed field order, and loading fills a temporary room that replaces this one only after the
 * whole record was read.
 */
#include "acoustic/acousticroom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "acoustic/acousticrecord.h"

QUANTORA_IMPLEMENT_SERIAL(CAcousticRoom)

namespace {

// The consistency tests of UpdateData: equal up to rounding of the sums, so
// consistent data stays untouched and a recomputation is not forced by the
// last bit of a sum.
bool sameArea(double a, double b) {
  // The tolerance is relative, with a floor of 1. For a = 1e7 and b = 1e7 + 0.005 the difference
  // 0.005 is within 1e-9 × 1e7 = 0.01, so the two are equal. Below 1 the tolerance is an absolute
  // 1e-9.
  return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0});
}

// Sets the basic entry (the first) to what remains of `net` after the other
// entries; never below 0. The percent is of `gross`.
void setBasicRemainder(CMaterialChain& chain, double remainder, double gross) {
  // The chain must not be empty, since front() needs an entry. UpdateData skips empty chains
  // before calling this.
  CMaterialInfo& basic = chain.front();
  // A negative remainder, when openings and treatments exceed the gross area, becomes 0. For
  // example, remainder 6e6 of gross 1e7 gives percent 60. A gross of 0 gives percent 0 and avoids
  // a division by zero.
  basic.surface = std::max(0.0, remainder);
  basic.percent = gross > 0.0 ? basic.surface / gross * 100.0 : 0.0;
}

// Door and window surfaces are rebuilt from their percent of the gross area, so a new height
// scales them: 5 % of 1.2e7 mm² is 6e5 mm². Surfaces without an openings entry pass null and are
// left alone.
void recomputeOpenings(SurfaceOpenings* o, double gross) {
  if (!o) return;
  for (CMaterialInfo& e : o->doors) e.surface = e.percent * gross / 100.0;
  for (CMaterialInfo& e : o->windows) e.surface = e.percent * gross / 100.0;
}

// Surface of the entries after the basic one.
double treatmentSurface(const CMaterialChain& chain) {
  // The index starts at 1 so the basic entry is left out.
  double t = 0.0;
  for (std::size_t i = 1; i < chain.size(); ++i) t += chain[i].surface;
  return t;
}

// Only the treatments follow their percentages here; the basic entry is set afterwards, from what
// remains.
void recomputeTreatments(CMaterialChain& chain, double gross) {
  for (std::size_t i = 1; i < chain.size(); ++i)
    chain[i].surface = chain[i].percent * gross / 100.0;
}

// Floor, ceiling and objects use only slot 0, and a room that was never given that slot raises
// instead of indexing an empty vector.
const CMaterialChain& slot0(const std::vector<CMaterialChain>& array, const char* what) {
  if (array.empty())
    throw std::invalid_argument(std::string("room without a slot for the ") + what);
  return array.front();
}

// A stored list of a slot array: slot 0, or an empty list for a room that
// was never given its slots.
const CMaterialChain& storedSlot(const std::vector<CMaterialChain>& array) {
  // The static empty chain outlives every call, so returning it by reference is valid. It lets
  // Serialize write an empty list for a missing slot.
  static const CMaterialChain none;
  return array.empty() ? none : array.front();
}

}  // namespace

// Every member is copied as it is except the columns. Those are unique_ptr, so each column is
// copied into a new object and the copy owns its own columns.
CAcousticRoom::CAcousticRoom(const CAcousticRoom& other)
    : CObject(other),
      height(other.height),
      roomType(other.roomType),
      outline(other.outline),
      walls(other.walls),
      floor(other.floor),
      ceiling(other.ceiling),
      objects(other.objects),
      lowerCorner(other.lowerCorner),
      upperCorner(other.upperCorner),
      floorArea(other.floorArea),
      results(other.results),
      openings(other.openings) {
  columns.reserve(other.columns.size());
  for (const auto& c : other.columns) columns.push_back(std::make_unique<CAcousticColumn>(*c));
}

// The full copy is built first and then moved in. If copying a column throws, *this is still
// unchanged.
CAcousticRoom& CAcousticRoom::operator=(const CAcousticRoom& other) {
  if (this != &other) {
    CAcousticRoom copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Wall n joins point n-1 to point n, and the last wall closes back to point 0. With 4 points, wall
// 4 runs from outline[3] to outline[0]. The range check comes before any indexing.
double CAcousticRoom::countLength(unsigned wall) const {
  const std::size_t n = outline.size();
  if (wall < 1 || wall > n) throw std::invalid_argument("wall number outside the room's outline");
  const CAcousticPoint& a = outline[wall - 1];
  const CAcousticPoint& b = outline[wall == n ? 0 : wall];
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Columns without an outline add no footprint.
double CAcousticRoom::getSurfaceOfAllColumns() const {
  double sum = 0.0;
  for (const auto& c : columns) {
    if (!c->outline.empty()) sum += c->getSurface();
  }
  return sum;
}

// The const overload holds the range checks, and this one forwards to it so both share them.
CMaterialChain& CAcousticRoom::chain(SurfaceRef s) {
  return const_cast<CMaterialChain&>(static_cast<const CAcousticRoom*>(this)->chain(s));
}

const CMaterialChain& CAcousticRoom::chain(SurfaceRef s) const {
  switch (s.kind) {
    case SurfaceKind::Wall:
      // Numbers are 1-based. The check runs before subtracting 1, so 0 and negative numbers are
      // rejected rather than wrapping.
      if (s.number < 1 || static_cast<std::size_t>(s.number) > walls.size()) {
        throw std::invalid_argument("wall number outside the room's walls");
      }
      return walls[static_cast<std::size_t>(s.number - 1)];
    case SurfaceKind::Column:
      if (s.number < 1 || static_cast<std::size_t>(s.number) > columns.size()) {
        throw std::invalid_argument("column number outside the room's columns");
      }
      return columns[static_cast<std::size_t>(s.number - 1)]->materials;
    case SurfaceKind::Floor:
      return slot0(floor, "floor");
    case SurfaceKind::Ceiling:
      return slot0(ceiling, "ceiling");
    case SurfaceKind::Objects:
      return slot0(objects, "objects");
  }
  // Reached only for a kind value outside the enumerators handled above.
  throw std::invalid_argument("unknown surface");
}

double CAcousticRoom::grossArea(SurfaceRef s) const {
  switch (s.kind) {
    case SurfaceKind::Wall:
      // A negative number is clamped to 0, which countLength then rejects because it is below 1.
      return countLength(static_cast<unsigned>(std::max(0, s.number))) * height;
    case SurfaceKind::Column:
      if (s.number < 1 || static_cast<std::size_t>(s.number) > columns.size()) {
        throw std::invalid_argument("column number outside the room's columns");
      }
      return columns[static_cast<std::size_t>(s.number - 1)]->countPerimeter() * height;
    case SurfaceKind::Floor:
    case SurfaceKind::Ceiling:
      // Floor and ceiling both have the floor area as gross area. The column footprints are not
      // subtracted here.
      return floorArea;
    case SurfaceKind::Objects:
      // Object surfaces are entered directly, so they have no gross area to derive.
      return 0.0;
  }
  return 0.0;
}

SurfaceOpenings* CAcousticRoom::surfaceOpenings(SurfaceRef s) {
  return const_cast<SurfaceOpenings*>(static_cast<const CAcousticRoom*>(this)->surfaceOpenings(s));
}

const SurfaceOpenings* CAcousticRoom::surfaceOpenings(SurfaceRef s) const {
  switch (s.kind) {
    case SurfaceKind::Wall:
      // Wall numbers beyond the openings entries give null rather than an out-of-range access.
      if (s.number < 1 || static_cast<std::size_t>(s.number) > openings.walls.size())
        return nullptr;
      return openings.wall(s.number - 1);
    case SurfaceKind::Floor:
      return &openings.floor;
    case SurfaceKind::Ceiling:
      return &openings.ceiling;
    default:
      return nullptr;
  }
}

double CAcousticRoom::openingSurface(SurfaceRef s) const {
  const SurfaceOpenings* o = surfaceOpenings(s);
  // Surfaces that have no openings count 0.
  return o ? o->surface() : 0.0;
}

bool CAcousticRoom::hasTreatment() const {
  // A chain is treated when it holds more than its basic entry. Objects are not counted, and floor
  // and ceiling are checked only when their slot exists.
  auto treated = [](const CMaterialChain& c) { return c.size() > 1; };
  if (std::any_of(walls.begin(), walls.end(), treated)) return true;
  if (!floor.empty() && treated(floor.front())) return true;
  if (!ceiling.empty() && treated(ceiling.front())) return true;
  return std::any_of(columns.begin(), columns.end(),
                     [&](const auto& c) { return treated(c->materials); });
}

// Slots are appended, not replaced, so this expects a room whose arrays are still empty.
void CAcousticRoom::initializeArray() {
  floor.emplace_back();
  ceiling.emplace_back();
  objects.emplace_back();
  for (std::size_t i = 0; i < outline.size(); ++i) walls.emplace_back();
  initOpenings(static_cast<int>(outline.size()));
  height = kDefaultHeight;
}

void CAcousticRoom::UpdateData() {
  const std::size_t n = outline.size();
  // 1. A changed number of walls: the wall materials and openings no longer
  //    belong to any wall.
  if (walls.size() != n) {
    // The wall chains become empty, and step 2 skips empty chains, so these walls carry no
    // material until they are given some.
    walls.assign(n, CMaterialChain());
    openings.walls.assign(n, std::nullopt);
  }

  // 2. Walls.
  bool changed = false;
  for (std::size_t i = 0; i < n; ++i) {
    CMaterialChain& chain = walls[i];
    if (chain.empty()) continue;
    // The openings pointer is null when openings.walls is shorter than the outline.
    SurfaceOpenings* o = i < openings.walls.size() ? openings.wall(static_cast<int>(i)) : nullptr;
    const double gross = countLength(static_cast<unsigned>(i + 1)) * height;
    const double openingsBefore = o ? o->surface() : 0.0;
    // The wall is consistent when gross minus openings equals the sum of its chain. A 4000 mm wall
    // at height 2500 gives 1e7 mm²; a 2e6 door leaves 8e6, matching basic 6e6 plus treatment 2e6,
    // so nothing changes.
    if (sameArea(gross - openingsBefore, sumSurfaces(chain))) continue;
    // Treatments and openings must be rebuilt first, because the basic remainder is derived from
    // them. With height 3000: gross 1.2e7, treatment 20 % gives 2.4e6, door 20 % gives 2.4e6,
    // basic 7.2e6 at 60 %.
    recomputeTreatments(chain, gross);
    recomputeOpenings(o, gross);
    const double openingsAfter = o ? o->surface() : 0.0;
    setBasicRemainder(chain, gross - (openingsAfter + treatmentSurface(chain)), gross);
    changed = true;
  }

  // 3. Columns follow the height whenever a wall changed or a column's basic
  //    entry no longer covers its face.
  if (!changed) {
    for (const auto& c : columns) {
      if (c->materials.empty() || c->outline.empty()) continue;
      // This runs only when no wall changed. A column's basic entry is compared with its whole
      // face, perimeter × height.
      if (!sameArea(c->materials.front().surface, c->countPerimeter() * height)) changed = true;
    }
  }
  if (changed) {
    for (const auto& c : columns) {
      // Columns without an outline keep their materials as they are.
      if (!c->outline.empty()) c->UpdateData(height);
    }
  }

  // 4. Floor, then ceiling.
  const double columnsArea = getSurfaceOfAllColumns();
  auto updatePlane = [&](std::vector<CMaterialChain>& array, SurfaceOpenings& o) {
    // A missing floor or ceiling slot is created empty. Both the floor and the ceiling openings
    // are reset in that case, whichever array was missing.
    if (array.empty()) {
      array.emplace_back();
      openings.floor = SurfaceOpenings();
      openings.ceiling = SurfaceOpenings();
      return;
    }
    CMaterialChain& chain = array.front();
    if (chain.empty()) return;
    // On floor and ceiling the column footprints count as covered. With floor area 2e7, columns
    // 1e6 and no openings, a chain summing to 1.9e7 is consistent.
    if (sameArea(floorArea - o.surface(), columnsArea + sumSurfaces(chain))) return;
    recomputeTreatments(chain, floorArea);
    recomputeOpenings(&o, floorArea);
    // The basic remainder here also loses the column footprints. Its percent is taken of the whole
    // floor area.
    setBasicRemainder(chain, floorArea - (o.surface() + treatmentSurface(chain)) - columnsArea,
                      floorArea);
  };
  updatePlane(floor, openings.floor);
  updatePlane(ceiling, openings.ceiling);

  // 5. Objects are not recomputed.
  if (objects.empty()) objects.emplace_back();
}

// The slots, the openings and the columns themselves remain; only the material lists are emptied.
void CAcousticRoom::clearArray() {
  for (CMaterialChain& c : walls) c.clear();
  for (CMaterialChain& c : floor) c.clear();
  for (CMaterialChain& c : ceiling) c.clear();
  for (CMaterialChain& c : objects) c.clear();
  for (const auto& c : columns) c->materials.clear();
}

void CAcousticRoom::clearOpenings() {
  // Afterwards every wall gets null from surfaceOpenings until initOpenings gives the walls new
  // entries.
  openings.walls.clear();
  openings.floor = SurfaceOpenings();
  openings.ceiling = SurfaceOpenings();
}

void CAcousticRoom::initOpenings(int wallCount) {
  // A negative count gives no entries.
  openings.walls.assign(static_cast<std::size_t>(std::max(0, wallCount)), std::nullopt);
}

void CAcousticRoom::countSoundAbsorption(double* withTreatment, double* withoutTreatment,
                                         double* withTreatmentNoObjects,
                                         double* withoutTreatmentNoObjects) const {
  // Surfaces are in mm², and the division by 1e6 gives m². The slot0 calls raise before any output
  // is written.
  double treated = 0.0;
  double untreated = 0.0;
  const CMaterialChain& ceilingChain = slot0(ceiling, "ceiling");
  const CMaterialChain& floorChain = slot0(floor, "floor");
  const CMaterialChain& objectChain = slot0(objects, "objects");
  const double columnsArea = getSurfaceOfAllColumns();

  // Doors and windows add the same amount to both sums, since a treatment does not change them.
  auto addOpenings = [&](const SurfaceOpenings* o) {
    if (!o) return;
    for (const CMaterialChain* list : {&o->doors, &o->windows}) {
      for (const CMaterialInfo& e : *list) {
        treated += e.surface * getNRC(e) / 1e6;
        untreated += e.surface * getNRC(e) / 1e6;
      }
    }
  };
  // Each entry adds at its current surface, including the basic entry at its remainder.
  auto addChain = [&](const CMaterialChain& chain) {
    for (const CMaterialInfo& e : chain) treated += e.surface * getNRC(e) / 1e6;
  };

  // Without treatment the basic material covers the whole net surface; the
  // columns stand on the floor and reach the ceiling, so both lose their
  // footprint, as in the reverberation times.
  if (!ceilingChain.empty()) {
    const SurfaceOpenings* o = surfaceOpenings(SurfaceRef::ceiling());
    // The openings pointer is never null here, since floor and ceiling openings are members. For
    // example, 2e7 − 1e6 − 0 gives 1.9e7 mm² = 19 m², which at NRC 0.1 adds 1.9 m².
    untreated += (floorArea - columnsArea - o->surface()) / 1e6 * getNRC(ceilingChain.front());
    addChain(ceilingChain);
    addOpenings(o);
  }
  if (!floorChain.empty()) {
    const SurfaceOpenings* o = surfaceOpenings(SurfaceRef::floor());
    untreated += (floorArea - columnsArea - o->surface()) / 1e6 * getNRC(floorChain.front());
    addChain(floorChain);
    addOpenings(o);
  }
  // The bound uses both sizes, so a room whose walls and outline differ is never indexed past
  // either.
  for (std::size_t i = 0; i < outline.size() && i < walls.size(); ++i) {
    const CMaterialChain& chain = walls[i];
    if (chain.empty()) continue;
    const SurfaceRef ref = SurfaceRef::wall(static_cast<int>(i + 1));
    const SurfaceOpenings* o = surfaceOpenings(ref);
    const double net =
        countLength(static_cast<unsigned>(i + 1)) * height - (o ? o->surface() : 0.0);
    // Without treatment the basic NRC covers the whole net wall.
    untreated += net / 1e6 * getNRC(chain.front());
    addChain(chain);
    addOpenings(o);
  }
  for (const auto& c : columns) {
    if (c->materials.empty() || c->outline.empty()) continue;
    // Columns have no openings, so their whole face is priced at the basic NRC.
    untreated += c->countPerimeter() * height / 1e6 * getNRC(c->materials.front());
    addChain(c->materials);
  }
  *withTreatmentNoObjects = treated;
  *withoutTreatmentNoObjects = untreated;
  // Object surfaces are already in m², so they are not divided, and they add equally to both sums.
  for (const CMaterialInfo& e : objectChain) {
    treated += getNRC(e) * e.surface;
    untreated += getNRC(e) * e.surface;
  }
  *withTreatment = treated;
  *withoutTreatment = untreated;
}

void CAcousticRoom::Serialize(CArchive& ar, int version) {
  using namespace acousticrecord;
  if (ar.IsStoring()) {
    const std::size_t n = outline.size();
    // Loading reads the same fields in this same order, so any change here must be mirrored below.
    ar << height << floorArea;
    ar.WriteInt(roomType);
    ar.WriteInt(static_cast<int32_t>(n));
    for (const CAcousticPoint& p : outline) ar << p.x << p.y;
    ar << upperCorner.x << upperCorner.y << lowerCorner.x << lowerCorner.y;
    // Exactly one list per wall; a wall without slot is stored as empty.
    for (std::size_t i = 0; i < n; ++i)
      writeChain(ar, i < walls.size() ? walls[i] : CMaterialChain());
    // A missing slot is written as an empty list, so the record always holds the floor, ceiling
    // and objects lists.
    writeChain(ar, storedSlot(floor));
    writeChain(ar, storedSlot(ceiling));
    writeChain(ar, storedSlot(objects));
    writeChain(ar, openings.ceiling.doors);
    writeChain(ar, openings.ceiling.windows);
    writeChain(ar, openings.floor.doors);
    writeChain(ar, openings.floor.windows);
    ar.WriteInt(static_cast<int32_t>(openings.walls.size()));
    // Each wall entry gets a 0/1 presence flag, followed by its doors and windows only when
    // present.
    for (const auto& w : openings.walls) {
      ar.WriteInt(w ? 1 : 0);
      if (w) {
        writeChain(ar, w->doors);
        writeChain(ar, w->windows);
      }
    }
    ar.WriteInt(static_cast<int32_t>(columns.size()));
    // Columns are always written in the current store version, whatever version was passed in.
    for (const auto& c : columns) c->Serialize(ar, kStoreVersion);
    return;
  }

  // All reads go into this temporary room, so an exception from any read leaves *this unchanged.
  CAcousticRoom loaded;
  // The sizes and points of a room come from the drawing and the height
  // edit: no release stored one that is not a number.
  const char* const sizeDamage = QT_TRANSLATE_NOOP(
      "CArchiveException", "a room height or floor area in the acoustic data that is not a number");
  loaded.height = readFinite(ar, sizeDamage);
  loaded.floorArea = readFinite(ar, sizeDamage);
  loaded.roomType = ar.ReadInt();
  const int n = readCount(ar, 16,
                          QT_TRANSLATE_NOOP("CArchiveException",
                                            "a count of outline points in the acoustic data (%1) "
                                            "that is negative or exceeds the data left"));
  // The outline size comes from a count already checked by readCount, so resize gets a
  // non-negative number.
  loaded.outline.resize(static_cast<std::size_t>(n));
  for (CAcousticPoint& p : loaded.outline) {
    p.x = readFinite(ar, pointDamage());
    p.y = readFinite(ar, pointDamage());
  }
  for (double* v :
       {&loaded.upperCorner.x, &loaded.upperCorner.y, &loaded.lowerCorner.x, &loaded.lowerCorner.y})
    *v = readFinite(ar, pointDamage());
  // One chain is read per outline point, so after loading walls.size() matches the outline.
  for (int i = 0; i < n; ++i) loaded.walls.push_back(readChain(ar, version));
  loaded.floor.push_back(readChain(ar, version));
  loaded.ceiling.push_back(readChain(ar, version));
  loaded.objects.push_back(readChain(ar, version));
  // Version 2 records hold no openings. The skipped numbers are read and discarded, and each wall
  // gets an empty entry.
  if (version == 2) {
    // The first release kept 2 + n numbers here that nothing uses any more.
    for (int i = 0; i < 2 + n; ++i) ar.ReadDouble();
    loaded.initOpenings(n);
  } else {
    loaded.openings.ceiling.doors = readChain(ar, version);
    loaded.openings.ceiling.windows = readChain(ar, version);
    loaded.openings.floor.doors = readChain(ar, version);
    loaded.openings.floor.windows = readChain(ar, version);
    const int w = readCount(ar, 4,
                            QT_TRANSLATE_NOOP("CArchiveException",
                                              "a count of wall openings in the acoustic data (%1) "
                                              "that is negative or exceeds the data left"));
    loaded.openings.walls.reserve(static_cast<std::size_t>(w));
    for (int i = 0; i < w; ++i) {
      const int32_t present = ar.ReadInt();
      // Any flag other than 0 or 1 throws, and the room stays as it was.
      if (present != 0 && present != 1) {
        throw CArchiveException(
            CArchiveException::BadValue,
            QT_TRANSLATE_NOOP("CArchiveException", "damaged wall openings in the acoustic data"));
      }
      if (present == 0) {
        loaded.openings.walls.emplace_back(std::nullopt);
        continue;
      }
      SurfaceOpenings o;
      o.doors = readChain(ar, version);
      o.windows = readChain(ar, version);
      loaded.openings.walls.emplace_back(std::move(o));
    }
  }
  // Records before version 3 load with no columns.
  if (version >= 3) {
    const int m = readCount(ar, 6,
                            QT_TRANSLATE_NOOP("CArchiveException",
                                              "a count of columns in the acoustic data (%1) that "
                                              "is negative or exceeds the data left"));
    loaded.columns.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
      auto column = std::make_unique<CAcousticColumn>();
      column->Serialize(ar, version);
      loaded.columns.push_back(std::move(column));
    }
  }
  // Nothing of this room changes unless the whole record was read.
  *this = std::move(loaded);
}
