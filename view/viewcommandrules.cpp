#include "view/viewcommandrules.h"

#include "ceiling/cellselection.h"
#include "document/legend.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"

CViewCommandContext CViewCommandContext::FromDocument(CQuantoraDoc& doc) {
  CViewCommandContext c;
  c.textMode = doc.GetTextResultsMode() == 1;
  c.editMode = doc.GetEditMode();
  c.toolMode = doc.IsSelectionMode();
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

}  // namespace

bool CViewCommandRules::Update(int id, const CViewCommandContext& c, CCommandState& s) {
  using namespace ViewCommand;
  const bool graphics = !c.textMode;
  const bool free = !c.modelessOpen;
  const bool noTool = !c.toolMode;
  const bool oneOrActive = c.systems == 1 || c.activeSystem;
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
    case Undo:
      Set(s, c.canUndo && free);
      return true;
    case Redo:
      Set(s, c.canRedo && free);
      return true;
    case CornerMove:
    case CornerInsert:
    case CornerRemove:
    case CornerAdjustGrid:
      Set(s, graphics && (c.editMode == 3 || c.editMode == 9) && c.editedShape &&
                 c.selectedCorner && free);
      return true;
    case DimShapeParallel:
    case DimGridParallel:
    case UnDimCorner:
      Set(s, graphics && c.editMode == 3 && c.selectedCorner && c.activeSystem && c.activeHasGrid);
      return true;
    case TogglePerimeter:
      Set(s, c.editedShape && c.selectedWall && (graphics || c.toolMode));
      return true;
    case ChangeMainRunner:
      Set(s, graphics && c.activeSystem && c.activeHasGrid);
      return true;
    case ChangePanelType:
      Set(s, c.activeSystem && c.selectedCells);
      return true;
    case Cut:
      Set(s, noTool && c.activeSystem && c.selectedColumn);
      return true;
    case Copy:
      Set(s, (c.activeSystem && c.selectedColumn) || c.annotationSelected);
      return true;
    case Paste:
      Set(s, noTool && ((c.editMode != 19 && c.activeSystem && c.columnInBuffer) ||
                        c.annotationCanPaste));
      return true;
    case DrawingStep:
      Set(s, graphics, c.stepGrid);
      return true;
    case ResultsMode:
      if (c.editMode == 7)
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
      Set(s, graphics && noTool && c.systems > 0);
      return true;
    case ShapeArea:
    case ShapeRectangular:
    case ShapePolygonal:
      Set(s, (free && noTool) || c.editMode == 7);
      return true;
    case ShapeDelete:
      Set(s, graphics && noTool && oneOrActive && c.editMode != 1 && free);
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
      Set(s, oneOrActive && free && c.editMode != 7 && noTool,
          c.editMode == 8 && c.selectedColumn && c.selectedColumnKind == kind);
      return true;
    }
    case ColumnMove:
    case ColumnRotate:
    case ColumnDelete:
      Set(s, free && c.activeSystem && c.selectedColumn && noTool);
      return true;
    case ColumnToPolygon:
      Set(s, c.editedShape && c.editedShapeIsColumn &&
                 (c.editedShapeKind == 0 || c.editedShapeKind == 2));
      return true;
    case DimHorizontal:
    case DimVertical:
    case DimSlant:
      Set(s, graphics && free && noTool);
      return true;
    case DimWalls:
      Set(s, graphics && c.editMode != 1 && free && c.editedShape);
      return true;
    case DimMove:
    case DimDelete:
    case DimProperties:
      Set(s, graphics && c.dimLineSelected);
      return true;
    case DimDeleteAll:
      Set(s, graphics && c.dimLines > 0);
      return true;
    case GridNew:
      Set(s, (oneOrActive || c.editMode == 7) && noTool && free);
      return true;
    case GridEdit:
      Set(s, c.activeOrFirstHasGrid && free && noTool);
      return true;
    case LegendNew:
      Set(s, !c.legendPlaced && free && noTool && c.editMode != 7, c.editMode == 16);
      return true;
    case LegendMove:
    case LegendProperties:
    case LegendResize:
      Set(s, c.legendSelected && free && noTool);
      return true;
    case LegendRemove:
      Set(s, c.legendPlaced && free);
      return true;
    case CeilingItems:
    case GuideSpec:
    case Acoustic:
      Set(s, c.editMode != 1 && c.editMode != 8 && free);
      return true;
    case DxfImport:
      Set(s, c.editMode != 7 && c.editMode != 1 && free);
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
      Set(s, graphics && c.editMode != 7 && free && noTool && c.activeOrFirstHasGrid);
      return true;
    default:
      return false;
  }
}
