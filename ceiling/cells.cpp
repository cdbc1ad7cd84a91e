#include "ceiling/cells.h"

#include <memory>

#include "ceiling/listserialize.h"
#include "shell/quantoraapp.h"

QUANTORA_IMPLEMENT_SERIAL(CCells)

CCells::~CCells() {
  RemoveAll();
  m_placedItems.RemoveAll();
}

void CCells::RemoveAll() {
  // The selection points into the cells: empty it before they go.
  m_selection.clear();
  m_points.RemoveAll();
  m_firstNet.RemoveAll();
  m_secondNet.RemoveAll();
  m_cells.RemoveAll();
  m_built = 0;
}

void CCells::AddPoint(CDPoint p) { m_points.AddTail(std::make_unique<CDPoint>(p)); }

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
