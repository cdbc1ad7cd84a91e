#include "ceiling/columnindex.h"

#include <algorithm>
#include <cmath>

#include "ceiling/columns.h"
#include "geometry/segmentindex.h"
#include "geometry/tolerance.h"

namespace {

// How far off a line a corner may stand for the line to pass through it
// (CPolyShape::GetLineIntersections): within a millimetre, or the corner
// tolerance and half a float step where that is more, for corners reaching
// at most `reach`.
double CornerReach(double reach) {
  return std::max(1.0, CornerToleranceAt(reach) + NoiseStepAt(reach));
}

}  // namespace

CColumnIndex::CColumnIndex(const CColumns& columns) {
  // A column without corners meets nothing and is left out.
  for (const auto& column : columns.GetList()) {
    if (column->GetPointList().IsEmpty()) continue;
    m_columns.push_back(column.get());
    m_reach = ReachOf(column->GetPointList(), m_reach);
  }
  std::vector<CBoxTree::Box> boxes;
  boxes.reserve(m_columns.size());
  for (const CColumn* column : m_columns) {
    const auto& corners = column->GetPointList();
    CFPoint low = *corners.GetHead();
    CFPoint high = low;
    for (const auto& c : corners) {
      low.x = std::min(low.x, c->x);
      low.y = std::min(low.y, c->y);
      high.x = std::max(high.x, c->x);
      high.y = std::max(high.y, c->y);
    }
    // Each wall lies in the box of the corners, grown as a segment across
    // it is: a wall's own margin is no more than the diagonal's. A corner
    // that is not a number makes the box meet every box.
    bool finite = true;
    for (const auto& c : corners) finite = finite && std::isfinite(c->x) && std::isfinite(c->y);
    if (!finite) low.x = std::nanf("");
    boxes.push_back(CSegmentIndex::GrownBox(low, high, m_reach));
  }
  m_boxes.Assign(boxes);
}

void CColumnIndex::Find(const CFPoint& start, const CFPoint& end,
                        std::vector<const CColumn*>& out) const {
  out.clear();
  const double lineReach =
      std::max({std::fabs(static_cast<double>(start.x)), std::fabs(static_cast<double>(start.y)),
                std::fabs(static_cast<double>(end.x)), std::fabs(static_cast<double>(end.y))});
  const double reach = std::max(m_reach, lineReach);
  // The line's box grown as a segment's, by what the columns' boxes lack
  // for this reach, and by how far a corner it passes through may stand
  // off it.
  CBoxTree::Box box = CSegmentIndex::GrownBox(start, end, reach + (reach - m_reach));
  const double corner = CornerReach(reach);
  box.x0 -= corner;
  box.y0 -= corner;
  box.x1 += corner;
  box.y1 += corner;
  m_boxes.Find(box, m_found);
  for (size_t i : m_found) out.push_back(m_columns[i]);
}
