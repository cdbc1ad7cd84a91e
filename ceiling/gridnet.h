#pragma once
// The grid net: nodes at the ends and crossings of the generated main and
// cross lines, linked along the lines, and its merge with the outline rings
// before the cells are traced.

#include <memory>

#include "ceiling/cells.h"
#include "ceiling/gridsettings.h"

// Builds the nodes of the segments of `a` with their crossings with the
// segments of `b` into the first (target 0) or second (target 1) net list,
// linked in `direction` (1 or 2) with the reversal flag `reversed`. Any other
// target does nothing. Crossings are computed along the cross segment in both
// calls of a layout, so the two nets meet with bit-identical coordinates.
void BuildNet(CCells& cells, const CGridSettings::LineList& a, const CGridSettings::LineList& b,
              int target, int direction, int reversed);

// Joins the two nets into one and hands every segment end to the outline
// ring node at the same position (the rings must be in the point list).
// Crossings are matched by exact coordinates.
void MergeNets(CCells& cells);

// Merges `node` into the first outline node of the point list at exactly its
// position: that node is marked joined and takes over every link, and `node`
// is deleted. False when no outline node lies there: the node stays linked
// and stays with the caller.
bool MergeIntoOutline(CCells& cells, std::unique_ptr<CNetPoint>& node);
