#pragma once
// The point edit of one corner of the edited outline, without its window:
// the selected corner moves, or a corner is inserted after it, by a typed
// displacement (Apply, OK) or with the mouse (Use Mouse: edit mode kPointEdit, whose
// state hands the pointer to the edit). A place that the outline, the room
// or the columns refuse leaves the outline as it was; Cancel puts the
// outline and its dimension lines back as they were when the edit began.

#include <QString>
#include <functional>
#include <optional>

#include "geometry/polyshape.h"
#include "view/editstate.h"
#include "view/roomtools.h"
#include "view/shapedialogmodels.h"

class CEditController;

class CPointEdit {
 public:
  // What the edit does: move the corner; insert a corner after it (none
  // inserted yet); the inserted corner is being placed.
  enum Step { kMove = 0, kInsertPending = 1, kInserted = 2 };

  // Edits the selected corner of `shape` (the document's edited outline).
  CPointEdit(CEditController& c, CPolyShape& shape, bool insert, int unit);

  CDlgEditCeilingsModel& Form() { return m_form; }
  const CDlgEditCeilingsModel& Form() const { return m_form; }
  int GetStep() const { return m_step; }
  CPolyShape& Shape() { return m_shape; }
  // The edit mode when the edit began, given back when it ends by OK.
  int EntryMode() const { return m_entryMode; }
  bool IsUsingMouse() const { return m_mouse; }
  // Ended by OK, Cancel or the click of the mouse.
  bool IsEnded() const { return m_ended; }

  // Apply: the corner goes to the typed displacement (an insert with both
  // offsets 0 inserts nothing); FALSE and message 18455 "The lines
  // intersect." when refused, or the drawing's limit when the corner would
  // lie beyond it.
  bool Apply();
  // OK: Apply, then the edit is finished: the outline normalised, its
  // dimension lines brought up to date, the grid laid out again, one undo
  // step. FALSE (the edit goes on) when the place is refused.
  bool Accept();
  // Cancel: everything as it was when the edit began; idle.
  void Cancel();
  // Use Mouse checked or cleared. Checked: a pending insert inserts its
  // corner now (also at offset 0), edit mode kPointEdit and the pointer on the
  // corner. Cleared: the edit mode it began in. FALSE (nothing changed, the
  // user told why) when the pending corner would lie beyond the drawing.
  bool UseMouse(bool on);

  // Edit mode kPointEdit: the pointer moved to `p` (snapped): the fields show it and
  // the corner follows where it may stand.
  void PointerMoved(const CFPoint& p);
  // Edit mode kPointEdit: a click at `p` places the corner and finishes the
  // edit (TRUE); refused, message 18455 "The lines intersect." and the mouse
  // goes on (FALSE).
  bool PointerClicked(const CFPoint& p);

  // The window shows the fields again.
  std::function<void()> onShow;
  // The edit ended; the window closes (TRUE: accepted).
  std::function<void(bool accepted)> onEnd;

 private:
  // The corner (or, for a rounded column, the ellipse) to `p`; FALSE and
  // nothing changed when refused: by the outline, the room or the columns,
  // or by the layout of the ceiling system (the refusal is kept).
  bool MoveTo(const CFPoint& p);
  // MoveTo without the layout's say; the lines at the corner, when found
  // beforehand, go along.
  bool Place(const CFPoint& p, const std::vector<CDimLine*>* linesAtCorner);
  // Why the layout would refuse the system as it stands; empty when not.
  QString LayoutRefusal() const;
  // The message of the last refusal: the layout's, else 18455 "The lines
  // intersect.".
  void TellRefused();
  bool Finish();
  void End(bool accepted);
  void Show();
  bool IsColumn() const;
  // A rounded column being moved stays an ellipse: its corners are made
  // anew, not moved one by one.
  bool KeepsEllipse() const;

  CEditController& m_c;
  CPolyShape& m_shape;
  CShapeSnapshot m_before;
  // The lines the edit's moves took along, as they were before it; those
  // made before it began.
  CDimLineSnapshot m_linesBefore;
  uint64_t m_linesMadeBefore;
  // While OK runs: the space's lines as the move of Apply walked them, for
  // the move Finish makes again (nothing in between adds or drops a line);
  // the walk is recorded only while `m_recordWalk` is set.
  bool m_recordWalk = false;
  std::optional<std::vector<CDimLine*>> m_walked;
  // The outline when the edit began: the lines at its corners are found
  // through it.
  CPolyShape m_original;
  int m_step;
  CPolyShape::POSITION m_pos;
  CDlgEditCeilingsModel m_form;
  int m_entryMode;
  // A rounded column is rebuilt in its box when the edit began.
  CFPoint m_boxMin;
  CFPoint m_boxMax;
  bool m_mouse = false;
  bool m_ended = false;
  // Something was moved or inserted.
  bool m_changed = false;
  // Why the layout refused the last move; empty when it did not.
  QString m_refusal;
};

// Edit mode kPointEdit: the corner of the point edit under way follows the pointer;
// a click places it.
class CPointEditState : public CEditState {
 public:
  // The point edit under way, or null.
  std::function<CPointEdit*()> edit;

  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  const CPolyShape* SnapCorners(const CEditController& c) const override;
};
