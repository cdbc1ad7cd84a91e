#include "ceiling/gridnet.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "geometry/geomfunctions.h"

namespace {

// Nodes looked up by their exact position. -0 and +0 are one position, as
// they compare equal.
struct PositionKey {
  uint64_t x;
  uint64_t y;
  bool operator==(const PositionKey& o) const { return x == o.x && y == o.y; }
};

uint64_t Mix(uint64_t v) {
  v ^= v >> 30;
  v *= 0xBF58476D1CE4E5B9ULL;
  v ^= v >> 27;
  v *= 0x94D049BB133111EBULL;
  return v ^ (v >> 31);
}

struct PositionHash {
  size_t operator()(const PositionKey& k) const {
    return static_cast<size_t>(Mix(k.x ^ Mix(k.y + 0x9E3779B97F4A7C15ULL)));
  }
};

uint64_t Bits(double v) {
  v += 0.0;
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

PositionKey KeyOf(double x, double y) { return PositionKey{Bits(x), Bits(y)}; }

std::unique_ptr<CNetPoint> NewNode(const CFPoint& p) {
  return std::make_unique<CNetPoint>(static_cast<double>(p.x), static_cast<double>(p.y));
}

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

// How many nodes ahead of a lookup its slot is fetched.
constexpr int kLookAhead = 8;

CCells::NetList::POSITION Advance(CCells::NetList::POSITION it, CCells::NetList::POSITION end) {
  for (int k = 0; k < kLookAhead && it != end; ++k) ++it;
  return it;
}

// Values looked up by exact position in one flat table (open addressing,
// linear probing): no allocation per entry, and a lookup touches one stretch
// of memory. Entries sharing a position are found in the order they were
// added, since a later one always lies further along the probe sequence.
template <typename Value>
class CPositionTable {
 public:
  explicit CPositionTable(size_t count) {
    size_t size = 16;
    while (size < 2 * count) size <<= 1;
    m_slots.resize(size);
    m_mask = size - 1;
  }
  void Add(double x, double y, Value value) {
    const PositionKey key = KeyOf(x, y);
    size_t i = PositionHash()(key) & m_mask;
    while (m_slots[i].used) i = (i + 1) & m_mask;
    m_slots[i] = Slot{key, value, true, false};
  }
  // Asks for the slot of (x, y) to be brought into the cache: a large net
  // does not fit, and a lookup a few nodes ahead then finds it there.
  void Prefetch(double x, double y) const {
    __builtin_prefetch(&m_slots[PositionHash()(KeyOf(x, y)) & m_mask]);
  }
  // The earliest entry at (x, y) not taken yet; with `take` it is taken.
  bool Find(double x, double y, bool take, Value* value) {
    const PositionKey key = KeyOf(x, y);
    for (size_t i = PositionHash()(key) & m_mask; m_slots[i].used; i = (i + 1) & m_mask) {
      Slot& slot = m_slots[i];
      if (slot.taken || !(slot.key == key)) continue;
      slot.taken = take;
      *value = slot.value;
      return true;
    }
    return false;
  }

 private:
  struct Slot {
    PositionKey key{};
    Value value{};
    bool used = false;
    bool taken = false;
  };
  std::vector<Slot> m_slots;
  size_t m_mask = 0;
};

// The outline nodes of the point list by exact position; the first of the
// list wins where several share one.
class COutlineIndex {
 public:
  explicit COutlineIndex(CCells& cells) : m_nodes(cells.GetPointList().GetCount()) {
    for (auto& object : cells.GetPointList()) {
      if (auto* node = dynamic_cast<CNetPoint*>(object.get())) m_nodes.Add(node->x, node->y, node);
    }
  }
  CNetPoint* Find(double x, double y) {
    CNetPoint* node = nullptr;
    return m_nodes.Find(x, y, false, &node) ? node : nullptr;
  }

 private:
  CPositionTable<CNetPoint*> m_nodes;
};

// The crossings of the second net by exact position, each with its place in
// the list; where several share a position the earliest in the list is taken
// first.
class CCrossingIndex {
 public:
  explicit CCrossingIndex(CCells::NetList& list) : m_nodes(list.GetCount()) {
    auto ahead = Advance(list.begin(), list.end());
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (ahead != list.end()) {
        m_nodes.Prefetch((*ahead)->x, (*ahead)->y);
        ++ahead;
      }
      m_nodes.Add((*it)->x, (*it)->y, it);
    }
  }
  void Prefetch(const CNetPoint& node) const { m_nodes.Prefetch(node.x, node.y); }
  // Takes the place of the twin at (x, y); false when none is left.
  bool Take(double x, double y, CCells::NetList::POSITION* pos) {
    return m_nodes.Find(x, y, true, pos);
  }

 private:
  CPositionTable<CCells::NetList::POSITION> m_nodes;
};

}  // namespace

void BuildNet(CCells& cells, const CGridSettings::LineList& a, const CGridSettings::LineList& b,
              int target, int direction, int reversed) {
  CCells::NetList* list = nullptr;
  if (target == 0) list = &cells.GetFirstNet();
  if (target == 1) list = &cells.GetSecondNet();
  if (!list) return;
  list->RemoveAll();

  for (const auto& s : a) {
    const CDPoint sStart = s->GetStart();
    const CDPoint sEnd = s->GetEnd();
    auto p = NewNode(sStart);
    p->SetPrevLink(nullptr, direction, reversed);
    for (const auto& t : b) {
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
      auto n = NewNode(x);
      p->SetNextLink(n.get(), direction, reversed);
      n->SetPrevLink(p.get(), direction, reversed);
      list->AddHead(std::move(p));
      p = std::move(n);
    }
    auto e = NewNode(sEnd);
    p->SetNextLink(e.get(), direction, reversed);
    e->SetPrevLink(p.get(), direction, reversed);
    e->SetNextLink(nullptr, direction, reversed);
    list->AddHead(std::move(p));
    list->AddHead(std::move(e));
  }
}

void MergeNets(CCells& cells) {
  CCells::NetList& first = cells.GetFirstNet();
  CCells::NetList& second = cells.GetSecondNet();
  COutlineIndex outline(cells);
  // Grid ends with no outline node at their position stay linked into the
  // net; they are kept (in the second list, which no trace starts from) so
  // they live as long as the net.
  std::vector<std::unique_ptr<CNetPoint>> unmerged;

  for (auto it = second.begin(); it != second.end();) {
    CNetPoint* n = it->get();
    if (n->back2 && n->forward2) {
      ++it;
      continue;
    }
    auto next = std::next(it);
    std::unique_ptr<CNetPoint> node = second.Detach(it);
    if (!JoinToOutline(outline.Find(n->x, n->y), node)) unmerged.push_back(std::move(node));
    it = next;
  }

  // Crossings of the second net by exact position. The rest of the second
  // list holds no segment ends any more, so every entry is a crossing.
  CCrossingIndex crossings(second);

  // Only the nodes ahead of `it` are ever taken out of the list, never the
  // one `ahead` stands on.
  auto ahead = Advance(first.begin(), first.end());
  for (auto it = first.begin(); it != first.end();) {
    if (ahead != first.end()) {
      crossings.Prefetch(**ahead);
      ++ahead;
    }
    CNetPoint* n = it->get();
    if (!n->forward1 || !n->back1) {
      auto next = std::next(it);
      std::unique_ptr<CNetPoint> node = first.Detach(it);
      if (!JoinToOutline(outline.Find(n->x, n->y), node)) unmerged.push_back(std::move(node));
      it = next;
      continue;
    }
    CCells::NetList::POSITION twinPos;
    if (crossings.Take(n->x, n->y, &twinPos)) {
      CNetPoint* twin = twinPos->get();
      n->back2 = twin->back2;
      n->forward2 = twin->forward2;
      if (twin->back2) twin->back2->forward2 = n;
      if (twin->forward2) twin->forward2->back2 = n;
      twin->back2 = nullptr;
      twin->forward2 = nullptr;
      second.RemoveAt(twinPos);
    }
    ++it;
  }
  for (auto& node : unmerged) second.AddTail(std::move(node));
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
