#pragma once
// A building column standing in a room: an outline whose corners run in the
// opposite winding from a room outline (winding flag 0).

#include "geometry/polyshape.h"

class CColumn : public CPolyShape {
  QUANTORA_DECLARE_SERIAL()
 public:
  CColumn() = default;
  // The corners and settings of `shape`, normalised.
  explicit CColumn(const CPolyShape& shape);
  CColumn(const CColumn& other) = default;
  CColumn& operator=(const CColumn& other) = default;
  ~CColumn() override = default;
};
