#include "settings/adressppmodel.h"

#include <QCollator>
#include <algorithm>
#include <memory>

#include "core/quantoraapp.h"
#include "platform/database.h"
#include "settings/adress.h"
#include "settings/countrycodes.h"
#include "settings/generalpropmodel.h"
#include "settings/languagepropmodel.h"

namespace {

const QString kUser = QStringLiteral("USER_ADRESS");

CQuantoraApp& App() { return CQuantoraApp::Instance(); }

}  // namespace

CAdressPPModel::CAdressPPModel(CAdress* address, const QString& caption, bool userPage)
    : m_caption(caption), m_userPage(userPage), m_address(address) {
  if (!address) return;
  m_company = address->GetCompany();
  m_contact = address->GetContactName();
  m_street = address->GetStreet();
  m_street2 = address->GetStreet2();
  m_town = address->GetTown();
  m_country = address->GetCountry();
  m_telFax = address->GetTelFax();
  m_email = address->GetEmail();
  m_show = address->GetShow() != 0;
  m_fontFace = address->GetFontName();
}

void CAdressPPModel::FillCountryCombo() {
  m_countries.clear();
  m_countryIndex = -1;
  const QString language = App().GetProfileString(QStringLiteral("GENERAL_OPTIONS"),
                                                  QStringLiteral("LANGUAGE_PROGRAM"), QString());
  if (App().GetSettingsDatabasePath().isEmpty() || !App().IsDatabaseEnabled()) return;
  std::unique_ptr<CDatabase> db = App().OpenDatabase(App().GetSettingsDatabasePath());
  if (!db) return;
  std::optional<CRecordset> rs = db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS"));
  if (!rs) return;
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    QString name = rs->GetFieldString(QStringLiteral("NAME_") + language);
    if (name.isEmpty()) name = rs->GetFieldString(QStringLiteral("NAME_ENG"));
    auto at = std::upper_bound(
        m_countries.begin(), m_countries.end(), name,
        [&](const QString& n, const Country& c) { return collator.compare(n, c.name) < 0; });
    m_countries.insert(at, {name, rs->GetFieldString(QStringLiteral("NAME_ORIG")),
                            rs->GetFieldString(QStringLiteral("COUNTRY_CODE"))});
  }
}

void CAdressPPModel::OnInitDialog(const QString& localeIdentifier) {
  FillCountryCombo();
  const QString key = App().GetProfileString(kUser, QStringLiteral("COUNTRY_ORIG"), QString());
  // Without a country of the user's own, the locale's, found by its code.
  const QString localeCode =
      key.isEmpty() ? countrycodes::CodeForLocale(localeIdentifier) : QString();
  if (m_countries.empty()) return;
  m_countryIndex = 0;
  const int count = static_cast<int>(m_countries.size());
  // The customer's own country first, when the record names one of the list.
  if (!m_userPage && !m_country.isEmpty()) {
    for (int i = 0; i < count; ++i)
      if (m_countries[i].name == m_country) {
        m_countryIndex = i;
        return;
      }
  }
  for (int i = 0; i < count; ++i)
    if (key.isEmpty() ? !localeCode.isEmpty() && m_countries[i].code == localeCode
                      : m_countries[i].key == key) {
      m_countryIndex = i;
      return;
    }
  for (int i = 0; i < count; ++i)
    if (m_countries[i].key.contains(QStringLiteral("United Kingdom"))) {
      m_countryIndex = i;
      return;
    }
}

QString CAdressPPModel::FontSection() const {
  return m_userPage ? kUser : QStringLiteral("CUSTOMER_ADRESS");
}

QFont CAdressPPModel::Font() const {
  const QString section = FontSection();
  QFont font;
  if (!m_fontFace.isEmpty()) font.setFamily(m_fontFace);
  SetFontRecordHeight(font, App().GetProfileInt(section, QStringLiteral("FONT_HEIGHT"), -12));
  font.setWeight(static_cast<QFont::Weight>(
      std::clamp(App().GetProfileInt(section, QStringLiteral("FONT_WEIGHT"), 400), 100, 900)));
  font.setItalic(App().GetProfileInt(section, QStringLiteral("FONT_ITALIC"), 0) != 0);
  return font;
}

void CAdressPPModel::SetFont(const QFont& font) {
  const QString section = FontSection();
  m_fontFace = font.family();
  App().WriteProfileString(section, QStringLiteral("FONT_NAME"), m_fontFace);
  // The height as chosen: adding to it on every choice made the font grow.
  App().WriteProfileInt(section, QStringLiteral("FONT_HEIGHT"), FontRecordHeight(font));
  App().WriteProfileInt(section, QStringLiteral("FONT_ITALIC"), font.italic() ? 1 : 0);
  App().WriteProfileInt(section, QStringLiteral("FONT_WEIGHT"), static_cast<int>(font.weight()));
}

void CAdressPPModel::OnOK() {
  const bool selected =
      m_countryIndex >= 0 && m_countryIndex < static_cast<int>(m_countries.size());
  // Without an entry (no settings database) the country typed before stays.
  if (selected) m_country = m_countries[m_countryIndex].name;
  if (m_address) {
    m_address->Set(m_company, m_contact, m_street, m_street2, m_town, m_country, m_telFax, m_email);
    m_address->SetFontName(m_fontFace);
    m_address->SetShow(m_show ? 1 : 0);
  }
  if (!m_userPage) return;
  auto write = [](const char* key, const QString& value) {
    App().WriteProfileString(kUser, QString::fromLatin1(key), value);
  };
  write("COMPANY", m_company);
  write("NAME", m_contact);
  write("STREET", m_street);
  write("STREET2", m_street2);
  write("TOWN", m_town);
  write("EMAIL", m_email);
  write("COUNTRY", m_country);
  if (selected) write("COUNTRY_ORIG", m_countries[m_countryIndex].key);
  write("TELFAX", m_telFax);
  write("SHOW", m_show ? QStringLiteral("YES") : QStringLiteral("NO"));
}
