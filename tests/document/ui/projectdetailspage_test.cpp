// The "Project Details" sheet through its widgets, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "document/quantoradoc.h"
#include "document/ui/projectdetailspp.h"
#include "keywalk.h"
#include "platform/ui/propertysheet.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

void WhenShown(std::function<void(CPropertySheet&)> act) {
  QTimer::singleShot(0, [act] {
    auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
    ASSERT_NE(sheet, nullptr);
    act(*sheet);
  });
}

// The picker of `sheet` offers no day: it shows the stored `text` and takes
// no date until the user asks to set one with the box beside it. FALSE when
// the box is not there.
bool ExpectNoDayOffered(CPropertySheet& sheet, const QString& text) {
  auto* date = sheet.findChild<QDateEdit*>("projectDate");
  auto* box = sheet.findChild<QCheckBox*>("projectDateSet");
  if (!date || !box) {
    ADD_FAILURE() << "no date picker or no box beside it to set a date";
    return false;
  }
  EXPECT_EQ(date->text().toStdString(), text.toStdString());
  EXPECT_FALSE(date->isEnabled());
  EXPECT_EQ(date->date(), date->minimumDate()) << date->date().toString().toStdString();
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isChecked());
  return true;
}

TEST(ProjectDetailsSheet, OkWritesNameAndDateCancelNothing) {
  CQuantoraDoc doc;
  doc.GetProjectDetails().projectName = "Hall";
  WhenShown([](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetPageCount(), 2);
    auto* name = sheet.findChild<QLineEdit*>("projectName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Hall");
    EXPECT_EQ(sheet.findChild<QDateEdit*>("projectDate")->date(), QDate::currentDate());
    name->setText("Changed");
    QTest::keyClick(&sheet, Qt::Key_Escape);
  });
  EXPECT_FALSE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().projectName, "Hall");
  EXPECT_TRUE(doc.GetProjectDetails().date.isEmpty());

  WhenShown([](CPropertySheet& sheet) {
    sheet.findChild<QLineEdit*>("projectName")->setText("Hall B");
    sheet.findChild<QDateEdit*>("projectDate")->setDate(QDate(2026, 3, 4));
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().projectName, "Hall B");
  EXPECT_EQ(doc.GetProjectDetails().date,
            QDate(2026, 3, 4).toString(CProjectDetailsPP::DateFormat()));
}

// From the project name on to the date: the day is selected, as typing
// replaces it.
void TabIntoTheDate(CPropertySheet& sheet) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  auto* name = sheet.findChild<QLineEdit*>("projectName");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_Tab);
  auto* date = sheet.findChild<QDateEdit*>("projectDate");
  ASSERT_TRUE(date->hasFocus());
}

// A project dated by a German user, opened by a British one: the sheet shows
// the same day, and OK leaves the date as it was. A date the user sets is
// written in the user's own format.
TEST(ProjectDetailsSheet, ADateSetInGermanyIsTheSameDayInBritain) {
  CQuantoraDoc doc;
  {
    testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    WhenShown([](CPropertySheet& sheet) {
      auto* date = sheet.findChild<QDateEdit*>("projectDate");
      ASSERT_NE(date, nullptr);
      TabIntoTheDate(sheet);
      QTest::keyClicks(QApplication::focusWidget(), "141226");
      EXPECT_EQ(date->date(), QDate(2026, 12, 14)) << date->text().toStdString();
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  }
  EXPECT_EQ(doc.GetProjectDetails().date, "14.12.26");

  {
    testsupport::LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    WhenShown([](CPropertySheet& sheet) {
      auto* date = sheet.findChild<QDateEdit*>("projectDate");
      ASSERT_NE(date, nullptr);
      EXPECT_EQ(date->date(), QDate(2026, 12, 14));
      EXPECT_EQ(date->text(), "14/12/2026");
      EXPECT_EQ(sheet.findChild<QLabel*>("projectDateNote"), nullptr);
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_EQ(doc.GetProjectDetails().date, "14.12.26");

    // One day on, with the keyboard: the date is the British user's now.
    WhenShown([](CPropertySheet& sheet) {
      auto* date = sheet.findChild<QDateEdit*>("projectDate");
      TabIntoTheDate(sheet);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      EXPECT_EQ(date->date(), QDate(2026, 12, 15));
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_EQ(doc.GetProjectDetails().date, "15/12/2026");
  }
}

// A project dated 2 January 2026 by a Spanish user ("2/1/26"), saved, and
// opened by a US one, whose own format reads the text as 1 February: the
// sheet shows 2 January, as the file keeps the day. The day the US user sets
// comes back to the Spanish user the same way.
TEST(ProjectDetailsSheet, ASavedProjectShowsTheWritersDayUnderAnotherLocale) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("dated.quantora"));
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  const QLocale american(QLocale::English, QLocale::UnitedStates);
  // Opens the project saved at `path` under `locale` and runs the sheet on
  // it; `act` sees the sheet with the date the picker shows.
  const auto openAndRun = [&](const QLocale& locale, std::function<void(CPropertySheet&)> act) {
    testsupport::LocaleScope scope(locale);
    CQuantoraDoc doc;
    CUserMessages messages;
    EXPECT_TRUE(doc.OnOpenDocument(path, &messages));
    WhenShown(act);
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return doc.GetProjectDetails().date;
  };
  {
    testsupport::LocaleScope scope(spanish);
    CQuantoraDoc doc;
    WhenShown([](CPropertySheet& sheet) {
      auto* date = sheet.findChild<QDateEdit*>("projectDate");
      ASSERT_NE(date, nullptr);
      TabIntoTheDate(sheet);
      QTest::keyClicks(QApplication::focusWidget(), "2/1/26");
      EXPECT_EQ(date->date(), QDate(2026, 1, 2)) << date->text().toStdString();
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_EQ(doc.GetProjectDetails().date, "2/1/26");
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }

  // Under US English: 2 January, without a note; OK keeps the text.
  const QString kept = openAndRun(american, [](CPropertySheet& sheet) {
    auto* date = sheet.findChild<QDateEdit*>("projectDate");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2026, 1, 2));
    EXPECT_EQ(date->text(), "1/2/26");
    EXPECT_EQ(sheet.findChild<QLabel*>("projectDateNote"), nullptr);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_EQ(kept, "2/1/26");

  // Saved by the US user unchanged, still 2 January; one day on with the
  // keyboard, 3 January in the US user's text.
  const QString set = openAndRun(american, [](CPropertySheet& sheet) {
    auto* date = sheet.findChild<QDateEdit*>("projectDate");
    EXPECT_EQ(date->date(), QDate(2026, 1, 2));
    // The month comes first, then the day.
    TabIntoTheDate(sheet);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(date->date(), QDate(2026, 1, 3));
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_EQ(set, "1/3/26");

  // Back in Spain: 3 January, not 1 March.
  openAndRun(spanish, [](CPropertySheet& sheet) {
    auto* date = sheet.findChild<QDateEdit*>("projectDate");
    EXPECT_EQ(date->date(), QDate(2026, 1, 3));
    EXPECT_EQ(date->text(), "3/1/26");
    EXPECT_EQ(sheet.findChild<QLabel*>("projectDateNote"), nullptr);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
}

// A date text no format reads: the sheet says so, shows the text and offers
// no day, OK keeps it, and only a date the user sets replaces it.
TEST(ProjectDetailsSheet, ADateNoFormatReadsIsKeptUntilTheUserSetsOne) {
  testsupport::LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
  CQuantoraDoc doc;
  doc.GetProjectDetails().date = QStringLiteral("Spring 2026");
  WhenShown([](CPropertySheet& sheet) {
    auto* note = sheet.findChild<QLabel*>("projectDateNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("Spring 2026")) << note->text().toStdString();
    ExpectNoDayOffered(sheet, "Spring 2026");
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().date, "Spring 2026");

  // Set a date: the picker starts from today; a year before is typed day,
  // month, year.
  const QDate set = QDate::currentDate().addYears(-1);
  WhenShown([set](CPropertySheet& sheet) {
    if (!ExpectNoDayOffered(sheet, "Spring 2026")) return sheet.reject();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    auto* date = sheet.findChild<QDateEdit*>("projectDate");
    QTest::mouseClick(sheet.findChild<QCheckBox*>("projectDateSet"), Qt::LeftButton);
    EXPECT_TRUE(date->isEnabled());
    EXPECT_TRUE(date->hasFocus());
    if (!date->hasFocus()) return sheet.reject();
    EXPECT_EQ(date->date(), QDate::currentDate());
    QTest::keyClicks(QApplication::focusWidget(), set.toString("ddMMyyyy"));
    EXPECT_EQ(date->date(), set) << date->text().toStdString();
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().date, set.toString("dd/MM/yyyy"));
}

// Writes a project as the program wrote it before it kept the day beside
// the date's text: the text alone, with the currency and the customer's
// country given.
void WriteOlderProject(const QString& path, const char* date, const char* currency,
                       const char* country) {
  CQuantoraDoc doc;
  doc.GetSettings().SetCurrency(QString::fromUtf8(currency));
  doc.GetCustomerAdress().SetCountry(QString::fromUtf8(country));
  doc.GetProjectDetails().date = QString::fromUtf8(date);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(doc.SaveToBytes());
}

// Projects written before the day was kept beside the text: a Mexican
// user's "02/01/26" (2 January 2026) with the currency USD, and a Spanish
// user's "2/1/26" with neither currency nor country, opened by users of
// other languages and regions. The picker offers neither day the text may
// be and shows the text; the note names both days in the user's format; OK
// keeps the text.
TEST(ProjectDetailsSheet, AnOlderDateReadAsTwoDaysIsShownAsItsText) {
  const struct {
    const char* text;
    const char* currency;
    const char* country;
    QLocale reader;
  } cases[] = {
      {"02/01/26", "USD", "México", QLocale(QLocale::German, QLocale::Germany)},
      {"02/01/26", "USD", "México", QLocale(QLocale::English, QLocale::UnitedKingdom)},
      {"02/01/26", "USD", "México", QLocale(QLocale::English, QLocale::UnitedStates)},
      {"02/01/26", "USD", "", QLocale(QLocale::French, QLocale::Canada)},
      {"02/01/26", "USD", "", QLocale(QLocale::Portuguese, QLocale::Brazil)},
      {"02/01/26", "USD", "", QLocale(QLocale::Chinese, QLocale::China)},
      {"2/1/26", "", "", QLocale(QLocale::English, QLocale::UnitedStates)},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("older.quantora"));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " with \"" << c.currency << "\", read in "
                                    << c.reader.name().toStdString());
    WriteOlderProject(path, c.text, c.currency, c.country);
    testsupport::LocaleScope reader(c.reader);
    CQuantoraDoc doc;
    CUserMessages messages;
    ASSERT_TRUE(doc.OnOpenDocument(path, &messages));
    WhenShown([&c](CPropertySheet& sheet) {
      ExpectNoDayOffered(sheet, QString::fromUtf8(c.text));
      auto* note = sheet.findChild<QLabel*>("projectDateNote");
      const QString said = note ? note->text() : QString();
      for (const QDate day : {QDate(2026, 1, 2), QDate(2026, 2, 1)}) {
        const QString named = c.reader.toString(day, QLocale::LongFormat);
        EXPECT_TRUE(said.contains(named))
            << "the note \"" << said.toStdString() << "\" has no " << named.toStdString();
      }
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_EQ(doc.GetProjectDetails().date.toStdString(), c.text);
    EXPECT_FALSE(doc.GetProjectDetails().KnownDay().isValid());
  }
}

// A Spanish user's older project, dated 2 January 2026 as "2/1/26", opened
// by a US user with the keyboard alone: the picker offers no day; from the
// project name Tab reaches the box that sets a date, Space starts the
// picker from today, and the US user types 2 January. Saved and opened
// again by the Spanish user, the project shows 2 January without a note.
TEST(ProjectDetailsSheet, AnOlderDateReadAsTwoDaysIsSetWithTheKeyboard) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("older.quantora"));
  WriteOlderProject(path, "2/1/26", "", "");
  {
    testsupport::LocaleScope american(QLocale(QLocale::English, QLocale::UnitedStates));
    CQuantoraDoc doc;
    CUserMessages messages;
    ASSERT_TRUE(doc.OnOpenDocument(path, &messages));
    WhenShown([](CPropertySheet& sheet) {
      if (!ExpectNoDayOffered(sheet, "2/1/26")) return sheet.reject();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
      auto* name = sheet.findChild<QLineEdit*>("projectName");
      QTest::mouseClick(name, Qt::LeftButton);
      QTest::keyClick(name, Qt::Key_Tab);
      auto* box = sheet.findChild<QCheckBox*>("projectDateSet");
      EXPECT_TRUE(box->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      auto* date = sheet.findChild<QDateEdit*>("projectDate");
      EXPECT_TRUE(date->isEnabled());
      EXPECT_TRUE(date->hasFocus());
      if (!date->hasFocus()) return sheet.reject();
      EXPECT_EQ(date->date(), QDate::currentDate());
      // Month, day, year.
      QTest::keyClicks(QApplication::focusWidget(), "1/2/26");
      EXPECT_EQ(date->date(), QDate(2026, 1, 2)) << date->text().toStdString();
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
    EXPECT_EQ(doc.GetProjectDetails().date, "1/2/26");
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  testsupport::LocaleScope spanish(QLocale(QLocale::Spanish, QLocale::Spain));
  CQuantoraDoc doc;
  CUserMessages messages;
  ASSERT_TRUE(doc.OnOpenDocument(path, &messages));
  WhenShown([](CPropertySheet& sheet) {
    auto* date = sheet.findChild<QDateEdit*>("projectDate");
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->isEnabled());
    EXPECT_EQ(date->date(), QDate(2026, 1, 2));
    EXPECT_EQ(date->text(), "2/1/26");
    EXPECT_EQ(sheet.findChild<QLabel*>("projectDateNote"), nullptr);
    EXPECT_EQ(sheet.findChild<QCheckBox*>("projectDateSet"), nullptr);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().date, "1/2/26");
}

TEST(ProjectDetailsSheet, OpensWithTheCursorInTheProjectName) {
  CQuantoraDoc doc;
  EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard([&] { RunProjectDetailsSheet(doc, nullptr); },
                                                {"projectName", "company"}));
}

}  // namespace
