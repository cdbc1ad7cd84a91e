#pragma once
// What the edit-mode controller asks of the window that shows the drawing:
// status texts, the pointer's shape, repaints, the zoom to a rectangle,
// context menus, and the modeless dialogs that the window owns. The drawing
// view widget implements it; tests record the calls.

#include <QPoint>
#include <QString>

class CFPoint;

class IEditAdapter {
 public:
  enum class Cursor { Arrow, Cross, Snap };
  // Context menus of the right button.
  enum class Menu {
    None,
    RoomCorner,
    Perimeter,
    GridRow,
    Panel,
    Legend,
    Dimensions,
    Columns,
    Annotation
  };

  virtual ~IEditAdapter() = default;

  // Status bar: a hint by string id in the message pane, the pointer
  // position in its pane.
  virtual void ShowHint(int stringId) = 0;
  virtual void ShowCoordinates(const QString& text) = 0;
  virtual void SetCursorShape(Cursor cursor) = 0;
  // The whole drawing is painted again.
  virtual void Repaint() = 0;
  // The rectangle of two model points fills the window.
  virtual void ZoomToRect(const CFPoint& a, const CFPoint& b) = 0;
  // The edit mode or a selection changed: the window updates its commands.
  virtual void CommandsChanged() {}
  // The mouse pointer goes to a logical point of the drawing (the tools that
  // move a thing start with the pointer on it).
  virtual void PlacePointer(const QPoint& logical) { (void)logical; }

  // The modeless point-edit dialog of the view, and the document's new-shape
  // dialog.
  virtual bool IsPointEditDialogOpen() const { return false; }
  virtual bool HasNewShapeDialog() const { return false; }
  // Ends the new-shape dialog as its Finish button does; FALSE when it
  // refused.
  virtual bool FinishNewShapeDialog() { return false; }
  // Closes the new-shape dialog (the outline or column being drawn is given
  // up as the dialog's Close does).
  virtual void CloseNewShapeDialog() {}
  bool IsModelessDialogOpen() const { return IsPointEditDialogOpen() || HasNewShapeDialog(); }
};

// An adapter for editing without a window (tests, benchmarks): it shows
// nothing, and the optional calls keep their defaults.
class CSilentEditAdapter : public IEditAdapter {
 public:
  void ShowHint(int) override {}
  void ShowCoordinates(const QString&) override {}
  void SetCursorShape(Cursor) override {}
  void Repaint() override {}
  void ZoomToRect(const CFPoint&, const CFPoint&) override {}
};

// The annotation shapes of the active space as the mouse handlers see them.
// Installed by the annotations; without it there are no shapes to pick.
class IAnnotationPicker {
 public:
  virtual ~IAnnotationPicker() = default;
  virtual bool HasSelection() = 0;
  // 0 without a tool.
  virtual int GetCurrentTool() = 0;
  // A Paint command: the shape kind becomes the tool, or no tool when it
  // was the tool already.
  virtual void ToggleTool(int kind) = 0;
  virtual void SelectNearest(const CFPoint& point) = 0;
  virtual void Deselect() = 0;
  // A left release while a tool is current (TRUE when one was); a move while
  // a shape is drawn or dragged (TRUE: nothing else happens with it); a
  // right release, which ends a polygon being drawn. Points are snapped.
  virtual bool LeftUp(const CFPoint& point) {
    (void)point;
    return false;
  }
  virtual bool Move(const CFPoint& point) {
    (void)point;
    return false;
  }
  virtual void RightUp(const CFPoint& point) { (void)point; }
  // Esc: the annotation tool in use (armed, drawing or dragging) is given
  // up; FALSE when none was in use, so the key goes on to the edit mode.
  virtual bool CancelTool() { return false; }
  // Edit > Copy and Paste: the selected shape into the program-wide shape
  // buffer (which Copy empties first), and the buffer's shape pasted.
  virtual void Copy() {}
  virtual bool CanPaste() { return false; }
  virtual void Paste() {}
};
