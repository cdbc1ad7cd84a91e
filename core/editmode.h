#pragma once
// The edit modes of the drawing view. The document keeps the current mode
// and saves its number with the project, so the numbers never change.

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

// The one entry through which the edit mode changes while a drawing view
// edits the document: the view's controller leaves the old mode (which may
// refuse) and enters the new one. The document hands its own mode changes
// to it.
class IEditModeEntry {
 public:
  virtual ~IEditModeEntry() = default;
  // The mode becomes `mode`; FALSE when the current mode refused to end.
  virtual bool ChangeEditMode(int mode) = 0;
  // The document's content was replaced (a file or an undo step loaded) and
  // its mode reset to `mode`: the work of every tool is gone with it, so
  // nothing is left or given up.
  virtual void EditModeReset(int mode) = 0;
};
