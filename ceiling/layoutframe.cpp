#include "ceiling/layoutframe.h"

#include <cmath>

#include "ceiling/gridsystem.h"

namespace {

void MoveCorners(CPolyShape& shape, double dx, double dy) {
  for (auto& corner : shape.GetPointList()) {
    corner->x = static_cast<float>(corner->x + dx);
    corner->y = static_cast<float>(corner->y + dy);
  }
}

void MoveLines(CGridSettings::LineList& list, double dx, double dy) {
  for (auto& piece : list) piece->Translate(dx, dy);
}

// A cell keeps its corners and moves its origin: what the layout traced in
// the frame keeps the precision it was traced with.
void MoveCells(CCells::CellList& list, double dx, double dy) {
  for (auto& cell : list) cell->MoveOrigin(dx, dy);
}

void MoveNet(CCells::NetList& list, double dx, double dy) {
  for (auto& node : list) {
    node->x = static_cast<float>(node->x + dx);
    node->y = static_cast<float>(node->y + dy);
  }
}

}  // namespace

CFPoint CLayoutFrame::OriginFor(double leastX, double leastY) {
  auto wholeMetre = [](double v) {
    const double m = 1000.0 * std::nearbyint(v / 1000.0);
    return std::isfinite(m) ? m : 0.0;
  };
  return CFPoint(wholeMetre(leastX), wholeMetre(leastY));
}

CFPoint CLayoutFrame::OriginOf(const CGridSystem& system) {
  const auto& corners = system.GetRoofShape().GetPointList();
  if (corners.IsEmpty()) return CFPoint(0.0, 0.0);
  double leastX = corners.GetHead()->x;
  double leastY = corners.GetHead()->y;
  for (const auto& c : corners) {
    leastX = std::fmin(leastX, c->x);
    leastY = std::fmin(leastY, c->y);
  }
  return OriginFor(leastX, leastY);
}

double CLayoutFrame::StoredReachOf(const CGridSystem& system) {
  double reach = 0.0;
  auto add = [&reach](const CPolyShape& shape) {
    for (const auto& c : shape.GetPointList()) {
      const double x = c->x;
      const double y = c->y;
      if (x == std::nearbyint(x) && y == std::nearbyint(y)) continue;
      reach = std::fmax(reach, std::fmax(std::fabs(x), std::fabs(y)));
    }
  };
  add(system.GetRoofShape());
  for (const auto& column : system.GetColumns().GetList()) add(*column);
  return reach;
}

CLayoutFrame::CLayoutFrame(CGridSystem& system)
    : m_system(system), m_origin(OriginOf(system)), m_storedReach(StoredReachOf(system)) {
  Move(-m_origin.x, -m_origin.y);
}

CLayoutFrame::~CLayoutFrame() { Move(m_origin.x, m_origin.y); }

void CLayoutFrame::Move(double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return;
  MoveCorners(m_system.GetRoofShape(), dx, dy);
  for (auto& column : m_system.GetColumns().GetList()) MoveCorners(*column, dx, dy);
  CGridSettings& settings = m_system.GetSettings();
  MoveLines(settings.GetMainLines(), dx, dy);
  MoveLines(settings.GetCrossLines(), dx, dy);
  MoveLines(settings.GetChannelLines(), dx, dy);
  MoveLines(settings.GetRowKinds(), dx, dy);
  for (auto& mark : settings.GetHangerMarks()) mark->Translate(dx, dy);
  CCells& cells = m_system.GetCells();
  MoveCells(cells.GetCells(), dx, dy);
  MoveCells(cells.GetPlacedItems(), dx, dy);
  // A net not traced yet waits for the panel cells to be made.
  MoveNet(cells.GetFirstNet(), dx, dy);
  MoveNet(cells.GetSecondNet(), dx, dy);
  for (auto& point : cells.GetPointList()) {
    if (auto* p = dynamic_cast<CDPoint*>(point.get())) {
      p->x = static_cast<float>(p->x + dx);
      p->y = static_cast<float>(p->y + dy);
    }
  }
}
