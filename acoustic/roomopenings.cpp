/*
 * Gives index-checked access to each wall's openings. Reads return null for a wall without a
 * record, while wallForWriting creates one with empty lists, after which reads return it.
 */
#include "acoustic/roomopenings.h"

#include <stdexcept>

namespace {

void checkWall(const CRoomOpenings& o, int index) {
  // Negative and too-large indexes both throw; the walls vector is never grown here.
  if (index < 0 || static_cast<std::size_t>(index) >= o.walls.size()) {
    throw std::invalid_argument("wall index outside the openings of the room");
  }
}

}  // namespace

SurfaceOpenings* CRoomOpenings::wall(int index) {
  checkWall(*this, index);
  auto& w = walls[static_cast<std::size_t>(index)];
  return w ? &*w : nullptr;
}

const SurfaceOpenings* CRoomOpenings::wall(int index) const {
  checkWall(*this, index);
  const auto& w = walls[static_cast<std::size_t>(index)];
  return w ? &*w : nullptr;
}

SurfaceOpenings& CRoomOpenings::wallForWriting(int index) {
  checkWall(*this, index);
  auto& w = walls[static_cast<std::size_t>(index)];
  if (!w) w.emplace();
  return *w;
}

double CRoomOpenings::wallSurface(int index) const {
  const SurfaceOpenings* w = wall(index);
  return w ? w->surface() : 0.0;
}
