#pragma once
// Doors and windows of a room's surfaces.

#include <optional>
#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/materialinfo.h"

// The openings of one surface; both lists are empty when it has none.
struct ACOUSTIC_EXPORT SurfaceOpenings {
  CMaterialChain doors;
  CMaterialChain windows;
  bool operator==(const SurfaceOpenings&) const = default;
  // Total surface of the doors and windows.
  double surface() const { return sumSurfaces(doors) + sumSurfaces(windows); }
};

class ACOUSTIC_EXPORT CRoomOpenings {
 public:
  SurfaceOpenings ceiling;
  SurfaceOpenings floor;
  // One entry per wall (0-based); an empty entry means the wall has no record
  // of openings, which the file keeps apart from a record with empty lists.
  std::vector<std::optional<SurfaceOpenings>> walls;

  // The wall's openings, or null when it has no entry. An index outside the
  // wall entries raises std::invalid_argument.
  SurfaceOpenings* wall(int index);
  const SurfaceOpenings* wall(int index) const;
  // The wall's openings, created (with empty lists) when it has none.
  SurfaceOpenings& wallForWriting(int index);
  // Total opening surface of wall `index`; 0 without an entry.
  double wallSurface(int index) const;
};
