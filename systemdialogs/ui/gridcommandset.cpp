#include "systemdialogs/ui/gridcommandset.h"

#include <utility>

#include "document/quantoradoc.h"
#include "systemdialogs/gridcommands.h"

namespace systemdialogs {

using C = CGridCommands;

const TCommandTable<CGridCommandSet>& CGridCommandSet::Commands() {
  static const TCommandTable<CGridCommandSet> table(
      {
          {C::IdGridNew, &CGridCommandSet::GridNew},
          {C::IdGridEdit, &CGridCommandSet::GridEdit},
          {C::IdCeilingItems, &CGridCommandSet::CeilingItems},
          {C::IdChangeMainRunner, &CGridCommandSet::ChangeMainRunner},
          {C::IdCreatePanels, &CGridCommandSet::CreatePanels},
      },
      &CGridCommandSet::Rule);
  return table;
}

CGridCommandSet::CGridCommandSet(GridCommandHost host, QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("gridCommands"));
}

void CGridCommandSet::Bind(CCommandTarget& target) { Commands().Bind(*this, target); }

CQuantoraDoc* CGridCommandSet::Document() const {
  return m_host.document ? m_host.document() : nullptr;
}

bool CGridCommandSet::DialogOpen() const {
  return m_host.modelessDialogOpen && m_host.modelessDialogOpen();
}

void CGridCommandSet::Run(void (*act)(CQuantoraDoc&)) {
  CQuantoraDoc* doc = Document();
  if (!doc) return;
  act(*doc);
  if (m_host.repaint) m_host.repaint();
}

void CGridCommandSet::GridNew() {
  CQuantoraDoc* doc = Document();
  if (!doc) return;
  C::OnGridNew(*doc, m_host.guideSpecRequest ? m_host.guideSpecRequest() : nullptr);
  if (m_host.repaint) m_host.repaint();
}

void CGridCommandSet::GridEdit() { Run(&C::OnGridEdit); }
void CGridCommandSet::CeilingItems() { Run(&C::OnCeilingItems); }
void CGridCommandSet::ChangeMainRunner() { Run(&C::OnChangeMainRunner); }
void CGridCommandSet::CreatePanels() { Run(&C::OnCreatePanels); }

void CGridCommandSet::Rule(int id, CCommandState& state) {
  if (m_host.rule) {
    m_host.rule(id, state);
    return;
  }
  CQuantoraDoc* doc = Document();
  if (!doc) {
    state.enabled = false;
    return;
  }
  const bool open = DialogOpen();
  switch (id) {
    case C::IdGridNew:
      state.enabled = C::CanGridNew(*doc, open);
      break;
    case C::IdGridEdit:
      state.enabled = C::CanGridEdit(*doc, open);
      break;
    case C::IdCeilingItems:
      state.enabled = C::CanCeilingItems(*doc, open);
      break;
    case C::IdChangeMainRunner:
      state.enabled = C::CanChangeMainRunner(*doc);
      break;
    case C::IdCreatePanels:
      state.enabled = C::CanCreatePanels(*doc, open);
      break;
    default:
      break;
  }
}

}  // namespace systemdialogs
