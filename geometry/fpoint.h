#pragma once
// A model point in millimetres. Coordinates are floats; arithmetic that
// produces a new coordinate is done in double and rounded to float.

#include "platform/archive.h"

class CFPoint : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  CFPoint() = default;
  CFPoint(double px, double py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
  CFPoint(const CFPoint&) = default;
  CFPoint& operator=(const CFPoint&) = default;
  ~CFPoint() override = default;

  CFPoint& operator+=(const CFPoint& other);
  CFPoint& operator-=(const CFPoint& other);
  // Exact comparison, no tolerance: the layout relies on it.
  bool operator==(const CFPoint& other) const { return x == other.x && y == other.y; }

  float x = 0.0f;
  float y = 0.0f;
};
