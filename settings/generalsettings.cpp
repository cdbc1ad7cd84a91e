#include "settings/generalsettings.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

#include "core/costranges.h"
#include "settings/extensionblock.h"

QUANTORA_IMPLEMENT_SERIAL(CGeneralSettings)

namespace {

// The names the option pages give the cost values, as the user knows them.
QString OptionName(const char* page, const char* name) {
  return QCoreApplication::translate(page, name);
}

}  // namespace

void CGeneralSettings::BringCostsIntoRange(CArchive& ar) {
  using namespace costranges;
  constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
      "CArchiveException", "damaged project settings: a cost value that is not a number");
  const auto real = [&](const CCostRange& range, double& value, const QString& name) {
    value = ReadInRange(ar, range, value, name, kNotANumber);
  };
  // The whole percentages are read as they are stored; their bounds are
  // whole numbers too.
  const auto whole = [&](const CCostRange& range, int32_t& value, const QString& name) {
    value = static_cast<int32_t>(ReadInRange(ar, range, value, name, kNotANumber));
  };
  CCostBlock& c = m_costs;
  const char* language = "CLanguageProp";
  const char* cost = "CCeilingCostProp";
  const char* tax = "CCurrencyProp";
  real(kDiscount, c.discount,
       OptionName(language, "Discount on components other than panels, in percent"));
  real(kDiscount, c.discount2, OptionName(language, "Discount on panels, in percent"));
  real(kTax, c.taxOther, OptionName(tax, "Tax on components other than panels, in percent"));
  real(kTax, c.taxOnPanels, OptionName(tax, "Tax on panels, in percent"));
  whole(kWaste, c.waste, OptionName(cost, "Waste added to the material, in percent"));
  real(kTax, c.taxOnLabour, OptionName(tax, "Tax on labour, in percent"));
  whole(kOverhead, c.overheadOnMaterial, OptionName(cost, "Overhead on material, in percent"));
  whole(kOverhead, c.overheadOnLabour, OptionName(cost, "Overhead on labour, in percent"));
  whole(kProfit, c.profit, OptionName(cost, "Profit, in percent"));
  real(kLabourRate, c.foremanRate, OptionName(cost, "Labour cost of a foreman per hour"));
  real(kLabourRate, c.carpenterRate, OptionName(cost, "Labour cost of a carpenter per hour"));
  real(kLabourRate, c.nonSkilledRate,
       OptionName(cost, "Labour cost of a non-skilled worker per hour"));
  whole(kAtticStock, c.atticStock, OptionName(cost, "Attic stock, in percent"));
}

void CGeneralSettings::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Two placeholders that earlier releases wrote and no reader uses.
    ar << QStringLiteral("dummy") << QStringLiteral("dummy");
    ar << m_stepX << m_stepY;
    ar << m_costs.discount << m_costs.discount2;
    ar << m_currency;
    ar << m_costs.taxOther << m_costs.taxOnPanels;
    ar.WriteInt(m_costs.waste);
    ar.WriteByte(static_cast<uint8_t>(m_flag));
    ar << m_faxText << m_orderFormTitle;
    ar.WriteByte(static_cast<uint8_t>(m_autoDimension));
    ar << m_costs.taxOnLabour;
    ar.WriteInt(m_costs.overheadOnMaterial);
    ar.WriteInt(m_costs.overheadOnLabour);
    ar.WriteInt(m_costs.profit);
    ar << m_costs.foremanRate << m_costs.carpenterRate << m_costs.nonSkilledRate;
    ar.WriteInt(m_costs.atticStock);
    ar << m_defaultCurrency;
    return;
  }

  const int v = ar.GetFileVersion();
  // Read into a copy so that a short record leaves the settings as they were.
  CGeneralSettings in(*this);
  ar.ReadString();
  ar.ReadString();
  if (v >= 5) {
    in.m_stepX = ar.ReadDouble();
    in.m_stepY = ar.ReadDouble();
  } else {
    in.m_stepX = ar.ReadWord();
    in.m_stepY = ar.ReadWord();
  }
  in.m_costs.discount = ar.ReadDouble();
  in.m_costs.discount2 = ar.ReadDouble();
  if (v < 6) ar.ReadDouble();  // a value older releases kept and dropped later
  in.m_currency = ar.ReadString();
  in.m_costs.taxOther = ar.ReadDouble();
  in.m_costs.taxOnPanels = ar.ReadDouble();
  in.m_costs.waste = ar.ReadInt();
  in.m_flag = ar.ReadByte();
  in.m_faxText = ar.ReadString();
  if (v > 2) in.m_orderFormTitle = ar.ReadString();
  if (v >= 3) in.m_autoDimension = ar.ReadByte();
  if (v >= 6) {
    in.m_costs.taxOnLabour = ar.ReadDouble();
    in.m_costs.overheadOnMaterial = ar.ReadInt();
    in.m_costs.overheadOnLabour = ar.ReadInt();
    in.m_costs.profit = ar.ReadInt();
    in.m_costs.foremanRate = ar.ReadDouble();
    in.m_costs.carpenterRate = ar.ReadDouble();
    in.m_costs.nonSkilledRate = ar.ReadDouble();
    in.m_costs.atticStock = ar.ReadInt();
    in.m_defaultCurrency = ar.ReadString();
  }
  // No release wrote a value that is not a number: one here is damage, and
  // it would spread through every cost of the project. A finite cost value
  // outside its range is brought to its nearest bound, and the archive notes
  // it for the message after reading.
  if (!std::isfinite(in.m_stepX) || !std::isfinite(in.m_stepY)) {
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException",
                          "damaged project settings: a value that is not a number"));
  }
  in.BringCostsIntoRange(ar);
  // Hours and extraordinary costs are not in the record and keep their
  // values; the file's extension block carries them.
  *this = in;
}

void CGeneralSettings::WriteExtension(CExtensionBlock& block) const {
  // A value not kept reads as 0: only those set are written.
  const std::pair<uint16_t, double> values[] = {{kTagForemanHours, m_costs.foremanHours},
                                                {kTagNonSkilledHours, m_costs.nonSkilledHours},
                                                {kTagExtraCost1, m_costs.extraCost1},
                                                {kTagExtraCost2, m_costs.extraCost2}};
  for (const auto& [tag, value] : values) {
    if (value != 0.0) {
      block.SetDouble(tag, value);
    } else {
      block.Remove(tag);
    }
  }
}

namespace {

// Hours are never negative; costs may be (a credit); each within its range.
void ReadValue(const CExtensionBlock& block, uint16_t tag, const CCostRange& range, double* target,
               const char* what) {
  double value = 0.0;
  if (!block.GetDouble(tag, &value)) return;
  if (!range.Contains(value))
    throw CExtensionBlock::Damaged(std::string("damaged project settings: ") + what);
  *target = value;
}

}  // namespace

void CGeneralSettings::ReadExtension(const CExtensionBlock& block) {
  CCostBlock costs = m_costs;
  using costranges::kExtraCost;
  using costranges::kHours;
  ReadValue(block, kTagForemanHours, kHours, &costs.foremanHours, "foreman hours");
  ReadValue(block, kTagNonSkilledHours, kHours, &costs.nonSkilledHours, "non-skilled hours");
  ReadValue(block, kTagExtraCost1, kExtraCost, &costs.extraCost1, "extraordinary cost");
  ReadValue(block, kTagExtraCost2, kExtraCost, &costs.extraCost2, "extraordinary cost");
  m_costs = costs;
}
