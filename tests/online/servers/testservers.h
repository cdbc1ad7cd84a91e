#pragma once
// Servers the online tests start on 127.0.0.1, each on a thread of its own
// with the test certificate of tests/fixtures/online: an HTTPS server that
// answers every request with the bytes a handler returns, and an SMTP server
// with STARTTLS and AUTH PLAIN/LOGIN that keeps what it received.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace testservers {

// The CA file that trusts the servers.
QString CaFile();

struct HttpRequest {
  QByteArray method;
  QByteArray path;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  QByteArray Header(const QByteArray& name) const;
};

// A complete answer: status line, Content-Length, Connection: close, the
// extra header lines and the body.
QByteArray Reply(int status, const QByteArray& body, const QList<QByteArray>& headers = {});

class HttpsServer {
 public:
  // Returns the raw bytes to send; the connection is closed after them.
  using Handler = std::function<QByteArray(const HttpRequest&)>;

  // `olderTlsOnly`: the server speaks TLS 1.0 and 1.1 only.
  explicit HttpsServer(Handler handler, bool olderTlsOnly = false);
  ~HttpsServer();
  quint16 Port() const { return m_port; }
  // "https://127.0.0.1:<port>"
  QString Base() const;
  QList<HttpRequest> Requests() const;
  void SetHandler(Handler handler);
  // Sends every answer one byte per `msPerByte` (0: at once).
  void SetTrickle(int msPerByte);
  int TrickleMs() const { return m_trickleMs; }

  // Used by the server thread.
  QByteArray Handle(const HttpRequest& request);

 private:
  mutable std::mutex m_lock;
  Handler m_handler;
  QList<HttpRequest> m_requests;
  QThread m_thread;
  quint16 m_port = 0;
  std::atomic_int m_trickleMs{0};
};

struct SmtpSession {
  QStringList commands;  // as received, AUTH lines reduced to their first word
  bool authSeen = false;
  bool authOverTls = false;
  bool tlsUsed = false;
  QByteArray mailFrom;
  QList<QByteArray> mailParameters;  // after the address of MAIL FROM
  QList<QByteArray> recipients;
  QByteArray data;            // the message, dot-stuffing removed
  bool dataComplete = false;  // the final dot arrived
};

class SmtpServer {
 public:
  struct Script {
    bool offerStartTls = true;
    bool refuseStartTls = false;  // answers STARTTLS with 454
    bool offerSmtpUtf8 = false;
    bool silentAfterData = false;  // answers nothing after the end of the message
    bool silentGreeting = false;   // says nothing from the start
    QByteArray greeting = "220 test ESMTP";
    bool implicitTls = false;
    bool olderTlsOnly = false;  // TLS 1.0 and 1.1 only
    QByteArray user = "user";
    QByteArray password = "secret";
    QList<QByteArray> refusedRecipients;
  };
  explicit SmtpServer(Script script);
  ~SmtpServer();
  quint16 Port() const { return m_port; }
  QList<SmtpSession> Sessions() const;

  // Used by the server thread.
  const Script& GetScript() const { return m_script; }
  void Record(const SmtpSession& session);

 private:
  Script m_script;
  mutable std::mutex m_lock;
  QList<SmtpSession> m_sessions;
  QThread m_thread;
  quint16 m_port = 0;
};

}  // namespace testservers
