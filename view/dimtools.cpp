/*
 * Implements the mouse states for dimension lines and the legend on top of CEditController.
 * CDimLineState moves m_step from 0 (no point yet) to 1 (first point kept in m_first) to 2. At
 * step 2 a new CDimLine sits at the head of the active space's list and is selected, and each
 * pointer move sets its offset until the next click. The move mode enters at step 2 on the
 * selected line. CLegendState keeps the legend's corners from Enter so Cancel can put them back.
 * Both states end through Finished, which returns to idle, marks the document modified, sets a
 * checkpoint and repaints.
 */
#include "view/dimtools.h"

#include <memory>

#include "document/dimline.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "view/editcontroller.h"

// clang-format off
QUANTORA_STRINGS(dimtools, {
    {CDimLineState::kHintReady, "Ready"},
    {CDimLineState::kHintDistance, "Move the mouse to choose the distance of the dimension line"},
    {CDimLineState::kHintSecondPoint, "Set the second point"},
    {CDimLineState::kHintFirstPoint, "Set the first point"},
    {CDimLineState::kMessageEqualPoints, "The points of a dimension line cannot be equal. Set the second point again."},
})
// clang-format on

namespace {

// Every mode other than the horizontal and vertical ones, kNewDimSlant included, gives an aligned
// line.
uint16_t KindOf(int mode) {
  switch (mode) {
    case CEditController::kNewDimHorizontal:
      return CDimLine::Horizontal;
    case CEditController::kNewDimVertical:
      return CDimLine::Vertical;
    default:
      return CDimLine::Aligned;
  }
}

// Ends a completed placement or move: the ready hint, the idle mode, the document marked modified
// and given a checkpoint, then a repaint.
void Finished(CEditController& c) {
  c.Adapter().ShowHint(CDimLineState::kHintReady);
  c.SetMode(CEditController::kIdle);
  c.Document().SetModifiedAndUpdate();
  c.Document().CheckPoint();
  c.Adapter().Repaint();
}

}  // namespace

// Move mode goes straight to step 2, so the next Move and LeftDown act on the selected line's
// offset. The offset at entry is kept for Cancel; without a selected line it is 0 and the pointer
// is not placed.
void CDimLineState::Enter(CEditController& c) {
  m_made = nullptr;
  if (m_mode == CEditController::kMoveDimLine) {
    m_moved = c.SelectedDimLine();
    m_offsetAtEntry = m_moved ? m_moved->GetOffset() : 0;
    m_step = 2;
    // The pointer starts on the first end of the drawn line.
    if (m_moved) {
      CFPoint first, second, a, b;
      m_moved->GetEndPoints(first, second);
      m_moved->GetLinePoints(first, second, a, b);
      c.PlacePointerOn(a, c.Transfer());
    }
    return;
  }
  // New lines start with no point and ask for the first one.
  m_step = 0;
  c.Adapter().ShowHint(kHintFirstPoint);
}

// Undoes only what this state did: a moved line gets its entry offset back, and a line made at
// step 2 is deleted. Each happens only while that line is still the selected one, so a line
// selected elsewhere is left alone.
void CDimLineState::Cancel(CEditController& c) {
  if (m_mode == CEditController::kMoveDimLine) {
    if (m_moved && m_moved == c.SelectedDimLine()) m_moved->SetOffset(m_offsetAtEntry);
  } else if (m_step == 2 && m_made && m_made == c.SelectedDimLine()) {
    c.DeleteSelectedDimLine();
  }
  m_step = 0;
  m_made = nullptr;
}

// At step 2 the click fixes the selected line's offset from the unsnapped point and finishes; at
// steps 0 and 1 the point is snapped first.
bool CDimLineState::LeftDown(CEditController& c, const CFPoint& point) {
  CQuantoraDoc& doc = c.Document();
  if (m_step == 2) {
    if (CDimLine* line = c.SelectedDimLine()) line->SetOffsetFromPoint(CDPoint(point));
    m_step = 0;
    m_made = nullptr;
    Finished(c);
    return true;
  }
  CFPoint snapped = point;
  doc.SnapPoint(point, &snapped);
  if (m_step == 1) {
    // The comparison is made in float, as the snapped point is. The step stays 1, so the next
    // click is taken as the second point again.
    if (CFPoint(m_first) == snapped) {
      ShowMessage(kMessageEqualPoints);
      return true;
    }
    const CDPoint second(snapped);
    // The measured points and the line points both start at the two clicked points with offset 0.
    // The list takes ownership, and m_made keeps only a raw pointer to the line.
    auto line = std::make_unique<CDimLine>(m_first, second, m_first, second, 0, KindOf(m_mode));
    m_made = line.get();
    // The midpoint is summed in double; e.g. points (0,0) and (1000,200) give (500,100), searched
    // within 0.5.
    doc.GetActiveSpace()->GetDimLines().AddHead(std::move(line));
    // The new line is the one through the middle of its two points.
    c.SelectDimLineNear(
        CDPoint((double(m_first.x) + second.x) / 2, (double(m_first.y) + second.y) / 2), 0.5);
    m_step = 2;
    c.Adapter().ShowHint(kHintDistance);
    c.Adapter().Repaint();
    return true;
  }
  // First click: the snapped point becomes m_first and the state waits for the second.
  m_first = CDPoint(snapped);
  m_step = 1;
  c.Adapter().ShowHint(kHintSecondPoint);
  return true;
}

// Returns FALSE before step 2, so no offset follows the pointer while points are still being set.
bool CDimLineState::Move(CEditController& c, const CFPoint& point) {
  if (m_step != 2) return false;
  if (CDimLine* line = c.SelectedDimLine()) {
    line->SetOffsetFromPoint(CDPoint(point));
    c.Adapter().Repaint();
  }
  return true;
}

// Moving an existing line does not snap; both new-line modes do. Cursor shows the snap cursor only
// when this holds and the pointer is over a target.
bool CDimLineState::SnapsToTargets() const { return m_mode != CEditController::kMoveDimLine; }

IEditAdapter::Cursor CDimLineState::Cursor(const CEditController& c) const {
  return SnapsToTargets() && c.IsOverSnapTarget() ? IEditAdapter::Cursor::Snap
                                                  : IEditAdapter::Cursor::Cross;
}

// The new-legend mode adds kNewLegendTool to the tool commands; move and resize give only kTool.
CModeCommands CLegendState::Commands(const CEditController& c) const {
  (void)c;
  return m_mode == CEditController::kNewLegend
             ? CModeCommands::kTool | CModeCommands::kNewLegendTool
             : CModeCommands::kTool;
}

// The corners, and whether a legend was already placed, are stored before any change so that
// Cancel can restore them.
void CLegendState::Enter(CEditController& c) {
  CLegend& legend = c.Document().GetActiveSpace()->GetLegend();
  m_pressed = false;
  m_first = legend.GetFirstCorner();
  m_second = legend.GetSecondCorner();
  m_wasPlaced = !legend.IsNotPlaced();
  // Move and resize start with the pointer on the corner they move.
  if (m_mode == CEditController::kMoveLegend)
    c.PlacePointerOn(m_first, legend.LocalTransform(c.Transfer()));
  else if (m_mode == CEditController::kResizeLegend)
    c.PlacePointerOn(m_second, legend.LocalTransform(c.Transfer()));
}

// A new legend is removed only if none was placed before entry; move and resize put the stored
// first and second corners back.
void CLegendState::Cancel(CEditController& c) {
  CLegend& legend = c.Document().GetActiveSpace()->GetLegend();
  if (m_mode == CEditController::kNewLegend) {
    if (!m_wasPlaced) legend.Remove();
  } else {
    legend.MoveTo(m_first);
    legend.SetSecondCorner(m_second);
  }
  m_pressed = false;
}

// In new-legend mode the press only records the anchor and the legend is made on release; in move
// and resize the click fits the box and finishes.
bool CLegendState::LeftDown(CEditController& c, const CFPoint& point) {
  if (m_mode == CEditController::kNewLegend) {
    m_pressed = true;
    m_anchor = point;
    return true;
  }
  // The legend already follows the pointer (snapped); the click ends it.
  (void)point;
  // The box takes the size its contents demand again.
  c.Document().GetActiveSpace()->GetLegend().FitToContent();
  Finished(c);
  return true;
}

// Only a release that follows this state's own press counts. The content comes from the active
// space's services and grid systems and is set before the corners, which span from the press to
// the release.
bool CLegendState::LeftUp(CEditController& c, const CFPoint& point) {
  if (m_mode != CEditController::kNewLegend || !m_pressed) return false;
  m_pressed = false;
  CProjectSpace* space = c.Document().GetActiveSpace();
  CLegend& legend = space->GetLegend();
  legend.SetContent(&space->GetServices(), &space->GetGridSystems());
  legend.SetCorners(m_anchor, point, true);
  Finished(c);
  return true;
}

// Move drags the first corner and resize drags the second; new-legend mode returns FALSE, so
// nothing is repainted while the span is pulled out.
bool CLegendState::Move(CEditController& c, const CFPoint& point) {
  CLegend& legend = c.Document().GetActiveSpace()->GetLegend();
  if (m_mode == CEditController::kMoveLegend)
    legend.MoveTo(point);
  else if (m_mode == CEditController::kResizeLegend)
    legend.SetSecondCorner(point);
  else
    return false;
  c.Adapter().Repaint();
  return true;
}
