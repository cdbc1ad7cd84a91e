#include "view/viewcommandrules.h"

#include "ceiling/cellselection.h"
#include "document/legend.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "view/editcontroller.h"

CViewCommandContext CViewCommandContext::FromDocument(CQuantoraDoc& doc) {
  CViewCommandContext c;
  c.textMode = doc.GetTextResultsMode() == 1;
  CProjectSpace* space = doc.GetActiveSpace();
  auto& systems = space->GetGridSystems();
  c.systems = static_cast<int>(systems.GetCount());
  CGridSystem* active = doc.GetActiveGridSystem();
  c.activeSystem = active != nullptr;
  if (active) {
    c.activeIsFirst = systems.GetHead() == active;
    c.activeIsLast = systems.GetTail() == active;
    c.activeHasGrid = active->GetSettings().HasGrid() != 0;
    c.activeSystemName = active->GetSettings().GetSystemName();
    c.activeSystemType = active->GetSettings().GetSystemType();
    c.selectedColumn = active->GetColumns().GetSelected() != nullptr;
    if (c.selectedColumn) c.selectedColumnKind = active->GetColumns().GetSelected()->GetKind();
    c.selectedCells = GetFirstSelected(active->GetCells()) != nullptr;
  }
  const CGridSystem* gridOwner = active ? active : systems.GetHead();
  c.activeOrFirstHasGrid = gridOwner && gridOwner->GetSettings().HasGrid();
  for (const auto& system : systems) {
    if (system->GetSettings().HasGrid()) ++c.systemsWithGrid;
    if (system->IsAccessoryApplicable(2)) ++c.secondarySystems;
    if (!system->GetCells().GetCells().IsEmpty()) ++c.systemsWithCells;
  }
  if (CPolyShape* edited = doc.GetEditedShape()) {
    c.editedShape = true;
    c.editedShapeIsColumn = dynamic_cast<CColumn*>(edited) != nullptr;
    c.editedShapeKind = edited->GetKind();
    c.selectedCorner = edited->IsValidPosition(edited->GetCurrentPoint());
    c.selectedWall = edited->IsValidPosition(edited->GetSelectedWall());
  }
  c.dimLineSelected = doc.GetSelectedDimLine() != nullptr;
  c.dimLines = static_cast<int>(space->GetDimLines().GetCount());
  c.legendPlaced = !space->GetLegend().IsNotPlaced();
  c.legendSelected = c.legendPlaced && space->GetLegend().IsSelected();
  c.canUndo = doc.CanUndo();
  c.canRedo = doc.CanRedo();
  c.openDocuments = COpenDocuments::GetCount();
  c.globalResults = doc.GetGlobalResults();
  c.resultsPage = doc.GetResults().GetResultsPage();
  c.drawFlags = doc.GetDrawFlags();
  return c;
}

CViewCommandContext CViewCommandContext::From(const CEditController& controller) {
  CViewCommandContext c = FromDocument(controller.Document());
  c.mode = controller.Commands();
  return c;
}

uint16_t CViewCommandRules::DrawFlagOf(int id) {
  using namespace ViewCommand;
  switch (id) {
    case DrawShape:
      return 0x01;
    case DrawMainRunners:
      return 0x02;
    case DrawLongCrossTees:
      return 0x04;
    case DrawShortCrossTees:
      return 0x08;
    case DrawDimensions:
      return 0x10;
    case DrawHangers:
      return 0x20;
    case DrawCells:
      return 0x40;
    case DrawSecondaryGrid:
      return 0x80;
    default:
      return 0;
  }
}

namespace {

void Set(CCommandState& s, bool enabled, bool checked = false) {
  s.enabled = enabled;
  s.checked = checked;
}

void DrawSwitch(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const uint16_t bit = CViewCommandRules::DrawFlagOf(id);
  const bool on = (c.drawFlags & bit) != 0;
  if (c.textMode) return Set(s, false);
  const bool grid = c.systemsWithGrid > 0;
  switch (id) {
    case DrawShape:
    case DrawDimensions:
      return c.systems == 0 ? Set(s, false) : Set(s, true, on);
    case DrawSecondaryGrid:
      return (grid && c.secondarySystems != 0) ? Set(s, true, on) : Set(s, false);
    case DrawMainRunners:
    case DrawHangers:
      return grid ? Set(s, true, on) : Set(s, false);
    case DrawShortCrossTees:
      if (c.activeSystem &&
          (c.activeSystemName.contains(QLatin1String("Hook-on")) || c.activeSystemType == 5))
        return Set(s, false);
      return grid ? Set(s, true, on) : Set(s, false);
    case DrawLongCrossTees:
      if (c.activeSystem && (c.activeSystemName.contains(QLatin1String("H4J4")) ||
                             c.activeSystemName.contains(QLatin1String("Hook-on"))))
        return Set(s, false);
      return grid ? Set(s, true, on) : Set(s, false);
    case DrawCells:
      return c.systemsWithCells > 0 ? Set(s, true, on) : Set(s, false);
    default:
      return Set(s, false);
  }
}

// The commands that are always on, or never.
bool FixedRule(int id, CCommandState& s) {
  using namespace ViewCommand;
  switch (id) {
    case FileSave:
    case FileSaveAs:
    case Print:
    case PrintDirect:
    case PrintPreview:
    case PageSetup:
    case Zoom1To100:
    case Zoom1To50:
    case Zoom1To25:
    case PredefinedSystems:
    case ProjectDetails:
    case Options:
    case InternetUpdate:
    case WebSite:
    case About:
    case ShowResultDialog:
    case CancelTool:
      Set(s, true);
      return true;
    case ContextHelp:
      Set(s, false);
      return true;
    default:
      return false;
  }
}

// Edit: undo, redo and the clipboard.
bool EditRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool free = !c.modelessOpen;
  const bool begin = c.mode.Has(CModeCommands::kStartTools);
  switch (id) {
    case Undo:
      Set(s, c.canUndo && free);
      return true;
    case Redo:
      Set(s, c.canRedo && free);
      return true;
    case Cut:
      Set(s, begin && c.activeSystem && c.selectedColumn);
      return true;
    case Copy:
      Set(s, (c.activeSystem && c.selectedColumn) || c.annotationSelected);
      return true;
    case Paste:
      Set(s, begin && ((c.activeSystem && c.columnInBuffer) || c.annotationCanPaste));
      return true;
    default:
      return false;
  }
}

// The corners and walls of the edited outline.
bool OutlineRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool graphics = !c.textMode;
  switch (id) {
    case CornerMove:
    case CornerInsert:
    case CornerRemove:
    case CornerAdjustGrid:
      Set(s, graphics && c.mode.Has(CModeCommands::kCornerEdits) && c.editedShape &&
                 c.selectedCorner && !c.modelessOpen);
      return true;
    case DimShapeParallel:
    case DimGridParallel:
    case UnDimCorner:
      Set(s, graphics && c.mode.Has(CModeCommands::kCornerDimensions) && c.selectedCorner &&
                 c.activeSystem && c.activeHasGrid);
      return true;
    case TogglePerimeter:
      Set(s,
          c.editedShape && c.selectedWall && (graphics || !c.mode.Has(CModeCommands::kStartTools)));
      return true;
    case ChangeMainRunner:
      Set(s, graphics && c.activeSystem && c.activeHasGrid);
      return true;
    case ChangePanelType:
      Set(s, c.activeSystem && c.selectedCells);
      return true;
    default:
      return false;
  }
}

// View: the drawing step, the results as text, the draw switches, zoom.
bool ViewRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool graphics = !c.textMode;
  switch (id) {
    case DrawingStep:
      Set(s, graphics, c.stepGrid);
      return true;
    case ResultsMode:
      // An area has its results as text only.
      if (c.mode.Has(CModeCommands::kAreaProject))
        Set(s, false, true);
      else
        Set(s, true, c.textMode);
      return true;
    case DrawShape:
    case DrawSecondaryGrid:
    case DrawMainRunners:
    case DrawLongCrossTees:
    case DrawShortCrossTees:
    case DrawDimensions:
    case DrawHangers:
    case DrawCells:
      DrawSwitch(id, c, s);
      return true;
    case ZoomCenter:
    case ZoomBestFit:
    case ZoomIn:
    case ZoomOut:
      Set(s, graphics && c.systems > 0);
      return true;
    case ZoomCustom:
      Set(s, graphics && c.mode.Has(CModeCommands::kZoomWindow) && c.systems > 0);
      return true;
    default:
      return false;
  }
}

// Shape: rooms and columns.
bool ShapeRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool graphics = !c.textMode;
  const bool free = !c.modelessOpen;
  const bool begin = c.mode.Has(CModeCommands::kStartTools);
  const bool area = c.mode.Has(CModeCommands::kAreaProject);
  const bool oneOrActive = c.systems == 1 || c.activeSystem;
  switch (id) {
    case ShapeArea:
    case ShapeRectangular:
    case ShapePolygonal:
      Set(s, (free && begin) || area);
      return true;
    case ShapeDelete:
      Set(s,
          graphics && begin && oneOrActive && c.mode.Has(CModeCommands::kOutlineCommands) && free);
      return true;
    case ShapeMoveUp:
      Set(s, c.systems >= 2 && c.activeSystem && !c.activeIsLast);
      return true;
    case ShapeMoveDown:
      Set(s, c.systems >= 2 && c.activeSystem && !c.activeIsFirst);
      return true;
    case ColumnRectangular:
    case ColumnRounded:
    case ColumnPolygonal: {
      const int kind = id == ColumnRectangular ? 0 : (id == ColumnRounded ? 2 : 1);
      Set(s, oneOrActive && free && !area && begin,
          c.mode.Has(CModeCommands::kNewColumnTool) && c.selectedColumn &&
              c.selectedColumnKind == kind);
      return true;
    }
    case ColumnMove:
    case ColumnRotate:
    case ColumnDelete:
      Set(s, free && c.activeSystem && c.selectedColumn && begin);
      return true;
    case ColumnToPolygon:
      Set(s, c.editedShape && c.editedShapeIsColumn &&
                 (c.editedShapeKind == 0 || c.editedShapeKind == 2));
      return true;
    default:
      return false;
  }
}

// Dimension lines and the legend.
bool AnnotationRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool graphics = !c.textMode;
  const bool free = !c.modelessOpen;
  const bool begin = c.mode.Has(CModeCommands::kStartTools);
  switch (id) {
    case DimHorizontal:
    case DimVertical:
    case DimSlant:
      Set(s, graphics && free && begin);
      return true;
    case DimWalls:
      Set(s, graphics && c.mode.Has(CModeCommands::kOutlineCommands) && free && c.editedShape);
      return true;
    case DimMove:
    case DimDelete:
    case DimProperties:
      Set(s, graphics && c.dimLineSelected);
      return true;
    case DimDeleteAll:
      Set(s, graphics && c.dimLines > 0);
      return true;
    case LegendNew:
      Set(s, !c.legendPlaced && free && begin && !c.mode.Has(CModeCommands::kAreaProject),
          c.mode.Has(CModeCommands::kNewLegendTool));
      return true;
    case LegendMove:
    case LegendProperties:
    case LegendResize:
      Set(s, c.legendSelected && free && begin);
      return true;
    case LegendRemove:
      Set(s, c.legendPlaced && free);
      return true;
    default:
      return false;
  }
}

// The ceiling systems' dialogs, the results and the panels.
bool SystemRule(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool free = !c.modelessOpen;
  const bool begin = c.mode.Has(CModeCommands::kStartTools);
  const bool area = c.mode.Has(CModeCommands::kAreaProject);
  switch (id) {
    case GridNew:
      Set(s, (c.systems == 1 || c.activeSystem || area) && begin && free);
      return true;
    case GridEdit:
      Set(s, c.activeOrFirstHasGrid && free && begin);
      return true;
    case CeilingItems:
    case GuideSpec:
    case Acoustic:
      Set(s, c.mode.Has(CModeCommands::kItemDialogs) && free);
      return true;
    case DxfImport:
      Set(s, !area && c.mode.Has(CModeCommands::kOutlineCommands) && free);
      return true;
    case ExportXml:
      Set(s, c.systems >= 1);
      return true;
    case ResultsDetailed:
    case ResultsOverhead:
    case ResultsWaste:
    case ResultsOrderForm:
      Set(s, true, c.resultsPage == id);
      return true;
    case GlobalResults:
      Set(s, c.openDocuments >= 2, c.globalResults == 2);
      return true;
    case CreatePanels:
      Set(s, !c.textMode && !area && free && begin && c.activeOrFirstHasGrid);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool CViewCommandRules::Update(int id, const CViewCommandContext& c, CCommandState& s) {
  return FixedRule(id, s) || EditRule(id, c, s) || OutlineRule(id, c, s) || ViewRule(id, c, s) ||
         ShapeRule(id, c, s) || AnnotationRule(id, c, s) || SystemRule(id, c, s);
}
