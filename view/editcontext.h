#pragma once
// What one drawing view edits the project with, apart from the project
// itself: the edit mode, the point the drawing step passes through, the point
// the status bar measures the pointer from, the step switch, the view's copy
// of the draw flags, the view's open new-shape dialog, the selection and the
// view's scroll positions. Each view has its own (its edit controller owns
// it); what the project file keeps of it (the mode and the scroll positions)
// the view gives to the document before each store and takes back after each
// load.

#include <QPoint>
#include <cstdint>

#include "core/editmode.h"
#include "geometry/dpoint.h"
#include "geometry/fpoint.h"

class CDimLine;
class CPolyShape;

class CEditContext {
 public:
  // The edit mode (EditMode::Mode); the controller changes it.
  int Mode() const { return m_mode; }
  void SetMode(int mode) { m_mode = mode; }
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
  // The outline being drawn or edited, a room's or a column's (not owned),
  // or null. The controller drops it whenever the document removes a
  // ceiling system or replaces its content.
  CPolyShape* EditedShape() const { return m_editedShape; }
  void SetEditedShape(CPolyShape* shape) { m_editedShape = shape; }
  // The selected dimension line of the active space (not owned), or null.
  // The controller drops it whenever the document removes lines or
  // replaces its content.
  CDimLine* SelectedDimLine() const { return m_selectedDimLine; }
  void SetSelectedDimLine(CDimLine* line) { m_selectedDimLine = line; }
  // Where the view was scrolled to over the drawing and over the text
  // results, as last kept.
  const QPoint& DrawingScroll() const { return m_drawingScroll; }
  void SetDrawingScroll(const QPoint& p) { m_drawingScroll = p; }
  const QPoint& TextScroll() const { return m_textScroll; }
  void SetTextScroll(const QPoint& p) { m_textScroll = p; }

 private:
  int m_mode = EditMode::kIdle;
  CDPoint m_snapOrigin;
  CFPoint m_coordinateOrigin;
  bool m_stepSnap = true;
  uint16_t m_drawFlags = 0xFF;
  void* m_newShapeDialog = nullptr;
  QPoint m_drawingScroll;
  QPoint m_textScroll;
  CPolyShape* m_editedShape = nullptr;
  CDimLine* m_selectedDimLine = nullptr;
};
