// The editing operations of the project document on its active space:
// dimension-line upkeep, selection, hit tests and snapping, extents, the
// layout's geometry helpers, the area of area-only projects, costs and the
// hanger checks.

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <vector>

#include "ceiling/cellselection.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/gridsnapping.h"
#include "ceiling/placeditems.h"
#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "document/documentview.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "geometry/geomfunctions.h"
#include "geometry/rounding.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/units.h"

QUANTORA_STRINGS(
    quantoradocediting,
    {
        {CQuantoraDoc::kMessageZeroArea,
         "You did not set the area. The area is 0. Do you still want to close this dialog?"},
        {CQuantoraDoc::kMessageNonCorrosiveHanger,
         "A non-corrosive hanger has been selected. This hanger is only available in the standard "
         "length."},
        {CQuantoraDoc::kMessagePlenumTooDeep,
         "The plenum depth is greater than the maximum length of the selected hanger. You should "
         "change your selection."},
    })

namespace {

// The area unit of the display unit: m² for millimetres and metres, ft² for
// inches and feet.
int AreaUnit(int displayUnit) {
  return units::IsImperial(displayUnit) ? units::kFeet : units::kMetres;
}

// Moves the points of the dimension lines that lie within reach of the
// corners of `shape` to the place `target` gives. All targets are found
// before any point moves, so a point that lands near a later corner is not
// moved a second time.
void MovePointsAtCorners(
    COwningList<CDimLine>& lines, const CPolyShape& shape,
    const std::function<CFPoint(const CFPoint& corner, const CDPoint& point)>& target) {
  struct Move {
    CDimLine* line;
    CDPoint* point;
    CFPoint to;
  };
  std::vector<Move> moves;
  for (const auto& corner : shape.GetPointList()) {
    for (const auto& line : lines) {
      CDPoint* point = line->FindPoint(*corner);
      if (!point) continue;
      bool taken = false;
      for (const Move& m : moves) taken = taken || m.point == point;
      if (!taken) moves.push_back({line.get(), point, target(*corner, *point)});
    }
  }
  for (const Move& m : moves) {
    m.point->x = m.to.x;
    m.point->y = m.to.y;
  }
  // Each line once more through its own upkeep: the end points follow the
  // point list and the drawn line keeps its side.
  std::vector<CDimLine*> done;
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
    bool seen = false;
    for (CDimLine* d : done) seen = seen || d == it->line;
    if (seen) continue;
    done.push_back(it->line);
    it->line->MoveCornerPoint(it->to, it->to);
  }
}

}  // namespace

// ---- dimension lines ------------------------------------------------------------

void CQuantoraDoc::ForgetDimLine(const CDimLine* line) {
  // A view may leave the document while it is told.
  const std::vector<CDocumentView*> views = m_views;
  for (CDocumentView* view : views) view->OnDimLinesRemoved(line);
}

CDimLine* CQuantoraDoc::FindDimLineAt(const CDPoint& point, double tolerance) {
  CDimLine* shortest = nullptr;
  for (const auto& line : GetActiveSpace()->GetDimLines()) {
    if (!line->DistanceTo(point, tolerance)) continue;
    if (!shortest || line->GetLength() < shortest->GetLength()) shortest = line.get();
  }
  return shortest;
}

void CQuantoraDoc::DeleteDimLine(CDimLine* line) {
  if (!line) return;
  ForgetDimLine(line);
  GetActiveSpace()->GetDimLines().Remove(line);
}

void CQuantoraDoc::DeleteAllDimLines() {
  ForgetDimLine(nullptr);
  GetActiveSpace()->GetDimLines().RemoveAll();
}

void CQuantoraDoc::DeleteDimLinesAtPoint(const CFPoint& point) {
  auto& lines = GetActiveSpace()->GetDimLines();
  bool removed = false;
  for (auto it = lines.begin(); it != lines.end();) {
    CFPoint first, second;
    (*it)->GetEndPoints(first, second);
    if (first == point || second == point) {
      it = lines.RemoveAt(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (removed) ForgetDimLine(nullptr);
}

void CQuantoraDoc::DeleteDimLinesAtPoints(const CPolyShape* shape) {
  if (!shape) return;
  auto& lines = GetActiveSpace()->GetDimLines();
  // Every line at any corner goes: one look at the lines present.
  const auto atACorner = [shape](CDimLine& line) {
    for (const auto& corner : shape->GetPointList())
      if (line.FindPoint(*corner)) return true;
    return false;
  };
  bool removed = false;
  for (auto it = lines.begin(); it != lines.end();) {
    if (atACorner(**it)) {
      it = lines.RemoveAt(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (removed) ForgetDimLine(nullptr);
}

void CQuantoraDoc::MoveDimLinesWithPoints(const CPolyShape* shape, const CFPoint& offset) {
  if (!shape) return;
  MovePointsAtCorners(GetActiveSpace()->GetDimLines(), *shape,
                      [&offset](const CFPoint&, const CDPoint& point) {
                        return CFPoint(static_cast<double>(point.x) + offset.x,
                                       static_cast<double>(point.y) + offset.y);
                      });
}

void CQuantoraDoc::MoveDimLinesAtPoint(const CFPoint& oldPoint, const CFPoint& newPoint) {
  for (const auto& line : GetActiveSpace()->GetDimLines()) {
    if (line->FindPoint(oldPoint)) line->MoveCornerPoint(oldPoint, newPoint);
  }
}

void CQuantoraDoc::RotateDimLines(const CPolyShape* shape, const CFPoint& centre, int angle) {
  if (!shape) return;
  MovePointsAtCorners(GetActiveSpace()->GetDimLines(), *shape,
                      [&centre, angle](const CFPoint& corner, const CDPoint&) {
                        CFPoint turned = corner;
                        RotatePoint(centre, angle, &turned);
                        return turned;
                      });
}

void CQuantoraDoc::CreateAutoDimLines(CPolyShape* edited) {
  if (!m_activeGridSystem || !edited) return;
  const CGridSettings& settings = m_activeGridSystem->GetSettings();
  if (settings.GetMainLines().IsEmpty() || settings.GetCrossLines().IsEmpty()) return;
  CPolyShape& outline = m_activeGridSystem->GetRoofShape();
  CPolyShape::POSITION selected = edited->GetCurrentPoint();
  if (!edited->IsValidPosition(selected)) return;
  const CDPoint selectedCorner = **selected;
  CPolyShape::POSITION pos = outline.FindPoint(selectedCorner);
  if (!outline.IsValidPosition(pos)) return;

  const CDPoint corner = **pos;
  CDPoint previous;
  outline.GetPreviousPoint(pos, previous);
  auto nextPos = std::next(pos);
  const CDPoint next =
      nextPos == outline.GetPointList().end() ? outline.GetFirstPoint() : **nextPos;

  // Along each wall from the corner, the nearest crossing with a main or a
  // cross line; the far corner when no line crosses the wall.
  CFPoint towardPrevious = previous;
  CGridSnapping::FindNearestCrossing(corner, previous, settings.GetMainLines(), towardPrevious);
  CGridSnapping::FindNearestCrossing(corner, previous, settings.GetCrossLines(), towardPrevious);
  CFPoint towardNext = next;
  CGridSnapping::FindNearestCrossing(corner, next, settings.GetMainLines(), towardNext);
  CGridSnapping::FindNearestCrossing(corner, next, settings.GetCrossLines(), towardNext);
  RoundPoint(&towardPrevious, 2);
  RoundPoint(&towardNext, 2);

  auto& lines = GetActiveSpace()->GetDimLines();
  const CDPoint a(corner);
  const CDPoint b(towardPrevious);
  lines.AddHead(
      std::make_unique<CDimLine>(a, b, a, b, 4000 * ComparePointsByY(a, b), CDimLine::Automatic));
  const CDPoint c(towardNext);
  lines.AddHead(
      std::make_unique<CDimLine>(c, a, c, a, 4000 * ComparePointsByY(c, a), CDimLine::Automatic));
}

void CQuantoraDoc::UpdateAutoDimLines(CPolyShape* edited) {
  if (!m_activeGridSystem || !edited) return;
  auto& lines = GetActiveSpace()->GetDimLines();
  using Line = CProjectSpace::DimLineList::POSITION;
  std::vector<CDPoint> corners;
  for (const auto& corner : m_activeGridSystem->GetRoofShape().GetPointList())
    corners.push_back(*corner);
  // Corner by corner, the automatic lines at it go and, when any went, the
  // corner's lines are made again. The lines present are looked at once: a
  // line goes at the first corner it holds, and only the lines made on the
  // way (at the head of the list) can hold a later corner besides.
  const auto holds = [](CDimLine& line, const CDPoint& corner) {
    return line.GetType() == CDimLine::Automatic && line.FindPoint(corner);
  };
  std::vector<std::vector<Line>> goAt(corners.size());
  // (A plan without automatic lines, the most, is not walked at all.)
  for (auto it = lines.begin(); CDimLine::AnyAutomatic() && it != lines.end(); ++it) {
    for (size_t i = 0; i < corners.size(); ++i) {
      if (holds(**it, corners[i])) {
        goAt[i].push_back(it);
        break;
      }
    }
  }
  std::vector<Line> made;  // in the list's order, at its head
  for (size_t i = 0; i < corners.size(); ++i) {
    const CDPoint& corner = corners[i];
    CPolyShape::POSITION pos = edited->FindPoint(corner);
    if (edited->IsValidPosition(pos)) edited->SetCurrentPoint(pos);
    bool removed = false;
    const auto remove = [&](Line it) {
      ForgetDimLine(it->get());
      lines.RemoveAt(it);
      removed = true;
    };
    for (auto it = made.begin(); it != made.end();) {
      if (holds(***it, corner)) {
        remove(*it);
        it = made.erase(it);
      } else {
        ++it;
      }
    }
    for (const Line it : goAt[i]) remove(it);
    if (removed) {
      const size_t before = lines.GetCount();
      CreateAutoDimLines(edited);
      std::vector<Line> fresh;
      auto it = lines.begin();
      for (size_t n = before; n < lines.GetCount(); ++n, ++it) fresh.push_back(it);
      made.insert(made.begin(), fresh.begin(), fresh.end());
    }
  }
}

void CQuantoraDoc::NotifyGridLaidOut() { NotifyViews(&CDocumentView::OnGridLaidOut); }

void CQuantoraDoc::DeleteAutoDimLinesAtCorner(CPolyShape* edited) {
  if (!m_activeGridSystem || !edited) return;
  CPolyShape::POSITION selected = edited->GetCurrentPoint();
  if (!edited->IsValidPosition(selected)) return;
  CPolyShape& outline = m_activeGridSystem->GetRoofShape();
  CPolyShape::POSITION pos = outline.FindPoint(**selected);
  if (!outline.IsValidPosition(pos)) return;
  const CFPoint corner = **pos;
  auto& lines = GetActiveSpace()->GetDimLines();
  for (auto it = lines.begin(); it != lines.end();) {
    CFPoint first, second;
    (*it)->GetEndPoints(first, second);
    if ((*it)->GetType() == CDimLine::Automatic && (first == corner || second == corner)) {
      ForgetDimLine(it->get());
      it = lines.RemoveAt(it);
    } else {
      ++it;
    }
  }
}

// ---- selection, hit tests and snapping --------------------------------------------

void CQuantoraDoc::ClearSelections() {
  for (auto& system : GetActiveSpace()->GetGridSystems()) system->ResetShapeState();
}

void CQuantoraDoc::ClearCellSelectionsExcept(const CGridSystem* except) {
  for (auto& system : GetActiveSpace()->GetGridSystems())
    if (system.get() != except) ClearSelection(system->GetCells());
}

bool CQuantoraDoc::SelectGridSystemAt(const CFPoint& point, double tolerance) {
  if (m_activeGridSystem) m_activeGridSystem->GetColumns().SetSelected(nullptr);
  auto& systems = GetActiveSpace()->GetGridSystems().Items();
  // The later system is drawn over the earlier one, so it is tried first.
  for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
    CPolyShape& outline = (*it)->GetRoofShape();
    if (outline.ContainsPoint(point) ||
        outline.IsValidPosition(outline.SelectWallAt(point, tolerance))) {
      SetActiveGridSystem(it->get());
      return true;
    }
  }
  SetActiveGridSystem(nullptr);
  return false;
}

bool CQuantoraDoc::SnapPoint(const CFPoint& point, CFPoint* out) {
  CProjectSpace* space = GetActiveSpace();
  const CTransfer& transfer = space->GetTransfer();
  for (auto& system : space->GetGridSystems()) {
    CFPoint p = point;
    CPolyShape& outline = system->GetRoofShape();
    const bool hit = outline.IsValidPosition(outline.SelectCornerAt(p, transfer)) ||
                     system->GetColumns().HitVertex(p, nullptr, transfer) ||
                     HitCellVertex(system->GetCells(), p, nullptr, transfer) ||
                     CGridSnapping::SnapToSegmentEnd(system->GetSettings(), p, nullptr, transfer);
    if (hit) {
      if (out) *out = p;
      return true;
    }
  }
  return false;
}

bool CQuantoraDoc::CanMoveActiveCorner(const CPolyShape* shape, const CFPoint& newCorner,
                                       const CFPoint* oldCorner) {
  if (!shape || !m_activeGridSystem) return true;
  const CPolyShape& room = m_activeGridSystem->GetRoofShape();
  // The room's own corners are checked against its walls by the outline.
  if (shape != &room && !shape->CanMoveCornerPast(newCorner, room, oldCorner)) return false;
  return m_activeGridSystem->GetColumns().CanMoveCornerPast(*shape, newCorner, oldCorner);
}

CDPoint CQuantoraDoc::GetShapeStartPoint() const {
  if (!m_activeGridSystem || m_activeGridSystem->GetRoofShape().IsEmpty()) return CDPoint();
  return m_activeGridSystem->GetRoofShape().GetFirstPoint();
}

bool CQuantoraDoc::GetExtents(CFPoint& min, CFPoint& max, bool withDimLines) {
  CProjectSpace* space = GetActiveSpace();
  bool fresh = true;
  bool found = false;
  for (const auto& system : space->GetGridSystems()) {
    // The rectangle comes with a margin of up to 1 mm.
    if (system->GetRoofShape().GetBoundingRect(min, max, nullptr, fresh)) {
      fresh = false;
      found = true;
    }
  }
  if (withDimLines) {
    for (const auto& line : space->GetDimLines())
      if (line->ExtendBounds(min, max, fresh)) fresh = false;
  }
  const CLegend& legend = space->GetLegend();
  if (!legend.IsNotPlaced()) legend.ExtendBounds(min, max, fresh);
  return found;
}

// ---- geometry helpers of the layout ---------------------------------------------------

int CQuantoraDoc::GetLineIntersections(const CFPoint& start, const CFPoint& end,
                                       std::vector<std::unique_ptr<CDPoint>>& out) const {
  if (!m_activeGridSystem) return CGridCrossings::kNoCrossing;
  return CGridCrossings::GetLineIntersections(m_activeGridSystem->GetRoofShape(),
                                              &m_activeGridSystem->GetColumns(), start, end, out);
}

int CQuantoraDoc::RoundToInt(double value) { return CGridCrossings::RoundToInt(value); }

double CQuantoraDoc::GetAngleOffset(double length, int angle) {
  return CGridCrossings::GetAngleOffset(length, angle);
}

void CQuantoraDoc::MeasureBorderDistances(const CCeils* first, const CCeils* second,
                                          int distances[2]) const {
  if (!m_activeGridSystem) return;
  CGridCrossings::MeasureBorderDistances(m_activeGridSystem->GetRoofShape(), first, second,
                                         distances);
}

// ---- area, costs and checks -----------------------------------------------------------

double CQuantoraDoc::GetCeilingArea() const {
  if (!m_activeGridSystem) return 0.0;
  double mm2;
  if (m_areaOnly) {
    mm2 = m_activeGridSystem->GetManualArea();
  } else {
    mm2 = std::fabs(PolygonArea(m_activeGridSystem->GetRoofShape().GetPointList())) -
          std::fabs(m_activeGridSystem->GetColumns().GetTotalArea());
  }
  const float area = static_cast<float>(mm2);
  return RoundTo2Decimals(AreaFromMm2(area, AreaUnit(CQuantoraApp::Instance().GetUnits())));
}

bool CQuantoraDoc::SetCeilingArea(double area, CUserMessages& messages,
                                  const std::function<bool()>& confirmZero) {
  if (!m_areaOnly) return true;
  const int unit = AreaUnit(CQuantoraApp::Instance().GetUnits());
  // The largest area the ceiling may have, in whole square metres or feet.
  const double most = std::floor(AreaFromMm2(costranges::kManualArea.high, unit));
  const QString refused =
      QCoreApplication::translate("CQuantoraDoc", "The area must be a number from 0 to %1.")
          .arg(localnumbers::FormatInText(most, 0));
  // The area is kept as a 4-byte float, which holds every area up to that.
  const float value = static_cast<float>(area);
  if (!std::isfinite(area) || area < 0.0 || area > most) {
    messages.Add(refused);
    return false;
  }
  if (area == 0.0 && confirmZero && !confirmZero()) return false;
  if (m_activeGridSystem) {
    const double mm2 = AreaToMm2(value, unit);
    if (!m_activeGridSystem->SetManualArea(mm2)) {
      messages.Add(refused);
      return false;
    }
  }
  return true;
}

double CQuantoraDoc::ApplyDiscount(double value, double percentage, const QString& item) {
  (void)item;
  return RoundTo2Decimals(value - percentage / 100.0 * value);
}

double CQuantoraDoc::GetCarpenterCost(double installationTime) const {
  return RoundTo2Decimals(installationTime * m_settings.GetCarpenterRate());
}

void CQuantoraDoc::DeleteGridSystem(CGridSystem* system) {
  SetActiveGridSystem(nullptr);
  NotifyViews(&CDocumentView::OnGridSystemRemoved);
  CProjectSpace* space = GetActiveSpace();
  auto& systems = space->GetGridSystems();
  auto pos = systems.Find(system);
  if (pos == systems.end()) return;
  std::unique_ptr<CGridSystem> removed = systems.Detach(pos);
  ReleaseServiceCounts(removed->GetCells(), &space->GetServices());
  space->GetServices().RemoveUnused();
  space->UpdateLegend();
}

void CQuantoraDoc::DeleteGridSystems(const std::vector<CGridSystem*>& systems) {
  if (systems.empty()) return;
  SetActiveGridSystem(nullptr);
  CProjectSpace* space = GetActiveSpace();
  const std::unordered_set<const CGridSystem*> doomed(systems.begin(), systems.end());
  auto& list = space->GetGridSystems();
  // From the tail, where the rooms just added stand, until each is found:
  // the order they go in is not seen (the views are told without the
  // system, the service counts are sums).
  std::size_t left = doomed.size();
  for (auto pos = list.end(); left > 0 && pos != list.begin();) {
    --pos;
    if (!doomed.count(pos->get())) continue;
    NotifyViews(&CDocumentView::OnGridSystemRemoved);
    std::unique_ptr<CGridSystem> removed = list.Detach(pos++);
    ReleaseServiceCounts(removed->GetCells(), &space->GetServices());
    --left;
  }
  space->GetServices().RemoveUnused();
  space->UpdateLegend();
}

bool CQuantoraDoc::CollectHangerWarnings(QStringList& warnings) const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const int units = app.GetUnits();
  const QString hangerType = QStringLiteral("HANGER");
  if (!m_activeSpace) return true;
  for (const auto& system : m_activeSpace->GetGridSystems()) {
    const CHangers& hanger = system->GetHanger();
    const QString itemNumber = hanger.GetItemNumber();
    QString extra;
    if (app.FindExtraData(itemNumber, hangerType, QString(), QString(), extra) &&
        extra.contains(QLatin1String("NonCorrosive"))) {
      const double length = LengthFromMm(static_cast<double>(hanger.GetMaxLength()),
                                         units <= units::kMetres ? units::kMetres : units::kInches);
      const QString label = units <= units::kMetres ? QStringLiteral("m") : QStringLiteral("in.");
      // The text of a language may place the length and its unit.
      QString text = CStringTable::Load(kMessageNonCorrosiveHanger);
      if (text.contains(QLatin1String("%1")))
        text = text.arg(localnumbers::FormatInText(length, 2), label);
      warnings << text;
    }
    if (!itemNumber.isEmpty() && hanger.GetMaxLength() < system->GetSettings().GetPlenumDepth()) {
      bool hasConnection = false;
      for (const auto& accessory : system->GetHangerAccessories()) {
        QString accessoryExtra;
        if (app.FindExtraData(accessory->GetItemNumber(), hangerType, QString(), QString(),
                              accessoryExtra) &&
            accessoryExtra.contains(QLatin1String("Connection"))) {
          hasConnection = true;
        }
      }
      if (!hasConnection) warnings << CStringTable::Load(kMessagePlenumTooDeep);
    }
  }
  return true;
}

QStringList CQuantoraDoc::GetImportantNotices() const {
  QStringList notices;
  CollectHangerWarnings(notices);
  return notices;
}
