// The accessories of a ceiling system: clips, brackets, connectors and
// wedges, counted from the grid or from the manual area.
#include <cmath>

#include "ceiling/gridcounting.h"
#include "ceiling/gridsystem.h"
#include "ceiling/linegeneration.h"
#include "results/projectcosts.h"
#include "results/takeoff.h"

namespace {

// An area-only project counts one wall connector per 7 m².
constexpr double kAreaPerWallConnector = 7000000.0;

}  // namespace

void CTakeoff::ReadMainRunnerExtra() {
  m_bandGrid = false;
  m_hookOn3V2 = false;
  QString extra;
  if (FindExtraData(m_system.GetMainRunner().GetItemNumber(), QStringLiteral("GRIDS"),
                    QStringLiteral("MR"), extra)) {
    m_bandGrid = extra.contains(QLatin1String("Bandraster"));
    m_hookOn3V2 = extra.contains(QLatin1String("HookOn3_V2"));
  }
}

CTakeoff::Count CTakeoff::AccessoryCount(int type, bool* dropped) const {
  const CGridSettings& s = m_system.GetSettings();
  const bool hookOn = SystemTextHas("Hook-on");
  const double a = m_area;
  const double channelDistance = s.GetChannelDistance();
  const double mainStock = m_system.GetMainRunner().GetLength();
  const double channelStock = m_system.GetChannel().GetLength();
  const auto& mainLines = s.GetMainLines();
  const auto& channelLines = s.GetChannelLines();
  const auto joints = [](const CGridSettings::LineList& list, uint8_t kind) -> Count {
    return CGridCounting::CountJointsOrEnds(list, kind, 0);
  };
  const auto ends = [](const CGridSettings::LineList& list) -> Count {
    return CGridCounting::CountJointsOrEnds(list, CCeils::KindMainRunner, 1);
  };
  // Wedges every 300 mm of wall; the area-only wall is that of a square room
  // in whole metres. Walls within the tolerance of a whole number of
  // spacings take that number.
  const auto wedges = [&](double factor) -> Count {
    if (m_areaOnly) {
      const Count metres = a > 0.0 ? CeilQuotient(4.0 * std::sqrt(a), 1000.0) : 0;
      return Truncate(static_cast<double>(metres) / 0.3 * factor);
    }
    return Truncate(m_system.GetPerimeterLength() / 300.0 * factor);
  };
  const auto needsWedges = [&](int wedgeType) {
    const CPanels& panels = m_system.GetPanels();
    return m_system.NeedsWedgeType(panels.GetItemNumber(), m_system.GetPerimeter().GetItemNumber(),
                                   panels.GetProductRange(), wedgeType);
  };

  *dropped = false;
  switch (type) {
    case 8:  // hold-down clips
    case CAccessories::TypeSecurityClip:
      return 2 * m_panelTotal;
    case CAccessories::TypeWedges:
      return wedges(1.0);
    case CAccessories::TypeCWWedges:
      if (!needsWedges(type)) break;
      return wedges(1.0);
    case CAccessories::TypeLWedges:
      if (!needsWedges(type)) break;
      return wedges(2.0);
    case CAccessories::TypeHangerBracket:
      return CLineGeneration::CountCrossings(mainLines, channelLines);
    case CAccessories::TypeZSectionClip:
    case CAccessories::TypeSpringBarConnector:
      if (m_areaOnly) return CeilQuotient(a, m_moduleMax, channelStock);
      return joints(mainLines, CCeils::KindChannel);
    case CAccessories::TypeMainRunnerConnectors:
      if (m_areaOnly) return CeilQuotient(a, channelDistance, mainStock);
      return joints(hookOn ? channelLines : mainLines, CCeils::KindMainRunner);
    case CAccessories::TypeWallConnector:
      if (m_areaOnly) return Truncate(a / kAreaPerWallConnector);
      return ends(hookOn ? channelLines : mainLines);
    case CAccessories::TypeMainRunnerToSpringBarConnector:
      if (m_areaOnly) return CeilQuotient(a, channelDistance, m_moduleMax);
      return CLineGeneration::CountCrossings(mainLines, channelLines);
    case CAccessories::TypePlugInClip: {
      // One per crossing, one per hanger for the hangers that need it, two per
      // runner joint and one per runner end on Hook-on.
      const Count perHanger = m_flagA ? m_hangerCount : 0;
      if (m_areaOnly) {
        const Count n = CeilQuotient(a, channelDistance, m_moduleMax) + perHanger +
                        2 * CeilQuotient(a, channelDistance, mainStock) +
                        (hookOn ? Truncate(a / kAreaPerWallConnector) : 0) - 1;
        // An empty area needs no clips rather than minus one.
        return n > 0 ? n : 0;
      }
      return CLineGeneration::CountCrossings(mainLines, channelLines) + perHanger +
             2 * joints(channelLines, CCeils::KindMainRunner) + (hookOn ? ends(channelLines) : 0);
    }
    default:
      return 0;
  }
  *dropped = true;
  return 0;
}

void CTakeoff::AddAccessories() {
  const bool hookOn = SystemTextHas("Hook-on");
  const bool hn3 = m_system.GetSettings().EdgeDetailCode(QString()) == QLatin1String("HN3");
  for (const auto& acc : m_system.GetAccessories()) {
    const int type = acc->GetAccessoryType();
    bool dropped = false;
    const Count n = AccessoryCount(type, &dropped);
    if (dropped) continue;
    // Runner connectors and wall connectors belong to band grids and Hook-on
    // systems only; Hook-on 3 V2 runners need neither plug-in clips nor wall
    // connectors.
    if ((type == CAccessories::TypeMainRunnerConnectors ||
         type == CAccessories::TypeWallConnector) &&
        !m_bandGrid && !hookOn) {
      continue;
    }
    if (hn3 && m_hookOn3V2 &&
        (type == CAccessories::TypePlugInClip || type == CAccessories::TypeWallConnector)) {
      continue;
    }
    const double q = static_cast<double>(n);
    m_results.AddResultRow(acc->GetName(), acc->GetItemNumber(), &acc->GetCarton(),
                           q * DiscountedPrice(acc->GetUnitPrice(), acc->GetDiscount()), 0.0, 0.0,
                           0.0, m_results.GetAccessoryList(), q, 0,
                           q * acc->GetInstallationTime() * m_costs.carpenterRate);
  }
}
