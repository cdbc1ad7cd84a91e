#include "shell/ui/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace {

QString UserKey() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QDir::homePath();
  return QString::fromLatin1(
      QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

}  // namespace

CSingleInstance::CSingleInstance(const QString& key, QObject* parent) : QObject(parent) {
  const QString name = QStringLiteral("quantora-") + (key.isEmpty() ? UserKey() : key);
  m_serverName = name;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  m_lockPath = folder + u'/' + name + QStringLiteral(".lock");
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Claim(COpenRequests* requests) {
  m_lock = std::make_unique<QLockFile>(m_lockPath);
  m_lock->setStaleLockTime(0);  // a lock of a process that is gone is taken over
  if (!m_lock->tryLock(100)) {
    m_lock.reset();
    return false;
  }
  // A socket left by a program that crashed is removed first.
  QLocalServer::removeServer(m_serverName);
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_server->listen(m_serverName)) return true;  // runs on, only without hand-over
  connect(m_server, &QLocalServer::newConnection, this, [this, requests] {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
      emit activated();
      auto decoder = std::make_shared<COpenRequests::Decoder>();
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, socket, [socket, decoder, requests] {
        QList<QByteArray> payloads;
        const bool good = decoder->Feed(socket->readAll(), &payloads);
        for (const QByteArray& payload : payloads) requests->Receive(payload);
        if (!good) socket->abort();
      });
    }
  });
  return true;
}

bool CSingleInstance::HandOver(const QStringList& files, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  // The first program may still be starting: try until the time is up.
  while (timer.elapsed() < timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(500)) {
      for (const QString& file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (!COpenRequests::IsProjectPath(path)) continue;
        socket.write(COpenRequests::Frame(path));
      }
      socket.flush();
      while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(500)) {
      }
      socket.disconnectFromServer();
      return true;
    }
    QThread::msleep(100);
  }
  return false;
}
