#include "view/pointedit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "view/drawinglimit.h"
#include "view/editcontroller.h"

namespace {

void Tell(int id) { ShowMessage(id, IUserInterface::Ok, IUserInterface::Exclamation); }

}  // namespace

CPointEdit::CPointEdit(CEditController& c, CPolyShape& shape, bool insert, int unit)
    : m_c(c),
      m_shape(shape),
      m_before(shape),
      m_linesBefore(c.Document().GetActiveSpace()->GetDimLines(), nullptr),
      m_linesMadeBefore(CDimLine::NextSerial()),
      m_original(shape),
      m_step(insert ? kInsertPending : kMove),
      m_pos(shape.GetCurrentPoint()),
      m_form(unit, shape.IsValidPosition(shape.GetCurrentPoint())
                       ? CFPoint(shape.GetPoint(shape.GetCurrentPoint()))
                       : CFPoint()),
      m_entryMode(c.Mode()) {
  // The corners' own extent: the box a rounded column is rebuilt in.
  bool first = true;
  for (const auto& corner : shape.GetPointList()) {
    if (first) {
      m_boxMin = m_boxMax = CFPoint(*corner);
      first = false;
    }
    m_boxMin = CFPoint(std::min(m_boxMin.x, corner->x), std::min(m_boxMin.y, corner->y));
    m_boxMax = CFPoint(std::max(m_boxMax.x, corner->x), std::max(m_boxMax.y, corner->y));
  }
}

bool CPointEdit::IsColumn() const {
  CGridSystem* system = m_c.ActiveSystem();
  return system && &system->GetRoofShape() != &m_shape;
}

void CPointEdit::Show() {
  if (onShow) onShow();
}

bool CPointEdit::KeepsEllipse() const {
  return m_step == kMove && IsColumn() && m_shape.GetKind() == 2;
}

bool CPointEdit::Place(const CFPoint& p, const std::vector<CDimLine*>* linesAtCorner) {
  CQuantoraDoc& doc = m_c.Document();
  if (KeepsEllipse()) {
    // A rounded column stays an ellipse: the box it began in grows or
    // shrinks on both sides by the way the corner went.
    const CFPoint anchor = m_form.Start();
    const double dx = double(anchor.x) - p.x;
    const double dy = double(anchor.y) - p.y;
    const CFPoint a(double(m_boxMin.x) + dx, double(m_boxMin.y) + dy);
    const CFPoint b(double(m_boxMax.x) - dx, double(m_boxMax.y) - dy);
    if (std::abs(double(b.x) - a.x) < 1.0 || std::abs(double(b.y) - a.y) < 1.0) return false;
    CShapeSnapshot before(m_shape);
    m_shape.MakeEllipse(a, b, true);
    m_shape.Normalize();
    m_shape.SetKind(2);
    if (!CRoomTools::IsLayoutValid(doc, m_shape)) {
      before.Restore();
      return false;
    }
    m_changed = true;
    return true;
  }
  if (!CRoomTools::MoveCorner(doc, m_shape, m_pos, p, linesAtCorner)) return false;
  m_pos = m_shape.GetCurrentPoint();
  m_changed = true;
  return true;
}

bool CPointEdit::MoveTo(const CFPoint& p) {
  m_refusal.clear();
  CShapeSnapshot before(m_shape);
  // A corner's move takes along the lines at the corner and no others:
  // they are found once, kept as they are and handed to the move. (An
  // ellipse made anew moves no line, and the corner held before may be gone.)
  const bool atCorner = !KeepsEllipse() && m_shape.IsValidPosition(m_pos);
  const CFPoint corner = atCorner ? CFPoint(m_shape.GetPoint(m_pos)) : CFPoint();
  auto& lines = m_c.Document().GetActiveSpace()->GetDimLines();
  // A walk recorded for this move is used once; one is recorded when asked.
  const std::optional<std::vector<CDimLine*>> walk = std::exchange(m_walked, std::nullopt);
  std::vector<CDimLine*> walked;
  const bool record = m_recordWalk && atCorner && !walk;
  CDimLineSnapshot linesBefore =
      atCorner && walk
          ? CDimLineSnapshot(lines, corner, *walk)
          : CDimLineSnapshot(lines, atCorner ? &corner : nullptr, record ? &walked : nullptr);
  const std::vector<CDimLine*> linesAtCorner = linesBefore.Lines();
  // Only these lines move; what each was when the edit began is kept for a
  // cancel (a line made since is not the edit's to put back).
  m_linesBefore.Keep(linesBefore, m_linesMadeBefore);
  const bool changed = m_changed;
  if (!Place(p, atCorner ? &linesAtCorner : nullptr)) {
    // (A refused place rebuilt the corner list.)
    m_pos = m_shape.GetCurrentPoint();
    return false;
  }
  // A room or column the layout would refuse (too large, too far out) is
  // no place either: everything stays as it was before this move.
  m_refusal = LayoutRefusal();
  if (!m_refusal.isEmpty()) {
    before.Restore();
    linesBefore.Restore();
    m_pos = m_shape.GetCurrentPoint();
    m_changed = changed;
    return false;
  }
  if (record) m_walked = std::move(walked);
  return true;
}

QString CPointEdit::LayoutRefusal() const {
  CGridSystem* system = m_c.ActiveSystem();
  if (!system || !system->GetSettings().HasGrid()) return QString();
  return CGridLayout::Refusal(*system, 1);
}

void CPointEdit::TellRefused() {
  if (m_refusal.isEmpty())
    Tell(CRoomTools::kMessageLinesIntersected);
  else
    ShowMessage(m_refusal, IUserInterface::Ok, IUserInterface::Exclamation);
}

bool CPointEdit::Apply() {
  if (m_ended) return false;
  CQuantoraDoc& doc = m_c.Document();
  if (!m_form.TargetFits()) {
    ShowMessage(drawinglimit::CornerTooFarText(m_form.Unit()), IUserInterface::Ok,
                IUserInterface::Exclamation);
    return false;
  }
  const CFPoint target = m_form.Target();
  bool ok = true;
  if (m_step == kInsertPending) {
    if (m_form.IsZero()) return true;
    CShapeSnapshot before(m_shape);
    ok = CRoomTools::InsertCorner(doc, m_shape, m_pos, target);
    m_refusal = ok ? LayoutRefusal() : QString();
    if (!m_refusal.isEmpty()) {
      before.Restore();
      ok = false;
    }
    // (A refused corner rebuilt the list; the selection names the corner.)
    m_pos = m_shape.GetCurrentPoint();
    if (ok) {
      m_step = kInserted;
      m_changed = true;
    }
  } else {
    ok = MoveTo(target);
  }
  if (!ok) TellRefused();
  m_c.Adapter().Repaint();
  return ok;
}

bool CPointEdit::Accept() {
  if (m_ended) return false;
  // OK moves the corner twice, by Apply and again where it stands by Finish:
  // the lines are walked once for both, as nothing in between adds or drops
  // one.
  m_recordWalk = true;
  const bool applied = Apply();
  m_recordWalk = false;
  const bool finished = applied && Finish();
  m_walked.reset();
  return finished;
}

bool CPointEdit::Finish() {
  CQuantoraDoc& doc = m_c.Document();
  const bool rounded = IsColumn() && m_shape.GetKind() == 2;
  const CFPoint target = m_form.Target();
  if (!rounded) {
    // The corner's place is tested once more where it stands.
    if (!MoveTo(target)) {
      TellRefused();
      m_c.Adapter().Repaint();
      return false;
    }
    m_shape.Normalize();
  }
  m_c.SetMode(m_entryMode);

  CProjectSpace* space = doc.GetActiveSpace();
  CDimLineListAdapter lines(space->GetDimLines());
  const bool autoDims = doc.GetSettings().GetAutoDimension() != 0;
  const bool inserted = m_step == kInserted;
  if (m_shape.GetKind() != 1) {
    // The other corners of a rectangle or an ellipse moved as well: the
    // lines at its corners as they were go.
    if (m_changed) doc.DeleteDimLinesAtPoints(&m_original);
  } else if (inserted && !IsColumn() && autoDims) {
    m_shape.CreateWallDimensions(lines);
    m_shape.RemoveDimensionsAcrossCorner(lines, target);
  }
  m_pos = m_shape.FindPoint(target);
  if (CGridSystem* system = m_c.ActiveSystem(); system && system->GetSettings().HasGrid()) {
    ShowMessages(doc.RecalculateActiveGridSystem(1));
    doc.UpdateAutoDimLines(m_c.EditedShape());
  }
  if (!IsColumn() && autoDims && m_shape.GetKind() != 1) m_shape.CreateWallDimensions(lines);
  CRoomTools::Commit(doc);
  m_c.Adapter().Repaint();
  End(true);
  return true;
}

void CPointEdit::Cancel() {
  if (m_ended) return;
  CQuantoraDoc& doc = m_c.Document();
  if (m_changed) {
    m_before.Restore();
    m_linesBefore.Restore();
    if (CGridSystem* system = m_c.ActiveSystem(); system && system->GetSettings().HasGrid())
      ShowMessages(doc.RecalculateActiveGridSystem(1));
  }
  m_shape.ClearCurrentPoint();
  doc.UpdateAllViews(nullptr);
  m_c.SetMode(CEditController::kIdle);
  m_c.Adapter().Repaint();
  End(false);
}

bool CPointEdit::UseMouse(bool on) {
  if (m_ended || on == m_mouse) return !m_ended;
  if (!on) {
    m_mouse = false;
    m_c.SetMode(m_entryMode);
    return true;
  }
  const bool inserting = m_step == kInsertPending && m_shape.IsValidPosition(m_pos);
  if (inserting && !m_form.TargetFits()) {
    ShowMessage(drawinglimit::CornerTooFarText(m_form.Unit()), IUserInterface::Ok,
                IUserInterface::Exclamation);
    return false;
  }
  m_mouse = true;
  if (inserting) {
    // The corner is inserted now, also at offset 0; the mouse places it.
    m_pos = m_shape.InsertAfter(m_pos, m_form.Target());
    m_shape.SetCurrentPoint(m_pos);
    m_step = kInserted;
    m_changed = true;
  }
  m_c.SetMode(CEditController::kPointEdit);
  if (m_shape.IsValidPosition(m_pos)) m_c.PlacePointerOn(m_shape.GetPoint(m_pos), m_c.Transfer());
  m_c.Adapter().Repaint();
  return true;
}

void CPointEdit::PointerMoved(const CFPoint& p) {
  if (m_ended) return;
  m_form.FromPoint(p);
  Show();
  if (MoveTo(p)) m_c.Adapter().Repaint();
}

bool CPointEdit::PointerClicked(const CFPoint& p) {
  if (m_ended) return false;
  m_form.FromPoint(p);
  Show();
  if (!MoveTo(p)) {
    TellRefused();
    return false;
  }
  Show();
  CQuantoraDoc& doc = m_c.Document();
  CGridSystem* system = m_c.ActiveSystem();
  if (IsColumn()) {
    m_c.SetMode(CEditController::kColumnSelected);
  } else {
    m_c.SetMode(CEditController::kRoomSelected);
    // Columns the new outline left without a corner inside go.
    if (system)
      system->GetColumns().RemoveOutside(
          &m_shape, [&doc](const CColumn& column) { doc.DeleteDimLinesAtPoints(&column); });
  }
  return Finish();
}

void CPointEdit::End(bool accepted) {
  m_ended = true;
  m_mouse = false;
  m_c.Adapter().CommandsChanged();
  if (onEnd) onEnd(accepted);
}

// ---- kPointEdit ----------------------------------------------------------------------

bool CPointEditState::LeftDown(CEditController& c, const CFPoint& point) {
  (void)c;
  if (CPointEdit* e = edit ? edit() : nullptr) e->PointerClicked(point);
  return true;
}

bool CPointEditState::Move(CEditController& c, const CFPoint& point) {
  (void)c;
  if (CPointEdit* e = edit ? edit() : nullptr) e->PointerMoved(point);
  return true;
}

const CPolyShape* CPointEditState::SnapCorners(const CEditController& c) const {
  return c.EditedShape();
}
