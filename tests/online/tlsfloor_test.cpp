// The program itself asks for TLS 1.2 or later, whatever the system's OpenSSL
// would allow.

#include <gtest/gtest.h>

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>

#include "online/emailmessage.h"
#include "online/httpclient.h"
#include "online/smtpsender.h"
#include "testservers.h"

namespace {

// An OpenSSL configuration that still allows TLS 1.0 and 1.1, as older
// systems have it. It takes effect in a process whose OpenSSL has not
// started yet: ctest runs each test in a process of its own.
bool AllowOlderTls(const QTemporaryDir& dir) {
  const QString path = dir.filePath("openssl.cnf");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(
      "openssl_conf = openssl_init\n"
      "[openssl_init]\nssl_conf = ssl_sect\n"
      "[ssl_sect]\nsystem_default = system_default_sect\n"
      "[system_default_sect]\nMinProtocol = TLSv1\nCipherString = DEFAULT:@SECLEVEL=0\n");
  file.close();
  return qputenv("OPENSSL_CONF", QFile::encodeName(path));
}

// TRUE when a client without a floor of its own gets through to `port`.
bool OlderTlsWorksHere(quint16 port) {
  QSslSocket socket;
  QSslConfiguration config = socket.sslConfiguration();
  config.setProtocol(QSsl::AnyProtocol);
  config.setPeerVerifyMode(QSslSocket::VerifyNone);
  socket.setSslConfiguration(config);
  socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
  const bool ok = socket.waitForEncrypted(5000);
  socket.abort();
  return ok;
}

TEST(TlsFloor, OlderProtocolsAreRefusedWhereTheSystemAllowsThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(AllowOlderTls(dir));
  testservers::HttpsServer https(
      [](const testservers::HttpRequest&) { return testservers::Reply(200, "payload"); }, true);
  if (!OlderTlsWorksHere(https.Port()))
    GTEST_SKIP() << "OpenSSL had started before TLS 1.1 could be allowed";
  const int control = https.Requests().size();

  CHttpOptions options;
  options.caFile = testservers::CaFile();
  options.connectTimeoutSeconds = 5;
  const CHttpResult r = CHttpClient(options).Download(https.Base() + "/file", dir.path());
  EXPECT_EQ(r.kind, CHttpResult::Transport);
  EXPECT_EQ(https.Requests().size(), control);  // no request went over TLS 1.1

  testservers::SmtpServer::Script script;
  script.olderTlsOnly = true;
  testservers::SmtpServer smtp(script);
  CEmailMessage message;
  message.fromAddress = "me@example.com";
  message.to = "you@example.com";
  message.body = "Results";
  CBuiltMessage built;
  QString error;
  ASSERT_TRUE(email::BuildMessage(message, built, error));
  CEmailSettings settings;
  settings.host = "127.0.0.1";
  settings.port = smtp.Port();
  CSmtpOptions smtpOptions;
  smtpOptions.caFile = testservers::CaFile();
  smtpOptions.connectTimeoutSeconds = 5;
  smtpOptions.stallTimeoutSeconds = 5;
  smtpOptions.plainToLoopback = false;
  EXPECT_FALSE(CSmtpSender(smtpOptions).Send(settings, built).Ok());
  for (int i = 0; i < 500 && smtp.Sessions().isEmpty(); ++i) QThread::msleep(10);
  ASSERT_EQ(smtp.Sessions().size(), 1);
  EXPECT_TRUE(smtp.Sessions()[0].data.isEmpty());
}

}  // namespace
