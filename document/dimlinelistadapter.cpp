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

void CDimLineListAdapter::GetMeasuredPoints(std::size_t index, CFPoint& first,
                                            CFPoint& second) const {
  if (const CDimLine* line = m_lines.GetAt(index)) line->GetEndPoints(first, second);
}

void CDimLineListAdapter::RemoveAt(std::size_t index) {
  if (index >= m_lines.GetCount()) return;
  m_lines.RemoveAt(std::next(m_lines.begin(), static_cast<std::ptrdiff_t>(index)));
}

void CDimLineListAdapter::AddHead(const CDPoint& measured1, const CDPoint& measured2,
                                  const CDPoint& reference1, const CDPoint& reference2,
                                  double distance, int kind) {
  m_lines.AddHead(std::make_unique<CDimLine>(measured1, measured2, reference1, reference2,
                                             ToInt(distance), static_cast<uint16_t>(kind)));
}
