// Settings accessors of the application object that read the profile and
// the installation key.
#include <QRandomGenerator>

#include "core/quantoraapp.h"
#include "settings/setupvalues.h"

namespace {

QString TrimLeading(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return text.mid(i);
}

// The value `name` of the machine keys of this and earlier versions, read
// newest first so that the oldest version that has a value wins. A version
// without a value (or with an empty one) leaves the result as it was.
QString FromVersionKeys(const QString& name) {
  QString result;
  for (const QString& version : EarlierVersionKeys()) {
    const QString value = ReadVersionKeyValue(version, name);
    if (!value.isEmpty()) result = value;
  }
  return TrimLeading(result);
}

}  // namespace

QString CQuantoraApp::GetGridSystemsFolder() const {
  const QString language = GetProfileString(profilekeys::kLanguageProgram);
  if (language == u"USA") return m_gridSystemsFolder + u'/' + language;
  return m_gridSystemsFolder;
}

bool CQuantoraApp::IsCurrency(const QString& code) const {
  return GetProfileString(profilekeys::kCurrency) == code;
}

bool CQuantoraApp::SetCurrency(const QString& code) {
  // "???" stands for the currency of a data file that could not be read; it
  // must never become the currency of the user's prices.
  if (code.trimmed().isEmpty() || code == u"???") return false;
  return WriteProfileString(profilekeys::kCurrency, code);
}

QString CQuantoraApp::GetLanguageFontFace() const {
  const QString language = GetProfileString(profilekeys::kLanguageProgram);
  return language == u"CHI" ? QStringLiteral("SimSun") : QStringLiteral("Arial");
}

QString CQuantoraApp::GetUserCompany() {
  const QString stored = GetProfileString(profilekeys::kUserCompany);
  if (!stored.isEmpty()) return TrimLeading(stored);
  const QString company = InstalledCompany();
  WriteProfileString(profilekeys::kUserCompany, company);
  return company;
}

QString CQuantoraApp::GetUserContactName() {
  const QString stored = GetProfileString(profilekeys::kUserName);
  // After a new installation the installation keys are asked again, since the
  // installer may have taken a new name.
  if (!stored.isEmpty() && !DetectReinstallation(false)) return TrimLeading(stored);
  const QString name = FromVersionKeys(QStringLiteral("NAME"));
  // No key has a name: the profile keeps the one it holds.
  if (name.isEmpty() && !stored.isEmpty()) return TrimLeading(stored);
  WriteProfileString(profilekeys::kUserName, name);
  return name;
}

bool CQuantoraApp::CreateInstallationIdentifier() {
  if (!GetProfileString(profilekeys::kIdentNumber).isEmpty()) return true;
  // Three fields of five digits from the system's random source: seeding a
  // generator with the time gives machines started in the same second the
  // same identifier.
  QRandomGenerator* random = QRandomGenerator::system();
  QString id;
  for (int field = 0; field < 3; ++field)
    id += QStringLiteral("%1").arg(random->bounded(100000), 5, 10, QLatin1Char('0'));
  return WriteProfileString(profilekeys::kIdentNumber, id);
}
