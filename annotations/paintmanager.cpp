/*
 * Runs the annotation shapes of one document and the mouse steps that change them, around two
 * program-wide values shared by every manager: the current tool and the copy buffer. The tool is 0
 * for none, a shape kind when one is armed, kToolCreating plus the kind while a shape is drawn,
 * and kToolDragging while a shape moves. A left release arms, extends or finishes a shape; moves
 * rubber-band or drag it; Esc undoes either. m_selected and m_moving point into m_shapes without
 * owning and are cleared before a shape they name is destroyed. Paste rebuilds the buffered shape
 * at the model origin.
 */
#include "annotations/paintmanager.h"

#include <algorithm>

#include "annotations/paintcircle.h"
#include "annotations/paintgallery.h"
#include "annotations/paintline.h"
#include "annotations/paintpolygon.h"
#include "annotations/paintrect.h"
#include "annotations/painttext.h"
#include "annotations/paintview.h"
#include "document/quantoradoc.h"
#include "geometry/transfer.h"
#include "platform/uiseam.h"

namespace {

// Shared by all managers, so arming a tool in one document's view arms it everywhere.
int g_currentTool = CPaintManager::kToolNone;
CPaintCopy g_copyBuffer;

// Text is not made here: BeginShape handles it first. Any other kind gives null.
std::unique_ptr<CPaintBase> ShapeAt(int kind, const CDPoint& point) {
  switch (kind) {
    case CPaintBase::kLine:
      return std::make_unique<CPaintLine>(point);
    case CPaintBase::kRect:
      return std::make_unique<CPaintRect>(point);
    case CPaintBase::kRoundRect:
      return std::make_unique<CPaintRoundRect>(point);
    case CPaintBase::kCircle:
      return std::make_unique<CPaintCircle>(point);
    case CPaintBase::kArrow:
      return std::make_unique<CPaintArrow>(point);
    case CPaintBase::kDoubleArrow:
      return std::make_unique<CPaintDoubleArrow>(point);
    case CPaintBase::kPolygon:
      return std::make_unique<CPaintPolygon>(point);
    default:
      return nullptr;
  }
}

}  // namespace

CPaintManager::CPaintManager(CQuantoraDoc* document) : m_document(document) {}

CPaintManager::~CPaintManager() {
  // The non-owning pointers are cleared before the list destroys the shapes they point to.
  m_moving = nullptr;
  m_selected = nullptr;
  m_shapes.clear();
}

// ---- program-wide tool ---------------------------------------------------------

int CPaintManager::GetCurrentTool() { return g_currentTool; }

// Choosing the armed tool again disarms it: with tool 3 armed, ToggleTool(3) gives 0.
void CPaintManager::ToggleTool(int tool) { g_currentTool = tool != g_currentTool ? tool : 0; }

void CPaintManager::ResetTool() { g_currentTool = kToolNone; }

// ---- helpers ----------------------------------------------------------------------

const CTransfer& CPaintManager::Transfer() const {
  // A default transform when the manager has no document.
  static const CTransfer none;
  if (!m_document) return none;
  return m_document->GetActiveSpace()->GetTransfer();
}

void CPaintManager::MarkModified() {
  if (m_document) m_document->SetModifiedFlag(true);
}

CPaintBase* CPaintManager::ShapeBeingDrawn() const {
  if (m_shapes.empty()) return nullptr;
  CPaintBase* last = m_shapes.back().get();
  // A finished last shape means nothing is being drawn; only the last shape can be unfinished.
  return last->GetMode() == CPaintBase::kModeFinished ? nullptr : last;
}

CDPoint CPaintManager::AnchorOf(const CPaintBase& shape) {
  if (shape.IsKind(CPaintBase::kPolygon))
    return static_cast<const CPaintPolygon&>(shape).GetAnchor();
  // A shape without points is anchored at the origin.
  return shape.Points().empty() ? CDPoint() : shape.Points().front();
}

void CPaintManager::AddShape(std::unique_ptr<CPaintBase> shape) {
  if (shape) m_shapes.push_back(std::move(shape));
}

// ---- drawing a new shape --------------------------------------------------------

void CPaintManager::BeginShape(IPaintView& view, const CDPoint& point) {
  const int kind = g_currentTool;
  if (kind == CPaintBase::kText) {
    view.ReleaseMouse();
    bool created = false;
    // The constructor reports through `created` whether a text was made; otherwise nothing is
    // added, though the tool is still cleared.
    auto text = std::make_unique<CPaintText>(point, &created);
    g_currentTool = kToolNone;
    if (!created) return;
    text->SetMode(CPaintBase::kModeFinished);
    MarkModified();
    m_shapes.push_back(std::move(text));
    view.Repaint();
    return;
  }
  std::unique_ptr<CPaintBase> shape = ShapeAt(kind, point);
  if (!shape) return;
  shape->SetMode(CPaintBase::kModeCreating);
  m_shapes.push_back(std::move(shape));
  view.Repaint();
  // The creating bit is added to the kind, so the kind stays readable under it.
  g_currentTool = kToolCreating + kind;
}

bool CPaintManager::OnLButtonUp(IPaintView& view, const CDPoint& point) {
  // Checked first: kToolDragging has no creating bit and must not start a new shape.
  if (g_currentTool == kToolDragging) {
    // The drag may belong to another document's manager.
    if (m_moving) EndDrag(view, point);
    return true;
  }
  if (g_currentTool & kToolCreating) {
    CPaintBase* shape = ShapeBeingDrawn();
    // A shape with fewer than two points cannot take a second point yet.
    if (!shape || shape->Points().size() < 2) return true;
    if (shape->IsKind(CPaintBase::kPolygon)) {
      // A new last point is added that the mouse moves next; the clicked point stays as a vertex.
      shape->Points().push_back(point);
      shape->RecalcBounds();
      view.Repaint();
      return true;
    }
    // Two-point shapes end on this release.
    shape->Points()[1] = point;
    shape->RecalcBounds();
    shape->SetMode(CPaintBase::kModeFinished);
    g_currentTool = kToolNone;
    MarkModified();
    view.ReleaseMouse();
    view.Repaint();
    return true;
  }
  // Only an armed kind in this range starts a shape; any other tool value is ignored.
  if (g_currentTool >= CPaintBase::kLine && g_currentTool <= CPaintBase::kPolygon)
    BeginShape(view, point);
  return true;
}

bool CPaintManager::CancelTool(IPaintView& view) {
  const int tool = g_currentTool;
  if (tool == kToolNone) return false;
  g_currentTool = kToolNone;
  if (tool == kToolDragging) {
    // The drag may belong to another document's manager: then only the
    // tool ends here.
    if (CPaintBase* shape = m_moving) {
      // The points saved by BeginDrag put the shape back where it was before the drag.
      shape->Points() = m_dragStart;
      shape->RecalcBounds();
      if (shape->IsKind(CPaintBase::kPolygon))
        static_cast<CPaintPolygon*>(shape)->SetCurrentVertex(-1);
      shape->SetMode(CPaintBase::kModeFinished);
      m_moving = nullptr;
    }
  } else if (tool & kToolCreating) {
    if (CPaintBase* shape = ShapeBeingDrawn()) {
      // Cleared first so the selection does not point at the shape destroyed next.
      if (m_selected == shape) m_selected = nullptr;
      m_shapes.pop_back();
    }
  }
  view.ReleaseMouse();
  view.Repaint();
  return true;
}

void CPaintManager::OnMouseMove(IPaintView& view, const CDPoint& point) {
  if (g_currentTool == kToolDragging) {
    if (!m_moving) return;
    // Moved by the distance from its anchor to the mouse, so the anchor follows the mouse exactly.
    m_moving->Offset(CDPoint(static_cast<double>(point.x) - AnchorOf(*m_moving).x,
                             static_cast<double>(point.y) - AnchorOf(*m_moving).y));
    view.Repaint();
    return;
  }
  if (!(g_currentTool & kToolCreating)) return;
  CPaintBase* shape = ShapeBeingDrawn();
  if (!shape || shape->Points().size() < 2) return;
  if (shape->IsKind(CPaintBase::kPolygon)) {
    // A polygon's last point follows the mouse as the rubber band.
    shape->Points().back() = point;
  } else {
    shape->Points()[1] = point;
    // Only a circle recalculates its bounds while drawn; the other shapes do so when finished.
    if (shape->IsKind(CPaintBase::kCircle)) shape->RecalcBounds();
  }
  view.Repaint();
}

void CPaintManager::OnRButtonUp(IPaintView& view, const CDPoint& point) {
  CPaintBase* shape = ShapeBeingDrawn();
  // Only a polygon being drawn is finished by the right button, whatever the tool value.
  if (!shape || !shape->IsKind(CPaintBase::kPolygon) || shape->Points().empty()) return;
  // The rubber-band point becomes the last vertex rather than a new one being added.
  shape->Points().back() = point;
  shape->RecalcBounds();
  shape->SetMode(CPaintBase::kModeFinished);
  g_currentTool = kToolNone;
  MarkModified();
  view.ReleaseMouse();
  view.Repaint();
}

// ---- drawing and selection -----------------------------------------------------

void CPaintManager::DrawAll(CDrawContext& dc, const CTransfer& transfer) {
  for (auto& shape : m_shapes) shape->Draw(dc, transfer);
}

double CPaintManager::SelectNearest(const CDPoint& point, IPaintView& view) {
  if (m_selected) {
    // The old selection loses its mark before the search, so no two shapes are marked.
    m_selected->SetDrawState(CPaintBase::kMarkOnly);
    m_selected->EraseMark();
    m_selected = nullptr;
    view.Repaint();
  }
  double best = CPaintBase::kFar;
  const double pixelsPerLogical = view.PixelsPerLogical();
  for (auto& shape : m_shapes) {
    const double d = shape->DistanceTo(point, pixelsPerLogical, Transfer());
    // Strictly less, so on equal distances the earlier shape in the list stays chosen; when every
    // distance is kFar or more nothing is selected.
    if (d < best) {
      best = d;
      m_selected = shape.get();
    }
  }
  return best;
}

void CPaintManager::HighlightSelected(IPaintView& view) {
  if (!m_selected) return;
  m_selected->SetDrawState(CPaintBase::kSelected);
  view.Repaint();
}

void CPaintManager::Deselect(IPaintView& view) {
  if (!m_selected) return;
  m_selected->SetDrawState(CPaintBase::kMarkOnly);
  m_selected->EraseMark();
  m_selected = nullptr;
  view.Repaint();
}

bool CPaintManager::IsTextSelected() const {
  return m_selected && m_selected->IsKind(CPaintBase::kText);
}

bool CPaintManager::IsPolygonSelected() const {
  return m_selected && m_selected->IsKind(CPaintBase::kPolygon);
}

// ---- the selected shape -----------------------------------------------------------

void CPaintManager::SetSelectedLineWidth(int weight, IPaintView& view) {
  // Kept in a local because Deselect clears m_selected.
  CPaintBase* shape = m_selected;
  if (!shape) return;
  Deselect(view);
  // An unchanged weight leaves the document unmodified.
  if (!shape->IsLineWeightChange(weight)) return;
  shape->SetLineWeight(weight);
  MarkModified();
  view.Repaint();
}

// 0 when nothing is selected.
uint32_t CPaintManager::GetSelectedColor() const { return m_selected ? m_selected->GetColor() : 0; }

void CPaintManager::SetSelectedColor(IPaintView& view, uint32_t colour) {
  CPaintBase* shape = m_selected;
  if (!shape) return;
  Deselect(view);
  // Setting the same colour leaves the document unmodified.
  if (shape->GetColor() == colour) return;
  shape->SetColor(colour);
  MarkModified();
  view.Repaint();
}

void CPaintManager::BeginDrag(IPaintView& view, int mode) {
  CPaintBase* shape = m_selected;
  if (!shape) return;
  m_moving = shape;
  // Kept for Esc.
  m_dragStart = shape->Points();
  shape->SetMode(mode);
  Deselect(view);
  view.CaptureMouse();
  view.SetCrossCursor();
  g_currentTool = kToolDragging;
  // The cursor jumps to the anchor, so the first mouse move starts from where the shape is.
  view.PlaceCursor(Transfer().WorldToLogical(AnchorOf(*shape)));
}

void CPaintManager::BeginMove(IPaintView& view) { BeginDrag(view, CPaintBase::kModeMoving); }

void CPaintManager::BeginMovePoint(IPaintView& view) {
  // Only a polygon has a vertex of its own to drag.
  if (!IsPolygonSelected()) return;
  BeginDrag(view, CPaintBase::kModeMovingPoint);
}

void CPaintManager::EndDrag(IPaintView& view, const CDPoint& point) {
  CPaintBase* shape = m_moving;
  // m_moving must be set; OnLButtonUp checks it before calling.
  const CDPoint anchor = AnchorOf(*shape);
  shape->Offset(
      CDPoint(static_cast<double>(point.x) - anchor.x, static_cast<double>(point.y) - anchor.y));
  // -1 ends the vertex drag of a polygon.
  if (shape->IsKind(CPaintBase::kPolygon)) static_cast<CPaintPolygon*>(shape)->SetCurrentVertex(-1);
  view.ReleaseMouse();
  g_currentTool = kToolNone;
  shape->SetMode(CPaintBase::kModeFinished);
  MarkModified();
  m_moving = nullptr;
  // The shape ends the drag unselected.
  m_selected = nullptr;
  view.Repaint();
}

void CPaintManager::CopySelected(IPaintView& view) {
  if (!m_selected) return;
  CopyToBuffer(*m_selected);
  Deselect(view);
}

void CPaintManager::DeleteSelected(IPaintView& view) {
  CPaintBase* shape = m_selected;
  if (!shape) return;
  Deselect(view);
  // Cleared so no drag is left pointing at the destroyed shape.
  if (m_moving == shape) m_moving = nullptr;
  // Destroys the shape; m_selected is already null after Deselect.
  m_shapes.remove_if([shape](const std::unique_ptr<CPaintBase>& s) { return s.get() == shape; });
  MarkModified();
  view.Repaint();
}

void CPaintManager::EditSelectedText(IPaintView& view) {
  if (!IsTextSelected()) return;
  auto* text = static_cast<CPaintText*>(m_selected);
  Deselect(view);
  QString edited = text->GetText();
  // A cancelled question leaves the text and the modified flag as they were.
  if (!UserInterface().AskText(IUserInterface::AnnotationText, edited)) return;
  text->SetText(edited);
  MarkModified();
  view.Repaint();
}

void CPaintManager::AddSelectedToGallery(IPaintView& view) {
  CPaintBase* shape = m_selected;
  if (!shape) return;
  Deselect(view);
  // AddShape asks for the name and refuses a duplicate itself.
  CPaintGallery::Instance().AddShape(*shape);
}

// ---- copy buffer --------------------------------------------------------------------

void CPaintManager::CopyToBuffer(const CPaintBase& shape) {
  g_copyBuffer.kind = shape.GetKind();
  g_copyBuffer.color = shape.GetColor();
  g_copyBuffer.penWidth = shape.GetPenWidth();
  g_copyBuffer.points = shape.Points();
  g_copyBuffer.text =
      shape.IsKind(CPaintBase::kText) ? static_cast<const CPaintText&>(shape).GetText() : QString();
}

// Emptying the points alone is enough to make CanPaste FALSE.
void CPaintManager::ClearCopyBuffer() { g_copyBuffer.points.clear(); }

bool CPaintManager::CanPaste() {
  // Kind 0, pen width 0 or no points means nothing was ever copied or the buffer was cleared.
  return g_copyBuffer.kind != 0 && g_copyBuffer.penWidth != 0 && !g_copyBuffer.points.empty();
}

CPaintCopy* CPaintManager::GetCopyBuffer() { return &g_copyBuffer; }

void CPaintManager::Paste(IPaintView& view) {
  const CPaintCopy& buffer = g_copyBuffer;
  std::unique_ptr<CPaintBase> shape = CPaintBase::Create(buffer.kind);
  if (!shape || buffer.points.empty()) return;
  shape->SetColor(buffer.color);
  shape->SetPenWidth(buffer.penWidth);
  std::vector<CDPoint>& points = shape->Points();
  switch (buffer.kind) {
    case CPaintBase::kText:
      // A text is pasted at the origin whatever point it had.
      points = {CDPoint(0.0, 0.0)};
      static_cast<CPaintText&>(*shape).SetText(buffer.text);
      break;
    case CPaintBase::kPolygon: {
      double minX = buffer.points.front().x;
      double maxY = buffer.points.front().y;
      for (const CDPoint& p : buffer.points) {
        minX = std::min<double>(minX, p.x);
        maxY = std::max<double>(maxY, p.y);
      }
      points = buffer.points;
      // Shifted so the smallest x and the largest y fall on zero. Example: (5, 10) and (8, 4)
      // become (0, 0) and (3, -6).
      for (CDPoint& p : points) p = CDPoint(p.x - minX, p.y - maxY, p.flag);
      break;
    }
    case CPaintBase::kCircle: {
      if (buffer.points.size() < 2) return;
      const double r = CPaintCircle::Radius(buffer.points[0], buffer.points[1]);
      // The radius is kept and the circle moved next to the origin.
      points = {CDPoint(r, -r), CDPoint(0.0, -r)};
      break;
    }
    default: {
      if (buffer.points.size() < 2) return;
      const double dx = static_cast<double>(buffer.points[1].x) - buffer.points[0].x;
      const double dy = static_cast<double>(buffer.points[1].y) - buffer.points[0].y;
      // The two points are placed in the box from x 0 to |dx| and y -|dy| to 0, keeping their
      // direction. Example: (2, 5) to (6, 1) gives dx 4 and dy -4, hence (0, 0) to (4, -4);
      // reversed, (4, -4) to (0, 0).
      points = {CDPoint(dx > 0 ? 0.0 : -dx, dy > 0 ? -dy : 0.0),
                CDPoint(dx > 0 ? dx : 0.0, dy > 0 ? 0.0 : dy)};
      break;
    }
  }
  shape->RecalcBounds();
  m_shapes.push_back(std::move(shape));
  MarkModified();
  view.Repaint();
}
