#pragma once
// One entry of a surface's material list and the operations on such lists.
//
// A list (CMaterialChain) is held by value. On a wall, the floor, the ceiling
// and a column the first entry is the basic material and the entries after it
// are treatments; lists of doors, windows and objects have no basic entry.
// An empty list stands for "no material chosen".

#include <QString>
#include <array>
#include <vector>

#include "acoustic/acousticexport.h"

class CRecordset;

struct ACOUSTIC_EXPORT CMaterialInfo {
  static constexpr int kBands = 6;  // 125, 250, 500, 1000, 2000, 4000 Hz
  static constexpr int kNrcBand = 6;

  CMaterialInfo() = default;
  CMaterialInfo(const QString& name, double surface, double percent)
      : surface(surface), name(name), percent(percent) {}

  bool operator==(const CMaterialInfo&) const = default;

  std::array<double, kBands> coefficients{};  // absorption coefficients per band
  double nrc = 0.0;      // noise reduction coefficient as entered; 0 = not entered
  double surface = 0.0;  // covered area in mm² (m² for objects)
  QString name;          // NAME in the acoustic database
  int count = 0;         // number of objects of an object entry; not stored
  double percent = 0.0;  // share of the surface's gross area, per cent
};

using CMaterialChain = std::vector<CMaterialInfo>;

// The entry's NRC, or the mean of its 250 to 2000 Hz coefficients when the
// NRC is exactly 0 (not entered).
ACOUSTIC_EXPORT double getNRC(const CMaterialInfo& entry);
// The value of band 0..5 (a coefficient) or 6 (the NRC as getNRC gives it).
ACOUSTIC_EXPORT double bandValue(const CMaterialInfo& entry, int band);

// First entry of that name (exact, case-sensitive), or null.
ACOUSTIC_EXPORT CMaterialInfo* findMaterial(const QString& name, CMaterialChain& chain);
ACOUSTIC_EXPORT const CMaterialInfo* findMaterial(const QString& name, const CMaterialChain& chain);
// Sum of the entries' surfaces.
ACOUSTIC_EXPORT double sumSurfaces(const CMaterialChain& chain);
// Adds a treatment, object, door or window, or updates the entry of the same
// name. With fromHead false the basic entry (the first) is never compared.
ACOUSTIC_EXPORT void addMaterial(const CMaterialInfo& entry, CMaterialChain& chain, bool fromHead);
// Removes the first entry of that name; with fromHead false the basic entry
// is kept even when its name matches. False when nothing was removed.
ACOUSTIC_EXPORT bool removeMaterialByName(CMaterialChain& chain, const QString& name,
                                          bool fromHead);
