// What the double click selects and which context menu the right button
// opens, in the order the drawing's things are tested.
#include "ceiling/cellselection.h"
#include "ceiling/gridrows.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/editcontroller.h"

using Menu = IEditAdapter::Menu;

// Turns a click point into a selection or a context menu by testing the drawing's things in a
// fixed order: legend, dimension line, then, within the active grid system, the room's walls,
// columns, grid lines and cells. SelectAt handles a double click and sets the selection and the
// edit mode as it goes. ContextMenuAt handles a right click and returns the menu to open. Both
// rely on ClearSelections and SelectDimLineNear, which keep the document's selections and the
// context's dimension line in step. The Close methods finish a shape being drawn once the point at
// its list's tail passes the corner test.
CDimLine* CEditController::SelectDimLineNear(const CDPoint& point, double tolerance) {
  if (CDimLine* line = m_doc.FindDimLineAt(point, tolerance)) {
    ClearSelections();
    m_context.SetSelectedDimLine(line);
  }
  return m_context.SelectedDimLine();
}

// On a miss, SelectDimLineNear keeps the old selection, so this is still true when the line
// already selected lies within tolerance. After ClearSelections, as in SelectAt, a miss returns
// false.
bool CEditController::SelectDimLineAt(const CFPoint& point) {
  // The selection stays when no line is in reach: a hit is a selected line
  // in reach.
  const double tolerance = Tolerance();
  CDimLine* line = SelectDimLineNear(CDPoint(point), tolerance);
  return line && line->DistanceTo(CDPoint(point), tolerance);
}

void CEditController::DeleteSelectedDimLine() { m_doc.DeleteDimLine(m_context.SelectedDimLine()); }

// Clears both stores of selection, the context's dimension line and the document's own.
void CEditController::ClearSelections() {
  m_context.SetSelectedDimLine(nullptr);
  m_doc.ClearSelections();
}

void CEditController::SelectAt(const CFPoint& p) {
  const double tolerance = Tolerance();
  // Starting from nothing selected means each branch below only has to select what it hit.
  ClearSelections();
  CLegend& legend = m_doc.GetActiveSpace()->GetLegend();
  // A miss deselects the legend.
  legend.HitTest(CFPoint(1e30, 1e30), Transfer());
  // Legend and dimension lines are tested before any grid system, so they win where they overlap a
  // room. Every early return also clears the cell selections of all systems, since nullptr excepts
  // none.
  if (legend.HitTest(p, Transfer()) || SelectDimLineAt(p)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    return;
  }
  if (!m_doc.SelectGridSystemAt(p, tolerance)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    return;
  }
  CGridSystem* system = ActiveSystem();
  CRoofShape& room = system->GetRoofShape();
  const CFPoint q = RayEnd(p);
  // From here on, the room is selected and is the edited shape even when nothing inside it is hit.
  // Later hits only switch the mode to column or grid.
  SetMode(kRoomSelected);
  SetEditedShape(&room);

  // With the shapes hidden the room alone is selected, not its walls.
  const bool shapes = (DrawFlags() & kDrawShape) != 0;
  // (Finding the room may have picked the wall.)
  if (!shapes) room.SelectWallAt(CFPoint(1e30, 1e30), 0.0);
  // A wall hit ends the search, and the corner at the point, if any, is selected too. A copy of p
  // is passed so that p stays as clicked.
  if (shapes && room.IsValidPosition(room.SelectWallAt(p, tolerance))) {
    CFPoint corner = p;
    room.SelectCornerAt(corner, Transfer());
    m_doc.ClearCellSelectionsExcept(nullptr);
    return;
  }
  CColumns& columns = system->GetColumns();
  // Columns can be picked only while shapes are drawn. A column counts when it is selected at the
  // point or when the point lies on a column outline.
  if (shapes && (columns.SelectAt(p, tolerance) || columns.FindOnOutline(p, true))) {
    SetMode(kColumnSelected);
    m_doc.ClearCellSelectionsExcept(nullptr);
    SetEditedShape(columns.GetSelected());
    CFPoint corner = p;
    columns.HitSelectedVertex(corner, Transfer());
    return;
  }
  CGridSettings& settings = system->GetSettings();
  const QString code = settings.EdgeDetailCode(QString());
  // Grid lines can be picked only while main runners are drawn and the edge detail code contains
  // neither "HN" nor "H4J4". The last argument here is 0, where ContextMenuAt passes 1.
  const bool rowsPickable = !code.contains(QLatin1String("HN")) &&
                            !code.contains(QLatin1String("H4J4")) &&
                            (DrawFlags() & kDrawMainRunners);
  if (rowsPickable && CGridRows::HitTestGridLines(settings, CDPoint(p), tolerance, 0)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    SetMode(kGridSelected);
    return;
  }
  CCells& cells = system->GetCells();
  if (settings.HasGrid() && (DrawFlags() & kDrawCells)) {
    // A hit toggles the cell, so a double click on a selected cell deselects it. The cell
    // selections of other systems are cleared, the room's current point is dropped and the
    // highlight mode is reset to 0.
    if (CCell* cell = FindCellContaining(cells, p, q)) {
      m_doc.ClearCellSelectionsExcept(system);
      if (IsSelected(cells, cell))
        Deselect(cells, cell);
      else
        Select(cells, cell);
      room.ClearCurrentPoint();
      settings.SetHighlightMode(0);
      SetMode(kGridSelected);
    } else {
      // A miss inside the grid clears only this system's cells.
      ClearSelection(cells);
    }
  } else {
    m_doc.ClearCellSelectionsExcept(nullptr);
  }
}

std::optional<Menu> CEditController::AnnotationMenu() const {
  if (m_annotations && m_annotations->HasSelection()) return Menu::Annotation;
  return std::nullopt;
}

void CEditController::CloseNewRoomOutline() {
  CPolyShape* edited = EditedShape();
  if (!edited || edited->IsEmpty()) return;
  // The closing wall, as a click on the first corner would test it.
  const CDPoint first = *edited->GetPointList().GetTail();
  // The outline closes only when that point passes CanMoveCorner against itself. Otherwise the
  // user is told that lines intersect, and drawing goes on.
  if (edited->CanMoveCorner(first, &first)) {
    if (m_adapter.HasNewShapeDialog()) m_adapter.FinishNewShapeDialog();
    m_adapter.Repaint();
  } else {
    ShowMessage(kMessageLinesIntersected, IUserInterface::Ok, IUserInterface::Exclamation);
  }
}

void CEditController::CloseNewColumn() {
  CGridSystem* system = ActiveSystem();
  CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
  if (!column || column->IsEmpty()) return;
  const CDPoint first = *column->GetPointList().GetTail();
  // Unlike the room outline, a column must also pass the document's hit test against the active
  // shape, and closing it refreshes all views before the repaint.
  if (column->CanMoveCorner(first, &first) && m_doc.HitTestActiveShape(column, first, nullptr)) {
    if (m_adapter.HasNewShapeDialog()) m_adapter.FinishNewShapeDialog();
    m_doc.UpdateAllViews(nullptr);
    m_adapter.Repaint();
  } else {
    ShowMessage(kMessageLinesIntersected, IUserInterface::Ok, IUserInterface::Exclamation);
  }
}

Menu CEditController::OutlineMenuAt(const CFPoint& p) {
  CPolyShape* edited = EditedShape();
  if (!edited) return Menu::None;
  const double tolerance = Tolerance();
  CFPoint corner = p;
  // The wall is tested first and the corner only when no wall is hit. A miss of both opens no menu
  // and calls neither Repaint nor Changed.
  const bool wall = edited->IsValidPosition(edited->SelectWallAt(p, tolerance));
  const bool cornerHit =
      !wall && edited->IsValidPosition(edited->SelectCornerAt(corner, Transfer()));
  if (!wall && !cornerHit) return Menu::None;
  // On a hit the wall is selected again and the corner is retested from the clicked point, because
  // the first corner test ran only without a wall hit. A corner hit chooses RoomCorner over
  // Perimeter.
  edited->SelectWallAt(p, tolerance);
  corner = p;
  const bool onCorner = edited->IsValidPosition(edited->SelectCornerAt(corner, Transfer()));
  m_adapter.Repaint();
  Changed();
  return onCorner ? Menu::RoomCorner : Menu::Perimeter;
}

Menu CEditController::ContextMenuAt(const CFPoint& p) {
  const CFPoint q = RayEnd(p);
  const double tolerance = Tolerance();
  CGridSystem* system = ActiveSystem();
  CLegend& legend = m_doc.GetActiveSpace()->GetLegend();
  // Follows SelectAt's order, but mostly acts only on what is already selected: the legend, a
  // selected column, grid rows only in a highlight mode, and panels only on a selected cell.
  if (legend.IsSelected() && legend.HitTest(p, Transfer())) return Menu::Legend;
  // A dimension line in reach is selected here, clearing the other selections, so its menu acts on
  // it.
  if (SelectDimLineAt(p)) {
    m_adapter.Repaint();
    Changed();
    return Menu::Dimensions;
  }
  if (!system) return Menu::None;
  CColumns& columns = system->GetColumns();
  if (columns.GetSelected() && columns.FindOnOutline(p, true)) {
    Changed();
    return Menu::Columns;
  }
  CGridSettings& settings = system->GetSettings();
  if (settings.GetHighlightMode() != 0 &&
      CGridRows::HitTestGridLines(settings, CDPoint(p), tolerance, 1)) {
    SetMode(kGridSelected);
    m_adapter.Repaint();
    Changed();
    return Menu::GridRow;
  }
  CCells& cells = system->GetCells();
  if (GetFirstSelected(cells) && FindSelectedCellContaining(cells, p, q) &&
      (DrawFlags() & kDrawCells))
    return Menu::Panel;
  return Menu::None;
}
