#include "view/editcontroller.h"

#include <Qt>

#include "ceiling/cellselection.h"
#include "ceiling/gridrows.h"
#include "core/quantoraapp.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "document/storedview.h"
#include "platform/uiseam.h"
#include "view/dimtools.h"
#include "view/pointedit.h"
#include "view/roomtools.h"
#include "view/stepsnap.h"

namespace {

using Menu = IEditAdapter::Menu;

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
      !c.Adapter().IsPointEditDialogOpen() && c.EditedShape()) {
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

// The annotation tools of the Paint menu while one is in use (armed, a
// shape being drawn or dragged). The tool is program-wide, so this state is
// current in every view while it is; it stands over a mode without a tool
// at work and lets the commands run as that mode does. A release starts,
// extends or ends the shape; moves go to the shape being drawn or dragged
// alone; the right release ends a polygon; Esc gives the tool up.
class CAnnotationToolState : public CEditState {
 public:
  bool LeftDown(CEditController& c, const CFPoint& point) override {
    (void)c;
    (void)point;
    return true;  // no rubber band under a drawing tool
  }
  bool LeftUp(CEditController& c, const CFPoint& point) override {
    return c.AnnotationPicker()->LeftUp(point);
  }
  bool Move(CEditController& c, const CFPoint& point) override {
    return c.AnnotationPicker()->Move(point);
  }
  bool TakesMovesAlone() const override { return true; }
  bool Key(CEditController& c, int key) override {
    if (key != Qt::Key_Escape) return false;
    Cancel(c);
    c.Adapter().Repaint();
    c.Changed();
    return true;
  }
  void Cancel(CEditController& c) override { c.AnnotationPicker()->CancelTool(); }
  Menu RightDown(CEditController& c, const CFPoint& point) override {
    (void)point;
    // The selected shape's menu; else no menu at all while the tool is in use.
    return c.AnnotationPicker()->HasSelection() ? Menu::Annotation : Menu::None;
  }
  void RightUp(CEditController& c, const CFPoint& point) override {
    c.AnnotationPicker()->RightUp(point);
  }
  CModeCommands Commands(const CEditController& c) const override {
    return c.State(c.Mode()).Commands(c);
  }
  IEditAdapter::Cursor Cursor(const CEditController& c) const override {
    return c.State(c.Mode()).Cursor(c);
  }
};

}  // namespace

CEditController::CEditController(CQuantoraDoc& document, IEditAdapter& adapter)
    : m_doc(document),
      m_adapter(adapter),
      m_fallback(std::make_unique<CSelectState>(CModeCommands::kTool)),
      m_annotationState(std::make_unique<CAnnotationToolState>()) {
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
  m_states[kNewRoom] = std::make_unique<CNewRoomState>();
  m_states[kNewColumn] = std::make_unique<CNewColumnState>();
  m_states[kMoveColumn] = std::make_unique<CMoveColumnState>();
  m_states[kPasteColumns] = std::make_unique<CPasteColumnState>();
  m_states[kPointEdit] = std::make_unique<CPointEditState>();
  for (int mode : {kNewDimHorizontal, kNewDimVertical, kNewDimSlant, kMoveDimLine})
    m_states[mode] = std::make_unique<CDimLineState>(mode);
  for (int mode : {kNewLegend, kMoveLegend, kResizeLegend})
    m_states[mode] = std::make_unique<CLegendState>(mode);
  m_context.SetMode(m_doc.IsAreaOnly() ? kAreaOnly : kIdle);
  m_doc.AddView(this);
}

CEditController::~CEditController() { m_doc.RemoveView(this); }

void CEditController::OnUpdate(CDocumentView* sender, long hint) {
  (void)sender;
  (void)hint;
}

void CEditController::OnContentDeleted() {
  m_context.SetEditedShape(nullptr);
  m_context.SetSelectedDimLine(nullptr);
}

void CEditController::OnContentReplaced() {
  OnContentDeleted();
  // The work of every tool is gone with the content, so nothing is left or
  // given up.
  m_context.SetMode(m_doc.IsAreaOnly() ? kAreaOnly : kIdle);
  m_suspended.reset();
}

void CEditController::OnBeforeStore(CStoredView& record) { record.editMode = Mode(); }

void CEditController::OnGridSystemRemoved() { m_context.SetEditedShape(nullptr); }

void CEditController::OnGridLaidOut() { m_doc.UpdateAutoDimLines(m_context.EditedShape()); }

void CEditController::OnClosing() {
  if (m_adapter.HasNewShapeDialog()) m_adapter.CloseNewShapeDialog();
}

void CEditController::OnDimLinesRemoved(const CDimLine* line) {
  if (!line || line == m_context.SelectedDimLine()) m_context.SetSelectedDimLine(nullptr);
}

const CTransfer& CEditController::Transfer() const { return m_doc.GetActiveSpace()->GetTransfer(); }

CGridSystem* CEditController::ActiveSystem() const { return m_doc.GetActiveGridSystem(); }

bool CEditController::RegisterState(int mode, std::unique_ptr<CEditState> state) {
  if (!state || m_states.count(mode)) return false;
  m_states[mode] = std::move(state);
  return true;
}

bool CEditController::IsAnnotationToolInUse() const {
  return m_annotations && m_annotations->GetCurrentTool() != 0;
}

CEditState& CEditController::Current() const {
  return IsAnnotationToolInUse() ? *m_annotationState : State(Mode());
}

CEditState& CEditController::State(int mode) const {
  const auto it = m_states.find(mode);
  return it != m_states.end() ? *it->second : *m_fallback;
}

int CEditController::Mode() const { return m_context.Mode(); }

void CEditController::Changed() { m_adapter.CommandsChanged(); }

// ---- commands ---------------------------------------------------------------------------

bool CEditController::ChangeMode(int mode, Transition how) {
  CEditState& old = State(Mode());
  if (how != Transition::Suspend && !old.Exit(*this)) return false;
  if (how == Transition::Suspend) m_suspended = Mode();
  if (how == Transition::Resume) m_suspended.reset();
  const int previous = Mode();
  m_context.SetMode(mode);
  // The area-only project goes and comes with its mode.
  if (mode == kAreaOnly || previous == kAreaOnly) m_doc.SetAreaOnly(mode == kAreaOnly);
  // A resumed tool goes on with the work it kept.
  if (how != Transition::Resume) State(mode).Enter(*this);
  m_adapter.SetCursorShape(CursorShape());
  Changed();
  return true;
}

bool CEditController::EnterMode(int mode) {
  // The annotation tool in use is given up: one tool at a time.
  if (IsAnnotationToolInUse()) {
    m_annotations->CancelTool();
    m_adapter.Repaint();
  }
  if (State(mode).IsTemporary() && IsToolMode() && !State(Mode()).IsTemporary() && !m_suspended) {
    m_band.reset();
    return ChangeMode(mode, Transition::Suspend);
  }
  if (IsToolMode()) {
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

bool CEditController::ToggleAnnotationTool(int kind) {
  if (!m_annotations) return false;
  if (!IsAnnotationToolInUse() && IsToolMode()) {
    // The drawing tool at work is given up first, as for any other tool.
    ResumeSuspended();
    CancelTool();
    if (IsToolMode() && !SetMode(kIdle)) return false;
  }
  m_band.reset();
  m_annotations->ToggleTool(kind);
  m_adapter.SetCursorShape(CursorShape());
  m_adapter.Repaint();
  Changed();
  return true;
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
  m_context.SetNewShapeDialog(nullptr);
  m_doc.SetModifiedAndUpdate();
  ShowCoordinates(CFPoint(0, 0));
}

bool CEditController::ClickAt(const CFPoint& p) { return State(Mode()).LeftDown(*this, p); }

// ---- helpers ---------------------------------------------------------------------------

CFPoint CEditController::SnapToStep(const CFPoint& point, const CPolyShape* corners) const {
  if (!m_context.StepSnap()) return point;
  CFPoint origin = m_context.SnapOrigin();
  if (!corners || corners->IsEmpty()) {
    CPolyShape* edited = EditedShape();
    if (edited && edited->IsValidPosition(edited->GetCurrentPoint()))
      origin = edited->GetPoint(edited->GetCurrentPoint());
  }
  const CGeneralSettings& settings = m_doc.GetSettings();
  return CStepSnap::Snap(point, origin, settings.GetStepX(), settings.GetStepY());
}

void CEditController::ShowCoordinates(const CFPoint& point) {
  m_adapter.ShowCoordinates(CStepSnap::CoordinateText(point, m_context.CoordinateOrigin(),
                                                      CQuantoraApp::Instance().GetUnits()));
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

CModeCommands CEditController::Commands() const { return Current().Commands(*this); }

IEditAdapter::Cursor CEditController::CursorShape() const { return Current().Cursor(*this); }

void CEditController::StartBand(Band::Purpose purpose, const CFPoint& point) {
  Band band;
  band.purpose = purpose;
  band.anchor = point;
  band.current = point;
  m_band = band;
}

// ---- input ------------------------------------------------------------------------------

void CEditController::LeftDown(const CFPoint& point) {
  // Every press drops the selection of the annotation shapes.
  if (m_annotations) m_annotations->Deselect();
  const int mode = Mode();
  CEditState& state = Current();
  const CFPoint p = state.SnapsPress() ? SnapToStep(point, state.SnapCorners(*this)) : point;
  const bool wasSelectMode = !IsToolMode();
  const bool taken = state.LeftDown(*this, p);
  if (taken) return;
  if (mode == kZoomRect) {
    StartBand(Band::Zoom, point);
  } else if (wasSelectMode) {
    CGridSystem* system = ActiveSystem();
    if (!m_adapter.IsPointEditDialogOpen() && system && system->GetSettings().HasGrid() &&
        (DrawFlags() & kDrawCells))
      StartBand(Band::SelectCells, point);
  }
}

void CEditController::LeftUp(const CFPoint& point) {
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
  CEditState& state = Current();
  state.LeftUp(*this, SnapToStep(point, state.SnapCorners(*this)));
}

void CEditController::Move(const CFPoint& point) {
  CEditState& state = Current();
  const CFPoint p = SnapToStep(point, state.SnapCorners(*this));
  // A shape being drawn or dragged takes the move and nothing else happens.
  if (state.Move(*this, p) && state.TakesMovesAlone()) return;
  if (m_band) {
    m_band->current = point;
    m_adapter.Repaint();
  }
  if (state.SnapsToTargets()) {
    CFPoint target;
    m_snapTarget = m_doc.SnapPoint(point, &target);
  } else {
    m_snapTarget = false;
  }
  m_adapter.SetCursorShape(CursorShape());
  m_lastPoint = p;
  ShowCoordinates(p);
}

void CEditController::Copy() { Current().Copy(*this); }

void CEditController::Escape() {
  if (Current().Key(*this, Qt::Key_Escape)) return;
  CancelTool();
}

bool CEditController::Key(int key) {
  if (key == Qt::Key_Escape) {
    Escape();
    return true;
  }
  return Current().Key(*this, key);
}

void CEditController::DoubleClick(const CFPoint& p) {
  if (m_adapter.IsPointEditDialogOpen()) return;
  // The temporary tool ends; the double click is the suspended tool's.
  ResumeSuspended();
  if (m_annotations) m_annotations->SelectNearest(p);
  SetEditedShape(nullptr);
  Current().DoubleClick(*this, p);
  m_adapter.Repaint();
  Changed();
}

void CEditController::RightUp(const CFPoint& point) {
  CEditState& state = Current();
  state.RightUp(*this, SnapToStep(point, state.SnapCorners(*this)));
}

IEditAdapter::Menu CEditController::RightDown(const CFPoint& p) {
  ResumeSuspended();
  return Current().RightDown(*this, p);
}
