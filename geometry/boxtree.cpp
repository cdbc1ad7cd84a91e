/*
 * Indexes boxes by their position in the list given to Assign, in a Boost.Geometry R-tree whose
 * values pair a rectangle with that index. Boxes with a coordinate that is not finite stay out of
 * the tree and are returned by every query; a query box that is not finite returns every index.
 * Each Assign replaces the earlier contents, and Find returns indices in ascending order.
 */
#include "geometry/boxtree.h"

#include <algorithm>
#include <boost/iterator/function_output_iterator.hpp>
#include <cmath>
#include <iterator>
#include <numeric>
#include <utility>

#include "geometry/boostgeometry.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Rect = bg::model::box<Point>;
using Value = std::pair<Rect, size_t>;

bool IsFinite(const CBoxTree::Box& b) {
  return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

Rect RectOf(const CBoxTree::Box& b) { return Rect(Point(b.x0, b.y0), Point(b.x1, b.y1)); }

}  // namespace

struct CBoxTree::Tree {
  bgi::rtree<Value, bgi::quadratic<16>> tree;
};

CBoxTree::CBoxTree() : m_tree(std::make_unique<Tree>()) {}

CBoxTree::~CBoxTree() = default;

void CBoxTree::Assign(const std::vector<Box>& boxes) {
  m_count = boxes.size();
  m_everywhere.clear();
  std::vector<Value> values;
  values.reserve(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (IsFinite(boxes[i])) {
      values.emplace_back(RectOf(boxes[i]), i);
    } else {
      m_everywhere.push_back(i);
    }
  }
  // Built in one go from all its boxes (packed): a balanced tree.
  m_tree->tree = bgi::rtree<Value, bgi::quadratic<16>>(values.begin(), values.end());
}

void CBoxTree::Find(const Box& box, std::vector<size_t>& out) const {
  out.clear();
  if (!IsFinite(box)) {
    out.resize(m_count);
    // Every index: with 3 boxes assigned, 0, 1 and 2.
    std::iota(out.begin(), out.end(), size_t{0});
    return;
  }
  // Boxes meet as the tree tests them: by comparisons alone, edges and
  // corners included.
  m_tree->tree.query(
      bgi::intersects(RectOf(box)),
      boost::make_function_output_iterator([&out](const Value& v) { out.push_back(v.second); }));
  // The tree holds only finite boxes and m_everywhere only the others, so no index appears twice
  // before the sort.
  out.insert(out.end(), m_everywhere.begin(), m_everywhere.end());
  std::sort(out.begin(), out.end());
}
