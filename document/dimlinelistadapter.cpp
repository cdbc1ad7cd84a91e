/*
 * Lets code that only knows IDimLineList work on a space's owning list of CDimLine. Visitors and
 * predicates see each line only as its two end points, removal walks the list and erases in place,
 * and new lines go to the head with their offset turned into the int the line's constructor takes.
 */
#include "document/dimlinelistadapter.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>

namespace {

int ToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

void CDimLineListAdapter::ForEachLine(const LineVisitor& visit) const {
  for (const auto& line : m_lines) {
    CFPoint first, second;
    line->GetEndPoints(first, second);
    visit(first, second);
  }
}

void CDimLineListAdapter::RemoveLines(const LinePredicate& remove) {
  for (auto it = m_lines.begin(); it != m_lines.end();) {
    CFPoint first, second;
    (*it)->GetEndPoints(first, second);
    // The iterator RemoveAt returns becomes the position to go on from.
    it = remove(first, second) ? m_lines.RemoveAt(it) : std::next(it);
  }
}

void CDimLineListAdapter::AddHead(const CDPoint& measured1, const CDPoint& measured2,
                                  const CDPoint& reference1, const CDPoint& reference2,
                                  double distance, int kind) {
  m_lines.AddHead(std::make_unique<CDimLine>(measured1, measured2, reference1, reference2,
                                             ToInt(distance), static_cast<uint16_t>(kind)));
}
