#pragma once
// The edit modes of the drawing view as a state machine: one state per mode
// (the document keeps the mode number, 1 to 19), fed with model points and
// keys by the view widget. The controller snaps the pointer to the drawing
// step, shows its coordinates, runs the rubber bands of the cell selection
// and the zoom rectangle as states of their own (press, moves, release; no
// event loop of its own), dispatches the double click and the right button
// along their chains, and cancels the tool in progress before another one
// begins. Tools register their states for their modes.

#include <QRect>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "geometry/dpoint.h"
#include "view/editadapter.h"
#include "view/editstate.h"

class CGridSystem;
class CQuantoraDoc;
class CTransfer;

class CEditController {
 public:
  // Edit modes.
  enum Mode {
    kNewRoom = 1,
    kIdle = 2,
    kRoomSelected = 3,
    kPointEdit = 4,
    kZoomRect = 5,
    kGridSelected = 6,
    kAreaOnly = 7,
    kNewColumn = 8,
    kColumnSelected = 9,
    kMoveColumn = 10,
    kRotateColumn = 11,
    kNewDimHorizontal = 12,
    kNewDimVertical = 13,
    kNewDimSlant = 14,
    kMoveDimLine = 15,
    kNewLegend = 16,
    kMoveLegend = 17,
    kResizeLegend = 18,
    kPasteColumns = 19,
  };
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

  // The view's copy of the draw flags.
  void SetDrawFlags(uint16_t flags) { m_drawFlags = flags; }
  uint16_t DrawFlags() const { return m_drawFlags; }
  // The step switch: snap to the drawing step (on when the view is made).
  void SetStepSnap(bool on) { m_stepSnap = on; }
  bool StepSnap() const { return m_stepSnap; }
  // The point the status bar measures the pointer from.
  void SetCoordinateOrigin(const CFPoint& origin) { m_coordinateOrigin = origin; }
  const CFPoint& CoordinateOrigin() const { return m_coordinateOrigin; }
  void SetAnnotationPicker(IAnnotationPicker* picker) { m_annotations = picker; }
  IAnnotationPicker* AnnotationPicker() const { return m_annotations; }

  // A tool's state for `mode`; replaces the built-in one.
  void RegisterState(int mode, std::unique_ptr<CEditState> state);
  CEditState& State(int mode) const;
  int Mode() const;

  // ---- commands -------------------------------------------------------------
  // Switches to `mode`: a tool in progress is cancelled first, the old state
  // left (it may refuse: FALSE) and the new one entered.
  bool EnterMode(int mode);
  // Sets the mode as a tool's own step does, leaving and entering states
  // without cancelling anything.
  void SetMode(int mode);
  // Esc: the tool in progress is given up and the mode goes back to idle.
  void CancelTool();
  // A new outline was finished or abandoned by the new-shape dialog.
  void OutlineFinished();

  // ---- input (model millimetres, not snapped) -------------------------------
  void LeftDown(const CFPoint& point);
  void LeftUp(const CFPoint& point);
  void Move(const CFPoint& point);
  // TRUE when the key was taken.
  bool Key(int key);
  void DoubleClick(const CFPoint& point);
  // The context menu to show for a right press at `point` (None: no menu).
  IEditAdapter::Menu RightDown(const CFPoint& point);
  // The right release: an annotation polygon being drawn ends at it.
  void RightUp(const CFPoint& point);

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

 private:
  void StartBand(Band::Purpose purpose, const CFPoint& point);
  // Selects the dimension line within reach of `point`; FALSE when none is.
  bool SelectDimLineAt(const CFPoint& point);
  void Changed();

  CQuantoraDoc& m_doc;
  IEditAdapter& m_adapter;
  IAnnotationPicker* m_annotations = nullptr;
  std::map<int, std::unique_ptr<CEditState>> m_states;
  std::unique_ptr<CEditState> m_fallback;
  uint16_t m_drawFlags = 0xFF;
  bool m_stepSnap = true;
  bool m_snapTarget = false;
  CFPoint m_coordinateOrigin;
  CFPoint m_lastPoint;
  std::optional<Band> m_band;
};
