#include "document/projectspace.h"

#include <cmath>
#include <limits>

#include "ceiling/gridlayout.h"
#include "ceiling/layoutframe.h"
#include "core/quantoraapp.h"
#include "document/legend.h"
#include "platform/listserialize.h"

QUANTORA_IMPLEMENT_SERIAL(CProjectSpace)

namespace {
CProjectSpace::PaintManagerFactory g_paintManagerFactory = nullptr;
CProjectSpace::AnnotationHooks g_annotationHooks;
void NoPaintManager(CPaintManager*) {}
}  // namespace

void CProjectSpace::SetPaintManagerFactory(PaintManagerFactory factory) {
  g_paintManagerFactory = factory;
}

void CProjectSpace::SetAnnotationHooks(const AnnotationHooks& hooks) { g_annotationHooks = hooks; }

const CProjectSpace::AnnotationHooks& CProjectSpace::GetAnnotationHooks() {
  return g_annotationHooks;
}

CProjectSpace::CProjectSpace() : CProjectSpace(nullptr) {}

CProjectSpace::CProjectSpace(CQuantoraDoc* document)
    : m_document(document),
      m_legend(std::make_unique<CLegend>()),
      m_paintManager(nullptr, &NoPaintManager) {
  // A space made for a document is a new one; spaces read from a file or a
  // snapshot have no document yet.
  if (document && g_annotationHooks.managersMade) g_annotationHooks.managersMade();
}

CProjectSpace::~CProjectSpace() {
  // The annotations and the systems go before the services their cells and
  // items refer to by code.
  m_paintManager.reset();
  m_gridSystems.RemoveAll();
  m_dimLines.RemoveAll();
  m_services.RemoveAll();
}

CPaintManager* CProjectSpace::GetPaintManager() {
  if (!m_paintManager && g_paintManagerFactory) m_paintManager = g_paintManagerFactory(m_document);
  return m_paintManager.get();
}

CProjectSpace::PaintManagerPtr CProjectSpace::TakePaintManager() {
  PaintManagerPtr taken(nullptr, &NoPaintManager);
  taken.swap(m_paintManager);
  return taken;
}

void CProjectSpace::SetPaintManager(PaintManagerPtr manager) {
  m_paintManager = std::move(manager);
  if (!m_paintManager) m_paintManager = PaintManagerPtr(nullptr, &NoPaintManager);
}

void CProjectSpace::SerializeAcoustic(CArchive& ar) {
  CAcousticData::SetDataFileVersion(ar.IsStoring() ? CQuantoraApp::kCurrentFileVersion
                                                   : ar.GetFileVersion());
  m_acoustic.Serialize(ar);
}

void CProjectSpace::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    WriteObjectList(ar, m_gridSystems);
    m_transfer.Serialize(ar);
    WriteObjectList(ar, m_dimLines);
    m_services.Serialize(ar);
    m_legend->Serialize(ar);
    SerializeAcoustic(ar);
    return;
  }
  // The members read straight into the space: a space is read only into a
  // new object, which the caller drops when reading fails.
  ReadObjectList(ar, m_gridSystems);
  m_transfer.Serialize(ar);
  ReadObjectList(ar, m_dimLines);
  m_services.Serialize(ar);
  m_legend->Serialize(ar);
  SerializeAcoustic(ar);
  // The stored corners stand as they were written; the legend only learns
  // what it lists.
  TakeLegendContent();
}

void CProjectSpace::TakeLegendContent() { m_legend->SetContent(&m_services, &m_gridSystems); }

void CProjectSpace::UpdateLegend() { m_legend->UpdateContent(&m_services, &m_gridSystems); }

namespace {

// The whole-metre shift along one axis that brings corners from `least` to
// `most` within the drawing: 0 when they lie within it, else the one that
// puts their middle nearest the origin; NaN when none does. Of the
// whole-metre shifts that bring them within it, if any, that one does.
double AxisShift(double least, double most) {
  const double reach = CGridLayout::kMaxCoordinate;
  if (least >= -reach && most <= reach) return 0.0;
  const double shift = -1000.0 * std::nearbyint((least + most) / 2000.0);
  if (least + shift >= -reach && most + shift <= reach) return shift;
  return std::numeric_limits<double>::quiet_NaN();
}

// The least and most coordinates of the corners of the rooms and columns of
// `systems`; least above most when there are none.
struct Bounds {
  double leastX = std::numeric_limits<double>::infinity();
  double leastY = std::numeric_limits<double>::infinity();
  double mostX = -std::numeric_limits<double>::infinity();
  double mostY = -std::numeric_limits<double>::infinity();
  bool numbers = true;

  explicit Bounds(const CProjectSpace::GridSystemList& systems) {
    auto take = [&](const CPolyShape& shape) {
      for (const auto& c : shape.GetPointList()) {
        numbers = numbers && std::isfinite(c->x) && std::isfinite(c->y);
        leastX = std::fmin(leastX, c->x);
        leastY = std::fmin(leastY, c->y);
        mostX = std::fmax(mostX, c->x);
        mostY = std::fmax(mostY, c->y);
      }
    };
    for (const auto& system : systems) {
      take(system->GetRoofShape());
      for (const auto& column : system->GetColumns().GetList()) take(*column);
    }
  }
  bool Stored() const {
    return numbers && std::fmax(std::fmax(-leastX, mostX), std::fmax(-leastY, mostY)) <=
                          CProjectSpace::kStoredWhole;
  }
  bool Empty() const { return leastX > mostX; }
};

}  // namespace

std::optional<CProjectSpace::Shift> CProjectSpace::ShiftIntoDrawing() const {
  const Bounds b(m_gridSystems);
  if (!b.Stored()) return std::nullopt;
  // No corner at all: nothing to bring anywhere.
  if (b.Empty()) return Shift{};
  const Shift shift{AxisShift(b.leastX, b.mostX), AxisShift(b.leastY, b.mostY)};
  if (std::isnan(shift.dx) || std::isnan(shift.dy)) return std::nullopt;
  return shift;
}

std::optional<CProjectSpace::Extent> CProjectSpace::TooWideForDrawing() const {
  const Bounds b(m_gridSystems);
  if (!b.Stored() || b.Empty() || ShiftIntoDrawing()) return std::nullopt;
  return Extent{b.mostX - b.leastX, b.mostY - b.leastY};
}

void CProjectSpace::Move(const Shift& shift) {
  const double dx = shift.dx;
  const double dy = shift.dy;
  if (dx == 0.0 && dy == 0.0) return;
  auto move = [dx, dy](CFPoint& p) {
    p.x = static_cast<float>(p.x + dx);
    p.y = static_cast<float>(p.y + dy);
  };
  for (auto& system : m_gridSystems) CLayoutFrame::MoveSystem(*system, dx, dy);
  for (auto& line : m_dimLines) line->Translate(dx, dy);
  CFPoint first = m_legend->GetFirstCorner();
  move(first);
  m_legend->MoveTo(first);
  for (CAcousticRoom& room : m_acoustic.data.rooms) {
    auto moveAcoustic = [dx, dy](CAcousticPoint& p) {
      p.x += dx;
      p.y += dy;
    };
    for (CAcousticPoint& p : room.outline) moveAcoustic(p);
    for (auto& column : room.columns)
      for (CAcousticPoint& p : column->outline) moveAcoustic(p);
    moveAcoustic(room.lowerCorner);
    moveAcoustic(room.upperCorner);
  }
  CDPoint offset = m_transfer.GetOffset();
  offset.x = static_cast<float>(offset.x - dx);
  offset.y = static_cast<float>(offset.y - dy);
  m_transfer.SetOffset(offset);
  if (g_annotationHooks.move) g_annotationHooks.move(*this, dx, dy);
}

CLengthOffcuts& CProjectSpace::FindOrAddWasteList(const QString& itemName, double a, double b,
                                                  double c) {
  for (auto& record : m_wasteLists) {
    if (record->itemName == itemName) return record->values;
  }
  return m_wasteLists.AddHead(std::make_unique<CWasteList>(itemName, a, b, c))->values;
}

double CProjectSpace::GetWasteTotal(const QString& itemName) const {
  for (const auto& record : m_wasteLists) {
    if (record->itemName != itemName) continue;
    return record->values.Sum();
  }
  return 0.0;
}
