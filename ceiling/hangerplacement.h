#pragma once
// Placing the hanger marks on the main-runner or channel pieces of a grid,
// and the default hanger distances proposed for a new ceiling system.

#include <QString>
#include <cstdint>

#include "ceiling/gridsettings.h"

class CHangerPlacement {
 public:
  // Places the marks of one list (at the head of the settings' mark list):
  // a hanger 75 mm before each joint of a run, hangers every `distance` mm
  // between, and the last hanger of a free end at most `maxToWall` from it.
  // A distance of 0 takes both values from the settings (truncated to whole
  // mm). Hands over to PlaceHangersEvenly in spacing mode 1. When the
  // distance is still 0 only the joint and end marks are placed.
  static void PlaceHangers(CGridSettings& settings, const CGridSettings::LineList& list,
                           uint16_t distance, uint16_t maxToWall);
  // Hangers every `distance` mm along each run, the first `maxToWall` from
  // its start, none tied to the joints.
  static void PlaceHangersEvenly(CGridSettings& settings, const CGridSettings::LineList& list,
                                 uint16_t distance, uint16_t maxToWall);
  // Plank layouts without main runners: hangers on the long cross tees
  // longer than 2100 mm of a "Flatpan" system with planks of 2100 mm or more.
  static void PlaceHangersWithoutGrid(CGridSettings& settings,
                                      const CGridSettings::LineList& crossLines, uint16_t unused1,
                                      uint16_t unused2, QString longCrossTeeItem);
};

// The hanger distance and maximum distance to the wall proposed for a
// system, in the display unit `units`. `edge` is the edge-detail number,
// `panel` the larger panel side in mm.
void ComputeDefaultHangerDistances(uint8_t metric, int units, uint16_t systemType, int edge,
                                   float panel, float* distance, float* maxToWall);
