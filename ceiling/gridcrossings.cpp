/*
 * Helpers for laying grid lines across a room: crossings of a line with the outline and the
 * columns, rounding and truncation to int that clamp instead of overflowing, the offset an angle
 * gives over a length, and the distance from a border segment to the nearest parallel wall.
 */
#include "ceiling/gridcrossings.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "ceiling/ceils.h"
#include "ceiling/columnindex.h"
#include "ceiling/columns.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"

namespace {

// Degrees to radians the way the layout has always converted them (slightly
// off 180/pi); grid positions depend on it.
constexpr double kDegreesPerRadian = 57.29577951471995;

// Keeps the smaller truncated distance in `entry` (-1 meaning none yet).
void KeepSmallest(int& entry, double distance) {
  // Truncates toward zero: 12.9 keeps 12, -0.7 keeps 0.
  const int whole = static_cast<int>(distance);
  if (entry == -1 || whole < entry) entry = whole;
}

void MeasureSegment(const CPolyShape& outline, const CCeils& segment, int& entry) {
  const auto& corners = outline.GetPointList();
  if (corners.IsEmpty()) return;
  const CDPoint start = segment.GetStart();
  const CDPoint end = segment.GetEnd();
  // Starting at the last corner includes the closing wall from the last corner back to the first.
  auto a = std::prev(corners.end());
  for (auto b = corners.begin(); b != corners.end(); a = b, ++b) {
    if (!AreLinesParallel(**a, **b, start, end)) continue;
    // Only walls parallel to the segment count, measured from the segment's start.
    KeepSmallest(entry, DistanceToLine(start, **a, **b));
  }
}

}  // namespace

int CGridCrossings::GetLineIntersections(const CPolyShape& outline, const CColumns* columns,
                                         const CFPoint& start, const CFPoint& end,
                                         std::vector<std::unique_ptr<CDPoint>>& out) {
  const int result = outline.GetLineIntersections(start, end, out);
  // Columns are asked only when the outline gave ordinary crossings; a column met through a corner
  // makes the whole result kThroughCorner, and crossings already appended stay in `out`.
  if (result != kCrossings || !columns) return result;
  for (const auto& column : columns->GetList()) {
    if (column->GetLineIntersections(start, end, out) == kThroughCorner) return kThroughCorner;
  }
  return result;
}

int CGridCrossings::GetLineIntersections(const CPolyShape& outline, const CColumns* columns,
                                         const CColumnIndex* near, const CFPoint& start,
                                         const CFPoint& end,
                                         std::vector<std::unique_ptr<CDPoint>>& out) {
  // Without an index every column is checked.
  if (!near) return GetLineIntersections(outline, columns, start, end, out);
  const int result = outline.GetLineIntersections(start, end, out);
  if (result != kCrossings || !columns) return result;
  // Kept per thread and reused across calls, so each line does not allocate a new list.
  static thread_local std::vector<const CColumn*> found;
  near->Find(start, end, found);
  for (const CColumn* column : found) {
    if (column->GetLineIntersections(start, end, out) == kThroughCorner) return kThroughCorner;
  }
  return result;
}

int CGridCrossings::RoundToInt(double value) {
  // Out-of-range values (and NaN) would make the conversion undefined.
  constexpr double kLimit = 2147483647.0;
  // NaN is the only value unequal to itself; it yields 0.
  if (!(value == value)) return 0;
  // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
  const double shifted = value >= 0.0 ? value + 0.5 : value - 0.5;
  if (shifted >= kLimit) return 2147483647;
  if (shifted <= -kLimit) return -2147483647;
  return static_cast<int>(shifted);
}

int CGridCrossings::TruncToInt(double value) {
  constexpr double kLimit = 2147483647.0;
  if (!(value == value)) return 0;
  if (value >= kLimit) return 2147483647;
  if (value <= -kLimit) return -2147483647;
  return static_cast<int>(value);
}

double CGridCrossings::GetAngleOffset(double length, int angle) {
  // A length of 1000 at 45 degrees gives a tangent of about 1, so 1000.
  return RoundToInt(length * std::tan(angle / kDegreesPerRadian));
}

void CGridCrossings::MeasureBorderDistances(const CPolyShape& outline, const CCeils* first,
                                            const CCeils* second, int distances[2]) {
  // -1 means no parallel wall was found, which is also what a null segment leaves.
  distances[0] = -1;
  distances[1] = -1;
  if (first) MeasureSegment(outline, *first, distances[0]);
  if (second) MeasureSegment(outline, *second, distances[1]);
}
