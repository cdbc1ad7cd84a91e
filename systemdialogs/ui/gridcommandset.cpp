/*
 * Connects the five grid commands of a drawing view to the static actions and checks of
 * CGridCommands. Commands() builds one table pairing each command id with a handler and an update
 * rule, and Bind hands that table to a target. Each handler asks the host for the document, does
 * nothing without one, runs the action and then repaints. Each rule defers wholly to the host's
 * rule when one is set, and otherwise asks the matching check with the edit mode and dialog state.
 */
#include "systemdialogs/ui/gridcommandset.h"

#include <utility>

#include "core/editmode.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "systemdialogs/gridcommands.h"

namespace systemdialogs {

using C = CGridCommands;

namespace {
// Gives the one-argument check the three-argument shape that Rule expects; the mode and dialog
// state are dropped.
bool CanChangeMainRunner(CQuantoraDoc& doc, int, bool) { return C::CanChangeMainRunner(doc); }
}  // namespace

// The table is a function-local static, so it is built on the first call and shared by every
// instance.
const TCommandTable<CGridCommandSet>& CGridCommandSet::Commands() {
  using S = CGridCommandSet;
  // clang-format off
  static const TCommandTable<CGridCommandSet> table({
      {CommandId::GridNew, &S::GridNew, &S::Rule<&C::CanGridNew>},
      {CommandId::GridEdit, &S::GridEdit, &S::Rule<&C::CanGridEdit>},
      {CommandId::CeilingItems, &S::CeilingItems, &S::Rule<&C::CanCeilingItems>},
      {CommandId::ChangeMainRunner, &S::ChangeMainRunner, &S::Rule<&CanChangeMainRunner>},
      {CommandId::CreatePanels, &S::CreatePanels, &S::Rule<&C::CanCreatePanels>},
  });
  // clang-format on
  return table;
}

CGridCommandSet::CGridCommandSet(GridCommandHost host, QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("gridCommands"));
}

void CGridCommandSet::Bind(CCommandTarget& target) { Commands().Bind(*this, target); }

CQuantoraDoc* CGridCommandSet::Document() const {
  // An unset callback counts as no document, so every handler and rule then does nothing or
  // disables.
  return m_host.document ? m_host.document() : nullptr;
}

bool CGridCommandSet::DialogOpen() const {
  // An unset callback counts as no dialog open.
  return m_host.modelessDialogOpen && m_host.modelessDialogOpen();
}

void CGridCommandSet::Run(void (*act)(CQuantoraDoc&)) {
  CQuantoraDoc* doc = Document();
  if (!doc) return;
  act(*doc);
  // The repaint runs only after the action has had a document.
  if (m_host.repaint) m_host.repaint();
}

void CGridCommandSet::GridNew() {
  CQuantoraDoc* doc = Document();
  if (!doc) return;
  // The request is fetched at each run; without the callback CGridCommands gets null.
  C::OnGridNew(*doc, m_host.guideSpecRequest ? m_host.guideSpecRequest() : nullptr);
  if (m_host.repaint) m_host.repaint();
}

void CGridCommandSet::GridEdit() { Run(&C::OnGridEdit); }
void CGridCommandSet::CeilingItems() { Run(&C::OnCeilingItems); }
void CGridCommandSet::ChangeMainRunner() { Run(&C::OnChangeMainRunner); }
void CGridCommandSet::CreatePanels() { Run(&C::OnCreatePanels); }

template <bool (*can)(CQuantoraDoc& doc, int mode, bool dialogOpen)>
void CGridCommandSet::Rule(int id, CCommandState& state) {
  if (m_host.rule) {
    m_host.rule(id, state);
    return;
  }
  CQuantoraDoc* doc = Document();
  // Without a mode callback the check judges as in idle mode.
  const int mode = m_host.mode ? m_host.mode() : EditMode::kIdle;
  // The short-circuit keeps the check from running without a document; the command is then
  // disabled.
  state.enabled = doc && can(*doc, mode, DialogOpen());
}

}  // namespace systemdialogs
