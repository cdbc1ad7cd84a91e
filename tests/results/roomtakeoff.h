#pragma once
// A room laid out and priced as a whole, as a test fixture: see
// roomlayout.h.

#include <vector>

#include "platform/uiseam.h"
#include "roomlayout.h"
#include "takeofffixture.h"

// A Flatpan ceiling with every element priced, as the take-off tests lay
// it out, and 5 % waste.
class RoomTakeoffTest : public TakeoffTest {
 protected:
  RoomTakeoffTest() { PriceRoomTakeoff(*this); }

  using Takeoff = RoomTakeoff;

  // With `checkCut`, the runners' cut and hanger marks are checked against
  // the exact cut (Takeoff::cutDifference).
  Takeoff LayOut(const Corners& room, const std::vector<Corners>& columns = {},
                 bool checkCut = false) {
    return LayOutRoom(*this, room, columns, checkCut);
  }

  CScopedRecordingUserInterface ui;
};
