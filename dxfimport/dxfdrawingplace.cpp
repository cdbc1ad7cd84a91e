#include "dxfimport/dxfdrawingplace.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

using Extent = CDxfDrawingPlace::Extent;

bool Finite(const Extent& e) {
  return std::isfinite(e.minX) && std::isfinite(e.minY) && std::isfinite(e.maxX) &&
         std::isfinite(e.maxY);
}

auto Key(const Extent& e) { return std::tie(e.minX, e.minY, e.maxX, e.maxY); }

// Counts over a row of places, raised and lowered a range at a time: the
// largest count, and the first place that has it.
class MaxTree {
 public:
  explicit MaxTree(size_t n) {
    while (size_ < n) size_ *= 2;
    top_.assign(2 * size_, 0);
    add_.assign(2 * size_, 0);
  }
  // Adds `v` to the places from `lo` to `hi`, both included.
  void add(size_t lo, size_t hi, int v) { add(1, 0, size_, lo, hi + 1, v); }
  int max() const { return top_[1]; }
  size_t first() const {
    size_t node = 1;
    while (node < size_) {
      const int wanted = top_[node] - add_[node];
      node = top_[2 * node] == wanted ? 2 * node : 2 * node + 1;
    }
    return node - size_;
  }

 private:
  void add(size_t node, size_t l, size_t r, size_t lo, size_t hi, int v) {
    if (hi <= l || r <= lo) return;
    if (lo <= l && r <= hi) {
      top_[node] += v;
      add_[node] += v;
      return;
    }
    const size_t mid = (l + r) / 2;
    add(2 * node, l, mid, lo, hi, v);
    add(2 * node + 1, mid, r, lo, hi, v);
    top_[node] = add_[node] + std::max(top_[2 * node], top_[2 * node + 1]);
  }

  size_t size_ = 1;
  std::vector<int> top_;  // the largest count below a node, its own additions included
  std::vector<int> add_;  // what was added to the whole of a node
};

// Groups of layers as a forest: each layer's group is found by its root.
struct Forest {
  explicit Forest(std::span<const Extent> extents)
      : parent(extents.size()), box(extents.begin(), extents.end()) {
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
    const Extent both = CDxfDrawingPlace::Union(box[a], box[b]);
    if (!CDxfDrawingPlace::Fits(both, span)) return false;
    parent[b] = a;
    box[a] = both;
    return true;
  }
  std::vector<size_t> parent;
  std::vector<Extent> box;
};

}  // namespace

Extent CDxfDrawingPlace::Union(const Extent& a, const Extent& b) {
  if (a.empty) return b;
  if (b.empty) return a;
  return Extent{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                std::max(a.maxY, b.maxY), false};
}

double CDxfDrawingPlace::Size(const Extent& e) {
  return std::max(e.maxX - e.minX, e.maxY - e.minY);
}

bool CDxfDrawingPlace::Fits(const Extent& e, double span) { return !e.empty && Size(e) <= span; }

void CDxfDrawingPlace::add(size_t layer, double minX, double minY, double maxX, double maxY) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
    return;
  if (layer >= layers_.size()) layers_.resize(layer + 1);
  layers_[layer] = Union(layers_[layer], Extent{minX, minY, maxX, maxY, false});
}

Extent CDxfDrawingPlace::whole(size_t layer) const {
  return layer < layers_.size() ? layers_[layer] : Extent{};
}

void CDxfDrawingPlace::clear() { layers_.clear(); }

Extent CDxfDrawingPlace::Kept(std::span<const Extent> outlines, double span) {
  Extent all;
  std::vector<const Extent*> boxes;
  for (const Extent& e : outlines) {
    if (e.empty || !Finite(e)) continue;
    all = Union(all, e);
    if (Fits(e, span)) boxes.push_back(&e);
  }
  if (all.empty || Fits(all, span)) return all;
  if (boxes.empty()) return {};
  // A square holding as many as any can be moved right and up until an
  // outline it holds touches its left side and one its bottom: its corner
  // is one of the outlines' lowest numbers across and one up.
  std::vector<double> xs, ys;
  for (const Extent* e : boxes) {
    xs.push_back(e->minX);
    ys.push_back(e->minY);
  }
  for (std::vector<double>* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  // The corners that hold an outline: from the first whose square reaches
  // its far side to its own lowest number, on either axis.
  struct Range {
    size_t x0, x1, y0, y1;
  };
  const auto range = [span](const std::vector<double>& v, double low, double high, size_t* from,
                            size_t* to) {
    *to = static_cast<size_t>(std::lower_bound(v.begin(), v.end(), low) - v.begin());
    *from = static_cast<size_t>(
        std::partition_point(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(*to),
                             [&](double corner) { return !(high - corner <= span); }) -
        v.begin());
  };
  std::vector<Range> ranges(boxes.size());
  std::vector<std::vector<size_t>> starting(xs.size()), ending(xs.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    Range& r = ranges[i];
    range(xs, boxes[i]->minX, boxes[i]->maxX, &r.x0, &r.x1);
    range(ys, boxes[i]->minY, boxes[i]->maxY, &r.y0, &r.y1);
    starting[r.x0].push_back(i);
    ending[r.x1].push_back(i);
  }
  // Across from the left, the count of every corner up the column.
  MaxTree column(ys.size());
  int best = 0;
  size_t bestX = 0, bestY = 0;
  for (size_t x = 0; x < xs.size(); ++x) {
    for (size_t i : starting[x]) column.add(ranges[i].y0, ranges[i].y1, 1);
    if (column.max() > best) {
      best = column.max();
      bestX = x;
      bestY = column.first();
    }
    for (size_t i : ending[x]) column.add(ranges[i].y0, ranges[i].y1, -1);
  }
  Extent kept;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Range& r = ranges[i];
    if (r.x0 <= bestX && bestX <= r.x1 && r.y0 <= bestY && bestY <= r.y1)
      kept = Union(kept, *boxes[i]);
  }
  return kept;
}

std::vector<size_t> CDxfDrawingPlace::Groups(std::span<const Extent> own, double span) {
  std::vector<size_t> group(own.size(), kNone);
  // The layers that may share a group: those that fit alone.
  std::vector<size_t> members;
  for (size_t i = 0; i < own.size(); ++i)
    if (Finite(own[i]) && Fits(own[i], span)) members.push_back(i);
  if (members.empty()) return group;
  Forest forest(own);
  Extent all;
  for (size_t i : members) all = Union(all, own[i]);
  if (Fits(all, span)) {
    for (size_t i : members) forest.join(members.front(), i, span);
  } else if (members.size() <= kPaired) {
    // Closest pairs first: the size of the two together, ties by where
    // they lie (the lower of the two first) and last by index.
    struct Pair {
      double size;
      size_t a, b;
    };
    std::vector<Pair> pairs;
    for (size_t m = 0; m < members.size(); ++m)
      for (size_t n = m + 1; n < members.size(); ++n) {
        size_t a = members[m], b = members[n];
        const Extent both = Union(own[a], own[b]);
        if (!Fits(both, span)) continue;
        if (std::tuple(Key(own[b]), b) < std::tuple(Key(own[a]), a)) std::swap(a, b);
        pairs.push_back(Pair{Size(both), a, b});
      }
    std::sort(pairs.begin(), pairs.end(), [&](const Pair& p, const Pair& q) {
      return std::tuple(p.size, Key(own[p.a]), Key(own[p.b]), p.a, p.b) <
             std::tuple(q.size, Key(own[q.a]), Key(own[q.b]), q.a, q.b);
    });
    for (const Pair& p : pairs) forest.join(p.a, p.b, span);
  } else {
    // From left to right, each layer joins the group it fits best.
    std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
      return std::tuple(Key(own[a]), a) < std::tuple(Key(own[b]), b);
    });
    std::vector<size_t> roots;
    for (size_t i : members) {
      size_t best = kNone;
      double bestSize = 0;
      for (size_t root : roots) {
        const Extent both = Union(forest.box[root], own[i]);
        if (Fits(both, span) && (best == kNone || Size(both) < bestSize)) {
          best = root;
          bestSize = Size(both);
        }
      }
      if (best == kNone)
        roots.push_back(i);
      else
        forest.join(best, i, span);
    }
  }
  // Numbered by where the groups lie.
  std::vector<size_t> roots;
  for (size_t i : members)
    if (forest.find(i) == i) roots.push_back(i);
  std::sort(roots.begin(), roots.end(), [&](size_t a, size_t b) {
    return std::tuple(Key(forest.box[a]), a) < std::tuple(Key(forest.box[b]), b);
  });
  std::vector<size_t> number(own.size(), kNone);
  for (size_t k = 0; k < roots.size(); ++k) number[roots[k]] = k;
  for (size_t i : members) group[i] = number[forest.find(i)];
  return group;
}
