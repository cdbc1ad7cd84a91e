#pragma once
// The edit modes of the drawing view as a state machine: one state per mode
// (the view's edit context keeps the mode number), fed with model points and keys by
// the view widget. It works on the view's edit context, which it owns. Every event goes to the
// current state; the mode changes only through SetMode, which leaves the old state (it may refuse)
// and enters the new one. The controller snaps the pointer to the drawing step, shows its
// coordinates, runs the rubber bands of the cell selection and the zoom rectangle (press, moves,
// release; no event loop of its own), and cancels the tool in progress before another one begins,
// except that the zoom rectangle suspends it and gives it back when done. The controller makes the
// one state of every mode itself. The annotation tools of the Paint menu are a state of the same
// machine: while one is in use (the tool is program-wide) it is the current state, standing over a
// mode without a tool at work; choosing one gives up the tool at work, and choosing a tool gives
// the annotation tool up. The controller listens to the document: the context drops the outline
// and the dimension line the document removes, and after a file or an undo step is read the mode
// is the project's kind again (idle or area-only) with no tool waiting.

#include <QRect>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/editmode.h"
#include "document/documentview.h"
#include "geometry/dpoint.h"
#include "view/editadapter.h"
#include "view/editcontext.h"
#include "view/editstate.h"

class CGridSystem;
class CQuantoraDoc;
class CTransfer;

class CEditController : private CDocumentView {
 public:
  using enum EditMode::Mode;
  // Hit tolerances, logical units: walls, dimension lines, columns and grid
  // rows.
  static constexpr int kHitTolerance = 15;
  // Draw flags read here.
  static constexpr uint16_t kDrawShape = 0x01;
  static constexpr uint16_t kDrawMainRunners = 0x02;
  static constexpr uint16_t kDrawCells = 0x40;
  // Messages.
  static constexpr int kMessageLinesIntersected = 18455;

  // The rubber band being dragged: what it is for, and its two corners.
  struct Band {
    enum Purpose { SelectCells, Zoom } purpose = SelectCells;
    CFPoint anchor;
    CFPoint current;
    // The band in model millimetres, normalised.
    bool IsEmpty() const { return anchor.x == current.x || anchor.y == current.y; }
  };

  CEditController(CQuantoraDoc& document, IEditAdapter& adapter);
  ~CEditController();
  CEditController(const CEditController&) = delete;
  CEditController& operator=(const CEditController&) = delete;

  CQuantoraDoc& Document() const { return m_doc; }
  IEditAdapter& Adapter() const { return m_adapter; }
  const CTransfer& Transfer() const;
  // The active ceiling system, or null.
  CGridSystem* ActiveSystem() const;

  // The view's edit context.
  CEditContext& Context() { return m_context; }
  const CEditContext& Context() const { return m_context; }
  // The context's draw flags, step switch and coordinate origin.
  void SetDrawFlags(uint16_t flags) { m_context.SetDrawFlags(flags); }
  uint16_t DrawFlags() const { return m_context.DrawFlags(); }
  void SetStepSnap(bool on) { m_context.SetStepSnap(on); }
  bool StepSnap() const { return m_context.StepSnap(); }
  void SetCoordinateOrigin(const CFPoint& origin) { m_context.SetCoordinateOrigin(origin); }
  const CFPoint& CoordinateOrigin() const { return m_context.CoordinateOrigin(); }
  void SetAnnotationPicker(IAnnotationPicker* picker) { m_annotations = picker; }
  IAnnotationPicker* AnnotationPicker() const { return m_annotations; }

  // Adds the state of a mode that has none yet (the modes of the program
  // have theirs from the start); FALSE, and nothing changed, otherwise.
  bool RegisterState(int mode, std::unique_ptr<CEditState> state);
  // The state of `mode`; a mode without one is handled as a selection with
  // a tool at work.
  CEditState& State(int mode) const;
  // The state of `mode` as the tool's own class (null when it is another).
  template <class T>
  T* ToolState(int mode) const {
    return dynamic_cast<T*>(&State(mode));
  }
  int Mode() const;
  // Whether a tool is at work in the current mode.
  bool IsToolMode() const { return EditMode::IsToolMode(Mode()); }
  // The state every event goes to: the annotation tools' while one is in
  // use, else the mode's.
  CEditState& Current() const;
  bool IsAnnotationToolInUse() const;

  // ---- commands -------------------------------------------------------------
  // A tool's command switches to `mode`: the tool in progress is cancelled
  // first, or suspended when `mode` is a temporary tool; then SetMode.
  bool EnterMode(int mode);
  // The one way the mode changes: the old state is left (it may refuse:
  // FALSE, the mode stays) and the new one entered. A tool's own steps use
  // it directly, cancelling nothing.
  bool SetMode(int mode);
  // A Paint command: the annotation tool of shape kind `kind` is chosen, or
  // given up when it is the tool already. The drawing tool at work is given
  // up first; FALSE when it refused to end or there are no annotations.
  bool ToggleAnnotationTool(int kind);
  // Esc: the tool in progress is given up and the mode goes back to idle;
  // over a temporary tool, the temporary tool ends and the suspended one
  // goes on.
  void CancelTool();
  // The work of the current tool is given up and the mode goes back to idle
  // (a tool started again).
  void GiveUpTool();
  // A tool waits under a temporary one.
  bool HasSuspendedTool() const { return m_suspended.has_value(); }
  // The mode of the tool waiting under a temporary one, if any.
  std::optional<int> SuspendedMode() const { return m_suspended; }
  // A new outline was finished or abandoned by the new-shape dialog.
  void OutlineFinished();
  // A click at the exact model point `p` (typed, not snapped) for the
  // current state; TRUE when it took it.
  bool ClickAt(const CFPoint& p);

  // ---- input (model millimetres, not snapped) -------------------------------
  void LeftDown(const CFPoint& point);
  void LeftUp(const CFPoint& point);
  void Move(const CFPoint& point);
  // TRUE when the key was taken.
  bool Key(int key);
  // Esc, as a key or the window's Cancel command: the current state's own
  // Esc (the annotation tool in use is given up), else CancelTool.
  void Escape();
  void DoubleClick(const CFPoint& point);
  // The context menu to show for a right press at `point` (None: no menu).
  IEditAdapter::Menu RightDown(const CFPoint& point);
  // The right release: an annotation polygon being drawn ends at it.
  void RightUp(const CFPoint& point);

  // Edit > Copy, as the current state copies.
  void Copy();

  // What the window's commands may do in the current mode.
  CModeCommands Commands() const;
  // The pointer's shape in the current mode.
  IEditAdapter::Cursor CursorShape() const;
  // The rubber band being dragged, if any.
  const std::optional<Band>& RubberBand() const { return m_band; }
  // The last pointer position after snapping.
  const CFPoint& LastPoint() const { return m_lastPoint; }
  bool IsOverSnapTarget() const { return m_snapTarget; }

  // ---- helpers for states -----------------------------------------------------
  // Snaps `point` to the drawing step while the step switch is on, relative
  // to the snap origin, or to the selected corner of the edited shape when
  // `corners` is null or empty.
  CFPoint SnapToStep(const CFPoint& point, const CPolyShape* corners) const;
  void ShowCoordinates(const CFPoint& point);
  // Puts the mouse pointer on model point `p` as `transfer` shows it.
  void PlacePointerOn(const CFPoint& p, const CTransfer& transfer);
  // Hit tolerance of walls and lines in model millimetres.
  double Tolerance() const;
  // The ray end of the inside tests: the right edge of the active room
  // outline's bounding rectangle at the height of `point`.
  CFPoint RayEnd(const CFPoint& point) const;
  // Selects the dimension line within reach of `point`; FALSE when none is.
  bool SelectDimLineAt(const CFPoint& point);
  // Of the lines within `tolerance` of `point` the shortest becomes selected
  // (all selections are cleared first); the selection stays when none is in
  // reach. Returns the selected line.
  CDimLine* SelectDimLineNear(const CDPoint& point, double tolerance);
  // The outline being drawn or edited, or null.
  CPolyShape* EditedShape() const { return m_context.EditedShape(); }
  void SetEditedShape(CPolyShape* shape) { m_context.SetEditedShape(shape); }
  // The selected dimension line, or null.
  CDimLine* SelectedDimLine() const { return m_context.SelectedDimLine(); }
  // The selected dimension line goes from the document.
  void DeleteSelectedDimLine();
  // Nothing stays selected: no dimension line, and no corner, wall or
  // column of the active space's systems.
  void ClearSelections();
  // The selection of a double click at `p`: the legend, a dimension line,
  // the room and its wall, a column, a grid row, a cell.
  void SelectAt(const CFPoint& p);
  // The right button's menu for the annotation shapes: theirs while one is
  // selected; nothing said otherwise.
  std::optional<IEditAdapter::Menu> AnnotationMenu() const;
  // The right button's menu at `p` in priority order: the selected legend,
  // a dimension line, the selected column, a highlighted grid row, a
  // selected panel.
  IEditAdapter::Menu ContextMenuAt(const CFPoint& p);
  // The corner or wall menu of the edited outline at `p`, selecting them;
  // None when `p` is on neither.
  IEditAdapter::Menu OutlineMenuAt(const CFPoint& p);
  // The right button closes the outline or column being drawn as a click
  // on its first corner would; where it cannot close, message 18455 "The
  // lines intersect."
  void CloseNewRoomOutline();
  void CloseNewColumn();
  // The window updates its commands.
  void Changed();

 private:
  // How the mode changes: the old state left and the new entered; the old
  // kept for later under a temporary tool; the kept one given back.
  enum class Transition { Leave, Suspend, Resume };
  // What the document tells: the selection goes with what it points at.
  void OnUpdate(CDocumentView* sender, long hint) override;
  void OnContentDeleted() override;
  // After a load the mode is the project's kind (idle or area-only) and no
  // tool waits under a temporary one.
  void OnContentReplaced() override;
  void OnBeforeStore(CStoredView& record) override;
  void OnDimLinesRemoved(const CDimLine* line) override;
  void OnGridSystemRemoved() override;
  void OnGridLaidOut() override;
  // The project closes: the open new-shape dialog closes with it, giving up
  // the outline it draws.
  void OnClosing() override;
  bool ChangeMode(int mode, Transition how);
  // The suspended tool goes on; FALSE when none waits.
  bool ResumeSuspended();
  void StartBand(Band::Purpose purpose, const CFPoint& point);

  CQuantoraDoc& m_doc;
  IEditAdapter& m_adapter;
  IAnnotationPicker* m_annotations = nullptr;
  std::map<int, std::unique_ptr<CEditState>> m_states;
  std::unique_ptr<CEditState> m_fallback;
  std::unique_ptr<CEditState> m_annotationState;
  CEditContext m_context;
  bool m_snapTarget = false;
  CFPoint m_lastPoint;
  std::optional<Band> m_band;
  // The mode of the tool waiting under a temporary one.
  std::optional<int> m_suspended;
};
