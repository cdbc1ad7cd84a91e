#include "settings/ceilingcostpropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

using namespace profilekeys;

namespace {

QString Read(const ProfileStringKey& key) { return CQuantoraApp::Instance().GetProfileString(key); }

void Write(const ProfileStringKey& key, const QString& value) {
  CQuantoraApp::Instance().WriteProfileString(key, value);
}

}  // namespace

void CCeilingCostPropModel::OnInitDialog() {
  m_waste = COptionField::ProfileInt(Read(kWaste));
  m_atticStock = COptionField::ProfileInt(Read(kAtticStock));
  m_overheadOnLabour = COptionField::ProfileInt(Read(kOverheadOnLabour));
  m_overheadOnMaterial = COptionField::ProfileInt(Read(kOverheadOnMaterial));
  m_profit = COptionField::ProfileInt(Read(kProfit));
  m_carpenterRate = COptionField::ProfileReal(Read(kLabourCostCarpenter));
  m_foremanRate = COptionField::ProfileReal(Read(kLabourCostForeman));
  m_nonSkilledRate = COptionField::ProfileReal(Read(kLabourCostNonSkilled));
}

void CCeilingCostPropModel::OnOK() {
  Write(kWaste, COptionField::Whole(m_waste));
  Write(kAtticStock, COptionField::Whole(m_atticStock));
  Write(kLabourCostCarpenter, COptionField::Decimal(m_carpenterRate));
  Write(kLabourCostForeman, COptionField::Decimal(m_foremanRate));
  Write(kLabourCostNonSkilled, COptionField::Decimal(m_nonSkilledRate));
  Write(kOverheadOnLabour, COptionField::Whole(m_overheadOnLabour));
  Write(kOverheadOnMaterial, COptionField::Whole(m_overheadOnMaterial));
  Write(kProfit, COptionField::Whole(m_profit));
}
