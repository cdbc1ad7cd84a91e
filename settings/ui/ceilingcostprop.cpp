/*
 * Shows the default labour rates and percentages for new projects in eight fields, grouped in
 * three boxes. OnInitPage fills the fields from the page's model, and OnKillActive reads them
 * back, checking each against its cost range. In wizard mode the page offers Back and Finish, and
 * Finish stores the values through the same path as OK.
 */
#include "settings/ui/ceilingcostprop.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/propertysheet.h"

CCeilingCostProp::CCeilingCostProp(CCostBlock* costs, QWidget* parent)
    : COptionPage(tr("Ceiling Cost Settings Default Values"), parent), m_model(costs) {
  setObjectName(QStringLiteral("ceilingCostPage"));
  // These descriptions match COptionField::ProfileName's entries under the same translation
  // context, so profile messages name each value with the page's own translated text.
  m_carpenter =
      NumberEdit(QStringLiteral("carpenterRate"), tr("Labour cost of a carpenter per hour"));
  m_foreman = NumberEdit(QStringLiteral("foremanRate"), tr("Labour cost of a foreman per hour"));
  m_nonSkilled = NumberEdit(QStringLiteral("nonSkilledRate"),
                            tr("Labour cost of a non-skilled worker per hour"));
  m_waste = NumberEdit(QStringLiteral("waste"), tr("Waste added to the material, in percent"));
  m_atticStock = NumberEdit(QStringLiteral("atticStock"), tr("Attic stock, in percent"));
  m_overheadLabour =
      NumberEdit(QStringLiteral("overheadLabour"), tr("Overhead on labour, in percent"));
  m_overheadMaterial =
      NumberEdit(QStringLiteral("overheadMaterial"), tr("Overhead on material, in percent"));
  m_profit = NumberEdit(QStringLiteral("profit"), tr("Profit, in percent"));

  // The initializer list keeps the label-field pairs in display order, and each box gets its own
  // form layout.
  auto group = [this](const QString& title,
                      std::initializer_list<std::pair<QString, QLineEdit*>> rows) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    for (const auto& [label, edit] : rows) form->addRow(label, edit);
    return box;
  };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group(tr("Labour Cost (Rate Per Hour)"), {{tr("&Carpenter"), m_carpenter},
                                                              {tr("F&oreman"), m_foreman},
                                                              {tr("&Non-Skilled"), m_nonSkilled}}));
  layout->addWidget(group(tr("Other Settings (in %)"),
                          {{tr("&Waste (%)"), m_waste}, {tr("&Attic Stock (%)"), m_atticStock}}));
  layout->addWidget(group(tr("Overhead and Profit Settings"),
                          {{tr("Overhead on &Labour (%)"), m_overheadLabour},
                           {tr("Overhead on &Material (%)"), m_overheadMaterial},
                           {tr("&Profit (%)"), m_profit}}));
  auto* note =
      new QLabel(tr("The values set in this dialog affect only new projects. To change these "
                    "values in the current project, edit them directly in the results forms."),
                 this);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addStretch(1);
}

void CCeilingCostProp::OnInitPage() {
  // The model loads its values first, so the fields show what it has just read.
  m_model.OnInitDialog();
  Show(m_carpenter, m_model.m_carpenterRate);
  Show(m_foreman, m_model.m_foremanRate);
  Show(m_nonSkilled, m_model.m_nonSkilledRate);
  Show(m_waste, m_model.m_waste);
  Show(m_atticStock, m_model.m_atticStock);
  Show(m_overheadLabour, m_model.m_overheadOnLabour);
  Show(m_overheadMaterial, m_model.m_overheadOnMaterial);
  Show(m_profit, m_model.m_profit);
}

bool CCeilingCostProp::OnSetActive() {
  // A page outside a sheet has no Sheet(), so it is checked before the buttons are set.
  if (Sheet() && Sheet()->IsWizardMode())
    Sheet()->SetWizardButtons(CPropertySheet::WizardBack | CPropertySheet::WizardFinish);
  return true;
}

bool CCeilingCostProp::OnKillActive() {
  // In the order of the fields on the page.
  using namespace costranges;
  // The && chain stops at the first field that fails, so fields above it are already written to
  // the model and those below are not read. Labour rates are read as real numbers, and the
  // percentages as non-negative whole numbers.
  return ReadReal(m_carpenter, m_model.m_carpenterRate, kLabourRate) &&
         ReadReal(m_foreman, m_model.m_foremanRate, kLabourRate) &&
         ReadReal(m_nonSkilled, m_model.m_nonSkilledRate, kLabourRate) &&
         ReadUnsigned(m_waste, m_model.m_waste, kWaste) &&
         ReadUnsigned(m_atticStock, m_model.m_atticStock, kAtticStock) &&
         ReadUnsigned(m_overheadLabour, m_model.m_overheadOnLabour, kOverhead) &&
         ReadUnsigned(m_overheadMaterial, m_model.m_overheadOnMaterial, kOverhead) &&
         ReadUnsigned(m_profit, m_model.m_profit, kProfit);
}

void CCeilingCostProp::OnOK() { m_model.OnOK(); }

bool CCeilingCostProp::OnWizardFinish() {
  // Finish stores the values through OnOK and then lets the wizard close.
  OnOK();
  return true;
}
