#pragma once
// One edit mode of the drawing view as a state of the edit-mode controller.
// A state sees model points (millimetres, already snapped where the mode
// snaps) and keys, never window events, and reaches the window through the
// controller's adapter. Handlers return whether they took the event.

#include "view/editadapter.h"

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

  // Whether a left press reaches LeftDown snapped to the drawing step (the
  // rubber bands start at the pointer itself).
  virtual bool SnapsPress() const { return true; }
  virtual IEditAdapter::Cursor Cursor(const CEditController& controller) const;
  // The corners the pointer snaps relative to, or null.
  virtual const CPolyShape* SnapCorners(const CEditController& controller) const;
};
