/*
 * Backs the address page. The constructor copies a CAdress record into public fields that the page
 * edits. FillCountryCombo and OnInitDialog build a sorted country list from the settings
 * database's DATA_GROUPS and pick the entry to preselect. OnOK writes the fields back to the
 * record and, on the user's own page only, to the profile. The font works apart from this: Font
 * reads it from the profile keys of the page's kind, and SetFont stores a choice there at once, so
 * the profile keeps it even if OnOK never runs.
 */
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
#include "settings/setupvalues.h"

namespace {

CQuantoraApp& App() { return CQuantoraApp::Instance(); }

}  // namespace

CAdressPPModel::CAdressPPModel(CAdress* address, const QString& caption, bool userPage)
    : m_caption(caption),
      m_userPage(userPage),
      m_companyEditable(!userPage || InstalledCompany().isEmpty()),
      m_address(address) {
  // A null record leaves the defaults, and OnOK then skips the record but still writes the profile
  // on the user's page.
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

// The list is cleared and the index reset before anything is opened, so a missing or disabled
// database leaves an empty list with no selection.
void CAdressPPModel::FillCountryCombo() {
  m_countries.clear();
  m_countryIndex = -1;
  const QString language = App().GetProfileString(profilekeys::kLanguageProgram, QString());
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
    // upper_bound with a case-insensitive collator keeps the list sorted as it grows. A name equal
    // to one already present goes after it, so duplicates keep their table order.
    auto at = std::upper_bound(
        m_countries.begin(), m_countries.end(), name,
        [&](const QString& n, const Country& c) { return collator.compare(n, c.name) < 0; });
    m_countries.insert(at, {name, rs->GetFieldString(QStringLiteral("NAME_ORIG")),
                            rs->GetFieldString(QStringLiteral("COUNTRY_CODE"))});
  }
}

// The list is filled here, so this must run before OnOK can use m_countryIndex.
void CAdressPPModel::OnInitDialog(const QString& localeIdentifier) {
  FillCountryCombo();
  const QString key = App().GetProfileString(profilekeys::kUserCountryOrig);
  // Without a country of the user's own, the locale's, found by its code.
  const QString localeCode =
      key.isEmpty() ? countrycodes::CodeForLocale(localeIdentifier) : QString();
  if (m_countries.empty()) return;
  // Entry 0 is the fallback when none of the searches below matches.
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
  // Last resort: the first entry whose NAME_ORIG contains "United Kingdom".
  for (int i = 0; i < count; ++i)
    if (m_countries[i].key.contains(QStringLiteral("United Kingdom"))) {
      m_countryIndex = i;
      return;
    }
}

const profilekeys::AddressFontKeys& CAdressPPModel::FontKeys() const {
  return m_userPage ? profilekeys::kUserFont : profilekeys::kCustomerFont;
}

QFont CAdressPPModel::Font() const {
  const profilekeys::AddressFontKeys& keys = FontKeys();
  QFont font;
  if (!m_fontFace.isEmpty()) font.setFamily(m_fontFace);
  SetFontRecordHeight(font, App().GetProfileInt(keys.height));
  // The stored weight is clamped to 100 to 900, so a missing entry read as 0 gives 100.
  font.setWeight(
      static_cast<QFont::Weight>(std::clamp(App().GetProfileInt(keys.weight), 100, 900)));
  font.setItalic(App().GetProfileInt(keys.italic) != 0);
  return font;
}

void CAdressPPModel::SetFont(const QFont& font) {
  const profilekeys::AddressFontKeys& keys = FontKeys();
  m_fontFace = font.family();
  App().WriteProfileString(keys.name, m_fontFace);
  // The height as chosen: adding to it on every choice made the font grow.
  App().WriteProfileInt(keys.height, FontRecordHeight(font));
  App().WriteProfileInt(keys.italic, font.italic() ? 1 : 0);
  App().WriteProfileInt(keys.weight, static_cast<int>(font.weight()));
}

void CAdressPPModel::OnOK() {
  // An index is used only when it lies inside the list. This guards against -1 and against a list
  // that changed after the choice.
  const bool selected =
      m_countryIndex >= 0 && m_countryIndex < static_cast<int>(m_countries.size());
  // Without an entry (no settings database) the country typed before stays.
  if (selected) m_country = m_countries[m_countryIndex].name;
  if (m_address) {
    m_address->Set(m_company, m_contact, m_street, m_street2, m_town, m_country, m_telFax, m_email);
    m_address->SetFontName(m_fontFace);
    m_address->SetShow(m_show ? 1 : 0);
  }
  // The customer's page ends here: only the user's own address goes into the profile.
  if (!m_userPage) return;
  using namespace profilekeys;
  App().WriteProfileString(kUserCompany, m_company);
  App().WriteProfileString(kUserName, m_contact);
  App().WriteProfileString(kUserStreet, m_street);
  App().WriteProfileString(kUserStreet2, m_street2);
  App().WriteProfileString(kUserTown, m_town);
  App().WriteProfileString(kUserEmail, m_email);
  App().WriteProfileString(kUserCountry, m_country);
  // The original-language key is written only when an entry was chosen, because it is what
  // OnInitDialog searches for on the next opening.
  if (selected) App().WriteProfileString(kUserCountryOrig, m_countries[m_countryIndex].key);
  App().WriteProfileString(kUserTelFax, m_telFax);
  App().WriteProfileString(kUserShow, m_show ? QStringLiteral("YES") : QStringLiteral("NO"));
}
