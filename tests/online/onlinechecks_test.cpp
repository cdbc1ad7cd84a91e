/*
 * Checks the online helpers one behaviour at a time: network detection from route tables, the
 * weekly upload decision, the market page address for a country, the data-update reminder and what
 * its choices write, the usage identifier, and when the weekly upload actually sends. Tests built
 * on OnlineFixture share its profile and temporary folder, and set the server address with
 * WriteSetup before calling code that needs it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "online/dlgupdateintervalmodel.h"
#include "online/onlineserver.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "onlinefixture.h"
#include "platform/profile.h"
#include "testservers.h"
#include "testsupport.h"

namespace {

using online::DecideUpload;
using online::UploadDecision;

TEST(NetworkAvailable, ADefaultRouteThatIsUpCounts) {
  QTemporaryDir dir;
  const QString v4 = dir.filePath("route"), v6 = dir.filePath("ipv6_route");
  auto write = [](const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  const QByteArray header =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  // Thirty-two zero hex digits, the width of an IPv6 address field in that table.
  const QByteArray zero6(32, '0');
  // Only an up default route counts: the IPv4 down case differs from the first only in flags 0002
  // instead of 0003, a subnet route does not count, and neither does the IPv6 unreachable entry on
  // lo.
  const struct {
    const char* what;
    QByteArray ipv4;
    QByteArray ipv6;
    bool online;
  } cases[] = {
      {"IPv4 default", header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
       "", true},
      {"IPv4 subnet only",
       header + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", "", false},
      {"IPv4 default down",
       header + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", "", false},
      {"IPv6 default", header,
       zero6 + " 00 " + zero6 +
           " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth0\n",
       true},
      {"IPv6 unreachable on lo", header,
       zero6 + " 00 " + zero6 + " 00 " + zero6 + " ffffffff 00000001 00000000 00200200       lo\n",
       false},
      {"no tables", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(v4, c.ipv4);
    write(v6, c.ipv6);
    EXPECT_EQ(online::IsNetworkAvailable(v4, v6), c.online);
    // The kernel's tables have no size and report their end only once read.
    const testsupport::PipeFile pipe4(dir.filePath("pipe"), c.ipv4);
    const testsupport::PipeFile pipe6(dir.filePath("ipv6_pipe"), c.ipv6);
    EXPECT_EQ(online::IsNetworkAvailable(pipe4.Path(), pipe6.Path()), c.online) << "as a pipe";
  }
  // Missing tables mean offline, not an error.
  EXPECT_FALSE(online::IsNetworkAvailable(dir.filePath("none"), dir.filePath("none6")));
}

TEST(UploadDecision, WeeklyTrigger) {
  // Seven days after the last check is due and six is not; an empty, impossible or unreadable last
  // value asks for today to be set instead of an upload; an unpadded day and month still parse;
  // and only an uppercase Y switches the trigger on.
  const QDateTime now(QDate(2024, 5, 20), QTime(10, 0));
  const struct {
    const char* active;
    const char* last;
    UploadDecision expected;
  } cases[] = {
      {"Y", "", UploadDecision::SetToday},
      {"Y", "31.02.2024", UploadDecision::SetToday},  // unreadable counts as empty
      {"Y", "yesterday", UploadDecision::SetToday},
      {"Y", "14.05.2024", UploadDecision::NotDue},  // six days
      {"Y", "13.05.2024", UploadDecision::Due},     // seven days
      {"Y", "1.1.2020", UploadDecision::Due},
      {"N", "01.01.2020", UploadDecision::Off},
      {"y", "01.01.2020", UploadDecision::Off},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.active) + " " + c.last);
    EXPECT_EQ(DecideUpload(c.active, c.last, now), c.expected);
  }
}

class OnlineChecksTest : public OnlineFixture {};

TEST_F(OnlineChecksTest, MarketPageOnTheServer) {
  // The trailing slash here and its absence in the next test give the same page address, so the
  // join never doubles the slash; only US, CA and MX lead to usa, while lower case or unknown
  // codes fall to europe.
  WriteSetup("https://example.test/");
  const struct {
    const char* code;
    const char* market;
  } cases[] = {{"US", "usa"},    {"CA", "usa"},  {"MX", "usa"},    {"GB", "europe"},
               {"NL", "europe"}, {"", "europe"}, {"us", "europe"}, {"XX", "europe"}};
  for (const auto& c : cases)
    EXPECT_EQ(online::MarketPageUrlForCode(c.code),
              QStringLiteral("https://example.test/korvandel/redirect.asp?market=") + c.market)
        << c.code;
  WriteSetup(QString());
  EXPECT_TRUE(online::MarketPageUrlForCode("US").isEmpty());  // no server: nothing to open
}

// The market follows the data group's country code, whatever its name: the
// sample settings call the US market "United States" and Mexico "México".
TEST_F(OnlineChecksTest, MarketPageOfADataGroupGoesByItsCountryCode) {
  WriteSetup("https://example.test");
  const QString settings = m_dir.filePath("settings.db");
  // The built settings database is copied into the test folder and enabled, so country names are
  // looked up in it for their codes; a name it does not hold, such as USA, falls to europe.
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/settings.db"), settings));
  App().SetSettingsDataFileName(settings);
  App().SetDatabaseEnabled(true);
  const QString page = QStringLiteral("https://example.test/korvandel/redirect.asp?market=");
  const struct {
    const char* country;
    const char* market;
  } cases[] = {{"United States", "usa"},     {"Canada", "usa"},       {"México", "usa"},
               {"United Kingdom", "europe"}, {"Nederland", "europe"}, {"USA", "europe"}};
  for (const auto& c : cases)
    EXPECT_EQ(online::MarketPageUrl(QString::fromUtf8(c.country)), page + c.market) << c.country;
}

TEST_F(OnlineChecksTest, ReminderNamesTheIntervalAndAppliesTheChoice) {
  // With no interval stored the message names 60 days.
  EXPECT_EQ(CDlgUpdateIntervalModel().MessageText(),
            "Your product data is more than 60 days old. Would you like to check the Internet for "
            "a new version?");
  const QDate today(2024, 5, 20);
  const struct {
    int choice;
    const char* interval;
    bool updateRuns;
  } cases[] = {{CDlgUpdateIntervalModel::Tomorrow, "1", false},
               {CDlgUpdateIntervalModel::OneWeek, "7", false},
               {CDlgUpdateIntervalModel::OneMonth, "30", false},
               {CDlgUpdateIntervalModel::CheckNow, "<none>", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    App().Profile();  // reopen after the previous case
    App().WriteProfileString("GENERAL_OPTIONS", "LASTDATAUPDATE", "");
    App().Profile().Remove("GENERAL_OPTIONS", "INTERVALDATAUPDATE");
    bool ran = false;
    CDlgUpdateIntervalModel().Apply(
        c.choice, [&ran] { ran = true; }, today);
    EXPECT_EQ(ran, c.updateRuns);
    EXPECT_EQ(General(profilekeys::kDataUpdateInterval), c.interval);
    EXPECT_EQ(General(profilekeys::kLastDataUpdate), "20.05.2024");
  }
  // A stored interval replaces the 60 days in the message.
  App().WriteProfileInt("GENERAL_OPTIONS", "INTERVALDATAUPDATE", 7);
  EXPECT_TRUE(CDlgUpdateIntervalModel().MessageText().contains("more than 7 days"));
}

TEST_F(OnlineChecksTest, EmptyIdentifierIsFilledBeforeTheUpload) {
  const CHistoryUser user = CUsageHistory::CurrentUser();
  // Fifteen digits, stored in the profile on first use and returned unchanged afterwards.
  EXPECT_EQ(user.number.size(), 15);
  EXPECT_EQ(user.number.toStdString().find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(General(profilekeys::kIdentNumber), user.number);
  EXPECT_EQ(user.language, "ENG");
  EXPECT_EQ(user.market, "United Kingdom");
  EXPECT_EQ(CUsageHistory::CurrentUser().number, user.number);  // made once
}

TEST_F(OnlineChecksTest, WeeklyUploadRunsWhenDueAndOnline) {
  testservers::HttpsServer server(
      [](const testservers::HttpRequest&) { return testservers::Reply(200, "OK"); });
  WriteSetup(server.Base());
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  const QDateTime now(QDate(2024, 5, 20), QTime(10, 0));
  // The online check is a callback, so each call can act as online or offline.
  auto run = [&](bool online) {
    return online::UploadUsageHistoryIfDue(
        history, options, now, [online] { return online; }, true);
  };

  EXPECT_EQ(run(true), UploadDecision::SetToday);  // the first upload waits a week
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), "20.05.2024");
  // Backdating the last check drives the decision: six days is not due, seven is.
  App().WriteProfileString("GENERAL_OPTIONS", "LASTUPDATECHECK", "14.05.2024");
  EXPECT_EQ(run(true), UploadDecision::NotDue);
  App().WriteProfileString("GENERAL_OPTIONS", "LASTUPDATECHECK", "13.05.2024");
  EXPECT_EQ(run(false), UploadDecision::Due);  // offline: nothing sent
  EXPECT_TRUE(server.Requests().isEmpty());
  // Offline, a due upload sends nothing and keeps the old date, so the next online call is still
  // due; that call sends one request and stamps today.
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), "13.05.2024");
  EXPECT_EQ(run(true), UploadDecision::Due);
  EXPECT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), "20.05.2024");
}

TEST_F(OnlineChecksTest, WeeklyUploadNeedsAServer) {
  CUsageHistory history;
  history.SetHistoryFolder(m_dir.path());
  App().WriteProfileString("GENERAL_OPTIONS", "LASTUPDATECHECK", "01.01.2020");
  bool asked = false;
  online::UploadUsageHistoryIfDue(
      history, CHttpOptions(), QDateTime::currentDateTime(), [&asked] { return asked = true; },
      true);
  // With no server set up the upload stops before asking about the network, and the old date
  // stays.
  EXPECT_FALSE(asked);
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), "01.01.2020");
}

}  // namespace
