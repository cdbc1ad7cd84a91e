#include "document/projectdate.h"

#include <QCalendar>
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

QDate ReadInLocale(const QString& text, const QLocale& locale) {
  for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
    const QDate date = ReadInFormat(text, locale, locale.dateFormat(type));
    if (date.isValid()) return date;
  }
  return QDate();
}

bool SameText(const QString& a, const QString& b) {
  return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool UsesCurrency(const QLocale& locale, const QString& currency) {
  return SameText(currency, locale.currencySymbol(QLocale::CurrencyIsoCode)) ||
         SameText(currency, locale.currencySymbol(QLocale::CurrencySymbol));
}

bool LiesIn(const QLocale& locale, const QString& country) {
  const QString code = locale.name().section(u'_', 1, 1);
  return SameText(country, QLocale::territoryToString(locale.territory())) ||
         SameText(country, locale.nativeTerritoryName()) || SameText(country, code);
}

struct Reading {
  QLocale locale;
  QDate date;
};

// The one day the readings of the locales `takes` accepts agree on; not
// valid when none of them read the text or they disagree.
template <class Takes>
QDate OneDay(const std::vector<Reading>& readings, Takes takes) {
  QDate day;
  for (const Reading& r : readings) {
    if (!takes(r.locale)) continue;
    if (day.isValid() && day != r.date) return QDate();
    day = r.date;
  }
  return day;
}

}  // namespace

QDate Read(const QString& text, const QLocale& reader, const WriterHints& hints) {
  const QString plain = text.trimmed();
  if (plain.isEmpty()) return QDate();
  if (const QDate date = ReadInLocale(plain, reader); date.isValid()) return date;
  std::vector<Reading> readings;
  for (const QLocale& locale : CLanguageLibrary::LanguageLocales()) {
    if (const QDate date = ReadInLocale(plain, locale); date.isValid())
      readings.push_back({locale, date});
  }
  if (readings.empty()) return QDate::fromString(plain, Qt::ISODate);
  if (const QDate day = OneDay(readings, [](const QLocale&) { return true; }); day.isValid())
    return day;
  // The languages disagree: a guess could show another day than the
  // writer's, so only what the file tells of its writer decides.
  const QString currency = hints.currency.trimmed();
  const QString country = hints.country.trimmed();
  if (const QDate day =
          OneDay(readings, [&](const QLocale& l) { return UsesCurrency(l, currency); });
      day.isValid())
    return day;
  return OneDay(readings, [&](const QLocale& l) { return LiesIn(l, country); });
}

}  // namespace projectdate
