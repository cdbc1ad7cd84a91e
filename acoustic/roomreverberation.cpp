/*
 * Computes a room's reverberation time per band by the Sabine formula from summed absorption
 * (coefficient × area) and summed surface. checkMaterials refuses a room with any surface lacking
 * a material. The untreated count spreads each basic material over its net area, and the treated
 * count sums every entry's own surface. finish divides the net volume by the absorption, stores
 * the times and mean coefficients and updates the dB change. Other methods derive recommended
 * times and ranges from the room type, and a 500 Hz absorption in which surfaces without material
 * count fully.
 */
#include "acoustic/roomreverberation.h"

#include <cmath>

#include "acoustic/acousticstrings.h"
#include "platform/usermessages.h"

namespace {

const char* const kBandNames[CAcousticRoom::kColumns] = {"125 Hz",  "250 Hz",  "500 Hz", "1000 Hz",
                                                         "2000 Hz", "4000 Hz", "NRC"};
constexpr int k500Hz = 2;

// Slot 0 of a floor, ceiling or objects array; a room never given its slots
// has no material there.
const CMaterialChain* slotOf(const std::vector<CMaterialChain>& array) {
  return array.empty() ? nullptr : &array.front();
}

bool hasMaterial(const std::vector<CMaterialChain>& array) {
  const CMaterialChain* c = slotOf(array);
  return c && !c->empty();
}

// Adds text `id` of the library's table to `messages`, when given.
void Tell(CUserMessages* messages, int id, int number = 0, const QString& text = QString()) {
  if (messages) messages->Add(acousticstrings::Message(id, number, text), IUserInterface::NoIcon);
}

}  // namespace

int CRoomReverberation::checkMaterials(CUserMessages* messages) const {
  using namespace acousticstrings;
  // Walls are checked against the outline's point count. The first missing material stops the
  // check, so at most one message is added, with walls and columns numbered from 1.
  const std::size_t n = m_room.outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= m_room.walls.size() || m_room.walls[i].empty()) {
      Tell(messages, NoMaterialWall, static_cast<int>(i + 1));
      return 0;
    }
  }
  if (!hasMaterial(m_room.ceiling)) {
    Tell(messages, NoMaterialCeiling);
    return 0;
  }
  if (!hasMaterial(m_room.floor)) {
    Tell(messages, NoMaterialFloor);
    return 0;
  }
  for (std::size_t c = 0; c < m_room.columns.size(); ++c) {
    if (m_room.columns[c]->materials.empty()) {
      Tell(messages, NoMaterialColumn, static_cast<int>(c + 1));
      return 0;
    }
  }
  return 1;
}

int CRoomReverberation::finish(const Sums& sums, int set, CUserMessages* messages) {
  using namespace acousticstrings;
  const double volume = m_room.netVolume();
  // The negated test also rejects a NaN volume.
  if (!(volume > 0.0) || !std::isfinite(volume)) {
    Tell(messages, NoVolume);
    return 0;
  }
  double times[CAcousticRoom::kColumns];
  double alphas[CAcousticRoom::kColumns];
  for (int b = 0; b < CAcousticRoom::kColumns; ++b) {
    const double a = sums.absorption[b];
    const double s = sums.surface[b];
    // Alpha is absorption over surface, the surface-weighted mean coefficient: an absorption of
    // 300 over a surface of 1000 gives 0.3.
    times[b] = kSabine * (volume / a) / 1000.0;
    alphas[b] = a / s;
    // All bands are checked before anything is stored, so a failing band leaves the room's results
    // untouched; the message names that band.
    if (!(a > 0.0) || !(s > 0.0) || !std::isfinite(times[b]) || !std::isfinite(alphas[b])) {
      Tell(messages, NoAbsorption, 0, QString::fromLatin1(kBandNames[b]));
      return 0;
    }
  }
  for (int b = 0; b < CAcousticRoom::kColumns; ++b) {
    // AverageAlpha is overwritten by whichever kind was computed last.
    m_room.results[set][b] = times[b];
    m_room.results[CAcousticRoom::AverageAlpha][b] = alphas[b];
  }
  countRtChange();
  return 1;
}

int CRoomReverberation::countUntreatedRT(CUserMessages* messages) {
  if (!checkMaterials(messages)) return 0;
  const CAcousticRoom& r = m_room;
  const double h = r.height;
  // The columns' footprint is taken out of both the ceiling area and the floor area.
  const double columnsArea = r.getSurfaceOfAllColumns();
  Sums sums;
  for (int b = 0; b < CAcousticRoom::kColumns; ++b) {
    double& a = sums.absorption[b];
    double& s = sums.surface[b];
    auto addOpenings = [&](const SurfaceOpenings* o) {
      if (!o) return;
      for (const CMaterialChain* list : {&o->windows, &o->doors}) {
        for (const CMaterialInfo& e : *list) {
          a += bandValue(e, b) * e.surface;
          s += e.surface;
        }
      }
    };
    // The basic material covers the whole net surface; treatments are ignored.
    for (std::size_t i = 0; i < r.outline.size(); ++i) {
      const SurfaceRef wall = SurfaceRef::wall(static_cast<int>(i + 1));
      // Wall i+1 counts its length times the room height, less its doors and windows, which are
      // added separately with their own coefficients. For example, 5000 × 2500 = 12.5e6, less a
      // 2e6 door, leaves 10.5e6.
      const double net = r.countLength(static_cast<unsigned>(i + 1)) * h - r.openingSurface(wall);
      a += net * bandValue(r.walls[i].front(), b);
      s += net;
      addOpenings(r.surfaceOpenings(wall));
    }
    for (SurfaceRef plane : {SurfaceRef::ceiling(), SurfaceRef::floor()}) {
      const double net = r.floorArea - columnsArea - r.openingSurface(plane);
      a += net * bandValue(r.chain(plane).front(), b);
      s += net;
      addOpenings(r.surfaceOpenings(plane));
    }
    if (const CMaterialChain* objects = slotOf(r.objects)) {
      for (const CMaterialInfo& e : *objects) {
        // Object surfaces are in m² and are scaled by 1e6 to mm², the unit of the other surfaces.
        a += e.surface * 1e6 * bandValue(e, b);
        s += e.surface * 1e6;
      }
    }
    for (const auto& c : r.columns) {
      // A column without an outline adds nothing; checkMaterials makes sure front() exists.
      const double face = c->outline.empty() ? 0.0 : c->countPerimeter() * h;
      a += face * bandValue(c->materials.front(), b);
      s += face;
    }
  }
  return finish(sums, CAcousticRoom::Untreated, messages);
}

int CRoomReverberation::countTreatedRT(CUserMessages* messages) {
  // Treatment is checked before materials, so a room lacking both reports only NoTreatment.
  if (!m_room.hasTreatment()) {
    Tell(messages, acousticstrings::NoTreatment);
    return 0;
  }
  if (!checkMaterials(messages)) return 0;
  const CAcousticRoom& r = m_room;
  Sums sums;
  for (int b = 0; b < CAcousticRoom::kColumns; ++b) {
    double& a = sums.absorption[b];
    double& s = sums.surface[b];
    auto addList = [&](const CMaterialChain& list) {
      for (const CMaterialInfo& e : list) {
        a += bandValue(e, b) * e.surface;
        s += e.surface;
      }
    };
    auto addSurface = [&](SurfaceRef ref) {
      // Each entry of the chain, the basic one included, adds its own stored surface instead of a
      // net area; the openings are added on top.
      addList(r.chain(ref));
      if (const SurfaceOpenings* o = r.surfaceOpenings(ref)) {
        addList(o->windows);
        addList(o->doors);
      }
    };
    for (std::size_t i = 0; i < r.outline.size(); ++i)
      addSurface(SurfaceRef::wall(static_cast<int>(i + 1)));
    addSurface(SurfaceRef::ceiling());
    addSurface(SurfaceRef::floor());
    if (const CMaterialChain* objects = slotOf(r.objects)) {
      for (const CMaterialInfo& e : *objects) {
        a += e.surface * 1e6 * bandValue(e, b);
        s += e.surface * 1e6;
      }
    }
    // Columns likewise add their entries' own surfaces, not perimeter times height.
    for (const auto& c : r.columns) addList(c->materials);
  }
  return finish(sums, CAcousticRoom::Treated, messages);
}

void CRoomReverberation::countRtChange() {
  auto& res = m_room.results;
  for (int b = 0; b < CAcousticRoom::kColumns; ++b) {
    const double without = res[CAcousticRoom::Untreated][b];
    // 2.0 s untreated and 1.0 s treated give 10·log10(0.5) ≈ −3.01 dB. A band lacking either time
    // keeps its earlier change value.
    const double with = res[CAcousticRoom::Treated][b];
    // Both times must exist: a ratio with a missing (0) time has no meaning.
    if (without > 0.0 && with > 0.0)
      res[CAcousticRoom::Change][b] = 10.0 * std::log10(with / without);
  }
}

const AcousticRoomType* CRoomReverberation::findRoomType() const {
  if (m_room.roomType < 0 || static_cast<std::size_t>(m_room.roomType) >= m_types.size())
    return nullptr;
  // roomType indexes m_types, but the record returned is the first with that NAME, which is an
  // earlier one when names repeat.
  const QString& name = m_types[static_cast<std::size_t>(m_room.roomType)].NAME;
  for (const AcousticRoomType& t : m_types) {
    if (t.NAME == name) return &t;
  }
  return nullptr;
}

double CRoomReverberation::getRecommendedTime() const {
  const AcousticRoomType* type = findRoomType();
  if (!type) return 0.0;
  const double volume = m_room.grossVolume();  // columns are not subtracted here
  if (!(volume > 0.0)) return 0.0;
  // A volume / 1e9 of 100 gives log10 of 2, so t = 2·CONSTANT_K + CONSTANT_Q.
  const double t = type->CONSTANT_K * std::log10(volume / 1e9) + type->CONSTANT_Q;
  return std::isfinite(t) ? t : 0.0;
}

double CRoomReverberation::getRecommendedRanges(AcousticRoomType& out) const {
  const AcousticRoomType* type = findRoomType();
  const double t = getRecommendedTime();
  // Without a type, or with a zero time, out is left as it was and 0 is returned.
  if (!type || t == 0.0) return t;
  out = *type;
  for (double* f : {&out.F125_MIN, &out.F125_MAX, &out.F250_MIN, &out.F250_MAX, &out.F500_MIN,
                    &out.F500_MAX, &out.F1000_MIN, &out.F1000_MAX, &out.F2000_MIN, &out.F2000_MAX,
                    &out.F4000_MIN, &out.F4000_MAX}) {
    *f *= t;
  }
  return t;
}

double CRoomReverberation::getReferenceTime() const {
  const AcousticRoomType* type = findRoomType();
  const double t = getRecommendedTime();
  if (!type || t == 0.0) return -1.0;
  // Averages the 500 Hz minimum and maximum factors, each scaled by the recommended time; −1
  // stands for no recommendation.
  return (type->F500_MIN * t + type->F500_MAX * t) / 2.0;
}

double CRoomReverberation::countAbsorptionWithoutCeiling(double& volume) const {
  const CAcousticRoom& r = m_room;
  volume = r.netVolume();
  double a = 0.0;
  auto addList = [&](const CMaterialChain& list) {
    // Only the 500 Hz coefficient is used, with each entry weighted by its own surface.
    for (const CMaterialInfo& e : list) a += bandValue(e, k500Hz) * e.surface;
  };
  auto addOpenings = [&](const SurfaceOpenings* o) {
    if (!o) return;
    addList(o->windows);
    addList(o->doors);
  };
  for (std::size_t i = 0; i < r.outline.size(); ++i) {
    const SurfaceRef wall = SurfaceRef::wall(static_cast<int>(i + 1));
    if (i < r.walls.size() && !r.walls[i].empty()) {
      addList(r.walls[i]);
      addOpenings(r.surfaceOpenings(wall));
    } else {
      // A wall without material counts at coefficient 1 over its whole length × height, with
      // openings not subtracted.
      a += r.countLength(static_cast<unsigned>(i + 1)) * r.height;
    }
  }
  // The ceiling never enters; a floor without material counts its whole floorArea at coefficient
  // 1.
  if (hasMaterial(r.floor)) {
    addList(r.floor.front());
    addOpenings(r.surfaceOpenings(SurfaceRef::floor()));
  } else {
    a += r.floorArea;
  }
  if (const CMaterialChain* objects = slotOf(r.objects)) {
    for (const CMaterialInfo& e : *objects) a += e.surface * 1e6 * bandValue(e, k500Hz);
  }
  // A column without material counts like a wall without one: coefficient
  // 1.0 over its own faces.
  for (const auto& c : r.columns) {
    if (!c->materials.empty()) {
      addList(c->materials);
    } else if (!c->outline.empty()) {
      a += c->countPerimeter() * r.height;
    }
  }
  return a;
}

double CRoomReverberation::getColumnsVolume() const {
  // Column footprint times the room height; 0 when there are no columns.
  return m_room.columns.empty() ? 0.0 : m_room.getSurfaceOfAllColumns() * m_room.height;
}
