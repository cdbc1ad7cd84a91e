#include "shell/ui/singleinstance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace {

QString UserKey() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QDir::homePath();
  return QString::fromLatin1(
      QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

// The address of the socket file at `path`; FALSE when the path is too long.
bool Address(const QString& path, sockaddr_un* address) {
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (bytes.size() >= static_cast<qsizetype>(sizeof address->sun_path)) return false;
  std::memcpy(address->sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

// Sends all of `bytes`; FALSE when the peer went away.
bool SendAll(int socket, const QByteArray& bytes) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(socket, bytes.constData() + sent,
                             static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += n;
  }
  return true;
}

// One connection of a later start: what it sends is decoded as it arrives;
// the connection ends at its end, on an error or on a broken frame.
class CHandOverConnection : public QObject {
 public:
  CHandOverConnection(int socket, COpenRequests* requests, QObject* parent)
      : QObject(parent), m_socket(socket), m_requests(requests) {
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
  }
  ~CHandOverConnection() override {
    delete m_notifier;
    ::close(m_socket);
  }

 private:
  void Read() {
    // What has arrived is read first and handed on afterwards.
    QByteArray received;
    bool ended = false;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (n <= 0) {
        ended = true;  // the end, or an error
        break;
      }
      received.append(buffer, n);
    }
    QList<QByteArray> payloads;
    const bool finished = !m_decoder.Feed(received, &payloads) || ended;
    // Opening a project may run an event loop (a question, a progress
    // bar): the notifier rests meanwhile, so that this is not entered
    // again, and once the connection is finished nothing of this object is
    // used, as that loop may delete it.
    m_notifier->setEnabled(false);
    if (finished) deleteLater();
    COpenRequests* requests = m_requests;
    const QPointer<CHandOverConnection> self(this);
    for (const QByteArray& payload : payloads) requests->Receive(payload);
    if (!finished && self) m_notifier->setEnabled(true);
  }

  int m_socket;
  COpenRequests* m_requests;
  QSocketNotifier* m_notifier = nullptr;
  COpenRequests::Decoder m_decoder;
};

}  // namespace

CSingleInstance::CSingleInstance(const QString& key, QObject* parent) : QObject(parent) {
  const QString name = QStringLiteral("quantora-") + (key.isEmpty() ? UserKey() : key);
  m_serverName = name;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  m_lockPath = folder + u'/' + name + QStringLiteral(".lock");
}

CSingleInstance::~CSingleInstance() {
  if (m_listener < 0) return;
  delete m_notifier;
  ::close(m_listener);
  ::unlink(QFile::encodeName(SocketPath()).constData());
}

QString CSingleInstance::SocketPath() const { return QDir::tempPath() + u'/' + m_serverName; }

bool CSingleInstance::Claim(COpenRequests* requests) {
  m_lock = std::make_unique<QLockFile>(m_lockPath);
  m_lock->setStaleLockTime(0);  // a lock of a process that is gone is taken over
  if (!m_lock->tryLock(100)) {
    m_lock.reset();
    return false;
  }
  if (!Listen()) return true;  // runs on, only without hand-over
  m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this,
          [this, requests] { AcceptPending(requests); });
  return true;
}

bool CSingleInstance::Listen() {
  // The socket is made in a folder only this user can enter, limited to the
  // user, and then moved into place: no one else can connect in between.
  QTemporaryDir privateFolder(QDir::tempPath() + QStringLiteral("/quantora-XXXXXX"));
  sockaddr_un address{};
  sockaddr_un made{};
  const QString path = SocketPath();
  const QString madePath = privateFolder.filePath(QStringLiteral("s"));
  if (!privateFolder.isValid() || !Address(path, &address) || !Address(madePath, &made))
    return false;
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listener < 0) return false;
  const bool bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&made), sizeof made) == 0 &&
                     ::chmod(made.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(listener, 16) == 0;
  // A socket left by a program that crashed is replaced.
  if (!bound || ::rename(made.sun_path, address.sun_path) != 0) {
    ::close(listener);
    return false;
  }
  m_listener = listener;
  return true;
}

void CSingleInstance::AcceptPending(COpenRequests* requests) {
  for (;;) {
    const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) {
      if (errno == EINTR) continue;
      return;  // none left (or the listener failed: later starts run on their own)
    }
    emit activated();
    new CHandOverConnection(socket, requests, this);
  }
}

bool CSingleInstance::HandOver(const QStringList& files, int timeoutMs) {
  sockaddr_un address{};
  if (!Address(SocketPath(), &address)) return false;
  QByteArray frames;
  for (const QString& file : files) {
    const QString path = QFileInfo(file).absoluteFilePath();
    if (COpenRequests::IsProjectPath(path)) frames += COpenRequests::Frame(path);
  }
  QElapsedTimer timer;
  timer.start();
  // The first program may still be starting: try until the time is up.
  while (timer.elapsed() < timeoutMs) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const bool sent = SendAll(socket, frames);
      ::close(socket);
      return sent;
    }
    ::close(socket);
    QThread::msleep(100);
  }
  return false;
}
