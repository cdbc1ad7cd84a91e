#include "view/editcontroller.h"

#include <Qt>

#include "ceiling/cellselection.h"
#include "ceiling/gridrows.h"
#include "core/quantoraapp.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/stepsnap.h"

namespace {

using Menu = IEditAdapter::Menu;

bool IsDimensionTool(int mode) {
  return mode >= CEditController::kNewDimHorizontal && mode <= CEditController::kMoveDimLine;
}

// Modes without a tool: idle, room, grid row or cells, area-only, column
// selected, and the rotate dialog's mode. A press starts the cell band; the
// right button on the edited outline of a room or column opens its corner
// or wall menu.
class CSelectState : public CEditState {
 public:
  explicit CSelectState(CModeCommands commands) : m_commands(commands) {}
  CModeCommands Commands(const CEditController&) const override { return m_commands; }
  bool SnapsPress() const override { return false; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  Menu RightDown(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Cursor Cursor(const CEditController& c) const override {
    const int mode = c.Mode();
    return (mode == CEditController::kIdle || mode == CEditController::kGridSelected)
               ? IEditAdapter::Cursor::Arrow
               : IEditAdapter::Cursor::Cross;
  }

 private:
  CModeCommands m_commands;
};

// The zoom rectangle, a temporary tool: the next press starts the band.
// Over a suspended tool the mode stays until the release, which gives the
// tool back; else the press leaves the mode.
class CZoomRectState : public CEditState {
 public:
  bool SnapsPress() const override { return false; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool IsTemporary() const override { return true; }
  // Over a suspended tool the commands stay as the tool lets them, but for
  // a second zoom window.
  CModeCommands Commands(const CEditController& c) const override {
    const CModeCommands own = CEditState::Commands(c);
    const std::optional<int> suspended = c.SuspendedMode();
    if (!suspended) return own;
    return c.State(*suspended).Commands(c).Features() & ~CModeCommands::kZoomWindow;
  }
};

// The modes whose tools are drawn by other parts of the program until they
// register their own states: they snap with the right corners, end the
// outlines being drawn with the right button, and know how to give up what
// they began.
class CToolState : public CEditState {
 public:
  CToolState(int mode, CModeCommands commands) : m_mode(mode), m_commands(commands) {}
  CModeCommands Commands(const CEditController&) const override { return m_commands; }
  void Enter(CEditController& c) override {
    CDimLine* line = c.Document().GetSelectedDimLine();
    m_lineAtEntry = line;
    m_offsetAtEntry = line ? line->GetOffset() : 0;
  }
  void Cancel(CEditController& c) override;
  bool EscCancels(const CEditController& c) const override;
  void DoubleClick(CEditController& c, const CFPoint& point) override;
  Menu RightDown(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Cursor Cursor(const CEditController& c) const override {
    if (m_mode >= CEditController::kNewDimHorizontal && m_mode <= CEditController::kNewDimSlant &&
        c.IsOverSnapTarget())
      return IEditAdapter::Cursor::Snap;
    return IEditAdapter::Cursor::Cross;
  }
  const CPolyShape* SnapCorners(const CEditController& c) const override;

 private:
  int m_mode;
  CModeCommands m_commands;
  CDimLine* m_lineAtEntry = nullptr;
  int m_offsetAtEntry = 0;
};

bool CSelectState::LeftDown(CEditController& c, const CFPoint& point) {
  CGridSystem* system = c.ActiveSystem();
  if (c.Adapter().IsPointEditDialogOpen() || !system || !system->GetSettings().HasGrid() ||
      !(c.DrawFlags() & CEditController::kDrawCells))
    return false;
  if (c.Mode() != CEditController::kAreaOnly) c.SetMode(CEditController::kIdle);
  (void)point;
  return false;  // the controller starts the band
}

Menu CSelectState::RightDown(CEditController& c, const CFPoint& point) {
  if (const auto menu = c.AnnotationMenu()) return *menu;
  const int mode = c.Mode();
  if ((mode == CEditController::kRoomSelected || mode == CEditController::kColumnSelected) &&
      !c.Adapter().IsPointEditDialogOpen() && c.Document().GetEditedShape()) {
    const Menu menu = c.OutlineMenuAt(point);
    if (menu != Menu::None) return menu;
  }
  return c.ContextMenuAt(point);
}

bool CZoomRectState::LeftDown(CEditController& c, const CFPoint& point) {
  (void)point;
  if (!c.HasSuspendedTool()) c.SetMode(CEditController::kIdle);
  return false;  // the controller starts the band
}

bool CToolState::EscCancels(const CEditController& c) const {
  switch (m_mode) {
    case CEditController::kNewColumn:
      // The new-shape dialog's Close gives a polygonal column up.
      return !c.Adapter().HasNewShapeDialog();
    case CEditController::kPasteColumns:
    case CEditController::kMoveColumn:
      return true;
    default:
      return IsDimensionTool(m_mode);
  }
}

void CToolState::DoubleClick(CEditController& c, const CFPoint& point) {
  // An outline being drawn selects nothing.
  if (m_mode != CEditController::kNewRoom && m_mode != CEditController::kNewColumn)
    CEditState::DoubleClick(c, point);
}

Menu CToolState::RightDown(CEditController& c, const CFPoint& point) {
  if (m_mode == CEditController::kPasteColumns) return Menu::None;
  if (const auto menu = c.AnnotationMenu()) return *menu;
  if (m_mode == CEditController::kNewColumn) {
    c.CloseNewColumn();
    return Menu::None;
  }
  const CPolyShape* edited = c.Document().GetEditedShape();
  if (m_mode == CEditController::kNewRoom && edited && !edited->IsEmpty()) {
    c.CloseNewRoomOutline();
    return Menu::None;
  }
  return c.ContextMenuAt(point);
}

void CToolState::Cancel(CEditController& c) {
  CQuantoraDoc& doc = c.Document();
  CGridSystem* system = c.ActiveSystem();
  switch (m_mode) {
    case CEditController::kNewColumn:
    case CEditController::kPasteColumns:
      // The column being made or pasted is given up.
      if (system) {
        if (system->GetColumns().GetSelected() == doc.GetEditedShape()) doc.SetEditedShape(nullptr);
        system->GetColumns().DeleteSelected();
        system->GetColumns().EndDrag();
      }
      doc.SetEditedShape(nullptr);
      break;
    case CEditController::kMoveColumn:
      // The moved column goes back where it stood.
      if (system) system->GetColumns().CancelDrag();
      break;
    case CEditController::kMoveDimLine:
      // The moved line goes back to its distance.
      if (m_lineAtEntry && m_lineAtEntry == doc.GetSelectedDimLine())
        m_lineAtEntry->SetOffset(m_offsetAtEntry);
      break;
    case CEditController::kNewDimHorizontal:
    case CEditController::kNewDimVertical:
    case CEditController::kNewDimSlant:
      // A line made by this tool and still waiting for its distance goes.
      if (doc.GetSelectedDimLine() && doc.GetSelectedDimLine() != m_lineAtEntry)
        doc.DeleteSelectedDimLine();
      break;
    default:
      break;
  }
}

const CPolyShape* CToolState::SnapCorners(const CEditController& c) const {
  switch (m_mode) {
    case CEditController::kNewRoom:
    case CEditController::kPointEdit:
      return c.Document().GetEditedShape();
    case CEditController::kNewColumn:
    case CEditController::kMoveColumn:
    case CEditController::kPasteColumns:
      return c.ActiveSystem() ? c.ActiveSystem()->GetColumns().GetSelected() : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

CEditController::CEditController(CQuantoraDoc& document, IEditAdapter& adapter)
    : m_doc(document),
      m_adapter(adapter),
      m_fallback(std::make_unique<CSelectState>(CModeCommands::kTool)) {
  using F = CModeCommands;
  const uint32_t idle = F::kIdle;
  const uint32_t tool = F::kTool;
  m_states[kIdle] = std::make_unique<CSelectState>(idle);
  m_states[kRoomSelected] =
      std::make_unique<CSelectState>(idle | F::kCornerEdits | F::kCornerDimensions);
  m_states[kGridSelected] = std::make_unique<CSelectState>(idle);
  m_states[kAreaOnly] = std::make_unique<CSelectState>(idle | F::kAreaProject);
  m_states[kColumnSelected] = std::make_unique<CSelectState>(idle | F::kCornerEdits);
  // The rotate dialog runs over the selection as a tool; it is no drawing
  // tool that a zoom window could suspend.
  m_states[kRotateColumn] = std::make_unique<CSelectState>(tool & ~F::kZoomWindow);
  m_states[kZoomRect] = std::make_unique<CZoomRectState>();
  // A room's outline being drawn leaves no outline to delete or dimension.
  m_states[kNewRoom] = std::make_unique<CToolState>(kNewRoom, F::kZoomWindow);
  m_states[kNewColumn] = std::make_unique<CToolState>(
      kNewColumn, F::kOutlineCommands | F::kNewColumnTool | F::kZoomWindow);
  m_states[kNewLegend] = std::make_unique<CToolState>(kNewLegend, tool | F::kNewLegendTool);
  for (int mode : {kPointEdit, kMoveColumn, kNewDimHorizontal, kNewDimVertical, kNewDimSlant,
                   kMoveDimLine, kMoveLegend, kResizeLegend, kPasteColumns})
    m_states[mode] = std::make_unique<CToolState>(mode, tool);
  m_doc.AttachModeEntry(this);
}

CEditController::~CEditController() { m_doc.DetachModeEntry(this); }

void CEditController::EditModeReset(int mode) {
  // No tool waits under a temporary one any more.
  (void)mode;
  m_suspended.reset();
}

const CTransfer& CEditController::Transfer() const { return m_doc.GetActiveSpace()->GetTransfer(); }

CGridSystem* CEditController::ActiveSystem() const { return m_doc.GetActiveGridSystem(); }

void CEditController::RegisterState(int mode, std::unique_ptr<CEditState> state) {
  if (state) m_states[mode] = std::move(state);
}

CEditState& CEditController::State(int mode) const {
  const auto it = m_states.find(mode);
  return it != m_states.end() ? *it->second : *m_fallback;
}

int CEditController::Mode() const { return m_doc.GetEditMode(); }

void CEditController::Changed() { m_adapter.CommandsChanged(); }

// ---- commands ---------------------------------------------------------------------------

bool CEditController::ChangeMode(int mode, Transition how) {
  CEditState& old = State(Mode());
  if (how != Transition::Suspend && !old.Exit(*this)) return false;
  if (how == Transition::Suspend) m_suspended = Mode();
  if (how == Transition::Resume) m_suspended.reset();
  m_doc.SetEditMode(mode);
  // A resumed tool goes on with the work it kept.
  if (how != Transition::Resume) State(mode).Enter(*this);
  m_adapter.SetCursorShape(CursorShape());
  Changed();
  return true;
}

bool CEditController::EnterMode(int mode) {
  if (State(mode).IsTemporary() && m_doc.IsSelectionMode() && !State(Mode()).IsTemporary() &&
      !m_suspended) {
    m_band.reset();
    return ChangeMode(mode, Transition::Suspend);
  }
  if (m_doc.IsSelectionMode()) {
    // Another tool begins: the suspended one is given up as well.
    ResumeSuspended();
    CancelTool();
  }
  m_band.reset();
  if (mode == Mode()) {
    // Entered again: the state starts afresh.
    if (!State(mode).Exit(*this)) return false;
    State(mode).Enter(*this);
    m_adapter.SetCursorShape(CursorShape());
    Changed();
    return true;
  }
  return ChangeMode(mode, Transition::Leave);
}

bool CEditController::SetMode(int mode) {
  if (mode == Mode()) return true;
  return ChangeMode(mode, Transition::Leave);
}

bool CEditController::ResumeSuspended() {
  if (!m_suspended) return false;
  if (!State(Mode()).IsTemporary()) {
    // The mode moved on meanwhile: nothing waits any more.
    m_suspended.reset();
    return false;
  }
  m_band.reset();
  return ChangeMode(*m_suspended, Transition::Resume);
}

void CEditController::CancelTool() {
  if (ResumeSuspended()) {
    m_adapter.Repaint();
    return;
  }
  const int mode = Mode();
  CEditState& state = State(mode);
  m_band.reset();
  const bool cancels = state.EscCancels(*this);
  if (m_adapter.HasNewShapeDialog()) m_adapter.CloseNewShapeDialog();
  if (cancels) {
    state.Cancel(*this);
    SetMode(kIdle);
  }
  m_adapter.Repaint();
  Changed();
}

void CEditController::GiveUpTool() {
  State(Mode()).Cancel(*this);
  SetMode(kIdle);
}

void CEditController::OutlineFinished() {
  SetMode(kIdle);
  m_doc.CheckPoint();
  m_doc.SetNewShapeDialog(nullptr);
  m_doc.SetModifiedAndUpdate();
  ShowCoordinates(CFPoint(0, 0));
}

bool CEditController::ClickAt(const CFPoint& p) { return State(Mode()).LeftDown(*this, p); }

// ---- helpers ---------------------------------------------------------------------------

CFPoint CEditController::SnapToStep(const CFPoint& point, const CPolyShape* corners) const {
  if (!m_stepSnap) return point;
  CFPoint origin = m_doc.GetSnapOrigin();
  if (!corners || corners->IsEmpty()) {
    CPolyShape* edited = m_doc.GetEditedShape();
    if (edited && edited->IsValidPosition(edited->GetCurrentPoint()))
      origin = edited->GetPoint(edited->GetCurrentPoint());
  }
  const CGeneralSettings& settings = m_doc.GetSettings();
  return CStepSnap::Snap(point, origin, settings.GetStepX(), settings.GetStepY());
}

void CEditController::ShowCoordinates(const CFPoint& point) {
  m_adapter.ShowCoordinates(
      CStepSnap::CoordinateText(point, m_coordinateOrigin, CQuantoraApp::Instance().GetUnits()));
}

void CEditController::PlacePointerOn(const CFPoint& p, const CTransfer& transfer) {
  m_adapter.PlacePointer(transfer.WorldToLogical(p));
}

double CEditController::Tolerance() const { return Transfer().LogicalToWorldLength(kHitTolerance); }

CFPoint CEditController::RayEnd(const CFPoint& point) const {
  CFPoint min, max;
  CGridSystem* system = ActiveSystem();
  if (system && system->GetRoofShape().GetBoundingRect(min, max, nullptr, true))
    return CFPoint(max.x, point.y);
  return CFPoint(point.x, point.y);
}

CModeCommands CEditController::Commands() const { return State(Mode()).Commands(*this); }

IEditAdapter::Cursor CEditController::CursorShape() const { return State(Mode()).Cursor(*this); }

void CEditController::StartBand(Band::Purpose purpose, const CFPoint& point) {
  Band band;
  band.purpose = purpose;
  band.anchor = point;
  band.current = point;
  m_band = band;
}

// ---- input ------------------------------------------------------------------------------

void CEditController::LeftDown(const CFPoint& point) {
  if (m_annotations) m_annotations->Deselect();
  const int mode = Mode();
  CEditState& state = State(mode);
  const CFPoint p = state.SnapsPress() ? SnapToStep(point, state.SnapCorners(*this)) : point;
  const bool wasSelectMode = !m_doc.IsSelectionMode();
  const bool taken = state.LeftDown(*this, p);
  if (taken) return;
  if (mode == kZoomRect) {
    StartBand(Band::Zoom, point);
  } else if (wasSelectMode) {
    CGridSystem* system = ActiveSystem();
    if (!m_adapter.IsPointEditDialogOpen() && system && system->GetSettings().HasGrid() &&
        (m_drawFlags & kDrawCells))
      StartBand(Band::SelectCells, point);
  }
}

void CEditController::LeftUp(const CFPoint& point) {
  if (m_annotations) m_annotations->LeftUp(SnapToStep(point, nullptr));
  if (m_band) {
    Band band = *m_band;
    band.current = point;
    m_band.reset();
    if (band.purpose == Band::Zoom) {
      if (!band.IsEmpty()) m_adapter.ZoomToRect(band.anchor, band.current);
      ResumeSuspended();
    } else if (CGridSystem* system = ActiveSystem()) {
      if (!band.IsEmpty()) SelectInRect(system->GetCells(), band.anchor, band.current);
      Changed();
    }
    m_adapter.Repaint();
    return;
  }
  CEditState& state = State(Mode());
  state.LeftUp(*this, SnapToStep(point, state.SnapCorners(*this)));
}

void CEditController::Move(const CFPoint& point) {
  // A shape being drawn or dragged takes the move and nothing else happens.
  if (m_annotations && m_annotations->Move(SnapToStep(point, nullptr))) return;
  if (m_band) {
    m_band->current = point;
    m_adapter.Repaint();
  }
  const int mode = Mode();
  CEditState& state = State(mode);
  const CFPoint p = SnapToStep(point, state.SnapCorners(*this));
  state.Move(*this, p);
  if (mode >= kNewDimHorizontal && mode <= kNewDimSlant) {
    CFPoint target;
    m_snapTarget = m_doc.SnapPoint(point, &target);
  } else {
    m_snapTarget = false;
  }
  m_adapter.SetCursorShape(CursorShape());
  m_lastPoint = p;
  ShowCoordinates(p);
}

void CEditController::Escape() {
  // An annotation tool is left first; the edit mode's tool waits for the
  // next Esc.
  if (m_annotations && m_annotations->CancelTool()) {
    m_adapter.Repaint();
    Changed();
    return;
  }
  if (State(Mode()).Key(*this, Qt::Key_Escape)) return;
  CancelTool();
}

bool CEditController::Key(int key) {
  if (key == Qt::Key_Escape) {
    Escape();
    return true;
  }
  return State(Mode()).Key(*this, key);
}

void CEditController::DoubleClick(const CFPoint& p) {
  if (m_adapter.IsPointEditDialogOpen()) return;
  // The temporary tool ends; the double click is the suspended tool's.
  ResumeSuspended();
  if (m_annotations) m_annotations->SelectNearest(p);
  m_doc.SetEditedShape(nullptr);
  State(Mode()).DoubleClick(*this, p);
  m_adapter.Repaint();
  Changed();
}

void CEditController::RightUp(const CFPoint& point) { State(Mode()).RightUp(*this, point); }

IEditAdapter::Menu CEditController::RightDown(const CFPoint& p) {
  ResumeSuspended();
  return State(Mode()).RightDown(*this, p);
}
