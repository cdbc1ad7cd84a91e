#include "ceiling/cells.h"

#include <memory>

#include "ceiling/listserialize.h"
#include "shell/quantoraapp.h"

QUANTORA_IMPLEMENT_SERIAL(CCells)

namespace {

// The spares are used from the head of their list, one at a time, in
// the order they were used before, which is spread over the heap of a large
// room. The next spare (whose list node taking the last one brought into
// the cache) and the list node after it are asked for ahead of their use.
template <class T>
void PrefetchSpares(std::list<std::unique_ptr<T>>& spares) {
  auto next = spares.begin();
  if (next == spares.end()) return;
  __builtin_prefetch(next->get(), 1);
  auto after = std::next(next);
  if (after != spares.end()) __builtin_prefetch(&*after, 1);
}

}  // namespace

CCells::~CCells() {
  RemoveAll();
  ReleaseSpares();
  m_placedItems.RemoveAll();
}

void CCells::RemoveAll() {
  // The selection points into the cells: empty it before they go.
  m_selection.clear();
  m_points.RemoveAll();
  // After a trace the links of the net are stale (they no longer come in
  // pairs): they are cleared first, so that no node freed unhooks itself
  // from one freed before it.
  for (NetList* net : {&m_firstNet, &m_secondNet}) {
    for (auto& node : *net)
      node->back2 = node->forward2 = node->forward1 = node->back1 = node->outlineNext = nullptr;
  }
  m_firstNet.RemoveAll();
  m_secondNet.RemoveAll();
  m_spareCells.Items().splice(m_spareCells.end(), m_cells.Items());
  m_built = 0;
}

void CCells::AddPoint(CDPoint p) { m_points.AddTail(std::make_unique<CDPoint>(p)); }

CCell* CCells::AddCell(CCell::CornerList&& corners) {
  if (m_spareCells.IsEmpty()) return m_cells.AddTail(std::make_unique<CCell>(std::move(corners)));
  auto& items = m_cells.Items();
  items.splice(items.end(), m_spareCells.Items(), m_spareCells.begin());
  PrefetchSpares(m_spareCells.Items());
  CCell* cell = items.back().get();
  CCell::CornerList& old = cell->GetCorners();
  m_spareCorners.Items().splice(m_spareCorners.end(), old.Items());
  old = std::move(corners);
  cell->SetType(0);
  return cell;
}

void CCells::AddCornerAtHead(CCell::CornerList& corners, double x, double y) {
  if (m_spareCorners.IsEmpty()) {
    corners.AddHead(std::make_unique<CFPoint>(x, y));
    return;
  }
  corners.Items().splice(corners.begin(), m_spareCorners.Items(), m_spareCorners.begin());
  PrefetchSpares(m_spareCorners.Items());
  CFPoint& corner = *corners.GetHead();
  corner.x = static_cast<float>(x);
  corner.y = static_cast<float>(y);
}

CNetPoint* CCells::AddNodeAtHead(NetList& list, double x, double y) {
  return list.AddHead(std::make_unique<CNetPoint>(x, y));
}

void CCells::ReleaseSpares() {
  m_spareCells.RemoveAll();
  m_spareCorners.RemoveAll();
}

void CCells::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(m_built & 0xFF);
    // The traced cells are not stored: every load lays the system out again.
    WriteObjectList(ar, m_placedItems);
    return;
  }
  const uint16_t version = CQuantoraApp::Instance().GetFileVersion();
  m_built = ar.ReadByte();
  if (version < 3) {
    // Older files stored the traced cells and no placed items.
    m_selection.clear();
    ReadObjectList(ar, m_cells);
  } else {
    ReadObjectList(ar, m_placedItems);
  }
}
