#include "dxfimport/dxfoutlines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "dxfimport/largememory.h"
#include "dxfimport/podarray.h"

namespace {

// Points of a drawing meet when they differ by no more than this many units
// in the last place of the coordinates concerned: what the numbers as
// written can resolve, whatever the size of the rest of the drawing.
constexpr double kUlps = 8;
// Ends also meet within this part of the shorter line's length: the noise a
// rotation or a change of units leaves in the coordinates. Taken from the
// lines themselves, never from the drawing's extent, so that a far-away line
// widens nothing.
constexpr double kLengthPart = 1e-6;
// Largest angle of one straight piece of an arc (5 degrees: 72 pieces a circle).
constexpr double kArcStep = std::numbers::pi / 36;
// Where the drawing's unit is not known, no piece lies further off its arc
// than this part of the radius; and no arc is cut into more pieces than this.
constexpr double kArcDeviationPart = 1e-4;
constexpr int kMostArcPieces = 1024;
// Bulges below this are straight segments; so are bulges above the other
// limit, which no drawing writes (a circle through two points a chord apart
// whose radius is a million times the chord).
constexpr double kStraightBulge = 1e-9;
constexpr double kLargestBulge = 1e6;

bool Near(double ax, double ay, double bx, double by, double tolerance) {
  return std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance;
}

// The tolerance of numbers of at most this size.
double ToleranceAt(double scale) {
  if (!(scale >= std::numeric_limits<double>::min()))
    return kUlps * std::numeric_limits<double>::denorm_min();
  if (!std::isfinite(scale)) return std::numeric_limits<double>::infinity();
  return kUlps * std::ldexp(1.0, std::ilogb(scale) - std::numeric_limits<double>::digits + 1);
}

double LineScale(const DxfLine& line) {
  return std::max({std::abs(line.x1), std::abs(line.y1), std::abs(line.x2), std::abs(line.y2)});
}

double LineLength(const DxfLine& line) {
  const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
  return std::isfinite(length) ? length : 0;
}

double OutlineScale(const DxfPolygon& polygon) {
  double scale = 0;
  for (double v : polygon.values) scale = std::max(scale, std::abs(v));
  return scale;
}

// End point e of the lines: line e / 2, its start when e is even, else its end.
double EndX(std::span<const DxfLine> lines, int32_t e) {
  return e % 2 ? lines[e / 2].x2 : lines[e / 2].x1;
}
double EndY(std::span<const DxfLine> lines, int32_t e) {
  return e % 2 ? lines[e / 2].y2 : lines[e / 2].y1;
}

// End points in square cells kept in an open-addressing hash. Each point
// is filed at a size fitted to its own tolerance: the level L with
// 2^L > 2 * tolerance, whose cells are 2^(L + kSpread) wide, so that a look-up
// reaches into a cell or two a side and a cell holds little more than the
// ends that meet there. A point near another with a tolerance as large or
// larger is found at that other point's level.
class EndHash {
 public:
  // Room for the cells of `expected` points: the ends of lines that meet
  // share a cell, two or more to a cell in a drawing of closed outlines.
  // The table grows when there are more.
  explicit EndHash(size_t expected) {
    size_t capacity = 16;
    while (capacity < expected) capacity *= 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    next_.assign(expected, -1);
  }

  static int LevelOf(double tolerance) { return std::ilogb(tolerance) + 2; }

  void insert(double x, double y, int level, int32_t id) {
    if (static_cast<size_t>(id) >= next_.size()) next_.resize(static_cast<size_t>(id) + 1, -1);
    if (2 * (used_ + 1) > slots_.size()) grow();
    const double scale = Pow2(-(level + kSpread));
    Slot& slot = find(keyOf(level, cellOf(x, scale, level), cellOf(y, scale, level)), true);
    if (slot.head < 0) ++used_;
    next_[id] = slot.head;
    slot.head = id;
    const auto at = std::lower_bound(levels_.begin(), levels_.end(), level);
    if (at == levels_.end() || at->level != level)
      levels_.insert(at, Level{level, Pow2(-(level + kSpread)), Pow2(level - 1)});
  }

  // Brings what insert(x, y, level, ...) reads into the cache ahead of it.
  void prefetchInsert(double x, double y, int level) const {
    const double scale = Pow2(-(level + kSpread));
    __builtin_prefetch(
        &slots_[indexOf(keyOf(level, cellOf(x, scale, level), cellOf(y, scale, level)))]);
  }

  // Brings what forNear(x, y, level, ...) reads into the cache ahead of it:
  // the table is far larger than the cache for a large layer, and its cells
  // are read in no order.
  void prefetchNear(double x, double y, int level) const {
    forCells(x, y, level, [&](Key key) { __builtin_prefetch(&slots_[indexOf(key)]); });
  }

  // Calls visit(id) for every point filed at `level` or above whose cell
  // lies within reach of (x, y): half a cell of its level.
  template <typename Visit>
  void forNear(double x, double y, int level, Visit visit) const {
    forCells(x, y, level, [&](Key key) {
      for (int32_t id = findConst(key); id >= 0; id = next_[id]) visit(id);
    });
  }

 private:
  static constexpr int kSpread = 2;

  // A cell's key is a 32-bit hash of its level and numbers: cells that
  // share one share a list, which costs a comparison of their points but
  // loses none, and a slot takes 8 bytes.
  using Key = uint32_t;
  struct Slot {
    Key key = 0;
    int32_t head = -1;
  };

  // A level in use, with the factor that takes a coordinate to its cells
  // (2^-(level + kSpread), 0 when no double holds it) and the reach of a
  // look-up, 2^(level - 1).
  struct Level {
    int level;
    double scale;
    double reach;
    bool operator<(int other) const { return level < other; }
  };

  static Key keyOf(int level, int64_t cx, int64_t cy) {
    uint64_t h = static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(cy) * 0xC2B2AE3D27D4EB4Full ^
                 static_cast<uint64_t>(static_cast<uint32_t>(level)) * 0x165667B19E3779F9ull;
    h ^= h >> 31;
    return static_cast<Key>(h ^ (h >> 32));
  }

  // Calls visit(key) for the cells within reach of (x, y) at `level` and above.
  template <typename Visit>
  void forCells(double x, double y, int level, Visit visit) const {
    for (auto at = std::lower_bound(levels_.begin(), levels_.end(), level); at != levels_.end();
         ++at) {
      const double reach = at->reach;
      const int64_t x0 = cellOf(x - reach, at->scale, at->level);
      const int64_t x1 = cellOf(x + reach, at->scale, at->level);
      const int64_t y0 = cellOf(y - reach, at->scale, at->level);
      const int64_t y1 = cellOf(y + reach, at->scale, at->level);
      for (int64_t cx = x0; cx <= x1; ++cx)
        for (int64_t cy = y0; cy <= y1; ++cy) visit(keyOf(at->level, cx, cy));
    }
  }

  // 2^e, or 0 when it is not a normal double.
  static double Pow2(int e) {
    if (e < std::numeric_limits<double>::min_exponent - 1 ||
        e > std::numeric_limits<double>::max_exponent - 1)
      return 0.0;
    return std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
  }

  // Cells at a point's level or above number at most 2^46 either side of
  // the origin for its coordinates; the clamp only guards the extremes.
  // Multiplying by a power of two rounds as scaling does, so the factor of
  // the level gives the cell of v * 2^-(level + kSpread) to the bit.
  static int64_t cellOf(double v, double scale, int level) {
    const double cell = std::floor(scale != 0.0 ? v * scale : std::ldexp(v, -(level + kSpread)));
    constexpr double kLimit = double(int64_t(1) << 60);
    return static_cast<int64_t>(std::clamp(cell, -kLimit, kLimit));
  }

  size_t indexOf(Key key) const { return key & mask_; }

  Slot& find(Key key, bool insert) {
    for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.head < 0) {
        if (insert) slot.key = key;
        return slot;
      }
      if (slot.key == key) return slot;
    }
  }

  int32_t findConst(Key key) const {
    for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.head < 0) return -1;
      if (slot.key == key) return slot.head;
    }
  }

  void grow() {
    LargeVector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.head >= 0) find(slot.key, true).head = slot.head;
  }

  LargeVector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;  // cells in use
  LargeVector<int32_t> next_;
  std::vector<Level> levels_;  // levels in use, ascending
};

// End points that meet, grouped into junctions: two ends meet when they lie
// within the larger of the precision tolerances of their lines and the
// length part of the shorter line, and ends that meet through others form
// one junction.
class Junctions {
  // Lines whose cells are fetched ahead of the one handled.
  static constexpr size_t kAhead = 4;

 public:
  Junctions(std::span<const DxfLine> lines, const LargeVector<char>& dropped,
            double meetTolerance) {
    const size_t ends = 2 * lines.size();
    parent_.resize(ends);
    for (size_t e = 0; e < ends; ++e) parent_[e] = static_cast<int32_t>(e);
    // Each end is filed at the most its line can join at; a pair then meets
    // within what both lines allow.
    struct Reach {
      double precision = 0;
      double part = 0;
      int level() const { return EndHash::LevelOf(std::max(precision, part)); }
    };
    LargeVector<Reach> reach(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      if (dropped[i]) continue;
      Reach& r = reach[i];
      r.precision = std::max(ToleranceAt(LineScale(lines[i])), meetTolerance);
      r.part = kLengthPart * LineLength(lines[i]);
    }
    EndHash hash(ends);
    // The cells of the lines a few ahead are fetched while one is handled.
    const auto ahead = [&](size_t i, auto fetch) {
      if (i + kAhead < lines.size() && !dropped[i + kAhead])
        for (int32_t e : {int32_t(2 * (i + kAhead)), int32_t(2 * (i + kAhead) + 1)})
          fetch(EndX(lines, e), EndY(lines, e), reach[i + kAhead].level());
    };
    for (size_t i = 0; i < lines.size(); ++i) {
      ahead(i, [&](double x, double y, int l) { hash.prefetchInsert(x, y, l); });
      if (dropped[i]) continue;
      const int level = reach[i].level();
      for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)})
        hash.insert(EndX(lines, e), EndY(lines, e), level, e);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      ahead(i, [&](double x, double y, int l) { hash.prefetchNear(x, y, l); });
      if (dropped[i]) continue;
      const Reach& own = reach[i];
      const int level = own.level();
      for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)}) {
        const double x = EndX(lines, e);
        const double y = EndY(lines, e);
        hash.forNear(x, y, level, [&](int32_t f) {
          const Reach& other = reach[static_cast<size_t>(f / 2)];
          const double t =
              std::max({own.precision, other.precision, std::min(own.part, other.part)});
          if (f / 2 != e / 2 && Near(EndX(lines, f), EndY(lines, f), x, y, t)) unite(e, f);
        });
      }
    }
    // Every end names its junction by the junction's first end; the ends of
    // each junction are listed together, in the order of the ends.
    for (size_t e = 0; e < ends; ++e) parent_[e] = root(static_cast<int32_t>(e));
    first_.assign(ends + 1, 0);
    for (size_t e = 0; e < ends; ++e)
      if (!dropped[e / 2]) ++first_[parent_[e] + 1];
    for (size_t k = 1; k <= ends; ++k) first_[k] += first_[k - 1];
    members_.resize(static_cast<size_t>(first_[ends]));
    // Filling a junction moves its start to the next one's: moved back after.
    for (size_t e = 0; e < ends; ++e)
      if (!dropped[e / 2]) members_[first_[parent_[e]]++] = static_cast<int32_t>(e);
    for (size_t k = ends; k > 0; --k) first_[k] = first_[k - 1];
    first_[0] = 0;
  }

  int32_t of(int32_t e) const { return parent_[e]; }

  // Calls visit(f) for every end f at the junction of end e, e included.
  template <typename Visit>
  void forEach(int32_t e, Visit visit) const {
    const int32_t j = parent_[e];
    for (int32_t k = first_[j]; k < first_[j + 1]; ++k) visit(members_[k]);
  }

 private:
  int32_t root(int32_t e) {
    while (parent_[e] != e) {
      parent_[e] = parent_[parent_[e]];
      e = parent_[e];
    }
    return e;
  }
  void unite(int32_t a, int32_t b) {
    a = root(a);
    b = root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

  LargeVector<int32_t> parent_;   // the junction of every end once built
  LargeVector<int32_t> first_;    // by junction: where its ends begin in members_
  LargeVector<int32_t> members_;  // the ends, junction by junction
};

// Outlines found so far, as the junctions of their corners in order, kept
// one after the other and found through a hash of their sorted corners.
class OutlineSet {
 public:
  OutlineSet() { starts_.push_back(0); }

  // True when `corners` go round the junctions of an outline added before,
  // in the same or the opposite direction, from any starting corner.
  bool contains(const std::vector<int32_t>& corners) {
    if (slots_.empty()) return false;
    const uint32_t key = keyOf(corners);
    for (size_t i = key & mask_; slots_[i].outline != kEmpty; i = (i + 1) & mask_)
      if (slots_[i].key == key && same(slots_[i].outline, corners)) return true;
    return false;
  }

  void add(const std::vector<int32_t>& corners) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    const uint32_t key = keyOf(corners);
    place(Slot{key, static_cast<uint32_t>(count_)});
    outlines_.append(corners.begin(), corners.end());
    starts_.push_back(outlines_.size());
    ++count_;
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    uint32_t key = 0;
    uint32_t outline = kEmpty;
  };

  bool same(uint32_t outline, const std::vector<int32_t>& corners) const {
    const size_t n = corners.size();
    if (starts_[outline + 1] - starts_[outline] != n) return false;
    const int32_t* other = outlines_.data() + starts_[outline];
    for (size_t k = 0; k < n; ++k) {
      if (other[k] != corners[0]) continue;
      for (size_t step : {size_t(1), n - 1}) {
        bool same = true;
        for (size_t i = 1; i < n && same; ++i) same = other[(k + step * i) % n] == corners[i];
        if (same) return true;
      }
    }
    return false;
  }

  void place(const Slot& slot) {
    size_t i = slot.key & mask_;
    while (slots_[i].outline != kEmpty) i = (i + 1) & mask_;
    slots_[i] = slot;
  }

  void grow() {
    LargeVector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, 2 * old.size()), Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.outline != kEmpty) place(slot);
  }

  uint32_t keyOf(const std::vector<int32_t>& corners) {
    sorted_.assign(corners.begin(), corners.end());
    std::sort(sorted_.begin(), sorted_.end());
    uint64_t h = sorted_.size();
    for (int32_t c : sorted_) h = (h ^ static_cast<uint64_t>(c)) * 0x100000001B3ull;
    h ^= h >> 29;
    return static_cast<uint32_t>(h ^ (h >> 32));
  }

  PodArray<int32_t> outlines_;  // the corners of every outline
  PodArray<size_t> starts_;     // where each outline's corners begin, and the end
  LargeVector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
  std::vector<int32_t> sorted_;  // keyOf()'s, kept for its memory
};

// Marks in `dropped` every copy of a line beyond its first two: lines whose
// end points are the same numbers, in either direction. Two rooms drawn side
// by side each close with a copy of their common wall; further copies only
// make every end at that point meet every other (a junction of n ends costs
// n^2). Lines already dropped and lines with coordinates that are not
// numbers take no part.
void DropStackedCopies(std::span<const DxfLine> lines, LargeVector<char>& dropped) {
  struct Key {
    double ax, ay, bx, by;  // the lower end first
    size_t index;
  };
  LargeVector<Key> keys;
  keys.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const DxfLine& l = lines[i];
    if (dropped[i] || !std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) ||
        !std::isfinite(l.y2))
      continue;
    // +0.0 for -0.0, so that the two sort and compare as one.
    const double x1 = l.x1 + 0.0, y1 = l.y1 + 0.0, x2 = l.x2 + 0.0, y2 = l.y2 + 0.0;
    if (std::tie(x1, y1) <= std::tie(x2, y2))
      keys.push_back(Key{x1, y1, x2, y2, i});
    else
      keys.push_back(Key{x2, y2, x1, y1, i});
  }
  const auto same = [](const Key& a, const Key& b) {
    return a.ax == b.ax && a.ay == b.ay && a.bx == b.bx && a.by == b.by;
  };
  // The first two copies in file order are kept.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.ax, a.ay, a.bx, a.by, a.index) < std::tie(b.ax, b.ay, b.bx, b.by, b.index);
  });
  for (size_t k = 2; k < keys.size(); ++k)
    if (same(keys[k], keys[k - 2])) dropped[keys[k].index] = 1;
}

}  // namespace

void CDxfOutlines::AppendArc(DxfPolygon* polygon, double x1, double y1, double x2, double y2,
                             double bulge, double deviation) {
  const double ux = x2 - x1;
  const double uy = y2 - y1;
  if (std::abs(bulge) < kStraightBulge || std::abs(bulge) > kLargestBulge || (ux == 0 && uy == 0)) {
    polygon->append(x2, y2);
    return;
  }
  // The centre lies on the chord's perpendicular bisector: from the chord's
  // middle along its left normal (-uy, ux) by (1 - b^2) / (4 b) of it.
  const double f = (1 - bulge * bulge) / (4 * bulge);
  const double cx = (x1 + x2) / 2 - uy * f;
  const double cy = (y1 + y2) / 2 + ux * f;
  const double radius = std::hypot(x1 - cx, y1 - cy);
  const double start = std::atan2(y1 - cy, x1 - cx);
  const double sweep = 4 * std::atan(bulge);
  // A chord of angle a lies r (1 - cos(a / 2)) off its arc at its middle.
  const double most = deviation > 0 ? deviation : kArcDeviationPart * radius;
  const double step =
      most < radius ? std::min(kArcStep, 2 * std::acos(1 - most / radius)) : kArcStep;
  const double wanted = std::ceil(std::abs(sweep) / step);
  const int pieces = std::isfinite(wanted)
                         ? std::clamp(static_cast<int>(std::min(wanted, 1e9)), 1, kMostArcPieces)
                         : 1;
  for (int i = 1; i < pieces; ++i) {
    const double angle = start + sweep * i / pieces;
    polygon->append(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  polygon->append(x2, y2);  // exact, not recomputed
}

DxfPolygon CDxfOutlines::PolylineOutline(std::span<const DxfVertex> vertices, bool mirrorX,
                                         double deviation) {
  DxfPolygon outline;
  const size_t count = vertices.size();
  if (count == 0) return outline;
  outline.append(vertices[0].x, vertices[0].y);
  // Every polyline is taken as closed, so the last vertex's bulge shapes the
  // segment back to the first; the closing point itself is not repeated.
  for (size_t i = 0; i < count; ++i) {
    const DxfVertex& from = vertices[i];
    const DxfVertex& to = vertices[(i + 1) % count];
    if (i + 1 < count) {
      AppendArc(&outline, from.x, from.y, to.x, to.y, from.bulge, deviation);
    } else if (count > 1 && std::abs(from.bulge) >= kStraightBulge) {
      AppendArc(&outline, from.x, from.y, to.x, to.y, from.bulge, deviation);
      outline.values.resize(outline.values.size() - 2);
    }
  }
  if (mirrorX)
    for (size_t i = 0; i < outline.values.size(); i += 2) outline.values[i] = -outline.values[i];
  return outline;
}

bool CDxfOutlines::Normalize(DxfPolygon* polygon, bool* noArea) {
  if (noArea) *noArea = false;
  std::vector<double>& v = polygon->values;
  // Corners that the outline's own numbers cannot tell apart are one.
  const double tolerance = ToleranceAt(OutlineScale(*polygon));
  size_t kept = 0;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if (kept > 0 && Near(v[i], v[i + 1], v[kept - 2], v[kept - 1], tolerance)) continue;
    v[kept++] = v[i];
    v[kept++] = v[i + 1];
  }
  while (kept >= 4 && Near(v[kept - 2], v[kept - 1], v[0], v[1], tolerance)) kept -= 2;
  v.resize(kept);
  const size_t n = kept / 2;
  if (n < 3) return false;
  // No area: nothing wider than a strip of the tolerance along the outline.
  // Measured from the first corner, so that coordinates far from the origin
  // lose nothing in the products; and in units of a power of two near the
  // outline's size (an exact change of scale), so that the products of
  // coordinates near the largest doubles do not overflow.
  const double unit = std::ldexp(1.0, std::ilogb(std::max(OutlineScale(*polygon), 1.0)));
  double twiceArea = 0;
  double perimeter = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const double xi = (v[2 * i] - v[0]) / unit, yi = (v[2 * i + 1] - v[1]) / unit;
    const double xj = (v[2 * j] - v[0]) / unit, yj = (v[2 * j + 1] - v[1]) / unit;
    twiceArea += xi * yj - xj * yi;
    perimeter += std::hypot(xj - xi, yj - yi);
  }
  const bool encloses = std::abs(twiceArea) / 2 > tolerance / unit * perimeter;
  if (noArea) *noArea = !encloses;
  return encloses;
}

void CDxfOutlines::JoinLines(std::span<const DxfLine> lines, std::vector<DxfPolygon>* out,
                             double meetTolerance, size_t* leftOut, size_t* noLength) {
  const size_t count = lines.size();
  if (!(meetTolerance >= 0) || !std::isfinite(meetTolerance)) meetTolerance = 0;
  LargeVector<char> used(count, 0);
  size_t withoutLength = 0;
  for (size_t i = 0; i < count; ++i) {
    const DxfLine& line = lines[i];
    if (Near(line.x1, line.y1, line.x2, line.y2,
             std::max(ToleranceAt(LineScale(line)), meetTolerance))) {
      used[i] = 1;  // no length
      ++withoutLength;
    }
  }
  if (noLength) *noLength = withoutLength;
  // What is neither of no length nor a dropped copy is counted as left out
  // unless a closed chain takes it.
  LargeVector<char> accounted(used.begin(), used.end());
  DropStackedCopies(lines, used);
  for (size_t i = 0; i < count; ++i) accounted[i] |= used[i];
  const Junctions junctions(lines, used, meetTolerance);
  // Calls visit(f) for the end points f of other remaining lines at end point e.
  auto forMeeting = [&](int32_t e, auto visit) {
    junctions.forEach(e, [&](int32_t f) {
      if (f / 2 != e / 2 && !used[f / 2]) visit(f);
    });
  };

  // A line with a loose end is in no closed outline, nor is a line that then
  // has one: they are set aside first, so that no chain wanders into them.
  LargeVector<int32_t> meeting(2 * count, 0);
  std::vector<size_t> loose;
  for (size_t i = 0; i < count; ++i) {
    if (used[i]) continue;
    for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)})
      forMeeting(e, [&](int32_t) { ++meeting[e]; });
  }
  for (size_t i = 0; i < count; ++i)
    if (!used[i] && (meeting[2 * i] == 0 || meeting[2 * i + 1] == 0)) loose.push_back(i);
  for (size_t i : loose) used[i] = 1;
  while (!loose.empty()) {
    const size_t i = loose.back();
    loose.pop_back();
    for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)})
      forMeeting(e, [&](int32_t f) {
        if (--meeting[f] == 0) {
          used[f / 2] = 1;
          loose.push_back(static_cast<size_t>(f / 2));
        }
      });
  }

  // Two lines are copies when their ends meet pairwise, in either direction.
  auto copies = [&](size_t a, size_t b) {
    const int32_t a1 = junctions.of(int32_t(2 * a)), a2 = junctions.of(int32_t(2 * a + 1));
    const int32_t b1 = junctions.of(int32_t(2 * b)), b2 = junctions.of(int32_t(2 * b + 1));
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
  };

  // Where four ends or more meet, an even number, and a chain could turn
  // back there along a line (two of the ends are a line and its copy, as
  // where two rooms drawn side by side share a wall, or lie in the same
  // direction), the ends are paired so that the outlines through the point
  // do not cross there: in the order of their directions round the point,
  // each with a neighbour. Of the two ways to do so, the one with fewer
  // pairs that turn back, then the one whose pairs enclose the smaller
  // angles (outlines that touch there from outside). An end leads on to the
  // lines towards the junction of its partner's far end, `towards`; a copy
  // of a line may stand for it. Elsewhere the earliest line is taken.
  LargeVector<int32_t> towards(2 * count, -1);
  {
    // An end's line seen from the point: its direction, its angle and
    // length (worked out where needed), and its far end.
    struct Direction {
      double dx, dy, angle, length, x, y;
      int32_t end;
    };
    std::vector<Direction> round;
    LargeVector<char> seen(2 * count, 0);  // by junction
    for (size_t i = 0; i < count; ++i) {
      if (used[i]) continue;
      for (int32_t e : {int32_t(2 * i), int32_t(2 * i + 1)}) {
        if (seen[junctions.of(e)]) continue;
        seen[junctions.of(e)] = 1;
        size_t n = 0;
        junctions.forEach(e, [&](int32_t f) { n += !used[f / 2]; });
        if (n < 4 || n % 2) continue;
        round.clear();
        junctions.forEach(e, [&](int32_t f) {
          if (used[f / 2]) return;
          const double x = EndX(lines, f ^ 1), y = EndY(lines, f ^ 1);
          round.push_back({x - EndX(lines, f), y - EndY(lines, f), 0, 0, x, y, f});
        });
        // Most such points are crossings of lines drawn once (a grid drawn
        // line by line), where no pair turns back: those are found first.
        bool turnsBack = n > 16;
        for (size_t k = 0; k < n && !turnsBack; ++k)
          for (size_t l = k + 1; l < n && !turnsBack; ++l) {
            const Direction& a = round[k];
            const Direction& b = round[l];
            turnsBack = junctions.of(a.end ^ 1) == junctions.of(b.end ^ 1) ||
                        (a.dx * b.dy == a.dy * b.dx && a.dx * b.dx + a.dy * b.dy > 0);
          }
        if (!turnsBack) continue;
        for (Direction& d : round) {
          d.angle = std::atan2(d.dy, d.dx);
          d.length = std::hypot(d.dx, d.dy);
        }
        std::sort(round.begin(), round.end(), [](const Direction& a, const Direction& b) {
          return std::tie(a.angle, a.length, a.x, a.y, a.end) <
                 std::tie(b.angle, b.length, b.x, b.y, b.end);
        });
        // Way w pairs the k-th end with the next for every k of w's parity.
        size_t backPairs[2] = {0, 0};  // pairs that turn back
        double angles[2] = {0, 0};
        for (size_t k = 0; k < n; ++k) {
          const Direction& a = round[k];
          const Direction& b = round[(k + 1) % n];
          backPairs[k % 2] += a.angle == b.angle || copies(static_cast<size_t>(a.end / 2),
                                                           static_cast<size_t>(b.end / 2));
          angles[k % 2] += k + 1 < n ? b.angle - a.angle : b.angle + 2 * std::numbers::pi - a.angle;
        }
        if (backPairs[0] + backPairs[1] == 0) continue;
        const size_t way =
            std::tie(backPairs[1], angles[1]) < std::tie(backPairs[0], angles[0]) ? 1 : 0;
        for (size_t k = way; k < n; k += 2) {
          const int32_t a = round[k].end, b = round[(k + 1) % n].end;
          towards[a] = junctions.of(b ^ 1);
          towards[b] = junctions.of(a ^ 1);
        }
      }
    }
  }
  // The ends the chain may go on with from its open end: where ends are
  // paired, those towards the partner of the open end or of a copy of its
  // line at the point; else all.
  std::vector<int32_t> allowed;
  const auto setAllowed = [&](int32_t open) {
    allowed.clear();
    if (towards[open] < 0) return;
    const int32_t far = junctions.of(open ^ 1);
    junctions.forEach(open, [&](int32_t g) {
      if (towards[g] >= 0 && junctions.of(g ^ 1) == far) allowed.push_back(towards[g]);
    });
  };
  const auto isAllowed = [&](int32_t f) {
    return allowed.empty() ||
           std::find(allowed.begin(), allowed.end(), junctions.of(f ^ 1)) != allowed.end();
  };

  // Lines freed after one dead end stay with the chain of a second, so that
  // no line is walked more than a few times.
  LargeVector<char> freedBefore(count, 0);
  // Lines of a chain that repeated an outline start no chain of their own.
  LargeVector<char> noStart(count, 0);
  // By junction: the corner of the chain being walked that lies there, or -1.
  LargeVector<int32_t> cornerAt(2 * count, -1);
  OutlineSet found;
  std::vector<size_t> chain;
  std::vector<int32_t> entered;  // the end by which each line of the chain was entered
  std::vector<int32_t> corners;  // the junction of every vertex
  DxfPolygon polygon;
  DxfPolygon loop;
  std::vector<int32_t> loopCorners;
  // Ends the chain at the vertex `from`: the lines from there on close an
  // outline, which is kept unless it repeats one found before or encloses
  // nothing.
  const auto closeLoop = [&](size_t from) {
    for (size_t k = from; k < corners.size(); ++k) cornerAt[corners[k]] = -1;
    loopCorners.assign(corners.begin() + static_cast<std::ptrdiff_t>(from), corners.end());
    if (from == 0)
      std::swap(loop, polygon);
    else
      loop.values.assign(polygon.values.begin() + static_cast<std::ptrdiff_t>(2 * from),
                         polygon.values.end());
    // A repeat of an outline found before takes its lines as well; a flat
    // one leaves them out.
    const bool repeat = found.contains(loopCorners);
    const bool whole = !repeat && Normalize(&loop);
    if (repeat || whole)
      for (size_t k = from; k < chain.size(); ++k) accounted[chain[k]] = 1;
    if (repeat) {
      // The copies a repeat went round may still close a neighbour (a room
      // drawn twice beside another): they are freed (once), but start
      // nothing, or they would only go round the same outline again.
      for (size_t k = from; k < chain.size(); ++k) {
        noStart[chain[k]] = 1;
        if (freedBefore[chain[k]]) continue;
        freedBefore[chain[k]] = 1;
        used[chain[k]] = 0;
      }
    }
    if (whole) {
      out->push_back(std::move(loop));
      loop = DxfPolygon();
      found.add(loopCorners);
    }
    chain.resize(from);
    entered.resize(from);
    corners.resize(from);
    polygon.values.resize(2 * from);
    loop.values.clear();
  };
  for (size_t first = 0; first < count; ++first) {
    if (used[first] || noStart[first]) continue;
    used[first] = 1;
    chain.assign(1, first);
    entered.assign(1, static_cast<int32_t>(2 * first));
    polygon.values.clear();
    polygon.append(lines[first].x1, lines[first].y1);
    corners.assign(1, junctions.of(int32_t(2 * first)));
    cornerAt[corners[0]] = 0;
    int32_t open = static_cast<int32_t>(2 * first + 1);
    bool closed = false;
    while (!closed) {
      // The earliest remaining line with an end at the open end, of those
      // its pairing there allows if any; of its two ends the start is
      // tried first.
      setAllowed(open);
      int32_t match = -1;
      int32_t other = -1;  // the same of any
      forMeeting(open, [&](int32_t f) {
        if (copies(static_cast<size_t>(f / 2), chain.back()))
          return;  // a copy of the last line would only lead back
        if (other < 0 || f < other) other = f;
        if ((match < 0 || f < match) && isAllowed(f)) match = f;
      });
      if (match < 0) match = other;
      if (match < 0) break;
      chain.push_back(static_cast<size_t>(match / 2));
      entered.push_back(match);
      used[match / 2] = 1;
      polygon.append(EndX(lines, match), EndY(lines, match));
      corners.push_back(junctions.of(match));
      cornerAt[corners.back()] = static_cast<int32_t>(corners.size() - 1);
      open = match ^ 1;
      const int32_t at = cornerAt[junctions.of(open)];
      closed = at == 0;
      // Back at a corner where four ends or more meet, an even number: the
      // lines since then close an outline of their own, whichever way the
      // chain went on there, and the chain goes on from that corner. So no
      // outline passes a point twice: two outlines touching there, one in
      // the corner of the other or corner to corner, come out as two,
      // whatever the order of the lines.
      if (at > 0 && meeting[open] >= 3 && meeting[open] % 2 == 1) {
        closeLoop(static_cast<size_t>(at));
        open = entered.back() ^ 1;
      }
    }
    if (!closed) {
      for (int32_t c : corners) cornerAt[c] = -1;
      // A dead end: the chain is dropped, but its lines other than the first
      // stay free (once) for the outlines they may still close.
      for (size_t k = 1; k < chain.size(); ++k) {
        if (freedBefore[chain[k]]) continue;
        freedBefore[chain[k]] = 1;
        used[chain[k]] = 0;
      }
      continue;
    }
    closeLoop(0);
  }
  if (!leftOut) return;
  // A copy of a line that an outline took is no line left out either.
  size_t left = 0;
  for (size_t i = 0; i < count; ++i) {
    if (accounted[i]) continue;
    bool copyTaken = false;
    junctions.forEach(int32_t(2 * i), [&](int32_t f) {
      const size_t k = static_cast<size_t>(f / 2);
      copyTaken = copyTaken || (k != i && accounted[k] && copies(i, k));
    });
    if (!copyTaken) ++left;
  }
  *leftOut = left;
}
