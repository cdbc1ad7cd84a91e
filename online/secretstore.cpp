#include "online/secretstore.h"

#include <QCoreApplication>
#include <QLibrary>

#include "online/keychain/keychainmodule.h"
#include "platform/modules.h"

namespace {

// What a keychain job left when it finished.
struct JobResult {
  int outcome = keychainmodule::kOtherError;
  QString text;
};

// The keychain module's entry, loaded on first use; null when it cannot be
// loaded (then nothing is kept beyond the run).
keychainmodule::RunFunction KeychainModule() {
  static const keychainmodule::RunFunction run = [] {
    QLibrary module(modules::Path(QString::fromLatin1(keychainmodule::kFileName)));
    const auto found =
        reinterpret_cast<keychainmodule::RunFunction>(module.resolve(keychainmodule::kRunSymbol));
    if (!found)
      qWarning("The desktop's password store cannot be used: %s", qPrintable(module.errorString()));
    return found;
  }();
  return run;
}

// Runs one job on the desktop's store and returns once it finished. Without
// an application object there is no store to reach.
JobResult RunJob(keychainmodule::Operation operation, const QString& key,
                 const QString& value = QString()) {
  JobResult result;
  if (!QCoreApplication::instance()) return result;
  if (const keychainmodule::RunFunction run = KeychainModule())
    result.outcome = run(operation, &key, &value, &result.text);
  return result;
}

bool Reached(const JobResult& result) {
  return result.outcome == keychainmodule::kDone || result.outcome == keychainmodule::kNotFound;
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
  const JobResult result = RunJob(keychainmodule::kRead, key);
  // Nothing is stored where nothing can be stored, and a missing entry reads
  // as empty.
  value = result.outcome == keychainmodule::kDone ? result.text : QString();
  return true;
}

ISecretStore::Kept CDesktopSecretStore::Write(const QString& key, const QString& value) {
  const JobResult result = RunJob(keychainmodule::kWrite, key, value);
  if (Reached(result)) {
    m_session.Remove(key);
    return Kept::Stored;
  }
  // No desktop store: the value lasts the run.
  return m_session.Write(key, value);
}

bool CDesktopSecretStore::Remove(const QString& key) {
  m_session.Remove(key);
  RunJob(keychainmodule::kRemove, key);
  return true;
}

ISecretStore& SecretStore() {
  static CDesktopSecretStore desktop;
  return Installed() ? *Installed() : desktop;
}

void SetSecretStore(ISecretStore* store) { Installed() = store; }
