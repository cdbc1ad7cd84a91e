#pragma once
// The application object: the state every subsystem reaches (display unit,
// version of the file being read or written, database paths, profile).
// It opens no window and is usable in tests as it is.

#include <QString>

#include <cstdint>

class CProfile;

class CQuantoraApp {
 public:
  CQuantoraApp();
  ~CQuantoraApp();
  CQuantoraApp(const CQuantoraApp&) = delete;
  CQuantoraApp& operator=(const CQuantoraApp&) = delete;

  // The one application object. One is created on first use.
  static CQuantoraApp& Instance();

  // Display unit code: 0 mm, 1 m, 2 in, 3 ft (4 cm accepted by conversions).
  int GetUnits() const { return m_units; }
  void SetUnits(int units) { m_units = units; }
  // FALSE when the display units are inches or feet.
  bool IsMetric() const { return m_units != 2 && m_units != 3; }

  // Version of the project or preset file being read or written.
  uint16_t GetFileVersion() const { return m_fileVersion; }
  void SetFileVersion(uint16_t version) { m_fileVersion = version; }
  static constexpr uint16_t kCurrentFileVersion = 9;
  uint16_t GetCurrentFileVersion() const { return kCurrentFileVersion; }

  // Database paths (full paths; the profile is not written by the setters).
  QString GetDataFileName() const { return m_dataFile; }
  void SetDataFileName(const QString& path) { m_dataFile = path; }
  QString GetAcousticDataFileName() const { return m_acousticFile; }
  void SetAcousticDataFileName(const QString& path) { m_acousticFile = path; }
  QString GetSettingsDataFileName() const { return m_settingsFile; }
  void SetSettingsDataFileName(const QString& path) { m_settingsFile = path; }
  QString GetLocalDataFileName() const { return m_localFile; }
  void SetLocalDataFileName(const QString& path) { m_localFile = path; }

  // Per-user profile values ("Software\Quantora\Ceiling Quantora 3.2").
  QString GetProfileString(const QString& section, const QString& key, const QString& def = QString()) const;
  int GetProfileInt(const QString& section, const QString& key, int def) const;
  bool WriteProfileString(const QString& section, const QString& key, const QString& value);
  bool WriteProfileInt(const QString& section, const QString& key, int value);
  CProfile& Profile();

 private:
  int m_units = 0;
  uint16_t m_fileVersion = kCurrentFileVersion;
  QString m_dataFile;
  QString m_acousticFile;
  QString m_settingsFile;
  QString m_localFile;
  CProfile* m_profile = nullptr;  // created on first use
};
