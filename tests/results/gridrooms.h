#pragma once
// Whole-millimetre rooms at the origin on every module and plank, at any
// angle and grid shift and in both hanger spacing modes, for the property
// tables that lay many rooms out: the grids, a random room among them and
// its set-up. No test framework needed.

#include <cstdint>
#include <iterator>
#include <string>

#include "ceiling/gridsystem.h"
#include "randomroom.h"
#include "takeoffsetup.h"

namespace gridrooms {

struct Grid {
  uint16_t type;
  const char* module;
  const char* system;
  // The channel distance of a system with channels; 0 leaves it as set.
  float channelDistance = 0.0f;
};

inline constexpr Grid kTiles600{4, "600 x 600", "Recessa"};
inline constexpr Grid kTiles625{4, "625 x 625", "Recessa"};
inline constexpr Grid kTiles1200{4, "1200 x 600", "Recessa"};
inline constexpr Grid kTiles800{4, "800 x 800", "Recessa"};
inline constexpr Grid kPlanks2400{5, "2400 x 300", "Flatpan"};
inline constexpr Grid kPlanks300{5, "300 x 2400", "Flatpan"};
inline constexpr Grid kPlanks1200{5, "1200 x 300", "Flatpan"};
inline constexpr Grid kChannels{4, "600 x 600", "Recessa H4J4", 1200.0f};

inline constexpr Grid kGrids[] = {kTiles600,   kTiles625,  kTiles1200,  kTiles800,
                                  kPlanks2400, kPlanks300, kPlanks1200, kChannels};

struct Room {
  Corners walls;
  Grid grid;
  int angle = 0;
  int mode = 0;
  int mainShift = 0;
  int crossShift = 0;
};

// A w x h rectangle from the origin.
inline Corners Rectangle(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// A room 3 to 40 m long and 3 to 9 m deep from the origin, a rectangle or
// (one in three) an L, on a random grid at a random angle, in a random
// hanger spacing mode, half of them with random grid shifts.
inline Room RandomRoom(randomroom::Dice& dice) {
  Room room;
  const double w = dice.Whole(3000, 40000);
  const double h = dice.Whole(3000, 9000);
  if (dice.Below(3) == 0) {
    const double a = dice.Whole(1000, static_cast<int>(w / 2));
    const double b = dice.Whole(1000, static_cast<int>(h / 2));
    room.walls = {{0, 0}, {0, h}, {w - a, h}, {w - a, h - b}, {w, h - b}, {w, 0}};
  } else {
    room.walls = Rectangle(w, h);
  }
  room.grid = kGrids[dice.Below(std::size(kGrids))];
  room.angle = static_cast<int>(dice.Below(360));
  room.mode = static_cast<int>(dice.Below(2));
  if (dice.Below(2) == 0) {
    room.mainShift = static_cast<int>(dice.Below(600));
    room.crossShift = static_cast<int>(dice.Below(600));
  }
  return room;
}

inline std::string Describe(const Room& room) {
  std::string text;
  for (const auto& [x, y] : room.walls)
    text += "(" + std::to_string(static_cast<long long>(x)) + ", " +
            std::to_string(static_cast<long long>(y)) + ") ";
  return text + "on " + room.grid.module + " " + room.grid.system + " at " +
         std::to_string(room.angle) + ", mode " + std::to_string(room.mode) + ", shift " +
         std::to_string(room.mainShift) + ", " + std::to_string(room.crossShift);
}

// `s` set up for `room`: its grid, angle, shifts, hanger distances and
// spacing mode, a panel of the module's size, and its outline.
inline void SetUp(TakeoffSetup& s, const Room& room) {
  s.SetLayout(room.grid.type, room.grid.module, room.grid.system);
  CGridSettings& settings = s.system.GetSettings();
  if (room.grid.channelDistance > 0.0f) settings.SetChannelDistance(room.grid.channelDistance);
  settings.SetGridAngle(static_cast<uint16_t>(room.angle));
  settings.SetGridShift(room.mainShift, room.crossShift);
  s.system.GetPanels().SetWidth(settings.GetModuleWidth());
  s.system.GetPanels().SetLength(settings.GetModuleLength());
  settings.SetHangerDistances(1200.0f, 600.0f);
  settings.SetHangerSpacingMode(room.mode);
  CRoofShape& shape = s.system.GetRoofShape();
  shape.RemoveAllPoints();
  for (const auto& [x, y] : room.walls)
    shape.InsertAfter(shape.GetPointList().end(), CFPoint(x, y));
}

}  // namespace gridrooms
