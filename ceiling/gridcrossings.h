#pragma once
// Geometry the grid layout asks of a ceiling system's room: where a trial
// line crosses the room outline and the columns, how far the outermost grid
// lines stand from the walls, and the whole-millimetre offsets of oblique
// lines.

#include <memory>
#include <vector>

#include "geometry/dpoint.h"

class CCeils;
class CColumnIndex;
class CColumns;
class CPolyShape;

class CGridCrossings {
 public:
  // Result codes of GetLineIntersections.
  enum : int { kNoCrossing = 0, kCrossings = 1, kThroughCorner = 2 };

  // Collects the crossings of the line `start`-`end` with the room outline
  // into `out` and, when the outline gave crossings, appends those with every
  // column. kThroughCorner as soon as the outline or a column is met at a
  // corner (what was collected stays in `out` for the caller to drop);
  // otherwise the outline's result.
  static int GetLineIntersections(const CPolyShape& outline, const CColumns* columns,
                                  const CFPoint& start, const CFPoint& end,
                                  std::vector<std::unique_ptr<CDPoint>>& out);
  // The same, the columns tried being only those `near` (an index of
  // `columns` as they are) finds near the line: the same crossings in the
  // same order.
  static int GetLineIntersections(const CPolyShape& outline, const CColumns* columns,
                                  const CColumnIndex* near, const CFPoint& start,
                                  const CFPoint& end, std::vector<std::unique_ptr<CDPoint>>& out);

  // Half away from zero, then truncated: 2.5 gives 3, -2.5 gives -3.
  static int RoundToInt(double value);
  // Truncated toward zero. Both clamp to the range of int; NaN gives 0.
  static int TruncToInt(double value);
  // RoundToInt(length x tan(angle)), the angle in whole degrees.
  static double GetAngleOffset(double length, int angle);

  // For each wall of `outline` parallel to `first` (then to `second`, when
  // given), the distance from the segment to the wall's line truncated to
  // whole millimetres; distances[0] keeps the smallest for `first`,
  // distances[1] for `second`, and -1 stays where no wall is parallel.
  static void MeasureBorderDistances(const CPolyShape& outline, const CCeils* first,
                                     const CCeils* second, int distances[2]);
};
