#pragma once
// The project's date is kept as text, in the short date format of the user
// who set it, and may be read by a user of another language and region.

#include <QDate>
#include <QLocale>
#include <QString>

namespace projectdate {

// The date a stored text names: read in the reader's short and long date
// formats, then in those of the program's languages, then as ISO 8601
// ("2026-12-14"); blanks around it are ignored. A two-digit year is read as
// 2000 to 2029 for 00 to 29, and as 1930 to 1999 for the others. Not valid
// when no format reads the text.
QDate Read(const QString& text, const QLocale& reader);

}  // namespace projectdate
