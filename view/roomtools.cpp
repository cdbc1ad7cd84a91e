/*
 * Implements the room-outline and column tools of the drawing view: static operations that change
 * the active ceiling system, snapshots that put an outline or its dimension lines back, a column
 * clipboard, and one edit state per drawing mode. Every outline change follows the same path:
 * snapshot the shape, change it, test the whole layout with IsLayoutValid or ColumnFits, and
 * restore the snapshot on refusal. Only accepted changes reach Relayout (when the system has a
 * grid) and then Commit, which records the undo step. The edit states take the controller's model
 * points and add corners at the head of the outline, so the tail is always the first corner
 * placed. The loose pasted column lives in the CColumnClipboard singleton and joins the model only
 * in PlacePasted.
 */
#include "view/roomtools.h"

#include <algorithm>
#include <cmath>

#include "ceiling/column.h"
#include "ceiling/framedroom.h"
#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "view/columnrotation.h"
#include "view/drawinglimit.h"
#include "view/editcontroller.h"

// clang-format off
QUANTORA_STRINGS(roomtools, {
    {CRoomTools::kMessageAllDataLost, "All data in this project will be lost."},
    {CRoomTools::kMessageAddOrReplace, "You can add a new shape or replace the current shape. Do you want to add a new shape?"},
    {CRoomTools::kMessageMinimumPoints, "At least the minimum number of points has to be set."},
    {CRoomTools::kMessageNotIntersected, "The lines do not intersect."},
    {CRoomTools::kMessageColumnInside, "The column you have created lies inside another column. This is not allowed."},
    {CRoomTools::kMessageColumnOutsideRoom, "You can insert a column only in the active shape. Double-click the room to activate it."},
    {CRoomTools::kMessageColumnInColumn, "A column cannot lie inside another column."},
    {CRoomTools::kMessageOutOfShape, "Out of shape!"},
    {CRoomTools::kHintReferencePoint, "Click the reference point"},
    {CRoomTools::kHintMoveColumn, "Move the column to its new position"},
})
// clang-format on

namespace {

using POSITION = CPolyShape::POSITION;

// Every user message of these tools is a one-button warning; the caller decides whether the action
// goes on.
void Tell(int id) { ShowMessage(id, IUserInterface::Ok, IUserInterface::Exclamation); }

// A corner placed in the drawing (a click, a typed corner) lies beyond it.
void TellTooFar() {
  // The text depends on the application's units, so it is built for each message rather than taken
  // from the string table.
  ShowMessage(drawinglimit::CornerTooFarText(CQuantoraApp::Instance().GetUnits()),
              IUserInterface::Ok, IUserInterface::Exclamation);
}

// A layout is recalculated only for an active system that already has a grid. A room still being
// drawn, or one without grid settings, is left alone.
void Relayout(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  // Any messages from the recalculation are shown to the user; the change that caused it is not
  // undone.
  if (system && system->GetSettings().HasGrid()) ShowMessages(doc.RecalculateActiveGridSystem(1));
}

// Whether another column of `system` has a corner inside or on `column`, or
// within a hair of its walls. Columns are judged as the layout judges them:
// in the frame of their room, with the tolerance of the room's own size,
// wherever the room lies in the drawing.
bool TouchesAnotherColumn(const CGridSystem& system, const CPolyShape& column) {
  // The frame is built with `column` passed in so that the copy below is judged against the other
  // columns in the same room-relative coordinates.
  const CFramedRoom framed(system.GetRoofShape(), system.GetColumns(), &column);
  return framed.Columns().OverlapsOther(framed.Copy(&column));
}

// Whether the columns of `system` stand within its room and clear of each
// other, judged in the room's frame as well.
bool ColumnsStandInRoom(const CGridSystem& system) {
  // Unlike TouchesAnotherColumn, this checks every column of the system at once, including against
  // the room's walls.
  const CFramedRoom framed(system.GetRoofShape(), system.GetColumns());
  return framed.Columns().AreValid(framed.Room());
}

// Whether a column may stand in `system`: inside the room, clear of its
// walls and of the other columns.
bool ColumnFits(const CGridSystem& system, const CPolyShape& column) {
  const CPolyShape& room = system.GetRoofShape();
  // Checked in order of cost: fewer than three corners, a corner beyond the drawing limit, or a
  // self-crossing outline all refuse before any room test.
  if (column.GetPointCount() < 3 || !drawinglimit::Holds(column) || !column.NoEdgeCrossings())
    return false;
  // With an empty room there are no walls to test, so only the other columns can refuse the
  // column.
  if (!room.IsEmpty()) {
    if (!room.NoEdgeCrossings(&column)) return false;
    for (const auto& corner : column.GetPointList())
      if (!room.ContainsPoint(*corner)) return false;
  }
  return !TouchesAnotherColumn(system, column);
}

// Whether a corner of `column` lies inside the room outline.
bool HasCornerInRoom(const CGridSystem& system, const CPolyShape& column) {
  // One corner inside is enough; a column that is only partly in the room passes here and is
  // refused later by the layout test.
  for (const auto& corner : column.GetPointList())
    if (system.GetRoofShape().ContainsPoint(*corner)) return true;
  return false;
}

// Why the selected column `column` cannot stand where it was moved: 17684
// "Out of shape!" with no corner inside the room, 18455 "The lines
// intersect." when it crosses a wall or another column; 0 when it can.
int PlaceRefusal(const CGridSystem& system, const CPolyShape& column, CQuantoraDoc& doc) {
  // Out of shape is checked first, so a column dragged wholly outside the room gets that message
  // rather than the one about intersecting lines.
  if (!HasCornerInRoom(system, column)) return CRoomTools::kMessageOutOfShape;
  if (!CRoomTools::IsLayoutValid(doc, column)) return CRoomTools::kMessageLinesIntersected;
  return 0;
}

}  // namespace

// ---- outline snapshots -----------------------------------------------------------

CShapeSnapshot::CShapeSnapshot(CPolyShape& shape) : m_shape(shape), m_kind(shape.GetKind()) {
  // Corners are copied by value, so Restore does not depend on the shape's own point objects,
  // which RemoveAllPoints frees.
  for (const auto& corner : shape.GetPointList()) m_corners.push_back(*corner);
  // The selected corner is stored as an index because a list position does not survive the list
  // being rebuilt. For example, with the third corner selected, m_current is 2, and Restore
  // advances begin() by 2.
  const POSITION current = shape.GetCurrentPoint();
  int i = 0;
  for (auto it = shape.GetPointList().begin(); it != shape.GetPointList().end(); ++it, ++i)
    if (it == current) m_current = i;
}

// The rebuild order matters: corners first, then the kind, and only then the selection, which
// needs the new list to point into.
void CShapeSnapshot::Restore() {
  // (The shape's own removal leaves no selection pointing into the old list.)
  m_shape.RemoveAllPoints();
  auto& list = m_shape.GetPointList();
  // Corners are appended at the tail in their saved order, so the outline's orientation and its
  // first corner stay as they were.
  for (const CDPoint& corner : m_corners) list.AddTail(std::make_unique<CDPoint>(corner));
  m_shape.SetKind(m_kind);
  m_shape.ClearCurrentPoint();
  // A snapshot taken with no corner selected (-1) restores with none selected.
  if (m_current >= 0) {
    auto it = list.begin();
    std::advance(it, m_current);
    m_shape.SetCurrentPoint(it);
  }
}

// This form takes every line of the list, whatever points it holds.
CDimLineSnapshot::CDimLineSnapshot(CProjectSpace::DimLineList& lines) : m_list(lines) {
  // Most lines measure between two points.
  m_lines.reserve(lines.GetCount());
  // Reserving two points per line keeps the flat point array from reallocating during the walk in
  // the common case.
  m_points.reserve(2 * lines.GetCount());
  for (const auto& line : lines) Take(*line);
}

CDimLineSnapshot::CDimLineSnapshot(CProjectSpace::DimLineList& lines, const CFPoint* corner,
                                   std::vector<CDimLine*>* walked)
    : m_list(lines) {
  // With no corner nothing is taken, and `walked` is not filled either, because the walk never
  // happens.
  if (!corner) return;
  if (walked) walked->reserve(walked->size() + lines.GetCount());
  for (const auto& line : lines) {
    // `walked` receives every line, not only the matching ones, so that a later snapshot at
    // another corner can use the third constructor without walking the list again.
    if (walked) walked->push_back(line.get());
    if (line->FindPoint(*corner)) Take(*line);
  }
}

CDimLineSnapshot::CDimLineSnapshot(CProjectSpace::DimLineList& lines, const CFPoint& corner,
                                   const std::vector<CDimLine*>& walked)
    : m_list(lines) {
  // This relies on `walked` still matching the list; a line deleted since would be dereferenced
  // here.
  for (CDimLine* line : walked)
    if (line->FindPoint(corner)) Take(*line);
}

std::vector<CDimLine*> CDimLineSnapshot::Lines() const {
  std::vector<CDimLine*> lines;
  lines.reserve(m_lines.size());
  // The order is the order the lines were taken in: list order for the constructors, followed by
  // any lines Keep added.
  for (const Line& line : m_lines) lines.push_back(line.line);
  return lines;
}

void CDimLineSnapshot::Keep(const CDimLineSnapshot& other, uint64_t madeBefore) {
  // (Lines taken at once are looked up too, the first time.)
  if (m_kept.Size() != m_lines.size())
    for (const Line& line : m_lines) m_kept.Insert(line.line, 1);
  for (const Line& line : other.m_lines) {
    // A line with a serial at or after `madeBefore` was created during the moves, so it has no
    // earlier state to keep. A line whose insert fails is already held by this snapshot, and its
    // first saved state wins.
    if (line.line->GetSerial() >= madeBefore || !m_kept.Insert(line.line, 1)) continue;
    const auto first = static_cast<uint32_t>(m_points.size());
    // The other snapshot's points are copied into this snapshot's flat array, and the new entry
    // records its own offset into that array.
    m_points.insert(m_points.end(), other.m_points.begin() + line.first,
                    other.m_points.begin() + line.first + line.count);
    m_lines.push_back({line.line, line.serial, line.offset, first, line.count});
  }
}

void CDimLineSnapshot::Take(CDimLine& line) {
  // For example, a first line with 2 points gets first 0 and count 2; a following line with 3
  // points gets first 2 and count 3.
  const auto first = static_cast<uint32_t>(m_points.size());
  for (const auto& point : line.GetPointList()) m_points.push_back(*point);
  m_lines.push_back({&line, line.GetSerial(), line.GetOffset(), first,
                     static_cast<uint32_t>(m_points.size()) - first});
}

void CDimLineSnapshot::Restore() {
  // Lines are found by address, in one flat table made at once; only lines
  // still in the list come back (one may have been deleted meanwhile, and
  // a line made since may have taken its address).
  CPointerIndexMap kept;  // a line's place among those taken, plus one
  kept.Reserve(m_lines.size());
  for (size_t i = 0; i < m_lines.size(); ++i)
    kept.Insert(m_lines[i].line, static_cast<uint32_t>(i + 1));
  for (const auto& current : m_list) {
    const uint32_t found = kept.Find(current.get());
    // Lines that are in the list but were not taken are skipped. So are lines whose serial
    // differs: such a line reuses the address of a deleted line.
    if (found == 0) continue;
    const Line& was = m_lines[found - 1];
    if (current->GetSerial() != was.serial) continue;
    const CDPoint* wasPoints = m_points.data() + was.first;
    auto& points = current->GetPointList();
    // If the number of points changed, the saved points no longer match the line one to one, and
    // the line is left as it is.
    if (static_cast<size_t>(points.GetCount()) != was.count) continue;
    bool moved = false;
    size_t i = 0;
    // The whole point list is compared first, so lines that did not move are never written and
    // never have their end points recomputed.
    for (const auto& point : points) {
      moved = moved || point->x != wasPoints[i].x || point->y != wasPoints[i].y;
      ++i;
    }
    if (!moved) continue;
    i = 0;
    // The saved coordinates are written into the line's existing point objects in order, which the
    // count check above makes safe.
    for (const auto& point : points) *point = wasPoints[i++];
    // The end points and the angle follow the points again; the offset is
    // the one the line had.
    const CFPoint head = *points.GetHead();
    current->MoveCornerPoint(head, head);
    current->SetOffset(was.offset);
  }
}

// ---- rooms --------------------------------------------------------------------

bool CRoomTools::AskAddOrReplace(CQuantoraDoc& doc, bool& replace) {
  // `replace` is reset first, so every return leaves it in a defined state.
  replace = false;
  // An area-only project cannot hold drawn rooms, so the only choice is to discard it or give up.
  if (doc.IsAreaOnly()) {
    if (ShowMessage(kMessageAllDataLost, IUserInterface::OkCancel, IUserInterface::Exclamation) !=
        IUserInterface::IdOk)
      return false;
    replace = true;
    return true;
  }
  // With no systems in the active space there is nothing to replace, so a new room is added
  // without asking.
  if (doc.GetActiveSpace()->GetGridSystems().IsEmpty()) return true;
  if (ShowMessage(kMessageAddOrReplace, IUserInterface::OkCancel, IUserInterface::Exclamation) ==
      IUserInterface::IdOk)
    return true;
  // Declining to add leads to a second question. Only confirming the data loss there turns the
  // request into a replace; cancelling it gives up entirely.
  if (ShowMessage(kMessageAllDataLost, IUserInterface::OkCancel, IUserInterface::Exclamation) !=
      IUserInterface::IdOk)
    return false;
  replace = true;
  return true;
}

void CRoomTools::ClearRooms(CEditController& c) {
  CQuantoraDoc& doc = c.Document();
  CProjectSpace* space = doc.GetActiveSpace();
  // The edited shape is cleared before the systems that own its outline are deleted, so the
  // controller never holds an outline that is gone.
  c.SetEditedShape(nullptr);
  std::vector<CGridSystem*> rooms;
  // The systems are collected into a vector first, so the document deletes them from a separate
  // vector rather than while this loop walks the list.
  for (const auto& system : space->GetGridSystems()) rooms.push_back(system.get());
  doc.DeleteGridSystems(rooms);
  doc.DeleteAllDimLines();
  c.SetMode(CEditController::kIdle);
}

CGridSystem* CRoomTools::AppendSystem(CQuantoraDoc& doc) {
  CGridSystem* system =
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  doc.SetActiveGridSystem(system);
  // Reset leaves the new system with an empty outline; the caller or the edit state gives it
  // corners.
  system->GetRoofShape().Reset();
  return system;
}

CGridSystem* CRoomTools::StartNewPolygon(CEditController& c) {
  CQuantoraDoc& doc = c.Document();
  c.SetEditedShape(nullptr);
  CGridSystem* system = AppendSystem(doc);
  // Kind 1 is the polygonal kind that LeftDown in kNewRoom adds corners to one by one.
  system->GetRoofShape().SetKind(1);
  c.SetMode(CEditController::kNewRoom);
  c.Adapter().Repaint();
  return system;
}

bool CRoomTools::MakeRectangle(CEditController& c, double width, double depth) {
  CGridSystem* system = c.Document().GetActiveGridSystem();
  // Writing the test as `!(width > 0)` also refuses a NaN size, which `width <= 0` would let
  // through.
  if (!system || !(width > 0) || !(depth > 0)) return false;
  if (!drawinglimit::Holds(width) || !drawinglimit::Holds(depth)) return false;
  CRoofShape& room = system->GetRoofShape();
  room.Reset();
  for (const CFPoint& p :
       {CFPoint(0, 0), CFPoint(width, 0), CFPoint(width, -depth), CFPoint(0, -depth)})
    room.AddHead(p);
  room.Normalize();
  room.SetKind(1);
  c.SetEditedShape(&room);
  return true;
}

bool CRoomTools::IsLayoutValid(CQuantoraDoc& doc, const CPolyShape& shape) {
  // A self-crossing outline is refused before anything else, whether it is a room or a column.
  if (!shape.NoEdgeCrossings()) return false;
  CGridSystem* system = doc.GetActiveGridSystem();
  // With no active system there is no room or columns to test against, so only the drawing limit
  // applies.
  if (!system) return drawinglimit::Holds(shape);
  const CPolyShape& room = system->GetRoofShape();
  // When `shape` is the room itself, only the columns are tested below, so a moved room wall that
  // cuts or excludes a column is refused.
  if (&shape != &room) {
    // A column (moved, turned, reshaped as a whole): within the drawing,
    // inside the room and clear of the others. A room's corners are held
    // to the drawing one by one where they are placed.
    if (!drawinglimit::Holds(shape) || !room.NoEdgeCrossings(&shape)) return false;
    for (const auto& corner : shape.GetPointList())
      if (!room.ContainsPoint(*corner)) return false;
    if (TouchesAnotherColumn(*system, shape)) return false;
  }
  return ColumnsStandInRoom(*system);
}

bool CRoomTools::MoveCorner(CQuantoraDoc& doc, CPolyShape& shape, POSITION pos, const CFPoint& p,
                            const std::vector<CDimLine*>* linesAtCorner) {
  if (!shape.IsValidPosition(pos) || !drawinglimit::Holds(p)) return false;
  // The snapshot is taken before any change, because MoveCorner on the shape alters it in place
  // and a refusal must put back the corners, the kind and the selection.
  CShapeSnapshot before(shape);
  const CDPoint old = shape.GetPoint(pos);
  // `old` is passed so that CanMoveCorner can tell the moved corner apart from the others.
  if (!shape.CanMoveCorner(p, &old)) return false;
  shape.MoveCorner(p, pos);
  if (!IsLayoutValid(doc, shape)) {
    before.Restore();
    return false;
  }
  // The selection is looked up again by coordinate, because the move may have left the old
  // position invalid.
  shape.SetCurrentPoint(shape.FindPoint(p));
  // Dimension lines follow only polygonal outlines, and only after the move has been accepted, so
  // a refused move never touches them.
  if (shape.GetKind() == 1) {
    if (linesAtCorner) {
      for (CDimLine* line : *linesAtCorner) line->MoveCornerPoint(old, p);
    } else {
      doc.MoveDimLinesAtPoint(old, p);
    }
  }
  return true;
}

bool CRoomTools::InsertCorner(CQuantoraDoc& doc, CPolyShape& shape, POSITION pos,
                              const CFPoint& p) {
  if (!shape.IsValidPosition(pos) || !drawinglimit::Holds(p)) return false;
  CShapeSnapshot before(shape);
  // The new position is kept so that the inserted corner becomes the selected one if the layout
  // passes.
  const POSITION added = shape.InsertAfter(pos, p);
  if (!IsLayoutValid(doc, shape)) {
    before.Restore();
    return false;
  }
  shape.SetCurrentPoint(added);
  return true;
}

bool CRoomTools::RemoveSelectedCorner(CQuantoraDoc& doc, CPolyShape& shape) {
  // Three corners is the minimum, so removal is refused with a message before any snapshot is
  // taken.
  if (shape.GetPointCount() <= 3) {
    Tell(kMessageMinimumPoints);
    return false;
  }
  const POSITION pos = shape.GetCurrentPoint();
  if (!shape.IsValidPosition(pos)) return false;
  CShapeSnapshot before(shape);
  const CDPoint removed = shape.GetPoint(pos);
  shape.GetPointList().RemoveAt(pos);
  // Without a corner the outline can no longer keep a rectangular or rounded form, so it becomes
  // polygonal. The snapshot restores the old kind on refusal.
  shape.SetKind(1);
  shape.ClearCurrentPoint();
  if (!IsLayoutValid(doc, shape)) {
    before.Restore();
    Tell(kMessageNotIntersected);
    return false;
  }
  // Dimension lines at the removed corner are deleted only once the removal is final. Relayout
  // runs before Commit so that the undo step includes the new layout.
  doc.DeleteDimLinesAtPoint(removed);
  Relayout(doc);
  Commit(doc);
  return true;
}

bool CRoomTools::RotateColumn(CEditController& c, int angle) {
  CColumnRotation rotation(c.Document(), &c);
  if (!rotation.HasColumn()) return false;
  // A rotation that is not accepted is cancelled explicitly, which puts the column and its lines
  // back.
  if (rotation.Accept(angle)) return true;
  rotation.Cancel();
  return false;
}

bool CRoomTools::DeleteColumn(CEditController& c) {
  CQuantoraDoc& doc = c.Document();
  CGridSystem* system = doc.GetActiveGridSystem();
  CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
  if (!column) return false;
  // The column's dimension lines are deleted while the column still exists, because they are found
  // from its points.
  doc.DeleteDimLinesAtPoints(column);
  // The edited shape is cleared so the controller is not left pointing at the deleted column.
  if (c.EditedShape() == column) c.SetEditedShape(nullptr);
  system->GetColumns().DeleteSelected();
  Relayout(doc);
  Commit(doc);
  return true;
}

bool CRoomTools::NewAreaOnly(CEditController& c, const AreaOnlyHooks& hooks) {
  CQuantoraDoc& doc = c.Document();
  // The confirmation is asked only when there is something to lose: existing systems, or an
  // area-only project already open.
  if ((!doc.GetActiveSpace()->GetGridSystems().IsEmpty() ||
       c.Mode() == CEditController::kAreaOnly) &&
      ShowMessage(kMessageAllDataLost, IUserInterface::OkCancel, IUserInterface::Exclamation) !=
          IUserInterface::IdOk)
    return false;
  ClearRooms(c);
  AppendSystem(doc);
  c.SetMode(CEditController::kAreaOnly);
  // Showing the text results and locking the splitter always go together; the lock hook is
  // optional.
  const auto showText = [&](bool on) {
    doc.SetTextResultsMode(on ? 1 : 0);
    if (hooks.lockSplitter) hooks.lockSplitter(on);
  };
  // When a start-up choice is pending, the new system is left for the start-up handling, and
  // nothing is committed here.
  if (hooks.startUpPending && hooks.startUpPending()) {
    showText(true);
    return true;
  }
  // A missing runGrid hook counts as a cancelled dialog. The freshly made system is cleared again,
  // and the project is left empty and idle.
  if (!hooks.runGrid || hooks.runGrid() != IUserInterface::IdOk) {
    ClearRooms(c);
    c.SetMode(CEditController::kIdle);
    c.Adapter().Repaint();
    return false;
  }
  showText(true);
  Commit(doc);
  c.Adapter().Repaint();
  return true;
}

CColumn* CRoomTools::StartPolygonColumn(CEditController& c) {
  CQuantoraDoc& doc = c.Document();
  // With no active system but exactly one in the document, that one is activated, so the tool
  // works without a prior double-click.
  if (!doc.GetActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return nullptr;
  // A new column already being drawn is given up before the new one starts, so at most one column
  // is drawn at a time.
  if (c.Mode() == CEditController::kNewColumn) c.GiveUpTool();
  c.EnterMode(CEditController::kNewColumn);
  // The column is added as kind 1, so the clicks of kNewColumn go to AddCorner one by one.
  CColumn* column = system->GetColumns().AddColumn(1);
  column->Reset();
  column->SetKind(1);
  c.SetEditedShape(column);
  c.Adapter().Repaint();
  return column;
}

bool CRoomTools::ColumnFits(CQuantoraDoc& doc, CColumn& column) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return false;
  CColumns& columns = system->GetColumns();
  CColumn* selected = columns.GetSelected();
  // The selection is cleared during the test and put back afterwards whatever the result, so the
  // caller sees the same selected column.
  columns.SetSelected(nullptr);
  const bool fits = ::ColumnFits(*system, column);
  columns.SetSelected(selected);
  return fits;
}

bool CRoomTools::ConvertToPolygon(CEditController& c) {
  CPolyShape* shape = c.EditedShape();
  if (!shape) return false;
  shape->SetKind(1);
  return true;
}

CColumn* CRoomTools::NewColumnOf(CQuantoraDoc& doc, const CPolyShape& outline) {
  CGridSystem* system = doc.GetActiveGridSystem();
  CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
  // The outline belongs to a column only if it is the very object that is selected; any other
  // outline, including the room's, gives null.
  return column == &outline ? column : nullptr;
}

bool CRoomTools::AddTypedCorner(CEditController& c, CPolyShape& outline, const CFPoint& p) {
  if (!drawinglimit::Holds(p)) return false;
  // The first corner is taken where it is typed; later ones through the
  // tracking point, which a click with the dialog open takes.
  if (!outline.IsEmpty()) outline.SetTrackingPoint(p);
  c.ClickAt(p);
  c.Adapter().Repaint();
  return true;
}

bool CRoomTools::FinishOutline(CEditController& c, CPolyShape& outline) {
  CQuantoraDoc& doc = c.Document();
  // The corner count and the drawing limit are checked before Normalize, so a refused outline is
  // left exactly as drawn.
  if (outline.GetPointCount() < 3) {
    Tell(CPolyShape::kMessageAddOnePoint);
    return false;
  }
  if (!drawinglimit::Holds(outline)) {
    TellTooFar();
    return false;
  }
  outline.Normalize();
  if (CColumn* column = NewColumnOf(doc, outline)) {
    CColumns& columns = doc.GetActiveGridSystem()->GetColumns();
    // A column inside another is deleted but still ends the outline (true). A column through a
    // wall returns false and stays open for correction.
    if (TouchesAnotherColumn(*doc.GetActiveGridSystem(), *column)) {
      // A column inside another one is not kept.
      Tell(kMessageColumnInside);
      columns.DeleteSelected();
    } else if (!ColumnFits(doc, *column)) {
      Tell(kMessageLinesIntersected);
      return false;
    }
    c.SetEditedShape(nullptr);
    Relayout(doc);
  } else if (doc.GetSettings().GetAutoDimension() != 0) {
    CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
    outline.CreateWallDimensions(lines);
  }
  return true;
}

void CRoomTools::AbandonOutline(CEditController& c, CPolyShape& outline) {
  CQuantoraDoc& doc = c.Document();
  // A column being drawn is the selected one, so DeleteSelected removes exactly that column.
  if (NewColumnOf(doc, outline)) {
    c.SetEditedShape(nullptr);
    doc.GetActiveGridSystem()->GetColumns().DeleteSelected();
    return;
  }
  outline.Reset();
  // The system is deleted only when the emptied outline is the active system's room, so an outline
  // owned elsewhere is merely emptied.
  if (CGridSystem* system = doc.GetActiveGridSystem();
      system && &system->GetRoofShape() == &outline)
    doc.DeleteGridSystem(system);
}

void CRoomTools::Commit(CQuantoraDoc& doc) {
  // The checkpoint is taken first, so the undo step holds the finished state before views are
  // updated.
  doc.CheckPoint();
  doc.SetModifiedAndUpdate();
}

// ---- clipboard -----------------------------------------------------------------

CColumnClipboard& CColumnClipboard::Instance() {
  // A function-local static, so the copied column persists across documents and edit modes until
  // Clear.
  static CColumnClipboard clipboard;
  return clipboard;
}

void CColumnClipboard::Clear() {
  m_copied.reset();
  m_pasted.reset();
}

bool CColumnClipboard::Copy(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
  // An empty selected column is not copied, so HasColumn is true only for a column with corners.
  if (!column || column->IsEmpty()) return false;
  m_copied = std::make_unique<CColumn>(*column);
  // The copy carries no selected corner.
  m_copied->ClearCurrentPoint();
  return true;
}

bool CColumnClipboard::Cut(CEditController& c) {
  // Deletion runs only after a successful copy; `&&` short-circuits when nothing was selected.
  return Copy(c.Document()) && CRoomTools::DeleteColumn(c);
}

bool CColumnClipboard::BeginPaste() {
  if (!m_copied) return false;
  // Each paste works on its own copy, so m_copied stays available for later pastes.
  m_pasted = std::make_unique<CColumn>(*m_copied);
  return true;
}

void CColumnClipboard::MovePasted(const CFPoint& p) {
  if (!m_pasted) return;
  if (m_pasted->IsEmpty()) return;
  // The minimum is taken separately per axis, so the reference point may not be a corner. For
  // example, with corners (100,300) and (400,200) it is (100,200).
  CFPoint min = m_pasted->GetFirstPoint();
  for (const auto& corner : m_pasted->GetPointList()) {
    min.x = std::min(min.x, corner->x);
    min.y = std::min(min.y, corner->y);
  }
  // Translate subtracts its offset.
  m_pasted->Translate(CFPoint(double(min.x) - p.x, double(min.y) - p.y));
}

bool CColumnClipboard::PlacePasted(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!m_pasted || !system || !ColumnFits(*system, *m_pasted)) return false;
  // The column is created with the pasted kind, and the corners are then copied one by one into
  // the new model column.
  CColumn* column = system->GetColumns().AddColumn(m_pasted->GetKind());
  for (const auto& corner : m_pasted->GetPointList())
    column->GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
  column->Normalize();
  // The loose column is discarded once its corners are in the model, before the final room check.
  m_pasted.reset();
  // A column that fits on its own but leaves the system's columns invalid as a whole is deleted
  // again, and the paste reports failure.
  if (!ColumnsStandInRoom(*system)) {
    system->GetColumns().DeleteSelected();
    return false;
  }
  Relayout(doc);
  CRoomTools::Commit(doc);
  return true;
}

// ---- edit states ---------------------------------------------------------------

bool CNewRoomState::LeftDown(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (!system) return true;
  CRoofShape& room = system->GetRoofShape();
  CFPoint p = point;
  // While the new-shape dialog is open, every corner after the first is taken from the tracking
  // point, not from where the click landed.
  if (!room.IsEmpty() && c.Adapter().HasNewShapeDialog()) p = room.GetTrackingPoint();
  if (!drawinglimit::Holds(p)) {
    TellTooFar();
    return true;
  }
  if (room.IsEmpty()) {
    c.SetEditedShape(&room);
    // The first corner becomes the coordinate origin for the corners that follow.
    c.SetCoordinateOrigin(p);
    room.SetTrackingPoint(p);
  } else {
    // New corners go to the head of the list, so the tail is the first corner. For clicks A, B and
    // C the list reads C, B, A.
    const CDPoint first = *room.GetPointList().GetTail();
    // Closing needs at least three corners and a closing edge that CanMoveCorner accepts;
    // otherwise the click falls through.
    if (p == first && room.GetPointCount() >= 3 && room.CanMoveCorner(first, &first)) {
      // Closing on the first corner: the dialog finishes, or without one the
      // outline is done here.
      if (c.Adapter().HasNewShapeDialog()) {
        c.Adapter().FinishNewShapeDialog();
      } else {
        room.Normalize();
        c.OutlineFinished();
      }
      c.Adapter().Repaint();
      return true;
    }
  }
  // The first corner again, when the outline cannot close there, adds no
  // second copy of it.
  const bool onFirst = !room.IsEmpty() && p == CFPoint(*room.GetPointList().GetTail());
  // A corner whose new edge would cross the outline is refused with a message, and the outline is
  // kept as it was.
  if (!onFirst && room.CanMoveCorner(p, nullptr)) {
    room.AddHead(p);
    room.SetTrackingPoint(p);
  } else {
    Tell(CRoomTools::kMessageLinesIntersected);
  }
  c.Adapter().Repaint();
  return true;
}

bool CNewRoomState::Move(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (!system || system->GetRoofShape().IsEmpty()) return false;
  CRoofShape& room = system->GetRoofShape();
  // The head is the last corner placed. If the hook keeps the pointer, the tracking point is left
  // for the dialog to set.
  const bool kept = onPointer && onPointer(*room.GetPointList().GetHead(), point);
  if (!kept) room.SetTrackingPoint(point);
  c.Adapter().Repaint();
  return true;
}

void CNewRoomState::DoubleClick(CEditController& c, const CFPoint& point) {
  (void)c;
  (void)point;
}

IEditAdapter::Menu CNewRoomState::RightDown(CEditController& c, const CFPoint& point) {
  // An annotation's own menu takes precedence over closing the outline.
  if (const auto menu = c.AnnotationMenu()) return *menu;
  const CPolyShape* edited = c.EditedShape();
  // With nothing drawn yet, the right button gives the ordinary context menu instead of closing.
  if (!edited || edited->IsEmpty()) return c.ContextMenuAt(point);
  c.CloseNewRoomOutline();
  return IEditAdapter::Menu::None;
}

const CPolyShape* CNewRoomState::SnapCorners(const CEditController& c) const {
  return c.EditedShape();
}

void CNewColumnState::Span(CColumn& column, const CFPoint& point) const {
  // The outline is rebuilt from the anchor on every call, so repeated moves never add corners.
  column.RemoveAllPoints();
  column.AddHead(m_anchor);
  if (column.GetKind() == 2) {
    column.MakeEllipse(m_anchor, point, true);
    return;
  }
  column.MakeRectangle(point);
}

bool CNewColumnState::LeftDown(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (!system) return true;
  CColumns& columns = system->GetColumns();
  CColumn* column = columns.GetSelected();
  // A polygonal column being edited takes each click as a new corner.
  if (column && column->GetKind() == 1 && c.EditedShape() == column)
    return AddCorner(c, *column, point);
  // The first press creates the column of the current `kind` only if its corner lies in the room
  // and clear of other columns.
  if (!column || c.EditedShape() != column) {
    if (!FirstCornerFits(c, point, false)) return true;
    column = columns.AddColumn(kind);
    column->AddHead(point);
    m_anchor = point;
    c.SetEditedShape(column);
    return true;
  }
  Span(*column, point);
  column->Normalize();
  // The selection is cleared during the test, as in CRoomTools::ColumnFits, and put back before
  // the result is acted on.
  columns.SetSelected(nullptr);
  const bool fits = column->GetPointCount() >= 3 && ColumnFits(*system, *column);
  columns.SetSelected(column);
  // A refused span keeps the column and the mode, so the next press can try another size.
  if (!fits) {
    Tell(CRoomTools::kMessageLinesIntersected);
    return true;
  }
  c.SetEditedShape(nullptr);
  Relayout(c.Document());
  CRoomTools::Commit(c.Document());
  c.SetMode(CEditController::kIdle);
  c.Adapter().Repaint();
  return true;
}

bool CNewColumnState::AddCorner(CEditController& c, CColumn& column, const CFPoint& point) {
  CFPoint p = point;
  if (!column.IsEmpty() && c.Adapter().HasNewShapeDialog()) p = column.GetTrackingPoint();
  if (!drawinglimit::Holds(p)) {
    TellTooFar();
    return true;
  }
  if (!column.IsEmpty()) {
    const CDPoint first = *column.GetPointList().GetTail();
    if (p == CFPoint(first) && column.GetPointCount() >= 3) {
      // Closing on the first corner ends the column as the dialog's Finish.
      if (c.Adapter().HasNewShapeDialog()) {
        c.Adapter().FinishNewShapeDialog();
      } else {
        column.Normalize();
        CColumns& columns = c.ActiveSystem()->GetColumns();
        // This closing path repeats FinishOutline's test order: deletion inside another column,
        // refusal through a wall.
        if (TouchesAnotherColumn(*c.ActiveSystem(), column)) {
          // A column inside another one is not kept.
          Tell(CRoomTools::kMessageColumnInside);
          columns.DeleteSelected();
        } else if (!CRoomTools::ColumnFits(c.Document(), column)) {
          Tell(CRoomTools::kMessageLinesIntersected);
          return true;
        }
        c.SetEditedShape(nullptr);
        Relayout(c.Document());
        c.OutlineFinished();
      }
      c.Adapter().Repaint();
      return true;
    }
  }
  if (column.IsEmpty()) {
    // An empty column judges its first corner as FirstCornerFits does, with `started` set because
    // the column already exists.
    if (!FirstCornerFits(c, p, true)) return true;
  } else if (CColumns& columns = c.ActiveSystem()->GetColumns(); columns.FindOnOutline(p, false)) {
    Tell(CRoomTools::kMessageColumnInColumn);
    c.Adapter().Repaint();
    return true;
  }
  // Each later corner must keep the outline free of crossings and lie inside the room.
  if (column.CanMoveCorner(p, nullptr) && c.ActiveSystem()->GetRoofShape().ContainsPoint(p)) {
    column.AddHead(p);
    column.SetTrackingPoint(p);
  } else {
    Tell(CRoomTools::kMessageLinesIntersected);
  }
  c.Adapter().Repaint();
  return true;
}

bool CNewColumnState::FirstCornerFits(CEditController& c, const CFPoint& point, bool started) {
  CGridSystem* system = c.ActiveSystem();
  if (!drawinglimit::Holds(point)) {
    TellTooFar();
    return false;
  }
  // A click outside the room ends the tool instead of only refusing the corner.
  if (!system->GetRoofShape().ContainsPoint(point)) {
    // Outside the room the tool ends (a column started empty goes with it).
    if (started)
      c.CancelTool();
    else
      c.SetMode(CEditController::kIdle);
    Tell(CRoomTools::kMessageColumnOutsideRoom);
    return false;
  }
  if (system->GetColumns().FindOnOutline(point, false)) {
    Tell(CRoomTools::kMessageColumnInColumn);
    return false;
  }
  return true;
}

bool CNewColumnState::Move(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
  if (!column || c.EditedShape() != column) return false;
  // A polygonal column only moves its tracking point; the other kinds are re-spanned from the
  // anchor on every move.
  if (column->GetKind() == 1) {
    if (column->IsEmpty()) return false;
    const bool kept = onPointer && onPointer(*column->GetPointList().GetHead(), point);
    if (!kept) column->SetTrackingPoint(point);
    c.Adapter().Repaint();
    return true;
  }
  Span(*column, point);
  c.Adapter().Repaint();
  return true;
}

bool CNewColumnState::EscCancels(const CEditController& c) const {
  return !c.Adapter().HasNewShapeDialog();
}

void CNewColumnState::DoubleClick(CEditController& c, const CFPoint& point) {
  (void)c;
  (void)point;
}

IEditAdapter::Menu CNewColumnState::RightDown(CEditController& c, const CFPoint& point) {
  (void)point;
  if (const auto menu = c.AnnotationMenu()) return *menu;
  c.CloseNewColumn();
  return IEditAdapter::Menu::None;
}

void CNewColumnState::Cancel(CEditController& c) {
  CGridSystem* system = c.ActiveSystem();
  // Only the column this state is drawing is deleted, and only if one is edited; a selected column
  // that is not being edited survives the cancel.
  if (system && system->GetColumns().GetSelected() == c.EditedShape() && c.EditedShape())
    system->GetColumns().DeleteSelected();
  c.SetEditedShape(nullptr);
}

bool CMoveColumnState::LeftDown(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (!system || !system->GetColumns().GetSelected()) return true;
  CColumns& columns = system->GetColumns();
  // The first click stores a copy of the column where it stood and starts the drag from the
  // clicked reference point.
  if (!columns.IsDragging()) {
    m_start = *columns.GetSelected();
    columns.BeginDrag(point);
    c.Adapter().ShowHint(CRoomTools::kHintMoveColumn);
    return true;
  }
  columns.DragTo(point);
  const CDPoint from = m_start.GetFirstPoint();
  const CDPoint to = columns.GetSelected()->GetFirstPoint();
  // The offset is taken between the first points before and after the drag. For example,
  // (1000,2000) moved to (1500,1800) gives (500,-200).
  const CFPoint offset(double(to.x) - from.x, double(to.y) - from.y);
  if (const int refusal = PlaceRefusal(*system, *columns.GetSelected(), c.Document())) {
    // The drag goes on from the refused place.
    c.Adapter().Repaint();
    Tell(refusal);
    return true;
  }
  // The drag ends only after the place is accepted. The dimension lines are found at the start
  // outline's points and moved by the same offset.
  columns.EndDrag();
  c.Document().MoveDimLinesWithPoints(&m_start, offset);
  Relayout(c.Document());
  CRoomTools::Commit(c.Document());
  c.SetMode(CEditController::kIdle);
  c.Adapter().Repaint();
  return true;
}

void CMoveColumnState::Enter(CEditController& c) {
  c.Adapter().ShowHint(CRoomTools::kHintReferencePoint);
}

bool CMoveColumnState::Move(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (!system || !system->GetColumns().IsDragging()) return false;
  system->GetColumns().DragTo(point);
  c.Adapter().Repaint();
  return true;
}

void CMoveColumnState::Cancel(CEditController& c) {
  if (CGridSystem* system = c.ActiveSystem()) {
    // CancelDrag comes first so the column returns to where the drag began; EndDrag then leaves
    // the drag state.
    system->GetColumns().CancelDrag();
    system->GetColumns().EndDrag();
  }
}

bool CPasteColumnState::LeftDown(CEditController& c, const CFPoint& point) {
  CColumnClipboard& clipboard = CColumnClipboard::Instance();
  clipboard.MovePasted(point);
  CGridSystem* system = c.ActiveSystem();
  const CPolyShape* pasted = clipboard.Pasted();
  // The column is tested at the clicked place: with no corner in the room it is refused, and the
  // paste goes on.
  if (system && pasted && !pasted->IsEmpty() && !HasCornerInRoom(*system, *pasted)) {
    Tell(CRoomTools::kMessageOutOfShape);
    return true;
  }
  // Any other refusal keeps the paste state, so the user can click again elsewhere.
  if (!clipboard.PlacePasted(c.Document())) {
    Tell(CRoomTools::kMessageLinesIntersected);
    return true;
  }
  c.SetMode(CEditController::kIdle);
  c.Adapter().Repaint();
  return true;
}

bool CPasteColumnState::Move(CEditController& c, const CFPoint& point) {
  CColumnClipboard::Instance().MovePasted(point);
  c.Adapter().Repaint();
  return true;
}

void CPasteColumnState::Enter(CEditController& c) {
  c.Adapter().ShowHint(CRoomTools::kHintReferencePoint);
}

void CPasteColumnState::Cancel(CEditController& c) {
  (void)c;
  // Only the loose column is dropped; the copied column stays for a later paste.
  CColumnClipboard::Instance().CancelPaste();
}
