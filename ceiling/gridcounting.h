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
  // outputs are skipped; without `count` nothing is counted. Band edge
  // pieces are not counted. A piece's rest is cut from the first offcut
  // long enough, else from a new stock length whose rest goes to the head
  // of the offcuts at once; rests of used offcuts join the end of the list
  // when the list of pieces is done. A stock length that is not a usable
  // length (below 1 mm) needs nothing.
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
  // Joints between continuing pieces of `kind`, or with `ends` set the run
  // ends (two per run, any kind). Band edge pieces are skipped.
  static int CountJointsOrEnds(const CGridSettings::LineList& list, uint8_t kind, uint8_t ends);
};
