#pragma once
// An INI-backed profile standing in for a registry key. Sections with
// backslashes are nested groups; section and key lookups ignore case.

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

class CProfile {
 public:
  // Opens (without creating) the INI file at `path`; `readOnly` refuses writes.
  explicit CProfile(const QString& path, bool readOnly = false);
  ~CProfile();

  // The per-user profile file: $QUANTORA_PROFILE, else
  // <config>/Quantora/Ceiling Quantora 3.2.ini.
  static QString DefaultUserProfilePath();
  // The read-only installation key: $QUANTORA_SETUP, else the setup.ini
  // installed with the program (share/quantora/setup.ini).
  static QString DefaultSetupPath();

  QString Path() const;
  bool IsReadOnly() const { return m_readOnly; }

  bool Contains(const QString& section, const QString& key) const;
  QString GetString(const QString& section, const QString& key, const QString& def = QString()) const;
  // A value that is not a whole number gives `def`.
  int GetInt(const QString& section, const QString& key, int def) const;
  bool WriteString(const QString& section, const QString& key, const QString& value);
  bool WriteInt(const QString& section, const QString& key, int value);
  bool Remove(const QString& section, const QString& key);
  QStringList Keys(const QString& section) const;
  // Writes pending changes to disk (temporary file and rename).
  bool Flush();

 private:
  QString m_path;
  bool m_readOnly;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
