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

const QString kLocalPricesFile = QStringLiteral("local_data.db");

// Takes the installation's value of a folder when the profile still holds
// the key's default or a new installation is pending. The value in force,
// and whether it was taken over.
QString TakeFolder(CQuantoraApp& app, const ProfileStringKey& key, const QString& setupDefault,
                   bool reinstalled, bool* taken = nullptr) {
  const QString unset = key.def;
  QString value = app.GetProfileString(key);
  const bool take = value == unset || reinstalled;
  if (take) {
    value = ReadSetupValue(key, setupDefault);
    app.WriteProfileString(key, value);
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
  const QString shared = ReadSetupValue(profilekeys::setup::kDatabasePath);
  SetDataFileName(PreferredDatabasePath(shared, GetProfileString(profilekeys::kMainDatabase)));
  SetAcousticDataFileName(
      PreferredDatabasePath(shared, GetProfileString(profilekeys::kAcousticDatabase)));
  SetSettingsDataFileName(
      PreferredDatabasePath(shared, GetProfileString(profilekeys::kSettingsDatabase)));
  // Without a user folder there is no local-prices database: "/DATA" at the
  // root of the file system is no place for it.
  SetLocalDataFileName(haveUserFolder ? userFolder + QStringLiteral("/DATA/") +
                                            GetProfileString(profilekeys::kLocalPricesDatabase)
                                      : QString());

  if (DetectReinstallation(false)) {
    // An installation without a company leaves the user's own entry alone.
    const QString company = ReadSetupValue(profilekeys::setup::kCompany);
    if (!company.isEmpty()) WriteProfileString(profilekeys::kUserCompany, company);
  }
  // The local prices are seeded after an installation, and again whenever
  // the user's copy is gone (a data folder removed or lost), as on a first
  // start: every layout would otherwise report the missing file.
  const bool pricesMissing = haveUserFolder && !files::FileExists(GetLocalPricesDatabasePath());
  if (DetectReinstallation(false) || pricesMissing) {
    const QString previous = ReadOldSetupValue(profilekeys::setup::kDatabasePath, QString(), 1);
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
  TakeFolder(*this, profilekeys::kUseUpdateWizard, QStringLiteral("Y"),
             DetectReinstallation(false));
  const QString dot = QStringLiteral(".");
  TakeFolder(*this, profilekeys::kAcousticWavsPath, dot, DetectReinstallation(false));

  bool taken = false;
  QString presets =
      TakeFolder(*this, profilekeys::kGridSystemsPath, dot, DetectReinstallation(false), &taken);
  // The user's folder of predefined systems is gone: it is made again from
  // the installation as on a first start.
  if (!taken && haveUserFolder && presets == userFolder + QStringLiteral("/GS") &&
      !QFileInfo::exists(presets)) {
    presets = ReadSetupValue(profilekeys::kGridSystemsPath, dot);
    taken = true;
  }
  // Until the next start the installation's folder is used; the profile
  // points at the user's copies from then on.
  SetGridSystemsFolder(presets);
  if (taken && !presets.isEmpty() && haveUserFolder) {
    const QString gs = QStringLiteral("GS");
    CUserMessages messages;
    files::CopyFolderToUserFolder(presets, gs, QStringLiteral("*.*"), false, messages);
    const QString previous = ReadOldSetupValue(profilekeys::kGridSystemsPath, dot, 0);
    if (previous != dot)
      files::CopyFolderToUserFolder(previous, gs, QStringLiteral("*.*"), false, messages);
    ReportUserMessages(messages);
    // The systems of the US English program language lie in their own folder.
    const QString usa = QStringLiteral("/USA");
    CopyMissingFiles(presets + usa, userFolder + u'/' + gs + usa);
    WriteProfileString(profilekeys::kGridSystemsPath, userFolder + u'/' + gs);
  }

  SetTemplatePath(TakeFolder(*this, profilekeys::kTemplatePath, dot, DetectReinstallation(false)));
  TakeFolder(*this, profilekeys::kEmailTemplatePath, dot, DetectReinstallation(false));
  TakeFolder(*this, profilekeys::kHelpPath, dot, DetectReinstallation(false));
}

bool CQuantoraApp::TakeOverPreviousAddress() {
  using namespace profilekeys;
  if (!DetectReinstallation(false)) return false;
  if (!GetProfileString(kAddressFrom31).isEmpty()) return false;
  // The 3.1 profile counts as holding an address when it has a company or a
  // name in USER_ADRESS.
  auto old = [](const ProfileStringKey& key) { return ReadOldSetupValue(key, QString(), 0); };
  if (old(kUserCompany).isEmpty() && old(kUserName).isEmpty()) return false;
  for (const ProfileStringKey& key :
       {kUserCompany, kUserEmail, kUserCountry, kUserCountryOrig, kUserName, kUserStreet,
        kUserStreet2, kUserTelFax, kUserTown}) {
    // A value the old profile lacks does not wipe one this profile holds.
    const QString value = old(key);
    if (!value.isEmpty()) WriteProfileString(key, value);
  }
  const QString ident = old(kIdentNumber);
  if (!ident.isEmpty()) WriteProfileString(kIdentNumber, ident);
  WriteProfileString(kAddressFrom31, QStringLiteral("Y"));
  return true;
}
