#pragma once
// One running program per user: a lock file in the user's runtime folder and
// a local (Unix domain) socket that only this user can reach. A second start
// hands its files to the first (framed "open <absolute path>" messages) and
// ends. The socket is served with a socket notifier on the event loop.

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

#include "shell/openrequests.h"

class QSocketNotifier;

class CSingleInstance : public QObject {
  Q_OBJECT
 public:
  // `key` names the lock and the socket; tests give their own.
  explicit CSingleInstance(const QString& key = QString(), QObject* parent = nullptr);
  ~CSingleInstance() override;

  // TRUE when this process is the first: it then listens and passes what
  // arrives to `requests`. FALSE when another one runs.
  bool Claim(COpenRequests* requests);
  // Sends the files to the running program; TRUE when it took the messages.
  bool HandOver(const QStringList& files, int timeoutMs = 3000);

  QString ServerName() const { return m_serverName; }
  // The socket's path: the server name in the temporary folder.
  QString SocketPath() const;
  QString LockPath() const { return m_lockPath; }

 signals:
  // Another start connected (to raise the main window).
  void activated();

 private:
  bool Listen();
  void AcceptPending(COpenRequests* requests);

  QString m_serverName;
  QString m_lockPath;
  std::unique_ptr<QLockFile> m_lock;
  int m_listener = -1;
  QSocketNotifier* m_notifier = nullptr;
};
