/*
 * Tests the online commands: the web-site command opens a market page through a replaceable URL
 * opener, it reports a message instead when no web server is set up, and the usage history is kept
 * in the user's data folder. Each test runs on the OnlineFixture's temporary folder and
 * application object. The URL opener is swapped for a recording lambda and set back to nullptr
 * before any ASSERT. That way the lambda, which holds a reference to a local, never outlives the
 * test.
 */
#include "online/ui/onlinecommands.h"

#include <gtest/gtest.h>

#include <QFile>

#include "../onlinefixture.h"
#include "online/onlineserver.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/commandregistry.h"
#include "testsupport.h"

namespace {

class OnlineCommandsTest : public OnlineFixture {};

// The sample settings name the US market "United States": its users reach the
// US page.
TEST_F(OnlineCommandsTest, WebSiteCommandOpensTheMarketPage) {
  // The opened URL begins with this base, followed by the market page path.
  WriteSetup("https://example.test");
  const QString settings = m_dir.filePath("settings.db");
  // The country name is looked up in the settings database copied from the build, so "United
  // States" gives market=usa.
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/settings.db"), settings));
  App().SetSettingsDataFileName(settings);
  App().SetDatabaseEnabled(true);
  App().WriteProfileString("DATABASE_OPTIONS", "COUNTRY", "United States");
  CCommandTarget target;
  onlinecommands::RegisterCommands(target, nullptr);
  EXPECT_TRUE(target.Handles(32853));
  QList<QUrl> opened;
  // No browser starts; returning true reports the URL as opened.
  online::SetUrlOpener([&opened](const QUrl& url) {
    opened << url;
    return true;
  });
  EXPECT_TRUE(target.Execute(18503));
  online::SetUrlOpener(nullptr);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), "https://example.test/korvandel/redirect.asp?market=usa");
}

// WriteSetup is not called, so no server is known: Execute still returns true but opens nothing
// and shows exactly one message.
TEST_F(OnlineCommandsTest, WebSiteWithoutServerSaysSo) {
  CCommandTarget target;
  onlinecommands::RegisterCommands(target, nullptr);
  bool opened = false;
  // The assignment yields true, so the opener reports success if it is ever reached.
  online::SetUrlOpener([&opened](const QUrl&) { return opened = true; });
  EXPECT_TRUE(target.Execute(18503));
  online::SetUrlOpener(nullptr);
  EXPECT_FALSE(opened);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("No web server is set up")) << Messages()[0].toStdString();
}

TEST_F(OnlineCommandsTest, UsageHistoryLivesInTheDataFolder) {
  onlinecommands::StartUsageHistory();
  const QString file = files::GetUserDataFolder() + "/DATA/temphist.txt";
  EXPECT_EQ(online::ApplicationUsageHistory().GetHistoryFile(), file);
  ASSERT_TRUE(QFile::exists(file));
  onlinecommands::EndUsageHistory();
  // Ending the history appends the run's time record; a run under a minute counts as one minute.
  EXPECT_TRUE(testsupport::ReadAll(file).contains("\tT\t1\t\r\n"));
}

}  // namespace
