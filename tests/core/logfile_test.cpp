/*
 * Checks the program's log file. It lives in the user data folder and opens only when
 * GENERAL_OPTIONS LOGGING_ENABLED is 1, as read at the moment OpenLogFile is called. Entries are
 * appended and flushed with a bracketed time stamp. A log that cannot open stays closed, and
 * making the application object opens the log. Before and after each test the fixture closes the
 * log and deletes its file, and afterwards it also removes the switch.
 */
#include "core/logfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "testsupport.h"

namespace {

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CloseLogFile();
    path_ = LogFilePath();
    ASSERT_FALSE(path_.isEmpty());
    QFile::remove(path_);
  }
  void TearDown() override {
    CloseLogFile();
    QFile::remove(path_);
    // rmdir removes the folder that the unopenable-log test makes at the file's path; in other
    // tests there is no such folder.
    QDir().rmdir(path_);
    CQuantoraApp::Instance().Profile().Remove(QStringLiteral("GENERAL_OPTIONS"),
                                              QStringLiteral("LOGGING_ENABLED"));
  }
  static void SetSwitch(int value) {
    CQuantoraApp::Instance().WriteProfileInt(QStringLiteral("GENERAL_OPTIONS"),
                                             QStringLiteral("LOGGING_ENABLED"), value);
  }
  QString path_;
};

TEST_F(LogFileTest, LivesInThePerUserDataFolder) {
  EXPECT_EQ(path_, files::GetUserDataFolder() + QStringLiteral("/quantora_log.txt"));
}

TEST_F(LogFileTest, OnlyTheValueOneSwitchesLoggingOn) {
  // A missing switch, and the values 0, 2 and -1, all leave the log closed, and WriteLog then
  // creates no file.
  CQuantoraApp::Instance().Profile().Remove(QStringLiteral("GENERAL_OPTIONS"),
                                            QStringLiteral("LOGGING_ENABLED"));
  OpenLogFile();
  EXPECT_FALSE(IsLogOpen()) << "missing";
  for (int value : {0, 2, -1}) {
    SetSwitch(value);
    OpenLogFile();
    EXPECT_FALSE(IsLogOpen()) << value;
    WriteLog(QStringLiteral("nothing"));
  }
  EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(LogFileTest, EntriesAreAppendedWithATimeStamp) {
  {
    QFile old(path_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The earlier line lets the test prove that opening appends to the file rather than truncating
    // it.
    old.write("earlier entry\n");
  }
  SetSwitch(1);
  OpenLogFile();
  ASSERT_TRUE(IsLogOpen());
  WriteLog(QStringLiteral("zoom 100"));
  WriteLog(QStringLiteral("Größe 12,5"));
  // Flushed after every entry: readable while the log is still open.
  const QStringList lines = QString::fromUtf8(testsupport::ReadAll(path_)).split(QLatin1Char('\n'));
  // The four parts are the earlier line, two entries, and the empty piece after the final newline.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("earlier entry"));
  EXPECT_TRUE(lines[1].startsWith(QLatin1Char('['))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("] zoom 100"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("] Größe 12,5"))) << lines[2].toStdString();
  EXPECT_EQ(lines[3], QString());
}

TEST_F(LogFileTest, ALogThatCannotBeOpenedStaysOff) {
  // A folder at the file's path makes opening fail; WriteLog afterwards must do nothing.
  ASSERT_TRUE(QDir().mkpath(path_));  // a folder where the file should be
  SetSwitch(1);
  OpenLogFile();
  EXPECT_FALSE(IsLogOpen());
  WriteLog(QStringLiteral("lost quietly"));
}

TEST_F(LogFileTest, TheApplicationOpensTheLogWhenItIsMade) {
  // The switch as a later start finds it in the profile file.
  CProfile profile(CProfile::DefaultUserProfilePath());
  ASSERT_TRUE(
      profile.WriteInt(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("LOGGING_ENABLED"), 1));
  { CQuantoraApp app; }
  // The switch is removed before the assertion, so a failing check cannot leave it in the default
  // profile.
  profile.Remove(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("LOGGING_ENABLED"));
  ASSERT_TRUE(IsLogOpen());
  WriteLog(QStringLiteral("made"));
  EXPECT_TRUE(QString::fromUtf8(testsupport::ReadAll(path_)).endsWith(QStringLiteral("] made\n")));
}

TEST(LogFilePrefixTest, NumbersCarryNoLeadingZeros) {
  // Prefix numbers carry no padding, so the time 9:05:03.007 prints as 9:5:3:7.
  EXPECT_EQ(FormatLogPrefix(QDateTime(QDate(2011, 3, 14), QTime(9, 5, 3, 7))),
            QStringLiteral("[3/14/2011-9:5:3:7] "));
  EXPECT_EQ(FormatLogPrefix(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))),
            QStringLiteral("[12/31/2024-23:59:59:999] "));
}

}  // namespace
