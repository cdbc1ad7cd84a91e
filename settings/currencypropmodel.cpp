/*
 * Loads the three tax defaults of new projects from the profile, each clamped to the tax range,
 * and writes them back as decimal texts on OK.
 */
#include "settings/currencypropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

using namespace profilekeys;

namespace {

// A value outside the range of taxes shows its nearest bound.
double Read(const ProfileStringKey& key, costranges::CProfileChanges& changed) {
  return COptionField::ProfileCost(key, costranges::kTax, &changed);
}

void Write(const ProfileStringKey& key, double value) {
  CQuantoraApp::Instance().WriteProfileString(key, COptionField::Decimal(value));
}

}  // namespace

void CCurrencyPropModel::OnInitDialog() {
  costranges::CProfileChanges changed;
  m_taxOnLabour = Read(kTaxOnLabour, changed);
  m_taxOther = Read(kTaxOther, changed);
  m_taxPanels = Read(kTaxOnPanels, changed);
  // One report after all three reads covers every clamped key.
  costranges::ReportProfileChanges(changed);
}

void CCurrencyPropModel::OnOK() {
  Write(kTaxOnLabour, m_taxOnLabour);
  Write(kTaxOther, m_taxOther);
  Write(kTaxOnPanels, m_taxPanels);
}
