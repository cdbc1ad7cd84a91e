// Database operations of the application object: opening a database, the
// country's data group, the extra-information list and the SETTINGS table of
// a product database.
#include <QCoreApplication>
#include <QFileInfo>

#include "core/quantoraapp.h"
#include "platform/database.h"
#include "platform/usermessages.h"
#include "settings/extrainfofromsettingsdatabase.h"
#include "settings/setupvalues.h"

namespace {

// A file name taken from a database row must name a file in the shared
// database folder and nothing else.
bool IsPlainFileName(const QString& name) {
  return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")) &&
         !name.contains(QChar(0));
}

QString SharedDatabaseFolder() { return ReadSetupValue(profilekeys::setup::kDatabasePath); }

}  // namespace

COwningList<CExtraInfoFromSettingsDatabase>& ExtraInfoList() {
  static COwningList<CExtraInfoFromSettingsDatabase> list;
  return list;
}

std::unique_ptr<CDatabase> CQuantoraApp::OpenDatabase(const QString& path) {
  // A missing file is reported even while database access is off.
  if (QFileInfo(path).isFile() && !IsDatabaseEnabled()) return nullptr;
  auto db = std::make_unique<CDatabase>();
  if (!db->Open(path) || !IsDatabaseEnabled()) return nullptr;
  return db;
}

bool CQuantoraApp::LoadCountryDataGroup() {
  std::unique_ptr<CDatabase> db = OpenDatabase(GetSettingsDatabasePath());
  if (!db) return false;
  const QString language = GetProfileString(profilekeys::kLanguageProgram, QString());
  const QString country = GetProfileString(profilekeys::kCountry);
  if (country.isEmpty() || !IsDatabaseEnabled()) return true;

  std::optional<CRecordset> rs =
      db->Query(QStringLiteral("SELECT * FROM DATA_GROUPS WHERE NAME_ORIG = ?"), {country});
  if (!rs) return false;  // reported by the query
  // A country without a row is a plain "not found": nothing is changed.
  if (rs->IsEOF()) return false;

  const QString acousticFile = rs->GetFieldString(QStringLiteral("ACOUSTIC_DATA_FILE_NAME"));
  const QString mainFile = rs->GetFieldString(QStringLiteral("MAIN_DATA_FILE_NAME"));
  const QString nameOrig = rs->GetFieldString(QStringLiteral("NAME_ORIG"));
  const QString offer = rs->GetFieldString(QStringLiteral("GRID_SYSTEMS_OFFER"));
  QString localized = rs->GetFieldString(QStringLiteral("NAME_") + language);
  if (localized.isEmpty()) localized = rs->GetFieldString(QStringLiteral("NAME_ENG"));

  for (const QString& file : {mainFile, acousticFile}) {
    if (!IsPlainFileName(file)) {
      ReportUserMessage(
          QCoreApplication::translate("CQuantoraApp",
                                      "The settings database names the data file \"%1\" for %2. "
                                      "Only a file name without a folder is accepted; the data "
                                      "files in use are kept.")
              .arg(file, country),
          IUserInterface::Exclamation);
      return false;
    }
  }

  WriteProfileString(profilekeys::kCountry, nameOrig);
  WriteProfileString(profilekeys::kCountryLocalized, localized);
  WriteProfileString(profilekeys::kMainDatabase, mainFile);
  WriteProfileString(profilekeys::kAcousticDatabase, acousticFile);
  WriteProfileString(profilekeys::kGridSystemsOffer, offer);

  const QString folder = SharedDatabaseFolder();
  SetAcousticDataFileName(PreferredDatabasePath(folder, acousticFile));
  SetDataFileName(PreferredDatabasePath(folder, mainFile));
  return true;
}

bool CQuantoraApp::LoadExtraInfo() {
  std::unique_ptr<CDatabase> db = OpenDatabase(GetSettingsDatabasePath());
  if (!db) return false;
  std::optional<CRecordset> rs = db->Query(QStringLiteral("SELECT * FROM EXTRA_INFO"));
  if (!rs) return false;
  // Loading again replaces the list rather than doubling it.
  EmptyExtraInfo();
  COwningList<CExtraInfoFromSettingsDatabase>& list = ExtraInfoList();
  for (; !rs->IsEOF(); rs->MoveNext()) {
    auto info = std::make_unique<CExtraInfoFromSettingsDatabase>();
    info->m_itemNr = rs->GetFieldString(QStringLiteral("ITEM_NR"));
    info->m_type = rs->GetFieldString(QStringLiteral("TYPE"));
    info->m_subType = rs->GetFieldString(QStringLiteral("SUB_TYPE"));
    info->m_extraData = rs->GetFieldString(QStringLiteral("EXTRA_DATA"));
    info->m_forEdgeDetail = rs->GetFieldString(QStringLiteral("FOR_EDGE_DETAIL"));
    info->m_country = rs->GetFieldString(QStringLiteral("COUNTRY"));
    // At the head: a later row of the table is found before an earlier one.
    list.AddHead(std::move(info));
  }
  return true;
}

bool CQuantoraApp::FindExtraData(const QString& itemNr, const QString& type, const QString& subType,
                                 const QString& edgeDetail, QString& extra) const {
  extra.clear();
  if (itemNr.isEmpty()) return false;
  for (const auto& info : ExtraInfoList()) {
    if (info->m_itemNr != itemNr) continue;
    if (!type.isEmpty() && info->m_type != type) continue;
    if (!subType.isEmpty() && !info->m_subType.contains(subType, Qt::CaseSensitive)) continue;
    if (!edgeDetail.isEmpty() && info->m_forEdgeDetail != edgeDetail) continue;
    extra = info->m_extraData;
    return true;
  }
  return false;
}

void CQuantoraApp::EmptyExtraInfo() {
  COwningList<CExtraInfoFromSettingsDatabase>& list = ExtraInfoList();
  while (!list.IsEmpty()) list.RemoveHead();
}

namespace {

// The last row's `column` of the SETTINGS table; "???" when nothing is read.
QString ReadProductSetting(CQuantoraApp& app, const QString& path, const QString& column) {
  QString result = QStringLiteral("???");
  std::unique_ptr<CDatabase> db = app.OpenDatabase(path.isEmpty() ? app.GetMainDataFile() : path);
  if (!db) return result;
  std::optional<CRecordset> rs = db->Query(QStringLiteral("SELECT DISTINCT * FROM SETTINGS"));
  if (!rs) return result;
  for (; !rs->IsEOF(); rs->MoveNext()) result = rs->GetFieldString(column);
  return result;
}

}  // namespace

QString CQuantoraApp::GetDataFileCurrency(const QString& path) {
  return ReadProductSetting(*this, path, QStringLiteral("CURRENCY"));
}

QString CQuantoraApp::GetDataFileDate(const QString& path) {
  return ReadProductSetting(*this, path, QStringLiteral("DATE"));
}
