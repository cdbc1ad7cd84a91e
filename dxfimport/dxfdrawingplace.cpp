#include "dxfimport/dxfdrawingplace.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

using Extent = CDxfDrawingPlace::Extent;

// The middle of `values` (of the upper two for an even count).
double Middle(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

Extent Union(const Extent& a, const Extent& b) {
  if (a.empty) return b;
  if (b.empty) return a;
  return Extent{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                std::max(a.maxY, b.maxY), false};
}

// The larger of its width and height.
double Size(const Extent& e) { return std::max(e.maxX - e.minX, e.maxY - e.minY); }

bool Fits(const Extent& e, double span) { return !e.empty && Size(e) <= span; }

// Groups of layers as a forest: each layer's group is found by its root.
struct Groups {
  explicit Groups(const std::vector<Extent>& extents) : parent(extents.size()), box(extents) {
    std::iota(parent.begin(), parent.end(), size_t(0));
  }
  size_t find(size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  // Joins the groups of a and b when all of both lie within `span`.
  bool join(size_t a, size_t b, double span) {
    a = find(a);
    b = find(b);
    if (a == b) return true;
    const Extent both = Union(box[a], box[b]);
    if (!Fits(both, span)) return false;
    parent[b] = a;
    box[a] = both;
    return true;
  }
  std::vector<size_t> parent;
  std::vector<Extent> box;
};

}  // namespace

void CDxfDrawingPlace::add(size_t layer, double minX, double minY, double maxX, double maxY) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
    return;
  if (layer >= layers_.size()) layers_.resize(layer + 1);
  Layer& l = layers_[layer];
  l.whole = Union(l.whole, Extent{minX, minY, maxX, maxY, false});
  const size_t index = l.seen++;
  if (index % l.stride != 0) return;
  if (l.boxes.size() == kKept) {
    // Full: every second box kept goes, and from now on every second one
    // of those offered is kept less.
    size_t kept = 0;
    for (size_t i = 0; i < l.boxes.size(); i += 2) l.boxes[kept++] = l.boxes[i];
    l.boxes.resize(kept);
    l.stride *= 2;
    if (index % l.stride != 0) return;
  }
  l.boxes.push_back(Box{minX, minY, maxX, maxY});
}

CDxfDrawingPlace::Extent CDxfDrawingPlace::own(const Layer& layer, double reach,
                                               double span) const {
  if (layer.whole.empty || Fits(layer.whole, span)) return layer.whole;
  Extent out;
  std::vector<double> lows;
  lows.reserve(layer.boxes.size());
  for (const Box& box : layer.boxes) lows.push_back(box.minX);
  const double middleX = Middle(lows);
  lows.clear();
  for (const Box& box : layer.boxes) lows.push_back(box.minY);
  const double middleY = Middle(lows);
  for (const Box& box : layer.boxes) {
    if (!(std::abs(box.minX - middleX) <= reach) || !(std::abs(box.minY - middleY) <= reach))
      continue;
    out = Union(out, Extent{box.minX, box.minY, box.maxX, box.maxY, false});
  }
  return out;
}

CDxfDrawingPlace::Place CDxfDrawingPlace::place(size_t layer, double reach, double span) const {
  Place out;
  if (layer >= layers_.size()) return out;
  std::vector<Extent> extents;
  extents.reserve(layers_.size());
  for (const Layer& l : layers_) extents.push_back(own(l, reach, span));
  out.own = out.group = extents[layer];
  if (!Fits(out.own, span)) return out;
  // The layers that may share a group: those that fit alone.
  std::vector<size_t> members;
  Extent all;
  for (size_t i = 0; i < extents.size(); ++i) {
    if (!Fits(extents[i], span)) continue;
    members.push_back(i);
    all = Union(all, extents[i]);
  }
  if (Fits(all, span)) {
    out.group = all;
    return out;
  }
  Groups groups(extents);
  if (members.size() <= kPaired) {
    // Closest pairs first: the size of the two together, ties by index.
    std::vector<std::tuple<double, size_t, size_t>> pairs;
    for (size_t a = 0; a < members.size(); ++a)
      for (size_t b = a + 1; b < members.size(); ++b) {
        const Extent both = Union(extents[members[a]], extents[members[b]]);
        if (Fits(both, span)) pairs.emplace_back(Size(both), members[a], members[b]);
      }
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [size, a, b] : pairs) groups.join(a, b, span);
  } else {
    // From left to right, each layer joins the group it fits best.
    std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
      const Extent& ea = extents[a];
      const Extent& eb = extents[b];
      return std::tie(ea.minX, ea.minY, a) < std::tie(eb.minX, eb.minY, b);
    });
    std::vector<size_t> roots;
    for (size_t i : members) {
      size_t best = SIZE_MAX;
      double bestSize = 0;
      for (size_t root : roots) {
        const Extent both = Union(groups.box[root], extents[i]);
        if (Fits(both, span) && (best == SIZE_MAX || Size(both) < bestSize)) {
          best = root;
          bestSize = Size(both);
        }
      }
      if (best == SIZE_MAX)
        roots.push_back(i);
      else
        groups.join(best, i, span);
    }
  }
  out.group = groups.box[groups.find(layer)];
  return out;
}

void CDxfDrawingPlace::clear() { layers_.clear(); }
