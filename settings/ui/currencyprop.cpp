/*
 * Builds the Tax Settings page from three number fields laid out in one group box. OnInitPage
 * loads CCurrencyPropModel and copies its three tax values into the fields. OnKillActive reads
 * them back into the model, each checked against the tax range.
 */
#include "settings/ui/currencyprop.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

CCurrencyProp::CCurrencyProp(CGeneralSettings* settings, QWidget* parent)
    : COptionPage(tr("Tax Settings"), parent), m_model(settings) {
  setObjectName(QStringLiteral("taxPage"));
  m_labour = NumberEdit(QStringLiteral("taxOnLabour"), tr("Tax on labour, in percent"));
  m_other =
      NumberEdit(QStringLiteral("taxOther"), tr("Tax on components other than panels, in percent"));
  m_panels = NumberEdit(QStringLiteral("taxPanels"), tr("Tax on panels, in percent"));
  auto* box = new QGroupBox(tr("Tax Default Values (%)"), this);
  auto* form = new QFormLayout(box);
  form->addRow(tr("&Labour:"), m_labour);
  form->addRow(tr("&Other Components:"), m_other);
  form->addRow(tr("&Panels:"), m_panels);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addStretch(1);
}

void CCurrencyProp::OnInitPage() {
  // Runs the model's initialisation before any field is filled, so the fields show its values and
  // not those left from construction.
  m_model.OnInitDialog();
  Show(m_labour, m_model.m_taxOnLabour);
  Show(m_other, m_model.m_taxOther);
  Show(m_panels, m_model.m_taxPanels);
}

bool CCurrencyProp::OnKillActive() {
  using costranges::kTax;
  // The && chain stops at the first refused field, which keeps the focus and shows the message.
  // Fields before it have already been written into the model, and fields after it are not read.
  return ReadReal(m_labour, m_model.m_taxOnLabour, kTax) &&
         ReadReal(m_other, m_model.m_taxOther, kTax) &&
         ReadReal(m_panels, m_model.m_taxPanels, kTax);
}
