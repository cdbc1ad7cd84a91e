#pragma once
// The edit modes of the drawing view. Each view's edit context keeps its
// current mode; the project file keeps the number of the mode it was saved
// in, so the numbers never change.

namespace EditMode {

enum Mode : int {
  kNewRoom = 1,
  kIdle = 2,
  kRoomSelected = 3,
  kPointEdit = 4,
  kZoomRect = 5,
  kGridSelected = 6,
  kAreaOnly = 7,
  kNewColumn = 8,
  kColumnSelected = 9,
  kMoveColumn = 10,
  kRotateColumn = 11,
  kNewDimHorizontal = 12,
  kNewDimVertical = 13,
  kNewDimSlant = 14,
  kMoveDimLine = 15,
  kNewLegend = 16,
  kMoveLegend = 17,
  kResizeLegend = 18,
  kPasteColumns = 19,
};

// Whether a tool is at work in `mode`: the modes of nothing, a selection or
// the area-only project hold no live tool state.
constexpr bool IsToolMode(int mode) {
  switch (mode) {
    case kIdle:
    case kRoomSelected:
    case kGridSelected:
    case kAreaOnly:
    case kColumnSelected:
      return false;
    default:
      return true;
  }
}

}  // namespace EditMode
