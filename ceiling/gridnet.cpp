#include "ceiling/gridnet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "geometry/geomfunctions.h"
#include "geometry/mixbits.h"
#include "geometry/segmentindex.h"

namespace {

// Nodes looked up by their exact position. -0 and +0 are one position, as
// they compare equal.
struct PositionKey {
  uint64_t x;
  uint64_t y;
  bool operator==(const PositionKey& o) const { return x == o.x && y == o.y; }
};

struct PositionHash {
  size_t operator()(const PositionKey& k) const {
    return static_cast<size_t>(MixBits(k.x ^ MixBits(k.y + 0x9E3779B97F4A7C15ULL)));
  }
};

uint64_t Bits(double v) {
  v += 0.0;
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

PositionKey KeyOf(double x, double y) { return PositionKey{Bits(x), Bits(y)}; }

// (end - start) * u + start in float, the same expression in both calls of a
// layout so that a crossing gets the same coordinates in both nets.
CFPoint PointAlong(const CFPoint& start, const CFPoint& end, double u) {
  const float t = static_cast<float>(u);
  CFPoint p;
  p.x = (end.x - start.x) * t + start.x;
  p.y = (end.y - start.y) * t + start.y;
  return p;
}

// Hands `node` to the outline node at its position: that node is joined and
// takes over every link; the grid node is deleted. False when there is none.
bool JoinToOutline(CNetPoint* outline, std::unique_ptr<CNetPoint>& node) {
  if (!outline) return false;
  CNetPoint* n = node.get();
  outline->joined = 1;
  if (n->back2) {
    outline->back2 = n->back2;
    if (n->back2->forward2 == n) n->back2->forward2 = outline;
  }
  if (n->forward2) {
    outline->forward2 = n->forward2;
    if (n->forward2->back2 == n) n->forward2->back2 = outline;
  }
  if (n->forward1) {
    outline->forward1 = n->forward1;
    if (n->forward1->back1 == n) n->forward1->back1 = outline;
  }
  if (n->back1) {
    outline->back1 = n->back1;
    if (n->back1->forward1 == n) n->back1->forward1 = outline;
  }
  node.reset();
  return true;
}

// The box around a set of positions.
struct Box {
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = -1.0;
  double y1 = -1.0;
  bool IsEmpty() const { return !(x1 >= x0 && y1 >= y0); }
  void Add(double x, double y) {
    if (IsEmpty()) {
      x0 = x1 = x;
      y0 = y1 = y;
      return;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
};

// Values looked up by exact position in one flat table (open addressing,
// linear probing): no allocation per entry. Entries sharing a position are
// found in the order they were added, since a later one always lies further
// along the probe sequence from their common first slot.
//
// Given the box the positions lie in, the first slot of a position is the
// square of the box it falls in (squares stored in tiles, below): positions
// near one another start near one another, so that a walk along the grid
// lines, which a large net needs, finds the slots it asks for in the cache.
// Without a box the first slot is spread by a hash.
//
// The slots live in storage the caller keeps, so that their memory serves
// the next layout as well. A slot holds only the node (its position is the
// node's own), with the lowest bit of its address marking it taken: small
// slots keep the table of a large room within the cache.
class CPositionTable {
 public:
  using Slot = CLayoutScratch::NodeSlot;
  CPositionTable(std::vector<Slot>& storage, size_t count, const Box& box) : m_slots(storage) {
    const double width = std::max(box.x1 - box.x0, 1.0);
    const double height = std::max(box.y1 - box.y0, 1.0);
    // About two squares for every entry.
    const double side = std::sqrt(width * height / (2.0 * static_cast<double>(count + 1)));
    m_spatial = !box.IsEmpty() && side > 0.0 && std::isfinite(side);
    if (m_spatial) {
      const double cols = std::floor(width / side) + 1.0;
      const double rows = std::floor(height / side) + 1.0;
      // A box thin enough to waste the table on empty squares is left to the
      // hash.
      m_spatial = cols * rows <= 8.0 * static_cast<double>(count) + 1024.0;
      if (m_spatial) {
        m_x0 = box.x0;
        m_y0 = box.y0;
        m_perSide = 1.0 / side;
        m_cols = static_cast<size_t>(cols);
        m_rows = static_cast<size_t>(rows);
        m_tileCols = (m_cols + kTile - 1) >> kTileShift;
        const size_t tileRows = (m_rows + kTile - 1) >> kTileShift;
        m_slots.assign(std::max<size_t>(m_tileCols * tileRows * kTile * kTile, 16), Slot{0});
        return;
      }
    }
    size_t size = 16;
    while (size < 2 * count) size <<= 1;
    m_slots.assign(size, Slot{0});
  }
  void Add(CNetPoint* node) {
    size_t i = Home(node->x, node->y, KeyOf(node->x, node->y));
    while (m_slots[i]) i = Next(i);
    m_slots[i] = reinterpret_cast<Slot>(node);
  }
  // The earliest node at (x, y) not taken yet; with `take` it is taken.
  CNetPoint* Find(double x, double y, bool take) {
    const PositionKey key = KeyOf(x, y);
    for (size_t i = Home(x, y, key); m_slots[i]; i = Next(i)) {
      Slot& slot = m_slots[i];
      if (slot & kTaken) continue;
      CNetPoint* node = reinterpret_cast<CNetPoint*>(slot);
      if (!(KeyOf(node->x, node->y) == key)) continue;
      if (take) slot |= kTaken;
      return node;
    }
    return nullptr;
  }
  // Asks for the slot where a Find of (x, y) starts.
  void PrefetchSlot(double x, double y) const {
    __builtin_prefetch(&m_slots[Home(x, y, KeyOf(x, y))]);
  }
  // Asks for the node most likely found at (x, y) ahead of a Find.
  void Prefetch(double x, double y) const {
    const Slot slot = m_slots[Home(x, y, KeyOf(x, y))];
    if (slot) __builtin_prefetch(reinterpret_cast<const void*>(slot & ~kTaken));
  }

 private:
  static constexpr Slot kTaken = 1;
  static_assert(alignof(CNetPoint) > 1);

  size_t Home(double x, double y, const PositionKey& key) const {
    if (!m_spatial) return PositionHash()(key) & (m_slots.size() - 1);
    const size_t row = Square(y, m_y0, m_rows);
    const size_t col = Square(x, m_x0, m_cols);
    return (((row >> kTileShift) * m_tileCols + (col >> kTileShift)) << (2 * kTileShift)) +
           ((row & (kTile - 1)) << kTileShift) + (col & (kTile - 1));
  }
  // Positions outside the box go to its edge squares.
  size_t Square(double v, double origin, size_t count) const {
    const double q = (v - origin) * m_perSide;
    if (!(q >= 0.0)) return 0;
    if (!(q < static_cast<double>(count))) return count - 1;
    return static_cast<size_t>(q);
  }
  size_t Next(size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }

  // The squares are stored in tiles of kTile x kTile, the tiles row by row,
  // so that a walk down a column of squares stays within a few pages too.
  static constexpr size_t kTileShift = 4;
  static constexpr size_t kTile = size_t{1} << kTileShift;

  std::vector<Slot>& m_slots;
  size_t m_tileCols = 0;
  bool m_spatial = false;
  double m_x0 = 0.0;
  double m_y0 = 0.0;
  double m_perSide = 0.0;
  size_t m_cols = 0;
  size_t m_rows = 0;
};

// The outline nodes of the point list by exact position; the first of the
// list wins where several share one. Keeps the box around the outlines,
// which holds every crossing of the nets.
class COutlineIndex {
 public:
  explicit COutlineIndex(CCells& cells)
      : m_nodes(cells.GetScratch().outlineSlots, cells.GetPointList().GetCount(), Box()) {
    for (auto& object : cells.GetPointList()) {
      if (auto* node = dynamic_cast<CNetPoint*>(object.get())) {
        m_nodes.Add(node);
        m_box.Add(node->x, node->y);
      }
    }
  }
  CNetPoint* Find(double x, double y) { return m_nodes.Find(x, y, false); }
  const Box& GetBox() const { return m_box; }

 private:
  CPositionTable m_nodes;
  Box m_box;
};

// The crossings of the second net by exact position; where several share a
// position the earliest in the list is taken first.
class CCrossingIndex {
 public:
  // Room for `count` crossings lying in `box`.
  CCrossingIndex(std::vector<CLayoutScratch::NodeSlot>& storage, size_t count, const Box& box)
      : m_nodes(storage, count, box) {}
  void Add(CNetPoint* node) { m_nodes.Add(node); }
  // Takes the twin at (x, y); false when none is left.
  bool Take(double x, double y, CNetPoint** node) {
    *node = m_nodes.Find(x, y, true);
    return *node != nullptr;
  }
  void Prefetch(double x, double y) const { m_nodes.Prefetch(x, y); }
  void PrefetchSlot(double x, double y) const { m_nodes.PrefetchSlot(x, y); }

 private:
  CPositionTable m_nodes;
};

}  // namespace

void BuildNet(CCells& cells, const CGridSettings::LineList& a, const CGridSettings::LineList& b,
              int target, int direction, int reversed) {
  CCells::NetList* list = nullptr;
  if (target == 0) list = &cells.GetFirstNet();
  if (target == 1) list = &cells.GetSecondNet();
  if (!list) return;
  CCells::FreeNet(*list);

  // Each node goes to the head of the list as it is made: along a segment,
  // its start, the crossings in the order of `b`, then its end. A segment
  // is tried only against those of `b` that may cross it (in their order):
  // the others give no crossing.
  static thread_local std::vector<const CCeils*> others;
  static thread_local std::vector<CSegmentIndex::Segment> segments;
  static thread_local std::vector<size_t> near;
  others.clear();
  segments.clear();
  for (const auto& t : b) {
    others.push_back(t.get());
    segments.push_back({t->GetStart(), t->GetEnd()});
  }
  CSegmentIndex index;
  index.Assign(segments);
  auto newNode = [&](const CFPoint& p) {
    return cells.AddNodeAtHead(*list, static_cast<double>(p.x), static_cast<double>(p.y));
  };
  for (const auto& s : a) {
    const CDPoint sStart = s->GetStart();
    const CDPoint sEnd = s->GetEnd();
    CNetPoint* p = newNode(sStart);
    p->SetPrevLink(nullptr, direction, reversed);
    index.Find(sStart, sEnd, near);
    for (const size_t i : near) {
      const CCeils* t = others[i];
      const CDPoint tStart = t->GetStart();
      const CDPoint tEnd = t->GetEnd();
      double u = -1.0;
      double v = -1.0;
      int k = 0;
      CFPoint x;
      if (direction == 1) {
        k = IntersectSegments(sStart, sEnd, tStart, tEnd, &u, &v);
        if (k == 1) x = PointAlong(tStart, tEnd, u);
      } else {
        k = IntersectSegments(tStart, tEnd, sStart, sEnd, &u, &v);
        if (k == 1) x = PointAlong(sStart, sEnd, u);
      }
      if (k != 1 || u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) continue;
      CNetPoint* n = newNode(x);
      p->SetNextLink(n, direction, reversed);
      n->SetPrevLink(p, direction, reversed);
      p = n;
    }
    CNetPoint* e = newNode(sEnd);
    p->SetNextLink(e, direction, reversed);
    e->SetPrevLink(p, direction, reversed);
    e->SetNextLink(nullptr, direction, reversed);
  }
}

void MergeNets(CCells& cells) {
  CCells::NetList& first = cells.GetFirstNet();
  CCells::NetList& second = cells.GetSecondNet();
  COutlineIndex outline(cells);
  // Grid ends with no outline node at their position stay linked into the
  // net; they are kept (in the second list, which no trace starts from) so
  // they live as long as the net.
  CLayoutScratch::NodeList& unmerged = cells.GetScratch().unmerged;
  unmerged.clear();

  // The ends of the cross segments go to the outline; what stays in the
  // second list are the crossings, indexed by exact position in list order
  // in the same walk.
  CCrossingIndex crossings(cells.GetScratch().crossingSlots, second.GetCount(), outline.GetBox());
  for (auto it = second.begin(); it != second.end();) {
    CNetPoint* n = it->get();
    if (n->back2 && n->forward2) {
      crossings.Add(n);
      ++it;
      continue;
    }
    auto next = std::next(it);
    std::unique_ptr<CNetPoint> node = second.Detach(it);
    if (!JoinToOutline(outline.Find(n->x, n->y), node)) unmerged.push_back(std::move(node));
    it = next;
  }

  // The twins are looked up a few nodes ahead of the walk, in the same
  // order, and asked for a few nodes before that, so that each is on its way
  // into the cache when it is needed. What is looked up ahead does not
  // change meanwhile: merging an end into the outline keeps the links of its
  // neighbours set, and taking over a twin changes links of the second
  // direction only.
  struct Ahead {
    bool end;
    CNetPoint* twin;
  };
  constexpr size_t kAhead = 8;
  Ahead ahead[kAhead];
  size_t queued = 0;
  size_t done = 0;
  auto look = first.begin();
  auto ask = first.begin();
  size_t asked = 0;
  auto slot = first.begin();
  size_t slotted = 0;
  for (auto it = first.begin(); it != first.end();) {
    while (slotted < asked + kAhead && slot != first.end()) {
      const CNetPoint* m = slot->get();
      ++slot;
      ++slotted;
      if (m->forward1 && m->back1) crossings.PrefetchSlot(m->x, m->y);
    }
    while (asked < queued + kAhead && ask != first.end()) {
      const CNetPoint* m = ask->get();
      ++ask;
      ++asked;
      if (m->forward1 && m->back1) crossings.Prefetch(m->x, m->y);
    }
    while (queued - done < kAhead && look != first.end()) {
      CNetPoint* m = look->get();
      ++look;
      Ahead& a = ahead[queued++ % kAhead];
      a.end = !m->forward1 || !m->back1;
      a.twin = nullptr;
      if (!a.end) crossings.Take(m->x, m->y, &a.twin);
    }
    const Ahead a = ahead[done++ % kAhead];
    CNetPoint* n = it->get();
    if (a.end) {
      auto next = std::next(it);
      std::unique_ptr<CNetPoint> node = first.Detach(it);
      if (!JoinToOutline(outline.Find(n->x, n->y), node)) unmerged.push_back(std::move(node));
      it = next;
      continue;
    }
    if (CNetPoint* twin = a.twin) {
      n->back2 = twin->back2;
      n->forward2 = twin->forward2;
      if (twin->back2) twin->back2->forward2 = n;
      if (twin->forward2) twin->forward2->back2 = n;
      twin->back2 = nullptr;
      twin->forward2 = nullptr;
    }
    ++it;
  }
  // The twins taken over have no link left.
  for (auto it = second.begin(); it != second.end();) {
    if (!(*it)->back2 && !(*it)->forward2) {
      it = second.RemoveAt(it);
    } else {
      ++it;
    }
  }
  for (auto& node : unmerged) second.AddTail(std::move(node));
  unmerged.clear();
}

bool MergeIntoOutline(CCells& cells, std::unique_ptr<CNetPoint>& node) {
  if (!node) return false;
  for (auto& object : cells.GetPointList()) {
    auto* outline = dynamic_cast<CNetPoint*>(object.get());
    if (outline && outline->x == node->x && outline->y == node->y)
      return JoinToOutline(outline, node);
  }
  return false;
}
