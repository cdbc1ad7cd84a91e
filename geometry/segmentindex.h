#pragma once
// Segments found by the segments they may cross: for each segment of one
// list, those of another that IntersectSegments() could find crossing it,
// touching it or lying along it, in the order of their list. Every other
// segment of the list gives nothing with it, so that a loop over the
// segments found makes what a loop over the whole list makes, in the same
// order, with the same numbers.

#include <cstddef>
#include <vector>

#include "geometry/boxtree.h"
#include "geometry/fpoint.h"

class CSegmentIndex {
 public:
  struct Segment {
    CFPoint start;
    CFPoint end;
  };

  // Takes `segments`, numbered 0, 1, ... in their order.
  void Assign(const std::vector<Segment>& segments);
  // The numbers of the segments held that may cross, touch or overlap
  // `start`-`end`, ascending, into `out` (emptied first).
  void Find(const CFPoint& start, const CFPoint& end, std::vector<size_t>& out) const;
  size_t Size() const { return m_boxes.Size(); }

  // The box of the segment a-b grown by the margin the search allows a
  // segment: a ten-thousandth of its length, a millionth of `reach` (the
  // largest |x| or |y| of every segment compared) and a millionth of a
  // millimetre. IntersectSegments() takes a crossing up to a
  // hundred-thousandth of either segment beyond its ends as at the end, and
  // the rounding of its numbers, worked out in doubles from floats, moves a
  // crossing by far less than a millionth of the reach: two segments whose
  // grown boxes do not meet neither cross nor touch by its test.
  static CBoxTree::Box GrownBox(const CFPoint& a, const CFPoint& b, double reach);

 private:
  CBoxTree m_boxes;
  // The largest |x| or |y| of the segments held.
  double m_reach = 0.0;
};
