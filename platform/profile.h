#pragma once
// The program's settings, kept in an INI file. Sections with
// backslashes are nested groups; section and key lookups ignore case.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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
  QString GetString(const QString& section, const QString& key,
                    const QString& def = QString()) const;
  // A value that is not a whole number gives `def`.
  int GetInt(const QString& section, const QString& key, int def) const;
  // The whole number stored at section/key; nothing when the value is missing
  // or empty, or when it is not a whole number in the range of int, which
  // `error` (and LastError) then describes.
  std::optional<int> ReadInt(const QString& section, const QString& key,
                             QString* error = nullptr) const;
  bool WriteString(const QString& section, const QString& key, const QString& value);
  bool WriteInt(const QString& section, const QString& key, int value);
  bool Remove(const QString& section, const QString& key);
  // Removes a section with its values and nested sections ("" is the root: all).
  bool RemoveSection(const QString& section);
  QStringList Keys(const QString& section) const;
  // Names of the sections nested directly in `section` ("" for the top level).
  QStringList ChildGroups(const QString& section) const;
  // Every change is written when it is made (temporary file and rename), and
  // the file is read again when another writer has replaced it; Flush only
  // reports whether the file can take changes.
  bool Flush();
  // FALSE for a read-only profile, and for a file that is there but cannot be
  // read as a profile: it is left untouched rather than overwritten.
  bool CanWrite() const;
  // The last failure (a refused write, an unreadable file, a wrong number).
  QString LastError() const;

 private:
  void Refresh() const;
  bool CanWriteLocked(QString* why) const;
  template <class Change>
  bool Modify(Change change);

  QString m_path;
  bool m_readOnly;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
