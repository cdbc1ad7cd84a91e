/*
 * Drives the online dialogs through their real widgets, with local test servers behind them. Cases
 * covered: sending mail with an attachment over the SMTP test server, and the configuration dialog
 * that opens modally when the host or password is missing. Also covered: the configuration
 * dialog's own checks, and the update-check dialog against the HTTPS test server, through success,
 * Cancel and deletion mid-transfer. Widgets are found by object name. WaitFor keeps the event loop
 * running because the dialogs finish asynchronously. Every test gets a test secret store before it
 * runs and loses it afterwards. The shown messages are checked through the fixture's
 * m_ui.messages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "../onlinefixture.h"
#include "online/secretstore.h"
#include "online/ui/dlgemailconfig.h"
#include "online/ui/dlgsendemail.h"
#include "online/ui/webdownload.h"
#include "online/usagehistory.h"
#include "platform/stringtable.h"
#include "testservers.h"
#include "testsupport.h"

namespace {

// Lets the event loop run until `done` holds or ten seconds passed.
template <class Condition>
bool WaitFor(Condition done) {
  // Each round runs events for at most 20 ms and then sleeps 5 ms. The condition is checked once
  // more at the end, so a condition met in the last round still counts.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

// Returns nullptr when no child has that object name; the tests use the result directly, so the
// names must match the ones the dialogs set.
template <class T>
T* Find(QWidget& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

class OnlineDialogsTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    SetSecretStore(&m_store);
  }
  void TearDown() override {
    SetSecretStore(nullptr);
    OnlineFixture::TearDown();
  }
  // Tests can clear its `available` flag to act as a system without a password store.
  CTestSecretStore m_store;
};

TEST_F(OnlineDialogsTest, SendByEmailDeliversTheAttachment) {
  // A default Script offers STARTTLS and expects user/secret. Setting caFile below makes the
  // client trust the server's test certificate.
  testservers::SmtpServer server({});
  App().WriteProfileString("SMTP Settings", "Host", "127.0.0.1");
  App().WriteProfileInt("SMTP Settings", "Port", server.Port());
  App().WriteProfileString("USER_ADRESS", "EMAIL", "me@example.com");
  const QString attachment = m_dir.filePath("results_12_12_2026.html");
  QFile file(attachment);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<table><tr><td>Main runner</td><td>12</td></tr></table>");
  file.close();

  CDlgSendEmail dialog(nullptr, "Dear customer,\n\nthe results are attached.", "Results Hall 3",
                       attachment, "me@example.com");
  CSmtpOptions options;
  options.caFile = testservers::CaFile();
  dialog.SetSmtpOptions(options);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The attachment field is disabled and the sender field is read-only.
  EXPECT_FALSE(Find<QLineEdit>(dialog, "Files")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(dialog, "From")->isReadOnly());
  // Two addresses separated by "; " become two recipients; the Bcc address is a third.
  QTest::keyClicks(Find<QLineEdit>(dialog, "To"), "a@x.org; b@y.org");
  QTest::keyClicks(Find<QLineEdit>(dialog, "Bcc"), "office@z.org");
  QTest::mouseClick(Find<QPushButton>(dialog, "SendButton"), Qt::LeftButton);

  ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); })) << "the dialog stayed open";
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(m_ui.messages.empty());
  ASSERT_TRUE(WaitFor([&] { return !server.Sessions().isEmpty(); }));
  const testservers::SmtpSession s = server.Sessions()[0];
  // Recipients arrive in angle brackets: the To addresses first, then Bcc.
  EXPECT_EQ(s.recipients, QList<QByteArray>({"<a@x.org>", "<b@y.org>", "<office@z.org>"}));
  EXPECT_TRUE(s.data.contains("Subject: Results Hall 3\r\n"));
  // The body goes out base64-encoded, with its line ends turned into CRLF before encoding.
  EXPECT_TRUE(
      s.data.contains(QByteArray("Dear customer,\r\n\r\nthe results are attached.").toBase64()));
  EXPECT_TRUE(s.data.contains(
      QByteArray("<table><tr><td>Main runner</td><td>12</td></tr></table>").toBase64()));
  // Bcc appears only among the envelope recipients, never in the message text.
  EXPECT_FALSE(s.data.contains("office@z.org"));
}

// With no host set, Send opens the configuration dialog modally. mouseClick returns only once that
// dialog closes, so the singleShot(0) callback runs inside the modal loop.
TEST_F(OnlineDialogsTest, MissingHostAsksForTheSettingsAndKeepsWhatWasTyped) {
  CDlgSendEmail dialog(nullptr, "body", "subject", QString(), "me");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(Find<QLineEdit>(dialog, "To"), "a@x.org");
  bool configurationShown = false;
  // The configuration dialog runs modally: look at it, then cancel it.
  QTimer::singleShot(0, [&] {
    if (auto* config = qobject_cast<CDlgEmailConfig*>(QApplication::activeModalWidget())) {
      configurationShown = true;
      config->reject();
    }
  });
  QTest::mouseClick(Find<QPushButton>(dialog, "SendButton"), Qt::LeftButton);
  EXPECT_TRUE(configurationShown);
  // After the configuration is cancelled, one message is shown and the dialog stays open with what
  // was typed.
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, CStringTable::Load(18582));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Find<QLineEdit>(dialog, "To")->text(), "a@x.org");
}

// No password store: the password is kept in memory for the run only, and a message says so.
TEST_F(OnlineDialogsTest, PasswordWithoutAStoreIsKeptForTheRunAndSaysSo) {
  m_store.available = false;
  CDlgSendEmail dialog(nullptr, "body", "subject", QString(), "me");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  bool filled = false;
  QTimer::singleShot(0, [&] {
    auto* config = qobject_cast<CDlgEmailConfig*>(QApplication::activeModalWidget());
    if (!config) return;
    EXPECT_TRUE(Find<QLineEdit>(*config, "Password")->toolTip().contains("until the program ends"));
    Find<QLineEdit>(*config, "Host")->setText("mail.example.com");
    // Index 2 is AUTH LOGIN, which enables the user name and password fields.
    Find<QComboBox>(*config, "Auth")->setCurrentIndex(2);
    QTest::keyClicks(Find<QLineEdit>(*config, "Username"), "anna");
    QTest::keyClicks(Find<QLineEdit>(*config, "Password"), "secret");
    filled = true;
    config->accept();
  });
  QTest::mouseClick(Find<QPushButton>(dialog, "ConfigureButton"), Qt::LeftButton);
  ASSERT_TRUE(filled);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, CDlgSendEmail::PasswordForRunOnlyText());
  EXPECT_EQ(dialog.Model().settings.password, "secret");
  // Settings loaded later still have the password, yet profile.ini never holds it.
  EXPECT_EQ(CEmailSettings::Load().password, "secret");  // for the rest of the run
  EXPECT_FALSE(testsupport::ReadAll(m_dir.filePath("profile.ini")).contains("secret"));
}

// The host is preset, so only the missing user name can fail the check.
TEST_F(OnlineDialogsTest, ConfigurationDialogChecksTheAccount) {
  CDlgEmailConfig dialog;
  dialog.Model().host = "mail.example.com";
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* auth = Find<QComboBox>(dialog, "Auth");
  auto* user = Find<QLineEdit>(dialog, "Username");
  EXPECT_EQ(auth->currentText(), "None");
  EXPECT_FALSE(user->isEnabled());
  auth->setCurrentIndex(2);  // AUTH LOGIN
  EXPECT_TRUE(user->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(dialog, "Password")->isEnabled());
  // Accepting with an empty user name shows a message and keeps the dialog open.
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "Please specify a valid user name.");
  QTest::keyClicks(user, "anna");
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Model().auth, 2);
  EXPECT_EQ(dialog.Model().username, "anna");
}

// The info file carries only its begin marker and every other path answers "OK". The dialog closes
// by itself when done, with its step bar at 10 and one message.
TEST_F(OnlineDialogsTest, UpdateDialogRunsTheCheckWithItsBars) {
  testservers::HttpsServer server([](const testservers::HttpRequest& r) {
    return r.path == "/infofile2.txt" ? testservers::Reply(200, "#MAIN_DATA_BEGIN\r\n")
                                      : testservers::Reply(200, "OK");
  });
  WriteSetup(server.Base());
  App().WriteProfileString("GENERAL_OPTIONS", "HISTORYACTIVE", "N");
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  CUsageHistory history;
  CWebDownload dialog(nullptr, options, &history);
  dialog.show();
  ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
  EXPECT_EQ(dialog.Outcome(), CProductUpdate::Outcome::UpToDate);
  EXPECT_EQ(Find<QProgressBar>(dialog, "StepBar")->value(), 10);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, CStringTable::Load(32917));
}

// Each answer is delayed 300 ms. Waiting for the first recorded request makes Cancel arrive while
// the worker waits on the server.
TEST_F(OnlineDialogsTest, UpdateDialogCancelStopsTheTransfer) {
  testservers::HttpsServer server([](const testservers::HttpRequest&) {
    QThread::msleep(300);  // a slow server
    return testservers::Reply(200, "#MAIN_DATA_BEGIN\r\n");
  });
  WriteSetup(server.Base());
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  CUsageHistory history;
  CWebDownload dialog(nullptr, options, &history);
  dialog.show();
  ASSERT_TRUE(WaitFor([&] { return !server.Requests().isEmpty(); }));
  dialog.reject();  // Cancel
  ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
  EXPECT_EQ(dialog.Outcome(), CProductUpdate::Outcome::Cancelled);
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(OnlineDialogsTest, UpdateDialogClosedWhileTheCheckRunsDeliversNoEvents) {
  testservers::HttpsServer server([](const testservers::HttpRequest&) {
    QThread::msleep(300);  // a slow server
    return testservers::Reply(200, "#MAIN_DATA_BEGIN\r\n");
  });
  WriteSetup(server.Base());
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  CUsageHistory history;
  // Created with new so it can be deleted at a chosen point while its worker runs.
  auto* dialog = new CWebDownload(nullptr, options, &history);
  dialog->show();
  ASSERT_TRUE(WaitFor([&] { return !server.Requests().isEmpty(); }));

  // The dialog goes while its worker still waits for the server: the worker
  // is stopped and waited for, and no event is delivered meanwhile.
  bool delivered = false;
  QObject probe;
  QMetaObject::invokeMethod(
      &probe, [&] { delivered = true; }, Qt::QueuedConnection);
  // The delete waits for the worker without running the event loop, so the queued probe runs only
  // in processEvents afterwards.
  delete dialog;
  EXPECT_FALSE(delivered);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered);
  EXPECT_TRUE(m_ui.messages.empty());
}

}  // namespace
