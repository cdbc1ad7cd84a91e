/*
 * Serialises a point as its two floats, x then y, and implements += and -= by working each
 * coordinate in double and rounding the result back to float.
 */
#include "geometry/fpoint.h"

QUANTORA_IMPLEMENT_SERIAL(CFPoint)

CFPoint& CFPoint::operator+=(const CFPoint& other) {
  x = static_cast<float>(static_cast<double>(x) + static_cast<double>(other.x));
  y = static_cast<float>(static_cast<double>(y) + static_cast<double>(other.y));
  return *this;
}

CFPoint& CFPoint::operator-=(const CFPoint& other) {
  x = static_cast<float>(static_cast<double>(x) - static_cast<double>(other.x));
  y = static_cast<float>(static_cast<double>(y) - static_cast<double>(other.y));
  return *this;
}

void CFPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y;
  } else {
    ar >> x >> y;
  }
}
