/*
 * Adds to the element page a product-range box at the top of the form and three read-only panel
 * data labels at its end. Choosing a range sets the model's type filter, refills the product list
 * and redraws the values. The derived model pointer and the base's owning pointer refer to one
 * object, which the base deletes.
 */
#include "systemdialogs/ui/panelsprop.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

CPanelsProp::CPanelsProp(std::unique_ptr<CPanelsPropModel> model, QWidget* parent)
    : CElementPropPage(std::unique_ptr<CElementPropPageModel>(model.get()), parent),
      m_panels(model.release()) {}

void CPanelsProp::OnInitPage() {
  CElementPropPage::OnInitPage();
  m_types = new QComboBox(this);
  m_types->setObjectName(QStringLiteral("typeList"));
  m_types->setToolTip(tr("List only the panels of this product range"));
  // Only a range picked from the list applies; typed text is not taken over.
  m_types->setEditable(true);
  m_types->setInsertPolicy(QComboBox::NoInsert);
  m_types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_types->addItems(m_panels->Ranges());
  // A negative index means the stored filter matches no listed range, so it is shown as edit text
  // instead.
  const int index = m_panels->TypeIndex();
  if (index >= 0)
    m_types->setCurrentIndex(index);
  else
    m_types->setEditText(m_panels->TypeFilter());
  auto* typeLabel = new QLabel(tr("T&ype:"), this);
  typeLabel->setBuddy(m_types);
  Form()->insertRow(0, typeLabel, m_types);
  // activated fires only on a user's choice, not on setCurrentIndex above, so the initial
  // selection does not refilter.
  connect(m_types, &QComboBox::activated, this, &CPanelsProp::OnTypeChosen);

  auto addData = [this](const QString& text, const char* name, const QString& tip) {
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    value->setToolTip(tip);
    // The data values can be selected with the mouse for copying.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Form()->addRow(text, value);
    return value;
  };
  m_absorption = addData(tr("Sound Absorption:"), "soundAbsorption",
                         tr("Sound absorption coefficient of the panel"));
  m_attenuation = addData(tr("Sound Attenuation:"), "soundAttenuation",
                          tr("Sound attenuation of the panel in dB"));
  m_reflectance = addData(tr("Light Reflectance:"), "lightReflectance",
                          tr("Light reflectance of the panel's surface"));
  // The range box comes before the product list in the tab order, matching its place in the form.
  setTabOrder(m_types, ProductList());
  ShowValues();
}

void CPanelsProp::OnTypeChosen(int index) {
  // -1 is ignored.
  if (index < 0) return;
  m_panels->SetTypeFilter(m_types->itemText(index));
  // The list is refilled before the values are shown, so they follow the narrowed list.
  FillProductList();
  ShowValues();
}

void CPanelsProp::ShowValues() {
  CElementPropPage::ShowValues();
  // Skips the panel data until OnInitPage has made its labels.
  if (!m_absorption) return;
  m_absorption->setText(m_panels->SoundAbsorptionText());
  m_attenuation->setText(m_panels->SoundAttenuationText());
  m_reflectance->setText(m_panels->LightReflectanceText());
}
