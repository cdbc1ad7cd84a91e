#pragma once
// The classes of the traced cells of a layout, worked out again from the
// corners the cells hold, in numbers of 256 bits. Each cell's area is the
// one its corners give in doubles, as the layout sums it; that area must lie
// within the rounding of that sum of the exact area of the corners, and is
// then compared with every bound exactly. (A traced corner may stand a
// double's noise off its wall, -2^-53 for 0: the exact area of such a cell
// is 1e-14 mm2 off the size of the room's own cell, which the sum in
// doubles gives, so its class is the one of the room as drawn.) How the
// panel count takes a cell (a whole panel, a small or another cut piece,
// nothing), which of the area ranges it falls into, and whether it is full
// enough for a light that needs a whole panel: what the layout makes of the
// same cells must be this, cell for cell. No test framework needed: the
// fuzz programs use it too.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/cells.h"
#include "ceiling/panelcount.h"

namespace paneloracle {

namespace mp = boost::multiprecision;
using Real = mp::number<mp::cpp_bin_float<256, mp::digit_base_2>, mp::et_off>;

// The ranges the take-off's cut-piece rows count (99 to 101, 50 to 99, 0 to
// 50 percent of the panel) and the one the grid-edit dialog counts its
// places for lights in (10 to 101).
inline constexpr std::pair<int, int> kRanges[] = {{99, 101}, {50, 99}, {0, 50}, {10, 101}};
inline constexpr size_t kRangeCount = std::size(kRanges);

// The signed area of `cell`, exactly: each product of two float coordinates
// is exact in these numbers, and so is their sum.
inline Real Area(const CCell& cell) {
  const auto corners = cell.GetCorners();
  if (corners.empty()) return Real(0);
  Real twice = 0;
  const CCellCorner* prev = &corners.back();
  for (const CCellCorner& cur : corners) {
    twice += Real(prev->x) * Real(cur.y) - Real(cur.x) * Real(prev->y);
    prev = &cur;
  }
  return twice / 2;
}

// The signed area of `cell` as a sum of the same products in doubles, and
// how far rounding can take that sum from the exact one: each product of
// two floats is exact in a double, and each of the 2n roundings of the sum
// is at most half a unit in the last place of a partial sum, which is no
// larger than the sum of the magnitudes of the products.
struct SummedArea {
  double area = 0.0;
  Real rounding = 0;
};

inline SummedArea SumInDoubles(const CCell& cell) {
  SummedArea out;
  const auto corners = cell.GetCorners();
  if (corners.empty()) return out;
  double twice = 0.0;
  Real magnitudes = 0;
  const CCellCorner* prev = &corners.back();
  for (const CCellCorner& cur : corners) {
    const double a = static_cast<double>(prev->x) * cur.y;
    const double b = static_cast<double>(cur.x) * prev->y;
    twice += a - b;
    magnitudes += Real(std::fabs(a)) + Real(std::fabs(b));
    prev = &cur;
  }
  out.area = twice / 2.0;
  out.rounding = magnitudes * Real(corners.size()) * Real(std::ldexp(1.0, -52));
  return out;
}

// How the panel count takes a cell of signed area `a` for a panel of
// `panelArea` as the count holds it (a float): within 10 mm2 of it a whole
// panel, at no area nothing, below a fifth of it a small piece.
inline PanelPiece PieceOf(const Real& a, float panelArea) {
  const Real A(panelArea);
  if (A - 10 <= a && a <= A + 10) return PanelPiece::Whole;
  if (a <= 0) return PanelPiece::Skipped;
  return 5 * a < A ? PanelPiece::Small : PanelPiece::Cut;
}

// Whether a cell of signed area `a` lies above `low` and at most at `high`
// percent of a panel of width x length.
inline bool InRange(const Real& a, int low, int high, double width, double length) {
  const Real A = Real(width) * Real(length);
  const Real percentTimesA = 100 * mp::abs(a);
  return percentTimesA > low * A && percentTimesA <= high * A;
}

// Whether a cell of signed area `a` is at least 95 % of a panel of width x
// length.
inline bool Full(const Real& a, double width, double length) {
  return 20 * a >= 19 * Real(width) * Real(length);
}

inline const char* Name(PanelPiece p) {
  switch (p) {
    case PanelPiece::Whole:
      return "whole";
    case PanelPiece::Skipped:
      return "skipped";
    case PanelPiece::Small:
      return "small";
    case PanelPiece::Cut:
      return "cut";
  }
  return "?";
}

struct Check {
  size_t cells = 0;
  // Cells of each kind, exactly; cells in each of kRanges; full cells.
  size_t pieces[4] = {};
  size_t inRange[kRangeCount] = {};
  size_t full = 0;
  // Where the layout parts from the exact classes, or empty.
  std::string difference;
};

inline std::string CellText(size_t index, const CCell& cell, const Real& a) {
  std::string text = "cell " + std::to_string(index) + " of exact area " + a.str(20) + " (";
  for (const CCellCorner& c : cell.GetCorners())
    text += std::to_string(c.x) + " " + std::to_string(c.y) + ", ";
  return text + ")";
}

// The classes of the cells of `cells` for a panel of width x length, checked
// against the layout's, cell for cell and in the layout's counts. The
// selection is used for the test of full cells and left empty.
inline Check CheckCells(CCells& cells, double width, double length) {
  Check out;
  const double panelArea = width * length;
  const float countedArea = static_cast<float>(panelArea);
  std::vector<CCell*> full;
  std::vector<CCell*> notFull;
  size_t index = 0;
  for (const auto& cell : cells.GetCells()) {
    const Real exactArea = Area(*cell);
    const SummedArea summed = SumInDoubles(*cell);
    const Real a(summed.area);
    const double layoutArea = GetArea(*cell);
    const auto differ = [&](const std::string& what, const std::string& layout,
                            const std::string& exact) {
      if (out.difference.empty())
        out.difference = CellText(index, *cell, exactArea) + ": " + what + " " + layout +
                         " in the layout, " + exact + " exactly";
    };
    if (mp::abs(a - exactArea) > summed.rounding)
      differ("area", std::to_string(summed.area), exactArea.str(20));
    if (layoutArea != summed.area)
      differ("area", std::to_string(layoutArea),
             "summed in doubles " + std::to_string(summed.area));
    const PanelPiece piece = PieceOf(a, countedArea);
    ++out.pieces[static_cast<size_t>(piece)];
    const PanelPiece laid = PanelPieceOf(layoutArea, countedArea);
    if (laid != piece) differ("piece", Name(laid), Name(piece));
    for (size_t r = 0; r < kRangeCount; ++r) {
      const auto [low, high] = kRanges[r];
      const bool in = InRange(a, low, high, width, length);
      out.inRange[r] += in ? 1 : 0;
      if (IsInAreaRange(std::fabs(layoutArea), low, high, panelArea) != in)
        differ("range " + std::to_string(low) + " to " + std::to_string(high), in ? "out" : "in",
               in ? "in" : "out");
    }
    const bool isFull = Full(a, width, length);
    out.full += isFull ? 1 : 0;
    (isFull ? full : notFull).push_back(cell.get());
    if (IsFullCell(layoutArea, panelArea) != isFull)
      differ("full", isFull ? "no" : "yes", isFull ? "yes" : "no");
    ++index;
  }
  out.cells = index;
  for (size_t r = 0; r < kRangeCount; ++r) {
    const auto [low, high] = kRanges[r];
    const int counted = CountCellsInAreaRange(cells, low, high, panelArea, nullptr);
    if (static_cast<size_t>(counted) != out.inRange[r] && out.difference.empty())
      out.difference = "range " + std::to_string(low) + " to " + std::to_string(high) + " counts " +
                       std::to_string(counted) + " cells, exactly " +
                       std::to_string(out.inRange[r]);
  }
  // The full cells together are full; each other cell alone is not.
  auto& selection = cells.GetSelection();
  selection.assign(full.begin(), full.end());
  if (!AreSelectedCellsFull(cells, panelArea) && out.difference.empty())
    out.difference = "the " + std::to_string(full.size()) + " full cells are not all full";
  for (CCell* cell : notFull) {
    selection.assign(1, cell);
    if (AreSelectedCellsFull(cells, panelArea) && out.difference.empty())
      out.difference =
          "a cell of area " + std::to_string(SumInDoubles(*cell).area) + " is taken as full";
  }
  selection.clear();
  return out;
}

}  // namespace paneloracle
