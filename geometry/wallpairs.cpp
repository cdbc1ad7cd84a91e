#include "geometry/wallpairs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/mixbits.h"

namespace {

struct Box {
  double x0, y0, x1, y1;
  bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Sorts `values`, all below 2^bits, by their digits from the lowest: time in
// proportion to their number, however many there are.
void SortLowBits(std::vector<uint64_t>& values, int bits) {
  constexpr int kDigit = 11;
  constexpr size_t kBuckets = size_t{1} << kDigit;
  std::vector<uint64_t> other(values.size());
  std::vector<size_t> starts(kBuckets);
  for (int shift = 0; shift < bits; shift += kDigit) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const uint64_t v : values) ++starts[(v >> shift) & (kBuckets - 1)];
    size_t sum = 0;
    for (size_t& start : starts) sum += std::exchange(start, sum);
    for (const uint64_t v : values) other[starts[(v >> shift) & (kBuckets - 1)]++] = v;
    values.swap(other);
  }
}

// Every pair, for walls the grid cannot place.
bool EveryPair(std::span<const CWallRef> walls, bool acrossGroups,
               const std::function<bool(size_t, size_t)>& visit) {
  for (size_t i = 0; i < walls.size(); ++i)
    for (size_t j = i + 1; j < walls.size(); ++j) {
      if (acrossGroups && walls[i].group == walls[j].group) continue;
      if (!visit(i, j)) return false;
    }
  return true;
}

class CellGrid {
 public:
  CellGrid(double x0, double y0, double side) : m_x0(x0), m_y0(y0), m_side(side) {}

  // Calls f(key) for every cell that the segment a-b, widened by `margin`,
  // reaches: column by column along its longer extent.
  template <typename F>
  void ForCells(double ax, double ay, double bx, double by, double margin, F f) const {
    const bool alongX = std::fabs(bx - ax) >= std::fabs(by - ay);
    if (!alongX) {
      std::swap(ax, ay);
      std::swap(bx, by);
    }
    if (ax > bx) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    const double u0 = alongX ? m_x0 : m_y0;
    const double v0 = alongX ? m_y0 : m_x0;
    const double slope = bx > ax ? (by - ay) / (bx - ax) : 0.0;
    const int64_t c0 = Cell(ax - margin, u0);
    const int64_t c1 = Cell(bx + margin, u0);
    for (int64_t c = c0; c <= c1; ++c) {
      const double ua = std::clamp(u0 + static_cast<double>(c) * m_side, ax, bx);
      const double ub = std::clamp(u0 + static_cast<double>(c + 1) * m_side, ax, bx);
      const double va = ay + (ua - ax) * slope;
      const double vb = ay + (ub - ax) * slope;
      // A point within the margin of the segment may lie across the
      // column's edge from its nearest point on it.
      const double reach = margin * (1.0 + std::fabs(slope));
      const int64_t r0 = Cell(std::min(va, vb) - reach, v0);
      const int64_t r1 = Cell(std::max(va, vb) + reach, v0);
      for (int64_t r = r0; r <= r1; ++r) f(alongX ? Key(c, r) : Key(r, c));
    }
  }

  // The column (or row) of the cell that holds `v`.
  uint64_t CellOf(double v, bool column) const {
    return static_cast<uint64_t>(Cell(v, column ? m_x0 : m_y0));
  }

  // About how many cells ForCells reaches for a segment of these extents.
  double Estimate(double dx, double dy, double margin) const {
    const double major = std::max(std::fabs(dx), std::fabs(dy));
    return ((major + 2.0 * margin) / m_side + 2.0) * (4.0 * margin / m_side + 3.0);
  }

 private:
  static constexpr double kMostCells = 2147483647.0;
  int64_t Cell(double v, double origin) const {
    const double q = std::floor((v - origin) / m_side);
    return static_cast<int64_t>(std::clamp(q, 0.0, kMostCells));
  }
  static uint64_t Key(int64_t c, int64_t r) {
    return (static_cast<uint64_t>(c) << 32) | static_cast<uint64_t>(r);
  }

  double m_x0;
  double m_y0;
  double m_side;
};

}  // namespace

bool ForEachNearWallPair(std::span<const CWallRef> walls, bool acrossGroups,
                         const std::function<bool(size_t, size_t)>& visit) {
  const size_t n = walls.size();
  if (n < 2) return true;
  double x0 = std::numeric_limits<double>::infinity();
  double y0 = x0;
  double x1 = -x0;
  double y1 = -x0;
  double scale = 0.0;
  bool finite = true;
  for (const CWallRef& w : walls) {
    for (const CDPoint* p : {w.start, w.end}) {
      // (std::min and std::max would pass over a NaN.)
      finite = finite && std::isfinite(p->x) && std::isfinite(p->y);
      x0 = std::min(x0, static_cast<double>(p->x));
      y0 = std::min(y0, static_cast<double>(p->y));
      x1 = std::max(x1, static_cast<double>(p->x));
      y1 = std::max(y1, static_cast<double>(p->y));
      scale = std::max(
          {scale, std::fabs(static_cast<double>(p->x)), std::fabs(static_cast<double>(p->y))});
    }
  }
  if (!finite) return EveryPair(walls, acrossGroups, visit);

  std::vector<double> lengths(n);
  std::vector<double> margins(n);
  std::vector<Box> boxes(n);
  double widest = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const CDPoint& a = *walls[i].start;
    const CDPoint& b = *walls[i].end;
    lengths[i] = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    margins[i] = 1e-4 * lengths[i] + 1e-7 * scale + 1e-9;
    widest = std::max(widest, margins[i]);
    boxes[i] =
        Box{std::min<double>(a.x, b.x) - margins[i], std::min<double>(a.y, b.y) - margins[i],
            std::max<double>(a.x, b.x) + margins[i], std::max<double>(a.y, b.y) + margins[i]};
  }
  // Cells of twice the typical wall: a cell holds a few walls of an outline
  // however many it has. Larger where the long walls would reach too many.
  std::vector<double> sorted = lengths;
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(n / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  double side = std::max({2.0 * *middle, 2.0 * widest, 1e-6 * std::max(scale, 1.0)});
  const double budget = 16.0 * static_cast<double>(n) + 1024.0;
  for (;;) {
    const CellGrid grid(x0, y0, side);
    double cells = 0.0;
    for (size_t i = 0; i < n; ++i)
      cells += grid.Estimate(static_cast<double>(walls[i].end->x) - walls[i].start->x,
                             static_cast<double>(walls[i].end->y) - walls[i].start->y, margins[i]);
    if (cells <= budget) break;
    side *= 2.0;
    // Never for walls of finite numbers, whose cells grow past their extent.
    if (!std::isfinite(side)) return EveryPair(walls, acrossGroups, visit);
  }

  const CellGrid grid(x0, y0, side);
  // Each cell a wall reaches, as the cell's key over the wall's number in
  // one word: sorting them puts the walls of a cell together.
  const int wallBits = std::max(1, static_cast<int>(std::bit_width(n)));
  // Where the grid's columns and rows fit beside the wall's number, the key
  // is the cell itself, so that the sorted cells go row by row across the
  // outline and the walls they hold stay near each other in memory; else
  // a mix of it.
  const uint64_t columns = grid.CellOf(x1 + widest, true) + 1;
  const uint64_t rows = grid.CellOf(y1 + widest, false) + 1;
  const int rowBits = static_cast<int>(std::bit_width(rows));
  const bool direct = static_cast<int>(std::bit_width(columns)) + rowBits + wallBits <= 64;
  std::vector<uint64_t> entries;
  entries.reserve(static_cast<size_t>(budget));
  for (size_t i = 0; i < n; ++i) {
    const CDPoint& a = *walls[i].start;
    const CDPoint& b = *walls[i].end;
    grid.ForCells(a.x, a.y, b.x, b.y, margins[i], [&](uint64_t cell) {
      // Cells whose mixed keys share their low bits share a group: more
      // pairs are tried, none is lost.
      const uint64_t key =
          direct ? ((cell >> 32) << rowBits) | (cell & 0xFFFFFFFFu) : MixBits(cell);
      entries.push_back((key << wallBits) | i);
    });
  }
  if (direct) {
    SortLowBits(entries, static_cast<int>(std::bit_width(columns)) + rowBits + wallBits);
  } else {
    std::sort(entries.begin(), entries.end());
  }
  const uint64_t wallMask = (uint64_t{1} << wallBits) - 1;

  // A pair sharing several cells is tried in each: trying it again gives
  // the same answer, and costs less than sorting the pairs out.
  for (size_t k = 0; k < entries.size();) {
    const uint64_t cell = entries[k] >> wallBits;
    size_t end = k + 1;
    while (end < entries.size() && (entries[end] >> wallBits) == cell) ++end;
    for (size_t p = k; p < end; ++p)
      for (size_t q = p + 1; q < end; ++q) {
        const auto i = static_cast<uint32_t>(entries[p] & wallMask);
        const auto j = static_cast<uint32_t>(entries[q] & wallMask);
        if (i == j || (acrossGroups && walls[i].group == walls[j].group)) continue;
        if (!boxes[i].Meets(boxes[j])) continue;
        if (!visit(std::min(i, j), std::max(i, j))) return false;
      }
    k = end;
  }
  return true;
}
