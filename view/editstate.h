#pragma once
// One edit mode of the drawing view as a state of the edit-mode controller.
// Every event of the drawing reaches the current state. A state sees model
// points (millimetres, already snapped where the mode snaps) and keys, never
// window events, and reaches the window through the controller's adapter.
// Handlers return whether they took the event; the defaults are those of
// the modes without a tool.

#include "view/editadapter.h"
#include "view/modecommands.h"

class CEditController;
class CFPoint;
class CPolyShape;

class CEditState {
 public:
  virtual ~CEditState() = default;

  // The mode is being entered or left. Exit may refuse (FALSE): the mode
  // then stays.
  virtual void Enter(CEditController& controller) { (void)controller; }
  virtual bool Exit(CEditController& controller) {
    (void)controller;
    return true;
  }
  // Esc or another tool's command: the work in progress is given up and the
  // model put back as it was before the tool began.
  virtual void Cancel(CEditController& controller) { (void)controller; }

  virtual bool LeftDown(CEditController& controller, const CFPoint& point) {
    (void)controller;
    (void)point;
    return false;
  }
  virtual bool LeftUp(CEditController& controller, const CFPoint& point) {
    (void)controller;
    (void)point;
    return false;
  }
  virtual bool Move(CEditController& controller, const CFPoint& point) {
    (void)controller;
    (void)point;
    return false;
  }
  virtual bool Key(CEditController& controller, int key) {
    (void)controller;
    (void)key;
    return false;
  }
  // The double click. By default it selects what lies at `point`: the
  // legend, a dimension line, a room and its wall, a column, a grid row or a
  // cell, in that order.
  virtual void DoubleClick(CEditController& controller, const CFPoint& point);
  // The right press and the context menu it opens. By default the menu of
  // the selected annotation shape, else of what lies at `point`.
  virtual IEditAdapter::Menu RightDown(CEditController& controller, const CFPoint& point);
  // Edit > Copy: by default the selected column goes to the column buffer
  // and the selected annotation shape to the shape buffer.
  virtual void Copy(CEditController& controller);
  // The right release (snapped); nothing by default.
  virtual void RightUp(CEditController& controller, const CFPoint& point) {
    (void)controller;
    (void)point;
  }
  // Whether Esc gives the tool's work up (Cancel) and goes back to idle.
  virtual bool EscCancels(const CEditController& controller) const {
    (void)controller;
    return false;
  }
  // What the window's commands may do in this state; a tool at work lets
  // nothing else begin but a zoom window, and a temporary tool not even that.
  virtual CModeCommands Commands(const CEditController& controller) const {
    (void)controller;
    return IsTemporary() ? CModeCommands::kTool & ~CModeCommands::kZoomWindow
                         : CModeCommands::kTool;
  }
  // A temporary tool (the zoom rectangle) suspends the tool at work and
  // gives it back when it is done, instead of cancelling it.
  virtual bool IsTemporary() const { return false; }

  // Whether a move this state took (Move returned TRUE) is its alone: the
  // controller then neither shows the pointer's coordinates nor changes
  // the pointer's shape.
  virtual bool TakesMovesAlone() const { return false; }
  // Whether the pointer is tested against the points a new dimension line
  // snaps to (the pointer's shape shows a hit).
  virtual bool SnapsToTargets() const { return false; }
  // Whether a left press reaches LeftDown snapped to the drawing step (the
  // rubber bands start at the pointer itself).
  virtual bool SnapsPress() const { return true; }
  virtual IEditAdapter::Cursor Cursor(const CEditController& controller) const;
  // The corners the pointer snaps relative to, or null.
  virtual const CPolyShape* SnapCorners(const CEditController& controller) const;
};
