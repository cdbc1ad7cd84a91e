#include "geometry/segmentindex.h"

#include <algorithm>
#include <cmath>

namespace {

double ReachOfSegment(const CFPoint& a, const CFPoint& b) {
  return std::max({std::fabs(static_cast<double>(a.x)), std::fabs(static_cast<double>(a.y)),
                   std::fabs(static_cast<double>(b.x)), std::fabs(static_cast<double>(b.y))});
}

}  // namespace

CBoxTree::Box CSegmentIndex::GrownBox(const CFPoint& a, const CFPoint& b, double reach) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double margin = 1e-4 * std::hypot(dx, dy) + 1e-6 * reach + 1e-6;
  // (std::min and std::max would pass over a NaN, which the index takes
  // as meeting every box.)
  const double nan = std::nan("");
  const bool finite = std::isfinite(margin) && std::isfinite(a.x) && std::isfinite(a.y) &&
                      std::isfinite(b.x) && std::isfinite(b.y);
  if (!finite) return CBoxTree::Box{nan, nan, nan, nan};
  return CBoxTree::Box{std::min<double>(a.x, b.x) - margin, std::min<double>(a.y, b.y) - margin,
                       std::max<double>(a.x, b.x) + margin, std::max<double>(a.y, b.y) + margin};
}

void CSegmentIndex::Assign(const std::vector<Segment>& segments) {
  m_reach = 0.0;
  for (const Segment& s : segments) m_reach = std::max(m_reach, ReachOfSegment(s.start, s.end));
  std::vector<CBoxTree::Box> boxes;
  boxes.reserve(segments.size());
  for (const Segment& s : segments) boxes.push_back(GrownBox(s.start, s.end, m_reach));
  m_boxes.Assign(boxes);
}

void CSegmentIndex::Find(const CFPoint& start, const CFPoint& end, std::vector<size_t>& out) const {
  // Held boxes grown for a smaller reach than the one asked about are
  // grown again here by the difference, through the box asked about.
  const double reach = std::max(m_reach, ReachOfSegment(start, end));
  m_boxes.Find(GrownBox(start, end, reach + (reach - m_reach)), out);
}
