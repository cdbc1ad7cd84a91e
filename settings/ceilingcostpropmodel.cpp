/*
 * Loads the cost defaults of new projects from the profile into the page's fields and writes them
 * back on OK. OnInitDialog reads each value through COptionField::ProfileCost against its range
 * from costranges. Every clamped key goes into one CProfileChanges, which is reported once at the
 * end. OnOK writes the same eight keys back as whole or decimal texts.
 */
#include "settings/ceilingcostpropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

using namespace profilekeys;

namespace {

void Write(const ProfileStringKey& key, const QString& value) {
  CQuantoraApp::Instance().WriteProfileString(key, value);
}

}  // namespace

void CCeilingCostPropModel::OnInitDialog() {
  // A value outside its range shows its nearest bound, and the user is told.
  namespace r = costranges;
  costranges::CProfileChanges changed;
  // Shared by the five percentage fields; each call adds to the same changes record.
  const auto whole = [&changed](const ProfileStringKey& key, const CCostRange& range) {
    return static_cast<int>(COptionField::ProfileCost(key, range, &changed));  // toward zero
  };
  m_waste = whole(kWaste, r::kWaste);
  m_atticStock = whole(kAtticStock, r::kAtticStock);
  m_overheadOnLabour = whole(kOverheadOnLabour, r::kOverhead);
  m_overheadOnMaterial = whole(kOverheadOnMaterial, r::kOverhead);
  m_profit = whole(kProfit, r::kProfit);
  m_carpenterRate = COptionField::ProfileCost(kLabourCostCarpenter, r::kLabourRate, &changed);
  m_foremanRate = COptionField::ProfileCost(kLabourCostForeman, r::kLabourRate, &changed);
  m_nonSkilledRate = COptionField::ProfileCost(kLabourCostNonSkilled, r::kLabourRate, &changed);
  // Reports only after all eight reads, so every adjustment reaches the user in one report.
  costranges::ReportProfileChanges(changed);
}

void CCeilingCostPropModel::OnOK() {
  // Percentages are written as whole numbers and rates as decimals, matching the int and double
  // fields OnInitDialog filled.
  Write(kWaste, COptionField::Whole(m_waste));
  Write(kAtticStock, COptionField::Whole(m_atticStock));
  Write(kLabourCostCarpenter, COptionField::Decimal(m_carpenterRate));
  Write(kLabourCostForeman, COptionField::Decimal(m_foremanRate));
  Write(kLabourCostNonSkilled, COptionField::Decimal(m_nonSkilledRate));
  Write(kOverheadOnLabour, COptionField::Whole(m_overheadOnLabour));
  Write(kOverheadOnMaterial, COptionField::Whole(m_overheadOnMaterial));
  Write(kProfit, COptionField::Whole(m_profit));
}
