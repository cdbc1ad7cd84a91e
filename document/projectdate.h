#pragma once
// The project's date is kept as text, in the short date format of the user
// who set it, and may be read by a user of another language and region.

#include <QDate>
#include <QLocale>
#include <QString>
#include <vector>

namespace projectdate {

// Every day a stored text may name, earliest first: the text read in the
// short and long date formats of the reader, of the program's languages and
// of the common system locales whose markets the program serves; blanks
// around it are ignored. A two-digit year is read as 2000 to 2029 for 00 to
// 29, and as 1930 to 1999 for the others. A text none of them reads is read
// as ISO 8601 ("2026-12-14"). Empty when nothing reads the text.
std::vector<QDate> Days(const QString& text, const QLocale& reader);

// The one day of Days(). Not valid when no format reads the text, nor when
// formats read it as different days: "2/1/26" is 2 January in Spain and
// 1 February in the US, and a text alone does not tell which was meant.
QDate Read(const QString& text, const QLocale& reader);

}  // namespace projectdate
