#include "online/usagehistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testsupport.h"

namespace {

class UsageHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  QString FilePath() const { return m_dir.filePath("temphist.txt"); }
  QByteArray Content() const { return testsupport::ReadAll(FilePath()); }

  QTemporaryDir m_dir;
};

TEST_F(UsageHistoryTest, FolderGivesAFileWithItsHeader) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  EXPECT_EQ(QDir::cleanPath(history.GetHistoryFile()), QDir::cleanPath(FilePath()));
  EXPECT_EQ(Content(), "#HISTORY_BEGIN\t\r\n");
  EXPECT_FALSE(history.IsNewVersionAvailable());

  // An existing file keeps its records.
  ASSERT_TRUE(history.AddRecord("S\tP1\tP\t", true, QDate(2024, 5, 17)));
  CUsageHistory next;
  next.SetHistoryFolder(m_dir.path());
  EXPECT_TRUE(Content().endsWith("S\tP1\tP\t\t\r\n"));
}

TEST_F(UsageHistoryTest, RecordsAreDatedByMonthOrDay) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  ASSERT_TRUE(history.AddRecord("S\tPAN 1\tP\t", true, QDate(2024, 4, 30)));
  ASSERT_TRUE(history.AddRecord("S\tMR24\tG\t", true, QDate(2025, 12, 1)));
  ASSERT_TRUE(history.AddRecord("T\t12", false, QDate(2024, 2, 9)));
  EXPECT_EQ(Content(),
            "#HISTORY_BEGIN\t\r\n"
            "01.04.2024\tS\tPAN 1\tP\t\t\r\n"
            "01.12.2025\tS\tMR24\tG\t\t\r\n"
            "09.02.2024\tT\t12\t\r\n");
}

TEST_F(UsageHistoryTest, TodayIsUsedWithoutAGivenDate) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  const QDate before = QDate::currentDate();
  ASSERT_TRUE(history.AddRecord("S\tX\tC\t", true));
  const QDate after = QDate::currentDate();
  const QByteArray content = Content();
  EXPECT_TRUE(content.contains(CUsageHistory::FormatDate(before, true).toLatin1()) ||
              content.contains(CUsageHistory::FormatDate(after, true).toLatin1()));
}

TEST_F(UsageHistoryTest, NothingIsWrittenWithoutTheFile) {
  // No folder given yet: the record is lost.
  CUsageHistory early;
  EXPECT_FALSE(early.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));

  // A file removed behind the object's back is not created again.
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  ASSERT_TRUE(QFile::remove(FilePath()));
  EXPECT_FALSE(history.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
  EXPECT_FALSE(QFile::exists(FilePath()));

  // A folder that does not exist gives no file and no error.
  CUsageHistory nowhere;
  nowhere.SetHistoryFolder(m_dir.filePath("missing"));
  EXPECT_FALSE(nowhere.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
}

TEST_F(UsageHistoryTest, RecordTextStaysOnOneLine) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  ASSERT_TRUE(
      history.AddRecord(QString::fromUtf8("S\tA\r\nB\u20ac\u00e9\tP\t"), true, QDate(2024, 3, 3)));
  EXPECT_EQ(Content(), QByteArray("#HISTORY_BEGIN\t\r\n01.03.2024\tS\tA  B?\xe9\tP\t\t\r\n"));
}

TEST_F(UsageHistoryTest, CreateHistoryFileStartsAfresh) {
  CUsageHistory history;
  EXPECT_FALSE(history.CreateHistoryFile());  // no folder yet
  history.SetHistoryFolder(m_dir.path());
  ASSERT_TRUE(history.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
  ASSERT_TRUE(history.CreateHistoryFile());
  EXPECT_EQ(Content(), "#HISTORY_BEGIN\t\r\n");
}

}  // namespace
