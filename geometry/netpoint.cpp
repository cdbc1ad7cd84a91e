#include "geometry/netpoint.h"

#include "platform/chunkpool.h"

QUANTORA_IMPLEMENT_SERIAL(CNetPoint)

CNetPoint::~CNetPoint() {
  // Only partners that still point back here are cleared; the outline ring is
  // not followed.
  if (forward1 && forward1->back1 == this) forward1->back1 = nullptr;
  if (back1 && back1->forward1 == this) back1->forward1 = nullptr;
  if (back2 && back2->forward2 == this) back2->forward2 = nullptr;
  if (forward2 && forward2->back2 == this) forward2->back2 = nullptr;
}

void* CNetPoint::operator new(std::size_t size) { return PooledNew<CNetPoint>(size); }

void CNetPoint::operator delete(void* p, std::size_t size) noexcept {
  PooledDelete<CNetPoint>(p, size);
}

void CNetPoint::SetPrevLink(CNetPoint* node, int direction, int reversed) {
  if (direction == 1) {
    back1 = node;
  } else if (direction == 2) {
    if (reversed) {
      forward2 = node;
    } else {
      back2 = node;
    }
  }
}

void CNetPoint::SetNextLink(CNetPoint* node, int direction, int reversed) {
  if (direction == 1) {
    forward1 = node;
  } else if (direction == 2) {
    if (reversed) {
      back2 = node;
    } else {
      forward2 = node;
    }
  }
}

// Net nodes live only while cells are built; their record is empty.
void CNetPoint::Serialize(CArchive&) {}
