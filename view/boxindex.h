#pragma once
// Boxes (of outlines, say) found by where they lie: a grid of square cells,
// each holding the boxes that reach into it, so that the boxes near one box
// are found without looking at every box of a plan.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CPolyShape;

class CBoxIndex {
 public:
  // A closed box, mm; `empty` for an outline without corners.
  struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
  };
  // The box of the corners of `outline`.
  static Box Of(const CPolyShape& outline);

  // `boxes` by their number in the vector: the cell side follows their
  // mean size.
  explicit CBoxIndex(const std::vector<Box>& boxes);
  // The numbers of the boxes that share a point with `box`, ascending. A box
  // that is not finite meets every box: it is among them whatever `box` is,
  // and every box is where `box` is not finite.
  std::vector<std::size_t> Touching(const Box& box) const;

 private:
  // The cells a box covers; false when it has too many or is not finite.
  bool CellsOf(const Box& box, int64_t* x0, int64_t* x1, int64_t* y0, int64_t* y1) const;
  static uint64_t Key(int64_t cx, int64_t cy);

  std::vector<Box> m_boxes;
  double m_cell = 1.0;
  std::unordered_map<uint64_t, std::vector<std::size_t>> m_cells;
  // Boxes looked at for every question: those not finite or spanning very
  // many cells.
  std::vector<std::size_t> m_everywhere;
};
