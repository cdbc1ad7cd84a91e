#include "ceiling/cells.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/listserialize.h"

QUANTORA_IMPLEMENT_SERIAL(CCells)

CCells::~CCells() {
  RemoveAll();
  ReleaseOldCells();
  m_placedItems.RemoveAll();
}

void CCells::RemoveAll() {
  // The selection points into the cells: empty it before they go.
  m_selection.clear();
  m_points.RemoveAll();
  FreeNet(m_firstNet);
  FreeNet(m_secondNet);
  // Cells that waited for a trace in vain go first.
  m_oldCells.RemoveAll();
  m_oldCells.Items().swap(m_cells.Items());
  m_built = 0;
  ++m_generation;
}

void CCells::AddPoint(CDPoint p) { m_points.AddTail(std::make_unique<CDPoint>(p)); }

CCell* CCells::AddCell(const std::vector<CCellCorner>& traced) {
  ++m_generation;
  CCell* cell = nullptr;
  if (m_oldCells.IsEmpty()) {
    cell = m_cells.AddTail(std::make_unique<CCell>());
  } else {
    auto& items = m_cells.Items();
    items.splice(items.end(), m_oldCells.Items(), m_oldCells.begin());
    cell = items.back().get();
    cell->SetType(0);
    cell->MoveOrigin(-cell->GetOrigin().x, -cell->GetOrigin().y);
  }
  cell->SetCornersReversed(traced.empty() ? nullptr : &traced.back(), traced.size());
  return cell;
}

void CCells::ReleaseOldCells() { m_oldCells.RemoveAll(); }

void CCells::FreeNet(NetList& list) {
  // After a trace the links of a net are stale (they no longer come in
  // pairs). A node's links are cleared just before it goes, so that it does
  // not unhook itself from a node freed before it; the nodes still to go
  // then follow no link to it either.
  auto& items = list.Items();
  while (!items.empty()) {
    CNetPoint* node = items.front().get();
    node->back2 = node->forward2 = node->forward1 = node->back1 = node->outlineNext = nullptr;
    items.pop_front();
  }
}

CNetPoint* CCells::AddNodeAtHead(NetList& list, double x, double y) {
  return list.AddHead(std::make_unique<CNetPoint>(x, y));
}

void CCells::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(m_built & 0xFF);
    // The traced cells are not stored: every load lays the system out again.
    WriteObjectList(ar, m_placedItems);
    return;
  }
  const uint16_t version = ar.GetFileVersion();
  ++m_generation;
  m_built = ar.ReadByte();
  if (version < 3) {
    // Older files stored the traced cells and no placed items.
    m_selection.clear();
    ReadObjectList(ar, m_cells);
  } else {
    ReadObjectList(ar, m_placedItems);
  }
}

const std::vector<CCells::Run>& CCells::GetRuns() const {
  const auto& items = m_cells.Items();
  const CCell* front = items.empty() ? nullptr : items.front().get();
  const CCell* back = items.empty() ? nullptr : items.back().get();
  if (m_runsGeneration == m_generation && m_runsCount == items.size() && m_runsFront == front &&
      m_runsBack == back)
    return m_runs;
  m_runs.clear();
  Run run;
  for (auto it = items.cbegin(); it != items.cend(); ++it) {
    if (run.count == 0) {
      run.first = it;
      run.minX = run.minY = std::numeric_limits<float>::max();
      run.maxX = run.maxY = std::numeric_limits<float>::lowest();
    }
    for (const CCellCorner& local : (*it)->GetCorners()) {
      const CCellCorner c = (*it)->InDrawing(local);
      run.minX = std::min(run.minX, c.x);
      run.maxX = std::max(run.maxX, c.x);
      run.minY = std::min(run.minY, c.y);
      run.maxY = std::max(run.maxY, c.y);
    }
    if (++run.count == kRunLength) {
      m_runs.push_back(run);
      run.count = 0;
    }
  }
  if (run.count > 0) m_runs.push_back(run);
  m_runsGeneration = m_generation;
  m_runsCount = items.size();
  m_runsFront = front;
  m_runsBack = back;
  return m_runs;
}
