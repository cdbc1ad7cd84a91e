// The keychain module: the desktop's password store through QtKeychain, in
// a library of its own that the program loads when it first reads or
// writes a password. Each job runs on a thread of its own with that
// thread's event loop, so the caller waits without running one: no event
// reaches the caller's windows meanwhile. The module stays loaded as long
// as the program runs.
#include "online/keychain/keychainmodule.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <functional>

namespace {

const QString kService = QStringLiteral("Quantora");

QThread* g_keychainThread = nullptr;
QObject* g_keychainAnchor = nullptr;

// Ends the keychain thread with the application object.
void StopKeychainThread() {
  if (!g_keychainThread) return;
  g_keychainThread->quit();
  g_keychainThread->wait();
  delete g_keychainAnchor;
  delete g_keychainThread;
  g_keychainAnchor = nullptr;
  g_keychainThread = nullptr;
}

// An object living on the thread that runs every keychain job.
QObject* KeychainAnchor() {
  if (!g_keychainThread) {
    g_keychainThread = new QThread;
    g_keychainThread->setObjectName(QStringLiteral("Keychain"));
    g_keychainAnchor = new QObject;
    g_keychainAnchor->moveToThread(g_keychainThread);
    g_keychainThread->start();
    qAddPostRoutine(StopKeychainThread);
  }
  return g_keychainAnchor;
}

QKeychain::Job* MakeJob(int operation, const QString& key, const QString& value) {
  switch (operation) {
    case keychainmodule::kRead: {
      auto* job = new QKeychain::ReadPasswordJob(kService);
      job->setKey(key);
      return job;
    }
    case keychainmodule::kWrite: {
      auto* job = new QKeychain::WritePasswordJob(kService);
      job->setKey(key);
      job->setTextData(value);
      return job;
    }
    default: {
      auto* job = new QKeychain::DeletePasswordJob(kService);
      job->setKey(key);
      return job;
    }
  }
}

}  // namespace

extern "C" Q_DECL_EXPORT int QuantoraKeychainRun(int operation, const QString* key,
                                                 const QString* value, QString* text) {
  if (!QCoreApplication::instance()) return keychainmodule::kOtherError;
  int outcome = keychainmodule::kOtherError;
  QSemaphore done;
  QMetaObject::invokeMethod(
      KeychainAnchor(),
      [&] {
        QKeychain::Job* job = MakeJob(operation, *key, *value);  // deletes itself once finished
        QObject::connect(job, &QKeychain::Job::finished, [&](QKeychain::Job* j) {
          outcome = j->error() == QKeychain::NoError         ? keychainmodule::kDone
                    : j->error() == QKeychain::EntryNotFound ? keychainmodule::kNotFound
                                                             : keychainmodule::kOtherError;
          if (const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(j))
            *text = read->textData();
          done.release();
        });
        job->start();
      },
      Qt::QueuedConnection);
  done.acquire();
  return outcome;
}
