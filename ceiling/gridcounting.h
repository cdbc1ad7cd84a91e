#pragma once
// Counting over the line lists for the take-off: stock lengths with reuse of
// offcuts, joints and run ends.

#include <cstdint>
#include <vector>

#include "ceiling/gridsettings.h"
#include "geometry/offcuts.h"

class CGridCounting {
 public:
  // Stock lengths needed for the pieces of `kind` of the channel, main and
  // cross lines (in that order, sharing one offcut list), their total length,
  // and the offcuts left (count, and total truncated to whole mm). Null
  // outputs are skipped; without `count` nothing is counted.
  static void CountStockLengths(const CGridSettings& settings, int64_t* count, double* total,
                                int* offcutCount, double* offcutLength, int kind, double stock);
  // One kind's stock length, and what CountStockLengths counts for it.
  struct StockCount {
    int kind = 0;
    double stock = 0.0;
    int64_t count = 0;
    int offcutCount = 0;
    double offcutLength = 0.0;
  };
  // The same for several kinds (or stock lengths) at once, each list walked
  // once: a large hall's lists are far larger than the processor's caches.
  // Each entry gets what a call of its own would give.
  static void CountStockLengths(const CGridSettings& settings, std::vector<StockCount>& counts);
  // Stock lengths needed for the pieces of `kind` of one list. Band edge
  // pieces are not counted. Rests of new stock lengths go to the head of
  // `offcuts` at once; rests of used offcuts are appended at the end.
  // A stock length that is not a usable length (below 1 mm) needs nothing.
  static int64_t CountStockPiecesOfList(const CGridSettings::LineList& list, COffcutList& offcuts,
                                        int kind, double stock);
  // Joints between continuing pieces of `kind`, or with `ends` set the run
  // ends (two per run, any kind). Band edge pieces are skipped.
  static int CountJointsOrEnds(const CGridSettings::LineList& list, uint8_t kind, uint8_t ends);
};
