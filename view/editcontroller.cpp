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
// selected, and the rotate dialog's mode. A press starts the cell band.
class CSelectState : public CEditState {
 public:
  bool SnapsPress() const override { return false; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Cursor Cursor(const CEditController& c) const override {
    const int mode = c.Mode();
    return (mode == CEditController::kIdle || mode == CEditController::kGridSelected)
               ? IEditAdapter::Cursor::Arrow
               : IEditAdapter::Cursor::Cross;
  }
};

// The zoom rectangle: the next press starts the band and leaves the mode.
class CZoomRectState : public CEditState {
 public:
  bool SnapsPress() const override { return false; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
};

// The modes whose tools are drawn by other parts of the program until they
// register their own states: they snap with the right corners and know how
// to give up what they began.
class CToolState : public CEditState {
 public:
  explicit CToolState(int mode) : m_mode(mode) {}
  void Enter(CEditController& c) override {
    CDimLine* line = c.Document().GetSelectedDimLine();
    m_lineAtEntry = line;
    m_offsetAtEntry = line ? line->GetOffset() : 0;
  }
  void Cancel(CEditController& c) override;
  IEditAdapter::Cursor Cursor(const CEditController& c) const override {
    if (m_mode >= CEditController::kNewDimHorizontal && m_mode <= CEditController::kNewDimSlant &&
        c.IsOverSnapTarget())
      return IEditAdapter::Cursor::Snap;
    return IEditAdapter::Cursor::Cross;
  }
  const CPolyShape* SnapCorners(const CEditController& c) const override;

 private:
  int m_mode;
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

bool CZoomRectState::LeftDown(CEditController& c, const CFPoint& point) {
  (void)point;
  c.SetMode(CEditController::kIdle);
  return false;  // the controller starts the band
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

IEditAdapter::Cursor CEditState::Cursor(const CEditController& controller) const {
  (void)controller;
  return IEditAdapter::Cursor::Cross;
}

const CPolyShape* CEditState::SnapCorners(const CEditController& controller) const {
  (void)controller;
  return nullptr;
}

CEditController::CEditController(CQuantoraDoc& document, IEditAdapter& adapter)
    : m_doc(document), m_adapter(adapter), m_fallback(std::make_unique<CSelectState>()) {
  for (int mode : {kIdle, kRoomSelected, kGridSelected, kAreaOnly, kColumnSelected, kRotateColumn})
    m_states[mode] = std::make_unique<CSelectState>();
  m_states[kZoomRect] = std::make_unique<CZoomRectState>();
  for (int mode :
       {kNewRoom, kPointEdit, kNewColumn, kMoveColumn, kNewDimHorizontal, kNewDimVertical,
        kNewDimSlant, kMoveDimLine, kNewLegend, kMoveLegend, kResizeLegend, kPasteColumns})
    m_states[mode] = std::make_unique<CToolState>(mode);
}

CEditController::~CEditController() = default;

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

bool CEditController::EnterMode(int mode) {
  if (m_doc.IsSelectionMode()) CancelTool();
  if (!State(Mode()).Exit(*this)) return false;
  m_band.reset();
  m_doc.SetEditMode(mode);
  State(mode).Enter(*this);
  m_adapter.SetCursorShape(CursorShape());
  Changed();
  return true;
}

void CEditController::SetMode(int mode) {
  if (mode == Mode()) return;
  State(Mode()).Exit(*this);
  m_doc.SetEditMode(mode);
  State(mode).Enter(*this);
  m_adapter.SetCursorShape(CursorShape());
  Changed();
}

void CEditController::CancelTool() {
  const int mode = Mode();
  m_band.reset();
  if (mode == kNewColumn && !m_adapter.HasNewShapeDialog()) {
    State(mode).Cancel(*this);
    SetMode(kIdle);
  }
  if (m_adapter.HasNewShapeDialog()) m_adapter.CloseNewShapeDialog();
  if (mode == kPasteColumns || mode == kMoveColumn || IsDimensionTool(mode)) {
    State(mode).Cancel(*this);
    SetMode(kIdle);
  }
  m_adapter.Repaint();
  Changed();
}

void CEditController::OutlineFinished() {
  SetMode(kIdle);
  m_doc.CheckPoint();
  m_doc.SetNewShapeDialog(nullptr);
  m_doc.SetModifiedAndUpdate();
  ShowCoordinates(CFPoint(0, 0));
}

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

IEditAdapter::Cursor CEditController::CursorShape() const { return State(Mode()).Cursor(*this); }

bool CEditController::SelectDimLineAt(const CFPoint& point) {
  // The document keeps its selection when no line is in reach: a hit is a
  // selected line in reach.
  const double tolerance = Tolerance();
  CDimLine* line = m_doc.SelectDimLineAt(CDPoint(point), tolerance);
  return line && line->DistanceTo(CDPoint(point), tolerance);
}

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

bool CEditController::Key(int key) {
  if (State(Mode()).Key(*this, key)) return true;
  if (key == Qt::Key_Escape) {
    CancelTool();
    return true;
  }
  return false;
}

void CEditController::DoubleClick(const CFPoint& p) {
  if (m_adapter.IsPointEditDialogOpen()) return;
  if (m_annotations) m_annotations->SelectNearest(p);
  m_doc.SetEditedShape(nullptr);
  const int mode = Mode();
  const double tolerance = Tolerance();
  const auto finish = [this] {
    m_adapter.Repaint();
    Changed();
  };
  if (mode == kNewRoom || mode == kNewColumn) return finish();

  m_doc.ClearSelections();
  CLegend& legend = m_doc.GetActiveSpace()->GetLegend();
  // A miss deselects the legend.
  legend.HitTest(CFPoint(1e30, 1e30), Transfer());
  if (legend.HitTest(p, Transfer()) || SelectDimLineAt(p)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    return finish();
  }
  if (!m_doc.SelectGridSystemAt(p, tolerance)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    return finish();
  }
  CGridSystem* system = ActiveSystem();
  CRoofShape& room = system->GetRoofShape();
  const CFPoint q = RayEnd(p);
  m_doc.SetEditMode(kRoomSelected);
  m_doc.SetEditedShape(&room);

  // With the shapes hidden the room alone is selected, not its walls.
  const bool shapes = (m_drawFlags & kDrawShape) != 0;
  // (Finding the room may have picked the wall.)
  if (!shapes) room.SelectWallAt(CFPoint(1e30, 1e30), 0.0);
  if (shapes && room.IsValidPosition(room.SelectWallAt(p, tolerance))) {
    CFPoint corner = p;
    room.SelectCornerAt(corner, Transfer());
    m_doc.ClearCellSelectionsExcept(nullptr);
    return finish();
  }
  CColumns& columns = system->GetColumns();
  if (shapes && (columns.SelectAt(p, tolerance) || columns.FindOnOutline(p, true))) {
    m_doc.SetEditMode(kColumnSelected);
    m_doc.ClearCellSelectionsExcept(nullptr);
    m_doc.SetEditedShape(columns.GetSelected());
    CFPoint corner = p;
    columns.HitSelectedVertex(corner, Transfer());
    return finish();
  }
  CGridSettings& settings = system->GetSettings();
  const QString code = settings.EdgeDetailCode(QString());
  const bool rowsPickable = !code.contains(QLatin1String("HN")) &&
                            !code.contains(QLatin1String("H4J4")) &&
                            (m_drawFlags & kDrawMainRunners);
  if (rowsPickable && CGridRows::HitTestGridLines(settings, CDPoint(p), tolerance, 0)) {
    m_doc.ClearCellSelectionsExcept(nullptr);
    m_doc.SetEditMode(kGridSelected);
    return finish();
  }
  CCells& cells = system->GetCells();
  if (settings.HasGrid() && (m_drawFlags & kDrawCells)) {
    if (CCell* cell = FindCellContaining(cells, p, q)) {
      m_doc.ClearCellSelectionsExcept(system);
      if (IsSelected(cells, cell))
        Deselect(cells, cell);
      else
        Select(cells, cell);
      room.ClearCurrentPoint();
      settings.SetHighlightMode(0);
      m_doc.SetEditMode(kGridSelected);
    } else {
      ClearSelection(cells);
    }
  } else {
    m_doc.ClearCellSelectionsExcept(nullptr);
  }
  finish();
}

void CEditController::RightUp(const CFPoint& point) {
  if (m_annotations) m_annotations->RightUp(SnapToStep(point, nullptr));
}

IEditAdapter::Menu CEditController::RightDown(const CFPoint& p) {
  const int mode = Mode();
  if (mode == kPasteColumns) return Menu::None;
  if (m_annotations && m_annotations->HasSelection()) return Menu::Annotation;
  if (m_annotations && m_annotations->GetCurrentTool() != 0) return Menu::None;

  const CFPoint q = RayEnd(p);
  const double tolerance = Tolerance();
  CPolyShape* edited = m_doc.GetEditedShape();
  CGridSystem* system = ActiveSystem();

  if (mode == kNewRoom && edited && !edited->IsEmpty()) {
    // The closing wall, as a click on the first corner would test it.
    const CDPoint first = *edited->GetPointList().GetTail();
    if (edited->CanMoveCorner(first, &first)) {
      if (m_adapter.HasNewShapeDialog()) m_adapter.FinishNewShapeDialog();
      m_adapter.Repaint();
    } else {
      ShowMessage(kMessageLinesIntersected, IUserInterface::Ok, IUserInterface::Exclamation);
    }
    return Menu::None;
  }
  if (mode == kNewColumn) {
    CColumn* column = system ? system->GetColumns().GetSelected() : nullptr;
    if (!column || column->IsEmpty()) return Menu::None;
    const CDPoint first = *column->GetPointList().GetTail();
    if (column->CanMoveCorner(first, &first) && m_doc.HitTestActiveShape(column, first, nullptr)) {
      if (m_adapter.HasNewShapeDialog()) m_adapter.FinishNewShapeDialog();
      m_doc.UpdateAllViews(nullptr);
      m_adapter.Repaint();
    } else {
      ShowMessage(kMessageLinesIntersected, IUserInterface::Ok, IUserInterface::Exclamation);
    }
    return Menu::None;
  }
  if ((mode == kRoomSelected || mode == kColumnSelected) && !m_adapter.IsPointEditDialogOpen() &&
      edited) {
    CFPoint corner = p;
    const bool wall = edited->IsValidPosition(edited->SelectWallAt(p, tolerance));
    const bool cornerHit =
        !wall && edited->IsValidPosition(edited->SelectCornerAt(corner, Transfer()));
    if (wall || cornerHit) {
      edited->SelectWallAt(p, tolerance);
      corner = p;
      const bool onCorner = edited->IsValidPosition(edited->SelectCornerAt(corner, Transfer()));
      m_adapter.Repaint();
      Changed();
      return onCorner ? Menu::RoomCorner : Menu::Perimeter;
    }
  }
  CLegend& legend = m_doc.GetActiveSpace()->GetLegend();
  if (legend.IsSelected() && legend.HitTest(p, Transfer())) return Menu::Legend;
  if (SelectDimLineAt(p)) {
    m_adapter.Repaint();
    Changed();
    return Menu::Dimensions;
  }
  if (!system) return Menu::None;
  CColumns& columns = system->GetColumns();
  if (columns.GetSelected() && columns.FindOnOutline(p, true)) {
    Changed();
    return Menu::Columns;
  }
  CGridSettings& settings = system->GetSettings();
  if (settings.GetHighlightMode() != 0 &&
      CGridRows::HitTestGridLines(settings, CDPoint(p), tolerance, 1)) {
    m_doc.SetEditMode(kGridSelected);
    m_adapter.Repaint();
    Changed();
    return Menu::GridRow;
  }
  CCells& cells = system->GetCells();
  if (GetFirstSelected(cells) && FindSelectedCellContaining(cells, p, q) &&
      (m_drawFlags & kDrawCells))
    return Menu::Panel;
  return Menu::None;
}
