#pragma once
// The application object: the state every subsystem reaches (display unit,
// version of the file being read or written, database paths, profile).
// It opens no window and is usable in tests as it is.

#include <QMargins>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/profilekeys.h"
#include "platform/units.h"

class CDatabase;
class CProfile;
class QLocale;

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
  bool IsMetric() const { return !units::IsImperial(m_units); }
  // Short label of the display unit: "mm", "m", "in.", "ft.", else "(none)".
  QString GetUnitsLabel() const;
  // The short name of a display unit (0 mm, 1 m, 2 inches, 3 feet) in the
  // program language; "(none)" for any other code.
  static QString UnitsLabel(int unit);

  // Version of the project and preset files the program writes; the version
  // of a file being read travels with the archive that reads it.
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

  // Per-user profile values ("Software\Quantora\Ceiling Quantora 3.2"). A
  // damaged profile is reported (ReportUserMessages) when it is first read,
  // a value that is no number once per key and run, and its default taken.
  QString GetProfileString(const QString& section, const QString& key,
                           const QString& def = QString()) const;
  int GetProfileInt(const QString& section, const QString& key, int def) const;
  bool WriteProfileString(const QString& section, const QString& key, const QString& value);
  bool WriteProfileInt(const QString& section, const QString& key, int value);
  // The same through a key of core/profilekeys.h; `def` replaces the key's
  // default for this one reader.
  QString GetProfileString(const ProfileStringKey& key) const {
    return GetProfileString(key.section, key.name, key.def);
  }
  QString GetProfileString(const ProfileStringKey& key, const QString& def) const {
    return GetProfileString(key.section, key.name, def);
  }
  int GetProfileInt(const ProfileIntKey& key) const { return GetProfileInt(key, key.def); }
  int GetProfileInt(const ProfileIntKey& key, int def) const {
    return GetProfileInt(key.section, key.name, def);
  }
  bool WriteProfileString(const ProfileStringKey& key, const QString& value) {
    return WriteProfileString(key.section, key.name, value);
  }
  bool WriteProfileInt(const ProfileIntKey& key, int value) {
    return WriteProfileInt(key.section, key.name, value);
  }
  // A number kept in a value that readers take as text.
  bool WriteProfileInt(const ProfileStringKey& key, int value) {
    return WriteProfileInt(key.section, key.name, value);
  }
  CProfile& Profile();
  // The read-only installation key (setup.ini installed with the program).
  CProfile& SetupProfile();
  // Tests: use these files for the profile and the installation key from the
  // next access on (an empty path means the default path).
  void SetProfilePaths(const QString& userPath, const QString& setupPath);
  // Closes both profiles; the next access opens them again at the paths in
  // force then ($QUANTORA_PROFILE, $QUANTORA_SETUP or the default paths).
  void ResetProfiles();
  // Tests: every value back to its state after construction, profiles closed.
  void ResetForTest();

  // Database access is switched on at start-up once the profile is chosen.
  bool IsDatabaseEnabled() const { return m_databaseEnabled != 0; }
  void SetDatabaseEnabled(bool on) { m_databaseEnabled = on ? 1 : 0; }

  // Feature bits: 1 columns, 2 dimensions, 4 shape import, 8 predefined
  // systems, 0x20 annotation toolbar. The mask is fixed.
  static constexpr uint32_t kFeatureMask = 0xF;
  bool IsFeatureEnabled(uint32_t bits) const { return (kFeatureMask & bits) != 0; }

  // In-memory flags; the profile is not written.
  uint8_t UseTrainingCards() const { return m_useTrainingCards; }
  void SetUseTrainingCards(uint8_t on) { m_useTrainingCards = on; }
  void SetShowStartUpMenu(uint8_t on) { m_showStartUpMenu = on; }
  // The start-up-menu flag as stored, without touching the opened-from-file mark.
  uint8_t GetShowStartUpMenu() const { return m_showStartUpMenu; }
  // TRUE when the start-up menu is on and no document has been opened from a
  // file since the last call; every call clears the opened-from-file mark.
  bool ShouldShowStartUpMenu();
  void SetDocumentOpenedFromFile() { m_openedFromFile = 1; }
  int GetUseFastSystemSelection() const { return m_fastSystemSelection; }
  void SetUseFastSystemSelection(int on) { m_fastSystemSelection = on; }
  // The start-up menu's template being carried out, -1 when none.
  int GetStartTemplate() const { return m_startTemplate; }
  void SetStartTemplate(int index) { m_startTemplate = index; }

  // Guide-specification template folder and name.
  QString GetTemplatePath() const { return m_templatePath; }
  void SetTemplatePath(const QString& path) { m_templatePath = path; }
  QString GetTemplateName() const { return m_templateName; }
  void SetTemplateName(const QString& name) { m_templateName = name; }

  // Print margins, left, top, right and bottom.
  QMargins GetPrintMargins() const { return m_printMargins; }
  void SetPrintMargins(const QMargins& margins) { m_printMargins = margins; }
  // The printer and page (size, orientation) chosen in Page Setup or Print
  // Setup, kept for the run: printing starts from them. An empty name is the
  // default printer; an invalid layout is its own page.
  QString GetPrinterName() const { return m_printerName; }
  void SetPrinterName(const QString& name) { m_printerName = name; }
  QPageLayout GetPageLayout() const { return m_pageLayout; }
  void SetPageLayout(const QPageLayout& layout) { m_pageLayout = layout; }

  // Database paths under the names the settings code uses.
  QString GetMainDataFile() const { return m_dataFile; }
  QString GetAcousticDataFile() const { return m_acousticFile; }
  QString GetSettingsDatabasePath() const { return m_settingsFile; }
  QString GetLocalPricesDatabasePath() const { return m_localFile; }
  // The predefined-systems folder as start-up found it.
  void SetGridSystemsFolder(const QString& folder) { m_gridSystemsFolder = folder; }

  // Settings, databases and the program language. These are defined in
  // settings/ (link Quantora::Settings).
  // The predefined-systems folder, with "/USA" appended for that language.
  QString GetGridSystemsFolder() const;
  // TRUE when the profile's currency (default "EUR") is `code`, case-sensitive.
  bool IsCurrency(const QString& code) const;
  // Writes the user's currency; refuses an empty or unknown ("???") code.
  bool SetCurrency(const QString& code);
  // "SimSun" for the language "CHI", else "Arial".
  QString GetLanguageFontFace() const;
  // The user's company and contact name, taken from earlier installations
  // when the profile has none (see settings/appsettings.cpp).
  QString GetUserCompany();
  QString GetUserContactName();
  // Creates IDENTNUMER when the profile has none; TRUE when one is there.
  bool CreateInstallationIdentifier();
  // Applies the installation's values at start-up (folders, database paths,
  // first-start copies); see settings/appstartup.cpp.
  void TakeSetupValues();
  // Its two halves, as start-up runs them: the database paths with the
  // first-start company and local prices, then the folders.
  void TakeDatabasePaths();
  void TakeSetupFolders();
  // Once per profile, while a new installation is pending: the user address
  // and IDENTNUMER of the 3.1 profile. TRUE when values were taken over.
  bool TakeOverPreviousAddress();

  // An open database, or null after a reported message (missing or unreadable file)
  // or silently while database access is off.
  std::unique_ptr<CDatabase> OpenDatabase(const QString& path);
  bool LoadCountryDataGroup();
  bool LoadExtraInfo();
  bool FindExtraData(const QString& itemNr, const QString& type, const QString& subType,
                     const QString& edgeDetail, QString& extra) const;
  void EmptyExtraInfo();
  QString GetDataFileCurrency(const QString& path = QString());
  QString GetDataFileDate(const QString& path = QString());

  // Program language: the choice from the locale at the first start, and
  // the language pack of LANGUAGE_PROGRAM.
  void InitLanguageFromLocale();
  void InitLanguageFromLocale(const QLocale& locale);
  bool LoadLanguageLibrary();
  void FreeLanguageLibrary();

  // Online services, defined in online/ (link Quantora::Online).
  // Uploads the usage history, off this thread, when the upload is on, a week
  // has passed since the last one and the computer has a default route.
  void UploadUsageHistoryIfDue();
  // Shows the page in the user's browser.
  void OpenUrl(const QString& url);

 private:
  int m_units = 0;
  QString m_dataFile;
  QString m_acousticFile;
  QString m_settingsFile;
  QString m_localFile;
  CProfile* m_profile = nullptr;  // created on first use
  CProfile* m_setup = nullptr;    // created on first use
  QString m_userProfilePath;      // overrides for tests; empty: default
  QString m_setupPath;
  mutable QSet<QString> m_reportedNumbers;  // profile values already reported as wrong
  uint8_t m_databaseEnabled = 0;
  uint8_t m_useTrainingCards = 0;
  uint8_t m_showStartUpMenu = 1;
  uint8_t m_openedFromFile = 0;
  int m_fastSystemSelection = 0;
  int m_startTemplate = -1;
  QString m_templatePath;
  QString m_templateName = QStringLiteral("spec_eng.rtf");
  QMargins m_printMargins{100, 100, 100, 100};
  QString m_printerName;
  QPageLayout m_pageLayout;
  QString m_gridSystemsFolder;
};
