#include "document/projectdetailsppmodel.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/projectdate.h"
#include "document/projectdetails.h"
#include "settings/languagelibrary.h"

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QLocale kChinese(QLocale::Chinese, QLocale::China);

TEST(ProjectDetailsPP, DateShownAndWrittenOnlyOnOK) {
  const QString format = QStringLiteral("dd.MM.yyyy");
  const QDate today(2026, 12, 12);
  CProjectDetails details;
  details.projectName = QStringLiteral("Hall");
  {
    // Never set: today; after OK the record holds it as text.
    CProjectDetailsPPModel page(&details);
    EXPECT_EQ(page.DateToShow(kGerman, today), today);
    EXPECT_TRUE(page.DateNote(kGerman).isEmpty());
    page.m_strName = QStringLiteral("Hall B");
    page.TakeDate(page.DateToShow(kGerman, today), format, false);
    EXPECT_EQ(details.projectName, "Hall");  // nothing before OK
    page.OnOK();
  }
  EXPECT_EQ(details.projectName, "Hall B");
  EXPECT_EQ(details.date, "12.12.2026");

  CProjectDetailsPPModel again(&details);
  EXPECT_EQ(again.DateToShow(kGerman, today.addDays(3)), today);
  details.date = QStringLiteral("not a date");
  EXPECT_EQ(CProjectDetailsPPModel(&details).DateToShow(kGerman, today), today);

  CProjectDetailsPPModel none;  // without a record OK writes nothing
  none.m_strName = QStringLiteral("x");
  none.OnOK();
}

// The date is stored as the writer's short date format writes it, and every
// reader gets the same date back from it.
TEST(ProjectDate, TheWritersTextIsReadInEveryLocale) {
  const QLocale locales[] = {kGerman, kBritish, kAmerican, kChinese};
  // Days above 12 and years of two digits in the short formats that have
  // them (German and US English).
  const QDate dates[] = {QDate(2026, 12, 14), QDate(2000, 1, 31), QDate(2029, 6, 30),
                         QDate(1999, 12, 31)};
  for (const QLocale& writer : locales) {
    for (const QDate& date : dates) {
      const QString text = date.toString(writer.dateFormat(QLocale::ShortFormat));
      for (const QLocale& reader : locales) {
        EXPECT_EQ(projectdate::Read(text, reader), date)
            << text.toStdString() << " written in " << writer.name().toStdString() << ", read in "
            << reader.name().toStdString();
      }
    }
  }
}

TEST(ProjectDate, FormatsTwoDigitYearsAndTextsNoFormatReads) {
  const struct {
    QLocale reader;
    const char* text;
    QDate date;  // not valid: no format reads the text
  } cases[] = {
      // Two-digit years: 00 to 29 this century, 30 to 99 the last.
      {kGerman, "14.12.26", QDate(2026, 12, 14)},
      {kGerman, "31.12.29", QDate(2029, 12, 31)},
      {kGerman, "01.01.30", QDate(1930, 1, 1)},
      {kGerman, "29.02.00", QDate(2000, 2, 29)},
      {kGerman, "29.02.27", QDate()},
      {kAmerican, "2/29/28", QDate(2028, 2, 29)},
      {kAmerican, "12/14/26", QDate(2026, 12, 14)},
      // Day and month in the order of the format that reads the text, the
      // reader's own first: US English cannot read a British text.
      {kAmerican, "3/4/26", QDate(2026, 3, 4)},
      {kAmerican, "04/03/2026", QDate(2026, 3, 4)},
      // Long formats, the reader's and the other languages'.
      {kBritish, "Monday, 14 December 2026", QDate(2026, 12, 14)},
      {kBritish, "Montag, 14. Dezember 2026", QDate(2026, 12, 14)},
      {kGerman, "Monday, December 14, 2026", QDate(2026, 12, 14)},
      {kAmerican, "2026年12月14日星期一", QDate(2026, 12, 14)},
      {kChinese, "lundi 14 décembre 2026", QDate(2026, 12, 14)},
      // Other languages' short formats, ISO and blanks around the text.
      {kGerman, "14-12-2026", QDate(2026, 12, 14)},
      {kGerman, "14. 12. 2026", QDate(2026, 12, 14)},
      {kChinese, "2026-12-14", QDate(2026, 12, 14)},
      {kBritish, "  14.12.26 ", QDate(2026, 12, 14)},
      // Nothing reads these.
      {kBritish, "", QDate()},
      {kBritish, "   ", QDate()},
      {kGerman, "Frühjahr 2026", QDate()},
      {kGerman, "32.12.26", QDate()},
      {kAmerican, "13/14/26", QDate()},
      {kGerman, "Sunday, 14 December 2026", QDate()},  // 14 December 2026 is a Monday
  };
  for (const auto& c : cases) {
    EXPECT_EQ(projectdate::Read(QString::fromUtf8(c.text), c.reader), c.date)
        << c.text << " read in " << c.reader.name().toStdString();
  }
}

// The page shows a date stored under another locale, and OK keeps it; a
// text that no format reads is kept, and said so, unless the user sets a
// date.
TEST(ProjectDetailsPP, ADateTheUserLeavesKeepsItsText) {
  const QDate today(2027, 5, 6);
  const struct {
    const char* stored;
    QLocale reader;
    QDate shown;
    bool note;
  } cases[] = {
      {"14.12.26", kBritish, QDate(2026, 12, 14), false},
      {"14.12.26", kGerman, QDate(2026, 12, 14), false},
      {"12/14/26", kChinese, QDate(2026, 12, 14), false},
      {"2026/12/14", kGerman, QDate(2026, 12, 14), false},
      {"14/12/2026", kAmerican, QDate(2026, 12, 14), false},
      {"Frühjahr 2026", kGerman, today, true},
      {"Spring 2026", kAmerican, today, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " in " << c.reader.name().toStdString());
    const QString format = c.reader.dateFormat(QLocale::ShortFormat);
    CProjectDetails details;
    details.date = QString::fromUtf8(c.stored);
    {
      CProjectDetailsPPModel page(&details);
      EXPECT_EQ(page.DateToShow(c.reader, today), c.shown);
      const QString note = page.DateNote(c.reader);
      EXPECT_EQ(!note.isEmpty(), c.note);
      if (c.note) {
        EXPECT_TRUE(note.contains(details.date)) << note.toStdString();
      }
      page.TakeDate(page.DateToShow(c.reader, today), format, false);
      page.OnOK();
    }
    EXPECT_EQ(details.date, QString::fromUtf8(c.stored));
    // A date the user sets is written in the reader's format.
    CProjectDetailsPPModel page(&details);
    page.TakeDate(QDate(2027, 1, 20), format, true);
    page.OnOK();
    EXPECT_EQ(details.date, QDate(2027, 1, 20).toString(format));
    EXPECT_EQ(projectdate::Read(details.date, c.reader), QDate(2027, 1, 20));
  }
}

// Every day of a year written in the short format of each of the program's
// languages, read under each of them. In Spain, Italy and the US the days 1
// to 12 of a month can be read with day and month either way round: the
// reader's own format decides first; otherwise what the file tells of its
// writer does, and without it the text is kept, with the note, rather than
// shown as a day it may not be.
TEST(ProjectDate, EveryDayOfAYearIsTheWritersDayOrToldAsUnread) {
  const std::vector<QLocale> locales = CLanguageLibrary::LanguageLocales();
  const QLocale american(QLocale::English, QLocale::UnitedStates);
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  const QLocale italian(QLocale::Italian, QLocale::Italy);
  const auto is = [](const QLocale& a, const QLocale& b) { return a.name() == b.name(); };
  // The writer's text of such a day as the reader's own short format reads
  // it: the same day, the day and month swapped, or not at all. Italian
  // reads two digits for the day and for the month only.
  enum ReaderReads { Not, Same, Swapped };
  const auto readerReads = [&](const QLocale& writer, const QLocale& reader, QDate day) {
    if (is(writer, reader)) return Same;
    if (is(reader, italian) && (day.day() < 10 || day.month() < 10)) return Not;
    if (is(writer, american)) return is(reader, spanish) || is(reader, italian) ? Swapped : Not;
    if (is(reader, american)) return Swapped;
    return is(reader, spanish) || is(reader, italian) ? Same : Not;
  };
  const QDate today(2030, 7, 7);
  for (const QLocale& writer : locales) {
    const QString format = writer.dateFormat(QLocale::ShortFormat);
    const projectdate::WriterHints hints{writer.currencySymbol(QLocale::CurrencyIsoCode),
                                         QLocale::territoryToString(writer.territory())};
    const bool twoWays = is(writer, american) || is(writer, spanish) || is(writer, italian);
    for (const QLocale& reader : locales) {
      int failures = 0;
      for (QDate day(2026, 1, 1); day.year() == 2026 && failures < 5; day = day.addDays(1)) {
        const QString text = day.toString(format);
        const bool open = twoWays && day.day() <= 12 && day.day() != day.month();
        QDate withHints = day;
        QDate withoutHints = day;  // not valid: kept and told
        if (open) {
          switch (readerReads(writer, reader, day)) {
            case Same:
              break;
            case Swapped:
              withHints = withoutHints = QDate(day.year(), day.day(), day.month());
              break;
            case Not:
              withoutHints = QDate();
              break;
          }
        }
        CProjectDetails details;
        details.date = text;
        const CProjectDetailsPPModel hinted(&details, hints);
        const CProjectDetailsPPModel bare(&details);
        const QDate shownWithHints = hinted.DateToShow(reader, today);
        const QDate shownWithout = bare.DateToShow(reader, today);
        const bool noted = !bare.DateNote(reader).isEmpty();
        const bool ok = shownWithHints == withHints && hinted.DateNote(reader).isEmpty() &&
                        shownWithout == (withoutHints.isValid() ? withoutHints : today) &&
                        noted == !withoutHints.isValid();
        if (!ok) ++failures;
        EXPECT_TRUE(ok) << text.toStdString() << " written in " << writer.name().toStdString()
                        << ", read in " << reader.name().toStdString() << ": with hints "
                        << shownWithHints.toString(Qt::ISODate).toStdString() << ", without "
                        << shownWithout.toString(Qt::ISODate).toStdString()
                        << (noted ? " (noted)" : "");
      }
    }
  }
}

// What a file tells of its writer settles a text the languages read as
// different days: its currency first, then its customer's country.
TEST(ProjectDate, TheFilesCurrencyThenItsCountrySettleADayReadTwoWays) {
  const QDate january(2026, 1, 2);
  const QDate february(2026, 2, 1);
  const struct {
    const char* currency;
    const char* country;
    QDate date;  // not valid: left open
  } cases[] = {
      {"EUR", "", january},
      {"eur", "", january},
      {"€", "", january},
      {"USD", "", february},
      {"$", "", february},
      {"", "United States", february},
      {"", "Spain", january},
      {"", "España", january},
      {"", "es", january},
      {"", "  ESPAÑA ", january},
      {"", "Italia", QDate()},  // Italian writes "02/01/26"
      {"EUR", "United States", january},
      {"GBP", "United States", february},  // no language of pounds reads it
      {"CHF", "Switzerland", QDate()},
      {"", "Deutschland", QDate()},
      {"", "", QDate()},
  };
  for (const auto& c : cases) {
    const projectdate::WriterHints hints{QString::fromUtf8(c.currency),
                                         QString::fromUtf8(c.country)};
    EXPECT_EQ(projectdate::Read(QStringLiteral("2/1/26"), kGerman, hints), c.date)
        << c.currency << " / " << c.country;
  }
  // The reader's own format comes first, and a text one day for every
  // language needs no hint.
  EXPECT_EQ(projectdate::Read("2/1/26", kAmerican, {"EUR", "Spain"}), february);
  EXPECT_EQ(projectdate::Read("14/1/26", kGerman, {"USD", ""}), QDate(2026, 1, 14));
}

}  // namespace
