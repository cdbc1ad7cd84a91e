#pragma once
// The countries the program tells apart, by their ISO 3166 code: which user
// locales belong to each and which market page of the publisher's web site
// serves it. The settings database names each data group's country by the
// same code (DATA_GROUPS.COUNTRY_CODE), so a locale or a market is matched by
// code and never by a country's name, which differs from language to
// language and from one database to the next.

#include <QString>

namespace countrycodes {

// The country code of a user locale ("0409" -> "US"); empty for a locale
// without a country here.
QString CodeForLocale(const QString& localeIdentifier);

// The market page of a country code: "usa" for the United States, Canada
// and Mexico, "europe" for every other code, an empty one included.
QString MarketOfCode(const QString& code);

// The code of a data group by its key (NAME_ORIG), read from the settings
// database in use; empty when the database or the row has none.
QString CodeOfDataGroup(const QString& nameOrig);

}  // namespace countrycodes
