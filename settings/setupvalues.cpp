#include "settings/setupvalues.h"

#include <QFileInfo>

#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

const QString kEarlierVersions = QStringLiteral("EARLIER_VERSIONS");

QString& OldProfileOverride() {
  static QString path;
  return path;
}

// A value of `profile`; the key's own values may also sit in a [General]
// section, the way Qt's INI files keep them.
QString ReadFrom(const CProfile& profile, const QString& section, const QString& name,
                 const QString& def) {
  if (profile.Contains(section, name)) return profile.GetString(section, name, def);
  if (section.isEmpty() && profile.Contains(QStringLiteral("General"), name))
    return profile.GetString(QStringLiteral("General"), name, def);
  return def;
}

QString Join(const QString& key, const QString& subkey) {
  return subkey.isEmpty() ? key : key + u'\\' + subkey;
}

}  // namespace

QString ReadSetupValue(const QString& subkey, const QString& name, const QString& def) {
  return ReadFrom(CQuantoraApp::Instance().SetupProfile(), subkey, name, def);
}

QString ReadSetupValue(const ProfileStringKey& key) {
  return ReadSetupValue(key.section, key.name, key.def);
}

QString ReadSetupValue(const ProfileStringKey& key, const QString& def) {
  return ReadSetupValue(key.section, key.name, def);
}

QString ReadOldSetupValue(const ProfileStringKey& key, const QString& def, int machine) {
  return ReadOldSetupValue(key.section, key.name, def, machine);
}

QString ReadOldSetupValue(const QString& subkey, const QString& name, const QString& def,
                          int machine) {
  if (machine == 1)
    return ReadFrom(CQuantoraApp::Instance().SetupProfile(),
                    Join(kEarlierVersions + QStringLiteral("\\3.1"), subkey), name, def);
  const QString path = OldUserProfilePath();
  if (!QFileInfo(path).isFile()) return def;
  const CProfile old(path, true);
  return ReadFrom(old, subkey, name, def);
}

QString ReadVersionKeyValue(const QString& version, const QString& name) {
  // The key of this version is the installation key itself.
  if (version == u"3.2") return ReadSetupValue(QString(), name);
  return ReadFrom(CQuantoraApp::Instance().SetupProfile(), kEarlierVersions + u'\\' + version, name,
                  QString());
}

QStringList EarlierVersionKeys() {
  return {QStringLiteral("3.2"), QStringLiteral("3.1"), QStringLiteral("3.0"),
          QStringLiteral("2.1"), QStringLiteral("2.0")};
}

QString InstalledCompany() {
  QString company;
  for (const QString& version : EarlierVersionKeys()) {
    const QString value = ReadVersionKeyValue(version, QStringLiteral("Company"));
    if (!value.isEmpty()) company = value;
  }
  qsizetype i = 0;
  while (i < company.size() && company[i].isSpace()) ++i;
  return company.mid(i);
}

QString OldUserProfilePath() {
  if (!OldProfileOverride().isEmpty()) return OldProfileOverride();
  const QString current = CQuantoraApp::Instance().Profile().Path();
  return QFileInfo(current).absolutePath() + QStringLiteral("/Ceiling Quantora 3.1.ini");
}

void SetOldUserProfilePath(const QString& path) { OldProfileOverride() = path; }

bool DetectReinstallation(bool apply) {
  // The stamp changes with every installation. The older form "Yes" plus a
  // marker file beside the program cannot work here, as the program folder is
  // read-only: "Yes" is compared like any other stamp.
  const QString stamp = ReadSetupValue(profilekeys::setup::kReinstalled);
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString seen = app.GetProfileString(profilekeys::kReinstalled);
  if (stamp == seen) return false;
  if (apply) app.WriteProfileString(profilekeys::kReinstalled, stamp);
  return true;
}

double ToLocalCurrency(double value) {
  const QString text = CQuantoraApp::Instance().GetProfileString(profilekeys::kExchangeRate);
  // Read the way the rate has always been read (a leading number, C locale);
  // a text without any number leaves amounts unconverted instead of zeroing
  // every price.
  int used = 0;
  const double rate = numbers::ParseLeadingDouble(text, &used);
  if (used == 0) return value;
  // A rate of 0 or below, or one so large that prices overflow, is no rate:
  // the key's default takes its place.
  const double fallback = numbers::ParseLeadingDouble(QString(profilekeys::kExchangeRate.def));
  return value * costranges::FromProfile(costranges::kExchangeRate, rate, fallback,
                                         QString(profilekeys::kExchangeRate.name));
}

QString PreferredDatabasePath(const QString& sharedFolder, const QString& name) {
  const QString sharedPath = sharedFolder + u'/' + name;
  QString userFolder;
  if (!name.isEmpty() && files::GetUserDataFolder(userFolder)) {
    const QFileInfo mine(userFolder + QStringLiteral("/DATA/") + name);
    const QFileInfo theirs(sharedPath);
    if (mine.isFile() && (!theirs.isFile() || mine.lastModified() >= theirs.lastModified()))
      return mine.filePath();
  }
  return sharedPath;
}
