#include "settings/currencypropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

using namespace profilekeys;

namespace {

// A value outside the range of taxes shows the key's default.
double Read(const ProfileStringKey& key) {
  return COptionField::ProfileCost(key, costranges::kTax);
}

void Write(const ProfileStringKey& key, double value) {
  CQuantoraApp::Instance().WriteProfileString(key, COptionField::Decimal(value));
}

}  // namespace

void CCurrencyPropModel::OnInitDialog() {
  m_taxOnLabour = Read(kTaxOnLabour);
  m_taxOther = Read(kTaxOther);
  m_taxPanels = Read(kTaxOnPanels);
}

void CCurrencyPropModel::OnOK() {
  Write(kTaxOnLabour, m_taxOnLabour);
  Write(kTaxOther, m_taxOther);
  Write(kTaxOnPanels, m_taxPanels);
}
