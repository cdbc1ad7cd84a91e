#pragma once
// The check for new product data on the publisher's server: the update
// information file is fetched into a private temporary folder, each of the
// three databases (settings, product, acoustic) is compared with the newest
// file the server lists for it, and newer files are downloaded beside their
// target in the per-user "DATA" folder, verified and renamed over it. The
// settings database is replaced at once; the other two after the user agrees.
//
// Run() blocks; the update dialog runs it on a worker thread. Its messages and
// questions, profile values and database paths are handled on the
// user-interface thread; the progress callbacks are called on the worker.

#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "online/databasecheck.h"
#include "online/httpclient.h"

class CUsageHistory;
class QLockFile;
class QTemporaryDir;

class CProductUpdate {
 public:
  enum class Outcome {
    NoServer,     // no server configured: nothing went online
    InfoFailed,   // no usable information file arrived (the user was told)
    UpToDate,     // no newer file (32917 "No new product data file is available. ...")
    Declined,     // newer files, the user chose Cancel at 32916 "A new product data file ..."
    Updated,      // the user accepted; see Replaced()
    CheckFailed,  // a newer file could not be downloaded or used (the user was told)
    Cancelled,    // Cancel pressed while the check ran
  };
  // Largest files accepted.
  static constexpr qint64 kMaxInfoFile = 1024 * 1024;
  static constexpr qint64 kMaxDatabase = 512LL * 1024 * 1024;
  // Longest download of one database.
  static constexpr int kDatabaseTimeLimitSeconds = 3600;

  // `http` gives the CA and time-outs (its size cap and cancel flag are set
  // here); `history` is uploaded first when HISTORYACTIVE is "Y" (may be null).
  CProductUpdate(CHttpOptions http, CUsageHistory* history);

  // Step bar 0..10 and the bytes of the current download (total 0: unknown).
  std::function<void(int)> onStep;
  std::function<void(qint64, qint64)> onBytes;
  // Set from any thread to stop the check; files downloaded so far are deleted.
  void Cancel() { m_cancel = true; }
  bool IsCancelled() const { return m_cancel.load(); }

  Outcome Run();

  // The address of the first line of the section "#MAIN_DATA_BEGIN" of the
  // information file that names the file of `localPath` (without regard to
  // case) with a date later than its modification time; a missing local file
  // is older than any date. Lines whose date is no calendar day are passed
  // over. Empty when no line qualifies.
  static QString FindNewerLocation(const QString& infoFile, const QString& localPath);

  // Where downloads wait for their rename, inside the per-user `dataFolder`.
  static QString DownloadFolder(const QString& dataFolder);
  // Removes what an earlier run left in the download folder (a program that
  // ended while a verified download waited for the user's answer); a check
  // running in another instance keeps its files. Called at start-up.
  static void RemoveStaleDownloads(const QString& dataFolder);
  // TRUE when `path` lists product data (the section "#MAIN_DATA_BEGIN").
  static bool IsInformationFile(const QString& path);

  // Databases replaced by the last Run(), as their new paths.
  const QStringList& Replaced() const { return m_replaced; }

 private:
  struct Pending {
    QString temp;    // verified download beside the target
    QString target;  // where it goes
    DatabaseKind kind;
  };

  bool uploadHistory();
  // Downloads the newer file of `localPath`, if any, and verifies it.
  bool checkDataFile(const QString& infoFile, const QString& localPath, DatabaseKind kind,
                     Pending& pending);
  bool replace(const Pending& pending);
  void discard(std::vector<Pending>& pending);
  void reportDownload(const CHttpResult& result);
  void step(int value);
  Outcome cancelled(std::vector<Pending>& pending);
  // The steps of Run(); an outcome from one of them ends the run.
  std::optional<Outcome> downloadInformation(const QTemporaryDir& folder, QString& infoFile);
  std::optional<Outcome> prepareDownloadFolder(std::unique_ptr<QLockFile>& lock);
  // False when the user cancelled.
  bool downloadNewerFiles(const QString& infoFile, std::vector<Pending>& pending);
  Outcome offerDownloads(std::vector<Pending>& pending);
  void offerNewVersion();

  CHttpOptions m_http;
  CUsageHistory* m_history;
  std::atomic_bool m_cancel{false};
  QString m_dataFolder;
  bool m_failed = false;  // a download or a downloaded file of this run failed
  QStringList m_replaced;
};
