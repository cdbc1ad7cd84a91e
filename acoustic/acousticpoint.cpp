/*
 * Writes and reads a point as x then y, in the same order both ways.
 */
#include "acoustic/acousticpoint.h"

QUANTORA_IMPLEMENT_SERIAL(CAcousticPoint)

void CAcousticPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y;
  } else {
    ar >> x >> y;
  }
}
