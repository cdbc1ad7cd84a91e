/*
 * Defines and runs the room, corner, wall, column, dimension-line and legend commands of a drawing
 * view, with one CRoomCommands object per view. The constructor binds the static command table and
 * connects the view's edit controller to a shared Dialogs record holding the non-modal new-shape
 * and point-edit dialogs. That record is shared by the object, the lambdas given to the
 * controller's tool states and view hooks, and a global list keyed by view. Focus changes and view
 * destruction use that list to cancel dialogs. Most handlers change the model through the
 * controller or the document, record undo steps with CheckPoint, and finish with Done() to repaint
 * and refresh the command states.
 */
#include "view/ui/roomcommands.h"

#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "ceiling/column.h"
#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/dimlinelistadapter.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "platform/commandids.h"
#include "platform/uiseam.h"
#include "view/dimtools.h"
#include "view/dxfroomimport.h"
#include "view/pointedit.h"
#include "view/roomtools.h"
#include "view/ui/dimlinepropdlg.h"
#include "view/ui/legendprop.h"
#include "view/ui/quantoraview.h"
#include "view/ui/shapedialogs.h"
#include "view/viewcommandrules.h"

namespace {

using Command = CCommandDefinition;

// clang-format off
const TCommandTable<CRoomCommands> kCommands({
    {Command{CommandId::ShapePolygonal, "&Polygonal...", "A new room drawn corner by corner", "Polygonal Shape"}
         .Icon(":/icons/room-polygon.svg").In("Tools/Shape/New", 103).In("toolbar/toolsToolBar", 103),
     &CRoomCommands::NewPolygon},
    {Command{CommandId::ShapeRectangular, "&Rectangular...", "A new rectangular room", "Rectangular Shape", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_R)}}
         .Icon(":/icons/room-rect.svg").In("Tools/Shape/New", 102).In("toolbar/toolsToolBar", 102),
     &CRoomCommands::NewRectangle},
    {Command{CommandId::ShapeDelete, "&Delete", "Delete the active room", "Delete Room"}
         .Icon(":/icons/room-delete.svg").In("Tools/Shape", 102).In("toolbar/toolsToolBar", 104),
     &CRoomCommands::DeleteRoom},
    {Command{CommandId::ShapeMoveUp, "Move &Up", "The active room one place later", "Move Up"}
         .In("Tools/Shape", 203),
     &CRoomCommands::MoveRoomUp},
    {Command{CommandId::ShapeMoveDown, "Move Do&wn", "The active room one place earlier", "Move Down"}
         .In("Tools/Shape", 204),
     &CRoomCommands::MoveRoomDown},
    {Command{CommandId::CornerMove, "&Move ...", "Move the selected corner", "Move Corner"}
         .Icon(":/icons/point-move.svg").In("Edit/Edit Room Corner", 101).In("toolbar/editPointToolBar", 101).In("context/RoomCorner", 101),
     &CRoomCommands::MoveCorner},
    {Command{CommandId::CornerInsert, "&Insert ...", "Insert a corner after the selected one", "Insert Corner"}
         .Icon(":/icons/point-insert.svg").In("Edit/Edit Room Corner", 102).In("toolbar/editPointToolBar", 102).In("context/RoomCorner", 102),
     &CRoomCommands::InsertCorner},
    {Command{CommandId::CornerRemove, "&Remove", "Remove the selected corner", "Remove Corner"}
         .Icon(":/icons/point-remove.svg").In("Edit/Edit Room Corner", 103).In("toolbar/editPointToolBar", 103).In("context/RoomCorner", 103),
     &CRoomCommands::RemoveCorner},
    {Command{CommandId::CornerAdjustGrid, "&Adjust grid", "The drawing step starts at the selected corner", "Adjust grid"}
         .In("Edit/Edit Room Corner", 206).In("context/RoomCorner", 206),
     &CRoomCommands::AdjustGridToCorner},
    {Command{CommandId::TogglePerimeter, "&Enable/Disable Perimeter", "Perimeter trim on or off for the selected wall", "Perimeter"}
         .In("Edit/Edit Perimeter", 101).In("context/Perimeter", 101),
     &CRoomCommands::TogglePerimeter},
    {Command{CommandId::DimShapeParallel, "&Dim Shape Parallel", "Dimension lines along the outline", "Dim Shape Parallel"}
         .Icon(":/icons/dim-parallel.svg").In("Edit/Edit Room Corner", 104).In("toolbar/editPointToolBar", 104).In("context/RoomCorner", 104),
     &CRoomCommands::DimensionOutline},
    {Command{CommandId::DimGridParallel, "Dim Grid Parallel", "Dimension lines along the outline", "Dim Grid Parallel"},
     &CRoomCommands::DimensionOutline},
    {Command{CommandId::UnDimCorner, "&Undimension Corner", "Remove the dimensioning of the corner", "Undimension Corner"}
         .Icon(":/icons/dim-remove.svg").In("Edit/Edit Room Corner", 105).In("toolbar/editPointToolBar", 105).In("context/RoomCorner", 105),
     &CRoomCommands::UndimensionCorner},
    {Command{CommandId::ColumnRectangular, "&Rectangular", "A new rectangular column", "Rectangular Column", nullptr, {}, true}
         .Icon(":/icons/column-rect.svg").In("Tools/Columns/New", 101).In("toolbar/columnsToolBar", 101).In("context/Columns/New", 101),
     &CRoomCommands::NewColumn},
    {Command{CommandId::ColumnRounded, "R&ounded", "A new rounded column", "Rounded Column", nullptr, {}, true}
         .Icon(":/icons/column-round.svg").In("Tools/Columns/New", 102).In("toolbar/columnsToolBar", 102).In("context/Columns/New", 102),
     &CRoomCommands::NewColumn},
    {Command{CommandId::ColumnPolygonal, "&Polygonal", "A new polygonal column", "Polygonal Column", nullptr, {}, true}
         .Icon(":/icons/column-polygon.svg").In("Tools/Columns/New", 103).In("toolbar/columnsToolBar", 103).In("context/Columns/New", 103),
     &CRoomCommands::NewPolygonColumn},
    {Command{CommandId::ColumnToPolygon, "Con&vert to polygon", "The selected column becomes polygonal", "Convert to polygon"}
         .In("Tools/Columns", 105).In("context/Columns", 305),
     &CRoomCommands::ConvertColumnToPolygon},
    {Command{CommandId::ColumnMove, "&Move", "Move the selected column", "Move Column"}
         .Icon(":/icons/column-move.svg").In("Tools/Columns", 102).In("toolbar/columnsToolBar", 104).In("context/Columns", 202),
     &CRoomCommands::MoveColumn},
    {Command{CommandId::ColumnRotate, "R&otate", "Rotate the selected column", "Rotate Column"}
         .Icon(":/icons/column-rotate.svg").In("Tools/Columns", 103).In("toolbar/columnsToolBar", 105).In("context/Columns", 203),
     &CRoomCommands::RotateColumn},
    {Command{CommandId::ColumnDelete, "&Delete", "Delete the selected column", "Delete Column"}
         .Icon(":/icons/column-delete.svg").In("Tools/Columns", 104).In("toolbar/columnsToolBar", 106).In("context/Columns", 204),
     &CRoomCommands::DeleteColumn},
    {Command{CommandId::Copy, "&Copy", "Copy the selected column or shape", "Copy", "edit-copy", {QKeySequence(Qt::CTRL | Qt::Key_Insert)}, false, QKeySequence::Copy}
         .In("Edit", 308).In("Tools/Columns", 207).In("context/Columns", 407),
     &CRoomCommands::Copy},
    {Command{CommandId::Cut, "Cu&t", "Cut the selected column", "Cut", "edit-cut", {QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, false, QKeySequence::Cut}
         .In("Edit", 307).In("Tools/Columns", 206).In("context/Columns", 406),
     &CRoomCommands::Cut},
    {Command{CommandId::Paste, "&Paste", "Paste the copied column or shape", "Paste", "edit-paste", {QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, false, QKeySequence::Paste}
         .In("Edit", 309).In("Tools/Columns", 208).In("context/Columns", 408),
     &CRoomCommands::Paste},
    {Command{CommandId::DxfImport, "D&XF Import ...", "Rooms from a DXF drawing", "DXF Import"}
         .In("Tools", 211),
     &CRoomCommands::ImportDxf},
    {Command{CommandId::DimHorizontal, "&Horizontal", "A new horizontal dimension line", "Horizontal Dimension"}
         .Icon(":/icons/dim-horizontal.svg").In("Tools/Dimensions/New", 101).In("toolbar/dimlinesToolBar", 101).In("context/Dimensions/New", 101),
     &CRoomCommands::NewDimLine},
    {Command{CommandId::DimVertical, "&Vertical", "A new vertical dimension line", "Vertical Dimension"}
         .Icon(":/icons/dim-vertical.svg").In("Tools/Dimensions/New", 102).In("toolbar/dimlinesToolBar", 102).In("context/Dimensions/New", 102),
     &CRoomCommands::NewDimLine},
    {Command{CommandId::DimSlant, "&Slant", "A new slanted dimension line", "Slant Dimension"}
         .Icon(":/icons/dim-slant.svg").In("Tools/Dimensions/New", 103).In("toolbar/dimlinesToolBar", 103).In("context/Dimensions/New", 103),
     &CRoomCommands::NewDimLine},
    {Command{CommandId::DimMove, "&Move", "Move the selected dimension line", "Move Dimension"}
         .Icon(":/icons/dim-move.svg").In("Tools/Dimensions", 103).In("toolbar/dimlinesToolBar", 104).In("context/Dimensions", 303),
     &CRoomCommands::MoveDimLine},
    {Command{CommandId::DimWalls, "&Auto Create", "Dimension lines along the walls", "Wall Dimensions"}
         .In("Tools/Dimensions", 102).In("context/Dimensions", 202),
     &CRoomCommands::DimensionWalls},
    {Command{CommandId::DimDelete, "&Delete", "Delete the selected dimension line", "Delete Dimension"}
         .Icon(":/icons/dim-delete.svg").In("Tools/Dimensions", 104).In("toolbar/dimlinesToolBar", 105).In("context/Dimensions", 304),
     &CRoomCommands::DeleteDimLine},
    {Command{CommandId::DimProperties, "&Properties", "Properties of the selected dimension line", "Dimension Properties"}
         .Icon(":/icons/dim-properties.svg").In("Tools/Dimensions", 106).In("toolbar/dimlinesToolBar", 106).In("context/Dimensions", 406),
     &CRoomCommands::DimLineProperties},
    {Command{CommandId::DimDeleteAll, "Delete A&ll", "Delete every dimension line", "Delete All Dimensions"}
         .In("Tools/Dimensions", 105).In("context/Dimensions", 305),
     &CRoomCommands::DeleteAllDimLines},
    {Command{CommandId::LegendNew, "&New Legend", "Place a new legend", "New Legend", nullptr, {}, true}
         .In("Tools/Create Legend", 101).In("context/Legend", 101),
     &CRoomCommands::NewLegend},
    {Command{CommandId::LegendMove, "&Move", "Move the legend", "Move Legend"}
         .In("Tools/Create Legend", 202).In("context/Legend", 202),
     &CRoomCommands::MoveLegend},
    {Command{CommandId::LegendResize, "Resi&ze", "Resize the legend", "Resize Legend"},
     &CRoomCommands::ResizeLegend},
    {Command{CommandId::LegendProperties, "&Properties...", "Properties of the legend", "Legend Properties"}
         .In("Tools/Create Legend", 304).In("context/Legend", 304),
     &CRoomCommands::LegendProperties},
    {Command{CommandId::LegendRemove, "&Remove", "Remove the legend", "Remove Legend"}
         .In("Tools/Create Legend", 203).In("context/Legend", 203),
     &CRoomCommands::RemoveLegend},
}, &CRoomCommands::Rule);
// clang-format on

int Units() { return CQuantoraApp::Instance().GetUnits(); }

}  // namespace

// The open dialogs of one view.
struct CRoomCommands::Dialogs {
  // QPointer becomes null once its dialog is deleted, so a closed dialog is never reached through
  // these fields.
  QPointer<CDlgNewShape> newShape;
  QPointer<CDlgEditCeilings> pointEdit;
};

namespace {

using Dialogs = CRoomCommands::Dialogs;

// The new-shape dialog while it is open (a finished one waits for its
// deletion and no longer counts).
CDlgNewShape* OpenNewShape(const Dialogs& dialogs, const CEditContext& context) {
  // The dialog must still exist and also be the one the edit context names. OnOutlineFinished
  // clears the context, so a finished dialog returns null here even before it is deleted.
  CDlgNewShape* dialog = dialogs.newShape.data();
  return dialog && context.NewShapeDialog() == dialog ? dialog : nullptr;
}

// The open dialogs of every view: when another drawing view takes the
// focus, the dialogs of the others are cancelled.
std::vector<std::pair<CQuantoraView*, std::weak_ptr<Dialogs>>>& AllDialogs() {
  // Function-local static list of views and weak pointers. A weak pointer fails to lock once every
  // owner of its Dialogs is gone, and the view's destroy hook removes its own entries.
  static std::vector<std::pair<CQuantoraView*, std::weak_ptr<Dialogs>>> all;
  return all;
}

// Cancels what `dialogs` keeps open; `now` deletes the windows at once (the
// view they work on is going).
void CancelDialogs(Dialogs& dialogs, bool now) {
  if (CDlgEditCeilings* point = dialogs.pointEdit.data()) {
    // Rejecting first lets the dialog finish as cancelled. With `now`, it is also deleted at once,
    // and its QPointer reads null afterwards.
    point->reject();
    if (now) delete point;
  }
  if (CDlgNewShape* shape = dialogs.newShape.data()) {
    shape->reject();
    if (now) delete shape;
  }
}

// Watches a view's focus.
class CFocusWatch : public QObject {
 public:
  // Parented to the view, so the filter is deleted together with the view.
  explicit CFocusWatch(CQuantoraView& view) : QObject(&view), m_view(view) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // When this view takes the focus, every other view's open dialogs are rejected but not
    // deleted.
    if (watched == &m_view && event->type() == QEvent::FocusIn) {
      for (const auto& [other, weak] : AllDialogs())
        if (other != &m_view)
          if (auto dialogs = weak.lock()) CancelDialogs(*dialogs, false);
    }
    // Returning false lets the focus event reach the view as usual.
    return false;
  }

 private:
  CQuantoraView& m_view;
};

// The point edit dialog while its edit goes on (an ended one waits for its
// deletion and no longer counts).
CDlgEditCeilings* OpenPointEdit(const Dialogs& dialogs) {
  CDlgEditCeilings* dialog = dialogs.pointEdit.data();
  // An ended edit counts as closed even though its dialog object still exists.
  return dialog && !dialog->Edit().IsEnded() ? dialog : nullptr;
}

// Brings an open new-shape dialog to the front; FALSE when none is open.
bool RaiseNewShape(const Dialogs& dialogs, const CEditContext& context) {
  // NewPolygon and NewPolygonColumn use this, so a second start only brings the open dialog
  // forward instead of opening another.
  CDlgNewShape* open = OpenNewShape(dialogs, context);
  if (!open) return false;
  open->showNormal();
  open->raise();
  return true;
}

}  // namespace

CRoomCommands::CRoomCommands(CQuantoraView& view)
    : QObject(&view), m_view(view), m_dialogs(std::make_shared<Dialogs>()) {
  CEditController& controller = view.Controller();
  // The lambdas below capture copies of this shared_ptr. The record therefore lives as long as the
  // controller or the view keeps any of them, beyond this object's own lifetime.
  std::shared_ptr<Dialogs> dialogs = m_dialogs;
  // Registers this view in the global list, which CFocusWatch reads to cancel other views'
  // dialogs.
  AllDialogs().emplace_back(&view, dialogs);
  view.installEventFilter(new CFocusWatch(view));
  // On destruction the dialogs are rejected and deleted at once, and every list entry for this
  // view is erased, so CFocusWatch never reaches a view that is gone.
  view.AddDestroyHook([v = &view, dialogs] {
    // Nothing stays open on a view that goes.
    CancelDialogs(*dialogs, true);
    auto& all = AllDialogs();
    all.erase(std::remove_if(all.begin(), all.end(), [v](const auto& e) { return e.first == v; }),
              all.end());
  });
  // The new-shape dialog follows the pointer of the outline it draws.
  auto follow = [dialogs](const CFPoint& last, const CFPoint& pointer) {
    // False when no new-shape dialog exists; otherwise the dialog's FromMouse decides the result.
    // The same function serves both the room tool and the column tool.
    return dialogs->newShape && dialogs->newShape->FromMouse(last, pointer);
  };
  controller.ToolState<CNewRoomState>(CEditController::kNewRoom)->onPointer = follow;
  // The column state is kept so NewColumn and NewPolygonColumn can set its kind before the tool
  // starts.
  m_newColumn = controller.ToolState<CNewColumnState>(CEditController::kNewColumn);
  m_newColumn->onPointer = follow;
  // The point-edit tool gets the edit of the open dialog, or nullptr once the dialog is closed or
  // its edit has ended.
  controller.ToolState<CPointEditState>(CEditController::kPointEdit)->edit =
      [dialogs]() -> CPointEdit* {
    CDlgEditCeilings* dialog = OpenPointEdit(*dialogs);
    return dialog ? &dialog->Edit() : nullptr;
  };
  // The view's hooks ask whether a point edit is open, finish the new shape (false without a
  // dialog), and reject the new-shape dialog if there is one.
  view.SetShapeDialogHooks({[dialogs] { return OpenPointEdit(*dialogs) != nullptr; },
                            [dialogs] { return dialogs->newShape && dialogs->newShape->Finish(); },
                            [dialogs] {
                              if (dialogs->newShape) dialogs->newShape->reject();
                            }});
  // Binds the table's handlers to this object, with the view as the second argument of Bind.
  kCommands.Bind(*this, view);
}

// Default destructor: the Dialogs record may outlive this object, because the lambdas handed out
// above keep it alive.
CRoomCommands::~CRoomCommands() = default;

CQuantoraDoc& CRoomCommands::Document() const { return m_view.GetDocument(); }

void CRoomCommands::Rule(int id, CCommandState& state) {
  // Adds the column clipboard's state to the view's context, so the rules for column and paste
  // commands see whether a column is waiting.
  CViewCommandContext context = m_view.RuleContext();
  context.columnInBuffer = CColumnClipboard::Instance().HasColumn();
  CViewCommandRules::Update(id, context, state);
}

void CRoomCommands::Done() {
  // The repaint shows the change, and CommandsChanged lets the command states follow the new
  // selection or mode.
  m_view.Repaint();
  m_view.CommandsChanged();
}

// ---- rooms ----------------------------------------------------------------------------------

void CRoomCommands::NewPolygon() {
  CQuantoraDoc& doc = Document();
  // An open new-shape dialog is raised instead of starting a second polygon.
  if (RaiseNewShape(*m_dialogs, m_view.Controller().Context())) return;
  bool replace = false;
  // If the user cancels the add-or-replace question, nothing changes. Existing rooms are cleared
  // only when the answer is replace.
  if (!CRoomTools::AskAddOrReplace(doc, replace)) return;
  if (replace) CRoomTools::ClearRooms(m_view.Controller());
  // Switches back from text results, so the outline is drawn in the drawing.
  doc.SetTextResultsMode(0);
  CGridSystem* system = CRoomTools::StartNewPolygon(m_view.Controller());
  // The dialog is non-modal and edits the roof shape of the system just started; OnOutlineFinished
  // takes over once the outline is done.
  m_dialogs->newShape = new CDlgNewShape(m_view, system->GetRoofShape(), Units(), m_view.window());
  m_dialogs->newShape->show();
  doc.UpdateAllViews(nullptr);
  Done();
}

// The project's content replaced by one rectangular room.
void CRoomCommands::ReplaceByRectangle(double width, double depth) {
  CQuantoraDoc& doc = Document();
  // The old content goes only now that the new room is given.
  CRoomTools::ClearRooms(m_view.Controller());
  doc.SetTextResultsMode(0);
  CRoomTools::AppendSystem(doc);
  CRoomTools::MakeRectangle(m_view.Controller(), width, depth);
  // A non-zero auto-dimension setting adds wall dimension lines to the new room straight away.
  if (doc.GetSettings().GetAutoDimension() != 0) {
    CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
    doc.GetActiveGridSystem()->GetRoofShape().CreateWallDimensions(lines);
  }
  m_view.Controller().SetMode(CEditController::kIdle);
  // Leaves the tool and fits the whole new room into the window.
  m_view.BestFit();
}

void CRoomCommands::NewRectangle() {
  CQuantoraDoc& doc = Document();
  // Enter keeps the project: Cancel is the default answer.
  if (!doc.GetActiveSpace()->GetGridSystems().IsEmpty() &&
      AskWithDefault(CRoomTools::kMessageAllDataLost, IUserInterface::OkCancel,
                     IUserInterface::Exclamation, IUserInterface::IdCancel) != IUserInterface::IdOk)
    return;
  // Only an accepted dialog replaces the project; cancelling here keeps the old rooms.
  CDlgRectShape dialog(Units(), m_view.window());
  if (dialog.exec() != QDialog::Accepted) return;
  {
    // The replacement is one undo step: the zoom to the new room records
    // none of its own.
    CUndoSuspension oneStep(doc);
    // The suspension lasts for this block only, so everything ReplaceByRectangle does, including
    // the zoom, is gathered under it.
    ReplaceByRectangle(dialog.Form().Width(), dialog.Form().Depth());
  }
  // Runs once the suspension has ended.
  CRoomTools::Commit(doc);
  Done();
}

void CRoomCommands::DeleteRoom() {
  CQuantoraDoc& doc = Document();
  // A single unselected room is made active so it can be deleted; with two or more and none
  // active, nothing happens.
  if (!doc.GetActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return;
  // Dimension lines attached to the room's corners, and to each of its columns, are removed before
  // the system itself is deleted.
  doc.DeleteDimLinesAtPoints(&system->GetRoofShape());
  for (const auto& column : system->GetColumns().GetList())
    doc.DeleteDimLinesAtPoints(column.get());
  doc.DeleteGridSystem(system);
  CRoomTools::Commit(doc);
  Done();
}

void CRoomCommands::MoveRoom(bool up) {
  CQuantoraDoc& doc = Document();
  auto& systems = doc.GetActiveSpace()->GetGridSystems();
  // Does nothing if no active system is found in the list.
  auto pos = systems.Find(doc.GetActiveGridSystem());
  if (pos == systems.end()) return;
  // Up swaps with the next system and down with the previous one; at either end there is no
  // partner and nothing moves. Example: A, B, C with B active; up gives A, C, B.
  auto other = up ? std::next(pos) : (pos == systems.begin() ? systems.end() : std::prev(pos));
  if (other == systems.end()) return;
  std::swap(*pos, *other);
  // A successful move is recorded as an undo step.
  doc.CheckPoint();
  Done();
}

void CRoomCommands::MoveRoomUp() { MoveRoom(true); }
void CRoomCommands::MoveRoomDown() { MoveRoom(false); }

// ---- corners and walls ---------------------------------------------------------------------

void CRoomCommands::PointEdit(bool insert) {
  CPolyShape* shape = m_view.Controller().EditedShape();
  // Only one point-edit dialog at a time. A shape and a valid selected corner are also needed;
  // otherwise nothing opens and the command states are not refreshed.
  if (OpenPointEdit(*m_dialogs) || !shape || !shape->IsValidPosition(shape->GetCurrentPoint()))
    return;
  // Insert opens the dialog to add a corner after the selected one; without it, the dialog moves
  // the selected corner.
  m_dialogs->pointEdit = new CDlgEditCeilings(m_view, *shape, insert, Units(), m_view.window());
  m_dialogs->pointEdit->show();
  Done();
}

void CRoomCommands::MoveCorner() { PointEdit(false); }
void CRoomCommands::InsertCorner() { PointEdit(true); }

void CRoomCommands::RemoveCorner() {
  CQuantoraDoc& doc = Document();
  // Without an edited shape nothing is removed, but Done still runs.
  if (CPolyShape* shape = m_view.Controller().EditedShape())
    CRoomTools::RemoveSelectedCorner(doc, *shape);
  Done();
}

void CRoomCommands::AdjustGridToCorner() {
  CPolyShape* shape = m_view.Controller().EditedShape();
  // Needs an edited shape with a valid selected corner.
  if (!shape || !shape->IsValidPosition(shape->GetCurrentPoint())) return;
  const CDPoint corner = shape->GetPoint(shape->GetCurrentPoint());
  // The snap origin and the displayed coordinates both start at the corner, so grid steps are
  // counted from it.
  m_view.Controller().Context().SetSnapOrigin(corner);
  m_view.Controller().SetCoordinateOrigin(corner);
  Done();
}

void CRoomCommands::TogglePerimeter() {
  CQuantoraDoc& doc = Document();
  // The project is marked modified even when no shape is edited.
  if (CPolyShape* shape = m_view.Controller().EditedShape()) shape->TogglePerimeterOfSelectedWall();
  doc.SetModifiedAndUpdate();
  Done();
}

void CRoomCommands::DimensionOutline(int id) {
  CQuantoraDoc& doc = Document();
  // Both dimension ids create the lines, but only DimShapeParallel records an undo step.
  doc.CreateAutoDimLines(m_view.Controller().EditedShape());
  if (id == CommandId::DimShapeParallel) doc.CheckPoint();
  Done();
}

void CRoomCommands::UndimensionCorner() {
  CQuantoraDoc& doc = Document();
  // Removes the auto dimension lines at the selected corner and records an undo step.
  doc.DeleteAutoDimLinesAtCorner(m_view.Controller().EditedShape());
  doc.CheckPoint();
  Done();
}

// ---- columns --------------------------------------------------------------------------------

void CRoomCommands::NewColumn(int id) {
  CQuantoraDoc& doc = Document();
  CEditController& controller = m_view.Controller();
  // A single unselected room is made active, as in DeleteRoom. With no active system the column
  // command does nothing.
  if (!doc.GetActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  if (!doc.GetActiveGridSystem()) return;
  // An unfinished column goes before the next starts.
  if (controller.Mode() == CEditController::kNewColumn) controller.GiveUpTool();
  // Rounded columns are kind 2 and every other id here is kind 0; NewPolygonColumn uses 1.
  m_newColumn->kind = id == CommandId::ColumnRounded ? 2 : 0;
  // Only enters the tool; the column is placed later by the pointer, so the command states are not
  // refreshed here.
  controller.EnterMode(CEditController::kNewColumn);
  m_view.Repaint();
}

void CRoomCommands::NewPolygonColumn() {
  if (RaiseNewShape(*m_dialogs, m_view.Controller().Context())) return;
  // The kind is set before StartPolygonColumn, so the new column is created as polygonal.
  m_newColumn->kind = 1;
  CColumn* column = CRoomTools::StartPolygonColumn(m_view.Controller());
  // If no column could be started, no dialog opens.
  if (!column) return;
  m_dialogs->newShape = new CDlgNewShape(m_view, *column, Units(), m_view.window());
  m_dialogs->newShape->show();
  Done();
}

void CRoomCommands::ConvertColumnToPolygon() {
  CRoomTools::ConvertToPolygon(m_view.Controller());
  Done();
}

void CRoomCommands::MoveColumn() { m_view.Controller().EnterMode(CEditController::kMoveColumn); }

void CRoomCommands::RotateColumn() {
  // The rotate mode lasts only while the modal dialog runs.
  m_view.Controller().SetMode(CEditController::kRotateColumn);
  {
    CDlgRotate dialog(m_view, m_view.window());
    // Scoped so the dialog is destroyed before the mode returns to idle.
    dialog.exec();
  }
  m_view.Controller().SetMode(CEditController::kIdle);
  Done();
}

void CRoomCommands::DeleteColumn() {
  CRoomTools::DeleteColumn(m_view.Controller());
  // Returns to idle, because the selected column no longer exists.
  m_view.Controller().SetMode(CEditController::kIdle);
  Done();
}

void CRoomCommands::Copy() {
  // The controller decides what the selection gives to copy.
  m_view.Controller().Copy();
  Done();
}

void CRoomCommands::Cut() {
  // The column clipboard takes the selected column; the mode then returns to idle, since that
  // column is gone.
  CColumnClipboard::Instance().Cut(m_view.Controller());
  m_view.Controller().SetMode(CEditController::kIdle);
  Done();
}

void CRoomCommands::Paste() {
  // The buffered annotation shape is pasted as well, at the model origin.
  if (IAnnotationPicker* shapes = m_view.Controller().AnnotationPicker())
    if (shapes->CanPaste()) shapes->Paste();
  // Without a buffered column, the paste stops after the annotation shape and the command states
  // are not refreshed.
  if (!CColumnClipboard::Instance().BeginPaste()) return;
  // The column is placed later by the pointer, in paste mode.
  m_view.Controller().EnterMode(CEditController::kPasteColumns);
  Done();
}

void CRoomCommands::ImportDxf() {
  // Reads and writes the DXF import's folder and scale in the profile under one key, through the
  // two lambdas.
  CQuantoraApp& app = CQuantoraApp::Instance();
  // The last folder and the last scale are kept in the profile.
  CDxfImportDialogPrompt prompt(
      m_view.window(),
      [&app](const QString& name) { return app.GetProfileString(profilekeys::kDxfImport, name); },
      [&app](const QString& name, const QString& value) {
        app.WriteProfileString(profilekeys::kDxfImport, name, value);
      });
  // A failed or cancelled import only refreshes the view. A successful one leaves the tool and
  // fits the imported rooms into the window.
  if (!CDxfRoomImport::Run(m_view.Controller(), prompt, Units())) {
    Done();
    return;
  }
  m_view.Controller().SetMode(CEditController::kIdle);
  m_view.BestFit();
  Done();
}

// ---- dimension lines ------------------------------------------------------------------------

void CRoomCommands::NewDimLine(int id) {
  // Horizontal is the default, so any id not listed here makes a horizontal line.
  int mode = CEditController::kNewDimHorizontal;
  if (id == CommandId::DimVertical) mode = CEditController::kNewDimVertical;
  if (id == CommandId::DimSlant) mode = CEditController::kNewDimSlant;
  // No line stays selected while a new one is made.
  m_view.Controller().ClearSelections();
  // The line is drawn later by the pointer in the chosen mode.
  m_view.Controller().EnterMode(mode);
}

void CRoomCommands::MoveDimLine() { m_view.Controller().EnterMode(CEditController::kMoveDimLine); }

void CRoomCommands::DimensionWalls() {
  CQuantoraDoc& doc = Document();
  CPolyShape* shape = m_view.Controller().EditedShape();
  // Without an edited shape nothing changes and the command states are not refreshed.
  if (!shape) return;
  // The adapter lets the shape add its wall dimensions straight into the active space's list.
  CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
  shape->CreateWallDimensions(lines);
  doc.CheckPoint();
  Done();
}

void CRoomCommands::DeleteDimLine() {
  m_view.Controller().DeleteSelectedDimLine();
  // An undo step is recorded even when no line was selected.
  Document().CheckPoint();
  Done();
}

void CRoomCommands::DimLineProperties() {
  CQuantoraDoc& doc = Document();
  // The modal dialog edits the selected line; with no line selected only Done runs.
  if (CDimLine* line = m_view.Controller().SelectedDimLine()) {
    CDlgDimLineProp dialog(doc, *line, m_view.window());
    dialog.exec();
  }
  Done();
}

void CRoomCommands::DeleteAllDimLines() {
  CQuantoraDoc& doc = Document();
  // Removes every dimension line of the document as one undo step.
  doc.DeleteAllDimLines();
  doc.CheckPoint();
  Done();
}

// ---- legend ---------------------------------------------------------------------------------

void CRoomCommands::NewLegend() { m_view.Controller().EnterMode(CEditController::kNewLegend); }
void CRoomCommands::MoveLegend() { m_view.Controller().EnterMode(CEditController::kMoveLegend); }
void CRoomCommands::ResizeLegend() {
  m_view.Controller().EnterMode(CEditController::kResizeLegend);
}

void CRoomCommands::LegendProperties() {
  // The legend reloads its font only when the properties dialog reports true.
  if (RunLegendProperties(m_view.window())) Document().GetActiveSpace()->GetLegend().LoadFont();
  Done();
}

void CRoomCommands::RemoveLegend() {
  CQuantoraDoc& doc = Document();
  // Removes the legend, records the undo step, and then marks the project modified.
  doc.GetActiveSpace()->GetLegend().Remove();
  doc.CheckPoint();
  doc.SetModifiedAndUpdate();
  Done();
}

// ---- installation ---------------------------------------------------------------------------

void InstallRoomCommands(CQuantoraView& view) { new CRoomCommands(view); }

// Reads the edit context, which OnOutlineFinished clears, so a finished dialog no longer counts
// here.
bool CQuantoraView::HasNewShapeDialog() const {
  return m_controller.Context().NewShapeDialog() != nullptr;
}

// Adds the installer; each new view then gets its own CRoomCommands through InstallRoomCommands.
void RegisterRoomCommands() { CQuantoraView::AddInstaller(InstallRoomCommands); }

// True when the table has rows, which also makes sure the static table is built.
bool RoomCommandsDefined() { return !kCommands.Rows().empty(); }
