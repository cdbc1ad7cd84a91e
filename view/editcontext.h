#pragma once
// What one drawing view edits the project with, apart from the project
// itself: the point the drawing step passes through, the point the status
// bar measures the pointer from, the step switch, the view's copy of the
// draw flags and the view's open new-shape dialog. Each view has its own
// (its edit controller owns it); nothing of it is saved with the project.

#include <cstdint>

#include "geometry/dpoint.h"
#include "geometry/fpoint.h"

class CEditContext {
 public:
  // The point the drawing-step grid passes through ((0, 0) in a new view).
  const CDPoint& SnapOrigin() const { return m_snapOrigin; }
  void SetSnapOrigin(const CDPoint& origin) { m_snapOrigin = origin; }
  // The point the status bar measures the pointer from.
  const CFPoint& CoordinateOrigin() const { return m_coordinateOrigin; }
  void SetCoordinateOrigin(const CFPoint& origin) { m_coordinateOrigin = origin; }
  // The step switch: points snap to the drawing step (on in a new view).
  bool StepSnap() const { return m_stepSnap; }
  void SetStepSnap(bool on) { m_stepSnap = on; }
  // The view's copy of the draw flags.
  uint16_t DrawFlags() const { return m_drawFlags; }
  void SetDrawFlags(uint16_t flags) { m_drawFlags = flags; }
  // The view's open modeless new-shape dialog (not owned), or null.
  void* NewShapeDialog() const { return m_newShapeDialog; }
  void SetNewShapeDialog(void* dialog) { m_newShapeDialog = dialog; }

 private:
  CDPoint m_snapOrigin;
  CFPoint m_coordinateOrigin;
  bool m_stepSnap = true;
  uint16_t m_drawFlags = 0xFF;
  void* m_newShapeDialog = nullptr;
};
