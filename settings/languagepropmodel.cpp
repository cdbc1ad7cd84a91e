#include "settings/languagepropmodel.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <memory>

#include "core/quantoraapp.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "settings/countrycodes.h"
#include "settings/generalsettings.h"
#include "settings/languagelibrary.h"
#include "settings/optionfield.h"
#include "settings/setupvalues.h"

QUANTORA_STRINGS(
    languageprop,
    {
        {18590, "The data file does not exist. Would you like to download it from the Internet?"},
    })

namespace {

CQuantoraApp& App() { return CQuantoraApp::Instance(); }

struct LanguageEntry {
  const char* code;
  int nameId;
  int iconId;
};

// The language list in its order.
constexpr LanguageEntry kLanguageList[] = {
    {"ENG", 18526, 182}, {"USA", 18527, 239}, {"SPA", 18528, 226}, {"DEU", 18529, 184},
    {"FRN", 18530, 183}, {"RUS", 18531, 220}, {"HOL", 18589, 223}, {"CHI", 18533, 257},
    {"ITA", 18593, 185}, {"POL", 18532, 186},
};

// The order in which a name is matched to its code.
constexpr const char* kNameOrder[] = {"ENG", "USA", "SPA", "DEU", "FRN",
                                      "RUS", "POL", "HOL", "CHI", "ITA"};

QString SharedFolder() { return ReadSetupValue(profilekeys::setup::kDatabasePath); }

// A file name from the settings database must name a file in the shared
// database folder and nothing else.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
         !name.contains(QStringLiteral("..")) && !name.contains(QChar(0));
}

// The row's name in `code`, its English name when that is empty or missing.
QString RowName(const CRecordset& rs, const QString& code) {
  QString name = rs.GetFieldString(QStringLiteral("NAME_") + code);
  if (name.isEmpty()) name = rs.GetFieldString(QStringLiteral("NAME_ENG"));
  return name;
}

std::unique_ptr<CDatabase> OpenSettings() {
  if (App().GetSettingsDatabasePath().isEmpty() || !App().IsDatabaseEnabled()) return nullptr;
  return App().OpenDatabase(App().GetSettingsDatabasePath());
}

}  // namespace

CLanguagePropModel::CLanguagePropModel(CGeneralSettings* settings) : m_settings(settings) {}

QString CLanguagePropModel::LanguageCodeFromName(const QString& name) {
  for (const char* code : kNameOrder) {
    const int id = CLanguageLibrary::LanguageNameId(QString::fromLatin1(code));
    if (id && CStringTable::Load(id) == name) return QString::fromLatin1(code);
  }
  return QStringLiteral("ENG");
}

QString CLanguagePropModel::CountryKeyForCode(const QString& code) {
  if (code.isEmpty()) return QString();
  std::unique_ptr<CDatabase> db = OpenSettings();
  if (!db) return QString();
  std::optional<CRecordset> rs = db->Query(
      QStringLiteral("SELECT * FROM DATA_GROUPS WHERE COUNTRY_CODE = ? AND AVAILABLE = 'Y'"),
      {code});
  if (!rs || rs->IsEOF()) return QString();
  return rs->GetFieldString(QStringLiteral("NAME_ORIG"));
}

void CLanguagePropModel::FillLanguageList() {
  m_languages.clear();
  const QString folder = ReadSetupValue(profilekeys::setup::kLanguagePath);
  for (const LanguageEntry& e : kLanguageList) {
    const QString code = QString::fromLatin1(e.code);
    if (code != u"ENG" && !CLanguageLibrary::IsUsable(CLanguageLibrary::LibraryPath(folder, code)))
      continue;
    m_languages.push_back({code, CStringTable::Load(e.nameId), e.iconId});
  }
}

QString CLanguagePropModel::SelectedLanguageCode() const {
  if (m_languageIndex < 0 || m_languageIndex >= static_cast<int>(m_languages.size()))
    return QStringLiteral("ENG");
  return LanguageCodeFromName(m_languages[m_languageIndex].name);
}

void CLanguagePropModel::FillCountryCombo(const QString& code) {
  m_countries.clear();
  m_countryIndex = -1;
  std::unique_ptr<CDatabase> db = OpenSettings();
  if (!db) return;
  std::optional<CRecordset> rs = db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS"));
  if (!rs) return;
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    if (rs->GetFieldString(QStringLiteral("AVAILABLE")) != u"Y") continue;
    const QString name = RowName(*rs, code);
    // A sorted list: the new entry goes after those that sort before it.
    auto at = std::upper_bound(
        m_countries.begin(), m_countries.end(), name,
        [&](const QString& n, const Country& c) { return collator.compare(n, c.name) < 0; });
    m_countries.insert(at, {name, 0});
    // The row's ID goes to the first entry with exactly that text.
    for (Country& c : m_countries)
      if (c.name == name) {
        c.id = rs->GetFieldString(QStringLiteral("ID")).toInt();
        break;
      }
  }
}

void CLanguagePropModel::SelectCountry(const QString& key) {
  m_countryIndex = -1;
  std::unique_ptr<CDatabase> db = OpenSettings();
  if (!db) return;
  std::optional<CRecordset> rs =
      db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS WHERE NAME_ORIG = ?"), {key});
  if (!rs || rs->IsEOF()) return;
  const QString name = RowName(*rs, SelectedLanguageCode());
  for (int i = 0; i < static_cast<int>(m_countries.size()); ++i)
    if (m_countries[i].name == name) {
      m_countryIndex = i;
      return;
    }
}

void CLanguagePropModel::ReadSelectedCountry() {
  m_countryRead = false;
  if (m_countryIndex < 0 || m_countryIndex >= static_cast<int>(m_countries.size())) return;
  std::unique_ptr<CDatabase> db = OpenSettings();
  if (!db) return;
  std::optional<CRecordset> rs = db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS WHERE ID = ?"),
                                           {m_countries[m_countryIndex].id});
  if (!rs || rs->IsEOF()) return;
  const QString acoustic = rs->GetFieldString(QStringLiteral("ACOUSTIC_DATA_FILE_NAME"));
  const QString main = rs->GetFieldString(QStringLiteral("MAIN_DATA_FILE_NAME"));
  if (!IsPlainFileName(acoustic) || !IsPlainFileName(main)) {
    ShowMessage(QCoreApplication::translate(
                    "CLanguagePropModel",
                    "The settings database names the data files \"%1\" and \"%2\" for "
                    "this country. Only file names without a folder are accepted; "
                    "the data files in use are kept.")
                    .arg(main, acoustic),
                IUserInterface::Ok, IUserInterface::Exclamation);
    return;
  }
  m_acousticFile = acoustic;
  m_mainFile = main;
  m_countryKey = rs->GetFieldString(QStringLiteral("NAME_ORIG"));
  m_offer = rs->GetFieldString(QStringLiteral("GRID_SYSTEMS_OFFER"));
  m_template = rs->GetFieldString(QStringLiteral("TEMPLATENAME"));
  m_countryName = RowName(*rs, SelectedLanguageCode());
  m_countryRead = true;
}

bool CLanguagePropModel::CheckDataFile(const QString& fileName) {
  const QString path = SharedFolder() + u'/' + fileName;
  if (IsPlainFileName(fileName) && files::FileExists(path)) return true;
  if (ShowMessage(CStringTable::Load(18590) + QStringLiteral("\n ") + path,
                  IUserInterface::OkCancel) == IUserInterface::IdOk &&
      OpenUpdateDialog)
    OpenUpdateDialog();
  return false;
}

QString CLanguagePropModel::RateLabel() const {
  return QCoreApplication::translate("CLanguagePropModel", "1 %1 =").arg(m_dataFileCurrency);
}

void CLanguagePropModel::UpdateRateField() {
  if (m_currency == m_dataFileCurrency) {
    m_rate = 1.0;
    m_rateEnabled = false;
  } else {
    m_rateEnabled = true;
  }
}

void CLanguagePropModel::OnInitDialog(const QString& localeIdentifier) {
  using namespace profilekeys;
  // A value outside its range shows its nearest bound (a rate of 0 or below
  // the key's default), and the user is told.
  costranges::CProfileChanges changed;
  m_discount = COptionField::ProfileCost(kDiscount, costranges::kDiscount, &changed);
  m_discount2 = COptionField::ProfileCost(kDiscount2, costranges::kDiscount, &changed);
  m_rate = COptionField::ProfileCost(kExchangeRate, costranges::kExchangeRate, &changed);
  costranges::ReportProfileChanges(changed);
  m_currency = App().GetProfileString(kCurrency);
  m_template = App().GetProfileString(kTemplateName);

  FillLanguageList();
  QString language = App().GetProfileString(kLanguageProgram, QString());
  if (language.isEmpty()) language = QStringLiteral("ENG");
  m_languageIndex = m_languages.empty() ? -1 : 0;
  for (int i = 0; i < static_cast<int>(m_languages.size()); ++i)
    if (m_languages[i].code == language) m_languageIndex = i;

  FillCountryCombo(App().GetProfileString(kLanguageProgram));

  // Only the first-start sheet takes the locale's country and the data
  // file's currency: viewing the page elsewhere never changes a setting.
  const bool reinstalled = m_firstStart && DetectReinstallation(false);
  m_countryKey = App().GetProfileString(kCountry);
  if (reinstalled) {
    const QString fromLocale = CountryKeyForCode(countrycodes::CodeForLocale(localeIdentifier));
    if (!fromLocale.isEmpty()) m_countryKey = fromLocale;
  }
  if (m_countryKey.isEmpty()) {
    m_countryKey = QStringLiteral("United Kingdom");
    m_mainFile = QStringLiteral("data_eng.db");
    m_acousticFile = QStringLiteral("acoustic.db");
    m_offer = QStringLiteral("DEFAULT");
  }
  SelectCountry(m_countryKey);
  // A locale whose country has no data group of its own starts on the
  // default one, so the list never shows no country.
  if (m_countryIndex < 0 && reinstalled && m_countryKey != u"United Kingdom") {
    m_countryKey = QStringLiteral("United Kingdom");
    SelectCountry(m_countryKey);
  }
  ReadSelectedCountry();

  m_dataFileCurrency = App().GetDataFileCurrency();
  // A first start that took the locale's country uses that country's data
  // file, whose currency is the one to start with.
  if (reinstalled && m_countryRead && files::FileExists(SharedFolder() + u'/' + m_mainFile))
    m_dataFileCurrency = App().GetDataFileCurrency(SharedFolder() + u'/' + m_mainFile);
  if (reinstalled) {
    m_currency = m_dataFileCurrency;
    m_rate = 1.0;
    ApplySettings();
  } else {
    UpdateRateField();
  }
  // The rate can be edited only after the code has been changed.
  m_rateEnabled = false;
}

void CLanguagePropModel::OnLanguageChanged(int index) {
  if (index < 0 || index >= static_cast<int>(m_languages.size())) return;
  m_languageIndex = index;
  const int id = m_countryIndex >= 0 ? m_countries[m_countryIndex].id : -1;
  FillCountryCombo(SelectedLanguageCode());
  m_countryIndex = -1;
  for (int i = 0; i < static_cast<int>(m_countries.size()); ++i)
    if (id >= 0 && m_countries[i].id == id) m_countryIndex = i;
}

void CLanguagePropModel::OnCountryChanged(int index) {
  if (index < 0 || index >= static_cast<int>(m_countries.size())) return;
  m_countryIndex = index;
  ReadSelectedCountry();
  if (!m_countryRead) return;

  // The update dialog downloads the files the profile names: name the new
  // country's while its files are checked.
  const QString name = App().GetProfileString(profilekeys::kMainDatabase, QString());
  const QString acoustic = App().GetProfileString(profilekeys::kAcousticDatabase, QString());
  App().WriteProfileString(profilekeys::kMainDatabase, m_mainFile);
  App().WriteProfileString(profilekeys::kAcousticDatabase, m_acousticFile);
  const bool haveMain = CheckDataFile(m_mainFile);
  CheckDataFile(m_acousticFile);
  App().WriteProfileString(profilekeys::kMainDatabase, name);
  App().WriteProfileString(profilekeys::kAcousticDatabase, acoustic);

  // A missing file has been reported already; its currency is not known.
  const QString path = SharedFolder() + u'/' + m_mainFile;
  m_dataFileCurrency =
      haveMain || files::FileExists(path) ? App().GetDataFileCurrency(path) : QStringLiteral("???");
  m_currency = m_dataFileCurrency;
  m_rate = 1.0;
  UpdateRateField();
}

void CLanguagePropModel::OnCurrencyChanged(const QString& code) {
  m_currency = code;
  UpdateRateField();
}

void CLanguagePropModel::OnOK() {
  App().WriteProfileString(profilekeys::kDiscount, COptionField::Decimal(m_discount));
  App().WriteProfileString(profilekeys::kDiscount2, COptionField::Decimal(m_discount2));
  ApplySettings();
}

void CLanguagePropModel::ApplySettings() {
  const QString language = SelectedLanguageCode();
  const QString before = App().GetProfileString(profilekeys::kLanguageProgram);
  App().WriteProfileString(profilekeys::kLanguageProgram, language);
  // The new language takes effect at once: the windows follow the pack's
  // language change.
  if (language != before || (language != u"ENG" && !ProgramLanguageLibrary().IsLoaded()))
    App().LoadLanguageLibrary();
  // Without a country read from the settings database (none available, or
  // no database) the data-group values stay as they are.
  if (m_countryRead) {
    App().WriteProfileString(profilekeys::kCountry, m_countryKey);
    App().WriteProfileString(profilekeys::kCountryLocalized, m_countryName);
    App().WriteProfileString(profilekeys::kMainDatabase, m_mainFile);
    App().WriteProfileString(profilekeys::kAcousticDatabase, m_acousticFile);
    App().WriteProfileString(profilekeys::kGridSystemsOffer, m_offer);
    const QString folder = SharedFolder();
    App().SetAcousticDataFileName(folder + u'/' + m_acousticFile);
    App().SetDataFileName(folder + u'/' + m_mainFile);
  }
  App().WriteProfileString(profilekeys::kExchangeRate, COptionField::Decimal(m_rate));
  // An unknown currency ("???": the data file could not be read) is never
  // stored; the currency in force stays.
  App().SetCurrency(m_currency);
  App().WriteProfileString(profilekeys::kTemplateName, m_template);
  App().SetTemplateName(m_template);
  App().WriteProfileInt(profilekeys::kGridSystemPanelUnits, language == u"USA" ? 2 : 0);
  if (m_settings && m_settings->GetCurrency() == u"???" && m_currency != u"???" &&
      !m_currency.trimmed().isEmpty())
    m_settings->SetCurrency(m_currency);
}
