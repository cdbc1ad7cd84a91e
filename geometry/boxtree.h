#pragma once
// Boxes found by the boxes they meet, through an R-tree (Boost.Geometry)
// rather than by trying each against every other: the layout's tests of
// every grid line against every column, or every piece of line against
// every other, take time in proportion to what lies near, not to the
// product of the two.

#include <cstddef>
#include <memory>
#include <vector>

class CBoxTree {
 public:
  // Sides parallel to the axes, x0 <= x1 and y0 <= y1.
  struct Box {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
  };

  CBoxTree();
  ~CBoxTree();
  CBoxTree(const CBoxTree&) = delete;
  CBoxTree& operator=(const CBoxTree&) = delete;

  // Takes `boxes`, numbered 0, 1, ... in their order, in place of those
  // held before.
  void Assign(const std::vector<Box>& boxes);
  // The numbers of the boxes meeting `box` into `out` (emptied first), each
  // once, in ascending order. Boxes meet where they share a point, an edge
  // or a corner included. A box with a coordinate that is not a finite
  // number, held or asked about, meets every box.
  void Find(const Box& box, std::vector<size_t>& out) const;
  size_t Size() const { return m_count; }

 private:
  struct Tree;
  std::unique_ptr<Tree> m_tree;
  // The numbers of the boxes held outside the tree: not finite.
  std::vector<size_t> m_everywhere;
  size_t m_count = 0;
};
