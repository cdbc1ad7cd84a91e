/*
 * Tests CDatabase, a connection wrapper over SQLite, through Open, Query, Execute, LastError and
 * the result set's row and field accessors. Every input file is built with the raw SQLite API or
 * as raw bytes, so the tests never rely on the code under test to create their inputs. m_reports
 * collects the messages the layer reports. TearDown requires that nothing was shown through m_ui.
 * Passing report=false to Open keeps errors in LastError only. Without an open connection, Query
 * gives an empty optional and Execute gives -1.
 */
#include "platform/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

// Builds a database file with the SQLite API directly, so the tests never
// depend on the code under test to create their inputs.
void MakeDatabase(const QString& path, const char* script) {
  sqlite3* db = nullptr;
  // SQLITE_OPEN_CREATE lets this helper make new files, unlike CDatabase::Open, which the tests
  // expect never to create one.
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, script, nullptr, nullptr, &error);
  // The error text is copied before sqlite3_free releases it, so the assertion below can still
  // print it.
  const std::string text = error ? error : "";
  sqlite3_free(error);
  // The connection closes before the assertion, because a failing ASSERT_EQ returns from the
  // helper at once and would otherwise skip the close.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Writes arbitrary bytes, so a test can put something that is not a database at a .db path. The
// QFile flushes and closes when it leaves scope.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Each test gets its own temporary folder and its own message recorders.
class DatabaseTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return m_dir.filePath(name); }

  // A small product table in a fresh file.
  QString MakeProducts() {
    // The rows go in out of name order, with TYPE in mixed case ('C' and 'c') and one NULL PRICE.
    // This lets the tests check ORDER BY, case-sensitive LIKE and the NULL text form.
    const QString path = PathOf("products.db");
    MakeDatabase(path,
                 "CREATE TABLE PANELS (ITEM_NR TEXT, NAME TEXT, TYPE TEXT, PRICE REAL);"
                 "INSERT INTO PANELS VALUES ('B2', 'Beta', 'C', 2.5);"
                 "INSERT INTO PANELS VALUES ('A1', 'Alpha', 'c', 1.25);"
                 "INSERT INTO PANELS VALUES ('C3', 'Gamma', 'W', NULL);");
    return path;
  }

  // The database layer reports its failures and shows none itself.
  void TearDown() override { EXPECT_TRUE(m_ui.messages.empty()); }

  // Holds every file a test makes and is removed with the fixture.
  QTemporaryDir m_dir;
  // Records anything the layer would show directly. TearDown requires it to stay empty.
  CScopedRecordingUserInterface m_ui;
  // Collects reported messages. Tests clear it by assigning an empty CUserMessages.
  CScopedUserMessageRecorder m_reports;
};

// A missing file fails with one NoIcon report, whose text ends with the path after a newline. Open
// does not create the file.
TEST_F(DatabaseTest, MissingFileIsReportedWithItsPathAndNotCreated) {
  const QString path = PathOf("no such folder/data_eng.db");
  CDatabase db;
  EXPECT_FALSE(db.Open(path));
  EXPECT_FALSE(db.IsOpen());
  ASSERT_EQ(m_reports.reported.Size(), 1u);
  EXPECT_EQ(m_reports.reported[0].Text(),
            "The data file does not exist. Please select the correct source data file in the "
            "Options dialog box.\n " +
                path);
  EXPECT_EQ(m_reports.reported[0].icon, IUserInterface::NoIcon);
  EXPECT_FALSE(QFileInfo::exists(path));

  // A folder is not a database file either.
  EXPECT_FALSE(db.Open(m_dir.path()));
  // A folder path also fails and adds its own report, for two in all.
  EXPECT_EQ(m_reports.reported.Size(), 2u);

  // Without a connection queries return nothing and say nothing more.
  EXPECT_FALSE(db.Query("SELECT 1").has_value());
  // Failure shows as -1 from Execute and an empty optional from Query. Neither call reports
  // anything when no connection is open.
  EXPECT_EQ(db.Execute("SELECT 1"), -1);
  EXPECT_EQ(m_reports.reported.Size(), 2u);
}

// With report=false the failure stays in LastError, which still names the path, and m_reports
// stays empty.
TEST_F(DatabaseTest, SilentOpenLeavesTheReportToTheCaller) {
  const QString path = PathOf("local_data.db");
  CDatabase db;
  EXPECT_FALSE(db.Open(path, false, /*report=*/false));
  EXPECT_TRUE(m_reports.reported.IsEmpty());
  EXPECT_TRUE(db.LastError().contains(path));
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(DatabaseTest, EmptyOrDamagedFilesAreRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // Starts like an SQLite file, but every remaining header byte is 0xff. That makes 100 bytes in
  // all, a header with no page after it.
  QByteArray truncatedHeader("SQLite format 3");
  truncatedHeader.append('\0');
  truncatedHeader.append(QByteArray(84, '\xff'));
  const Case cases[] = {
      {"empty.db", QByteArray()},
      {"text.db", QByteArray("this is a text file, not a database\n").repeated(40)},
      {"header.db", truncatedHeader},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = PathOf(c.name);
    WriteBytes(path, c.bytes);
    // Reset for each case, so each case is checked for exactly one report.
    m_reports.reported = CUserMessages();
    CDatabase db;
    EXPECT_FALSE(db.Open(path));
    EXPECT_FALSE(db.IsOpen());
    ASSERT_EQ(m_reports.reported.Size(), 1u);
    EXPECT_TRUE(m_reports.reported[0].Text().contains(path))
        << m_reports.reported[0].Text().toStdString();
    // Byte-for-byte equality shows the refused file was neither written nor rebuilt.
    EXPECT_EQ(testsupport::ReadAll(path), c.bytes);
  }
}

// GetFieldString picks a text form by the column's declared type. Numbers come back in shortest
// round-trip form (600 gives "600", 1e20 gives "1e+20"). NULL gives the word NULL. Any nonzero
// BOOLEAN gives TRUE. DATE and DATETIME give month, day and year with spaces between. An
// unparsable date gives "Invalid DateTime", and a BLOB gives a fixed label.
TEST_F(DatabaseTest, FieldsComeBackInTheirTextForms) {
  struct Case {
    const char* declared;
    const char* value;  // SQL literal
    const char* text;
  };
  const Case cases[] = {
      {"INTEGER", "42", "42"},
      {"INTEGER", "-7", "-7"},
      {"INTEGER", "5000000000", "5000000000"},
      {"REAL", "0.1", "0.1"},
      {"REAL", "600", "600"},
      {"REAL", "-2.5", "-2.5"},
      {"REAL", "1e20", "1e+20"},
      {"REAL", "1.0/3", "0.3333333333333333"},
      {"REAL", "123456.789012345", "123456.789012345"},
      {"NUMERIC", "12.75", "12.75"},
      {"TEXT", "'Métal Déco (WH)'", "Métal Déco (WH)"},
      {"TEXT", "''", ""},
      {"TEXT", "NULL", "NULL"},
      {"REAL", "NULL", "NULL"},
      {"BOOLEAN", "1", "TRUE"},
      {"BOOLEAN", "-1", "TRUE"},
      {"BOOLEAN", "0", "FALSE"},
      {"DATE", "'2024-05-02'", "05 02 2024"},
      {"DATETIME", "'1999-12-31T23:59:00'", "12 31 1999"},
      {"DATE", "'tomorrow'", "Invalid DateTime"},
      {"BLOB", "x'0102'", "Array of VT_UI1"},
  };
  const QString path = PathOf("forms.db");
  std::string script;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each case gets its own one-column table (T0, T1, ...), so the declared type is the only
    // thing that differs between cases.
    script += "CREATE TABLE T" + std::to_string(i) + " (V " + cases[i].declared + ");";
    script += "INSERT INTO T" + std::to_string(i) + " VALUES (" + cases[i].value + ");";
  }
  MakeDatabase(path, script.c_str());

  CDatabase db;
  // The second argument opens the file read-only, which is enough for these queries.
  ASSERT_TRUE(db.Open(path, true));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string(cases[i].declared) + " " + cases[i].value);
    const auto rs = db.Query(QStringLiteral("SELECT V FROM T%1").arg(i));
    ASSERT_TRUE(rs.has_value());
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->GetFieldString("V"), QString::fromUtf8(cases[i].text));
  }
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(DatabaseTest, RowsComeInQueryOrderAndFieldsByExactName) {
  CDatabase db;
  ASSERT_TRUE(db.Open(MakeProducts(), true));
  auto rs = db.Query("SELECT * FROM PANELS ORDER BY NAME DESC");
  ASSERT_TRUE(rs.has_value());
  EXPECT_EQ(rs->Columns(), QStringList({"ITEM_NR", "NAME", "TYPE", "PRICE"}));
  QStringList names;
  // Rows are walked by calling MoveNext until IsEOF, and they arrive in the order the SQL asked
  // for.
  for (; !rs->IsEOF(); rs->MoveNext()) names << rs->GetFieldString("NAME");
  EXPECT_EQ(names, QStringList({"Gamma", "Beta", "Alpha"}));
  // Past the last row a field reads as empty text, not as "NULL".
  EXPECT_TRUE(rs->GetFieldString("NAME").isEmpty());  // past the end

  // MoveFirst rewinds to the first row, Gamma, whose PRICE is NULL.
  rs->MoveFirst();
  EXPECT_EQ(rs->GetFieldString("PRICE"), "NULL");
  EXPECT_EQ(rs->GetFieldStringAt(0), "C3");
  // Index 4 is one past the four columns. Out-of-range indexes, negative ones included, give empty
  // text.
  EXPECT_TRUE(rs->GetFieldStringAt(4).isEmpty());
  EXPECT_TRUE(rs->GetFieldStringAt(-1).isEmpty());
  EXPECT_TRUE(rs->HasField("ITEM_NR"));
  // Field lookup is exact, so names that differ in case or carry a trailing space miss.
  EXPECT_FALSE(rs->HasField("item_nr"));
  EXPECT_TRUE(rs->GetFieldString("Name").isEmpty());
  EXPECT_TRUE(rs->GetFieldString("NAME ").isEmpty());
}

TEST_F(DatabaseTest, NoRowIsAnEmptyResultNotAnError) {
  CDatabase db;
  ASSERT_TRUE(db.Open(MakeProducts(), true));
  const auto rs = db.Query("SELECT * FROM PANELS WHERE ITEM_NR = ?", {"Z9"});
  ASSERT_TRUE(rs.has_value());
  EXPECT_TRUE(rs->IsEOF());
  EXPECT_EQ(rs->RowCount(), 0u);
  // Column names are known even when no row matched.
  EXPECT_TRUE(rs->HasField("NAME"));
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(DatabaseTest, BoundValuesRoundTripWhateverTheyHold) {
  const QString path = PathOf("local_data.db");
  MakeDatabase(path,
               "CREATE TABLE ITEM_PRICES (ITEM_NR TEXT, CURRENCY TEXT, PRICE REAL);"
               "CREATE TABLE KINDS (I INTEGER, B BOOLEAN, D DATE, N TEXT);");
  // The value holds quotes and a statement terminator. Bound as a parameter, it is stored verbatim
  // and ITEM_PRICES survives.
  const QString tricky = "O'Brien's \"tile\"'); DROP TABLE ITEM_PRICES; --";
  CDatabase db;
  ASSERT_TRUE(db.Open(path));
  // Execute returns the number of rows changed, here 1 for the insert.
  EXPECT_EQ(db.Execute("INSERT INTO ITEM_PRICES([ITEM_NR],[CURRENCY],[PRICE]) VALUES (?,?,?)",
                       {tricky, "EUR", 12.5}),
            1);
  EXPECT_EQ(db.Execute("UPDATE ITEM_PRICES SET PRICE=? WHERE CURRENCY=? AND ITEM_NR=?",
                       {13.0, "EUR", tricky}),
            1);
  // No GBP row exists, so 0 rows change, and that is not a failure.
  EXPECT_EQ(db.Execute("UPDATE ITEM_PRICES SET PRICE=? WHERE CURRENCY=? AND ITEM_NR=?",
                       {14.0, "GBP", tricky}),
            0);

  auto rs = db.Query("SELECT DISTINCT * FROM ITEM_PRICES WHERE ITEM_NR=? AND CURRENCY=?",
                     {tricky, "EUR"});
  ASSERT_TRUE(rs.has_value());
  ASSERT_EQ(rs->RowCount(), 1u);
  EXPECT_EQ(rs->GetFieldString("ITEM_NR"), tricky);
  // 13.0 bound as a double reads back as "13", its shortest form.
  EXPECT_EQ(rs->GetFieldString("PRICE"), "13");

  // qlonglong, bool, QDate and a null QVariant each bind as the matching SQL value, and the null
  // reads back as NULL.
  EXPECT_EQ(db.Execute("INSERT INTO KINDS VALUES (?,?,?,?)",
                       {qlonglong(-3), true, QDate(2023, 1, 9), QVariant()}),
            1);
  rs = db.Query("SELECT * FROM KINDS");
  ASSERT_TRUE(rs.has_value());
  EXPECT_EQ(rs->GetFieldString("I"), "-3");
  EXPECT_EQ(rs->GetFieldString("B"), "TRUE");
  EXPECT_EQ(rs->GetFieldString("D"), "01 09 2023");
  EXPECT_EQ(rs->GetFieldString("N"), "NULL");
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(DatabaseTest, LikeComparesCaseSensitively) {
  CDatabase db;
  ASSERT_TRUE(db.Open(MakeProducts(), true));
  // Only B2 has TYPE exactly 'C', and A1's 'c' does not match. LIKE here compares
  // case-sensitively, unlike SQLite's default ASCII case folding.
  auto rs = db.Query("SELECT ITEM_NR FROM PANELS WHERE TYPE LIKE ?", {"C"});
  ASSERT_TRUE(rs.has_value());
  ASSERT_EQ(rs->RowCount(), 1u);
  EXPECT_EQ(rs->GetFieldString("ITEM_NR"), "B2");
  // Lowercase a appears in Alpha, Beta and Gamma, so all three rows match.
  rs = db.Query("SELECT ITEM_NR FROM PANELS WHERE NAME LIKE ?", {"%a%"});
  ASSERT_TRUE(rs.has_value());
  EXPECT_EQ(rs->RowCount(), 3u);
  // Only Alpha holds a capital A.
  rs = db.Query("SELECT ITEM_NR FROM PANELS WHERE NAME LIKE ?", {"%A%"});
  ASSERT_TRUE(rs.has_value());
  EXPECT_EQ(rs->RowCount(), 1u);
}

TEST_F(DatabaseTest, FailedStatementsAreReportedAndReturnNothing) {
  const QString path = MakeProducts();
  struct Case {
    const char* sql;
    QVariantList params;
    const char* reported;
  };
  // Each case fails for a different reason: a missing table, bad syntax, too few or too many
  // parameters, more than one statement, and empty SQL. The expected text is a substring of the
  // report.
  const Case cases[] = {
      {"SELECT * FROM NOPE", {}, "no such table: NOPE"},
      {"SELECT * FRM PANELS", {}, "syntax error"},
      {"SELECT * FROM PANELS WHERE ITEM_NR = ?", {}, "takes 1 values, 0 were given"},
      {"SELECT * FROM PANELS WHERE ITEM_NR = ?", {"A1", "B2"}, "takes 1 values, 2 were given"},
      {"SELECT 1; DELETE FROM PANELS", {}, "one statement"},
      {"", {}, "empty"},
  };
  CDatabase db;
  ASSERT_TRUE(db.Open(path));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    m_reports.reported = CUserMessages();
    EXPECT_FALSE(db.Query(c.sql, c.params).has_value());
    ASSERT_EQ(m_reports.reported.Size(), 1u);
    EXPECT_TRUE(m_reports.reported[0].Text().contains(c.reported))
        << m_reports.reported[0].Text().toStdString();
    // Every statement failure names the database file.
    EXPECT_TRUE(m_reports.reported[0].Text().contains(path));
    // LastError holds exactly the text that was reported.
    EXPECT_EQ(db.LastError(), m_reports.reported[0].Text());
    // Statement failures use the Exclamation icon, whereas the missing-file report uses NoIcon.
    EXPECT_EQ(m_reports.reported[0].icon, IUserInterface::Exclamation);
    m_reports.reported = CUserMessages();
    // Execute fails the same way and reports once more.
    EXPECT_EQ(db.Execute(c.sql, c.params), -1);
    EXPECT_EQ(m_reports.reported.Size(), 1u);
  }
  // The connection is still usable and nothing was deleted.
  const auto rs = db.Query("SELECT * FROM PANELS");
  ASSERT_TRUE(rs.has_value());
  EXPECT_EQ(rs->RowCount(), 3u);
  // A successful query clears LastError.
  EXPECT_TRUE(db.LastError().isEmpty());
}

TEST_F(DatabaseTest, ReadOnlyConnectionRefusesWrites) {
  const QString path = MakeProducts();
  const QByteArray before = testsupport::ReadAll(path);
  CDatabase db;
  ASSERT_TRUE(db.Open(path, /*readOnly=*/true));
  // A write on a read-only connection returns -1 and reports an error that mentions readonly.
  EXPECT_EQ(db.Execute("DELETE FROM PANELS"), -1);
  ASSERT_EQ(m_reports.reported.Size(), 1u);
  EXPECT_TRUE(m_reports.reported[0].Text().contains("readonly"))
      << m_reports.reported[0].Text().toStdString();
  db.Close();
  // The file's bytes are unchanged after Close, so nothing was written.
  EXPECT_EQ(testsupport::ReadAll(path), before);
}

TEST_F(DatabaseTest, ReadingADatabaseInWalModeLeavesNothingBesideIt) {
  const QString path = PathOf("wal.db");
  MakeDatabase(path,
               "PRAGMA journal_mode=WAL; CREATE TABLE PANELS (ITEM TEXT);"
               "INSERT INTO PANELS VALUES ('P1'); INSERT INTO PANELS VALUES ('P2');");
  // The folder starts with only the database file, so any extra file seen later comes from
  // CDatabase.
  ASSERT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"wal.db"});
  {
    CDatabase db;
    ASSERT_TRUE(db.Open(path, /*readOnly=*/true));
    const auto rows = db.Query("SELECT ITEM FROM PANELS ORDER BY ITEM");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->RowCount(), 2u);
    EXPECT_EQ(db.Execute("DELETE FROM PANELS"), -1);
  }
  // Once the read-only connection is destroyed at the closing brace, no log or shared-memory file
  // is left beside the database.
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"wal.db"});
  // A connection that writes keeps its log while it is open, as SQLite does.
  CDatabase writer;
  ASSERT_TRUE(writer.Open(path));
  EXPECT_EQ(writer.Execute("INSERT INTO PANELS VALUES ('P3')"), 1);
  CDatabase reader;
  // A reader opened while the writer is still open sees the row the writer added.
  ASSERT_TRUE(reader.Open(path, /*readOnly=*/true));
  const auto rows = reader.Query("SELECT ITEM FROM PANELS");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->RowCount(), 3u);
}

TEST_F(DatabaseTest, SilentConnectionKeepsQueryErrorsToItself) {
  CDatabase db;
  // With report=false, query errors go only to LastError, never to m_reports.
  ASSERT_TRUE(db.Open(MakeProducts(), true, /*report=*/false));
  EXPECT_FALSE(db.Query("SELECT * FROM NOPE").has_value());
  EXPECT_TRUE(db.LastError().contains("no such table: NOPE"));
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

}  // namespace
