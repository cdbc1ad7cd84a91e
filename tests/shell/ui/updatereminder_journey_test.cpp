// The first start with old product data, through the real main window: the
// drawing view brings up the update reminder, and after it the weekly usage
// upload goes to the publisher's server (a test server on 127.0.0.1).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/quantoraapp.h"
#include "online/onlineserver.h"
#include "online/ui/dlgupdateinterval.h"
#include "online/uploadtrigger.h"
#include "platform/uiseam.h"
#include "settings/setupvalues.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "testprogram.h"
#include "testservers.h"
#include "testsupport.h"

namespace {

template <class Condition>
bool WaitFor(Condition done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QTest::qWait(20);
  return done();
}

class UpdateReminderJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    CQuantoraApp::Instance().ResetForTest();
  }
  void TearDown() override {
    online::SetApplicationUploadSetup({}, nullptr);
    CQuantoraApp::Instance().ResetForTest();
  }

  // The build tree's installation key with `server` as the web server.
  void UseServer(const QString& server) {
    QFile built(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/setup.ini"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    QByteArray text = built.readAll();
    text.replace("\nWEBSERVER=\n", "\nWEBSERVER=" + server.toUtf8() + "\n");
    QFile setup(dir.filePath("setup.ini"));
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
    setup.write(text);
    setup.close();
    CQuantoraApp::Instance().SetProfilePaths(dir.filePath("profile.ini"), setup.fileName());
  }

  static void General(const char* key, const QString& value) {
    CQuantoraApp::Instance().WriteProfileString("GENERAL_OPTIONS", key, value);
  }
  // The stored text of a key, "<none>" when there is none.
  static QString General(const ProfileStringKey& key) {
    return CQuantoraApp::Instance().GetProfileString(key, "<none>");
  }
  static QString General(const ProfileIntKey& key) {
    return CQuantoraApp::Instance().GetProfileString(key.section, key.name, "<none>");
  }

  QTemporaryDir dir;
  CScopedRecordingUserInterface ui;
};

TEST_F(UpdateReminderJourney, OldDataShowTheReminderAndTheUsageGoesOut) {
  testservers::HttpsServer server(
      [](const testservers::HttpRequest&) { return testservers::Reply(200, "OK"); });
  UseServer(server.Base());
  CHttpOptions http;
  http.caFile = testservers::CaFile();
  // The routing tables as the kernel gives them: files without a size, here
  // with a default route that is up.
  const testsupport::PipeFile routes(
      dir.filePath("route"),
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
      "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
  const testsupport::PipeFile routes6(dir.filePath("ipv6_route"), "");
  int checks = 0;
  online::SetApplicationUploadSetup(http, [&] {
    // Each pipe serves one reading.
    return ++checks == 1 && online::IsNetworkAvailable(routes.Path(), routes6.Path());
  });

  // Seen before, no start-up menu; the product data and the last upload are
  // both more than 60 days old (the sample data are older still).
  const QString stamp = ReadSetupValue("SETUP", "REINSTALLED");
  General("REINSTALLED", stamp);
  CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU", 0);
  const QDate today = QDate::currentDate();
  const QString old = online::FormatProfileDate(today.addDays(-61));
  General("LASTDATAUPDATE", old);
  General("LASTUPDATECHECK", old);

  // The reminder is modal: "Remind me in one week", then OK.
  QString reminderText;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* reminder = qobject_cast<CDlgUpdateInterval*>(QApplication::activeModalWidget());
    if (!reminder) return;
    answer.stop();
    for (auto* label : reminder->findChildren<QLabel*>()) reminderText += label->text();
    reminder->findChild<QRadioButton*>("Choice2")->click();
    reminder->accept();
  });
  answer.start();

  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  ASSERT_TRUE(WaitFor([&] { return !answer.isActive(); })) << "no reminder came up";
  EXPECT_TRUE(reminderText.contains("more than 60 days old")) << reminderText.toStdString();
  EXPECT_EQ(General(profilekeys::kDataUpdateInterval), "7");
  EXPECT_EQ(General(profilekeys::kLastDataUpdate), online::FormatProfileDate(today));

  // The upload runs off the window's thread; the date follows its success.
  ASSERT_TRUE(WaitFor([&] { return General(profilekeys::kLastUpdateCheck) != old; }));
  EXPECT_EQ(General(profilekeys::kLastUpdateCheck), online::FormatProfileDate(today));
  ASSERT_EQ(server.Requests().size(), 1);
  const testservers::HttpRequest request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, online::kHistoryUploadPath);
  EXPECT_TRUE(request.body.contains("<HISTORY10>"));
  EXPECT_EQ(checks, 1);
  program.MainFrame()->close();
  program.ShutDown();
}

}  // namespace
