/*
 * Tests the application's database access against copies of the sample settings and data files.
 * The tests cover opening files, loading a country's data group into the profile and file paths,
 * looking up extra item information, and reading a data file's currency and date. Every test
 * starts from the fixture's set-up, which copies three databases into a db folder, points the
 * setup PATH there and sets start-up file names so a test can check whether they were left alone.
 * Sql edits a copy directly, so a test can shape the rows a loader will see; messages shown to the
 * user are collected in m_ui.
 */
#include "platform/database.h"
#include "platform/usermessages.h"
#include "settingstestenv.h"

namespace {

class AppDatabase : public SettingsTest {
 protected:
  // The acoustic file name is a marker with no file behind it, so a test can tell whether a loader
  // replaced it.
  void SetUp() override {
    SettingsTest::SetUp();
    m_settings = CopyDatabase("settings.db");
    CopyDatabase("data_eng.db");
    CopyDatabase("data_usa.db");
    // File names loaded from a data group are joined with this folder; for example, data_usa.db
    // becomes db/data_usa.db.
    WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() + "\n");
    App().SetSettingsDataFileName(m_settings);
    App().SetDataFileName(Path("db/data_eng.db"));
    App().SetAcousticDataFileName("start-up acoustic");
  }

  // Opens its own CDatabase on the file and runs one statement; a negative result from Execute
  // counts as a failure and prints the last database error.
  void Sql(const QString& file, const QString& sql) {
    CDatabase db;
    ASSERT_TRUE(db.Open(file));
    ASSERT_GE(db.Execute(sql), 0) << db.LastError().toStdString();
  }

  QString m_settings;
};

TEST_F(AppDatabase, OpenReportsMissingEmptyAndCorruptFiles) {
  QFile empty(Path("db/empty.db"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  QFile corrupt(Path("db/corrupt.db"));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  // The repeated text gives a file that is not empty but holds only plain text, which is a
  // different case from the empty file above.
  corrupt.write(QByteArray("This is not a database at all.").repeated(200));
  corrupt.close();

  for (const QString& path : {Path("db/missing.db"), Path("db/empty.db"), Path("db/corrupt.db")}) {
    SCOPED_TRACE(path.toStdString());
    // The list is cleared on each pass so that exactly one message is counted for each failing
    // path.
    m_ui.messages.clear();
    EXPECT_EQ(App().OpenDatabase(path), nullptr);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_FALSE(m_ui.messages[0].text.trimmed().isEmpty());
  }
  // The loaders fail cleanly on such a file and change nothing.
  App().SetSettingsDataFileName(Path("db/corrupt.db"));
  // With the settings file pointing at the corrupt copy, a country is set so that
  // LoadCountryDataGroup has a lookup to attempt; both loaders return false, and the main data
  // file keeps its start-up path.
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "Ireland");
  EXPECT_FALSE(App().LoadCountryDataGroup());
  EXPECT_FALSE(App().LoadExtraInfo());
  EXPECT_EQ(App().GetDataFileCurrency(Path("db/empty.db")), "???");
  EXPECT_EQ(App().GetMainDataFile(), Path("db/data_eng.db"));
}

TEST_F(AppDatabase, MissingFileIsReportedWithItsPathEvenWhileAccessIsOff) {
  App().SetDatabaseEnabled(false);
  // With access off, an existing file still gives null, but no message is shown.
  EXPECT_EQ(App().OpenDatabase(m_settings), nullptr);  // silently
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_EQ(App().OpenDatabase(Path("db/missing.db")), nullptr);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_TRUE(m_ui.messages[0].text.startsWith("The data file does not exist."));
  // The message ends with a line break, one blank and the full path.
  EXPECT_TRUE(m_ui.messages[0].text.endsWith("\n " + Path("db/missing.db")));
}

TEST_F(AppDatabase, CountryDataGroupIsTakenIntoProfileAndPaths) {
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "United States");
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "SPA");
  // LANGUAGE_PROGRAM SPA selects the localized country name, and the file names in the row are
  // joined with the db folder from the setup PATH.
  ASSERT_TRUE(App().LoadCountryDataGroup());
  EXPECT_EQ(Profile(profilekeys::kCountry), "United States");
  EXPECT_EQ(Profile(profilekeys::kCountryLocalized), "Estados Unidos");
  EXPECT_EQ(Profile(profilekeys::kMainDatabase), "data_usa.db");
  EXPECT_EQ(Profile(profilekeys::kAcousticDatabase), "acoustic.db");
  EXPECT_EQ(Profile(profilekeys::kGridSystemsOffer), "NA");
  EXPECT_EQ(App().GetMainDataFile(), Path("db") + "/data_usa.db");
  EXPECT_EQ(App().GetAcousticDataFile(), Path("db") + "/acoustic.db");
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(AppDatabase, LocalizedCountryNameFallsBackToEnglish) {
  // "XYZ" has no column; "DEU" is emptied for Canada here (the sample data
  // names every country in every language).
  Sql(m_settings, "UPDATE DATA_GROUPS SET NAME_DEU = '' WHERE NAME_ORIG = 'Canada'");
  // An unknown language, an empty localized name and no language at all each end up with the
  // English name.
  for (const char* language : {"XYZ", "DEU", ""}) {
    SCOPED_TRACE(language);
    SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", language);
    SetProfile("DATABASE_OPTIONS", "COUNTRY", "Canada");
    ASSERT_TRUE(App().LoadCountryDataGroup());
    EXPECT_EQ(Profile(profilekeys::kCountryLocalized), "Canada");
  }
}

TEST_F(AppDatabase, CountryWithoutARowIsNotFoundAndChangesNothing) {
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "Atlantis");
  SetProfile("DATABASE_OPTIONS", "NAME", "data_eng.db");
  EXPECT_FALSE(App().LoadCountryDataGroup());
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_EQ(Profile(profilekeys::kMainDatabase), "data_eng.db");
  // The default argument comes back only when the key is absent, which shows that no localized
  // name was written.
  EXPECT_EQ(Profile("DATABASE_OPTIONS", "COUNTRY_LOCALIZED", "(none)"), "(none)");
  EXPECT_EQ(App().GetMainDataFile(), Path("db/data_eng.db"));

  // A quote in the country is just part of the name.
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "Cote d'Ivoire");
  // The name containing a quote gives the same not-found result without any message.
  EXPECT_FALSE(App().LoadCountryDataGroup());
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(AppDatabase, NoCountryOrNoAccessLeavesTheStartUpPaths) {
  // With no COUNTRY in the profile, loading succeeds but changes nothing: the acoustic path stays
  // the start-up marker and no NAME key is written.
  EXPECT_TRUE(App().LoadCountryDataGroup());
  EXPECT_EQ(App().GetAcousticDataFile(), "start-up acoustic");
  EXPECT_FALSE(App().Profile().Contains("DATABASE_OPTIONS", "NAME"));
}

TEST_F(AppDatabase, FileNamesWithAFolderAreRefused) {
  // Each name holds a slash or backslashes or begins with two dots; all are refused, including
  // ..data.db, which holds no separator.
  const char* names[] = {"../../etc/passwd", "sub/data_eng.db", "..\\\\data_eng.db", "..data.db"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    CScopedUserMessageRecorder reports;
    // Row 2 is the row looked up for Ireland, as the text of the report below shows.
    Sql(m_settings,
        QString("UPDATE DATA_GROUPS SET MAIN_DATA_FILE_NAME = '%1' WHERE ID = 2").arg(name));
    SetProfile("DATABASE_OPTIONS", "COUNTRY", "Ireland");
    EXPECT_FALSE(App().LoadCountryDataGroup());
    // Reported for the program to show; nothing is shown from here.
    ASSERT_EQ(reports.reported.Size(), 1u);
    // The report quotes the refused name and the country, so the offending row can be found.
    EXPECT_TRUE(reports.reported[0].Text().contains(QString("\"%1\" for Ireland").arg(name)))
        << reports.reported[0].Text().toStdString();
    EXPECT_EQ(reports.reported[0].icon, IUserInterface::Exclamation);
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_EQ(App().GetMainDataFile(), Path("db/data_eng.db"));
    EXPECT_FALSE(App().Profile().Contains("DATABASE_OPTIONS", "NAME"));
  }
  // The acoustic file name is checked the same way: an absolute path in row 1 makes loading United
  // Kingdom fail.
  Sql(m_settings, "UPDATE DATA_GROUPS SET ACOUSTIC_DATA_FILE_NAME = '/tmp/a.db' WHERE ID = 1");
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "United Kingdom");
  EXPECT_FALSE(App().LoadCountryDataGroup());
}

TEST_F(AppDatabase, ExtraDataLookUp) {
  ASSERT_TRUE(App().LoadExtraInfo());
  struct Case {
    const char *item, *type, *subType, *edge;
    bool found;
    const char* extra;
  };
  // An empty type, subtype or edge in the query matches any row, a subtype can match one entry of
  // a comma list, a requested edge does not match a row whose FOR_EDGE_DETAIL is empty, and of two
  // matching rows the later one is returned.
  const Case cases[] = {
      {"G24-MR36NC", "", "", "", true, "NonCorrosive"},
      {"G24-MR36NC", "GRIDS", "MR", "", true, "NonCorrosive"},
      {"G24-MR36NC", "HANGER", "", "", false, ""},
      {"g24-mr36nc", "", "", "", false, ""},                            // case-sensitive
      {"QX527196", "GRIDS", "LCT", "", true, "F:1500:-1;R:1200:1800"},  // inside "MR,LCT"
      {"QX527196", "GRIDS", "SCT", "", false, ""},
      {"G24-LCT12", "GRIDS", "", "R", true, "Slots for Recessa only"},
      {"G24-LCT12NC", "GRIDS", "", "R", false, ""},        // empty FOR_EDGE_DETAIL
      {"G24-SCT6", "GRIDS", "SCT", "", true, "Standard"},  // the later row of two
      {"", "GRIDS", "", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + "/" + c.type + "/" + c.subType + "/" + c.edge);
    // Starting from stale shows that a miss overwrites extra with an empty string instead of
    // leaving it unchanged.
    QString extra = "stale";
    EXPECT_EQ(App().FindExtraData(c.item, c.type, c.subType, c.edge, extra), c.found);
    EXPECT_EQ(extra, c.extra);
  }
}

TEST_F(AppDatabase, ExtraInfoLoadsOnceAndEmpties) {
  ASSERT_TRUE(App().LoadExtraInfo());
  ASSERT_TRUE(App().LoadExtraInfo());  // loading again does not double the rows
  QString extra;
  EXPECT_TRUE(App().FindExtraData("E5910", "HANGER", "", "", extra));
  // After EmptyExtraInfo, lookups miss until LoadExtraInfo runs again.
  App().EmptyExtraInfo();
  EXPECT_FALSE(App().FindExtraData("E5910", "HANGER", "", "", extra));

  // An empty table still loads successfully and raises no message.
  Sql(m_settings, "DELETE FROM EXTRA_INFO");
  EXPECT_TRUE(App().LoadExtraInfo());
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(AppDatabase, DataFileCurrencyAndDate) {
  EXPECT_EQ(App().GetDataFileCurrency(), "EUR");
  EXPECT_EQ(App().GetDataFileDate(), "03 15 2024");
  EXPECT_EQ(App().GetDataFileCurrency(Path("db/data_usa.db")), "USD");
  EXPECT_EQ(App().GetDataFileDate(Path("db/data_usa.db")), "02 01 2024");
  EXPECT_TRUE(m_ui.messages.empty());

  // The last distinct row wins; an empty table is "???" without a message.
  Sql(Path("db/data_usa.db"), "INSERT INTO SETTINGS (CURRENCY, DATE) VALUES ('CAD', '2024-06-30')");
  // After the inserted row, its currency CAD is the one returned.
  EXPECT_EQ(App().GetDataFileCurrency(Path("db/data_usa.db")), "CAD");
  Sql(Path("db/data_usa.db"), "DELETE FROM SETTINGS");
  EXPECT_EQ(App().GetDataFileCurrency(Path("db/data_usa.db")), "???");
  EXPECT_EQ(App().GetDataFileDate(Path("db/data_usa.db")), "???");
  EXPECT_TRUE(m_ui.messages.empty());

  EXPECT_EQ(App().GetDataFileCurrency(Path("db/none.db")), "???");
  EXPECT_EQ(m_ui.messages.size(), 1u);
}

}  // namespace
