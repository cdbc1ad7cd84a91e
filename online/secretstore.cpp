#include "online/secretstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

const QString kService = QStringLiteral("Quantora");

// Runs a keychain job to its end; FALSE when the desktop has no usable store.
bool RunJob(QKeychain::Job& job, bool* notFound = nullptr) {
  job.setAutoDelete(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  if (notFound) *notFound = job.error() == QKeychain::EntryNotFound;
  return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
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
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(key);
  bool notFound = false;
  if (!RunJob(job, &notFound)) {
    value.clear();
    return true;  // nothing stored where nothing can be stored
  }
  value = notFound ? QString() : job.textData();
  return true;
}

ISecretStore::Kept CDesktopSecretStore::Write(const QString& key, const QString& value) {
  QKeychain::WritePasswordJob job(kService);
  job.setKey(key);
  job.setTextData(value);
  if (RunJob(job)) {
    m_session.Remove(key);
    return Kept::Stored;
  }
  // No desktop store: the value lasts the run.
  return m_session.Write(key, value);
}

bool CDesktopSecretStore::Remove(const QString& key) {
  m_session.Remove(key);
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(key);
  RunJob(job);
  return true;
}

ISecretStore& SecretStore() {
  static CDesktopSecretStore desktop;
  return Installed() ? *Installed() : desktop;
}

void SetSecretStore(ISecretStore* store) { Installed() = store; }
