#include "systemdialogs/gridcommands.h"

#include "ceiling/cellselection.h"
#include "ceiling/gridrows.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "systemdialogs/dlgselectgsmodel.h"
#include "systemdialogs/itemssheet.h"

QUANTORA_STRINGS(gridcommands, {{18501, "Creating panels ..."}})

namespace {

// Draw flags: main runners and panel cells.
constexpr uint16_t kDrawMainRunners = 0x02;
constexpr uint16_t kDrawCells = 0x40;
constexpr int kEditModeRowOrCells = 6;
constexpr int kMessageNoActiveSystem = 153;

CGridCommands::Dialogs& TheDialogs() {
  static CGridCommands::Dialogs dialogs;
  return dialogs;
}

// A point far to the right on the same horizontal, for the crossing test.
CFPoint RayEnd(const CFPoint& p) { return CFPoint(p.x + 1.0e7f, p.y); }

}  // namespace

void CGridCommands::SetDialogs(Dialogs dialogs) { TheDialogs() = std::move(dialogs); }
const CGridCommands::Dialogs& CGridCommands::GetDialogs() { return TheDialogs(); }

bool CGridCommands::ActivateOnlySystem(CQuantoraDoc& doc) {
  if (!doc.HasActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  return doc.HasActiveGridSystem();
}

CGridSystem* CGridCommands::JudgedSystem(CQuantoraDoc& doc) {
  return doc.HasActiveGridSystem() ? doc.GetActiveGridSystem() : doc.GetFirstGridSystem();
}

// ---- commands ---------------------------------------------------------------------

int CGridCommands::OnGridNew(CQuantoraDoc& doc, int* guideSpecRequest) {
  if (!ActivateOnlySystem(doc)) return 0;
  CGridSystem* system = doc.GetActiveGridSystem();
  CFPoint min;
  CFPoint max;
  if (system->GetRoofShape().GetBoundingRect(min, max, nullptr, true) &&
      (max.y - min.y) < (max.x - min.x) && !system->GetSettings().HasGrid()) {
    system->GetSettings().SetGridAngle(90);
  }
  const int mode = guideSpecRequest ? *guideSpecRequest : 0;
  if (guideSpecRequest) *guideSpecRequest = 0;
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
  if (itemssheet::Show(doc, doc.GetActiveGridSystem(), itemssheet::AllFilter(), 5) != 1) return;
  doc.RefreshPanelCells();
  doc.SetModifiedAndUpdate();
  doc.CheckPoint();
}

void CGridCommands::OnCreatePanels(CQuantoraDoc& doc) {
  if (!ActivateOnlySystem(doc)) return;
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system->GetCells().IsGridReady()) doc.RecalculateActiveGridSystem(1);
  IUserInterface& ui = UserInterface();
  ui.BeginProgress(CStringTable::Load(kMessageCreatingPanels), 30);
  if (doc.GetSettings().GetFlag() == 0) doc.BuildPanelCells();
  ui.EndProgress();
  doc.SetModifiedAndUpdate();
}

void CGridCommands::OnChangeMainRunner(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return;
  CGridRows::ToggleMainRunnerRow(system->GetSettings());
  doc.RecalculateActiveGridSystem(1);
  doc.SetModifiedAndUpdate();
  doc.CheckPoint();
}

void CGridCommands::OnPredefinedSystems(CQuantoraDoc& doc) {
  ActivateOnlySystem(doc);
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) {
    ShowMessage(CDlgSelectGSModel::kMessageNoActiveSystem);
    return;
  }
  doc.SetModifiedAndUpdate();
  if (!TheDialogs().selectSystem) return;
  if (TheDialogs().selectSystem(doc, *system) == IUserInterface::IdOk)
    CDlgSelectGSModel::AfterApply(doc);
}

// ---- enabling ---------------------------------------------------------------------------

bool CGridCommands::CanGridNew(CQuantoraDoc& doc, bool dialogOpen) {
  const bool system = doc.GetGridSystemCount() == 1 || doc.HasActiveGridSystem() ||
                      doc.GetEditMode() == CQuantoraDoc::kEditModeArea;
  return system && !doc.IsSelectionMode() && !dialogOpen;
}

bool CGridCommands::CanGridEdit(CQuantoraDoc& doc, bool dialogOpen) {
  CGridSystem* system = JudgedSystem(doc);
  return system && system->GetSettings().HasGrid() && !dialogOpen && !doc.IsSelectionMode();
}

bool CGridCommands::CanCeilingItems(CQuantoraDoc& doc, bool dialogOpen) {
  return doc.GetEditMode() != 1 && doc.GetEditMode() != 8 && !dialogOpen;
}

bool CGridCommands::CanCreatePanels(CQuantoraDoc& doc, bool dialogOpen) {
  CGridSystem* system = JudgedSystem(doc);
  return doc.GetTextResultsMode() == 0 && doc.GetEditMode() != CQuantoraDoc::kEditModeArea &&
         !dialogOpen && !doc.IsSelectionMode() && system && system->GetSettings().HasGrid();
}

bool CGridCommands::CanChangeMainRunner(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (doc.GetTextResultsMode() != 0 || !system) return false;
  const CGridSettings& s = system->GetSettings();
  return s.HasGrid() && s.GetSystemType() == CGridSettings::TypeTiles &&
         !(s.GetModuleLength() < s.GetModuleWidth()) && s.GetHighlightMode() == 2 &&
         s.IsStandardSystem() && CGridRows::CheckAdjacentRows(s, s.GetMainLines());
}

// ---- mouse tools ---------------------------------------------------------------------------

bool CGridCommands::BeginCellRubberBand(CQuantoraDoc& doc, bool pointDialogOpen) {
  const int mode = doc.GetEditMode();
  const bool modeOk = mode == 2 || mode == 3 || mode == 6 || mode == 7 || mode == 9 || mode == 11;
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!modeOk || pointDialogOpen || !system || !system->GetSettings().HasGrid() ||
      (doc.GetDrawFlags() & kDrawCells) == 0) {
    return false;
  }
  if (mode != CQuantoraDoc::kEditModeArea) doc.SetEditMode(CQuantoraDoc::kEditModeIdle);
  return true;
}

void CGridCommands::SelectCellsInRect(CQuantoraDoc& doc, const CFPoint& a, const CFPoint& b) {
  if (CGridSystem* system = doc.GetActiveGridSystem()) SelectInRect(system->GetCells(), a, b);
}

bool CGridCommands::OnDoubleClick(CQuantoraDoc& doc, const CFPoint& point, double tolerance) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system || !system->GetSettings().HasGrid()) return false;
  CGridSettings& s = system->GetSettings();
  const QString code = s.EdgeDetailCode(QString());
  if (!code.contains(QLatin1String("HN")) && !code.contains(QLatin1String("H4J4")) &&
      (doc.GetDrawFlags() & kDrawMainRunners) != 0 &&
      CGridRows::HitTestGridLines(s, CDPoint(point), tolerance, 0)) {
    doc.ClearCellSelectionsExcept(nullptr);
    doc.SetEditMode(kEditModeRowOrCells);
    return true;
  }
  if ((doc.GetDrawFlags() & kDrawCells) == 0) return false;
  CCells& cells = system->GetCells();
  CCell* cell = FindCellContaining(cells, point, RayEnd(point));
  if (!cell) {
    ClearSelection(cells);
    return true;
  }
  doc.ClearCellSelectionsExcept(system);
  if (IsSelected(cells, cell))
    Deselect(cells, cell);
  else
    Select(cells, cell);
  system->GetRoofShape().ClearCurrentPoint();
  s.SetHighlightMode(0);
  doc.SetEditMode(kEditModeRowOrCells);
  return true;
}

bool CGridCommands::OnRightClickRow(CQuantoraDoc& doc, const CFPoint& point, double tolerance) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system || system->GetSettings().GetHighlightMode() != 2) return false;
  if (!CGridRows::HitTestGridLines(system->GetSettings(), CDPoint(point), tolerance, 1))
    return false;
  doc.SetEditMode(kEditModeRowOrCells);
  return true;
}

bool CGridCommands::OnRightClickCell(CQuantoraDoc& doc, const CFPoint& point) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system || (doc.GetDrawFlags() & kDrawCells) == 0) return false;
  return FindSelectedCellContaining(system->GetCells(), point, RayEnd(point)) != nullptr;
}
