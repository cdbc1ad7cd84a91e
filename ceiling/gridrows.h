#pragma once
// Picking a main-line row with the mouse and switching it between main
// runner and plain row.

#include <cstdint>

#include "ceiling/gridsettings.h"
#include "geometry/dpoint.h"

class CGridRows {
 public:
  // Picks the main-line row under `point` (strictly closer than |tolerance|
  // mm). A hit becomes the current segment and sets highlight mode 2; a miss
  // keeps the current segment and clears the highlight unless `keep` is set.
  static bool HitTestGridLines(CGridSettings& settings, CDPoint point, double tolerance,
                               uint8_t keep);
  // The search of HitTestGridLines over `list`: the first hit becomes the
  // current segment.
  static bool FindMainLineAt(CGridSettings& settings, const CGridSettings::LineList& list,
                             CDPoint point, double tolerance);
  // Records the user's choice for the picked row in the row-kind list: a
  // main runner becomes a plain row and the other way round. The lines are
  // not changed; the next full layout applies the choice.
  static void ToggleMainRunnerRow(CGridSettings& settings);
  // Whether the row of `segment` (the current segment when null) may stop
  // being a main runner: true unless it is one and a neighbouring row (one
  // number lower or higher) is not.
  static bool CheckAdjacentRows(const CGridSettings& settings, const CGridSettings::LineList& list,
                                const CCeils* segment = nullptr);
};
