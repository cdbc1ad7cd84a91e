#include "ceiling/layoutframe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ceiling/columnsonwalls.h"
#include "ceiling/gridsystem.h"
#include "geometry/straightwalls.h"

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

bool OnWholeMillimetres(const CDPoint& c) {
  return c.x == std::nearbyint(c.x) && c.y == std::nearbyint(c.y);
}

// The whole millimetre a corner stored at `v` was drawn within `reach` of,
// or NaN: the floats a point within the reach of a whole millimetre is
// stored as run from the one nearest the whole less the reach to the one
// nearest the whole plus it. A corner typed the reach off is taken, on
// whichever side of it its float lies.
double WholeWithin(float v, double reach) {
  const double whole = std::nearbyint(static_cast<double>(v));
  const float low = static_cast<float>(whole - reach);
  const float high = static_cast<float>(whole + reach);
  return v >= low && v <= high ? whole : std::nan("");
}

}  // namespace

CFPoint CLayoutFrame::OriginFor(double leastX, double leastY) {
  // At or below, never the nearest: a room moved by whole millimetres keeps
  // its place in its frame, and its corners keep their signs there, as the
  // room near the origin has them (a rule may read a position in the frame
  // that truncation toward zero takes the other way across zero). A room on
  // whole millimetres is on them by now (TakeToWholeMillimetres), so a room
  // drawn a hair off them gets the frame of the room on them. In its frame
  // the room's least corner lies within a millimetre of the origin, where a
  // frame taken again leaves it.
  auto wholeMillimetre = [](double v) {
    const double m = std::floor(v);
    return std::isfinite(m) ? m : 0.0;
  };
  return CFPoint(wholeMillimetre(leastX), wholeMillimetre(leastY));
}

CFPoint CLayoutFrame::OriginOf(const CGridSystem& system,
                               const std::vector<const CDPoint*>& replaced) {
  const auto& corners = system.GetRoofShape().GetPointList();
  if (corners.IsEmpty()) return CFPoint(0.0, 0.0);
  const auto isReplaced = [&replaced](const CDPoint* c) {
    return std::find(replaced.begin(), replaced.end(), c) != replaced.end();
  };
  // The least corner of the room as it is in the frame: a corner the frame
  // puts onto its corner or wall lies within the others' reach there.
  double leastX = std::numeric_limits<double>::infinity();
  double leastY = std::numeric_limits<double>::infinity();
  for (const auto& c : corners) {
    if (isReplaced(c.get())) continue;
    leastX = std::fmin(leastX, c->x);
    leastY = std::fmin(leastY, c->y);
  }
  const CFPoint origin = OriginFor(leastX, leastY);
  const auto exact = [](double v, double o) {
    return static_cast<double>(static_cast<float>(v - o)) == v - o;
  };
  bool exactX = true;
  bool exactY = true;
  const auto check = [&](const CPolyShape& shape) {
    for (const auto& c : shape.GetPointList()) {
      if (isReplaced(c.get())) continue;
      exactX = exactX && exact(c->x, origin.x);
      exactY = exactY && exact(c->y, origin.y);
    }
  };
  check(system.GetRoofShape());
  for (const auto& column : system.GetColumns().GetList()) check(*column);
  return CFPoint(exactX ? origin.x : 0.0f, exactY ? origin.y : 0.0f);
}

double CLayoutFrame::ReachIn(const CGridSystem& system, CFPoint origin) {
  double reach = 0.0;
  auto add = [&](const CPolyShape& shape) {
    for (const auto& c : shape.GetPointList()) {
      reach = std::fmax(reach, std::fabs(static_cast<double>(c->x) - origin.x));
      reach = std::fmax(reach, std::fabs(static_cast<double>(c->y) - origin.y));
    }
  };
  add(system.GetRoofShape());
  for (const auto& column : system.GetColumns().GetList()) add(*column);
  return reach;
}

CLayoutFrame::Whole CLayoutFrame::TakeToWholeMillimetres(CGridSystem& system) {
  Whole plan;
  // Each shape's corners off its straight walls (with the tolerance where
  // they lie), and those on them between two of those.
  std::vector<CDPoint*> corners;
  std::vector<OnWall> onWalls;
  auto walls = [&](CPolyShape& shape) {
    std::vector<CDPoint*> all;
    std::vector<double> xy;
    for (auto& c : shape.GetPointList()) {
      all.push_back(c.get());
      xy.push_back(c->x);
      xy.push_back(c->y);
    }
    const double tolerance = GeometryToleranceAt(ReachOf(shape.GetPointList()));
    std::vector<size_t> kept = CornersOffStraightWalls(xy, tolerance);
    if (kept.empty()) return;
    // A corner on whole millimetres stays where it is: it moves into the
    // frame exactly, and whether it stands off its neighbours' line is for
    // the frame's tolerance to tell, as at the origin. Only corners the
    // drawing may have rounded go onto their walls.
    for (size_t i = 0; i < all.size(); ++i)
      if (OnWholeMillimetres(*all[i])) kept.push_back(i);
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    // A corner given again goes onto its corner, any other onto its wall.
    auto repeats = [&](const CDPoint* c, const CDPoint* corner) {
      return std::hypot(static_cast<double>(c->x) - corner->x,
                        static_cast<double>(c->y) - corner->y) <= RepeatReach(tolerance);
    };
    for (size_t k = 0; k < kept.size(); ++k) {
      CDPoint* from = all[kept[k]];
      CDPoint* to = all[kept[(k + 1) % kept.size()]];
      corners.push_back(from);
      const size_t next = kept[(k + 1) % kept.size()];
      for (size_t i = (kept[k] + 1) % all.size(); i != next; i = (i + 1) % all.size()) {
        if (repeats(all[i], from))
          onWalls.push_back({all[i], from, from});
        else if (repeats(all[i], to))
          onWalls.push_back({all[i], to, to});
        else
          onWalls.push_back({all[i], from, to});
      }
    }
  };
  walls(system.GetRoofShape());
  double reach = ReachOf(system.GetRoofShape().GetPointList());
  for (auto& column : system.GetColumns().GetList()) {
    walls(*column);
    reach = ReachOf(column->GetPointList(), reach);
  }
  // Every corner within the tolerance of whole millimetres, or none taken:
  // a room drawn the tolerance off a whole size is laid out as that size.
  // Far out, where the floats are coarser than the least tolerance, the
  // tolerance is one float step: the nearest to a hair off that the drawing
  // can hold. Whole millimetres are a millimetre apart, far more than
  // twice any tolerance, so each corner has one to go to.
  const double tolerance = GeometryToleranceAt(reach);
  for (const CDPoint* c : corners)
    if (std::isnan(WholeWithin(c->x, tolerance)) || std::isnan(WholeWithin(c->y, tolerance)))
      return plan;
  plan.whole = true;
  for (CDPoint* c : corners) {
    if (OnWholeMillimetres(*c)) continue;
    c->x = static_cast<float>(WholeWithin(c->x, tolerance));
    c->y = static_cast<float>(WholeWithin(c->y, tolerance));
  }
  plan.onWalls = std::move(onWalls);
  return plan;
}

std::vector<const CDPoint*> CLayoutFrame::Replaced(const Whole& whole) {
  std::vector<const CDPoint*> out;
  for (const OnWall& w : whole.onWalls) out.push_back(w.corner);
  return out;
}

std::vector<CLayoutFrame::Stored> CLayoutFrame::StoredCorners(CGridSystem& system) {
  std::vector<Stored> stored;
  auto add = [&stored](CPolyShape& shape) {
    for (auto& c : shape.GetPointList()) stored.push_back({c.get(), c->x, c->y});
  };
  add(system.GetRoofShape());
  for (auto& column : system.GetColumns().GetList()) add(*column);
  return stored;
}

CLayoutFrame::CLayoutFrame(CGridSystem& system)
    : m_system(system),
      m_stored(t_off ? std::vector<Stored>() : StoredCorners(system)),
      m_whole(t_off ? Whole() : TakeToWholeMillimetres(system)),
      // From the corners taken to whole millimetres, which move exactly. A
      // corner given again or on a straight wall goes onto its corner or
      // wall in the frame: where it was stored does not hold the frame back.
      m_origin(t_off ? CFPoint(0.0, 0.0) : OriginOf(system, Replaced(m_whole))),
      m_offsetBefore(t_offset),
      m_storedCornerTolerance(t_off ? 0.0 : CornerToleranceAt(ReachIn(system, CFPoint(0.0, 0.0)))),
      // The tolerance of the layout comes from the numbers it works in: the
      // room in its frame (with the frame off, the frame it would have).
      m_reach(ReachIn(system, t_off ? OriginOf(system) : m_origin)) {
  t_offset.x += m_origin.x;
  t_offset.y += m_origin.y;
  Move(-m_origin.x, -m_origin.y);
  // Corners on a straight wall go onto it, in the frame's finer numbers: the
  // wall is then straight there too. They keep their order along it: one a
  // float step back along the wall was noise in the drawing, but in the
  // frame's finer tolerance it would fold the wall back.
  const OnWall* previous = nullptr;
  double previousT = 0.0;
  for (const OnWall& w : m_whole.onWalls) {
    const double ax = w.from->x;
    const double ay = w.from->y;
    const double dx = static_cast<double>(w.to->x) - ax;
    const double dy = static_cast<double>(w.to->y) - ay;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0.0)) {
      w.corner->x = w.from->x;
      w.corner->y = w.from->y;
      continue;
    }
    // A corner given again beside a corner goes onto it, not past it.
    double t = std::clamp(((w.corner->x - ax) * dx + (w.corner->y - ay) * dy) / length2, 0.0, 1.0);
    if (previous && previous->from == w.from && previous->to == w.to) t = std::max(t, previousT);
    previous = &w;
    previousT = t;
    w.corner->x = static_cast<float>(ax + t * dx);
    w.corner->y = static_cast<float>(ay + t * dy);
  }
  // A column's corner off whole millimetres that the drawing stored within
  // its tolerance where the room lies of a wall of the room goes onto the
  // wall: the drawing could not store it nearer, and a column put against a
  // wall far out touches it as one put there near the origin does. Near the
  // origin the drawing's tolerance is the frame's, and this leaves every
  // corner to the layout.
  if (m_storedCornerTolerance > CornerToleranceAt(0.0)) {
    PutColumnCornersOnWalls(system.GetRoofShape().GetPointList(), system.GetColumns().GetList(),
                            m_storedCornerTolerance,
                            [](const CDPoint& c) { return !OnWholeMillimetres(c); });
  }
}

CLayoutFrame::~CLayoutFrame() {
  Move(m_origin.x, m_origin.y);
  t_offset = m_offsetBefore;
  // The corners as they are stored, whatever the frame and the layout left.
  for (const Stored& s : m_stored) {
    s.corner->x = s.x;
    s.corner->y = s.y;
  }
}

void CLayoutFrame::Move(double dx, double dy) { MoveSystem(m_system, dx, dy); }

void CLayoutFrame::MoveSystem(CGridSystem& system, double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return;
  MoveCorners(system.GetRoofShape(), dx, dy);
  for (auto& column : system.GetColumns().GetList()) MoveCorners(*column, dx, dy);
  CGridSettings& settings = system.GetSettings();
  MoveLines(settings.GetMainLines(), dx, dy);
  MoveLines(settings.GetCrossLines(), dx, dy);
  MoveLines(settings.GetChannelLines(), dx, dy);
  MoveLines(settings.GetRowKinds(), dx, dy);
  for (auto& mark : settings.GetHangerMarks()) mark->Translate(dx, dy);
  CCells& cells = system.GetCells();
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
