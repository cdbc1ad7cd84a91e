#pragma once
// Where the e-mail password is kept: the desktop's secret store (Secret
// Service through QtKeychain), never written to the profile. Without a
// desktop store the password is kept in memory for the run only, and the
// writer learns so.

#include <QHash>
#include <QString>

class ISecretStore {
 public:
  // Where a written value went.
  enum class Kept {
    Stored,  // in a store that keeps it beyond the run
    ForRun,  // no such store could take it: in memory until the program ends
  };

  virtual ~ISecretStore() = default;
  // FALSE when the store cannot be reached; an entry that is not there reads
  // as an empty value.
  virtual bool Read(const QString& key, QString& value) = 0;
  virtual Kept Write(const QString& key, const QString& value) = 0;
  virtual bool Remove(const QString& key) = 0;
};

// Values kept in memory, for the run.
class CSessionSecretStore : public ISecretStore {
 public:
  bool Read(const QString& key, QString& value) override {
    value = m_values.value(key);
    return true;
  }
  Kept Write(const QString& key, const QString& value) override {
    m_values.insert(key, value);
    return Kept::ForRun;
  }
  bool Remove(const QString& key) override {
    m_values.remove(key);
    return true;
  }

 private:
  QHash<QString, QString> m_values;
};

// The desktop's store, and the run's memory when the desktop has none. Each
// call returns once the desktop answered; the request runs on a thread of its
// own, so the calling thread runs no event loop while it waits.
class CDesktopSecretStore : public ISecretStore {
 public:
  bool Read(const QString& key, QString& value) override;
  Kept Write(const QString& key, const QString& value) override;
  bool Remove(const QString& key) override;

 private:
  CSessionSecretStore m_session;
};

// The store in force (the desktop's unless a test installed another).
ISecretStore& SecretStore();
// Installs `store` (not owned); null restores the desktop's.
void SetSecretStore(ISecretStore* store);
