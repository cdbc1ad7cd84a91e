#pragma once
// What a project file says of the drawing view that last showed it: the
// scroll positions of the drawing and of the text results, and the number of
// the edit mode it was in. The document only carries these for the file and
// the undo snapshots; the views keep their own and give them back before
// every store.

#include <QPoint>

#include "core/editmode.h"

struct CStoredView {
  QPoint drawingScroll;
  QPoint textScroll;
  int editMode = EditMode::kIdle;
};
