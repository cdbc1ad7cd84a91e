/*
 * Tests the usage history. It lives in temphist.txt in a given folder and begins with
 * "#HISTORY_BEGIN\t\r\n". Each record gets a date in front: the first of the month for monthly
 * records, the day itself otherwise. A "\t\r\n" is added at its end. The first group covers
 * creating the file, dating records, the cases that write nothing, keeping text on one line, and
 * starting afresh. The second group builds the XML upload document from the file, merging records
 * and passing over damaged lines. It then encodes that document as Latin-1 with a closing NUL and
 * enforces the size cap. Last, it uploads to the HTTPS test server, where the answer decides
 * whether the sent records are removed.
 */
#include "online/usagehistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "online/httpclient.h"
#include "platform/files.h"
#include "testservers.h"
#include "testsupport.h"

namespace {

class UsageHistoryTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp stops the test if no temporary folder could be made.
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  QString FilePath() const { return m_dir.filePath("temphist.txt"); }
  QByteArray Content() const { return testsupport::ReadAll(FilePath()); }

  QTemporaryDir m_dir;
};

// Setting the folder creates the file with its header when it is missing.
TEST_F(UsageHistoryTest, FolderGivesAFileWithItsHeader) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  EXPECT_EQ(QDir::cleanPath(history.GetHistoryFile()), QDir::cleanPath(FilePath()));
  EXPECT_EQ(Content(), "#HISTORY_BEGIN\t\r\n");
  EXPECT_FALSE(history.IsNewVersionAvailable());

  // An existing file keeps its records.
  ASSERT_TRUE(history.AddRecord("S\tP1\tP\t", true, QDate(2024, 5, 17)));
  // A second object on the same folder leaves the file as it is; the 17.05.2024 monthly record
  // reads 01.05.2024 and keeps its extra "\t\r\n".
  CUsageHistory next;
  next.SetHistoryFolder(m_dir.path());
  EXPECT_TRUE(Content().endsWith("S\tP1\tP\t\t\r\n"));
}

TEST_F(UsageHistoryTest, RecordsAreDatedByMonthOrDay) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  // Monthly: 30.04.2024 becomes 01.04.2024. Daily: 09.02.2024 keeps its day. Lines follow the call
  // order, not date order.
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
  // Dates taken before and after allow for midnight passing during the call.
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
  // Without a folder there is no file, and AddRecord returns false.
  EXPECT_FALSE(early.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));

  // A file removed behind the object's back is not created again.
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  // Once the file is gone, AddRecord fails and does not create it again.
  ASSERT_TRUE(QFile::remove(FilePath()));
  EXPECT_FALSE(history.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
  EXPECT_FALSE(QFile::exists(FilePath()));

  // A folder that does not exist gives no file and no error.
  CUsageHistory nowhere;
  // A missing folder is not created; only AddRecord reports the failure.
  nowhere.SetHistoryFolder(m_dir.filePath("missing"));
  EXPECT_FALSE(nowhere.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
}

TEST_F(UsageHistoryTest, RecordTextStaysOnOneLine) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  // CR and LF each become a space. The euro sign becomes '?', and é is stored as the single byte
  // 0xE9.
  ASSERT_TRUE(
      history.AddRecord(QString::fromUtf8("S\tA\r\nB\u20ac\u00e9\tP\t"), true, QDate(2024, 3, 3)));
  EXPECT_EQ(Content(), QByteArray("#HISTORY_BEGIN\t\r\n01.03.2024\tS\tA  B?\xe9\tP\t\t\r\n"));
}

TEST_F(UsageHistoryTest, CreateHistoryFileStartsAfresh) {
  CUsageHistory history;
  // Fails without a folder; with one, it cuts the file back to its header.
  EXPECT_FALSE(history.CreateHistoryFile());  // no folder yet
  history.SetHistoryFolder(m_dir.path());
  ASSERT_TRUE(history.AddRecord("S\tP\tP\t", true, QDate(2024, 1, 1)));
  ASSERT_TRUE(history.CreateHistoryFile());
  EXPECT_EQ(Content(), "#HISTORY_BEGIN\t\r\n");
}

}  // namespace

// Reading back, the upload document and the upload itself.
namespace {

class HistoryUploadTest : public UsageHistoryTest {
 protected:
  void SetUp() override {
    UsageHistoryTest::SetUp();
    // Each test starts with a file holding only the header.
    m_history.SetHistoryFolder(m_dir.path());
  }
  void Add(const QString& record, bool monthly, const QDate& day) {
    ASSERT_TRUE(m_history.AddRecord(record, monthly, day));
  }
  QString Xml() const { return m_history.BuildHistoryXml(m_user); }

  CHistoryUser m_user{"012340567801234", "ENG", "United Kingdom", "3,0,2,2"};
  CUsageHistory m_history;
};

// Monthly records with the same date, item and kind are counted together: two April PAN1/P give
// C=2. Time records of one day are summed: 5+12+30 = 47 with N=3. Groups come out in the order
// they first appear.
TEST_F(HistoryUploadTest, RecordsAreMergedPerDateItemAndKind) {
  Add("S\tPAN1\tP\t", true, QDate(2024, 4, 3));
  Add("S\tPAN1\tP\t", true, QDate(2024, 4, 30));  // same month: counted
  Add("S\tPAN1\tP\t", true, QDate(2024, 5, 2));   // next month: an item of its own
  Add("S\tPAN1\tG\t", true, QDate(2024, 5, 2));   // another kind
  for (int minutes : {5, 12, 30})
    Add(QStringLiteral("T\t%1").arg(minutes), false, QDate(2024, 5, 9));
  Add("T\t3", false, QDate(2024, 5, 10));
  EXPECT_EQ(Xml(),
            "<?xml version='1.0' encoding='iso-8859-1' ?><HISTORY10><USER>"
            "<NR>012340567801234</NR><LANG>ENG</LANG><MARKET>United Kingdom</MARKET>"
            "<PRGVER>10</PRGVER><BUILDID>3,0,2,2</BUILDID></USER><SYSTEMS>"
            "<SYS><N>PAN1</N><T>P</T><C>2</C><D>01.04.2024</D></SYS>"
            "<SYS><N>PAN1</N><T>P</T><C>1</C><D>01.05.2024</D></SYS>"
            "<SYS><N>PAN1</N><T>G</T><C>1</C><D>01.05.2024</D></SYS></SYSTEMS><TIMES>"
            "<TIM><M>47</M><N>3</N><D>09.05.2024</D></TIM>"
            "<TIM><M>3</M><N>1</N><D>10.05.2024</D></TIM></TIMES></HISTORY10>");
}

// These lines follow the header, and only the last one survives, with 7.9 cut to 7.
TEST_F(HistoryUploadTest, DamagedLinesArePassedOver) {
  QFile file(FilePath());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(
      "31.02.2024\tS\tX\tP\t\t\r\n"  // no such day
      "garbage\r\n"
      "01.03.2024\tT\tmany\t\r\n"   // minutes that are no number
      "01.03.2024\tS\t\tP\t\t\r\n"  // no item number
      "01.03.2024\tQ\tX\t\r\n"      // unknown kind
      "01.03.2024\tT\t7.9\t\r\n");  // cut to 7
  file.close();
  const QString xml = Xml();
  EXPECT_TRUE(xml.contains("<SYSTEMS></SYSTEMS>"));
  EXPECT_TRUE(xml.contains("<TIMES><TIM><M>7</M><N>1</N><D>01.03.2024</D></TIM></TIMES>"));
}

// Three records of 1000000000 minutes would sum to 3000000000, beyond an int. M stays at
// 1000000000 while N still counts 3.
TEST_F(HistoryUploadTest, ADaysMinutesStopAtTheMostOneRecordMayHold) {
  for (int i = 0; i < 3; ++i) Add("T\t1000000000", false, QDate(2024, 5, 9));
  Add("T\t2", false, QDate(2024, 5, 10));
  EXPECT_TRUE(
      Xml().contains("<TIMES><TIM><M>1000000000</M><N>3</N><D>09.05.2024</D></TIM>"
                     "<TIM><M>2</M><N>1</N><D>10.05.2024</D></TIM></TIMES>"));
}

// Without the header no line is read, even a valid one.
TEST_F(HistoryUploadTest, FileWithoutHeaderGivesEmptyLists) {
  QFile file(FilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("01.03.2024\tS\tX\tP\t\t\r\n");
  file.close();
  EXPECT_TRUE(Xml().endsWith("<SYSTEMS></SYSTEMS><TIMES></TIMES></HISTORY10>"));
}

// The five XML characters are escaped. Characters beyond Latin-1 become numeric references (euro
// gives &#8364;), and CR becomes a space. EncodeBody writes one byte per character plus a NUL, so
// ø is the byte 0xF8.
TEST_F(HistoryUploadTest, ElementTextIsEscapedAndTheBodyIsLatin1) {
  Add(QString::fromUtf8("S\tA<&>\"'\u00e9\u20ac\tP\t"), true, QDate(2024, 3, 3));
  m_user.market = QString::fromUtf8("S\u00f8r & Co");
  const QString xml = Xml();
  EXPECT_TRUE(xml.contains("<MARKET>S\u00f8r &amp; Co</MARKET>"));
  // The history file holds single bytes: the euro sign was stored as '?'.
  EXPECT_TRUE(xml.contains(QString::fromUtf8("<N>A&lt;&amp;&gt;&quot;&apos;\u00e9?</N>")));
  EXPECT_EQ(EscapeXmlText(QString::fromUtf8("\u20ac\r")), "&#8364; ");
  const QByteArray body = CUsageHistory::EncodeBody(xml);
  EXPECT_EQ(body.size(), xml.size() + 1);  // n characters, n + 1 bytes
  EXPECT_EQ(body.back(), '\0');
  EXPECT_TRUE(body.contains("S\xf8r"));
}

// Minutes are whole minutes plus one: 0 and 59 seconds give 1, 60 gives 2, and 3570 gives 59+1 =
// 60. Each case starts from an empty file.
TEST_F(HistoryUploadTest, RunTimeCountsWholeMinutesPlusOne) {
  const struct {
    std::time_t seconds;
    const char* minutes;
  } cases[] = {{0, "1"}, {10, "1"}, {59, "1"}, {60, "2"}, {59 * 60 + 30, "60"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(m_history.CreateHistoryFile());
    ASSERT_TRUE(m_history.AddTimeRecord(1000, 1000 + c.seconds, QDate(2024, 5, 9)));
    EXPECT_EQ(Content(), QByteArray("#HISTORY_BEGIN\t\r\n09.05.2024\tT\t") + c.minutes + "\t\r\n");
  }
}

// The destructor of a run shorter than a minute writes a time record of one minute.
TEST_F(HistoryUploadTest, DestructorWritesTheTimeRecordOfTheRun) {
  {
    CUsageHistory run;
    run.SetHistoryFolder(m_dir.path());
  }
  EXPECT_TRUE(Content().contains("\tT\t1\t\r\n"));
}

TEST_F(HistoryUploadTest, FileIsCapped) {
  // A file a few bytes short of the cap takes no further line.
  QByteArray content = "#HISTORY_BEGIN\t\r\n";
  const QByteArray line = "01.01.2024\tS\tPAN1\tP\t\t\r\n";
  while (content.size() + line.size() <= CUsageHistory::kMaxFileSize - 20) content += line;
  ASSERT_TRUE(files::WriteFileAtomic(FilePath(), content));
  EXPECT_TRUE(m_history.AddRecord("T\t1", false, QDate(2024, 1, 1)));  // 17 bytes still fit
  EXPECT_FALSE(m_history.AddRecord("S\tPAN1\tP\t", true, QDate(2024, 1, 1)));
  EXPECT_LE(QFileInfo(FilePath()).size(), CUsageHistory::kMaxFileSize);
  // Starting the file afresh makes room again.
  ASSERT_TRUE(m_history.ResetHistoryFile());
  EXPECT_TRUE(m_history.AddRecord("S\tPAN1\tP\t", true, QDate(2024, 1, 1)));
}

TEST_F(HistoryUploadTest, ServerAnswerDecidesWhetherTheRecordsGo) {
  const struct {
    int status;
    QByteArray answer;
    bool accepted;
  } cases[] = {
      {200, "OK", true},      {200, QByteArray(" OK\r\n\0", 6), true},
      {200, "NOT OK", false}, {200, "<b>OK</b>", false},
      {200, "ok", false},     {200, "", false},
      {500, "OK", false},     {302, "OK", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    ASSERT_TRUE(m_history.CreateHistoryFile());
    Add("S\tPAN1\tP\t", true, QDate(2024, 4, 3));
    const QByteArray before = Content();
    // The expected body is built before the upload, because an accepted upload empties the file.
    const QByteArray expected = CUsageHistory::EncodeBody(m_history.BuildHistoryXml(m_user));
    testservers::HttpsServer server(
        [&c](const testservers::HttpRequest&) { return testservers::Reply(c.status, c.answer); });
    CHttpOptions options;
    options.caFile = testservers::CaFile();
    EXPECT_EQ(m_history.Upload(CHttpClient(options), server.Base() + "/korvandel/hist/savehist.asp",
                               m_user),
              c.accepted);
    // Acceptance leaves just the header; refusal leaves the file unchanged.
    EXPECT_EQ(Content(), c.accepted ? QByteArray("#HISTORY_BEGIN\t\r\n") : before);
    const testservers::HttpRequest sent = server.Requests().value(0);
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.body, expected);
    EXPECT_TRUE(sent.body.startsWith("<?xml version='1.0' encoding='iso-8859-1' ?>"));
    // The body ends in the NUL added by EncodeBody: 12 characters plus the NUL make 13 bytes.
    EXPECT_TRUE(sent.body.endsWith(QByteArray("</HISTORY10>\0", 13)));
  }
}

TEST_F(HistoryUploadTest, RecordAddedDuringTheUploadStays) {
  Add("S\tPAN1\tP\t", true, QDate(2024, 4, 3));
  // This handler runs on the server thread while Upload waits for the answer.
  testservers::HttpsServer server([this](const testservers::HttpRequest&) {
    // The user confirms a product while the upload waits for its answer.
    m_history.AddRecord("S\tLATE\tC\t", true, QDate(2024, 4, 4));
    return testservers::Reply(200, "OK");
  });
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  ASSERT_TRUE(m_history.Upload(CHttpClient(options), server.Base() + "/upload", m_user));
  // Only the records that were sent are removed; the late record stays, dated 01.04.2024 as a
  // monthly record.
  EXPECT_EQ(Content(), "#HISTORY_BEGIN\t\r\n01.04.2024\tS\tLATE\tC\t\t\r\n");
}

}  // namespace
