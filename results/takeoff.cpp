#include "results/takeoff.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>

#include "ceiling/gridcounting.h"
#include "ceiling/gridsystem.h"
#include "ceiling/layoutframe.h"
#include "core/quantoraapp.h"
#include "geometry/offcuts.h"
#include "geometry/rounding.h"
#include "geometry/stringhelpers.h"
#include "platform/stringtable.h"
#include "results/projectcosts.h"

QUANTORA_STRINGS(takeoff, {{CTakeoff::kTooManyLightsMessage, "Too many lights."}})

namespace {

// Far above any real count; keeps a huge quotient from overflowing.
constexpr double kMaxCount = 1e15;

// Grid components, perimeter trim and panels are listed under their item
// number followed by the colour code of their colour.
QString ColourCode(const QString& colour) { return ExtractBracketCode(colour); }

}  // namespace

CTakeoff::Count CTakeoff::CeilQuotient(double numerator, double divisor) {
  if (!(divisor > 0.0)) return 0;
  const double q = std::ceil(numerator / divisor);
  if (!(q > 0.0)) return 0;
  return static_cast<Count>(q < kMaxCount ? q : kMaxCount);
}

CTakeoff::Count CTakeoff::CeilQuotient(double numerator, double first, double second) {
  if (!(first > 0.0) || !(second > 0.0)) return 0;
  return CeilQuotient(numerator / first, second);
}

CTakeoff::Count CTakeoff::Truncate(double value) {
  if (!(value > 0.0)) return 0;
  const double t = std::trunc(value);
  return static_cast<Count>(t < kMaxCount ? t : kMaxCount);
}

double CTakeoff::DiscountedPrice(double price, double percent) {
  // The document's discount rule.
  return RoundTo2Decimals(price - percent / 100.0 * price);
}

QString CTakeoff::TooManyLightsText() { return CStringTable::Load(kTooManyLightsMessage); }

QString CTakeoff::NotLaidOutText(const CGridSystem& system) {
  const QString name = system.GetSettings().GetSystemName();
  return QCoreApplication::translate("CTakeoff", "%1 not laid out")
      .arg(name.isEmpty() ? QCoreApplication::translate("CTakeoff", "Ceiling system") : name);
}

CTakeoff::CTakeoff(CResults& results, const CGridSystem& system, const Context& context)
    : m_results(results),
      m_system(system),
      m_context(context),
      m_costs(*context.costs),
      m_systemText(system.GetSettings().GetSystemText()),
      m_areaOnly(context.areaOnly),
      m_area(context.areaOnly ? system.GetManualArea() : 0.0),
      m_moduleMax(system.GetSettings().GetModuleMaxSide()) {}

CTakeoff::Report CTakeoff::CalculateSystem(CResults& results, const CGridSystem* system,
                                           const Context& context) {
  if (!system || !context.costs) return Report();
  // The lines, cells and walls of a system whose layout was refused describe
  // no ceiling that can be built (a column over the whole room, a room too
  // large for its module): they are not priced.
  if (!context.areaOnly && !system->GetLayoutRefusal().isEmpty()) {
    results.AddResultRow(NotLaidOutText(*system), QString(), nullptr, 0.0, 0.0, 0.0, 0.0,
                         results.GetPanelList(), 0.0, 0, 0.0);
    Report report;
    report.notLaidOut = true;
    return report;
  }
  // Measured in the frame the system was laid out in, with the tolerance it
  // was laid out with: a room moved by whole millimetres gives the take-off it
  // gives where it was. The frame moves the system and moves it back bit for
  // bit, so the system is the caller's as it was.
  const CLayoutFrame frame(const_cast<CGridSystem&>(*system));
  CTakeoff t(results, *system, context);
  results.SetVatRate(t.m_costs.taxOther);
  results.AddTotalArea(system->GetArea());

  t.AddGridComponents();
  t.AddHangers();
  t.AddHangerAccessories();
  t.AddPerimeter();

  // Panels, lights and cut pieces are taxed at the panels' rate.
  t.AddPanels();
  t.AddPlacedPanels();
  t.AddLights();
  t.ReadMainRunnerExtra();
  results.SetVatRate(t.m_costs.taxOther);
  t.AddAccessories();
  if (!t.m_areaOnly) t.AddCutPieces();
  return t.m_report;
}

bool CTakeoff::SystemTextHas(const char* word) const {
  return m_systemText.contains(QLatin1String(word), Qt::CaseSensitive);
}

bool CTakeoff::FindExtraData(const QString& itemNumber, const QString& type, const QString& subType,
                             QString& extra) const {
  extra.clear();
  if (m_context.findExtraData) return m_context.findExtraData(itemNumber, type, subType, extra);
  return CQuantoraApp::Instance().FindExtraData(itemNumber, type, subType, QString(), extra);
}

void CTakeoff::AddLengthRow(const CElement& element, const QString& itemNumber, double stock,
                            Count n, double waste, CResults::RowList& list, bool onlyIfPositive) {
  const int p = m_costs.waste;
  const double d = DiscountedPrice(element.GetUnitPrice(), element.GetDiscount());
  waste += static_cast<double>(n) * stock * p / 100.0;
  n += CeilQuotient(static_cast<double>(n) * p, 100.0);
  if (onlyIfPositive && n <= 0) return;
  const double metres = static_cast<double>(n) * stock / 1000.0;
  const double material = metres * d;
  const double labour = metres * element.GetInstallationTime() * m_costs.carpenterRate;
  const double wasteCost = waste / 1000.0 * d;
  m_results.AddResultRow(element.GetName(), itemNumber, &element.GetCarton(), material,
                         stock / 1000.0, waste / 1000.0, wasteCost, list, static_cast<double>(n), 0,
                         labour);
}

void CTakeoff::AddGridComponents() {
  const CGridSettings& settings = m_system.GetSettings();
  const bool h4j4 = SystemTextHas("H4J4");
  const double a = m_area;
  const double channelStock = m_system.GetChannel().GetLength();
  const double mainStock = m_system.GetMainRunner().GetLength();
  const double longStock = m_system.GetLongCrossTee().GetLength();
  const double shortStock = m_system.GetShortCrossTee().GetLength();

  // The four stock lengths counted below, in one walk of the lists.
  enum { kChannels, kMainRunners, kLongTees, kShortTees };
  std::vector<CGridCounting::StockCount> stockCounts(4);
  stockCounts[kChannels] = {h4j4 ? CCeils::KindMainRunner : CCeils::KindChannel, channelStock};
  stockCounts[kMainRunners] = {h4j4 ? CCeils::KindChannel : CCeils::KindMainRunner, mainStock};
  stockCounts[kLongTees] = {CCeils::KindLongCrossTee, longStock};
  stockCounts[kShortTees] = {CCeils::KindShortCrossTee, shortStock};
  if (!m_areaOnly) CGridCounting::CountStockLengths(settings, stockCounts);
  const auto counted = [&](int which, Count* n, double* waste) {
    const int64_t count = stockCounts[static_cast<size_t>(which)].count;
    *n = count > 0 ? count : 0;
    *waste = stockCounts[static_cast<size_t>(which)].offcutLength;
  };
  const auto itemOf = [](const CGridElement& e) {
    return e.GetItemNumber() + ColourCode(e.GetColour());
  };

  // Channels; with H4J4 they play the part of the main runners.
  if (m_system.IsAccessoryApplicable(CElement::KindChannel, -1)) {
    const CGridElement& e = m_system.GetChannel();
    Count n = 0;
    double w = 0.0;
    if (m_areaOnly) {
      n = CeilQuotient(a, m_moduleMax, channelStock);
      if (SystemTextHas("H2J2") || SystemTextHas("QV2")) n *= 2;
    } else {
      counted(kChannels, &n, &w);
    }
    AddLengthRow(e, itemOf(e), channelStock, n, w,
                 h4j4 ? m_results.GetMainRunnerList() : m_results.GetCrossSectionList(), false);
  }

  // Main runners.
  {
    const CGridElement& e = m_system.GetMainRunner();
    Count n = 0;
    double w = 0.0;
    if (m_areaOnly) {
      if (SystemTextHas("Hook-on")) {
        n = CeilQuotient(a, settings.GetChannelDistance(), mainStock);
      } else if (SystemTextHas("Close")) {
        n = CeilQuotient(a, shortStock, mainStock);
      } else {
        n = CeilQuotient(a, longStock, mainStock);
      }
    } else {
      counted(kMainRunners, &n, &w);
    }
    AddLengthRow(e, itemOf(e), mainStock, n, w,
                 h4j4 ? m_results.GetCrossSectionList() : m_results.GetMainRunnerList(), false);
  }

  // Long cross tees: a row only for a count above 0.
  if (m_system.IsAccessoryApplicable(CElement::KindLongCrossTee, m_areaOnly ? 7 : -1)) {
    const CGridElement& e = m_system.GetLongCrossTee();
    Count n = 0;
    double w = 0.0;
    if (m_areaOnly) {
      n = CeilQuotient(a, shortStock, longStock);
    } else {
      counted(kLongTees, &n, &w);
    }
    AddLengthRow(e, itemOf(e), longStock, n, w, m_results.GetCrossSectionList(), true);
  }

  // Short cross tees; planks have none.
  if (m_system.IsAccessoryApplicable(CElement::KindShortCrossTee, m_areaOnly ? 7 : -1)) {
    const CGridElement& e = m_system.GetShortCrossTee();
    Count n = 0;
    double w = 0.0;
    if (m_areaOnly) {
      const double width = settings.GetModuleWidth();
      const double length = settings.GetModuleLength();
      // Exact comparisons: a rectangular module whose sides both take a whole
      // short tee needs none.
      if (!(width != length && width >= shortStock && length >= shortStock)) {
        n = CeilQuotient(a, longStock, shortStock);
        const bool metric = settings.GetMeasurementSystem() == 0;
        const double w1 = metric ? 300.0 : 304.8;
        const double l1 = metric ? 600.0 : 609.6;
        if (settings.GetSystemType() == CGridSettings::TypeTiles && width == w1 && length == l1) {
          n *= 2;
        }
      }
    } else {
      counted(kShortTees, &n, &w);
    }
    if (settings.GetSystemType() != CGridSettings::TypePlanks) {
      AddLengthRow(e, itemOf(e), shortStock, n, w, m_results.GetCrossSectionList(), false);
    }
  }
}

void CTakeoff::AddHangers() {
  const CGridSettings& settings = m_system.GetSettings();
  const CHangers& hanger = m_system.GetHanger();
  const QString item = hanger.GetItemNumber();

  Count n = 0;
  if (m_areaOnly) {
    if (SystemTextHas("Hook-on")) {
      n = CeilQuotient(m_area, settings.GetChannelDistance(), settings.GetHangerDistance());
    } else {
      n = CeilQuotient(m_area, m_system.GetLongCrossTee().GetLength(),
                       m_system.GetMainRunner().GetLength()) *
          3;
    }
  } else {
    n = settings.GetHangerCount();
  }
  const double d = DiscountedPrice(hanger.GetUnitPrice(), hanger.GetDiscount());
  const double material = static_cast<double>(n) * d;
  const double labour =
      static_cast<double>(n) * hanger.GetInstallationTime() * m_costs.carpenterRate;
  m_hangerCount = n;

  // Wire hangers are cut from rods: k hangers of plenum depth plus the extra
  // length per rod. The costs above stay those of the hangers.
  QString extra;
  FindExtraData(item, QStringLiteral("HANGER"), QString(), extra);
  const double plenum = settings.GetPlenumDepth();
  if (extra.contains(QLatin1String("Wire")) && plenum > 0.0 && hanger.GetMaxLength() > 0) {
    double x = 0.0;
    double y = 0.0;
    if (ReadNumberInBrackets(extra, QStringLiteral("Wire"), &x) &&
        ReadNumberInBrackets(extra, QStringLiteral("WireLength"), &y)) {
      const double hangerLength = plenum + x;
      const Count k = hangerLength > 0.0 ? Truncate(y / hangerLength) : 0;
      if (k != 0) {
        // The quotient is taken in single precision.
        const float q = static_cast<float>(n) / static_cast<float>(k);
        n = CeilQuotient(static_cast<double>(q), 1.0);
      }
    }
  }

  const auto accessoryHas = [this](const char* code) {
    for (const auto& acc : m_system.GetHangerAccessories()) {
      if (acc->GetItemNumber().contains(QLatin1String(code))) return true;
    }
    return false;
  };
  const auto has = [&item](const char* code) { return item.contains(QLatin1String(code)); };
  m_flagA = has("J417283");
  const bool b = has("J417053") || has("E26347");
  const bool c = (has("E5910") || has("EHX5910")) && accessoryHas("E5920");
  const bool dd =
      (has("HX694") && !accessoryHas("HX37")) || (has("HX37") && !accessoryHas("HX694"));
  // These articles come in pairs per hanger: the quantity doubles, the cost
  // stays that of the hangers.
  const Count quantity = (b || c || dd) ? 2 * n : n;
  m_results.AddResultRow(hanger.GetName(), item, &hanger.GetCarton(), material, 0.0, 0.0, 0.0,
                         m_results.GetHangerList(), static_cast<double>(quantity), 0, labour);
  // The accessories count per wire rod or hanger as the hanger row does.
  m_hangerRows = n;
}

void CTakeoff::AddHangerAccessories() {
  const CHangers& hanger = m_system.GetHanger();
  const Count n = m_hangerRows;
  for (const auto& acc : m_system.GetHangerAccessories()) {
    const QString item = acc->GetItemNumber();
    // The hanger's discount applies to its accessories.
    const double material =
        static_cast<double>(n) * DiscountedPrice(acc->GetUnitPrice(), hanger.GetDiscount());
    const double labour =
        static_cast<double>(n) * acc->GetInstallationTime() * m_costs.carpenterRate;
    if (item.contains(QLatin1String("J417283"))) m_flagA = true;
    const bool pair =
        item.contains(QLatin1String("J417053")) || item.contains(QLatin1String("E26347"));
    m_results.AddResultRow(acc->GetName(), item, &acc->GetCarton(), material, 0.0, 0.0, 0.0,
                           m_results.GetHangerList(), static_cast<double>(pair ? 2 * n : n), 0,
                           labour);
  }
}

void CTakeoff::AddPerimeter() {
  const CPerimeter& trim = m_system.GetPerimeter();
  const int32_t stock = trim.GetStockLength();
  const QString item = trim.GetItemNumber() + ColourCode(trim.GetColour());
  Count n = 0;
  if (m_areaOnly) {
    // The trim of a square room of that area.
    if (stock > 0 && m_area >= 0.0) n = CeilQuotient(4.0 * std::sqrt(m_area), stock);
  } else if (stock > 0 && m_system.GetArea() > 0.0) {
    // Walls around no ceiling (a column as large as the room) get no trim.
    // The room cuts from the space's offcuts where they lie.
    CLengthOffcuts local;
    CLengthOffcuts& offcuts =
        m_context.offcutRecord
            ? m_context.offcutRecord(item, trim.GetUnitPrice(), trim.GetDiscount(), stock)
            : local;
    const Count pieces = m_system.GetRoofShape().CountPerimeterPieces(nullptr, stock, offcuts) +
                         m_system.GetColumns().CountPerimeterPieces(nullptr, stock, offcuts);
    n = pieces > 0 ? pieces : 0;
  }
  // n x L is a whole number of millimetres, exact in a double.
  AddLengthRow(trim, item, stock, n, 0.0, m_results.GetPerimeterList(), false);
}
