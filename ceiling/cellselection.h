#pragma once
// Picking and selecting panel cells. The selection holds each cell of the
// cell list at most once.

#include <cstdint>

#include "ceiling/cells.h"
#include "geometry/fpoint.h"

class CTransfer;

// The first cell, in list order, for which the ray test from a to b is not 0
// (a inside the cell when b lies far to its right on the same horizontal).
CCell* FindCellContaining(CCells& cells, const CFPoint& a, const CFPoint& b);
// The same over the selection.
CCell* FindSelectedCellContaining(CCells& cells, const CFPoint& a, const CFPoint& b);
// The first cell with a corner near `point`: the point snaps onto it, the
// corner is copied to `corner` when given, TRUE. FALSE when none is near.
bool HitCellVertex(CCells& cells, CFPoint& point, CFPoint* corner, const CTransfer& transfer);

// Adds `cell` at the head of the selection unless it is selected already.
void Select(CCells& cells, CCell* cell);
// Removes `cell` from the selection.
void Deselect(CCells& cells, const CCell* cell);
void ClearSelection(CCells& cells);
// Selects every cell lying inside the rectangle of a and b (or on its edge),
// in list order.
void SelectInRect(CCells& cells, CFPoint a, CFPoint b);
// Appends every cell of type `code` that is not selected yet at the tail.
void SelectCellsOfType(CCells& cells, uint8_t code);
// Every selected cell gets `code`.
void SetSelectionType(CCells& cells, uint8_t code);
bool IsSelected(const CCells& cells, const CCell* cell);
// The head of the selection, or null.
CCell* GetFirstSelected(const CCells& cells);
// TRUE when the selection is empty or every selected cell has the type of
// the first.
bool SelectionHasSingleType(const CCells& cells);
// FALSE when another cell of the list has the same type as `cell`.
bool IsOnlyCellOfItsType(const CCells& cells, const CCell* cell);
