#include "document/projectdate.h"

#include <QCalendar>
#include <algorithm>
#include <vector>

#include "settings/languagelibrary.h"

namespace projectdate {

namespace {

// The first year a two-digit year can stand for.
constexpr int kFirstTwoDigitYear = 1930;

// Whether the format writes the year with two digits ("yy", not "yyyy");
// quoted text is left aside.
bool HasTwoDigitYear(const QString& format) {
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    if (format[i] == u'\'') {
      quoted = !quoted;
      ++i;
      continue;
    }
    if (quoted || format[i] != u'y') {
      ++i;
      continue;
    }
    qsizetype run = 0;
    for (; i < format.size() && format[i] == u'y'; ++i) ++run;
    if (run == 2) return true;
  }
  return false;
}

// Qt reads a two-digit year into 1900 to 1999.
QDate ReadInFormat(const QString& text, const QLocale& locale, const QString& format) {
  if (format.isEmpty()) return QDate();
  if (!HasTwoDigitYear(format)) return locale.toDate(text, format);
  int year = 0;
  int month = 0;
  int day = 0;
  if (const QDate date = locale.toDate(text, format); date.isValid()) {
    date.getDate(&year, &month, &day);
  } else {
    // 29 February of a year 00 is not a date in 1900. The Julian calendar
    // has it; short formats with two-digit years name no weekday that
    // would tell the calendars apart.
    const QCalendar julian(QCalendar::System::Julian);
    const QDate leap = locale.toDate(text, format, julian);
    if (!leap.isValid()) return QDate();
    const QCalendar::YearMonthDay parts = julian.partsFromDate(leap);
    if (parts.month != 2 || parts.day != 29) return QDate();
    year = parts.year;
    month = parts.month;
    day = parts.day;
  }
  if (year < kFirstTwoDigitYear) year += 100;
  return QDate(year, month, day);
}

// Locales many systems run whose markets none of the program's languages
// stands for (a project's currency may be one of theirs): a text may have
// been written in any of them.
constexpr const char* kSystemLocales[] = {"es_MX", "en_AU", "en_IN", "en_CA", "en_NZ",
                                          "en_IE", "en_ZA", "pt_BR", "de_AT", "de_CH",
                                          "fr_BE", "fr_CA", "fr_CH", "nl_BE"};

struct Format {
  QLocale locale;
  QString format;
};

// The short and long date formats of `locale`.
void AddFormats(const QLocale& locale, std::vector<Format>& formats) {
  for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
    Format f{locale, locale.dateFormat(type)};
    // A format of one language reads a text alike in each of its regions.
    const bool known = std::any_of(formats.begin(), formats.end(), [&f](const Format& g) {
      return g.format == f.format && g.locale.language() == f.locale.language();
    });
    if (!known) formats.push_back(std::move(f));
  }
}

// The formats of the program's languages and of the common system locales.
const std::vector<Format>& WritersFormats() {
  static const std::vector<Format> formats = [] {
    std::vector<Format> list;
    for (const QLocale& locale : CLanguageLibrary::LanguageLocales()) AddFormats(locale, list);
    for (const char* name : kSystemLocales) AddFormats(QLocale(QString::fromLatin1(name)), list);
    return list;
  }();
  return formats;
}

// The days the formats read `plain` as, each once.
void AddDays(const QString& plain, const std::vector<Format>& formats, std::vector<QDate>& days) {
  for (const Format& f : formats) {
    const QDate date = ReadInFormat(plain, f.locale, f.format);
    if (date.isValid() && std::find(days.begin(), days.end(), date) == days.end())
      days.push_back(date);
  }
}

}  // namespace

std::vector<QDate> Days(const QString& text, const QLocale& reader) {
  const QString plain = text.trimmed();
  if (plain.isEmpty()) return {};
  // A page asks for the days of its text more than once, each time under
  // the same formats but the reader's: those are read once a text.
  thread_local QString lastText;
  thread_local std::vector<QDate> lastDays;
  if (plain != lastText || lastText.isNull()) {
    lastDays.clear();
    AddDays(plain, WritersFormats(), lastDays);
    lastText = plain;
  }
  std::vector<QDate> days = lastDays;
  std::vector<Format> own;
  AddFormats(reader, own);
  AddDays(plain, own, days);
  if (days.empty()) {
    if (const QDate iso = QDate::fromString(plain, Qt::ISODate); iso.isValid()) days.push_back(iso);
  }
  std::sort(days.begin(), days.end());
  return days;
}

QDate Read(const QString& text, const QLocale& reader) {
  const std::vector<QDate> days = Days(text, reader);
  return days.size() == 1 ? days.front() : QDate();
}

}  // namespace projectdate
