#include "ceiling/columns.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "geometry/geomfunctions.h"
#include "geometry/tolerance.h"
#include "geometry/transfer.h"
#include "platform/listserialize.h"

QUANTORA_IMPLEMENT_SERIAL(CColumns)

void CColumns::RemoveAll() {
  m_columns.RemoveAll();
  m_selected = nullptr;
  m_dragging = 0;
  m_dragColumn = nullptr;
  m_dragStartCorners.clear();
}

CColumn* CColumns::AddColumn(int kind) {
  auto column = std::make_unique<CColumn>();
  column->SetWindingFlag(0);
  m_selected = m_columns.AddTail(std::move(column));
  m_selected->SetKind(kind);
  return m_selected;
}

bool CColumns::RemoveColumn(const CColumn* column) {
  if (!column || !m_columns.Remove(column)) return false;
  // Never leave the selection or the drag pointing at a deleted column.
  if (m_selected == column) m_selected = nullptr;
  if (m_dragColumn == column) m_dragColumn = nullptr;
  return true;
}

bool CColumns::DeleteSelected() {
  if (!m_selected || !RemoveColumn(m_selected)) return false;
  m_selected = nullptr;
  return true;
}

CColumn* CColumns::SelectAt(const CFPoint& point, double tolerance, CPolyShape::POSITION* wallEnd) {
  for (const auto& column : m_columns) {
    const CPolyShape::POSITION pos = column->SelectWallAt(point, tolerance);
    if (column->IsValidPosition(pos)) {
      m_selected = column.get();
      if (wallEnd) *wallEnd = pos;
      return m_selected;
    }
  }
  m_selected = nullptr;
  return nullptr;
}

bool CColumns::HitVertex(CFPoint& point, CDPoint* corner, const CTransfer& transfer) {
  for (const auto& column : m_columns) {
    const CPolyShape::POSITION pos = column->SelectCornerAt(point, transfer);
    if (column->IsValidPosition(pos)) {
      if (corner) *corner = column->GetPoint(pos);
      return true;
    }
  }
  return false;
}

bool CColumns::HitSelectedVertex(CFPoint& point, const CTransfer& transfer) {
  if (!m_selected) return false;
  return m_selected->IsValidPosition(m_selected->SelectCornerAt(point, transfer));
}

CDPoint* CColumns::GetSelectedCorner() const {
  if (!m_selected) return nullptr;
  const CPolyShape::POSITION pos = m_selected->GetCurrentPoint();
  return m_selected->IsValidPosition(pos) ? pos->get() : nullptr;
}

CColumn* CColumns::FindOnOutline(const CFPoint& point, bool select) {
  for (const auto& column : m_columns) {
    if (!select && column.get() == m_selected) continue;
    if (column->ContainsPoint(point)) {
      if (select) m_selected = column.get();
      return column.get();
    }
  }
  if (select) m_selected = nullptr;
  return nullptr;
}

namespace {

bool IsOnAWall(const CPolyShape::PointList& corners, const CFPoint& p, double tolerance) {
  if (corners.IsEmpty()) return false;
  auto s = std::prev(corners.end());
  for (auto e = corners.begin(); e != corners.end(); s = e, ++e) {
    if (DistanceToSegment(p, **s, **e) <= tolerance) return true;
  }
  return false;
}

// Whether `other` has a corner inside or on `column`, or within the
// tolerance of one of its walls: columns a hair apart touch, as the layout
// takes them.
bool HasCornerInsideOrOn(const CPolyShape& other, const CPolyShape& column) {
  if (other.HasCornerInside(column)) return true;
  const double tolerance =
      CornerToleranceAt(ReachOf(other.GetPointList(), ReachOf(column.GetPointList())));
  for (const auto& corner : other.GetPointList())
    if (IsOnAWall(column.GetPointList(), *corner, tolerance)) return true;
  return false;
}

}  // namespace

bool CColumns::OverlapsOther(const CPolyShape* column) const {
  if (!column) return false;
  for (const auto& other : m_columns) {
    if (other.get() == column) continue;
    if (HasCornerInsideOrOn(*other, *column)) return true;
  }
  return false;
}

namespace {

// Whether walls p-q and r-s that cross do so within the tolerance of an end
// of one of them: they touch there. A column corner put on a slanted wall
// lands the rounding of a float to either side of it.
bool Touch(const CFPoint& p, const CFPoint& q, const CFPoint& r, const CFPoint& s,
           double tolerance) {
  return DistanceToSegment(p, r, s) <= tolerance || DistanceToSegment(q, r, s) <= tolerance ||
         DistanceToSegment(r, p, q) <= tolerance || DistanceToSegment(s, p, q) <= tolerance;
}

}  // namespace

bool CColumns::LiesWithin(const CPolyShape& column, const CPolyShape& room) {
  const CPolyShape::PointList& walls = room.GetPointList();
  const CPolyShape::PointList& corners = column.GetPointList();
  // An outline without an area has nothing to hold a column in.
  if (walls.GetCount() < 3 || corners.IsEmpty()) return true;
  const double tolerance = CornerToleranceAt(ReachOf(corners, ReachOf(walls)));
  auto inside = [&](const CFPoint& p) {
    return room.ContainsPoint(p) || IsOnAWall(walls, p, tolerance);
  };
  std::vector<double> stops;
  auto a = std::prev(corners.end());
  for (auto b = corners.begin(); b != corners.end(); a = b, ++b) {
    const CFPoint& p = **a;
    const CFPoint& q = **b;
    auto r1 = std::prev(walls.end());
    for (auto r2 = walls.begin(); r2 != walls.end(); r1 = r2, ++r2) {
      if (IntersectSegments(p, q, **r1, **r2) == 1 && !Touch(p, q, **r1, **r2, tolerance))
        return false;
    }
    // The wall of the column meets the room's boundary only at its own ends,
    // at room corners on it and along shared stretches (which end at such
    // corners): between those stops it is wholly inside or wholly outside.
    const double dx = static_cast<double>(q.x) - p.x;
    const double dy = static_cast<double>(q.y) - p.y;
    const double length2 = dx * dx + dy * dy;
    stops.assign({0.0, 1.0});
    if (length2 > 0.0) {
      for (const auto& r : walls) {
        if (DistanceToSegment(*r, p, q) > tolerance) continue;
        const double t =
            ((static_cast<double>(r->x) - p.x) * dx + (static_cast<double>(r->y) - p.y) * dy) /
            length2;
        if (t > 0.0 && t < 1.0) stops.push_back(t);
      }
    }
    std::sort(stops.begin(), stops.end());
    if (!inside(p)) return false;
    for (std::size_t i = 1; i < stops.size(); ++i) {
      const double t = (stops[i - 1] + stops[i]) / 2.0;
      if (!inside(CFPoint(p.x + t * dx, p.y + t * dy))) return false;
    }
  }
  return true;
}

bool CColumns::AreValid(const CPolyShape& room) const {
  for (const auto& column : m_columns) {
    // A column whose walls cross each other has no inside to keep the grid
    // out of, as a room whose walls cross has none to lay it in.
    if (!column->NoEdgeCrossings()) return false;
    if (!LiesWithin(*column, room)) return false;
    if (OverlapsOther(column.get())) return false;
  }
  return true;
}

QString CColumns::DescribeFault(const CPolyShape& room) const {
  const int count = static_cast<int>(m_columns.GetCount());
  int number = 0;
  for (const auto& column : m_columns) {
    ++number;
    if (!column->NoEdgeCrossings()) {
      return QCoreApplication::translate("CColumns",
                                         "The walls of column %1 of %2 cross each other.")
          .arg(number)
          .arg(count);
    }
    if (!LiesWithin(*column, room)) {
      return QCoreApplication::translate(
                 "CColumns", "Column %1 of %2 stands outside the room or crosses its walls.")
          .arg(number)
          .arg(count);
    }
    int other = 0;
    for (const auto& candidate : m_columns) {
      ++other;
      if (candidate.get() != column.get() && HasCornerInsideOrOn(*candidate, *column)) {
        return QCoreApplication::translate("CColumns", "Column %1 of %2 overlaps column %3.")
            .arg(number)
            .arg(count)
            .arg(other);
      }
    }
  }
  return QString();
}

bool CColumns::CanMoveCornerPast(const CPolyShape& shape, const CFPoint& newPos,
                                 const CFPoint* oldPos) const {
  if (!m_selected) return true;
  for (const auto& column : m_columns) {
    if (!shape.CanMoveCornerPast(newPos, *column, oldPos)) return false;
  }
  return true;
}

void CColumns::BeginDrag(const CFPoint& point) {
  m_dragStartPoint = CDPoint(point);
  m_lastDragPoint = CDPoint(point);
  m_dragging = 1;
  m_dragColumn = m_selected;
  m_dragStartCorners.clear();
  if (m_selected) {
    for (const auto& corner : m_selected->GetPointList()) m_dragStartCorners.push_back(*corner);
  }
}

void CColumns::DragTo(const CFPoint& point) {
  if (!m_dragging) return;
  if (m_selected) {
    // Translate subtracts its offset.
    m_selected->Translate(CFPoint(static_cast<double>(m_lastDragPoint.x) - point.x,
                                  static_cast<double>(m_lastDragPoint.y) - point.y));
  }
  m_lastDragPoint = CDPoint(point);
}

void CColumns::CancelDrag() {
  if (!m_dragging) return;
  if (m_selected) {
    auto& corners = m_selected->GetPointList();
    if (m_selected == m_dragColumn && corners.GetCount() == m_dragStartCorners.size()) {
      std::size_t i = 0;
      for (auto& corner : corners) {
        corner->x = m_dragStartCorners[i].x;
        corner->y = m_dragStartCorners[i].y;
        ++i;
      }
    } else {
      m_selected->Translate(GetDragOffset());
    }
  }
  m_dragging = 0;
}

CFPoint CColumns::GetDragOffset() const {
  return CFPoint(static_cast<double>(m_lastDragPoint.x) - m_dragStartPoint.x,
                 static_cast<double>(m_lastDragPoint.y) - m_dragStartPoint.y);
}

CPolyShape* CColumns::GetDraggedShape(CPolyShape& out) const {
  if (!m_dragging || !m_selected) return nullptr;
  out = *m_selected;
  auto& corners = out.GetPointList();
  if (m_selected == m_dragColumn && corners.GetCount() == m_dragStartCorners.size()) {
    std::size_t i = 0;
    for (auto& corner : corners) {
      corner->x = m_dragStartCorners[i].x;
      corner->y = m_dragStartCorners[i].y;
      ++i;
    }
  } else {
    out.Translate(GetDragOffset());
  }
  return &out;
}

void CColumns::RemoveOutside(const CPolyShape* shape, const DeleteDimLinesAt& deleteDimLines) {
  if (!shape) return;
  for (auto it = m_columns.begin(); it != m_columns.end();) {
    CColumn* column = it->get();
    if (column->HasCornerInside(*shape)) {
      ++it;
      continue;
    }
    if (deleteDimLines) deleteDimLines(*column);
    if (m_selected == column) m_selected = nullptr;
    if (m_dragColumn == column) m_dragColumn = nullptr;
    it = m_columns.RemoveAt(it);
  }
}

double CColumns::GetTotalArea() const {
  double area = 0.0;
  for (const auto& column : m_columns) area += std::fabs(PolygonArea(column->GetPointList()));
  return area;
}

double CColumns::GetTotalPerimeter() const {
  double perimeter = 0.0;
  for (const auto& column : m_columns) perimeter += column->GetPerimeter();
  return perimeter;
}

int64_t CColumns::CountPerimeterPieces(double* offcutTotal, double stockLength,
                                       CLengthOffcuts& offcuts) const {
  if (!(stockLength > 0.0)) return 0;
  int64_t pieces = 0;
  for (const auto& column : m_columns)
    pieces += column->CountPerimeterPieces(offcutTotal, stockLength, offcuts);
  return pieces;
}

void CColumns::Draw(CDrawContext& dc, int editMode, const CTransfer& transfer) const {
  const QColor white(255, 255, 255);
  for (const auto& column : m_columns) {
    // The column being drawn is drawn by the tool that draws it.
    if (editMode == EditMode::kNewColumn && column.get() == m_selected) continue;
    column->Draw(dc, CPolyShape::NormalMode, transfer, white);
  }
}

void CColumns::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    WriteObjectList(ar, m_columns);
    return;
  }
  RemoveAll();
  ReadObjectList(ar, m_columns);
}
