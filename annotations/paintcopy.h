#pragma once
// The program-wide copy buffer of annotation shapes.

#include <QString>
#include <cstdint>
#include <vector>

#include "geometry/dpoint.h"

struct CPaintCopy {
  QString text;  // empty unless a text shape was copied
  uint32_t color = 0;
  int penWidth = 0;
  int kind = 0;  // 0 while nothing was ever copied
  std::vector<CDPoint> points;
};
