/*
 * Drives CHttpClient against a local HTTPS test server whose answer is chosen by request path, and
 * checks the kind, code, body and file of each CHttpResult. A download must leave exactly one file
 * on success and none on any failure. The tests cover redirects, the size cap, cancellation, trust
 * in the server certificate and the overall time limit. Post is checked for the body it sends, how
 * it follows redirects and the codes it reports. Each test builds its own server and client, so no
 * state passes between tests.
 */
#include "online/httpclient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "testservers.h"
#include "testsupport.h"

using testservers::HttpRequest;
using testservers::HttpsServer;
using testservers::Reply;

namespace {

// The 1024-byte default cap sits between /cap, which fits exactly, and /big, which is one byte
// over; the short timeouts keep failing cases from holding up the run.
CHttpOptions TestOptions(qint64 cap = 1024) {
  CHttpOptions options;
  options.caFile = testservers::CaFile();
  options.maxBytes = cap;
  options.connectTimeoutSeconds = 5;
  options.stallTimeoutSeconds = 5;
  return options;
}

// Files the folder holds: a failed download must leave none.
QStringList FilesIn(const QString& folder) {
  // Hidden files are listed too, so a leftover hidden temporary file still counts.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  QTemporaryDir m_dir;
};

// The answers of the test server by path.
QByteArray Route(const QString& base, const HttpRequest& r) {
  const QByteArray b = base.toUtf8();
  if (r.path == "/file") return Reply(200, "payload");
  if (r.path == "/empty") return Reply(200, "");
  if (r.path == "/moved") return Reply(302, "gone", {"location: " + b + "/file"});
  if (r.path == "/moved-twice") return Reply(301, "", {"Location: " + b + "/moved"});
  if (r.path == "/no-location") return Reply(302, "");
  if (r.path == "/bad-location") return Reply(303, "", {"Location: https://[::1"});
  if (r.path == "/plain-location") return Reply(302, "", {"Location: http://127.0.0.1/file"});
  if (r.path == "/secret") return Reply(401, "", {"WWW-Authenticate: Basic realm=\"x\""});
  if (r.path == "/big") return Reply(200, QByteArray(1025, 'x'));
  if (r.path == "/cap") return Reply(200, QByteArray(1024, 'x'));
  // Promises 100 body bytes but sends fewer and closes, which must count as a broken transfer.
  if (r.path == "/short")
    return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly part";
  if (r.path == "/drop") return QByteArray();
  return Reply(404, "missing");
}

TEST_F(HttpClientTest, DownloadAnswersAndCodes) {
  QString base;
  // The handler reads base by reference because the address, with its port, is known only after
  // the server is constructed.
  HttpsServer server([&base](const HttpRequest& r) { return Route(base, r); });
  base = server.Base();
  struct Case {
    const char* url;  // appended to the server's address unless it has a scheme
    CHttpResult::Kind kind;
    uint32_t code;
    QByteArray content;
  };
  // A refused result carries the HTTP status, or a small code when it fails before any usable
  // answer: 1 for an address that cannot be reached or has no usable scheme, 2 for a redirect
  // without Location, 3 for an unparsable Location and 4 for a redirect to plain http.
  const Case cases[] = {
      {"/file", CHttpResult::Success, 0, "payload"},
      {"/empty", CHttpResult::Success, 0, ""},
      {"/moved", CHttpResult::Success, 0, "payload"},   // "location:" in small letters
      {"/moved-twice", CHttpResult::Refused, 302, ""},  // the second redirect's status
      {"/no-location", CHttpResult::Refused, 2, ""},
      {"/bad-location", CHttpResult::Refused, 3, ""},
      {"/plain-location", CHttpResult::Refused, 4, ""},
      {"/secret", CHttpResult::Refused, 401, ""},
      {"/nothing-here", CHttpResult::Refused, 404, ""},
      {"/cap", CHttpResult::Success, 0, QByteArray(1024, 'x')},
      {"/big", CHttpResult::Transport, 0, ""},    // one byte past the cap
      {"/short", CHttpResult::Transport, 0, ""},  // body short of Content-Length
      {"/drop", CHttpResult::Transport, 0, ""},   // connection closed without an answer
      {"http://127.0.0.1:1/file", CHttpResult::Refused, 1, ""},
      {"ftp://127.0.0.1/file", CHttpResult::Refused, 1, ""},
      {"no address at all", CHttpResult::Refused, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    QTemporaryDir folder;
    // Entries with a colon are whole URLs; the rest are appended to the base, so "no address at
    // all" ends up glued to the port number and is refused.
    const QString url = QString::fromLatin1(c.url).contains(u':') ? QString::fromLatin1(c.url)
                                                                  : base + QLatin1String(c.url);
    const CHttpResult r = CHttpClient(TestOptions()).Download(url, folder.path());
    EXPECT_EQ(r.kind, c.kind) << r.errorText.toStdString();
    EXPECT_EQ(r.code, c.code);
    if (c.kind == CHttpResult::Success) {
      // The download gets a name beginning with "qua", not the last part of the URL.
      EXPECT_TRUE(QFileInfo(r.file).fileName().startsWith("qua"));
      EXPECT_EQ(testsupport::ReadAll(r.file), c.content);
      EXPECT_EQ(FilesIn(folder.path()).size(), 1);
    } else {
      EXPECT_TRUE(r.file.isEmpty());
      EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
    }
    if (c.kind == CHttpResult::Transport) {
      EXPECT_EQ(r.Status(), 2u);
      EXPECT_FALSE(r.errorText.isEmpty());
    }
  }
}

TEST_F(HttpClientTest, SchemeIsMatchedWithoutRegardToCase) {
  HttpsServer server([](const HttpRequest&) { return Reply(200, "x"); });
  const QString url = QStringLiteral("HTTPS://127.0.0.1:%1/file").arg(server.Port());
  EXPECT_TRUE(CHttpClient(TestOptions()).Download(url, m_dir.path()).Ok());
}

TEST_F(HttpClientTest, PeerIsVerifiedAgainstTheTrustedCAs) {
  HttpsServer server([](const HttpRequest&) { return Reply(200, "x"); });
  CHttpOptions options = TestOptions();
  options.caFile.clear();  // the system store does not know the test CA
  const CHttpResult r = CHttpClient(options).Download(server.Base() + "/file", m_dir.path());
  EXPECT_EQ(r.kind, CHttpResult::Transport);
  EXPECT_TRUE(FilesIn(m_dir.path()).isEmpty());
  // No request reached the server, so verification failed during the handshake, before anything
  // was sent.
  EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(HttpClientTest, UnwritableFolderFailsWithoutAFile) {
  HttpsServer server([](const HttpRequest&) { return Reply(200, "payload"); });
  const CHttpResult r = CHttpClient(TestOptions())
                            .Download(server.Base() + "/file", m_dir.filePath("no/such/folder"));
  // A folder that does not exist gives a transport failure with a message, not a refused answer.
  EXPECT_EQ(r.kind, CHttpResult::Transport);
  EXPECT_FALSE(r.errorText.isEmpty());
}

TEST_F(HttpClientTest, CancelStopsTheTransferAndRemovesTheFile) {
  HttpsServer server([](const HttpRequest&) { return Reply(200, QByteArray(512 * 1024, 'x')); });
  std::atomic_bool cancel{false};
  // The 1 MiB cap is above the 512 KiB answer, so only the cancel flag can stop this transfer; the
  // progress callback raises it once any bytes arrive.
  CHttpOptions options = TestOptions(1024 * 1024);
  options.cancel = &cancel;
  options.progress = [&cancel](qint64 received, qint64) {
    if (received > 0) cancel = true;
  };
  const CHttpResult r = CHttpClient(options).Download(server.Base() + "/file", m_dir.path());
  EXPECT_EQ(r.kind, CHttpResult::Cancelled);
  EXPECT_TRUE(FilesIn(m_dir.path()).isEmpty());
}

TEST_F(HttpClientTest, PostSendsTheBodyAndReturnsTheAnswer) {
  HttpsServer server([](const HttpRequest& r) { return Reply(200, "echo:" + r.body); });
  // The explicit length keeps the trailing zero byte, so the check fails if the body is cut at the
  // first zero.
  const QByteArray body("a=1&b=2\0", 8);
  const CHttpResult r = CHttpClient(TestOptions()).Post(server.Base() + "/form", body);
  ASSERT_TRUE(r.Ok()) << r.errorText.toStdString();
  EXPECT_EQ(r.body, "echo:" + body);
  const HttpRequest sent = server.Requests().value(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent.body, body);
}

TEST_F(HttpClientTest, PostFollowsARedirectOnlyToTheSameHost) {
  QString base;
  HttpsServer server([&base](const HttpRequest& r) {
    if (r.path.startsWith("/same/"))
      return Reply(r.path.mid(6).toInt(), "", {"Location: " + base.toUtf8() + "/target"});
    if (r.path == "/other")
      return Reply(302, "",
                   {"Location: https://localhost:" + base.section(u':', -1).toUtf8() + "/target"});
    return Reply(200, "taken:" + r.method + ":" + r.body);
  });
  base = server.Base();
  const CHttpClient client(TestOptions());

  // 307 and 308 repeat the POST; the others ask for a GET, which carries no body.
  const struct {
    int status;
    const char* taken;
  } cases[] = {{301, "taken:GET:"},
               {302, "taken:GET:"},
               {303, "taken:GET:"},
               {307, "taken:POST:data"},
               {308, "taken:POST:data"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    const CHttpResult same = client.Post(base + "/same/" + QString::number(c.status), "data");
    ASSERT_TRUE(same.Ok()) << same.errorText.toStdString();
    EXPECT_EQ(same.body, c.taken);
    const HttpRequest followed = server.Requests().last();
    // A redirect followed as GET must carry no Content-Length, while a repeated POST must.
    EXPECT_EQ(followed.Header("Content-Length").isEmpty(), followed.method == "GET");
  }

  const int before = server.Requests().size();
  const CHttpResult other = client.Post(base + "/other", "data");
  EXPECT_EQ(other.kind, CHttpResult::Refused);
  EXPECT_EQ(other.code, 302u);
  EXPECT_EQ(server.Requests().size(), before + 1);  // nothing went to the other host
}

TEST_F(HttpClientTest, DownloadFollowsTemporaryAndPermanentRedirects) {
  QString base;
  HttpsServer server([&base](const HttpRequest& r) {
    if (r.path == "/307") return Reply(307, "", {"Location: " + base.toUtf8() + "/file"});
    if (r.path == "/308") return Reply(308, "", {"Location: " + base.toUtf8() + "/file"});
    return Reply(200, "payload");
  });
  base = server.Base();
  for (const char* path : {"/307", "/308"}) {
    SCOPED_TRACE(path);
    QTemporaryDir folder;
    const CHttpResult r = CHttpClient(TestOptions()).Download(base + path, folder.path());
    ASSERT_TRUE(r.Ok()) << r.errorText.toStdString();
    EXPECT_EQ(testsupport::ReadAll(r.file), "payload");
  }
}

TEST_F(HttpClientTest, ATransferThatNeverStallsStillEndsAtTheTimeLimit) {
  // About ten bytes a second: never a stall, but a dozen seconds in all.
  HttpsServer server([](const HttpRequest&) { return Reply(200, QByteArray(40, 'x')); });
  server.SetTrickle(100);
  CHttpOptions options = TestOptions();
  options.timeLimitSeconds = 2;
  QElapsedTimer clock;
  clock.start();
  const CHttpResult r = CHttpClient(options).Download(server.Base() + "/file", m_dir.path());
  EXPECT_EQ(r.kind, CHttpResult::Transport);
  // Eight seconds leaves slack over the two-second limit while staying far short of the whole
  // trickled transfer.
  EXPECT_LT(clock.elapsed(), 8000);
  EXPECT_TRUE(FilesIn(m_dir.path()).isEmpty());
}

TEST_F(HttpClientTest, PostFailuresGiveTheirCode) {
  HttpsServer server(
      [](const HttpRequest& r) { return r.path == "/secret" ? Reply(401, "") : Reply(500, "OK"); });
  const CHttpClient client(TestOptions());
  EXPECT_EQ(client.Post(server.Base() + "/secret", "x").code, 401u);
  const CHttpResult failed = client.Post(server.Base() + "/error", "x");
  EXPECT_EQ(failed.code, 500u);
  EXPECT_TRUE(failed.body.isEmpty());
  // Nothing listens on port 1, so the POST fails before any answer and reports code 1.
  EXPECT_EQ(client.Post("http://127.0.0.1:1/x", "x").code, 1u);
}

}  // namespace
