#pragma once
// What a project file says of the drawing view that last showed it: the
// scroll positions of the drawing and of the text results, the number of
// the edit mode it was in, and which parts of the drawing it drew. The document only carries these
// for the file and the undo snapshots; the views keep their own and give them back before every
// store.

#include <QPoint>
#include <cstdint>

#include "core/editmode.h"

struct CStoredView {
  QPoint drawingScroll;
  QPoint textScroll;
  int editMode = EditMode::kIdle;
  // Every part drawn in a new project.
  static constexpr uint16_t kDefaultDrawFlags = 0x00FF;
  uint16_t drawFlags = kDefaultDrawFlags;
};
