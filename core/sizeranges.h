#pragma once
// The one range of every size and distance the layout works with, in
// millimetres, in the style of the cost ranges (core/costranges.h): the
// system dialogs check what the user types against them, and the readers of
// project and ceiling-system files check what they read.
//
// What a size of 0 means stays as it was: a panel of "(none)" is 0 × 0, a
// hanger distance of 0 is one not yet set (the layout then places only the
// end and joint hangers), a trim stock length of 0 gives no trim pieces.
// Those zeros are not in the ranges; the readers take them as they are.
// A largest distance to the wall of 0 is a real choice, the first and last
// hangers at the ends of a run, and lies in its range.

#include <limits>

#include "core/costranges.h"

namespace sizeranges {

// A side of a chosen panel: at least a millimetre, else the layout counts
// panels of no material and cuts no pieces.
inline constexpr CCostRange kPanelSide{1.0, std::numeric_limits<double>::max()};
// Distance between two hangers along a line: above 0, and whole
// millimetres that the hanger placement can hold.
inline constexpr CCostRange kHangerDistance{0.0, 65535.0, true};
// The largest distance of the first or last hanger from a wall: 0 or more,
// as much as the hanger placement can hold.
inline constexpr CCostRange kHangerToWall{0.0, 65535.0};
// Stock length of perimeter trim, whole millimetres; 0 gives no pieces.
inline constexpr CCostRange kTrimStock{0.0, 2147483647.0};
// Stock length of a channel or a cross tee: a length below 0 cuts no
// pieces, as 0 does.
inline constexpr CCostRange kGridStock{0.0, std::numeric_limits<double>::max()};
// Stock length of a main runner: above 0.
inline constexpr CCostRange kMainRunnerStock{0.0, std::numeric_limits<double>::max(), true};

}  // namespace sizeranges
