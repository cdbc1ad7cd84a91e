#pragma once
// The columns of a room found by the grid lines that may meet them: a line
// is tried against the columns near it, not against every column of a hall.

#include <vector>

#include "geometry/boxtree.h"
#include "geometry/fpoint.h"

class CColumn;
class CColumns;

class CColumnIndex {
 public:
  // Holds the boxes of the columns as they are: the index serves while they
  // stay unchanged.
  explicit CColumnIndex(const CColumns& columns);

  // The columns, in the order of their list, that a line from `start` to
  // `end` may cross or pass a corner of as CPolyShape::GetLineIntersections
  // tests it; every other column gives that test nothing.
  void Find(const CFPoint& start, const CFPoint& end, std::vector<const CColumn*>& out) const;

 private:
  std::vector<const CColumn*> m_columns;
  CBoxTree m_boxes;
  // The largest |x| or |y| of the columns' corners.
  double m_reach = 0.0;
  mutable std::vector<size_t> m_found;
};
