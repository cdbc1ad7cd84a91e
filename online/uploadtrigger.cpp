/*
 * Runs the usage-history upload when the profile dates say it is due, either inline or on a worker
 * thread that deletes itself, and writes LASTUPDATECHECK only after the server took the records.
 */
#include "online/uploadtrigger.h"

#include <QCoreApplication>
#include <QThread>

#include "core/quantoraapp.h"
#include "online/usagehistory.h"

namespace online {

CUsageHistory& ApplicationUsageHistory() {
  // A function-local static: built on the first call and destroyed when the program exits.
  static CUsageHistory history;
  return history;
}

UploadDecision UploadUsageHistoryIfDue(CUsageHistory& history, const CHttpOptions& http,
                                       const QDateTime& now,
                                       const std::function<bool()>& networkAvailable, bool wait) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const UploadDecision decision =
      DecideUpload(app.GetProfileString(profilekeys::kHistoryActive),
                   app.GetProfileString(profilekeys::kLastUpdateCheck), now);
  const QString today = FormatProfileDate(now.date());
  // SetToday only stores the date; no upload follows.
  if (decision == UploadDecision::SetToday)
    app.WriteProfileString(profilekeys::kLastUpdateCheck, today);
  if (decision != UploadDecision::Due) return decision;
  const QString url = ServerUrl(QLatin1String(kHistoryUploadPath));
  // Without a server URL or a usable network the date stays as it is, so the upload is still due
  // next time.
  if (url.isEmpty() || !networkAvailable || !networkAvailable()) return decision;

  // Profile values are read here, on the calling thread, before any worker starts.
  const CHistoryUser user = CUsageHistory::CurrentUser();
  CHttpOptions options = http;
  options.maxBytes = 64 * 1024;
  // The history is captured by reference and must outlive the worker.
  auto upload = [&history, options, url, user]() {
    return history.Upload(CHttpClient(options), url, user);
  };
  // The date written is the day of the decision, even when the upload ends after midnight.
  auto written = [today]() {
    CQuantoraApp::Instance().WriteProfileString(profilekeys::kLastUpdateCheck, today);
  };
  if (wait) {
    if (upload()) written();
    return decision;
  }
  QThread* worker = QThread::create([upload, written]() {
    // The profile write is queued to the application object and runs on its thread; without an
    // application nothing is written.
    if (upload() && QCoreApplication::instance())
      QMetaObject::invokeMethod(QCoreApplication::instance(), written, Qt::QueuedConnection);
  });
  QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  worker->start();
  return decision;
}

}  // namespace online
