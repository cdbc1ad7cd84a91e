/*
 * Maps user locales to country codes and country codes to market pages, both through the fixed
 * kCountries table. It also reads a data group's code from the settings database that the
 * application opens. Every lookup gives an empty QString when nothing matches, except
 * MarketOfCode.
 */
#include "settings/countrycodes.h"

#include <memory>

#include "core/quantoraapp.h"
#include "platform/database.h"

namespace {

struct Country {
  const char* code;
  const char* market;
  // Windows locale identifiers of the user locales of this country.
  const char* locales[4];
};

// Unused locale slots are null pointers from aggregate initialisation, and the lookup below skips
// them.
constexpr Country kCountries[] = {
    {"US", "usa", {"0409"}},
    {"CA", "usa", {"1009"}},
    {"MX", "usa", {"080a"}},
    {"GB", "europe", {"0809"}},
    {"DE", "europe", {"0407"}},
    {"ES", "europe", {"040a"}},
    {"FR", "europe", {"040c"}},
    {"PL", "europe", {"0415"}},
    {"RU", "europe", {"0419"}},
    // Dutch in Belgium is served by the Dutch data group.
    {"NL", "europe", {"0413", "0813"}},
    // Italian in Switzerland is served by the Italian data group.
    {"IT", "europe", {"0410", "0810"}},
    {"CN", "europe", {"0404", "0804", "0c04", "1004"}},
};

}  // namespace

namespace countrycodes {

QString CodeForLocale(const QString& localeIdentifier) {
  if (localeIdentifier.isEmpty()) return QString();
  // The first row naming the locale wins; for example "0813" matches the second slot of the NL row
  // and yields "NL".
  for (const Country& c : kCountries)
    for (const char* locale : c.locales)
      if (locale && localeIdentifier == QLatin1String(locale)) return QString::fromLatin1(c.code);
  return QString();
}

QString MarketOfCode(const QString& code) {
  for (const Country& c : kCountries)
    if (code == QLatin1String(c.code)) return QString::fromLatin1(c.market);
  return QStringLiteral("europe");
}

QString CodeOfDataGroup(const QString& nameOrig) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  if (nameOrig.isEmpty() || app.GetSettingsDatabasePath().isEmpty() || !app.IsDatabaseEnabled())
    return QString();
  std::unique_ptr<CDatabase> db = app.OpenDatabase(app.GetSettingsDatabasePath());
  if (!db) return QString();
  std::optional<CRecordset> rs =
      db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS WHERE NAME_ORIG = ?"), {nameOrig});
  if (!rs || rs->IsEOF() || !rs->HasField(QStringLiteral("COUNTRY_CODE"))) return QString();
  // Trimmed and upper-cased so that the result compares with the codes of kCountries, e.g. " us"
  // gives "US".
  return rs->GetFieldString(QStringLiteral("COUNTRY_CODE")).trimmed().toUpper();
}

}  // namespace countrycodes
