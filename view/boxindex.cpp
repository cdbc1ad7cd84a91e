#include "view/boxindex.h"

#include <algorithm>
#include <cmath>

#include "geometry/polyshape.h"

namespace {

// A box that covers more cells than this is looked at for every question
// instead: a hall around a plan's rooms costs the index no more than one
// room.
constexpr int64_t kMostCells = 256;

bool Finite(const CBoxIndex::Box& b) {
  return std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) &&
         std::isfinite(b.maxY);
}

// Whether the boxes share a point; a box that is not finite meets every box.
bool Meet(const CBoxIndex::Box& a, const CBoxIndex::Box& b) {
  if (!Finite(a) || !Finite(b)) return true;
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

CBoxIndex::Box CBoxIndex::Of(const CPolyShape& outline) {
  Box box;
  for (const auto& corner : outline.GetPointList()) {
    const double x = corner->x, y = corner->y;
    if (box.empty) {
      box = {x, y, x, y, false};
      continue;
    }
    // A corner that is not a number makes the box not finite.
    box.minX = std::isnan(x) ? x : std::min(box.minX, x);
    box.maxX = std::isnan(x) ? x : std::max(box.maxX, x);
    box.minY = std::isnan(y) ? y : std::min(box.minY, y);
    box.maxY = std::isnan(y) ? y : std::max(box.maxY, y);
  }
  return box;
}

CBoxIndex::CBoxIndex(const std::vector<Box>& boxes) : m_boxes(boxes) {
  double sum = 0;
  std::size_t counted = 0;
  for (const Box& b : boxes) {
    const double side = (b.maxX - b.minX + b.maxY - b.minY) / 2;
    if (b.empty || !std::isfinite(side)) continue;
    sum += side;
    ++counted;
  }
  if (counted > 0 && sum / counted > 1.0) m_cell = sum / counted;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].empty) continue;
    int64_t x0, x1, y0, y1;
    if (!CellsOf(boxes[i], &x0, &x1, &y0, &y1)) {
      m_everywhere.push_back(i);
      continue;
    }
    for (int64_t cx = x0; cx <= x1; ++cx)
      for (int64_t cy = y0; cy <= y1; ++cy) m_cells[Key(cx, cy)].push_back(i);
  }
}

std::vector<std::size_t> CBoxIndex::Touching(const Box& box) const {
  std::vector<std::size_t> out;
  if (box.empty) return out;
  int64_t x0, x1, y0, y1;
  if (!CellsOf(box, &x0, &x1, &y0, &y1)) {
    // Not finite, or larger than the cells are for: every box is looked at.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
      if (!m_boxes[i].empty && Meet(m_boxes[i], box)) out.push_back(i);
    return out;
  }
  for (int64_t cx = x0; cx <= x1; ++cx)
    for (int64_t cy = y0; cy <= y1; ++cy) {
      const auto found = m_cells.find(Key(cx, cy));
      if (found == m_cells.end()) continue;
      for (std::size_t i : found->second)
        if (Meet(m_boxes[i], box)) out.push_back(i);
    }
  for (std::size_t i : m_everywhere)
    if (Meet(m_boxes[i], box)) out.push_back(i);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool CBoxIndex::CellsOf(const Box& box, int64_t* x0, int64_t* x1, int64_t* y0, int64_t* y1) const {
  const double cx0 = std::floor(box.minX / m_cell), cx1 = std::floor(box.maxX / m_cell);
  const double cy0 = std::floor(box.minY / m_cell), cy1 = std::floor(box.maxY / m_cell);
  // Also false for a box that is not finite: its differences are not.
  if (!(cx1 - cx0 + 1 <= kMostCells && cy1 - cy0 + 1 <= kMostCells &&
        (cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kMostCells))
    return false;
  if (!(std::fabs(cx0) < 1e15 && std::fabs(cy0) < 1e15)) return false;
  *x0 = static_cast<int64_t>(cx0);
  *x1 = static_cast<int64_t>(cx1);
  *y0 = static_cast<int64_t>(cy0);
  *y1 = static_cast<int64_t>(cy1);
  return true;
}

uint64_t CBoxIndex::Key(int64_t cx, int64_t cy) {
  return (static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cy);
}
