/*
 * Picks and selects panel cells through the geometry tests of the cell geometry header: ray tests
 * find the cell around a point, vertex tests snap a point onto a corner, and rectangle tests
 * select by area. The selection is a list of pointers into the cell list. Select and SelectInRect
 * add at its head, SelectCellsOfType at its tail, and each skips cells already selected, so no
 * cell is held twice.
 */
#include "ceiling/cellselection.h"

#include <algorithm>
#include <unordered_set>

#include "ceiling/cellgeometry.h"

CCell* FindCellContaining(CCells& cells, const CFPoint& a, const CFPoint& b) {
  for (auto& cell : cells.GetCells())
    if (TestRay(*cell, a, b) != 0) return cell.get();
  return nullptr;
}

CCell* FindSelectedCellContaining(CCells& cells, const CFPoint& a, const CFPoint& b) {
  for (CCell* cell : cells.GetSelection())
    if (TestRay(*cell, a, b) != 0) return cell;
  return nullptr;
}

// HitVertex snaps `point` on the first hit, so stopping there keeps later cells from moving it
// again.
bool HitCellVertex(CCells& cells, CFPoint& point, CFPoint* corner, const CTransfer& transfer) {
  for (auto& cell : cells.GetCells()) {
    if (HitVertex(*cell, point, transfer, corner)) return true;
  }
  return false;
}

void Select(CCells& cells, CCell* cell) {
  // IsSelected searches the whole selection, so each call costs time in proportion to its length.
  if (!cell || IsSelected(cells, cell)) return;
  cells.GetSelection().push_front(cell);
}

void Deselect(CCells& cells, const CCell* cell) {
  auto& selection = cells.GetSelection();
  auto it = std::find(selection.begin(), selection.end(), cell);
  if (it != selection.end()) selection.erase(it);
}

void ClearSelection(CCells& cells) { cells.GetSelection().clear(); }

void SelectInRect(CCells& cells, CFPoint a, CFPoint b) {
  // The set of cells already selected makes each membership test quick. Since a and b are copies,
  // IsInsideRect orders them here and the caller's points stay as they were.
  std::unordered_set<const CCell*> selected(cells.GetSelection().begin(),
                                            cells.GetSelection().end());
  for (auto& cell : cells.GetCells()) {
    if (IsInsideRect(*cell, a, b) && selected.insert(cell.get()).second)
      cells.GetSelection().push_front(cell.get());
  }
}

void SelectCellsOfType(CCells& cells, uint8_t code) {
  std::unordered_set<const CCell*> selected(cells.GetSelection().begin(),
                                            cells.GetSelection().end());
  for (auto& cell : cells.GetCells()) {
    if (cell->GetType() == code && selected.insert(cell.get()).second)
      cells.GetSelection().push_back(cell.get());
  }
}

void SetSelectionType(CCells& cells, uint8_t code) {
  for (CCell* cell : cells.GetSelection()) cell->SetType(code);
}

bool IsSelected(const CCells& cells, const CCell* cell) {
  const auto& selection = cells.GetSelection();
  return std::find(selection.begin(), selection.end(), cell) != selection.end();
}

CCell* GetFirstSelected(const CCells& cells) {
  return cells.GetSelection().empty() ? nullptr : cells.GetSelection().front();
}

bool SelectionHasSingleType(const CCells& cells) {
  const auto& selection = cells.GetSelection();
  // An empty selection counts as having a single type.
  if (selection.empty()) return true;
  const uint8_t code = selection.front()->GetType();
  return std::all_of(selection.begin(), selection.end(),
                     [code](const CCell* c) { return c->GetType() == code; });
}

bool IsOnlyCellOfItsType(const CCells& cells, const CCell* cell) {
  // Cells are compared against the whole list, not only the selection, and a null cell counts as
  // the only one of its type.
  if (!cell) return true;
  for (const auto& other : cells.GetCells())
    if (other.get() != cell && other->GetType() == cell->GetType()) return false;
  return true;
}
