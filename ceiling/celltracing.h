#pragma once
// Tracing the panel cells: the outline rings of the room and its columns are
// joined to the grid net, and every closed region of the joined net is walked
// once and becomes one cell.

#include "ceiling/cells.h"
#include "ceiling/columns.h"
#include "geometry/polyshape.h"

class IUserInterface;

enum class CellTraceStatus {
  // Every start node was used up; the cells cover the room.
  Complete,
  // The trace reached a node whose remaining links may not be taken and
  // stopped; the cells traced so far stay, the built flag is not set.
  StoppedEarly,
  // The trace ran to its end, but at least one cell was closed where a walk
  // ran out of links instead of returning to its start (or a walk had to be
  // abandoned). Such cells are kept as traced; the panel count is incomplete.
  OpenCells,
  // No fresh net waited (the grid-ready flag was 0): nothing was traced.
  NoNet,
};

// Joins the net built by the layout to rings of nodes along the room outline
// and every column and traces the cells. Steps the progress of `progress`
// four times when given. The grid-ready flag becomes 0; the built flag
// becomes 1 when the trace runs to its end. The net is used up and freed, with
// the outline rings and the grid end points: tracing again needs a new layout
// (NoNet, nothing changed, until then).
CellTraceStatus BuildCells(CCells& cells, const CPolyShape::PointList& outline,
                           const CColumns::ColumnList& columns, IUserInterface* progress);

// ---- steps, exposed for tests ---------------------------------------------

// Replaces the point list (grid end points) with the outline rings of the
// room and of every column, each holding its corners and the grid ends lying
// on its walls.
void BuildOutlineNodes(CCells& cells, const CPolyShape::PointList& outline,
                       const CColumns::ColumnList& columns);
// The turn from previous-node -> node to node -> candidate in whole degrees,
// 0 to 180.
int GetTurnAngle(const CNetPoint& previous, const CNetPoint& node, const CNetPoint& candidate);
