#pragma once
// A model point of the acoustic library: x and y in millimetres.

#include "acoustic/acousticexport.h"
#include "platform/archive.h"

class ACOUSTIC_EXPORT CAcousticPoint : public CObject {
  QUANTORA_DECLARE_SERIAL()

 public:
  CAcousticPoint() = default;
  CAcousticPoint(double x, double y) : x(x), y(y) {}
  CAcousticPoint(const CAcousticPoint&) = default;
  CAcousticPoint& operator=(const CAcousticPoint&) = default;
  bool operator==(const CAcousticPoint& o) const { return x == o.x && y == o.y; }

  double x = 0.0;
  double y = 0.0;
};
