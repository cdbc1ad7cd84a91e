/*
 * Holds one element's item number, name, price, discount and installation time for a property
 * page. Values are stored per metre, square metre or piece, and shown per foot or square foot when
 * the display units are imperial. SetValues and LoadFrom clamp incoming values to the cost ranges.
 * The Edit methods parse typed text, check it against the range in display units and convert it
 * back by Factor, remembering refusals for EntryProblem. WriteTo and StoreLocal hand the values
 * on, and static helpers resolve a product's price and time from local prices or the catalogue and
 * compare item numbers without blanks.
 */
#include "systemdialogs/elementpricemodel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>
#include <cmath>

#include "ceiling/element.h"
#include "geometry/rounding.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "settings/localprices.h"
#include "settings/setupvalues.h"

namespace {
constexpr double kFeetPerMetre = 3.280839895013;
// The square of kFeetPerMetre, used for prices per area.
constexpr double kSquareFeetPerSquareMetre = 10.763910416708914;

// A number typed into an edit, in the user's format or the C locale's.
bool ParseNumber(const QString& text, double* value) {
  const std::optional<double> v = localnumbers::Parse(text);
  // On failure *value is left untouched and false is returned.
  if (v) *value = *v;
  return v.has_value();
}
}  // namespace

CElementPriceModel::CElementPriceModel(Measure measure, int displayUnits, double carpenterRate,
                                       const QString& currency)
    : m_measure(measure),
      m_units(displayUnits),
      m_carpenterRate(carpenterRate),
      m_currency(currency) {}

// Every unit other than millimetres or metres counts as imperial, inches included.
bool CElementPriceModel::IsImperial() const { return !units::IsMmOrMetres(m_units); }

double CElementPriceModel::Factor() const {
  // Pieces have no unit to convert, so the factor is 1 whatever the display.
  if (!IsImperial() || m_measure == Measure::Piece) return 1.0;
  // ToDisplay divides by this, so 10.00 per square metre shows as 10 / 10.7639 = 0.93 per square
  // foot.
  return m_measure == Measure::Area ? kSquareFeetPerSquareMetre : kFeetPerMetre;
}

void CElementPriceModel::SetValues(double price, double discount, double instTime) {
  // A catalogue value beyond what a project can keep comes in at the
  // nearest bound, one that is no number as 0: the element then saves and
  // reads back as it is.
  const auto kept = [](const CCostRange& range, double value) {
    return std::isfinite(value) ? range.Clamp(value) : range.Clamp(0.0);
  };
  m_price = kept(costranges::kUnitPrice, price);
  m_discount = kept(costranges::kDiscount, discount);
  m_instTime = kept(costranges::kInstallationTime, instTime);
  // Freshly set values replace what was typed, so earlier refusals are cleared and EntryProblem
  // returns empty.
  m_refused.fill(false);
}

void CElementPriceModel::LoadFrom(const CElement& element) {
  // Normalised so that SameItemNr and local-price lookups see the same key.
  m_itemNr = NormaliseItemNr(element.GetItemNumber());
  m_name = element.GetName();
  // Goes through SetValues, so element values outside the ranges are clamped here.
  SetValues(element.GetUnitPrice(), element.GetDiscount(), element.GetInstallationTime());
}

// Writes exactly what the model holds, with no clamping or rounding on the way out.
void CElementPriceModel::WriteTo(CElement& element) const {
  element.SetItemNumber(m_itemNr);
  element.SetName(m_name);
  element.SetUnitPrice(m_price);
  element.SetDiscount(m_discount);
  element.SetInstallationTime(m_instTime);
}

QString CElementPriceModel::Format2(double value) {
  // Rounded half up to two decimals, then formatted in the user's number format: 12.3456 becomes
  // "12.35".
  return localnumbers::Format(RoundHalfUp(value, 2), 2);
}

// A stored 3.28 per metre shows as 3.28 / 3.2808 = 0.99975, formatted as "1.00" per foot.
double CElementPriceModel::ToDisplay(double stored) const { return stored / Factor(); }

QString CElementPriceModel::PriceText() const { return Format2(ToDisplay(m_price)); }
QString CElementPriceModel::DiscountText() const { return Format2(m_discount); }
QString CElementPriceModel::TimeText() const {
  // Times are small: 0.005 hours shown as "0.01" would hide what the labour
  // cost is worked out from. At least two decimals, more while they matter.
  QString text =
      numbers::FormatFixed(RoundHalfUp(ToDisplay(m_instTime), kTimeDecimals), kTimeDecimals);
  const qsizetype point = text.indexOf(u'.');
  // FormatFixed gives C-locale text with a '.', which FromC turns into the user's decimal point;
  // text without a point has nothing to trim.
  if (point < 0) return localnumbers::FromC(text);
  qsizetype end = text.size();
  while (end > point + 3 && text.at(end - 1) == u'0') --end;
  return localnumbers::FromC(text.left(end));
}

// Placeholder item numbers show as blank.
QString CElementPriceModel::ItemNrText() const { return IsChoiceMade() ? m_itemNr : QString(); }

CCostRange CElementPriceModel::ShownRange(Field field) const {
  switch (field) {
    case Field::Discount:
      return costranges::kDiscount;
    case Field::Price:
      // The price and time bounds are divided by Factor because the user types per display unit;
      // the discount is a percentage and needs no conversion.
      return {costranges::kUnitPrice.low, costranges::kUnitPrice.high / Factor()};
    case Field::Time:
      break;
  }
  return {costranges::kInstallationTime.low, costranges::kInstallationTime.high / Factor()};
}

bool CElementPriceModel::Edit(Field field, const QString& text, double* target, double factor) {
  // Reset first, so an accepted or blank entry clears an earlier refusal of this field.
  bool& refused = m_refused[static_cast<size_t>(field)];
  refused = false;
  // Blank text leaves the stored value as it is and counts as accepted.
  if (text.trimmed().isEmpty()) return true;
  double v = 0;
  // The range is checked in display units, before conversion.
  refused = !ParseNumber(text, &v) || !ShownRange(field).Contains(v);
  if (refused) return false;
  *target = v * factor;
  return true;
}

bool CElementPriceModel::EditPrice(const QString& text) {
  return Edit(Field::Price, text, &m_price, Factor());
}

bool CElementPriceModel::EditDiscount(const QString& text) {
  return Edit(Field::Discount, text, &m_discount, 1.0);
}

bool CElementPriceModel::EditTime(const QString& text) {
  return Edit(Field::Time, text, &m_instTime, Factor());
}

QString CElementPriceModel::EntryProblem() const {
  // Checked in a fixed order, so only the first refused field's message is given.
  for (const Field field : {Field::Price, Field::Discount, Field::Time}) {
    if (m_refused[static_cast<size_t>(field)]) return costranges::RangeMessage(ShownRange(field));
  }
  return {};
}

void CElementPriceModel::TakeShownPrice() {
  const double f = Factor();
  // On a metric display or for pieces the stored value is already what the edit shows.
  if (f == 1.0) return;
  // For example, 10.00 per m2 shows as 0.93 per sf; 0.93 × 10.7639 = 10.0104 is stored as 10.01,
  // so the stored price matches the shown one.
  m_price = RoundHalfUp(RoundHalfUp(m_price / f, 2) * f, 2);
}

QString CElementPriceModel::MaterialCostText() const {
  // The discount is a percentage of the stored price, rounded before display conversion: 20.00
  // less 15 percent gives 17.00.
  const double cost = RoundTo2Decimals(m_price - m_discount / 100.0 * m_price);
  return Format2(ToDisplay(cost));
}

QString CElementPriceModel::LabourCostText() const {
  // Hours per stored unit times the hourly rate, rounded, then converted per display unit.
  return Format2(ToDisplay(RoundTo2Decimals(m_instTime * m_carpenterRate)));
}

QString CElementPriceModel::CarpenterRateText() const { return Format2(m_carpenterRate); }

QString CElementPriceModel::UnitText() const {
  switch (m_measure) {
    case Measure::Piece:
      return {};
    case Measure::Area:
      return IsImperial() ? QStringLiteral("sf.") : QStringLiteral("m2");
    case Measure::Length:
      break;
  }
  return IsImperial() ? QStringLiteral("ft.") : QStringLiteral("m");
}

QString CElementPriceModel::ShownUnit() const {
  if (m_measure == Measure::Piece) return QCoreApplication::translate("CElementPriceModel", "pcs");
  // The unit as the program language writes it.
  return QCoreApplication::translate("CElementPriceModel", UnitText().toLatin1().constData());
}

QString CElementPriceModel::PriceLabel() const {
  return QCoreApplication::translate("CElementPriceModel", "Price (%1/%2):")
      .arg(m_currency, ShownUnit());
}

QString CElementPriceModel::PriceFieldLabel() const {
  return QCoreApplication::translate("CElementPriceModel", "&Price (%1/%2):")
      .arg(m_currency, ShownUnit());
}

QString CElementPriceModel::TimeLabel() const {
  return QCoreApplication::translate("CElementPriceModel", "Inst. Time (hour/%1):")
      .arg(ShownUnit());
}

QString CElementPriceModel::TimeFieldLabel() const {
  return QCoreApplication::translate("CElementPriceModel", "Inst. &Time (hour/%1):")
      .arg(ShownUnit());
}

QString CElementPriceModel::CostLabel() const {
  return QCoreApplication::translate("CElementPriceModel", "Cost (%1/%2):")
      .arg(m_currency, ShownUnit());
}

// The units UnitText gives, for the language packs.
[[maybe_unused]] constexpr const char* kShownUnits[] = {
    QT_TRANSLATE_NOOP("CElementPriceModel", "m"), QT_TRANSLATE_NOOP("CElementPriceModel", "m2"),
    QT_TRANSLATE_NOOP("CElementPriceModel", "ft."), QT_TRANSLATE_NOOP("CElementPriceModel", "sf.")};

bool CElementPriceModel::IsChoiceMade() const {
  if (m_itemNr.isEmpty()) return false;
  bool ok = false;
  // Parsed in the C locale: "-1" is a placeholder, while a non-numeric number such as "AB12"
  // counts as a choice.
  const double v = QLocale::c().toDouble(m_itemNr, &ok);
  return !(ok && v < 0);
}

double CElementPriceModel::CataloguePrice(double catalogue, double discount) {
  // For example, 100 less 10 percent is 90 in catalogue currency, which is then converted by
  // ToLocalCurrency and rounded.
  return RoundTo2Decimals(ToLocalCurrency(catalogue - catalogue * discount / 100.0));
}

double CElementPriceModel::ResolvePrice(CLocalPrices* local, const QString& itemNr,
                                        double catalogue, double globalDiscount) {
  double price = 0;
  // A local price wins and is only rounded; the global discount never applies to it.
  if (local && local->ReadItemPrice(&price, NormaliseItemNr(itemNr)))
    return RoundTo2Decimals(price);
  return CataloguePrice(catalogue, globalDiscount);
}

double CElementPriceModel::ResolveTime(CLocalPrices* local, const QString& itemNr,
                                       double catalogue) {
  double time = 0;
  // A local time is returned unrounded.
  if (local && local->ReadItemInstallTime(&time, NormaliseItemNr(itemNr))) return time;
  return catalogue;
}

bool CElementPriceModel::StoreLocal(CLocalPrices* local) const {
  // Both stores are attempted, so the time is written even when storing the price fails.
  if (!local || !CLocalPrices::IsArticleNumber(m_itemNr)) return false;
  const bool price = local->StoreItemPrice(m_price, m_itemNr);
  const bool time = local->StoreItemInstallTime(m_instTime, m_itemNr);
  return price && time;
}

QString CElementPriceModel::NormaliseItemNr(const QString& itemNr) {
  QString out;
  out.reserve(itemNr.size());
  for (QChar c : itemNr)
    if (!c.isSpace()) out.append(c);
  return out;
}

bool CElementPriceModel::SameItemNr(const QString& a, const QString& b) {
  return NormaliseItemNr(a) == NormaliseItemNr(b);
}

bool IsOpenableDataSheetLink(const QString& link) {
  // Parsed strictly from the trimmed text; a link without a host, such as a relative path, is
  // refused before the scheme is checked.
  const QUrl url(link.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
