/*
 * Local test servers for the online code: an HTTPS server that answers each request with the bytes
 * its handler returns, and an SMTP server that plays a scripted conversation and records what the
 * client sent. Both listen on a free loopback port and then move their listener to a thread of
 * their own, so handling and recording run off the test's thread, and the lists they share with
 * tests are used under m_lock. The HTTPS side parses one request per connection, records it, and
 * writes the answer either at once or one byte per timer tick before closing. Reply builds the raw
 * response bytes that handlers return.
 */
#include "testservers.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include "testsupport.h"

namespace testservers {

namespace {

// Every connection uses the fixture certificate and key and asks no certificate from the client;
// olderTlsOnly passes backend options that allow only TLS 1.0 and 1.1 at the lowest security
// level.
QSslConfiguration ServerConfiguration(bool olderTlsOnly = false) {
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  if (olderTlsOnly) {
    config.setProtocol(QSsl::AnyProtocol);
    config.setBackendConfigurationOption("MinProtocol", "TLSv1");
    config.setBackendConfigurationOption("MaxProtocol", "TLSv1.1");
    config.setBackendConfigurationOption("CipherString", "DEFAULT:@SECLEVEL=0");
  }
  config.setLocalCertificate(
      QSslCertificate(testsupport::ReadAll(testsupport::Fixture("online/server.crt"))));
  config.setPrivateKey(
      QSslKey(testsupport::ReadAll(testsupport::Fixture("online/server.key")), QSsl::Rsa));
  config.setPeerVerifyMode(QSslSocket::VerifyNone);
  return config;
}

// Reads one request from a connection and answers it.
void ServeHttp(HttpsServer* owner, QTcpSocket* socket) {
  // The buffer is shared with the lambda, so bytes from several readyRead signals pile up until a
  // blank line ends the headers.
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [owner, socket, buffer] {
    buffer->append(socket->readAll());
    const qsizetype end = buffer->indexOf("\r\n\r\n");
    if (end < 0) return;
    HttpRequest request;
    // Lines are split on LF and trimmed, so CRLF line endings parse too; the request line gives
    // the method and path as its first two space-separated words.
    const QList<QByteArray> lines = buffer->left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      // Lines without a colon, or starting with one, such as the request line, are not headers.
      if (colon <= 0) continue;
      request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
      if (line.left(colon).trimmed().toLower() == "content-length")
        length = line.mid(colon + 1).trimmed().toLongLong();
    }
    // Waits for the whole body named by Content-Length, or for none without that header; with
    // headers ending at offset 100 and a length of 20, 124 bytes are needed.
    if (buffer->size() < end + 4 + length) return;
    request.body = buffer->mid(end + 4, length);
    buffer->clear();
    const QByteArray answer = owner->Handle(request);
    const int pace = owner->TrickleMs();
    // An empty answer closes the connection without writing, even when trickling is on.
    if (pace <= 0 || answer.isEmpty()) {
      if (!answer.isEmpty()) socket->write(answer);
      socket->disconnectFromHost();
      return;
    }
    // One byte at a time.
    auto left = std::make_shared<QByteArray>(answer);
    // The timer is a child of the socket and goes with it. Each tick writes one byte, and the tick
    // after the last byte stops the timer and disconnects.
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, left, timer] {
      if (left->isEmpty()) {
        timer->stop();
        socket->disconnectFromHost();
        return;
      }
      socket->write(left->left(1));
      left->remove(0, 1);
    });
    timer->start(pace);
  });
  // Deleting the socket on disconnect also frees its timer and the buffers the lambdas share.
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

QString CaFile() { return testsupport::Fixture("online/ca.crt"); }

// Header names compare without regard to case, the first match wins, and an absent header gives an
// empty array.
QByteArray HttpRequest::Header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.toLower() == name.toLower()) return value;
  return QByteArray();
}

// Content-Length and Connection: close let the client know where the body ends. The extra headers
// are whole lines without CRLF. Reply(404, "missing") gives a status line, Content-Length: 7, the
// close header, a blank line and the seven body bytes.
QByteArray Reply(int status, const QByteArray& body, const QList<QByteArray>& headers) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n";
  for (const QByteArray& h : headers) out += h + "\r\n";
  return out + "\r\n" + body;
}

// Listening on port 0 before the move sets m_port by the time the constructor returns. The
// listener has no parent so that moveToThread can take it, and the thread's finished signal
// deletes it there.
HttpsServer::HttpsServer(Handler handler, bool olderTlsOnly) : m_handler(std::move(handler)) {
  auto* server = new QSslServer;
  server->setSslConfiguration(ServerConfiguration(olderTlsOnly));
  server->listen(QHostAddress::LocalHost, 0);
  m_port = server->serverPort();
  QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, [this, server] {
    while (QTcpSocket* socket = server->nextPendingConnection()) ServeHttp(this, socket);
  });
  server->moveToThread(&m_thread);
  QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
  m_thread.start();
}

// Waiting for the thread ends all handling on it before the handler and request list it uses are
// destroyed.
HttpsServer::~HttpsServer() {
  m_thread.quit();
  m_thread.wait();
}

QString HttpsServer::Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

QList<HttpRequest> HttpsServer::Requests() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_requests;
}

void HttpsServer::SetTrickle(int msPerByte) { m_trickleMs = msPerByte; }

void HttpsServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_handler = std::move(handler);
}

// The request is recorded and the handler copied under the lock, then called without it, so
// SetHandler can replace the handler meanwhile; with no handler every path gets 404.
QByteArray HttpsServer::Handle(const HttpRequest& request) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_requests << request;
    handler = m_handler;
  }
  return handler ? handler(request) : Reply(404, "not found");
}

namespace {

// One SMTP conversation.
class SmtpConnection : public QObject {
 public:
  // Parented to the socket, so the connection dies with it, and the session is handed to the owner
  // just before. With implicit TLS, the greeting waits for the handshake; with silentGreeting,
  // nothing is ever sent, because m_silent stays set.
  SmtpConnection(SmtpServer* owner, QSslSocket* socket)
      : QObject(socket), m_owner(owner), m_socket(socket) {
    connect(socket, &QSslSocket::readyRead, this, &SmtpConnection::read);
    connect(socket, &QSslSocket::disconnected, this, [this] {
      m_owner->Record(m_session);
      m_socket->deleteLater();
    });
    if (owner->GetScript().implicitTls) {
      m_session.tlsUsed = true;
      connect(socket, &QSslSocket::encrypted, this,
              [this] { send(m_owner->GetScript().greeting); });
      socket->startServerEncryption();
    } else if (owner->GetScript().silentGreeting) {
      m_silent = true;
    } else {
      send(owner->GetScript().greeting);
    }
  }

 private:
  // Every reply passes through here, so once m_silent is set the server says nothing more.
  void send(const QByteArray& line) {
    if (!m_silent) m_socket->write(line + "\r\n");
  }

  // Splits on CRLF only, and a partial line waits in m_buffer for the next read. In DATA a lone
  // dot ends the message and one leading dot is dropped from a line starting with two, so "..x" is
  // stored as ".x".
  void read() {
    m_buffer += m_socket->readAll();
    qsizetype end;
    while ((end = m_buffer.indexOf("\r\n")) >= 0) {
      const QByteArray line = m_buffer.left(end);
      m_buffer.remove(0, end + 2);
      if (m_inData) {
        if (line == ".") {
          m_inData = false;
          m_session.dataComplete = true;
          if (m_owner->GetScript().silentAfterData)
            m_silent = true;
          else
            send("250 OK queued");
        } else {
          m_session.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        }
        continue;
      }
      // A server that has fallen silent takes no command either: not even
      // QUIT ends the connection.
      if (!m_silent) command(line);
    }
  }

  bool login(const QByteArray& user, const QByteArray& password) {
    const SmtpServer::Script& s = m_owner->GetScript();
    return user == s.user && password == s.password;
  }

  void authResult(bool ok) {
    send(ok ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication failed");
  }

  // m_authStep is 0 for a normal command, 1 while waiting for the AUTH PLAIN response, 2 for the
  // LOGIN user name and 3 for its password. These steps are handled before anything is recorded,
  // so credentials never reach m_session.commands.
  void command(const QByteArray& line) {
    const QByteArray upper = line.toUpper();
    if (m_authStep == 1) {  // AUTH PLAIN without initial response
      m_authStep = 0;
      // The PLAIN response is an authorisation name, user and password separated by NUL bytes, so
      // exactly three parts are required.
      const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
      authResult(parts.size() == 3 && login(parts[1], parts[2]));
      return;
    }
    if (m_authStep == 2) {  // AUTH LOGIN: user name
      m_authUser = QByteArray::fromBase64(line);
      m_authStep = 3;
      send("334 UGFzc3dvcmQ6");
      return;
    }
    if (m_authStep == 3) {
      m_authStep = 0;
      authResult(login(m_authUser, QByteArray::fromBase64(line)));
      return;
    }
    // AUTH lines are recorded cut to 10 characters, so "AUTH PLAIN" followed by an initial
    // response is stored as "AUTH PLAIN" only.
    m_session.commands << QString::fromLatin1(upper.startsWith("AUTH") ? upper.left(10) : line);
    if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
      QByteArray reply = "250-test\r\n";
      // STARTTLS is offered only on a plain connection, so the EHLO after the upgrade no longer
      // lists it.
      if (m_owner->GetScript().offerStartTls && !m_socket->isEncrypted())
        reply += "250-STARTTLS\r\n";
      if (m_owner->GetScript().offerSmtpUtf8) reply += "250-SMTPUTF8\r\n";
      reply += "250-AUTH PLAIN LOGIN\r\n250 SIZE 10000000";
      send(reply);
    } else if (upper == "STARTTLS" && m_owner->GetScript().refuseStartTls) {
      send("454 4.7.0 TLS not available");
    } else if (upper == "STARTTLS") {
      send("220 Ready to start TLS");
      m_session.tlsUsed = true;
      m_socket->startServerEncryption();
    } else if (upper.startsWith("AUTH PLAIN")) {
      m_session.authSeen = true;
      m_session.authOverTls = m_socket->isEncrypted();
      const QByteArray initial = line.mid(10).trimmed();
      if (initial.isEmpty()) {
        m_authStep = 1;
        send("334 ");
      } else {
        const QList<QByteArray> parts = QByteArray::fromBase64(initial).split('\0');
        authResult(parts.size() == 3 && login(parts[1], parts[2]));
      }
    } else if (upper.startsWith("AUTH LOGIN")) {
      m_session.authSeen = true;
      m_session.authOverTls = m_socket->isEncrypted();
      m_authStep = 2;
      send("334 VXNlcm5hbWU6");
    } else if (upper.startsWith("AUTH")) {
      send("504 Unrecognized authentication type");
    } else if (upper.startsWith("MAIL FROM:")) {
      // The address is the first word after MAIL FROM: and the rest are parameters: "<a@b>
      // SMTPUTF8" gives "<a@b>" and one parameter.
      m_session.mailFrom = line.mid(10).trimmed().split(' ').value(0);
      m_session.mailParameters = line.mid(10).trimmed().split(' ').mid(1);
      send("250 OK");
    } else if (upper.startsWith("RCPT TO:")) {
      const QByteArray to = line.mid(8).trimmed();
      // Refused recipients are matched on the text after RCPT TO:, brackets included, and are not
      // added to the session.
      if (m_owner->GetScript().refusedRecipients.contains(to)) {
        send("550 5.1.1 No such user");
      } else {
        m_session.recipients << to;
        send("250 OK");
      }
    } else if (upper == "DATA") {
      m_inData = true;
      send("354 End data with <CR><LF>.<CR><LF>");
    } else if (upper == "QUIT") {
      send("221 Bye");
      m_socket->disconnectFromHost();
    } else if (upper == "RSET" || upper == "NOOP") {
      send("250 OK");
    } else {
      send("500 Unknown command");
    }
  }

  SmtpServer* m_owner;
  QSslSocket* m_socket;
  QByteArray m_buffer;
  SmtpSession m_session;
  bool m_inData = false;
  bool m_silent = false;  // answers nothing more
  int m_authStep = 0;
  QByteArray m_authUser;
};

class SmtpListener : public QTcpServer {
 public:
  explicit SmtpListener(SmtpServer* owner) : m_owner(owner) {}

 protected:
  // Each descriptor gets a QSslSocket with the server configuration, which stays plain until
  // STARTTLS or the implicit-TLS handshake.
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSslConfiguration(ServerConfiguration(m_owner->GetScript().olderTlsOnly));
    socket->setSocketDescriptor(descriptor);
    new SmtpConnection(m_owner, socket);
  }

 private:
  SmtpServer* m_owner;
};

}  // namespace

// As with HttpsServer, listening happens before the move so m_port is set on return; connections
// are then served on m_thread, which reads the script through GetScript.
SmtpServer::SmtpServer(Script script) : m_script(std::move(script)) {
  auto* server = new SmtpListener(this);
  server->listen(QHostAddress::LocalHost, 0);
  m_port = server->serverPort();
  server->moveToThread(&m_thread);
  QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
  m_thread.start();
}

SmtpServer::~SmtpServer() {
  m_thread.quit();
  m_thread.wait();
}

QList<SmtpSession> SmtpServer::Sessions() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_sessions;
}

// Called from the server thread when a connection closes, so a test sees a session only after its
// client has disconnected.
void SmtpServer::Record(const SmtpSession& session) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_sessions << session;
}

}  // namespace testservers
