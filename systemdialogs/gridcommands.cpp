/*
 * Carries out the drawing view's grid commands on a CQuantoraDoc and decides when each one is
 * enabled. The dialogs live in one function-local Dialogs struct that SetDialogs replaces as a
 * whole, and a command whose runner is empty skips its dialog. Five of the six commands first call
 * ActivateOnlySystem and stop when no system is active. After changing the document they mark it
 * modified, and some also set a checkpoint. Edit and panel enabling judge the active system, or
 * the first one when none is active.
 */
#include "systemdialogs/gridcommands.h"

#include "ceiling/gridrows.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "systemdialogs/dlgselectgsmodel.h"
#include "systemdialogs/itemssheet.h"

QUANTORA_STRINGS(gridcommands, {{18501, "Creating panels ..."}})

namespace {

constexpr int kMessageNoActiveSystem = 153;

// A function-local static, so the runners exist before any SetDialogs call and stay empty until
// one is installed.
CGridCommands::Dialogs& TheDialogs() {
  static CGridCommands::Dialogs dialogs;
  return dialogs;
}

}  // namespace

void CGridCommands::SetDialogs(Dialogs dialogs) { TheDialogs() = std::move(dialogs); }
const CGridCommands::Dialogs& CGridCommands::GetDialogs() { return TheDialogs(); }

bool CGridCommands::ActivateOnlySystem(CQuantoraDoc& doc) {
  // Acts only when no system is active and the space holds exactly one. With two or more inactive
  // systems the caller gets false and nothing changes.
  if (!doc.HasActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  return doc.HasActiveGridSystem();
}

CGridSystem* CGridCommands::JudgedSystem(CQuantoraDoc& doc) {
  // May still be null when the document holds no system, so callers test the pointer.
  return doc.HasActiveGridSystem() ? doc.GetActiveGridSystem() : doc.GetFirstGridSystem();
}

// ---- commands ---------------------------------------------------------------------

int CGridCommands::OnGridNew(CQuantoraDoc& doc, int* guideSpecRequest) {
  if (!ActivateOnlySystem(doc)) return 0;
  CGridSystem* system = doc.GetActiveGridSystem();
  CFPoint min;
  CFPoint max;
  // When the roof shape's bounding rectangle is wider than it is tall and the system has no grid
  // yet, the new grid starts turned by 90.
  if (system->GetRoofShape().GetBoundingRect(min, max, nullptr, true) &&
      (max.y - min.y) < (max.x - min.x) && !system->GetSettings().HasGrid()) {
    system->GetSettings().SetGridAngle(90);
  }
  // The request is read once and then reset to 0, so the next call without a new request opens the
  // dialog in mode 0.
  const int mode = guideSpecRequest ? *guideSpecRequest : 0;
  if (guideSpecRequest) *guideSpecRequest = 0;
  // Without a runner the result is 0, but the checkpoint and the modified mark below still happen.
  const int result = TheDialogs().grid ? TheDialogs().grid(doc, mode) : 0;
  doc.CheckPoint();
  doc.SetModifiedAndUpdate();
  return result;
}

void CGridCommands::OnGridEdit(CQuantoraDoc& doc) {
  if (!ActivateOnlySystem(doc)) return;
  if (TheDialogs().gridEdit) TheDialogs().gridEdit(doc);
}

void CGridCommands::OnCeilingItems(CQuantoraDoc& doc) {
  if (!ActivateOnlySystem(doc)) {
    ShowMessage(kMessageNoActiveSystem);
    return;
  }
  // Only a result of 1 from the sheet goes on; any other result leaves the document untouched.
  if (itemssheet::Show(doc, doc.GetActiveGridSystem(), itemssheet::AllFilter(), 5) != 1) return;
  // Panel cells are refreshed after the items change, and the messages from that refresh are shown
  // to the user.
  ShowMessages(doc.RefreshPanelCells());
  doc.SetModifiedAndUpdate();
  doc.CheckPoint();
}

void CGridCommands::OnCreatePanels(CQuantoraDoc& doc) {
  if (!ActivateOnlySystem(doc)) return;
  CGridSystem* system = doc.GetActiveGridSystem();
  // A grid that is not ready is recalculated first, because panels are built from its cells.
  if (!system->GetCells().IsGridReady()) ShowMessages(doc.RecalculateActiveGridSystem(1));
  IUserInterface& ui = UserInterface();
  ui.BeginProgress(CStringTable::Load(kMessageCreatingPanels), 30);
  // Panels are built only when the document settings flag is 0. The progress is begun and ended
  // either way.
  if (doc.GetSettings().GetFlag() == 0) doc.BuildPanelCells();
  ui.EndProgress();
  doc.SetModifiedAndUpdate();
}

void CGridCommands::OnChangeMainRunner(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return;
  // The row switch changes only the settings, so the system is recalculated afterwards to rebuild
  // the grid from them.
  CGridRows::ToggleMainRunnerRow(system->GetSettings());
  ShowMessages(doc.RecalculateActiveGridSystem(1));
  doc.SetModifiedAndUpdate();
  doc.CheckPoint();
}

void CGridCommands::OnPredefinedSystems(CQuantoraDoc& doc) {
  // Its result is ignored here. The active system is tested directly, and this command shows the
  // selection model's own message when none is active.
  ActivateOnlySystem(doc);
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) {
    ShowMessage(CDlgSelectGSModel::kMessageNoActiveSystem);
    return;
  }
  // The document is marked modified before the dialog opens, even when no runner is installed.
  doc.SetModifiedAndUpdate();
  if (!TheDialogs().selectSystem) return;
  // AfterApply runs only when the dialog ends with OK.
  if (TheDialogs().selectSystem(doc, *system) == IUserInterface::IdOk)
    CDlgSelectGSModel::AfterApply(doc);
}

// ---- enabling ---------------------------------------------------------------------------

bool CGridCommands::CanGridNew(CQuantoraDoc& doc, int mode, bool dialogOpen) {
  // Also enabled with exactly one system and none active, since OnGridNew activates that system,
  // and in area-only documents.
  const bool system =
      doc.GetGridSystemCount() == 1 || doc.HasActiveGridSystem() || doc.IsAreaOnly();
  return system && !EditMode::IsToolMode(mode) && !dialogOpen;
}

bool CGridCommands::CanGridEdit(CQuantoraDoc& doc, int mode, bool dialogOpen) {
  CGridSystem* system = JudgedSystem(doc);
  return system && system->GetSettings().HasGrid() && !dialogOpen && !EditMode::IsToolMode(mode);
}

bool CGridCommands::CanCeilingItems(CQuantoraDoc& doc, int mode, bool dialogOpen) {
  (void)doc;
  // Depends only on the edit mode and the open dialog; the document plays no part.
  return mode != EditMode::kNewRoom && mode != EditMode::kNewColumn && !dialogOpen;
}

bool CGridCommands::CanCreatePanels(CQuantoraDoc& doc, int mode, bool dialogOpen) {
  CGridSystem* system = JudgedSystem(doc);
  return doc.GetTextResultsMode() == 0 && !doc.IsAreaOnly() && !dialogOpen &&
         !EditMode::IsToolMode(mode) && system && system->GetSettings().HasGrid();
}

bool CGridCommands::CanChangeMainRunner(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (doc.GetTextResultsMode() != 0 || !system) return false;
  const CGridSettings& s = system->GetSettings();
  // A module length shorter than its width disables the command; equal sides pass.
  return s.HasGrid() && s.GetSystemType() == CGridSettings::TypeTiles &&
         !(s.GetModuleLength() < s.GetModuleWidth()) && s.GetHighlightMode() == 2 &&
         s.IsStandardSystem() && CGridRows::CheckAdjacentRows(s, s.GetMainLines());
}

// ---- mouse tools ---------------------------------------------------------------------------
