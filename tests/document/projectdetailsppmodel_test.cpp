#include "document/projectdetailsppmodel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "document/projectdate.h"
#include "document/projectdetails.h"
#include "document/quantoradoc.h"
#include "platform/usermessages.h"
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
  EXPECT_FALSE(CProjectDetailsPPModel(&details).DateToShow(kGerman, today).isValid());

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
      // Day and month in the order of the formats that read the text: US
      // English cannot read a British text. A text that formats read as
      // different days names no day.
      {kAmerican, "04/03/2026", QDate(2026, 3, 4)},
      {kAmerican, "3/4/26", QDate()},
      {kGerman, "3/4/26", QDate()},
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
// text that no format reads is kept, and said so, and no day is shown for
// it, unless the user sets a date.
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
      {"Frühjahr 2026", kGerman, QDate(), true},
      {"Spring 2026", kAmerican, QDate(), true},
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
// languages and of common system locales, read under each of them, from a
// file of this program and from a file with the text alone. The program
// keeps the writer's day beside the text, so every reader shows that day.
// The text alone shows its day only where no format reads it as another;
// otherwise it is kept, with the note naming the days it could be, the
// writer's among them, and no day is shown for it.
TEST(ProjectDate, EveryReaderShowsTheWritersDayOrKeepsTheTextWithTheNote) {
  std::vector<QLocale> locales = CLanguageLibrary::LanguageLocales();
  for (const char* name : {"es_MX", "en_AU", "en_IN"})
    locales.emplace_back(QString::fromLatin1(name));
  const QDate today(2030, 7, 7);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("dated.quantora"));
  for (const QLocale& writer : locales) {
    const QString format = writer.dateFormat(QLocale::ShortFormat);
    int failures = 0;
    for (QDate day(2026, 1, 1); day.year() == 2026 && failures < 5; day = day.addDays(1)) {
      const QString text = day.toString(format);
      // The writer sets the day on the page and saves the project.
      CQuantoraDoc written;
      written.GetSettings().SetCurrency(writer.currencySymbol(QLocale::CurrencyIsoCode));
      {
        CProjectDetailsPPModel page(&written.GetProjectDetails());
        page.TakeDate(day, format);
        page.OnOK();
      }
      {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written.SaveToBytes());
      }
      CQuantoraDoc opened;
      CUserMessages messages;
      ASSERT_TRUE(opened.OnOpenDocument(path, &messages));
      ASSERT_EQ(opened.GetProjectDetails().date, text);
      CProjectDetails textAlone;
      textAlone.date = text;
      const struct {
        const char* name;
        CProjectDetails* details;
      } files[] = {{"this program's file", &opened.GetProjectDetails()},
                   {"the text alone", &textAlone}};
      for (const QLocale& reader : locales) {
        const std::vector<QDate> days = projectdate::Days(text, reader);
        for (const auto& file : files) {
          const CProjectDetailsPPModel page(file.details);
          const QDate shown = page.DateToShow(reader, today);
          const QString note = page.DateNote(reader);
          bool ok = false;
          if (file.details != &textAlone || days.size() == 1) {
            ok = shown == day && note.isEmpty();
          } else {
            ok = !shown.isValid() && days.size() > 1 &&
                 std::find(days.begin(), days.end(), day) != days.end() &&
                 note.contains(reader.toString(day, QLocale::LongFormat));
          }
          if (!ok) ++failures;
          EXPECT_TRUE(ok) << text.toStdString() << " of " << day.toString(Qt::ISODate).toStdString()
                          << " written in " << writer.name().toStdString() << ", read in "
                          << reader.name().toStdString() << " from " << file.name << ": "
                          << (shown.isValid() ? shown.toString(Qt::ISODate).toStdString()
                                              : "no day")
                          << ", note: " << note.toStdString();
        }
      }
    }
  }
}

// Projects written before the day was kept beside the text, as the program
// opens them: a Mexican user's "02/01/26" (2 January 2026) in a file with
// the currency USD, and a Spanish user's "2/1/26" with neither currency nor
// country. The formats of the program's languages and of the markets it
// serves read each as 2 January and as 1 February, so no reader is shown
// either day: the note names both in the reader's own format, and OK keeps
// the text.
TEST(ProjectDate, AnOlderTextReadAsTwoDaysIsNeverShownAsOneOfThem) {
  const QDate january(2026, 1, 2);
  const QDate february(2026, 2, 1);
  const struct {
    const char* text;
    const char* currency;
    const char* country;
    QLocale reader;
  } cases[] = {
      {"02/01/26", "USD", "México", kGerman},
      {"02/01/26", "USD", "México", kBritish},
      {"02/01/26", "USD", "México", kAmerican},
      {"02/01/26", "USD", "", QLocale(QLocale::French, QLocale::Canada)},
      {"02/01/26", "USD", "", QLocale(QLocale::Portuguese, QLocale::Brazil)},
      {"02/01/26", "USD", "", kChinese},
      {"2/1/26", "", "", kAmerican},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("older.quantora"));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " with \"" << c.currency << "\", read in "
                                    << c.reader.name().toStdString());
    {
      CQuantoraDoc written;
      written.GetSettings().SetCurrency(QString::fromUtf8(c.currency));
      written.GetCustomerAdress().SetCountry(QString::fromUtf8(c.country));
      written.GetProjectDetails().date = QString::fromUtf8(c.text);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(written.SaveToBytes());
    }
    CQuantoraDoc opened;
    CUserMessages messages;
    ASSERT_TRUE(opened.OnOpenDocument(path, &messages));
    CProjectDetails& details = opened.GetProjectDetails();
    ASSERT_EQ(details.date, c.text);
    ASSERT_FALSE(details.KnownDay().isValid());

    EXPECT_FALSE(projectdate::Read(details.date, c.reader).isValid());
    {
      CProjectDetailsPPModel page(&details);
      EXPECT_FALSE(page.DateToShow(c.reader, QDate(2030, 7, 7)).isValid());
      const QString note = page.DateNote(c.reader);
      for (const QString& named : {details.date, c.reader.toString(january, QLocale::LongFormat),
                                   c.reader.toString(february, QLocale::LongFormat)})
        EXPECT_TRUE(note.contains(named))
            << note.toStdString() << " has no " << named.toStdString();
      page.TakeDate(page.DateToShow(c.reader), c.reader.dateFormat(QLocale::ShortFormat), false);
      page.OnOK();
    }
    EXPECT_EQ(details.date, c.text);
    EXPECT_FALSE(details.KnownDay().isValid());
  }
}

}  // namespace
