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

// Locales many systems run whose markets none of the program's languages
// stands for; a file's currency or country may name one of them.
const std::vector<QLocale>& SystemLocales() {
  static const std::vector<QLocale> locales = [] {
    std::vector<QLocale> list;
    for (const char* name : {"es_MX", "en_AU", "en_IN", "en_CA", "en_NZ", "en_IE", "en_ZA", "pt_BR",
                             "de_AT", "de_CH", "fr_BE", "fr_CA", "fr_CH", "nl_BE"})
      list.emplace_back(QString::fromLatin1(name));
    return list;
  }();
  return locales;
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

// The one day the locales `takes` accepts read the text as: those of the
// program's languages, or the common system locales when it takes none of
// those. Not valid when it takes none, none reads the text, or they
// disagree.
template <class Takes>
QDate MarketDay(const QString& text, const std::vector<QLocale>& languages, Takes takes) {
  for (const std::vector<QLocale>* tier : {&languages, &SystemLocales()}) {
    std::vector<Reading> readings;
    bool taken = false;
    for (const QLocale& locale : *tier) {
      if (!takes(locale)) continue;
      taken = true;
      if (const QDate date = ReadInLocale(text, locale); date.isValid())
        readings.push_back({locale, date});
    }
    if (taken) return OneDay(readings, [](const QLocale&) { return true; });
  }
  return QDate();
}

// The day the writer's market the hints name reads the text as: that of
// its currency, else that of its country; not valid when they leave it open.
QDate WritersDay(const QString& text, const std::vector<QLocale>& languages,
                 const WriterHints& hints) {
  const QString currency = hints.currency.trimmed();
  const QString country = hints.country.trimmed();
  if (!currency.isEmpty()) {
    const QDate day =
        MarketDay(text, languages, [&](const QLocale& l) { return UsesCurrency(l, currency); });
    if (day.isValid()) return day;
  }
  if (country.isEmpty()) return QDate();
  return MarketDay(text, languages, [&](const QLocale& l) { return LiesIn(l, country); });
}

// `day`, unless the writer's market reads the text as another day.
QDate UnlessTheWriterReadsOtherwise(QDate day, QDate writers) {
  return writers.isValid() && writers != day ? QDate() : day;
}

}  // namespace

QDate Read(const QString& text, const QLocale& reader, const WriterHints& hints) {
  const QString plain = text.trimmed();
  if (plain.isEmpty()) return QDate();
  const std::vector<QLocale> languages = CLanguageLibrary::LanguageLocales();
  const QDate writers = WritersDay(plain, languages, hints);
  if (const QDate date = ReadInLocale(plain, reader); date.isValid())
    return UnlessTheWriterReadsOtherwise(date, writers);
  std::vector<Reading> readings;
  for (const QLocale& locale : languages) {
    if (const QDate date = ReadInLocale(plain, locale); date.isValid())
      readings.push_back({locale, date});
  }
  if (readings.empty()) return QDate::fromString(plain, Qt::ISODate);
  if (const QDate day = OneDay(readings, [](const QLocale&) { return true; }); day.isValid())
    return UnlessTheWriterReadsOtherwise(day, writers);
  // The languages disagree: a guess could show another day than the
  // writer's, so only what the file tells of its writer decides.
  return writers;
}

}  // namespace projectdate
