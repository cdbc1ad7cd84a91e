// The panels of a ceiling system, the panels and lights placed in its cells
// and the panel rows split by cut size.
#include <QLatin1String>

#include "ceiling/gridsystem.h"
#include "ceiling/light.h"
#include "ceiling/panelcount.h"
#include "ceiling/placeditems.h"
#include "ceiling/services.h"
#include "geometry/stringhelpers.h"
#include "results/projectcosts.h"
#include "results/takeoff.h"

namespace {

const QString kLightClass = QStringLiteral("CLight");

QString PanelItemNumber(const CPanels& panel) {
  return panel.GetItemNumber() + ExtractBracketCode(panel.GetColour());
}

// The cells are counted turned into the grid's axes.
int CountingAngle(const CGridSettings& settings) {
  return -static_cast<int>(settings.GetGridAngle());
}

}  // namespace

CTakeoff::Count CTakeoff::TakeOffLights(Count panels) {
  const Count lights = m_system.GetSettings().GetLightCount();
  if (panels >= lights) return panels - lights;
  // More lights than panels: the count stays, the caller tells the user once.
  m_report.tooManyLights = true;
  return panels;
}

void CTakeoff::AddPanels() {
  m_results.SetVatRate(m_costs.taxOnPanels);
  CServices* services = m_context.services;
  if (services) services->ClearMarks();
  const CPanels& panel = m_system.GetPanels();
  const double area = panel.GetWidth() * panel.GetLength();

  Count n = 0;
  double waste = 0.0;
  if (m_areaOnly) {
    n = TakeOffLights(CeilQuotient(m_area, area));
  } else {
    const CCells& cells = m_system.GetCells();
    const int counted = CountPanels(cells, panel.GetWidth(), panel.GetLength(), nullptr, &waste, 0,
                                    CountingAngle(m_system.GetSettings()), services);
    n = counted > 0 ? counted : 0;
    // Placed lights take their cells themselves; the light count of the
    // settings only stands for lights that were not placed.
    if (CountPlacedItemsOfClass(cells, kLightClass, services) == 0) n = TakeOffLights(n);
  }
  const int p = m_costs.waste;
  waste += static_cast<double>(n) * area * p / 100.0;
  n += CeilQuotient(static_cast<double>(n) * p, 100.0);

  const double d = DiscountedPrice(panel.GetUnitPrice(), panel.GetDiscount());
  const double material = static_cast<double>(n) * area / 1000000.0 * d;
  // Installation is paid by the ceiling area, placed panels included.
  const double labour =
      m_system.GetArea() / 1000000.0 * panel.GetInstallationTime() * m_costs.carpenterRate;
  m_panelTotal = n;
  m_results.AddResultRow(panel.GetName(), PanelItemNumber(panel), &panel.GetCarton(), material,
                         area / 1000000.0, waste / 1000000.0, waste / 1000000.0 * d,
                         m_results.GetPanelList(), static_cast<double>(n), 0, labour);
}

void CTakeoff::AddPlacedPanels() {
  CServices* services = m_context.services;
  if (!services) return;
  const CPanels& own = m_system.GetPanels();
  const CCells& cells = m_system.GetCells();
  const double ownPrice = DiscountedPrice(own.GetUnitPrice(), own.GetDiscount());
  for (const auto& item : cells.GetPlacedItems()) {
    CService* service = services->FindByType(item->GetType());
    // A service is counted once: the count marks it.
    if (!service || service->IsMarked()) continue;
    const CPanels* q = service->GetPanels();
    if (!q) continue;
    double waste = 0.0;
    // The cells have the size of the system's own panel.
    const int counted =
        CountPanels(cells, own.GetWidth(), own.GetLength(), nullptr, &waste, service->GetType(),
                    CountingAngle(m_system.GetSettings()), services);
    const Count c = counted > 0 ? counted : 0;
    m_panelTotal += c;
    const double qArea = q->GetWidth() * q->GetLength();
    const double material = static_cast<double>(c) * qArea / 1000000.0 *
                            DiscountedPrice(q->GetUnitPrice(), q->GetDiscount());
    m_results.AddResultRow(q->GetName(), PanelItemNumber(*q), &q->GetCarton(), material,
                           qArea / 1000000.0, waste / 1000000.0, waste / 1000000.0 * ownPrice,
                           m_results.GetPanelList(), static_cast<double>(c), 0, 0.0);
  }
}

void CTakeoff::AddLights() {
  bool placed = false;
  if (CServices* services = m_context.services) {
    for (const auto& item : m_system.GetCells().GetPlacedItems()) {
      const CService* service = services->FindByType(item->GetType());
      const CElement* light = service ? service->FindElementOfClass(kLightClass) : nullptr;
      if (!light) continue;
      m_results.AddResultRow(light->GetName(), light->GetItemNumber(), nullptr,
                             DiscountedPrice(light->GetUnitPrice(), light->GetDiscount()), 0.0, 0.0,
                             0.0, m_results.GetLightList(), 1.0, 0,
                             m_costs.carpenterRate * light->GetInstallationTime());
      placed = true;
    }
  }
  const int lights = m_system.GetSettings().GetLightCount();
  if (!placed && lights > 0) {
    m_results.AddResultRow(QString(), QString(), nullptr, 0.0, 0.0, 0.0, 0.0,
                           m_results.GetLightList(), lights, 0, 0.0);
  }
}

void CTakeoff::AddCutPieces() {
  const CPanels& panel = m_system.GetPanels();
  const double area = panel.GetWidth() * panel.GetLength();
  const double d = DiscountedPrice(panel.GetUnitPrice(), panel.GetDiscount());
  const QString item = PanelItemNumber(panel);
  struct Range {
    int low;
    int high;
    const char* label;
    bool wasted;
  };
  // Whole panels (within 1 %) leave no waste; the cut ones leave the rest of
  // their panels.
  const Range ranges[] = {Range{99, 101, "( 100%)", false}, Range{50, 99, "(> 50%)", true},
                          Range{0, 50, "(< 50%)", true}};
  constexpr int kRanges = 3;
  int low[kRanges], high[kRanges], counts[kRanges];
  double areas[kRanges];
  for (int i = 0; i < kRanges; ++i) {
    low[i] = ranges[i].low;
    high[i] = ranges[i].high;
  }
  // All three counted in one walk over the cells.
  CountCellsInAreaRanges(m_system.GetCells(), kRanges, low, high, area, counts, areas);
  for (int i = 0; i < kRanges; ++i) {
    const Range& r = ranges[i];
    const double used = r.wasted ? areas[i] : 0.0;
    const int counted = counts[i];
    const double c = counted > 0 ? counted : 0;
    const double waste = r.wasted ? c * area - used : 0.0;
    m_results.AddResultRow(panel.GetName() + QLatin1String(r.label), item, nullptr,
                           c * area / 1000000.0 * d, area / 1000000.0, waste / 1000000.0,
                           waste / 1000000.0 * d, m_results.GetCutPieceList(), c, 1, 0.0);
  }
}
