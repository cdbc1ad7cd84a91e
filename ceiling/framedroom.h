#pragma once
// A room and its columns as the layout judges them, for the checks of the
// columns against the room and against each other: copies moved into the
// frame the layout lays them out in (CLayoutFrame), where every tolerance
// is that of the room's own size. A room of whole millimetres, moved by
// any whole millimetres, is the very same room there, so its columns get
// one verdict wherever it lies in the drawing; a column corner off whole
// millimetres that the drawing could only store a hair off a wall far out
// touches the wall there, as it does in the layout.
//
// Scoped: while one lives, the tolerance of every comparison is the
// room's (CLayoutReach), so it ends before another frame begins.

#include <optional>
#include <utility>
#include <vector>

#include "ceiling/gridsystem.h"
#include "ceiling/layoutframe.h"

class CFramedRoom {
 public:
  // `column`, when given and not one of `columns`, is framed with them as
  // one more, after them: a column about to be placed.
  CFramedRoom(const CPolyShape& room, const CColumns& columns, const CPolyShape* column = nullptr);
  CFramedRoom(const CFramedRoom&) = delete;
  CFramedRoom& operator=(const CFramedRoom&) = delete;

  const CPolyShape& Room() const { return m_system.GetRoofShape(); }
  const CColumns& Columns() const { return m_system.GetColumns(); }
  // The copy of `column` (one of the columns given, or the one more); null
  // for any other shape.
  const CColumn* Copy(const CPolyShape* column) const;

 private:
  CGridSystem m_system;
  // Each column given and its copy.
  std::vector<std::pair<const CPolyShape*, const CColumn*>> m_copies;
  std::optional<CLayoutFrame> m_frame;
};
