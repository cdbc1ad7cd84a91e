#include "online/secretstore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <functional>

namespace {

const QString kService = QStringLiteral("Quantora");

// What a keychain job left when it finished.
struct JobResult {
  QKeychain::Error error = QKeychain::OtherError;
  QString text;
};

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

// An object living on the thread that runs every keychain job. The jobs are
// served by that thread's own event loop, so the caller waits for them
// without running one: no event reaches the caller's windows meanwhile.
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

// Makes a job with `make` on the keychain thread, runs it and returns once
// it finished. Without an application object there is no store to reach.
JobResult RunJob(const std::function<QKeychain::Job*()>& make) {
  JobResult result;
  if (!QCoreApplication::instance()) return result;
  QObject* anchor = KeychainAnchor();
  QSemaphore done;
  QMetaObject::invokeMethod(
      anchor,
      [&] {
        QKeychain::Job* job = make();  // deletes itself once finished
        QObject::connect(job, &QKeychain::Job::finished, [&result, &done](QKeychain::Job* j) {
          result.error = j->error();
          if (const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(j))
            result.text = read->textData();
          done.release();
        });
        job->start();
      },
      Qt::QueuedConnection);
  done.acquire();
  return result;
}

bool Reached(const JobResult& result) {
  return result.error == QKeychain::NoError || result.error == QKeychain::EntryNotFound;
}

ISecretStore*& Installed() {
  static ISecretStore* store = nullptr;
  return store;
}

}  // namespace

bool CDesktopSecretStore::Read(const QString& key, QString& value) {
  QString kept;
  m_session.Read(key, kept);
  if (!kept.isEmpty()) {
    value = kept;
    return true;
  }
  const JobResult result = RunJob([&key] {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    return job;
  });
  // Nothing is stored where nothing can be stored, and a missing entry reads
  // as empty.
  value = result.error == QKeychain::NoError ? result.text : QString();
  return true;
}

ISecretStore::Kept CDesktopSecretStore::Write(const QString& key, const QString& value) {
  const JobResult result = RunJob([&key, &value] {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(value);
    return job;
  });
  if (Reached(result)) {
    m_session.Remove(key);
    return Kept::Stored;
  }
  // No desktop store: the value lasts the run.
  return m_session.Write(key, value);
}

bool CDesktopSecretStore::Remove(const QString& key) {
  m_session.Remove(key);
  RunJob([&key] {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    return job;
  });
  return true;
}

ISecretStore& SecretStore() {
  static CDesktopSecretStore desktop;
  return Installed() ? *Installed() : desktop;
}

void SetSecretStore(ISecretStore* store) { Installed() = store; }
