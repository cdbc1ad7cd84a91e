// The start-up rules that decide between profile values and the values of the
// installation: database paths, folders and the first-start copies.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/usermessages.h"
#include "settings/setupvalues.h"

namespace {

const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");
const QString kDatabaseOptions = QStringLiteral("DATABASE_OPTIONS");
const QString kUserAddress = QStringLiteral("USER_ADRESS");
const QString kLocalPricesFile = QStringLiteral("local_data.db");

// Takes the installation's value of a GENERAL_OPTIONS folder when the profile
// still holds `unset` or a new installation is pending. The value in force,
// and whether it was taken over.
QString TakeFolder(CQuantoraApp& app, const QString& key, const QString& unset,
                   const QString& setupDefault, bool reinstalled, bool* taken = nullptr) {
  QString value = app.GetProfileString(kGeneral, key, unset);
  const bool take = value == unset || reinstalled;
  if (take) {
    value = ReadSetupValue(kGeneral, key, setupDefault);
    app.WriteProfileString(kGeneral, key, value);
  }
  if (taken) *taken = take;
  return value;
}

// Copies the files of `from` that `to` lacks (the folder is made).
void CopyMissingFiles(const QString& from, const QString& to) {
  const QDir source(from);
  if (!source.exists() || !QDir().mkpath(to)) return;
  for (const QFileInfo& file : source.entryInfoList(QDir::Files)) {
    const QString target = to + u'/' + file.fileName();
    if (!QFileInfo::exists(target)) QFile::copy(file.filePath(), target);
  }
}

}  // namespace

void CQuantoraApp::TakeSetupValues() {
  TakeDatabasePaths();
  TakeSetupFolders();
}

void CQuantoraApp::TakeDatabasePaths() {
  // Database paths: the shared folder of the installation, the local prices
  // in the user's own data folder.
  QString userFolder;
  const bool haveUserFolder = files::GetUserDataFolder(userFolder);
  const QString shared =
      ReadSetupValue(kDatabaseOptions, QStringLiteral("PATH"), QStringLiteral("."));
  auto name = [this](const char* key, const char* def) {
    return GetProfileString(kDatabaseOptions, QString::fromLatin1(key), QString::fromLatin1(def));
  };
  SetDataFileName(PreferredDatabasePath(shared, name("NAME", "data_eng.db")));
  SetAcousticDataFileName(PreferredDatabasePath(shared, name("ACOUSTICNAME", "acoustic.db")));
  SetSettingsDataFileName(PreferredDatabasePath(shared, name("SETTINGS", "settings.db")));
  // Without a user folder there is no local-prices database: "/DATA" at the
  // root of the file system is no place for it.
  SetLocalDataFileName(haveUserFolder ? userFolder + QStringLiteral("/DATA/") +
                                            name("LOCAL_PRICES", "local_data.db")
                                      : QString());

  if (DetectReinstallation(false)) {
    // An installation without a company leaves the user's own entry alone.
    const QString company = ReadSetupValue(QString(), QStringLiteral("COMPANY"));
    if (!company.isEmpty()) WriteProfileString(kUserAddress, QStringLiteral("COMPANY"), company);
  }
  // The local prices are seeded after an installation, and again whenever
  // the user's copy is gone (a data folder removed or lost), as on a first
  // start: every layout would otherwise report the missing file.
  const bool pricesMissing = haveUserFolder && !files::FileExists(GetLocalPricesDatabasePath());
  if (DetectReinstallation(false) || pricesMissing) {
    const QString previous =
        ReadOldSetupValue(kDatabaseOptions, QStringLiteral("PATH"), QString(), 1);
    CUserMessages messages;
    files::CopyFileToUserFolder(previous.isEmpty() ? shared : previous, kLocalPricesFile,
                                QStringLiteral("DATA"), false, messages);
    ReportUserMessages(messages);
  }
}

void CQuantoraApp::TakeSetupFolders() {
  QString userFolder;
  const bool haveUserFolder = files::GetUserDataFolder(userFolder);

  // USEUPDATEWIZARD is taken when the profile has none yet.
  TakeFolder(*this, QStringLiteral("USEUPDATEWIZARD"), QString(), QStringLiteral("Y"),
             DetectReinstallation(false));
  const QString dot = QStringLiteral(".");
  TakeFolder(*this, QStringLiteral("ACOUSTICWAVSPATH"), dot, dot, DetectReinstallation(false));

  bool taken = false;
  QString presets = TakeFolder(*this, QStringLiteral("GRIDSYSTEMSPATH"), dot, dot,
                               DetectReinstallation(false), &taken);
  // The user's folder of predefined systems is gone: it is made again from
  // the installation as on a first start.
  if (!taken && haveUserFolder && presets == userFolder + QStringLiteral("/GS") &&
      !QFileInfo::exists(presets)) {
    presets = ReadSetupValue(kGeneral, QStringLiteral("GRIDSYSTEMSPATH"), dot);
    taken = true;
  }
  // Until the next start the installation's folder is used; the profile
  // points at the user's copies from then on.
  SetGridSystemsFolder(presets);
  if (taken && !presets.isEmpty() && haveUserFolder) {
    const QString gs = QStringLiteral("GS");
    CUserMessages messages;
    files::CopyFolderToUserFolder(presets, gs, QStringLiteral("*.*"), false, messages);
    const QString previous = ReadOldSetupValue(kGeneral, QStringLiteral("GRIDSYSTEMSPATH"), dot, 0);
    if (previous != dot)
      files::CopyFolderToUserFolder(previous, gs, QStringLiteral("*.*"), false, messages);
    ReportUserMessages(messages);
    // The systems of the US English program language lie in their own folder.
    const QString usa = QStringLiteral("/USA");
    CopyMissingFiles(presets + usa, userFolder + u'/' + gs + usa);
    WriteProfileString(kGeneral, QStringLiteral("GRIDSYSTEMSPATH"), userFolder + u'/' + gs);
  }

  SetTemplatePath(
      TakeFolder(*this, QStringLiteral("TEMPLATEPATH"), dot, dot, DetectReinstallation(false)));
  TakeFolder(*this, QStringLiteral("REGEMAILTEMPPATH"), dot, dot, DetectReinstallation(false));
  TakeFolder(*this, QStringLiteral("HELPPATH"), dot, dot, DetectReinstallation(false));
}

bool CQuantoraApp::TakeOverPreviousAddress() {
  const QString marker = QStringLiteral("ADDRESS_FROM_3_1");
  if (!DetectReinstallation(false)) return false;
  if (!GetProfileString(kGeneral, marker, QString()).isEmpty()) return false;
  // The 3.1 profile counts as holding an address when it has a company or a
  // name in USER_ADRESS.
  auto old = [](const QString& section, const char* key) {
    return ReadOldSetupValue(section, QString::fromLatin1(key), QString(), 0);
  };
  if (old(kUserAddress, "COMPANY").isEmpty() && old(kUserAddress, "NAME").isEmpty()) return false;
  for (const char* key : {"COMPANY", "EMAIL", "COUNTRY", "COUNTRY_ORIG", "NAME", "STREET",
                          "STREET2", "TELFAX", "TOWN"}) {
    // A value the old profile lacks does not wipe one this profile holds.
    const QString value = old(kUserAddress, key);
    if (!value.isEmpty()) WriteProfileString(kUserAddress, QString::fromLatin1(key), value);
  }
  const QString ident = old(kGeneral, "IDENTNUMER");
  if (!ident.isEmpty()) WriteProfileString(kGeneral, QStringLiteral("IDENTNUMER"), ident);
  WriteProfileString(kGeneral, marker, QStringLiteral("Y"));
  return true;
}
