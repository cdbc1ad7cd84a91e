#include "settings/ceilingcostpropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

namespace {

const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");

QString Read(const char* key, const char* def) {
  return CQuantoraApp::Instance().GetProfileString(kGeneral, QString::fromLatin1(key),
                                                   QString::fromLatin1(def));
}

void Write(const char* key, const QString& value) {
  CQuantoraApp::Instance().WriteProfileString(kGeneral, QString::fromLatin1(key), value);
}

}  // namespace

void CCeilingCostPropModel::OnInitDialog() {
  m_waste = COptionField::ProfileInt(Read("WASTE", "5"));
  m_atticStock = COptionField::ProfileInt(Read("ATTIC_STOCK", "0"));
  m_overheadOnLabour = COptionField::ProfileInt(Read("OVERHEAD_ON_LABOUR", "0"));
  m_overheadOnMaterial = COptionField::ProfileInt(Read("OVERHEAD_ON_MATERIAL", "0"));
  m_profit = COptionField::ProfileInt(Read("PROFIT", "0"));
  m_carpenterRate = COptionField::ProfileReal(Read("LABOUR_COST_CARPENTER", "0"));
  m_foremanRate = COptionField::ProfileReal(Read("LABOUR_COST_FOREMAN", "0"));
  m_nonSkilledRate = COptionField::ProfileReal(Read("LABOUR_COST_NON_SKILLED", "0"));
}

void CCeilingCostPropModel::OnOK() {
  Write("WASTE", COptionField::Whole(m_waste));
  Write("ATTIC_STOCK", COptionField::Whole(m_atticStock));
  Write("LABOUR_COST_CARPENTER", COptionField::Decimal(m_carpenterRate));
  Write("LABOUR_COST_FOREMAN", COptionField::Decimal(m_foremanRate));
  Write("LABOUR_COST_NON_SKILLED", COptionField::Decimal(m_nonSkilledRate));
  Write("OVERHEAD_ON_LABOUR", COptionField::Whole(m_overheadOnLabour));
  Write("OVERHEAD_ON_MATERIAL", COptionField::Whole(m_overheadOnMaterial));
  Write("PROFIT", COptionField::Whole(m_profit));
}
