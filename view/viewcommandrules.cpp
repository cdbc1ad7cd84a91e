/*
 * Builds a snapshot of what the document, the edit controller and the view show (a
 * CViewCommandContext), then decides each covered command's enabled and checked state from that
 * snapshot alone through a table of rows, one per command id. FromDocument reads the active space,
 * its grid systems, the legend, undo and results state; From starts from that and lays the
 * controller's mode, draw flags and edited shape over it. Find indexes the table once on first
 * use, and Update and DrawFlagOf both go through it, so an id missing from the table is left
 * untouched by Update and has draw flag 0.
 */
#include "view/viewcommandrules.h"

#include <unordered_map>

#include "ceiling/cellselection.h"
#include "ceiling/element.h"
#include "document/legend.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "view/editcontroller.h"

// The active space is used without a check, so the document must have one when this is called; the
// fields not read here (modeless dialogs, step grid, annotations, column buffer) keep their
// defaults for the view to fill.
CViewCommandContext CViewCommandContext::FromDocument(CQuantoraDoc& doc) {
  CViewCommandContext c;
  // Only the results mode value 1 counts as text; every other value leaves the drawing in graphics
  // mode.
  c.textMode = doc.GetTextResultsMode() == 1;
  CProjectSpace* space = doc.GetActiveSpace();
  auto& systems = space->GetGridSystems();
  c.systems = static_cast<int>(systems.GetCount());
  CGridSystem* active = doc.GetActiveGridSystem();
  c.activeSystem = active != nullptr;
  if (active) {
    // First and last are pointer comparisons with the ends of the list; with a single system both
    // are true, so neither move-up nor move-down can be enabled.
    c.activeIsFirst = systems.GetHead() == active;
    c.activeIsLast = systems.GetTail() == active;
    c.activeHasGrid = active->GetSettings().HasGrid() != 0;
    c.activeSystemName = active->GetSettings().GetSystemName();
    c.activeSystemType = active->GetSettings().GetSystemType();
    c.selectedColumn = active->GetColumns().GetSelected() != nullptr;
    // The kind is read only when a column is selected; otherwise it keeps its default of 0.
    if (c.selectedColumn) c.selectedColumnKind = active->GetColumns().GetSelected()->GetKind();
    c.selectedCells = GetFirstSelected(active->GetCells()) != nullptr;
  }
  // Without an active system the first system stands in, and the null check leaves the flag false
  // when there is none to ask.
  const CGridSystem* gridOwner = active ? active : systems.GetHead();
  c.activeOrFirstHasGrid = gridOwner && gridOwner->GetSettings().HasGrid();
  // Each walk stops at the first room that has what it looks for: the
  // states are refreshed after every step, and a plan may hold thousands
  // of rooms.
  const auto any = [&systems](auto has) {
    // Short-circuits: the predicate is not called for the systems after the first match.
    for (const auto& system : systems)
      if (has(*system)) return true;
    return false;
  };
  c.anyGrid = any([](const CGridSystem& s) { return s.GetSettings().HasGrid() != 0; });
  // Whether a room takes channels depends on its system's text alone, and
  // the rooms of a plan share a few systems: a text that takes none is not
  // searched again for the next room.
  QString takesNoChannels;
  // Only the last refused text is remembered: for systems with texts A, A, B, A the second A skips
  // the check, B is checked and replaces the remembered text, and the last A is checked again.
  bool refused = false;
  c.anySecondary = any([&](const CGridSystem& s) {
    const QString text = s.GetSettings().GetSystemText();
    if (refused && text == takesNoChannels) return false;
    if (s.IsAccessoryApplicable(CElement::KindChannel)) return true;
    takesNoChannels = text;
    refused = true;
    return false;
  });
  c.anyCells = any([](const CGridSystem& s) { return !s.GetCells().GetCells().IsEmpty(); });
  // A count rather than a flag, so DimDeleteAll can ask for more than zero.
  c.dimLines = static_cast<int>(space->GetDimLines().GetCount());
  c.legendPlaced = !space->GetLegend().IsNotPlaced();
  // A legend that is not placed is never taken as selected, whatever its own selection flag says.
  c.legendSelected = c.legendPlaced && space->GetLegend().IsSelected();
  c.canUndo = doc.CanUndo();
  c.canRedo = doc.CanRedo();
  c.openDocuments = COpenDocuments::GetCount();
  c.globalResults = doc.GetGlobalResults();
  c.resultsPage = doc.GetResults().GetResultsPage();
  // The stored view's flags are the document's part; From replaces them with the controller's
  // current ones.
  c.drawFlags = doc.GetStoredView().drawFlags;
  return c;
}

CViewCommandContext CViewCommandContext::From(const CEditController& controller) {
  // Everything the document gives is kept except the draw flags, which the controller overrides
  // just below.
  CViewCommandContext c = FromDocument(controller.Document());
  c.mode = controller.Commands();
  c.drawFlags = controller.DrawFlags();
  // Without an edited shape the shape, corner and wall fields keep their defaults (false, kind 1).
  if (CPolyShape* edited = controller.EditedShape()) {
    c.editedShape = true;
    // A column is told from a room by its dynamic type, which ColumnToPolygon needs.
    c.editedShapeIsColumn = dynamic_cast<CColumn*>(edited) != nullptr;
    c.editedShapeKind = edited->GetKind();
    // A corner or wall counts as selected only when the shape itself accepts its index as a valid
    // position.
    c.selectedCorner = edited->IsValidPosition(edited->GetCurrentPoint());
    c.selectedWall = edited->IsValidPosition(edited->GetSelectedWall());
  }
  c.dimLineSelected = controller.SelectedDimLine() != nullptr;
  return c;
}

namespace {

using namespace CommandId;
using C = CViewCommandContext;
using State = CViewCommandRule::State;

// Most rules give only the enabled state; checked stays false unless a rule passes it.
constexpr State On(bool enabled, bool checked = false) { return State{enabled, checked}; }

// The rules that several commands share.

State Always(int, const C&) { return On(true); }
// Keeps ContextHelp covered by these rules, and so always disabled, rather than left to another
// handler.
State Never(int, const C&) { return On(false); }

// No tool is at work and no modeless dialog is open: something new may begin.
bool Begins(const C& c) { return c.Free() && c.Has(CModeCommands::kStartTools); }
// In an area project the room commands stay enabled even while a tool is at work; see NewRoom and
// GridNew.
bool AreaProject(const C& c) { return c.Has(CModeCommands::kAreaProject); }
// The command works on the only room or on the active one.
bool OneOrActive(const C& c) { return c.systems == 1 || c.activeSystem; }

// A View > Draw switch: enabled where the drawing shows what it switches,
// checked while its flag is on; in text mode off.
State DrawSwitch(int id, const C& c, bool shown) {
  // Text mode wins over the flag: a switch whose content is not shown is disabled and unchecked
  // even while its flag is on.
  if (c.textMode || !shown) return On(false);
  // The row's own flag is tested, e.g. DrawMainRunners has 0x02: with drawFlags 0xFF it is
  // checked, with 0xFD it is not.
  return On(true, (c.drawFlags & CViewCommandRules::DrawFlagOf(id)) != 0);
}
bool AnyGrid(const C& c) { return c.anyGrid; }
// The name of the active system holds `part` (its kind of tees).
bool ActiveNamed(const C& c, const char* part) {
  // A case-sensitive substring test on the active system's name; false whenever no system is
  // active.
  return c.activeSystem && c.activeSystemName.contains(QLatin1String(part));
}

// All five must hold: graphics mode, corner edits allowed by the mode, an edited shape, a valid
// selected corner and no modeless dialog open.
State CornerEdit(int, const C& c) {
  return On(c.Graphics() && c.Has(CModeCommands::kCornerEdits) && c.editedShape &&
            c.selectedCorner && c.Free());
}
State CornerDimension(int, const C& c) {
  return On(c.Graphics() && c.Has(CModeCommands::kCornerDimensions) && c.selectedCorner &&
            c.activeSystem && c.activeHasGrid);
}
// With no system there is nothing to zoom to, so the zoom commands are disabled.
State Zoom(int, const C& c) { return On(c.Graphics() && c.systems > 0); }
State NewRoom(int, const C& c) { return On(Begins(c) || AreaProject(c)); }
// A new column of `kind` (0 rectangular, 1 polygonal, 2 rounded): checked
// while its tool makes one.
State NewColumn(const C& c, int kind) {
  // Checked only while the new column tool runs on a selected column of the same kind:
  // ColumnRounded (kind 2) is checked when that column's kind is 2.
  const bool making = c.Has(CModeCommands::kNewColumnTool) && c.selectedColumn;
  return On(OneOrActive(c) && Begins(c) && !AreaProject(c), making && c.selectedColumnKind == kind);
}
State SelectedColumn(int, const C& c) {
  return On(Begins(c) && c.activeSystem && c.selectedColumn);
}
State NewDimLine(int, const C& c) { return On(c.Graphics() && Begins(c)); }
State SelectedDimLine(int, const C& c) { return On(c.Graphics() && c.dimLineSelected); }
State SelectedLegend(int, const C& c) { return On(c.legendSelected && Begins(c)); }
State ItemDialog(int, const C& c) { return On(c.Has(CModeCommands::kItemDialogs) && c.Free()); }
// The results page holds a command id: the page command whose id equals it is checked, and all
// page commands stay enabled.
State ResultsPage(int id, const C& c) { return On(true, c.resultsPage == id); }

// clang-format off
const std::vector<CViewCommandRule> kRules = {
    // ---- always there, or never --------------------------------------------------------------
    {FileSave, Always},
    {FileSaveAs, Always},
    {Print, Always},
    {PrintDirect, Always},
    {PrintPreview, Always},
    {PageSetup, Always},
    {Zoom1To100, Always},
    {Zoom1To50, Always},
    {Zoom1To25, Always},
    {PredefinedSystems, Always},
    {ProjectDetails, Always},
    {Options, Always},
    {InternetUpdate, Always},
    {WebSite, Always},
    {About, Always},
    {ShowResultDialog, Always},
    {CancelTool, Always},
    {ContextHelp, Never},

    // ---- Edit: undo, redo and the clipboard ---------------------------------------------------
    {Undo, [](int, const C& c) { return On(c.canUndo && c.Free()); }},
    {Redo, [](int, const C& c) { return On(c.canRedo && c.Free()); }},
    {Cut, [](int, const C& c) {
       // Unlike Copy, Cut needs the start tools, since it changes the drawing.
       return On(c.Has(CModeCommands::kStartTools) && c.activeSystem && c.selectedColumn); }},
    {Copy, [](int, const C& c) {
       // Copy asks nothing of the mode: a selected column or annotation is enough.
       return On((c.activeSystem && c.selectedColumn) || c.annotationSelected); }},
    {Paste, [](int, const C& c) {
       return On(c.Has(CModeCommands::kStartTools) &&
                 ((c.activeSystem && c.columnInBuffer) || c.annotationCanPaste)); }},

    // ---- the corners and walls of the edited outline ------------------------------------------
    {CornerMove, CornerEdit},
    {CornerInsert, CornerEdit},
    {CornerRemove, CornerEdit},
    {CornerAdjustGrid, CornerEdit},
    {DimShapeParallel, CornerDimension},
    {DimGridParallel, CornerDimension},
    {UnDimCorner, CornerDimension},
    {TogglePerimeter, [](int, const C& c) {
       // In text mode the perimeter can be toggled only while the start tools are not available.
       return On(c.editedShape && c.selectedWall &&
                 (c.Graphics() || !c.Has(CModeCommands::kStartTools))); }},
    {ChangeMainRunner, [](int, const C& c) {
       return On(c.Graphics() && c.activeSystem && c.activeHasGrid); }},
    {ChangePanelType, [](int, const C& c) { return On(c.activeSystem && c.selectedCells); }},

    // ---- View: the drawing step, the results as text, the draw switches, zoom -----------------
    {DrawingStep, [](int, const C& c) { return On(c.Graphics(), c.stepGrid); }},
    // An area has its results as text only.
    {ResultsMode, [](int, const C& c) {
       // In an area project the command is disabled but shown checked, since text is the only mode
       // there.
       return AreaProject(c) ? On(false, true) : On(true, c.textMode); }},
    {DrawShape, [](int id, const C& c) { return DrawSwitch(id, c, c.systems != 0); }, 0x01},
    {DrawMainRunners, [](int id, const C& c) { return DrawSwitch(id, c, AnyGrid(c)); }, 0x02},
    {DrawLongCrossTees, [](int id, const C& c) {
       // The active system's name decides: a name holding either part hides the long cross tees
       // switch.
       return DrawSwitch(id, c, AnyGrid(c) && !ActiveNamed(c, "H4J4") &&
                                    !ActiveNamed(c, "Hook-on")); }, 0x04},
    {DrawShortCrossTees, [](int id, const C& c) {
       return DrawSwitch(id, c, AnyGrid(c) && !ActiveNamed(c, "Hook-on") &&
                                    !(c.activeSystem && c.activeSystemType == 5)); }, 0x08},
    {DrawDimensions, [](int id, const C& c) { return DrawSwitch(id, c, c.systems != 0); }, 0x10},
    {DrawHangers, [](int id, const C& c) { return DrawSwitch(id, c, AnyGrid(c)); }, 0x20},
    {DrawCells, [](int id, const C& c) { return DrawSwitch(id, c, c.anyCells); }, 0x40},
    {DrawSecondaryGrid, [](int id, const C& c) {
       return DrawSwitch(id, c, AnyGrid(c) && c.anySecondary); }, 0x80},
    {ZoomCenter, Zoom},
    {ZoomBestFit, Zoom},
    {ZoomIn, Zoom},
    {ZoomOut, Zoom},
    {ZoomCustom, [](int, const C& c) {
       return On(c.Graphics() && c.Has(CModeCommands::kZoomWindow) && c.systems > 0); }},

    // ---- Shape: rooms and columns -------------------------------------------------------------
    {ShapeArea, NewRoom},
    {ShapeRectangular, NewRoom},
    {ShapePolygonal, NewRoom},
    {ShapeDelete, [](int, const C& c) {
       return On(c.Graphics() && Begins(c) && OneOrActive(c) &&
                 c.Has(CModeCommands::kOutlineCommands)); }},
    {ShapeMoveUp, [](int, const C& c) {
       // Moving needs at least two systems and an active one that is not already at the end it
       // would move towards.
       return On(c.systems >= 2 && c.activeSystem && !c.activeIsLast); }},
    {ShapeMoveDown, [](int, const C& c) {
       return On(c.systems >= 2 && c.activeSystem && !c.activeIsFirst); }},
    {ColumnRectangular, [](int, const C& c) { return NewColumn(c, 0); }},
    {ColumnRounded, [](int, const C& c) { return NewColumn(c, 2); }},
    {ColumnPolygonal, [](int, const C& c) { return NewColumn(c, 1); }},
    {ColumnMove, SelectedColumn},
    {ColumnRotate, SelectedColumn},
    {ColumnDelete, SelectedColumn},
    {ColumnToPolygon, [](int, const C& c) {
       // Only rectangular (0) and rounded (2) columns convert; a polygonal one (1) already is a
       // polygon.
       return On(c.editedShape && c.editedShapeIsColumn &&
                 (c.editedShapeKind == 0 || c.editedShapeKind == 2)); }},

    // ---- dimension lines and the legend -------------------------------------------------------
    {DimHorizontal, NewDimLine},
    {DimVertical, NewDimLine},
    {DimSlant, NewDimLine},
    {DimWalls, [](int, const C& c) {
       return On(c.Graphics() && c.Has(CModeCommands::kOutlineCommands) && c.Free() &&
                 c.editedShape); }},
    {DimMove, SelectedDimLine},
    {DimDelete, SelectedDimLine},
    {DimProperties, SelectedDimLine},
    {DimDeleteAll, [](int, const C& c) { return On(c.Graphics() && c.dimLines > 0); }},
    {LegendNew, [](int, const C& c) {
       // The checked state follows the new legend tool even when the command itself is disabled.
       return On(!c.legendPlaced && Begins(c) && !AreaProject(c),
                 c.Has(CModeCommands::kNewLegendTool)); }},
    {LegendMove, SelectedLegend},
    {LegendProperties, SelectedLegend},
    {LegendResize, SelectedLegend},
    {LegendRemove, [](int, const C& c) { return On(c.legendPlaced && c.Free()); }},

    // ---- the ceiling systems' dialogs, the results and the panels -----------------------------
    {GridNew, [](int, const C& c) { return On((OneOrActive(c) || AreaProject(c)) && Begins(c)); }},
    {GridEdit, [](int, const C& c) { return On(c.activeOrFirstHasGrid && Begins(c)); }},
    {CeilingItems, ItemDialog},
    {GuideSpec, ItemDialog},
    {Acoustic, ItemDialog},
    {DxfImport, [](int, const C& c) {
       // Not offered in an area project, and only when the mode allows outline commands and no
       // modeless dialog is open.
       return On(!AreaProject(c) && c.Has(CModeCommands::kOutlineCommands) && c.Free()); }},
    {ExportXml, [](int, const C& c) { return On(c.systems >= 1); }},
    {ResultsDetailed, ResultsPage},
    {ResultsOverhead, ResultsPage},
    {ResultsWaste, ResultsPage},
    {ResultsOrderForm, ResultsPage},
    {GlobalResults, [](int, const C& c) {
       // Enabled only with at least two open documents; checked when the global results setting is
       // 2.
       return On(c.openDocuments >= 2, c.globalResults == 2); }},
    {CreatePanels, [](int, const C& c) {
       return On(c.Graphics() && !AreaProject(c) && Begins(c) && c.activeOrFirstHasGrid); }},
};
// clang-format on

}  // namespace

// The table itself, in its declared order, for callers that walk every covered command.
const std::vector<CViewCommandRule>& CViewCommandRules::Rows() { return kRules; }

const CViewCommandRule* CViewCommandRules::Find(int id) {
  // Built once on the first call; the pointers point into kRules, which never changes, so they
  // stay valid.
  static const std::unordered_map<int, const CViewCommandRule*> byId = [] {
    std::unordered_map<int, const CViewCommandRule*> map;
    // The first row of an id decides; a second one is a mistake the tests catch.
    for (const CViewCommandRule& row : kRules) map.emplace(row.id, &row);
    return map;
  }();
  const auto it = byId.find(id);
  return it == byId.end() ? nullptr : it->second;
}

uint16_t CViewCommandRules::DrawFlagOf(int id) {
  const CViewCommandRule* row = Find(id);
  // Rows that are not draw switches have a drawFlag of 0, the same as an unknown id.
  return row ? row->drawFlag : 0;
}

bool CViewCommandRules::Update(int id, const CViewCommandContext& c, CCommandState& s) {
  const CViewCommandRule* row = Find(id);
  // A row with no rule counts as uncovered, so the caller's state is left as it was.
  if (!row || !row->decide) return false;
  const State state = row->decide(id, c);
  // Only enabled and checked are written; the rest of the caller's state stays as it was.
  s.enabled = state.enabled;
  s.checked = state.checked;
  return true;
}
