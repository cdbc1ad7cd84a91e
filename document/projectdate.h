#pragma once
// The project's date is kept as text, in the short date format of the user
// who set it, and may be read by a user of another language and region.

#include <QDate>
#include <QLocale>
#include <QString>

namespace projectdate {

// What a project file tells of where it was written: the currency of its
// costs and the country of its customer's address, both taken from the
// writer's settings when the project was made.
struct WriterHints {
  QString currency;  // a currency code or symbol ("EUR", "$")
  QString country;   // a country's name in English or its own language, or its code
};

// The date a stored text names: read in the reader's short and long date
// formats, then in those of the program's languages, then as ISO 8601
// ("2026-12-14"); blanks around it are ignored. A two-digit year is read as
// 2000 to 2029 for 00 to 29, and as 1930 to 1999 for the others.
// The hints name the writer's market: the locales of the program's
// languages that use the currency (or, when none does, the common system
// locales that do), then those that lie in the country. When that market
// reads the text as one day, no other day is given: a reader whose formats,
// or languages that all, read it as another day get no date ("2/1/26" of
// a file with EUR is 2 January, never 1 February in the US). When the
// reader's formats do not read the text and those of the program's
// languages read it as different days, the market's day is the date.
// Not valid when no format reads the text, nor when the day stays open.
QDate Read(const QString& text, const QLocale& reader, const WriterHints& hints = {});

}  // namespace projectdate
