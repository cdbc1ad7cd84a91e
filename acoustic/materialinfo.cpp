/*
 * Reads and edits material lists by name. The NRC fallback and the band lookup feed the
 * reverberation sums, and adding and removing start at index 1 when fromHead is false, so the
 * basic entry is left alone.
 */
#include "acoustic/materialinfo.h"

double getNRC(const CMaterialInfo& entry) {
  if (entry.nrc != 0.0) return entry.nrc;
  const auto& a = entry.coefficients;
  // Indices 1 to 4 are the 250 to 2000 Hz bands; 0.2, 0.4, 0.6 and 0.8 average to 0.5.
  return (a[1] + a[2] + a[3] + a[4]) / 4.0;
}

double bandValue(const CMaterialInfo& entry, int band) {
  return band < CMaterialInfo::kBands ? entry.coefficients[band] : getNRC(entry);
}

CMaterialInfo* findMaterial(const QString& name, CMaterialChain& chain) {
  for (CMaterialInfo& e : chain) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const CMaterialInfo* findMaterial(const QString& name, const CMaterialChain& chain) {
  for (const CMaterialInfo& e : chain) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

double sumSurfaces(const CMaterialChain& chain) {
  double sum = 0.0;
  for (const CMaterialInfo& e : chain) sum += e.surface;
  return sum;
}

void addMaterial(const CMaterialInfo& entry, CMaterialChain& chain, bool fromHead) {
  // With fromHead false and an empty chain, the loop is skipped and the entry is appended as the
  // first element.
  const std::size_t first = fromHead ? 0 : 1;
  for (std::size_t i = first; i < chain.size(); ++i) {
    if (chain[i].name == entry.name) {
      chain[i].surface = entry.surface;
      chain[i].percent = entry.percent;
      return;
    }
  }
  chain.push_back(entry);
}

bool removeMaterialByName(CMaterialChain& chain, const QString& name, bool fromHead) {
  for (std::size_t i = fromHead ? 0 : 1; i < chain.size(); ++i) {
    if (chain[i].name == name) {
      chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}
