/*
 * Runs the product data update off the user-interface thread. Access to the application, the
 * profile, the log and message boxes is passed to OnGuiThread. Run first uploads the usage history
 * when it is active, then downloads the server's information file into a private temporary folder.
 * For the settings, product and acoustic databases, it then downloads the newer file that the list
 * names. The settings file is put in place at once, because it names the other two databases. The
 * product and acoustic files wait as Pending entries until the user agrees. Cancellation is
 * checked between the steps through m_cancel, which every copy of the HTTP options points to.
 */
#include "online/productupdate.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/logfile.h"
#include "core/quantoraapp.h"
#include "datafile/quantorabase.h"
#include "online/guithread.h"
#include "online/onlineserver.h"
#include "online/usagehistory.h"
#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

// These messages are looked up by id with CStringTable::Load below.
QUANTORA_STRINGS(
    productupdate,
    {{18495, "The product data were updated successfully."},
     {18497, "Error: only URLs beginning with https:// can be used."},
     {18586,
      "The operation was not completed successfully. Please check your Internet connection and "
      "firewall settings and try again."},
     {32916,
      "A new product data file is available. Choose OK to update, or Cancel to skip the update."},
     {32917, "No new product data file is available. Your product data file is up to date."},
     {32918,
      "A new version of Ceiling Quantora is available. Do you want to go to the download page?"}})

namespace {

// The answer is read after OnGuiThread returns, so that call has to wait until the box is closed.
IUserInterface::Answer Say(const QString& text,
                           IUserInterface::Buttons buttons = IUserInterface::Ok,
                           IUserInterface::Icon icon = IUserInterface::NoIcon) {
  IUserInterface::Answer answer = IUserInterface::IdOk;
  online::OnGuiThread([&] { answer = ShowMessage(text, buttons, icon); });
  return answer;
}

// The network's or the database library's own text of a failure, for the
// log; the user is told in other words.
void Log(const QString& detail) {
  if (detail.isEmpty()) return;
  online::OnGuiThread([&] { WriteLog(QStringLiteral("Product data update: ") + detail); });
}

void WriteProfile(const ProfileStringKey& key, const QString& value) {
  online::OnGuiThread([&] { CQuantoraApp::Instance().WriteProfileString(key, value); });
}

QString ReadProfile(const ProfileStringKey& key) {
  QString value;
  online::OnGuiThread([&] { value = CQuantoraApp::Instance().GetProfileString(key); });
  return value;
}

QString Today() { return online::FormatProfileDate(QDate::currentDate()); }

// Writes what the system holds of a file or folder to the disk; 0 or errno.
int SyncPath(const QString& path) {
  // A read-only open also works on a folder, so the same call can sync a directory entry.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int code = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return code;
}

void RemoveFilesIn(const QString& path) {
  const QDir folder(path);
  // Hidden and system entries are removed as well; subfolders are left alone.
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    QFile::remove(folder.filePath(name));
}

QString DownloadLockPath(const QString& dataFolder) {
  return dataFolder + QStringLiteral("/download.lock");
}

}  // namespace

QString CProductUpdate::DownloadFolder(const QString& dataFolder) {
  return dataFolder + QStringLiteral("/download");
}

// Called at start-up. A zero wait means that a lock held elsewhere skips the clean-up at once
// instead of blocking.
void CProductUpdate::RemoveStaleDownloads(const QString& dataFolder) {
  const QDir folder(DownloadFolder(dataFolder));
  if (!folder.exists()) return;
  QLockFile lock(DownloadLockPath(dataFolder));
  if (!lock.tryLock(0)) return;  // a check is running in another instance
  RemoveFilesIn(folder.path());
}

bool CProductUpdate::IsInformationFile(const QString& path) {
  return CQuantoraBase(path, "#MAIN_DATA_BEGIN").Ready();
}

CProductUpdate::CProductUpdate(CHttpOptions http, CUsageHistory* history)
    : m_http(std::move(http)), m_history(history) {
  // Copies of m_http keep this pointer, so each client built from them stops when m_cancel is set.
  m_http.cancel = &m_cancel;
}

void CProductUpdate::step(int value) {
  if (onStep) onStep(value);
}

// Column 0 holds a file name, compared case-insensitively; columns 1 to 3 hold year, month and
// day; column 4 holds the download address. A row counts as newer only when midnight of its date
// is later than the local file's modification time. A file changed at 10:00 on the listed day is
// therefore not replaced.
QString CProductUpdate::FindNewerLocation(const QString& infoFile, const QString& localPath) {
  CQuantoraBase reader(infoFile, "#MAIN_DATA_BEGIN");
  if (!reader.Ready() || !reader.MoveFirst()) return QString();
  const QFileInfo local(localPath);
  const QString name = local.fileName().toLower();
  const bool exists = local.isFile();
  const QDateTime modified = exists ? local.lastModified() : QDateTime();
  for (; !reader.IsEOF(); reader.MoveNext()) {
    if (QString::fromLatin1(reader.GetColumn(0)).trimmed().toLower() != name) continue;
    bool okYear = false, okMonth = false, okDay = false;
    const int year = QString::fromLatin1(reader.GetColumn(1)).trimmed().toInt(&okYear);
    const int month = QString::fromLatin1(reader.GetColumn(2)).trimmed().toInt(&okMonth);
    const int day = QString::fromLatin1(reader.GetColumn(3)).trimmed().toInt(&okDay);
    const QDate date(year, month, day);
    // Rows with an unreadable or impossible date, or a year before 1900, are skipped rather than
    // treated as newer.
    if (!okYear || !okMonth || !okDay || !date.isValid() || year < 1900) continue;
    // When there is no local file, the first valid row for its name is newer.
    if (!exists || QDateTime(date, QTime(0, 0)) > modified)
      return QString::fromLatin1(reader.GetColumn(4)).trimmed();
  }
  return QString();
}

void CProductUpdate::reportDownload(const CHttpResult& result) {
  switch (result.kind) {
    case CHttpResult::Success:
    case CHttpResult::Cancelled:
      return;
    case CHttpResult::Transport:
      Log(result.detail);
      Say(CStringTable::Load(18586) + u'\n' + result.errorText, IUserInterface::Ok,
          IUserInterface::Stop);
      return;
    case CHttpResult::Refused:
      // A non-https address gets its own message first, followed by the general one with the code.
      if (result.code == CHttpClient::kNotHttps) Say(CStringTable::Load(18497));
      Say(CStringTable::Load(18586) + u'\n' + QStringLiteral("Error code:%1").arg(result.code),
          IUserInterface::Ok, IUserInterface::Stop);
      return;
  }
}

bool CProductUpdate::uploadHistory() {
  if (!m_history) return false;
  CHistoryUser user;
  online::OnGuiThread([&] { user = CUsageHistory::CurrentUser(); });
  CHttpOptions options = m_http;
  // The cap is set for the small upload answer whatever m_http holds, and progress is cleared so
  // the upload reports none.
  options.maxBytes = 64 * 1024;
  options.progress = nullptr;
  return m_history->Upload(CHttpClient(options),
                           online::ServerUrl(QLatin1String(online::kHistoryUploadPath)), user);
}

bool CProductUpdate::checkDataFile(const QString& infoFile, const QString& localPath,
                                   DatabaseKind kind, Pending& pending) {
  if (localPath.isEmpty()) return false;
  const QString url = FindNewerLocation(infoFile, localPath);
  if (url.isEmpty()) return false;
  // The new file is downloaded into a folder beside its target, so that
  // putting it in place is a rename on one file system; what a run that
  // ended early left there is removed at the next start.
  const QString target = m_dataFolder + u'/' + QFileInfo(localPath).fileName();
  // A database download gets its own size cap and time limit, and reports its bytes through
  // onBytes.
  CHttpOptions options = m_http;
  options.maxBytes = kMaxDatabase;
  options.timeLimitSeconds = kDatabaseTimeLimitSeconds;
  options.progress = [this](qint64 received, qint64 total) {
    if (onBytes) onBytes(received, total);
  };
  const CHttpResult result = CHttpClient(options).Download(url, DownloadFolder(m_dataFolder));
  if (!result.Ok()) {
    reportDownload(result);
    // A cancelled download is not counted as a failure; Run's cancellation checks end the check
    // instead.
    m_failed = result.kind != CHttpResult::Cancelled;
    return false;
  }
  QString why, detail;
  // A file that does not pass the check for its kind is deleted, and the installed file stays.
  if (!IsValidDatabase(result.file, kind, &why, &detail)) {
    Log(detail);
    QFile::remove(result.file);
    Say(QStringLiteral("The file downloaded for %1 cannot be used: %2\nThe installed file is kept.")
            .arg(QFileInfo(localPath).fileName(), why),
        IUserInterface::Ok, IUserInterface::Exclamation);
    m_failed = true;
    return false;
  }
  // The new file waits in the download folder until replace or discard handles it.
  pending = Pending{result.file, target, kind};
  return true;
}

bool CProductUpdate::replace(const Pending& pending) {
  // rename() puts the new file in place in one step: until then the old file
  // stays whole, and a failed rename leaves it untouched. The new file is on
  // the disk before it takes the old one's name, and the rename is on the
  // disk before the program uses it, so a power cut cannot leave an empty
  // database behind.
  int code = SyncPath(pending.temp);
  // Each step runs only if the previous one succeeded, and the first errno found is the one
  // reported.
  if (!code && std::rename(QFile::encodeName(pending.temp).constData(),
                           QFile::encodeName(pending.target).constData()) != 0)
    code = errno;
  // The folder is synced so that the rename itself is on the disk.
  if (!code) code = SyncPath(QFileInfo(pending.target).absolutePath());
  if (code) {
    const QString why = QString::fromLocal8Bit(std::strerror(code));
    // After any failure, the downloaded file is removed and the installed one stays.
    QFile::remove(pending.temp);
    Say(QStringLiteral("%1 could not be replaced: %2\nThe installed file is kept.")
            .arg(QDir::toNativeSeparators(pending.target), why),
        IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  // Records the file that this run replaced.
  m_replaced << pending.target;
  online::OnGuiThread([&] {
    CQuantoraApp& app = CQuantoraApp::Instance();
    switch (pending.kind) {
      case DatabaseKind::Settings:
        app.SetSettingsDataFileName(pending.target);
        break;
      case DatabaseKind::Product:
        app.SetDataFileName(pending.target);
        break;
      case DatabaseKind::Acoustic:
        app.SetAcousticDataFileName(pending.target);
        break;
    }
  });
  return true;
}

void CProductUpdate::discard(std::vector<Pending>& pending) {
  for (const Pending& p : pending) QFile::remove(p.temp);
  pending.clear();
}

CProductUpdate::Outcome CProductUpdate::cancelled(std::vector<Pending>& pending) {
  discard(pending);
  return Outcome::Cancelled;
}

CProductUpdate::Outcome CProductUpdate::Run() {
  m_replaced.clear();
  m_failed = false;
  std::vector<Pending> pending;
  if (online::ServerBase().isEmpty()) {
    Say(QStringLiteral("No update server is set up for this installation, so product data "
                       "cannot be updated over the Internet."),
        IUserInterface::Ok, IUserInterface::Information);
    return Outcome::NoServer;
  }
  // The step values mark progress on a scale that reaches 10 at the end of downloadNewerFiles.
  step(0);

  // Today is recorded as the last update check only when the upload succeeded.
  if (ReadProfile(profilekeys::kHistoryActive) == QLatin1String("Y") && uploadHistory())
    WriteProfile(profilekeys::kLastUpdateCheck, Today());
  if (IsCancelled()) return cancelled(pending);
  step(2);
  step(4);

  // The information file goes to a folder of our own that nobody else can
  // write to, and goes away with it.
  QTemporaryDir infoFolder;
  // The temporary folder removes its contents when Run returns, so the information file exists
  // only during the check.
  QString infoFile;
  // A returned outcome ends Run; nullopt means that the next step follows.
  if (const auto stop = downloadInformation(infoFolder, infoFile)) return *stop;
  step(6);
  step(7);

  std::unique_ptr<QLockFile> downloadLock;
  // The lock stays held until Run returns, through the downloads and the replacements.
  if (const auto stop = prepareDownloadFolder(downloadLock)) return *stop;
  // False means cancelled; the waiting files are then deleted.
  if (!downloadNewerFiles(infoFile, pending)) return cancelled(pending);

  const Outcome outcome = offerDownloads(pending);
  // This runs whatever offerDownloads decided, but not after an earlier return.
  offerNewVersion();
  return outcome;
}

std::optional<CProductUpdate::Outcome> CProductUpdate::downloadInformation(
    const QTemporaryDir& folder, QString& infoFile) {
  if (!folder.isValid()) {
    Say(QStringLiteral("No temporary folder could be made: %1").arg(folder.errorString()),
        IUserInterface::Ok, IUserInterface::Stop);
    return Outcome::InfoFailed;
  }
  CHttpOptions infoOptions = m_http;
  infoOptions.maxBytes = kMaxInfoFile;
  infoOptions.progress = [this](qint64 received, qint64 total) {
    if (onBytes) onBytes(received, total);
  };
  const CHttpResult info =
      CHttpClient(infoOptions)
          .Download(online::ServerUrl(QLatin1String(online::kInfoFilePath)), folder.path());
  // Cancellation is checked before success, so a cancelled download is not reported as a failure.
  if (info.kind == CHttpResult::Cancelled) return Outcome::Cancelled;
  if (!info.Ok()) {
    reportDownload(info);
    return Outcome::InfoFailed;
  }
  // A server may answer 200 with an error page or nothing at all: only a
  // file that lists product data is an answer.
  if (!IsInformationFile(info.file)) {
    Say(CStringTable::Load(18586) + u'\n' +
            QStringLiteral("The server's answer is not a list of product data files."),
        IUserInterface::Ok, IUserInterface::Stop);
    return Outcome::InfoFailed;
  }
  infoFile = info.file;
  return std::nullopt;
}

std::optional<CProductUpdate::Outcome> CProductUpdate::prepareDownloadFolder(
    std::unique_ptr<QLockFile>& lock) {
  // Updates go to the per-user data folder: the shared one is read-only.
  bool haveFolder = false;
  online::OnGuiThread([&] {
    QString folder;
    // mkpath also succeeds when the folder already exists.
    haveFolder =
        files::GetUserDataFolder(folder) && QDir().mkpath(folder + QStringLiteral("/DATA"));
    if (haveFolder) m_dataFolder = folder + QStringLiteral("/DATA");
  });
  if (!haveFolder) return Outcome::InfoFailed;
  // Holding the lock keeps the start-up clean-up of another instance away
  // from the files of this check.
  lock = std::make_unique<QLockFile>(DownloadLockPath(m_dataFolder));
  // tryLock(0) fails at once while another instance holds the lock, whether that is its own check
  // or its start-up clean-up.
  if (!QDir().mkpath(DownloadFolder(m_dataFolder)) || !lock->tryLock(0)) {
    Say(QStringLiteral("The folder %1 cannot take downloads, or another check is using it.")
            .arg(QDir::toNativeSeparators(DownloadFolder(m_dataFolder))),
        IUserInterface::Ok, IUserInterface::Stop);
    return Outcome::CheckFailed;
  }
  // Leftovers of an earlier run are removed while this run holds the lock.
  RemoveFilesIn(DownloadFolder(m_dataFolder));
  return std::nullopt;
}

bool CProductUpdate::downloadNewerFiles(const QString& infoFile, std::vector<Pending>& pending) {
  QString settingsPath, productPath, acousticPath;
  online::OnGuiThread([&] {
    CQuantoraApp& app = CQuantoraApp::Instance();
    settingsPath = app.GetSettingsDatabasePath();
    productPath = app.GetMainDataFile();
    acousticPath = app.GetAcousticDataFile();
  });

  // The settings are put in place at once.
  Pending settings;
  if (checkDataFile(infoFile, settingsPath, DatabaseKind::Settings, settings)) {
    // When a cancel arrives after the settings download, the new file is removed before anything
    // is replaced.
    if (IsCancelled()) {
      QFile::remove(settings.temp);
      return false;
    }
    // The country data group is reloaded only when the new settings file is in place.
    if (replace(settings))
      online::OnGuiThread([] { CQuantoraApp::Instance().LoadCountryDataGroup(); });
    // The names of the product and acoustic databases come from the new settings.
    online::OnGuiThread([&] {
      // The paths are read again even when replace failed, in which case they come from the
      // settings in use.
      productPath = CQuantoraApp::Instance().GetMainDataFile();
      acousticPath = CQuantoraApp::Instance().GetAcousticDataFile();
    });
  }
  if (IsCancelled()) return false;
  step(8);

  Pending product;
  if (checkDataFile(infoFile, productPath, DatabaseKind::Product, product))
    pending.push_back(product);
  if (IsCancelled()) return false;
  step(9);
  Pending acoustic;
  if (checkDataFile(infoFile, acousticPath, DatabaseKind::Acoustic, acoustic))
    pending.push_back(acoustic);
  if (IsCancelled()) return false;
  step(10);
  return true;
}

CProductUpdate::Outcome CProductUpdate::offerDownloads(std::vector<Pending>& pending) {
  // m_failed is set by checkDataFile when a download or a validity check failed.
  if (m_failed) {
    // Nothing is offered from a check that did not complete, and the date of
    // the last check stays as it was. Each failure was reported as it happened.
    discard(pending);
    return Outcome::CheckFailed;
  }
  // The date of the last update and the update interval value are written only after a check that
  // completed.
  WriteProfile(profilekeys::kLastDataUpdate, Today());
  online::OnGuiThread(
      [] { CQuantoraApp::Instance().WriteProfileInt(profilekeys::kDataUpdateInterval, 60); });
  if (pending.empty()) {
    Say(CStringTable::Load(32917), IUserInterface::Ok, IUserInterface::Information);
    return Outcome::UpToDate;
  }
  // Any answer other than OK declines, and the downloaded files are deleted.
  if (Say(CStringTable::Load(32916), IUserInterface::OkCancel, IUserInterface::Information) !=
      IUserInterface::IdOk) {
    discard(pending);
    return Outcome::Declined;
  }
  for (const Pending& p : pending) {
    // Each replaced file gets a success message. A failed replace has already shown its own
    // message, and the loop goes on with the next file.
    if (replace(p)) Say(CStringTable::Load(18495), IUserInterface::Ok, IUserInterface::Information);
  }
  pending.clear();
  // The exchange rate is reset to 1, written with ten decimals as "1.0000000000".
  WriteProfile(profilekeys::kExchangeRate, QString::number(1.0, 'f', 10));
  online::OnGuiThread([] {
    CQuantoraApp& app = CQuantoraApp::Instance();
    const QString currency = app.GetDataFileCurrency(app.GetMainDataFile());
    // A database without a currency leaves the user's choice alone.
    if (!currency.isEmpty() && currency != QLatin1String("???")) app.SetCurrency(currency);
  });
  return Outcome::Updated;
}

void CProductUpdate::offerNewVersion() {
  // The question is asked only when the history reports a new version, and the page opens only
  // after OK.
  if (m_history && m_history->IsNewVersionAvailable() &&
      Say(CStringTable::Load(32918), IUserInterface::OkCancel, IUserInterface::Exclamation) ==
          IUserInterface::IdOk) {
    online::OnGuiThread([] {
      const QString country = CQuantoraApp::Instance().GetProfileString(
          profilekeys::kCountry, QStringLiteral("United Kingdom"));
      online::OpenUrl(online::MarketPageUrl(country));
    });
  }
}
