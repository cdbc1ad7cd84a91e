#include "settings/currencypropmodel.h"

#include "core/quantoraapp.h"
#include "settings/optionfield.h"

namespace {

const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");

double Read(const char* key) {
  return COptionField::ProfileReal(CQuantoraApp::Instance().GetProfileString(
      kGeneral, QString::fromLatin1(key), QStringLiteral("0")));
}

void Write(const char* key, double value) {
  CQuantoraApp::Instance().WriteProfileString(kGeneral, QString::fromLatin1(key),
                                              COptionField::Decimal(value));
}

}  // namespace

void CCurrencyPropModel::OnInitDialog() {
  m_taxOnLabour = Read("TAX_ON_LABOUR");
  m_taxOther = Read("VAT");
  m_taxPanels = Read("VAT2");
}

void CCurrencyPropModel::OnOK() {
  Write("TAX_ON_LABOUR", m_taxOnLabour);
  Write("VAT", m_taxOther);
  Write("VAT2", m_taxPanels);
}
