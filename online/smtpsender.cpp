#include "online/smtpsender.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "online/curlglobal.h"

namespace {

struct Upload {
  const QByteArray* data = nullptr;
  qsizetype offset = 0;
  const std::atomic_bool* cancel = nullptr;
  QByteArray lastResponse;
  QByteArray lastRefusal;  // the last answer that refused a step (4xx, 5xx)
  bool smtpUtf8 = false;   // the server offered SMTPUTF8
  std::mutex socketLock;   // guards `socket` against the connection watch
  curl_socket_t socket = CURL_SOCKET_BAD;
};

// Cancel ends the transfer at once, in whatever phase libcurl waits (the
// goodbye to the server during clean-up included), and the goodbye itself
// waits no longer than its own short limit: libcurl would wait the stall
// limit once more for the answer to QUIT, as its clean-up sends it with the
// time-outs the connection was made with. A thread of its own watches both
// and shuts the connection down.
class ConnectionWatch {
 public:
  explicit ConnectionWatch(Upload& upload) : m_upload(upload) {
    m_thread = std::thread([this] { watch(); });
  }
  ~ConnectionWatch() {
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

  // The exchange is over: what remains (QUIT and its answer) ends after
  // `seconds` at the latest.
  void StartGoodbye(int seconds) {
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_goodbyeEnd = std::chrono::steady_clock::now() + std::chrono::seconds(std::max(1, seconds));
    }
    m_wake.notify_all();
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop) {
      const bool cancelled = m_upload.cancel && m_upload.cancel->load();
      const bool goodbyeOver = m_goodbyeEnd && std::chrono::steady_clock::now() >= *m_goodbyeEnd;
      if (cancelled || goodbyeOver) {
        std::lock_guard<std::mutex> socket(m_upload.socketLock);
        if (m_upload.socket != CURL_SOCKET_BAD) ::shutdown(m_upload.socket, SHUT_RDWR);
      }
      m_wake.wait_for(lock, std::chrono::milliseconds(50));
    }
  }

  Upload& m_upload;
  std::mutex m_lock;
  std::condition_variable m_wake;
  bool m_stop = false;
  std::optional<std::chrono::steady_clock::time_point> m_goodbyeEnd;
  std::thread m_thread;
};

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  const qsizetype room = static_cast<qsizetype>(size * count);
  const qsizetype n = std::min(room, u->data->size() - u->offset);
  memcpy(buffer, u->data->constData() + u->offset, static_cast<size_t>(n));
  u->offset += n;
  return static_cast<size_t>(n);
}

// Keeps the server's last answer. Only what the server sends is looked at:
// nothing this side sends (the credentials among it) is kept or logged.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_IN) return 0;
  auto* u = static_cast<Upload*>(user);
  for (const QByteArray& part : QByteArray(data, static_cast<qsizetype>(size)).split('\n')) {
    const QByteArray line = part.trimmed();
    if (line.isEmpty()) continue;
    u->lastResponse = line;
    if (line.startsWith('4') || line.startsWith('5')) u->lastRefusal = line;
    if (line.size() > 4 && line.startsWith("250") && line.mid(4).trimmed().toUpper() == "SMTPUTF8")
      u->smtpUtf8 = true;
  }
  return 0;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* u = static_cast<Upload*>(user);
  return u->cancel && u->cancel->load() ? 1 : 0;
}

curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  auto* u = static_cast<Upload*>(user);
  const curl_socket_t s =
      ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (s < 0) return CURL_SOCKET_BAD;
  std::lock_guard<std::mutex> lock(u->socketLock);
  u->socket = s;
  // Cancelled while connecting: the new connection goes nowhere.
  if (u->cancel && u->cancel->load()) ::shutdown(s, SHUT_RDWR);
  return s;
}

int OnCloseSocket(void* user, curl_socket_t s) {
  auto* u = static_cast<Upload*>(user);
  std::lock_guard<std::mutex> lock(u->socketLock);
  if (u->socket == s) u->socket = CURL_SOCKET_BAD;
  return ::close(s);
}

struct CurlDeleter {
  void operator()(CURL* c) const { online::curl::EasyCleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { online::curl::SlistFreeAll(l); }
};

bool StartsWithRefusal(const QByteArray& response) {
  return response.size() >= 3 && (response[0] == '4' || response[0] == '5') &&
         std::isdigit(static_cast<unsigned char>(response[1])) &&
         std::isdigit(static_cast<unsigned char>(response[2]));
}

}  // namespace

int32_t CSmtpSender::ResultCode(int facility, int number) {
  const uint32_t code = 0x80000000u | (static_cast<uint32_t>(facility & 0x1FFF) << 16) |
                        (static_cast<uint32_t>(number) & 0xFFFFu);
  return static_cast<int32_t>(code);
}

bool CSmtpSender::IsLocalRelay(const QString& host) {
  const QString h = host.trimmed();
  if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QByteArray text = h.toLatin1();
  in_addr v4{};
  if (::inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  // An IPv4 address written as IPv6 (::ffff:127.0.0.1).
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

namespace {

// A host name is one word; anything else could smuggle a path or options
// into the address.
bool IsHostName(const QString& host) {
  return !host.isEmpty() && !host.contains(QLatin1Char('/')) && !host.contains(QLatin1Char('@')) &&
         !host.contains(QLatin1Char(' ')) && !host.contains(QLatin1Char('?')) &&
         !host.contains(QLatin1Char('#'));
}

bool IsIpv6Address(const QString& host) {
  in6_addr address{};
  return ::inet_pton(AF_INET6, host.toLatin1().constData(), &address) == 1;
}

// What one connection needs beside the handle; it outlives the transfer.
struct Connection {
  QByteArray url, ca, username, password, interfaceText;
};

// The options every connection to the server shares: address, TLS, time
// limits, account, local address and the callbacks.
void Configure(CURL* c, const CSmtpOptions& options, const CEmailSettings& settings,
               Connection& conn, Upload& upload, char* errorBuffer) {
  const QString host = settings.host.trimmed();
  const bool implicitTls = settings.port == 465;
  const QString hostPart = IsIpv6Address(host) ? u'[' + host + u']' : host;
  conn.url = QStringLiteral("%1://%2:%3")
                 .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), hostPart)
                 .arg(settings.port)
                 .toUtf8();
  online::curl::EasySetopt(c, CURLOPT_URL, conn.url.constData());
  online::curl::EasySetopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  online::curl::EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
  online::curl::EasySetopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  online::ApplyTlsPolicy(c);
  conn.ca = QFile::encodeName(options.caFile);
  if (!options.caFile.isEmpty()) online::curl::EasySetopt(c, CURLOPT_CAINFO, conn.ca.constData());
  online::curl::EasySetopt(c, CURLOPT_CONNECTTIMEOUT,
                           static_cast<long>(options.connectTimeoutSeconds));
  // A server that stops answering is given up after the stall limit, in
  // every phase: the low-speed check covers the transfer of the message,
  // the response time-out each answer (the one to the end of the message
  // among them; the answer to QUIT has a limit of its own).
  online::curl::EasySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  online::curl::EasySetopt(c, CURLOPT_LOW_SPEED_TIME,
                           static_cast<long>(options.stallTimeoutSeconds));
  online::curl::EasySetopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                           static_cast<long>(options.stallTimeoutSeconds));

  conn.username = settings.username.toUtf8();
  conn.password = settings.password.toUtf8();
  // The message travels encrypted, with or without an account; only a relay
  // on this computer may take it in the clear, and never credentials.
  const bool clearAllowed =
      settings.auth == 0 && options.plainToLoopback && CSmtpSender::IsLocalRelay(settings.host);
  online::curl::EasySetopt(c, CURLOPT_USE_SSL,
                           static_cast<long>(clearAllowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (settings.auth != 0) {
    online::curl::EasySetopt(c, CURLOPT_USERNAME, conn.username.constData());
    online::curl::EasySetopt(c, CURLOPT_PASSWORD, conn.password.constData());
    const char* mechanism = settings.auth == 1   ? "AUTH=CRAM-MD5"
                            : settings.auth == 2 ? "AUTH=LOGIN"
                                                 : "AUTH=PLAIN";
    online::curl::EasySetopt(c, CURLOPT_LOGIN_OPTIONS, mechanism);
  }
  const QByteArray bind = settings.BindAddress().toUtf8();
  conn.interfaceText = "host!" + bind;
  if (!bind.isEmpty())
    online::curl::EasySetopt(c, CURLOPT_INTERFACE, conn.interfaceText.constData());

  online::curl::EasySetopt(c, CURLOPT_VERBOSE, 1L);
  online::curl::EasySetopt(c, CURLOPT_DEBUGFUNCTION, &OnDebug);
  online::curl::EasySetopt(c, CURLOPT_DEBUGDATA, &upload);
  online::curl::EasySetopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  online::curl::EasySetopt(c, CURLOPT_XFERINFODATA, &upload);
  online::curl::EasySetopt(c, CURLOPT_NOPROGRESS, 0L);
  online::curl::EasySetopt(c, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
  online::curl::EasySetopt(c, CURLOPT_OPENSOCKETDATA, &upload);
  online::curl::EasySetopt(c, CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
  online::curl::EasySetopt(c, CURLOPT_CLOSESOCKETDATA, &upload);
}

CSmtpResult Refusal(CSmtpResult::Kind kind, int32_t code, const QString& text) {
  CSmtpResult result;
  result.kind = kind;
  result.code = code;
  result.text = text;
  return result;
}

// What failed, in the user's words; libcurl's own text goes to the log.
// `refused`: the server answered a step with a refusal (4xx, 5xx).
QString FailureInUsersWords(CURLcode rc, bool refused) {
  switch (rc) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
      return QCoreApplication::translate(
          "CSmtpSender", "The server did not accept the user name or the password.");
    case CURLE_USE_SSL_FAILED:
      return QCoreApplication::translate(
          "CSmtpSender", "The server offers no encrypted connection, which the message needs.");
    case CURLE_WEIRD_SERVER_REPLY:
      return refused ? QCoreApplication::translate("CSmtpSender", "The server refused to go on.")
                     : QCoreApplication::translate("CSmtpSender",
                                                   "The server's answer could not be understood.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return QCoreApplication::translate("CSmtpSender", "The SMTP server could not be found.");
    case CURLE_COULDNT_CONNECT:
      return QCoreApplication::translate("CSmtpSender", "The SMTP server could not be reached.");
    case CURLE_INTERFACE_FAILED:
      return QCoreApplication::translate(
          "CSmtpSender", "The local address to send from (Bind To) cannot be used.");
    case CURLE_OPERATION_TIMEDOUT:
      return QCoreApplication::translate("CSmtpSender", "The SMTP server stopped answering.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return QCoreApplication::translate("CSmtpSender",
                                         "No secure connection to the server could be made.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_GOT_NOTHING:
      return refused ? QCoreApplication::translate("CSmtpSender", "The server refused the message.")
                     : QCoreApplication::translate("CSmtpSender",
                                                   "The connection to the server broke off.");
    default:
      return QCoreApplication::translate("CSmtpSender", "The message could not be sent.");
  }
}

// The result of a finished transfer.
CSmtpResult Outcome(CURLcode rc, const Upload& upload, const char* errorBuffer) {
  CSmtpResult result;
  if (rc == CURLE_OK) return result;

  // The answer that refused a step, rather than the farewell after it.
  result.response =
      QString::fromUtf8(upload.lastRefusal.isEmpty() ? upload.lastResponse : upload.lastRefusal);
  result.detail =
      QString::fromLocal8Bit(errorBuffer[0] ? errorBuffer : online::curl::EasyStrerror(rc));
  if (rc == CURLE_ABORTED_BY_CALLBACK && upload.cancel && upload.cancel->load()) {
    result.kind = CSmtpResult::Cancelled;
    return result;
  }
  const bool refusedStep =
      rc == CURLE_LOGIN_DENIED || rc == CURLE_USE_SSL_FAILED || rc == CURLE_AUTH_ERROR ||
      rc == CURLE_WEIRD_SERVER_REPLY ||
      ((rc == CURLE_SEND_ERROR || rc == CURLE_RECV_ERROR || rc == CURLE_REMOTE_ACCESS_DENIED) &&
       StartsWithRefusal(upload.lastRefusal));
  const QString text = FailureInUsersWords(rc, StartsWithRefusal(upload.lastRefusal));
  if (refusedStep) {
    result.kind = CSmtpResult::Protocol;
    result.code = CSmtpSender::ResultCode(4, 0x200 + rc);
    // The server's own answer says more than any summary of it.
    result.text = result.response.isEmpty()
                      ? text
                      : QCoreApplication::translate("CSmtpSender", "%1 (server: %2)")
                            .arg(text, result.response);
  } else {
    result.kind = CSmtpResult::System;
    result.code = CSmtpSender::ResultCode(7, rc);
    result.text = text;
    // Nothing the server said belongs to a connection that never came about.
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
        rc == CURLE_INTERFACE_FAILED || rc == CURLE_OPERATION_TIMEDOUT)
      result.response.clear();
  }
  return result;
}

}  // namespace

CSmtpResult CSmtpSender::Probe(const CEmailSettings& settings, bool& smtpUtf8) const {
  smtpUtf8 = false;
  online::EnsureCurlInitialised();
  if (!IsHostName(settings.host.trimmed()))
    return Refusal(CSmtpResult::System, ResultCode(7, 0x2AF9),
                   QStringLiteral("The SMTP host \"%1\" is not a valid host name.")
                       .arg(settings.host.trimmed()));
  // What the callbacks use outlives the handle, whose clean-up still talks
  // to the server.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Upload upload;
  upload.cancel = m_options.cancel;
  Connection conn;
  ConnectionWatch watch(upload);
  std::unique_ptr<CURL, CurlDeleter> curl(online::curl::EasyInit());
  if (!curl)
    return Refusal(CSmtpResult::System, ResultCode(7, CURLE_FAILED_INIT),
                   QStringLiteral("The connection could not be set up."));
  Configure(curl.get(), m_options, settings, conn, upload, errorBuffer);
  // Greeting, EHLO, STARTTLS and login, then QUIT.
  online::curl::EasySetopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
  const CURLcode rc = online::curl::EasyPerform(curl.get());
  watch.StartGoodbye(m_options.goodbyeTimeoutSeconds);
  CSmtpResult result = Outcome(rc, upload, errorBuffer);
  smtpUtf8 = result.Ok() && upload.smtpUtf8;
  return result;
}

CSmtpResult CSmtpSender::Send(const CEmailSettings& settings, const CBuiltMessage& message) const {
  online::EnsureCurlInitialised();
  const QString host = settings.host.trimmed();
  if (!IsHostName(host))
    return Refusal(CSmtpResult::System, ResultCode(7, 0x2AF9),
                   QStringLiteral("The SMTP host \"%1\" is not a valid host name.").arg(host));
  // What the callbacks use outlives the handle, whose clean-up still talks
  // to the server.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Upload upload;
  upload.data = &message.data;
  upload.cancel = m_options.cancel;
  Connection conn;
  curl_slist* list = nullptr;
  for (const QString& r : message.recipients)
    list = online::curl::SlistAppend(list, ('<' + r.toUtf8() + '>').constData());
  std::unique_ptr<curl_slist, SlistDeleter> recipients(list);
  const QByteArray from = '<' + message.sender.toUtf8() + '>';
  ConnectionWatch watch(upload);
  std::unique_ptr<CURL, CurlDeleter> curl(online::curl::EasyInit());
  if (!curl)
    return Refusal(CSmtpResult::System, ResultCode(7, CURLE_FAILED_INIT),
                   QStringLiteral("The connection could not be set up."));
  CURL* c = curl.get();
  Configure(c, m_options, settings, conn, upload, errorBuffer);

  online::curl::EasySetopt(c, CURLOPT_MAIL_FROM, from.constData());
  online::curl::EasySetopt(c, CURLOPT_MAIL_RCPT, list);
  online::curl::EasySetopt(c, CURLOPT_UPLOAD, 1L);
  online::curl::EasySetopt(c, CURLOPT_INFILESIZE_LARGE,
                           static_cast<curl_off_t>(message.data.size()));
  online::curl::EasySetopt(c, CURLOPT_READFUNCTION, &OnRead);
  online::curl::EasySetopt(c, CURLOPT_READDATA, &upload);

  const CURLcode rc = online::curl::EasyPerform(c);
  watch.StartGoodbye(m_options.goodbyeTimeoutSeconds);
  return Outcome(rc, upload, errorBuffer);
}
