/*
 * Builds the address page's widgets and moves values between them and a CAdressPPModel. OnInitPage
 * fills the edits from the model, then has the model prepare the country list for the page's
 * locale. OnKillActive copies every field back and always accepts. The same page serves the user's
 * address and a customer's: `userPage` picks the company and contact labels, and the model decides
 * whether the company can be edited.
 */
#include "settings/ui/adresspp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "platform/stringtable.h"
#include "platform/ui/custfontdialog.h"
#include "settings/languagelibrary.h"

// Texts for CStringTable::Load under their numeric ids; the customer page's company and contact
// labels are loaded from here.
QUANTORA_STRINGS(adresspp, {
                               {140, "User Address"},
                               {17708, "Customer Info"},
                               {18505, "Client:"},
                               {18506, "Contact:"},
                           })

CAdressPP::CAdressPP(CAdress* address, const QString& caption, bool userPage, QWidget* parent)
    : COptionPage(caption, parent),
      m_model(address, caption, userPage),
      m_locale(CLanguageLibrary::LocaleIdentifier(CLanguageLibrary::UserLocale())) {
  setObjectName(QStringLiteral("addressPage"));
  m_company = Edit("company");
  m_contact = Edit("contact");
  m_street = Edit("street");
  m_street2 = Edit("street2");
  m_town = Edit("town");
  m_telFax = Edit("telFax");
  m_email = Edit("email");
  m_country = new QComboBox(this);
  m_country->setObjectName(QStringLiteral("country"));
  m_country->setToolTip(tr("The country of the address"));
  m_show = new QCheckBox(tr("S&how this information in the results forms"), this);
  m_show->setObjectName(QStringLiteral("showInResults"));
  auto* font = new QPushButton(tr("Change &Font ..."), this);
  font->setObjectName(QStringLiteral("changeFont"));
  font->setToolTip(tr("Choose the font in which the address is printed"));
  // The chosen font goes to the model as soon as the dialog is accepted, not through OnKillActive.
  // Cancelling leaves the font unchanged.
  connect(font, &QPushButton::clicked, this, [this] {
    CCustFontDialog dialog(true, true, m_model.Font(), this);
    dialog.setWindowTitle(tr("Address Font"));
    if (dialog.exec() == QDialog::Accepted) m_model.SetFont(dialog.ChosenFont());
  });

  m_companyLabel = new QLabel(userPage ? tr("Company &Name:") : CStringTable::Load(18505), this);
  m_contactLabel = new QLabel(userPage ? tr("C&ontact Name:") : CStringTable::Load(18506), this);
  m_companyLabel->setBuddy(m_company);
  m_contactLabel->setBuddy(m_contact);
  // Each label gets its field as buddy, so the label's mnemonic moves focus to that field.
  auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(m_companyLabel, row, 0);
  grid->addWidget(m_company, row++, 1);
  grid->addWidget(m_contactLabel, row, 0);
  grid->addWidget(m_contact, row++, 1);
  grid->addWidget(label(tr("&Street Address:"), m_street), row, 0);
  grid->addWidget(m_street, row++, 1);
  // The second street line has no label of its own and sits under the first in the field column.
  grid->addWidget(m_street2, row++, 1);
  grid->addWidget(label(tr("&Town && Post Code:"), m_town), row, 0);
  grid->addWidget(m_town, row++, 1);
  grid->addWidget(label(tr("Co&untry:"), m_country), row, 0);
  grid->addWidget(m_country, row++, 1);
  grid->addWidget(label(tr("Tel/Fa&x:"), m_telFax), row, 0);
  grid->addWidget(m_telFax, row++, 1);
  grid->addWidget(label(tr("&e-mail:"), m_email), row, 0);
  grid->addWidget(m_email, row++, 1);
  // The check box spans both columns, while the font button keeps to the label column.
  grid->addWidget(m_show, row++, 0, 1, 2);
  grid->addWidget(font, row++, 0, 1, 1);
  // The empty row below the last widget takes any extra height, so the fields stay at the top.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnMinimumWidth(1, 260);
}

QLineEdit* CAdressPP::Edit(const char* name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

void CAdressPP::OnInitPage() {
  m_company->setText(m_model.m_company);
  m_contact->setText(m_model.m_contact);
  m_street->setText(m_model.m_street);
  m_street2->setText(m_model.m_street2);
  m_town->setText(m_model.m_town);
  m_telFax->setText(m_model.m_telFax);
  m_email->setText(m_model.m_email);
  m_show->setChecked(m_model.m_show);
  // The text fields are filled before this call. The country list, its index and the company's
  // editability are read only after it, so they reflect what the model sets here for `m_locale`.
  m_model.OnInitDialog(m_locale);
  // Each entry carries its key as item data beside the displayed name.
  for (const CAdressPPModel::Country& c : m_model.m_countries) m_country->addItem(c.name, c.key);
  m_country->setCurrentIndex(m_model.m_countryIndex);
  // The user's company comes from the installation when it names one.
  m_company->setEnabled(m_model.m_companyEditable);
}

bool CAdressPP::OnKillActive() {
  m_model.m_company = m_company->text();
  m_model.m_contact = m_contact->text();
  m_model.m_street = m_street->text();
  m_model.m_street2 = m_street2->text();
  m_model.m_town = m_town->text();
  m_model.m_telFax = m_telFax->text();
  m_model.m_email = m_email->text();
  m_model.m_show = m_show->isChecked();
  // Stores the index rather than the key; QComboBox gives -1 when nothing is selected.
  m_model.m_countryIndex = m_country->currentIndex();
  return true;
}
