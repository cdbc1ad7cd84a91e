/*
 * Converts between text and numbers for the option pages in two ways. Field text is parsed and
 * shown in the user's regional format. Profile text is read as a leading C-locale number and
 * written as ten-decimal or whole-number text. The field parsers return nothing for unusable text,
 * so a page can show RealMessage or UnsignedMessage. The profile readers fall back to 0 or clamp
 * instead. ProfileCost combines the profile lookup, the range correction in costranges and the
 * page's name for the value from ProfileName.
 */
#include "settings/optionfield.h"

#include <QCoreApplication>
#include <cmath>

#include "core/quantoraapp.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"

std::optional<double> COptionField::ParseReal(const QString& text) {
  std::optional<double> v = localnumbers::Parse(text);
  // Infinities and NaN are refused like text that is no number.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<double> COptionField::ParseReal(const QString& text, const CCostRange& range) {
  std::optional<double> v = localnumbers::Parse(text);
  if (!v || !range.Contains(*v)) return std::nullopt;
  return v;
}

std::optional<int> COptionField::ParseUnsigned(const QString& text) {
  std::optional<long long> v = numbers::ParseInt(text);
  // Parsing into 64 bits lets out-of-range input be refused instead of wrapping: "2147483648" and
  // "-1" give nothing, while "0" passes.
  if (!v || *v < 0 || *v > 0x7fffffff) return std::nullopt;
  return static_cast<int>(*v);
}

QString COptionField::RealMessage() {
  return QCoreApplication::translate("COptionField", "Please enter a number.");
}

QString COptionField::UnsignedMessage() {
  return QCoreApplication::translate("COptionField", "Please enter a positive integer.");
}

double COptionField::ProfileReal(const QString& text) {
  const double v = numbers::ParseLeadingDouble(text.trimmed());
  // A non-finite leading number counts as 0, the same as text with no number.
  return std::isfinite(v) ? v : 0.0;
}

int COptionField::ProfileInt(const QString& text) {
  const double v = ProfileReal(text);
  // Clamped before the cast, because converting an out-of-range double to int is undefined; "1e12"
  // gives 2147483647.
  if (v >= 2147483647.0) return 2147483647;
  // Written as a subtraction because the literal 2147483648 does not fit in an int.
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);  // toward zero, as atoi reads "7.5"
}

double COptionField::ProfileCost(const ProfileStringKey& key, const CCostRange& range,
                                 costranges::CProfileChanges* changed, const QString& def) {
  // A null `def` means the key's own default, but an empty non-null `def` is used as given. The
  // fallback serves as the default text for the lookup, and its number is the value used for
  // unusable text.
  const QString fallback = def.isNull() ? QString(key.def) : def;
  const QString text = CQuantoraApp::Instance().GetProfileString(key, fallback);
  return costranges::FromProfileText(range, text, ProfileReal(fallback), QString(key.name),
                                     ProfileName(key), changed);
}

QString COptionField::ProfileName(const ProfileStringKey& key) {
  using namespace profilekeys;
  // The descriptions the pages give their fields (tool tips and status
  // texts): unlike the labels beside the fields ("Panels:" stands on two
  // pages), each names one value. The project file's messages use them too.
  static const struct {
    // Entries are matched by section and name, not by pointer, so an equal key defined elsewhere
    // also finds its name.
    const ProfileStringKey* key;
    const char* page;
    const char* name;
  } kNames[] = {
      {&kDiscount, "CLanguageProp", "Discount on components other than panels, in percent"},
      {&kDiscount2, "CLanguageProp", "Discount on panels, in percent"},
      {&kExchangeRate, "CLanguageProp",
       "Units of the local currency for one unit of the data file's currency"},
      {&kWaste, "CCeilingCostProp", "Waste added to the material, in percent"},
      {&kAtticStock, "CCeilingCostProp", "Attic stock, in percent"},
      {&kOverheadOnLabour, "CCeilingCostProp", "Overhead on labour, in percent"},
      {&kOverheadOnMaterial, "CCeilingCostProp", "Overhead on material, in percent"},
      {&kProfit, "CCeilingCostProp", "Profit, in percent"},
      {&kLabourCostCarpenter, "CCeilingCostProp", "Labour cost of a carpenter per hour"},
      {&kLabourCostForeman, "CCeilingCostProp", "Labour cost of a foreman per hour"},
      {&kLabourCostNonSkilled, "CCeilingCostProp", "Labour cost of a non-skilled worker per hour"},
      {&kTaxOnLabour, "CCurrencyProp", "Tax on labour, in percent"},
      {&kTaxOther, "CCurrencyProp", "Tax on components other than panels, in percent"},
      {&kTaxOnPanels, "CCurrencyProp", "Tax on panels, in percent"},
  };
  // The translation context is the page's class, so the text matches the page's own translated
  // field description.
  for (const auto& n : kNames)
    if (n.key->section == key.section && n.key->name == key.name)
      return QCoreApplication::translate(n.page, n.name);
  // Any other key gives its raw, untranslated name.
  return QString(key.name);
}

QString COptionField::Decimal(double value) { return numbers::FormatFixed(value, 10); }

QString COptionField::Whole(long long value) { return numbers::FormatInt(value); }

QString COptionField::Show(double value) { return localnumbers::FormatShortest(value); }

// Rounding the widened float to six significant digits drops binary noise: 0.1f widens to
// 0.100000001490116..., becomes 0.1, and is shown as "0.1".
QString COptionField::ShowFloat(float value) {
  // Six significant digits: what a float holds of a typed value.
  return localnumbers::FormatShortest(
      QString::number(static_cast<double>(value), 'g', 6).toDouble());
}
