#pragma once
// The room outline and column tools of the drawing view: the operations the
// commands and dialogs call on the model, and the edit states that turn the
// controller's model points into outlines and columns. A refused change
// leaves the outline exactly as it was.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/projectspace.h"
#include "geometry/fpoint.h"
#include "geometry/polyshape.h"
#include "platform/pointerindexmap.h"
#include "view/editstate.h"

class CColumn;
class CEditController;
class CGridSystem;
class CQuantoraDoc;

// An outline as it was, to put back exactly: corners with their flags, kind
// and selected corner.
class CShapeSnapshot {
 public:
  explicit CShapeSnapshot(CPolyShape& shape);
  void Restore();

 private:
  CPolyShape& m_shape;
  int32_t m_kind;
  std::vector<CDPoint> m_corners;
  int m_current = -1;
};

// The measured points and offsets of a space's dimension lines as they were;
// Restore puts back every line of the list whose points moved since (lines
// deleted or added meanwhile are not its business). Each line is found by
// its address, so that a plan of many lines is put back in a time that
// grows with their number, not with its square; a line made since at the
// address of one deleted is told apart by its serial number.
class CDimLineSnapshot {
 public:
  explicit CDimLineSnapshot(CProjectSpace::DimLineList& lines);
  // Only the lines that hold a point at `corner` (within the 1 mm a line
  // finds its points in): the lines a move of that corner takes along. No
  // line when `corner` is null. Every line of the list, in its order, is
  // appended to `walked` when given.
  CDimLineSnapshot(CProjectSpace::DimLineList& lines, const CFPoint* corner,
                   std::vector<CDimLine*>* walked = nullptr);
  // The same, with the lines of the list looked at in `walked`: the list's
  // lines in its order, as a walk of it gave them, none added or dropped
  // since (a vector is read far faster than a long list).
  CDimLineSnapshot(CProjectSpace::DimLineList& lines, const CFPoint& corner,
                   const std::vector<CDimLine*>& walked);
  void Restore();
  // The lines taken, in the list's order.
  std::vector<CDimLine*> Lines() const;
  // Adds the lines of `other` that this one has not taken yet, as `other`
  // took them: what a line was before the first of several moves. Only
  // lines made before `madeBefore` (what CDimLine::NextSerial() gave).
  void Keep(const CDimLineSnapshot& other, uint64_t madeBefore);

 private:
  // Every line in the list's order, its points side by side in one array:
  // taking them costs a walk of the list and no allocation a line, as a
  // corner's move in a large plan takes them once or twice.
  struct Line {
    CDimLine* line;
    uint64_t serial;
    int32_t offset;
    uint32_t first;
    uint32_t count;
  };
  void Take(CDimLine& line);

  CProjectSpace::DimLineList& m_list;
  std::vector<Line> m_lines;
  std::vector<CDPoint> m_points;
  CPointerIndexMap m_kept;  // the lines kept, when kept one by one
};

class CRoomTools {
 public:
  // Messages.
  static constexpr int kMessageAllDataLost = 138;
  static constexpr int kMessageAddOrReplace = 18466;
  static constexpr int kMessageLinesIntersected = 18455;
  static constexpr int kMessageMinimumPoints = 18459;
  static constexpr int kMessageNotIntersected = 32906;
  static constexpr int kMessageColumnInside = 18464;
  static constexpr int kMessageColumnOutsideRoom = 18517;
  static constexpr int kMessageColumnInColumn = 18518;
  static constexpr int kMessageOutOfShape = 17684;
  // Status bar hints of the column tools.
  static constexpr int kHintReferencePoint = 18472;
  static constexpr int kHintMoveColumn = 18468;
  // The rectangle a new rectangular room starts with, mm.
  static constexpr double kDefaultWidth = 5000.0;
  static constexpr double kDefaultDepth = 4000.0;

  // Asks whether a new room is added to the present ones (TRUE, also when
  // there are none) or replaces them (`replace` set); FALSE when the user
  // gave up.
  static bool AskAddOrReplace(CQuantoraDoc& doc, bool& replace);
  // Every room, column and dimension line of the project goes.
  static void ClearRooms(CEditController& c);
  // A new ceiling system at the end of the active space, made active, with
  // an empty outline.
  static CGridSystem* AppendSystem(CQuantoraDoc& doc);

  // A new polygonal room: a new system whose outline the clicks of edit
  // mode kNewRoom draw.
  static CGridSystem* StartNewPolygon(CEditController& c);
  // The outline of the active system becomes the w x h rectangle hanging
  // right and down from the origin; FALSE (nothing changed) for a size of 0
  // or less, one beyond the drawing or without an active system.
  static bool MakeRectangle(CEditController& c, double width, double depth);

  // Moves the corner at `pos` of `shape` to `p`; inserts a corner at `p`
  // after `pos`; removes the selected corner. Each is tested against the
  // drawing's limit, the outline's own walls, the room outline and the
  // columns; refused, the
  // outline is put back as it was and FALSE returned (the caller tells the
  // user).
  // A polygon's corner takes along the dimension lines at it: those of
  // `linesAtCorner` when the caller found them beforehand, else those the
  // document finds.
  static bool MoveCorner(CQuantoraDoc& doc, CPolyShape& shape, CPolyShape::POSITION pos,
                         const CFPoint& p, const std::vector<CDimLine*>* linesAtCorner = nullptr);
  static bool InsertCorner(CQuantoraDoc& doc, CPolyShape& shape, CPolyShape::POSITION pos,
                           const CFPoint& p);
  // Remove with its messages: 18459 "At least the minimum number of points
  // has to be set." below four corners, 32906 "The lines do not intersect."
  // when refused.
  static bool RemoveSelectedCorner(CQuantoraDoc& doc, CPolyShape& shape);
  // Whether the active system's outline and columns are consistent; a
  // column must lie within the drawing as well.
  static bool IsLayoutValid(CQuantoraDoc& doc, const CPolyShape& shape);

  // The selected column turned by `angle` degrees about its centre, its
  // dimension lines with it; refused: put back, FALSE.
  static bool RotateColumn(CEditController& c, int angle);
  // Deletes the selected column and its dimension lines.
  static bool DeleteColumn(CEditController& c);

  // The area-only project: the room is given by its area alone in the
  // "Grid & Panels" dialog and the results are shown as text.
  struct AreaOnlyHooks {
    // TRUE when a start-up choice of a predefined system is pending (the
    // dialog is then left to the start-up handling).
    std::function<bool()> startUpPending;
    // Runs "Grid & Panels" for the new system; its result (1 = OK).
    std::function<int()> runGrid;
    // Locks or unlocks the splitter between drawing and results.
    std::function<void(bool)> lockSplitter;
  };
  // FALSE when the user kept the old content or the dialog was not OK.
  static bool NewAreaOnly(CEditController& c, const AreaOnlyHooks& hooks);

  // A new polygonal column whose corners the clicks of edit mode kNewColumn (or the
  // new-shape dialog) add: appended to the active system, selected and
  // edited. An unfinished new column goes first. Null without a system.
  static CColumn* StartPolygonColumn(CEditController& c);
  // Whether `column` of the active system may stand where it is: inside the
  // room, clear of its walls and of the other columns.
  static bool ColumnFits(CQuantoraDoc& doc, CColumn& column);

  // The edited outline becomes polygonal, so each corner of a rectangular
  // or rounded column moves by itself; FALSE without an edited outline.
  static bool ConvertToPolygon(CEditController& c);

  // The outline the new-shape dialog draws, corner by corner. The column
  // of the active system whose outline `outline` is (null: a room's).
  static CColumn* NewColumnOf(CQuantoraDoc& doc, const CPolyShape& outline);
  // A typed corner goes in as a click there would put it, once; the first
  // corner of an outline too. FALSE (nothing changed, nothing told) for a
  // corner beyond the drawing.
  static bool AddTypedCorner(CEditController& c, CPolyShape& outline, const CFPoint& p);
  // Finish: the outline is normalised and ends. Below three corners it is
  // refused with 18458 "You have to add one more point." A column inside
  // another one is deleted with 18464 "The column you have created lies
  // inside another column. This is not allowed."; one through the room's walls or outside the room
  // is refused with 18455 "The lines intersect." so the user may correct it; a kept column is laid
  // out around. A room gets its wall dimensions when they are automatic. FALSE: the outline goes
  // on.
  static bool FinishOutline(CEditController& c, CPolyShape& outline);
  // Close without Finish: a column being drawn is deleted; a room's outline
  // is emptied and its ceiling system deleted.
  static void AbandonOutline(CEditController& c, CPolyShape& outline);

  // Undo step and modified flag after a finished change.
  static void Commit(CQuantoraDoc& doc);
};

// Copy, cut and paste of a column. What was copied stays here; a paste
// makes a loose column that follows the pointer and joins the model only
// when it is placed where a column may stand.
class CColumnClipboard {
 public:
  static CColumnClipboard& Instance();
  bool HasColumn() const { return m_copied != nullptr; }
  void Clear();
  // The selected column of the active system is copied; FALSE without one.
  bool Copy(CQuantoraDoc& doc);
  // Copy and delete; one undo step.
  bool Cut(CEditController& c);
  // The loose column being pasted, or null.
  CColumn* Pasted() const { return m_pasted.get(); }
  // Starts a paste: a loose copy of the copied column; FALSE when nothing
  // was copied.
  bool BeginPaste();
  // The loose column's lowest corner goes to `p`.
  void MovePasted(const CFPoint& p);
  // The loose column joins the active system when it fits (one undo step);
  // FALSE and nothing changed otherwise.
  bool PlacePasted(CQuantoraDoc& doc);
  void CancelPaste() { m_pasted.reset(); }

 private:
  std::unique_ptr<CColumn> m_copied;
  std::unique_ptr<CColumn> m_pasted;
};

// Edit mode kNewRoom: each click adds a corner; a click on the first corner closes
// the outline.
class CNewRoomState : public CEditState {
 public:
  // Told of each pointer move with the last corner; returns TRUE while the
  // new-shape dialog keeps its own cursor point (its mouse is disabled).
  std::function<bool(const CFPoint& last, const CFPoint& pointer)> onPointer;

  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  // The double click selects nothing; the right button closes the outline.
  void DoubleClick(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Menu RightDown(CEditController& c, const CFPoint& point) override;
  // No outline to delete or dimension, no item dialogs while it is drawn;
  // a zoom window may suspend it.
  CModeCommands Commands(const CEditController&) const override {
    return CModeCommands::kZoomWindow;
  }
  const CPolyShape* SnapCorners(const CEditController& c) const override;
};

// Edit mode kNewColumn: a rectangular (kind 0) or rounded (kind 2) column spanned
// from a press to a second press.
class CNewColumnState : public CEditState {
 public:
  // The kind the next column gets (1: the corners one by one).
  int kind = 0;
  // Polygonal columns: told of each pointer move with the last corner;
  // TRUE while the new-shape dialog keeps its own cursor point.
  std::function<bool(const CFPoint& last, const CFPoint& pointer)> onPointer;

  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  void Cancel(CEditController& c) override;
  // Esc gives the column up unless the new-shape dialog draws it (its Close
  // does).
  bool EscCancels(const CEditController& c) const override;
  // No item dialogs while the column is drawn; its kind's command checked; a
  // zoom window may suspend it.
  CModeCommands Commands(const CEditController&) const override {
    return CModeCommands::kOutlineCommands | CModeCommands::kNewColumnTool |
           CModeCommands::kZoomWindow;
  }
  // The double click selects nothing; the right button closes a polygonal
  // column.
  void DoubleClick(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Menu RightDown(CEditController& c, const CFPoint& point) override;

 private:
  void Span(CColumn& column, const CFPoint& point) const;
  bool AddCorner(CEditController& c, CColumn& column, const CFPoint& point);
  // The first corner of a column at `point`: outside the room it ends the
  // tool (18517 "You can insert a column only in the active shape. ..."), on
  // or in another column it is refused (18518 "A column cannot lie inside
  // another column."). `started`:
  // the (empty) column being drawn exists already and goes with the tool.
  bool FirstCornerFits(CEditController& c, const CFPoint& point, bool started);
  CFPoint m_anchor;  // the first press
};

// Edit mode kMoveColumn: the selected column follows the pointer from the first
// click to the second; a place it cannot stand at is refused and the drag
// goes on.
class CMoveColumnState : public CEditState {
 public:
  void Enter(CEditController& c) override;
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  void Cancel(CEditController& c) override;
  bool EscCancels(const CEditController&) const override { return true; }

 private:
  CPolyShape m_start;  // the column where the move began
};

// Edit mode kPasteColumns: the loose pasted column follows the pointer until a click
// places it.
class CPasteColumnState : public CEditState {
 public:
  void Enter(CEditController& c) override;
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  void Cancel(CEditController& c) override;
  bool EscCancels(const CEditController&) const override { return true; }
  // No menu while the column is being placed.
  IEditAdapter::Menu RightDown(CEditController&, const CFPoint&) override {
    return IEditAdapter::Menu::None;
  }
};
