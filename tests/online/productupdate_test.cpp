/*
 * Tests the product data update against a local HTTPS server that hands out copies of the built
 * sample databases and an information file listing them. Each test checks which outcome a run
 * returns, which messages it shows, which files end up in the per-user data folder and which
 * profile values it writes. Each fixture test starts with the three databases copied into the
 * shared folder with an old modification time and served under /files/, plus an information file
 * offering all three with a later date, so by default every file counts as newer. Tests change
 * what is served through Serve and SetInfo while the server runs, and answer the program's
 * questions by queueing answers on the recording user interface.
 */
#include "online/productupdate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/logfile.h"
#include "online/onlineserver.h"
#include "online/usagehistory.h"
#include "onlinefixture.h"
#include "platform/stringtable.h"
#include "settings/setupvalues.h"
#include "testservers.h"
#include "testsupport.h"

using testservers::HttpRequest;
using testservers::HttpsServer;
using testservers::Reply;

namespace {

// Path of a sample database made by the build; ProductUpdateTest skips its tests when any of the
// three is absent.
QString BuiltDatabase(const char* name) {
  return QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/") + QLatin1String(name);
}

// Opening with ReadWrite creates the file if it is absent, so callers only use this on files they
// have just made or copied.
void SetModified(const QString& path, const QDateTime& when) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Each case writes an information file of tab-separated name, year, month, day and address lines
// and expects the address offered for the local file's name, or an empty string. The cases show
// that a file modified during the server's day already counts as up to date, that names match
// without regard to case, and that a missing local file loses to any date. They also show that a
// line with month 13 is passed over for a later good one, that other names are ignored, and that
// nothing after #NEXT is taken.
TEST(FindNewerLocation, ComparesTheServerDateWithTheLocalFile) {
  QTemporaryDir dir;
  const QString info = dir.filePath("info.txt");
  const QString local = dir.filePath("data_eng.db");
  struct Case {
    const char* lines;
    bool localExists;
    QDateTime modified;
    const char* expected;
  };
  const QDateTime may16(QDate(2008, 5, 16), QTime(12, 0));
  const QDateTime may17(QDate(2008, 5, 17), QTime(9, 0));
  const Case cases[] = {
      {"data_eng.db\t2008\t5\t17\thttps://s/new\n", true, may16, "https://s/new"},
      {"data_eng.db\t2008\t5\t17\thttps://s/new\n", true, may17, ""},
      {"DATA_ENG.DB\t2008\t5\t17\thttps://s/caps\n", true, may16, "https://s/caps"},
      {"data_eng.db\t1990\t1\t1\thttps://s/any\n", false, {}, "https://s/any"},
      {"data_eng.db\t2008\t13\t1\thttps://s/bad\ndata_eng.db\t2008\t5\t17\thttps://s/good\n", true,
       may16, "https://s/good"},
      {"data_usa.db\t2030\t1\t1\thttps://s/other\n", true, may16, ""},
      {"data_eng.db\t2008\t5\t17\thttps://s/new\n#NEXT\ndata_eng.db\t2030\t1\t1\thttps://s/x\n",
       true, may17, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    QFile file(info);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header ends in CRLF while the case lines end in bare LF, so the reader is run over both
    // line endings.
    file.write(QByteArray("#MAIN_DATA_BEGIN\r\n") + c.lines);
    file.close();
    // Removes the previous case's file, so a case without a local file really has none.
    QFile::remove(local);
    if (c.localExists) {
      QFile made(local);
      ASSERT_TRUE(made.open(QIODevice::WriteOnly));
      made.close();
      SetModified(local, c.modified);
    }
    EXPECT_EQ(CProductUpdate::FindNewerLocation(info, local), QString::fromLatin1(c.expected));
    EXPECT_EQ(QFileInfo::exists(local), c.localExists);  // no empty file is made
  }
}

class ProductUpdateTest : public OnlineFixture {
 protected:
  // SetUp prepares a full update run. The shared folder named in the installation key holds the
  // three databases, the web server address points at a local HTTPS server, and the profile starts
  // with interval 7. Each served body is read from the shared copy before anything changes it, so
  // an accepted update should leave per-user copies byte-equal to the shared ones.
  void SetUp() override {
    OnlineFixture::SetUp();
    // GTEST_SKIP returns from SetUp only, and gtest then skips the test body.
    for (const char* name : {"settings.db", "data_eng.db", "acoustic.db"})
      if (!QFileInfo::exists(BuiltDatabase(name))) GTEST_SKIP() << "sample databases not built";
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("shared"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("hist"));
    for (const char* name : {"settings.db", "data_eng.db", "acoustic.db"}) {
      const QString local = Shared(name);
      ASSERT_TRUE(QFile::copy(BuiltDatabase(name), local));
      // An old time, so the later date in the information file makes every offered download newer.
      SetModified(local, QDateTime(QDate(2008, 5, 16), QTime(12, 0)));
      m_served[QByteArray("/files/") + name] = Reply(200, testsupport::ReadAll(local));
    }
    // The usage-history upload always succeeds here; tests count requests to this path to see
    // whether it happened.
    m_served["/korvandel/hist/savehist.asp"] = Reply(200, "OK");
    // The handler runs on the server's own thread, hence the lock around m_served, which Serve
    // also takes; paths not in the map get 404.
    m_server = std::make_unique<HttpsServer>([this](const HttpRequest& r) {
      std::lock_guard<std::mutex> lock(m_servedLock);
      return m_served.contains(r.path) ? m_served[r.path] : Reply(404, "missing");
    });
    // m_server must exist before WriteSetup and SetInfo, since both take its address.
    WriteSetup(m_server->Base());
    App().SetSettingsDataFileName(Shared("settings.db"));
    App().SetDataFileName(Shared("data_eng.db"));
    App().SetAcousticDataFileName(Shared("acoustic.db"));
    App().SetDatabaseEnabled(true);
    App().WriteProfileString("DATABASE_OPTIONS", "COUNTRY", "United Kingdom");
    // Failed runs must leave this 7 untouched, while a completed or declined check writes 60.
    App().WriteProfileInt("GENERAL_OPTIONS", "INTERVALDATAUPDATE", 7);
    m_history.SetHistoryFolder(m_dir.filePath("hist"));
    SetInfo({"settings.db", "data_eng.db", "acoustic.db"});
  }

  QString Shared(const char* name) const { return m_dir.filePath("shared/") + name; }
  QString UserData(const char* name) const { return files::GetUserDataFolder() + "/DATA/" + name; }

  void Serve(const QByteArray& path, const QByteArray& raw) {
    std::lock_guard<std::mutex> lock(m_servedLock);
    m_served[path] = raw;
  }

  // The information file offering `names` dated 1 June 2008.
  void SetInfo(const QStringList& names, const QByteArray& scheme = "https") {
    // Each line holds name, year, month, day and address separated by tabs. With any scheme other
    // than https, the addresses use plain HTTP to the same port, which the update is expected to
    // refuse.
    QByteArray info = "#MAIN_DATA_BEGIN\r\n";
    const QByteArray base = scheme == "https"
                                ? m_server->Base().toUtf8()
                                : "http://127.0.0.1:" + QByteArray::number(m_server->Port());
    for (const QString& name : names)
      info += name.toLatin1() + "\t2008\t6\t1\t" + base + "/files/" + name.toLatin1() + "\r\n";
    Serve("/infofile2.txt", Reply(200, info));
  }

  // The fixture's own CProductUpdate trusts the test CA and gives up connecting after 5 seconds;
  // it is built even when the caller passes one, but is only run when update is null.
  CProductUpdate::Outcome Run(CProductUpdate* update = nullptr) {
    CHttpOptions options;
    options.caFile = testservers::CaFile();
    options.connectTimeoutSeconds = 5;
    CProductUpdate own(options, &m_history);
    return (update ? *update : own).Run();
  }

  // Only messages equal to the string table text are counted, so a message with extra text
  // appended is not.
  int Count(int stringId) const { return Messages().count(CStringTable::Load(stringId)); }
  // HttpsServer records each request before its handler answers, so requests that got 404 are
  // counted as well.
  int RequestsTo(const QByteArray& path) const {
    int n = 0;
    for (const HttpRequest& r : m_server->Requests()) n += r.path == path;
    return n;
  }
  QString DataFolder() const { return files::GetUserDataFolder() + "/DATA"; }
  // Temporary downloads left in the per-user data folder.
  QStringList Leftovers() const {
    // Both places a temporary download can stay: files beginning with qua in the data folder, and
    // any file in the download folder.
    return QDir(DataFolder()).entryList({"qua*"}, QDir::Files) +
           QDir(CProductUpdate::DownloadFolder(DataFolder())).entryList(QDir::Files);
  }

  std::unique_ptr<HttpsServer> m_server;
  std::mutex m_servedLock;
  QMap<QByteArray, QByteArray> m_served;
  CUsageHistory m_history;
};

// An accepted run switches all three database paths of the program to the per-user copies and
// writes today's date to both the last update and the last check. It uploads the history exactly
// once.
TEST_F(ProductUpdateTest, AcceptedUpdateReplacesTheDatabases) {
  const QString today = online::FormatProfileDate(QDate::currentDate());
  EXPECT_EQ(Run(), CProductUpdate::Outcome::Updated);
  EXPECT_EQ(Count(32916), 1);
  EXPECT_EQ(Count(18495), 2);
  for (const char* name : {"settings.db", "data_eng.db", "acoustic.db"})
    EXPECT_EQ(testsupport::ReadAll(UserData(name)), testsupport::ReadAll(Shared(name))) << name;
  // The program uses the new files from now on.
  EXPECT_EQ(App().GetSettingsDatabasePath(), UserData("settings.db"));
  EXPECT_EQ(App().GetMainDataFile(), UserData("data_eng.db"));
  EXPECT_EQ(App().GetAcousticDataFile(), UserData("acoustic.db"));
  EXPECT_TRUE(Leftovers().isEmpty());
  EXPECT_EQ(General(profilekeys::kExchangeRate), "1.0000000000");
  EXPECT_EQ(General(profilekeys::kCurrency), "EUR");
  EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "60");
  EXPECT_EQ(General(profilekeys::kLastDataUpdate), today);
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), today);
  EXPECT_EQ(RequestsTo("/korvandel/hist/savehist.asp"), 1);
}

// Declining at question 32916 comes after the settings database has already been replaced and put
// in use, while the product database stays the shared one. The interval still becomes 60, but no
// exchange rate is written.
TEST_F(ProductUpdateTest, SettingsAreReplacedBeforeTheUserCancels) {
  m_ui.answers = {IUserInterface::IdCancel};
  EXPECT_EQ(Run(), CProductUpdate::Outcome::Declined);
  EXPECT_EQ(Count(32916), 1);
  EXPECT_EQ(Count(18495), 0);
  EXPECT_TRUE(QFileInfo::exists(UserData("settings.db")));
  EXPECT_EQ(App().GetSettingsDatabasePath(), UserData("settings.db"));
  EXPECT_FALSE(QFileInfo::exists(UserData("data_eng.db")));
  EXPECT_EQ(App().GetMainDataFile(), Shared("data_eng.db"));
  EXPECT_TRUE(Leftovers().isEmpty());
  EXPECT_EQ(General(profilekeys::kExchangeRate), "<none>");
  EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "60");
}

// With history turned off, neither the upload nor the last check date happens.
TEST_F(ProductUpdateTest, HistoryIsUploadedOnlyWhenActive) {
  App().WriteProfileString("GENERAL_OPTIONS", "HISTORYACTIVE", "N");
  Run();
  EXPECT_EQ(RequestsTo("/korvandel/hist/savehist.asp"), 0);
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), "<none>");
}

// The acoustic file name points at a file that does not exist. It is still offered, downloaded
// once and asked about, and declining leaves no file at that path.
TEST_F(ProductUpdateTest, MissingLocalFileIsOlderThanAnyServerDate) {
  App().SetAcousticDataFileName(m_dir.filePath("shared/missing.db"));
  Serve("/files/missing.db", m_served["/files/acoustic.db"]);
  SetInfo({"missing.db"});
  m_ui.answers = {IUserInterface::IdCancel};
  EXPECT_EQ(Run(), CProductUpdate::Outcome::Declined);
  EXPECT_EQ(Count(32916), 1);
  EXPECT_EQ(RequestsTo("/files/missing.db"), 1);
  EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("shared/missing.db")));
}

// Each case serves an unusable product database. The run must end as CheckFailed with exactly one
// message that holds the case's text and none of the raw fragments, and the log must hold the
// library's text. Disk and profile must stay as they were.
TEST_F(ProductUpdateTest, UnusableDownloadsLeaveTheInstalledFile) {
  // What failed is said in the user's words; the libraries' own texts (with
  // codes and the download's temporary path) go to the log.
  struct Case {
    const char* what;
    QByteArray raw;
    const char* says;
    const char* logged;
  };
  const Case cases[] = {
      {"HTML page", Reply(200, "<html><body>Not found</body></html>"),
       "It is not a database the program can read.", "file is not a database"},
      {"truncated body",
       "HTTP/1.1 200 OK\r\nContent-Length: 500000\r\nConnection: close\r\n\r\nSQLite format 3",
       "The connection to the server broke off before the transfer was complete.",
       "bytes remaining"},
      {"settings database in its place", m_served["/files/settings.db"], "is missing.", ""},
      {"missing on the server", Reply(404, "missing"), "Error code:404", ""},
  };
  // A fresh log at level 1, so the search for each case's library text only sees this run.
  // CloseLog closes it even when an ASSERT leaves the test early.
  QFile::remove(LogFilePath());
  OpenLogFile(1);
  struct CloseLog {
    ~CloseLog() { CloseLogFile(); }
  } closeLog;
  const QByteArray installed = testsupport::ReadAll(Shared("data_eng.db"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_ui.messages.clear();
    // The body is replaced before SetInfo rewrites the information file, both under the server
    // lock, so the next Run sees this case.
    Serve("/files/data_eng.db", c.raw);
    SetInfo({"data_eng.db"});
    // The check failed: it says so, and never that the data are up to date.
    EXPECT_EQ(Run(), CProductUpdate::Outcome::CheckFailed);
    EXPECT_EQ(Count(32916), 0);
    EXPECT_EQ(Count(32917), 0);
    ASSERT_EQ(Messages().size(), 1);  // what went wrong
    const QString message = Messages()[0];
    EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
    for (const char* raw : {"\t", "Code =", "/download/", "transfer closed", "bytes remaining"})
      EXPECT_FALSE(message.contains(raw)) << message.toStdString();
    // An empty logged text, as in the last two cases, is contained in any log, so those cases make
    // no claim about the log.
    EXPECT_TRUE(testsupport::ReadAll(LogFilePath()).contains(c.logged));
    EXPECT_EQ(General(profilekeys::kLastDataUpdate), "<none>");
    EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "7");
    EXPECT_FALSE(QFileInfo::exists(UserData("data_eng.db")));
    EXPECT_EQ(testsupport::ReadAll(Shared("data_eng.db")), installed);
    EXPECT_EQ(App().GetMainDataFile(), Shared("data_eng.db"));
    EXPECT_TRUE(Leftovers().isEmpty());
  }
}

// The download succeeds but the final rename fails. The run still reports Updated and shows a
// second message about the replacement, and the program keeps using the shared file.
TEST_F(ProductUpdateTest, FailedReplacementSaysSoAndKeepsTheOldFile) {
  SetInfo({"data_eng.db"});
  // A folder where the file should go: the rename cannot replace it.
  ASSERT_TRUE(QDir().mkpath(UserData("data_eng.db") + "/inside"));
  EXPECT_EQ(Run(), CProductUpdate::Outcome::Updated);
  EXPECT_EQ(Count(18495), 0);
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_TRUE(Messages()[1].contains("could not be replaced"));
  EXPECT_TRUE(QFileInfo(UserData("data_eng.db")).isDir());
  EXPECT_EQ(App().GetMainDataFile(), Shared("data_eng.db"));
  EXPECT_TRUE(Leftovers().isEmpty());
}

// The per-user copy is made the file in use, then its folder is made read-only. If a file can
// still be created there, as for a user whom permissions do not bind, write access is restored and
// the test is skipped.
TEST_F(ProductUpdateTest, ReadOnlyDataFolderKeepsTheOldFile) {
  SetInfo({"data_eng.db"});
  const QString folder = files::GetUserDataFolder() + "/DATA";
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(Shared("data_eng.db"), UserData("data_eng.db")));
  SetModified(UserData("data_eng.db"), QDateTime(QDate(2008, 5, 16), QTime(12, 0)));
  App().SetDataFileName(UserData("data_eng.db"));
  const QByteArray before = testsupport::ReadAll(UserData("data_eng.db"));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(folder + "/probe");
  const bool writable = probe.open(QIODevice::WriteOnly);
  probe.remove();
  if (writable) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "permissions do not bind this user";
  }
  EXPECT_EQ(Run(), CProductUpdate::Outcome::CheckFailed);
  // Write access comes back right after Run, before any assertion can end the test, so TearDown
  // can remove the folder.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Count(18495), 0);
  EXPECT_EQ(Count(32917), 0);
  EXPECT_EQ(General(profilekeys::kLastDataUpdate), "<none>");
  EXPECT_EQ(testsupport::ReadAll(UserData("data_eng.db")), before);
}

// An empty server address in the installation key ends the run with one message and no request at
// all.
TEST_F(ProductUpdateTest, NothingGoesOnlineWithoutAServer) {
  WriteSetup(QString());
  EXPECT_EQ(Run(), CProductUpdate::Outcome::NoServer);
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_TRUE(m_server->Requests().isEmpty());
  EXPECT_EQ(General(profilekeys::kLastDataUpdate), "<none>");
}

// A failed or unreadable information file gives message 18586 followed by the reason on its own
// line, and it leaves both the date and the interval alone.
TEST_F(ProductUpdateTest, FailedInformationFileEndsTheCheck) {
  const struct {
    const char* what;
    QByteArray raw;
    const char* message;
  } cases[] = {
      {"not found", Reply(404, "missing"), "\nError code:404"},
      {"error page with status 200", Reply(200, "<html><body>Service down</body></html>"),
       "\nThe server's answer is not a list of product data files."},
      {"empty with status 200", Reply(200, ""),
       "\nThe server's answer is not a list of product data files."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ui.messages.clear();
    Serve("/infofile2.txt", c.raw);
    EXPECT_EQ(Run(), CProductUpdate::Outcome::InfoFailed);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], CStringTable::Load(18586) + c.message);
    EXPECT_EQ(General(profilekeys::kLastDataUpdate), "<none>");
    EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "7");
  }
}

// An information file with no entries counts as a completed check: message 32917 alone, today's
// date and interval 60.
TEST_F(ProductUpdateTest, CompletedCheckWithNothingNewSetsTheDate) {
  SetInfo({});
  EXPECT_EQ(Run(), CProductUpdate::Outcome::UpToDate);
  EXPECT_EQ(Messages(), QStringList{CStringTable::Load(32917)});
  EXPECT_EQ(General(profilekeys::kLastDataUpdate), online::FormatProfileDate(QDate::currentDate()));
  EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "60");
}

// Answers the question 32916 after a look at the download folder, where a
// program that died at this moment would leave its downloads.
class PeekingUserInterface : public CRecordingUserInterface {
 public:
  // Runs inside MessageBox on the thread that runs the update, so it sees the download folder as
  // it stands while the question waits.
  std::function<void()> atQuestion;
  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    if (text == CStringTable::Load(32916) && atQuestion) atQuestion();
    return CRecordingUserInterface::MessageBox(text, buttons, icon, caption);
  }
};

// While question 32916 waits, the verified downloads sit in the download folder, and a
// RemoveStaleDownloads from another start must not touch them. Once the run has ended, files
// written there are removed.
TEST_F(ProductUpdateTest, DownloadsLeftByAnEndedRunAreRemovedAtTheNextStart) {
  PeekingUserInterface ui;
  SetUserInterface(&ui);
  const QString downloads = CProductUpdate::DownloadFolder(DataFolder());
  QStringList waiting;
  ui.atQuestion = [&] {
    waiting = QDir(downloads).entryList(QDir::Files);
    // Another instance starting now leaves the running check's files alone.
    CProductUpdate::RemoveStaleDownloads(DataFolder());
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files), waiting);
  };
  ui.answers = {IUserInterface::IdCancel};
  EXPECT_EQ(Run(), CProductUpdate::Outcome::Declined);
  SetUserInterface(&m_ui);
  EXPECT_EQ(waiting.size(), 2);  // the product and acoustic databases, verified

  // What a run that ended at the question leaves: its files, no lock.
  for (const QString& name : waiting) {
    QFile file(downloads + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3");
  }
  CProductUpdate::RemoveStaleDownloads(DataFolder());
  EXPECT_TRUE(Leftovers().isEmpty());
}

TEST_F(ProductUpdateTest, PlainHttpAddressIsRefusedWithTwoMessages) {
  SetInfo({"data_eng.db"}, "http");
  EXPECT_EQ(Run(), CProductUpdate::Outcome::CheckFailed);
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_EQ(Messages()[0], CStringTable::Load(18497));
  EXPECT_EQ(Messages()[1], CStringTable::Load(18586) + "\nError code:1");
}

// Cancel is called from the progress callback at the first received byte, so the run stops inside
// its first download. It must show nothing, leave no temporary file and keep the shared settings
// database.
TEST_F(ProductUpdateTest, CancelDuringADownloadLeavesNothing) {
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  CProductUpdate update(options, &m_history);
  update.onBytes = [&update](qint64 received, qint64) {
    if (received > 0) update.Cancel();
  };
  EXPECT_EQ(update.Run(), CProductUpdate::Outcome::Cancelled);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(Leftovers().isEmpty());
  EXPECT_EQ(App().GetSettingsDatabasePath(), Shared("settings.db"));
}

// With a newer program version flagged in the usage history, the run shows 32918 and opens the
// server's download page through the replaced URL opener.
TEST_F(ProductUpdateTest, NewProgramVersionOffersTheDownloadPage) {
  SetInfo({});
  QList<QUrl> opened;
  online::SetUrlOpener([&opened](const QUrl& url) {
    opened << url;
    return true;
  });
  m_history.SetNewVersionAvailable(true);
  EXPECT_EQ(Run(), CProductUpdate::Outcome::UpToDate);
  // The opener is reset before the ASSERT below can return, so no later test calls a lambda that
  // holds a reference to this dead local list.
  online::SetUrlOpener(nullptr);
  EXPECT_EQ(Count(32918), 1);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), m_server->Base() + "/korvandel/redirect.asp?market=europe");
}

// The per-user copy is preferred only when it exists and its modification time is not older than
// the shared file's, whose time SetUp set; a newer copy wins and an older one loses.
TEST_F(ProductUpdateTest, StartUpPrefersAPerUserCopyNotOlderThanTheSharedOne) {
  const QString shared = m_dir.filePath("shared");
  EXPECT_EQ(PreferredDatabasePath(shared, "data_eng.db"), Shared("data_eng.db"));
  ASSERT_TRUE(QDir().mkpath(files::GetUserDataFolder() + "/DATA"));
  ASSERT_TRUE(QFile::copy(Shared("data_eng.db"), UserData("data_eng.db")));
  SetModified(UserData("data_eng.db"), QDateTime(QDate(2009, 1, 1), QTime(0, 0)));
  EXPECT_EQ(PreferredDatabasePath(shared, "data_eng.db"), UserData("data_eng.db"));
  SetModified(UserData("data_eng.db"), QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
  EXPECT_EQ(PreferredDatabasePath(shared, "data_eng.db"), Shared("data_eng.db"));
}

}  // namespace
