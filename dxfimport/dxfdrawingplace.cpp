#include "dxfimport/dxfdrawingplace.h"

#include <algorithm>
#include <cmath>

namespace {

// The middle of `values` (of the upper two for an even count).
double Middle(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

void CDxfDrawingPlace::add(double minX, double minY, double maxX, double maxY) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
    return;
  const size_t index = seen_++;
  if (index % stride_ != 0) return;
  if (boxes_.size() == kKept) {
    // Full: every second box kept goes, and from now on every second one
    // of those offered is kept less.
    size_t kept = 0;
    for (size_t i = 0; i < boxes_.size(); i += 2) boxes_[kept++] = boxes_[i];
    boxes_.resize(kept);
    stride_ *= 2;
    if (index % stride_ != 0) return;
  }
  boxes_.push_back(Box{minX, minY, maxX, maxY});
}

CDxfDrawingPlace::Extent CDxfDrawingPlace::extent(double reach) const {
  Extent out;
  if (boxes_.empty()) return out;
  std::vector<double> lows;
  lows.reserve(boxes_.size());
  for (const Box& box : boxes_) lows.push_back(box.minX);
  const double middleX = Middle(lows);
  lows.clear();
  for (const Box& box : boxes_) lows.push_back(box.minY);
  const double middleY = Middle(lows);
  for (const Box& box : boxes_) {
    if (!(std::abs(box.minX - middleX) <= reach) || !(std::abs(box.minY - middleY) <= reach))
      continue;
    if (out.empty) {
      out = Extent{box.minX, box.minY, box.maxX, box.maxY, false};
      continue;
    }
    out.minX = std::min(out.minX, box.minX);
    out.minY = std::min(out.minY, box.minY);
    out.maxX = std::max(out.maxX, box.maxX);
    out.maxY = std::max(out.maxY, box.maxY);
  }
  return out;
}

void CDxfDrawingPlace::clear() {
  boxes_.clear();
  seen_ = 0;
  stride_ = 1;
}
