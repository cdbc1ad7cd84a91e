/*
 * Maps the program's language codes to Qt translation packs and to Windows locale identifiers, and
 * installs the chosen pack in the running application. A locale goes to its identifier through
 * kLocales, the identifier to a language code through kLocaleLanguages, and the code to its pack
 * file in the language folder through kLanguages. One shared CLanguageLibrary holds the installed
 * translators, and Load frees the previous pack first, so it holds at most one pack plus Qt's own
 * texts. The application calls InitLanguageFromLocale to pick a language from the user's locale,
 * and LoadLanguageLibrary to apply the stored code.
 */
#include "settings/languagelibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/stringtable.h"
#include "settings/fileversioninfo.h"
#include "settings/setupvalues.h"

QUANTORA_STRINGS(languagelibrary, {
                                      {18526, "English UK"},
                                      {18527, "English US"},
                                      {18528, "Spanish"},
                                      {18529, "German"},
                                      {18530, "French"},
                                      {18531, "Russian"},
                                      {18532, "Polish"},
                                      {18533, "Chinese"},
                                      {18589, "Dutch"},
                                      {18593, "Italian"},
                                  })

namespace {

struct Language {
  const char* code;
  const char* library;  // null for the built-in language
  // The SVK row has 0, so LanguageNameId gives it the same answer as an unknown code.
  int nameId;           // 0: never offered
  const char* tag;      // the language's own short code, as icons show it
  const char* locale;   // the locale the language is mostly used in
};

// The row order is the order LanguageLocales returns. Only the ENG row has no library, so
// LibraryName and LibraryPath return empty for "ENG".
constexpr Language kLanguages[] = {
    {"ENG", nullptr, 18526, "EN", "en_GB"},       {"USA", "lang_usa.qm", 18527, "US", "en_US"},
    {"SPA", "lang_spa.qm", 18528, "ES", "es_ES"}, {"DEU", "lang_ger.qm", 18529, "DE", "de_DE"},
    {"FRN", "lang_frn.qm", 18530, "FR", "fr_FR"}, {"RUS", "lang_rus.qm", 18531, "RU", "ru_RU"},
    {"POL", "lang_pol.qm", 18532, "PL", "pl_PL"}, {"HOL", "lang_hol.qm", 18589, "NL", "nl_NL"},
    {"CHI", "lang_chi.qm", 18533, "ZH", "zh_CN"}, {"ITA", "lang_ita.qm", 18593, "IT", "it_IT"},
    {"SVK", "lang_svk.qm", 0, "SK", "sk_SK"},
};

// Linear search with a case-sensitive comparison; null for a code not listed.
const Language* FindLanguage(const QString& code) {
  for (const Language& l : kLanguages)
    if (code == QLatin1String(l.code)) return &l;
  return nullptr;
}

// A locale matches only when both its language and its territory are equal. English in a territory
// not listed, for example, gives no identifier.
struct LocaleEntry {
  QLocale::Language language;
  QLocale::Territory territory;
  const char* identifier;
};

// Windows locale identifiers of the locales the program distinguishes.
constexpr LocaleEntry kLocales[] = {
    {QLocale::English, QLocale::UnitedStates, "0409"},
    {QLocale::English, QLocale::UnitedKingdom, "0809"},
    {QLocale::English, QLocale::Canada, "1009"},
    {QLocale::Spanish, QLocale::Mexico, "080a"},
    {QLocale::Spanish, QLocale::Spain, "040a"},
    {QLocale::German, QLocale::Germany, "0407"},
    {QLocale::French, QLocale::France, "040c"},
    {QLocale::Polish, QLocale::Poland, "0415"},
    {QLocale::Russian, QLocale::Russia, "0419"},
    {QLocale::Chinese, QLocale::Taiwan, "0404"},
    {QLocale::Chinese, QLocale::China, "0804"},
    {QLocale::Chinese, QLocale::HongKong, "0c04"},
    {QLocale::Chinese, QLocale::Singapore, "1004"},
    {QLocale::Dutch, QLocale::Netherlands, "0413"},
    {QLocale::Dutch, QLocale::Belgium, "0813"},
    {QLocale::Italian, QLocale::Italy, "0410"},
    {QLocale::Italian, QLocale::Switzerland, "0810"},
    {QLocale::Slovak, QLocale::Slovakia, "041b"},
};

struct LocaleLanguage {
  const char* identifier;
  const char* code;
};

// Not every identifier of kLocales has a row here. en_GB gives "0809", which is absent, so
// LanguageCodeForLocale returns empty and InitLanguageFromLocale keeps the built-in texts. en_CA
// gives "1009", which maps to "USA".
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"0409", "USA"}, {"080a", "USA"}, {"1009", "USA"}, {"0407", "DEU"},
    {"040a", "SPA"}, {"040c", "FRN"}, {"0415", "POL"}, {"0419", "RUS"},
    {"0404", "CHI"}, {"0804", "CHI"}, {"0c04", "CHI"}, {"1004", "CHI"},
    {"0413", "HOL"}, {"0813", "HOL"}, {"0410", "ITA"}, {"0810", "ITA"},
};

QString LanguageFolder() { return ReadSetupValue(profilekeys::setup::kLanguagePath); }

}  // namespace

CLanguageLibrary::CLanguageLibrary() = default;

CLanguageLibrary::~CLanguageLibrary() { Free(); }

QString CLanguageLibrary::LibraryName(const QString& code) {
  const Language* l = FindLanguage(code);
  return l && l->library ? QString::fromLatin1(l->library) : QString();
}

QString CLanguageLibrary::LibraryPath(const QString& folder, const QString& code) {
  const QString name = LibraryName(code);
  // For example, folder "/x" and code "DEU" give "/x/lang_ger.qm".
  return name.isEmpty() ? QString() : folder + u'/' + name;
}

int CLanguageLibrary::LanguageNameId(const QString& code) {
  const Language* l = FindLanguage(code);
  return l ? l->nameId : 0;
}

QString CLanguageLibrary::LanguageTag(const QString& code) {
  const Language* l = FindLanguage(code);
  return l ? QString::fromLatin1(l->tag) : QString();
}

std::vector<QLocale> CLanguageLibrary::LanguageLocales() {
  std::vector<QLocale> locales;
  // One locale per kLanguages row, the SVK row included.
  for (const Language& l : kLanguages) locales.emplace_back(QString::fromLatin1(l.locale));
  return locales;
}

namespace {

// A function-local static that holds the test override. An empty optional means the system locale
// is used.
std::optional<QLocale>& UserLocaleOverride() {
  static std::optional<QLocale> locale;
  return locale;
}

}  // namespace

QLocale CLanguageLibrary::UserLocale() {
  return UserLocaleOverride() ? *UserLocaleOverride() : QLocale::system();
}

void CLanguageLibrary::SetUserLocaleForTest(std::optional<QLocale> locale) {
  UserLocaleOverride() = std::move(locale);
}

bool CLanguageLibrary::IsUsable(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  // A file whose product version is not a program release is refused even when Qt could load it.
  return CFileVersionInfo::IsProgramRelease(CFileVersionInfo(path).m_productVersion);
}

QString CLanguageLibrary::LocaleIdentifier(const QLocale& locale) {
  for (const LocaleEntry& e : kLocales)
    if (e.language == locale.language() && e.territory == locale.territory())
      return QString::fromLatin1(e.identifier);
  return QString();
}

QString CLanguageLibrary::LanguageCodeForLocale(const QString& identifier) {
  for (const LocaleLanguage& e : kLocaleLanguages)
    if (identifier == QLatin1String(e.identifier)) return QString::fromLatin1(e.code);
  return QString();
}

bool CLanguageLibrary::Load(const QString& path) {
  // Freeing comes first, so a failed load leaves no pack installed and the built-in texts in use.
  Free();
  if (!IsUsable(path)) return false;
  auto translator = std::make_unique<QTranslator>();
  // On any early return the unique_ptr destroys the translator, and m_path stays cleared.
  if (!translator->load(QFileInfo(path).absoluteFilePath())) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  // Qt's own texts (file and print dialogs, standard buttons) in the pack's
  // language, from the translations that come with Qt; without them those
  // stay English.
  auto qtTexts = std::make_unique<QTranslator>();
  // A pack that names no language skips Qt's texts. Failing this step never fails Load; qtTexts is
  // then destroyed and HasQtTexts stays FALSE.
  if (!translator->language().isEmpty() &&
      qtTexts->load(QLocale(translator->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qtTexts.get()))
    m_qtTranslator = std::move(qtTexts);
  // The translator is kept only after installation succeeded, so IsLoaded means an installed pack.
  m_translator = std::move(translator);
  m_path = path;
  return true;
}

void CLanguageLibrary::Free() {
  // At process exit the application object may be gone already.
  if (QCoreApplication::instance()) {
    // Each translator is removed from the application before reset destroys it, because the
    // application still refers to an installed one.
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
  }
  m_translator.reset();
  m_qtTranslator.reset();
  m_path.clear();
}

CLanguageLibrary& ProgramLanguageLibrary() {
  // A function-local static that is destroyed at process exit, which is why Free checks for the
  // application instance.
  static CLanguageLibrary library;
  return library;
}

void CQuantoraApp::InitLanguageFromLocale() {
  InitLanguageFromLocale(CLanguageLibrary::UserLocale());
}

void CQuantoraApp::InitLanguageFromLocale(const QLocale& locale) {
  const QString code =
      CLanguageLibrary::LanguageCodeForLocale(CLanguageLibrary::LocaleIdentifier(locale));
  // Without a matching language or an existing pack file, nothing is loaded and no code is stored.
  if (code.isEmpty()) return;
  const QString path = CLanguageLibrary::LibraryPath(LanguageFolder(), code);
  if (!files::PathExists(path)) return;
  // The code is stored even when the pack is refused: the built-in texts
  // stay in use, and the choice shows on the language page.
  if (CLanguageLibrary::IsUsable(path)) ProgramLanguageLibrary().Load(path);
  // Written after the load attempt, whatever its outcome.
  WriteProfileString(profilekeys::kLanguageProgram, code);
}

void CLanguageLibrary::InstallFontSubstitutes() {
  // The faces the program names are Windows fonts; a Linux desktop has
  // metric-compatible ones (fonts-liberation2, fonts-noto-cjk), so widths of
  // printed text match and Chinese text never shows as boxes.
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  QFont::insertSubstitutions(QStringLiteral("SimSun"), {QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("Noto Sans CJK SC")});
}

bool CQuantoraApp::LoadLanguageLibrary() {
  CLanguageLibrary::InstallFontSubstitutes();
  const QString code = GetProfileString(profilekeys::kLanguageProgram);
  // The built-in language needs no file: any pack is removed and the call succeeds.
  if (code == u"ENG") {
    ProgramLanguageLibrary().Free();
    return true;
  }
  const QString path = CLanguageLibrary::LibraryPath(LanguageFolder(), code);
  // A missing or refused pack leaves the texts in use as they are.
  if (!files::PathExists(path) || !CLanguageLibrary::IsUsable(path)) return false;
  return ProgramLanguageLibrary().Load(path);
}

void CQuantoraApp::FreeLanguageLibrary() { ProgramLanguageLibrary().Free(); }
