/*
 * Builds the Regional Settings page: language and country lists, exchange rate with currency code,
 * and two global discounts, all over CLanguagePropModel. Load fills every widget from the model
 * under the m_loading guard. User changes in the lists or the currency code go to the model first,
 * and the affected widgets are then refreshed from it. A language change also pushes that
 * language's unit to any General page in the same sheet. In the wizard the page offers only Next,
 * and Next commits the model.
 */
#include "settings/ui/languageprop.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/iconcombobox.h"
#include "platform/ui/propertysheet.h"
#include "settings/languagelibrary.h"
#include "settings/ui/generalprop.h"

CLanguageProp::CLanguageProp(CGeneralSettings* settings, QWidget* parent)
    : COptionPage(tr("Regional Settings"), parent),
      m_model(settings),
      m_locale(CLanguageLibrary::LocaleIdentifier(CLanguageLibrary::UserLocale())) {
  setObjectName(QStringLiteral("regionalPage"));

  m_languages = new CIconComboBox(this);
  m_languages->setObjectName(QStringLiteral("languageList"));
  m_languages->setIconSize(QSize(16, 16));
  m_languages->setToolTip(
      tr("The language of the program; it changes when the options are confirmed"));
  m_countries = new QComboBox(this);
  m_countries->setObjectName(QStringLiteral("countryList"));
  m_countries->setToolTip(tr("The country whose product database is used"));
  m_countries->setMinimumContentsLength(20);
  auto* top = new QFormLayout;
  top->addRow(tr("Program &Language:"), m_languages);
  top->addRow(tr("&Country Data File:"), m_countries);

  auto* currency = new QGroupBox(tr("Local Currency"), this);
  auto* cg = new QGridLayout(currency);
  m_rateLabel = new QLabel(tr("1 EUR  ="), currency);
  m_rate = NumberEdit(QStringLiteral("rate"),
                      tr("Units of the local currency for one unit of the data file's currency"));
  m_currency = new QLineEdit(currency);
  m_currency->setObjectName(QStringLiteral("currencyCode"));
  m_currency->setToolTip(tr("Code of the local currency"));
  // The field is as wide as six "W" characters plus 12 pixels of margin, enough for a short
  // currency code.
  m_currency->setMaximumWidth(
      m_currency->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 12);
  m_rateLabel->setBuddy(m_rate);
  cg->addWidget(m_rateLabel, 0, 0);
  cg->addWidget(m_rate, 0, 1);
  cg->addWidget(m_currency, 0, 2);
  cg->addWidget(new QLabel(tr("Applied to the Country Data File"), currency), 1, 0, 1, 3);

  auto* discounts = new QGroupBox(tr("Global Discount"), this);
  auto* dg = new QFormLayout(discounts);
  m_discount2 = NumberEdit(QStringLiteral("discount2"), tr("Discount on panels, in percent"));
  m_discount = NumberEdit(QStringLiteral("discount"),
                          tr("Discount on components other than panels, in percent"));
  dg->addRow(tr("&Panels:"), m_discount2);
  dg->addRow(tr("&Other Components:"), m_discount);
  dg->addRow(new QLabel(tr("Used when reading prices from the original database file"), discounts));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(currency);
  layout->addWidget(discounts);
  layout->addStretch(1);

  // Clearing and refilling a combo box emits currentIndexChanged. The m_loading guard keeps those
  // refills from reaching the model as if the user had chosen an item.
  connect(m_languages, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!m_loading) OnLanguageChanged(i);
  });
  connect(m_countries, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!m_loading) OnCountryChanged(i);
  });
  connect(m_currency, &QLineEdit::textEdited, this,
          [this](const QString& t) { OnCurrencyEdited(t); });
}

QIcon CLanguageProp::LanguageIcon(const QString& code) {
  // A small label in a colour of its own for each language.
  const size_t hue = qHash(code) % 360;
  // The icon is drawn at 32 by 32 and shown at the 16 by 16 size set on the list.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor::fromHsv(static_cast<int>(hue), 140, 200));
  p.setPen(QPen(Qt::darkGray, 1));
  p.drawRoundedRect(QRectF(1, 5, 30, 22), 3, 3);
  QFont f = p.font();
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 5, 32, 22), Qt::AlignCenter, CLanguageLibrary::LanguageTag(code));
  return QIcon(pixmap);
}

void CLanguageProp::OnInitPage() {
  m_model.OnInitDialog(m_locale);
  Load();
}

void CLanguageProp::FillCountries() {
  m_countries->clear();
  for (const CLanguagePropModel::Country& c : m_model.m_countries)
    m_countries->addItem(c.name, c.id);
  // The model's index selects the country. An index of -1 leaves the list with no selection.
  m_countries->setCurrentIndex(m_model.m_countryIndex);
}

void CLanguageProp::Load() {
  m_loading = true;
  m_languages->clear();
  // The icons are drawn here rather than loaded from files.
  for (const CLanguagePropModel::Language& l : m_model.m_languages)
    m_languages->QComboBox::addItem(LanguageIcon(l.code), l.name, l.code);
  m_languages->setCurrentIndex(m_model.m_languageIndex);
  FillCountries();
  m_rateLabel->setText(m_model.RateLabel());
  Show(m_rate, m_model.m_rate);
  m_rate->setEnabled(m_model.m_rateEnabled);
  m_currency->setText(m_model.m_currency);
  Show(m_discount, m_model.m_discount);
  Show(m_discount2, m_model.m_discount2);
  m_loading = false;
}

void CLanguageProp::OnLanguageChanged(int index) {
  // The model is told first, because it rebuilds the country list that FillCountries shows.
  m_model.OnLanguageChanged(index);
  // The guard stops the refill from triggering OnCountryChanged.
  m_loading = true;
  FillCountries();
  m_loading = false;
  // The General page follows with the unit of the language.
  if (CPropertySheet* sheet = Sheet()) {
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      if (auto* general = qobject_cast<CGeneralProp*>(sheet->GetPage(i)))
        general->SetUnits(CLanguagePropModel::UnitsForLanguage(m_model.SelectedLanguageCode()));
  }
}

// A country change can change the rate label, the rate, whether the rate may be edited, and the
// currency, so all four are refreshed.
void CLanguageProp::OnCountryChanged(int index) {
  m_model.OnCountryChanged(index);
  m_rateLabel->setText(m_model.RateLabel());
  Show(m_rate, m_model.m_rate);
  m_rate->setEnabled(m_model.m_rateEnabled);
  m_currency->setText(m_model.m_currency);
}

// textEdited fires only for typing, not for the setText calls in Load and OnCountryChanged, so
// those do not loop back here.
void CLanguageProp::OnCurrencyEdited(const QString& text) {
  m_model.OnCurrencyChanged(text);
  // When the model disables the rate, the field shows the rate the model now holds.
  if (!m_model.m_rateEnabled) Show(m_rate, m_model.m_rate);
  m_rate->setEnabled(m_model.m_rateEnabled);
}

bool CLanguageProp::OnSetActive() {
  // As the first wizard step, the page offers only Next.
  if (Sheet() && Sheet()->IsWizardMode()) Sheet()->SetWizardButtons(CPropertySheet::WizardNext);
  return true;
}

bool CLanguageProp::OnKillActive() {
  // The currency code is stored before any number is checked, so it is kept even if a number is
  // then refused.
  m_model.m_currency = m_currency->text();
  // The fields are checked in order: rate, panel discount, then other discount. Checking stops at
  // the first refusal.
  return ReadReal(m_rate, m_model.m_rate, costranges::kExchangeRate) &&
         ReadReal(m_discount2, m_model.m_discount2, costranges::kDiscount) &&
         ReadReal(m_discount, m_model.m_discount, costranges::kDiscount);
}

void CLanguageProp::OnOK() { m_model.OnOK(); }

int CLanguageProp::OnWizardNext() {
  // Commits the model as OK would, so the regional choice is saved before the wizard moves on.
  OnOK();
  return kWizardDefault;
}
