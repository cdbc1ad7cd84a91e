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

namespace {

std::vector<const CColumn*> ListOf(const CColumns::ColumnList& list) {
  std::vector<const CColumn*> columns;
  columns.reserve(list.GetCount());
  for (const auto& column : list) columns.push_back(column.get());
  return columns;
}

// The box of a column's corners, mm.
struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Calls `visit(i, j)`, i < j, for every two of `columns` (numbered in their
// order) whose boxes come near enough for one to touch the other
// (HasCornerInsideOrOn); `visit` returns false to stop. The boxes are sorted
// along the longer side of the space they fill and swept along it. Columns
// without corners touch nothing; where a corner is not a finite number,
// every two are visited.
template <class Visit>
void ForEachNearPair(const std::vector<const CColumn*>& columns, Visit visit) {
  const std::size_t n = columns.size();
  std::vector<Box> boxes(n);
  std::vector<std::size_t> order;
  order.reserve(n);
  double reach = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const CPolyShape::PointList& corners = columns[i]->GetPointList();
    if (corners.IsEmpty()) continue;
    Box& box = boxes[i];
    box.minX = box.maxX = corners.GetHead()->x;
    box.minY = box.maxY = corners.GetHead()->y;
    for (const auto& c : corners) {
      if (!std::isfinite(c->x) || !std::isfinite(c->y)) {
        for (std::size_t a = 0; a < n; ++a)
          for (std::size_t b = a + 1; b < n; ++b)
            if (!visit(a, b)) return;
        return;
      }
      box.minX = std::min(box.minX, static_cast<double>(c->x));
      box.maxX = std::max(box.maxX, static_cast<double>(c->x));
      box.minY = std::min(box.minY, static_cast<double>(c->y));
      box.maxY = std::max(box.maxY, static_cast<double>(c->y));
    }
    reach = ReachOf(corners, reach);
    order.push_back(i);
  }
  if (order.size() < 2) return;
  // A corner touches a column when it lies inside or on it, or within the
  // tolerance of the two (never above that of the farthest corner of all)
  // of a wall, as DistanceToSegment() measures it: along a perpendicular
  // stepped in whole millimetres, its ends stored as floats, which may find
  // a corner up to √2 tolerances and a few float steps off the wall's line
  // beyond its end. Two columns that touch thus have boxes that close; the
  // boxes are grown well beyond that, and the full test decides for every
  // two they keep.
  const double grown = 4.0 * (CornerToleranceAt(reach) + 4.0 * FloatStepAt(reach));
  double lowX = boxes[order[0]].minX, highX = boxes[order[0]].maxX;
  double lowY = boxes[order[0]].minY, highY = boxes[order[0]].maxY;
  for (std::size_t i : order) {
    lowX = std::min(lowX, boxes[i].minX);
    highX = std::max(highX, boxes[i].maxX);
    lowY = std::min(lowY, boxes[i].minY);
    highY = std::max(highY, boxes[i].maxY);
  }
  const bool alongX = highX - lowX >= highY - lowY;
  const auto low = [&](std::size_t i) { return alongX ? boxes[i].minX : boxes[i].minY; };
  const auto high = [&](std::size_t i) { return alongX ? boxes[i].maxX : boxes[i].maxY; };
  const auto lowAcross = [&](std::size_t i) { return alongX ? boxes[i].minY : boxes[i].minX; };
  const auto highAcross = [&](std::size_t i) { return alongX ? boxes[i].maxY : boxes[i].maxX; };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t a = order[k];
    const double end = high(a) + grown;
    for (std::size_t m = k + 1; m < order.size() && low(order[m]) <= end; ++m) {
      const std::size_t b = order[m];
      if (lowAcross(b) > highAcross(a) + grown || lowAcross(a) > highAcross(b) + grown) continue;
      if (!visit(std::min(a, b), std::max(a, b))) return;
    }
  }
}

}  // namespace

bool CColumns::AreValid(const CPolyShape& room) const {
  const std::vector<const CColumn*> columns = ListOf(m_columns);
  for (const CColumn* column : columns) {
    // A column whose walls cross each other has no inside to keep the grid
    // out of, as a room whose walls cross has none to lay it in.
    if (!column->NoEdgeCrossings()) return false;
    if (!LiesWithin(*column, room)) return false;
  }
  bool apart = true;
  ForEachNearPair(columns, [&](std::size_t i, std::size_t j) {
    apart = !HasCornerInsideOrOn(*columns[j], *columns[i]) &&
            !HasCornerInsideOrOn(*columns[i], *columns[j]);
    return apart;
  });
  return apart;
}

QString CColumns::DescribeFault(const CPolyShape& room) const {
  const std::vector<const CColumn*> columns = ListOf(m_columns);
  const int count = static_cast<int>(columns.size());
  // The columns near each one, in list order: the first of them to overlap
  // it is the one named, as a walk of the whole list would find it.
  std::vector<std::vector<std::size_t>> near(columns.size());
  ForEachNearPair(columns, [&](std::size_t i, std::size_t j) {
    near[i].push_back(j);
    near[j].push_back(i);
    return true;
  });
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const CColumn& column = *columns[i];
    const int number = static_cast<int>(i) + 1;
    if (!column.NoEdgeCrossings()) {
      return QCoreApplication::translate("CColumns",
                                         "The walls of column %1 of %2 cross each other.")
          .arg(number)
          .arg(count);
    }
    if (!LiesWithin(column, room)) {
      return QCoreApplication::translate(
                 "CColumns", "Column %1 of %2 stands outside the room or crosses its walls.")
          .arg(number)
          .arg(count);
    }
    std::sort(near[i].begin(), near[i].end());
    for (std::size_t j : near[i]) {
      if (HasCornerInsideOrOn(*columns[j], column)) {
        return QCoreApplication::translate("CColumns", "Column %1 of %2 overlaps column %3.")
            .arg(number)
            .arg(count)
            .arg(static_cast<int>(j) + 1);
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
