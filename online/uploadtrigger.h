#pragma once
// The weekly upload of the usage history, started when the first drawing view
// is shown: silent, and off the user-interface thread.

#include <QDateTime>
#include <functional>

#include "online/httpclient.h"
#include "online/onlineserver.h"

class CUsageHistory;

namespace online {

// The application's one usage history, alive for the whole run; its time
// record is written when the program ends.
CUsageHistory& ApplicationUsageHistory();

// Decides from HISTORYACTIVE and LASTUPDATECHECK; when the upload is due and
// `networkAvailable` says so, uploads and on success writes LASTUPDATECHECK.
// With `wait` the upload runs on the calling thread; otherwise on a worker
// thread and the date is written on the user-interface thread afterwards.
// Call it on the user-interface thread.
UploadDecision UploadUsageHistoryIfDue(CUsageHistory& history, const CHttpOptions& http,
                                       const QDateTime& now,
                                       const std::function<bool()>& networkAvailable, bool wait);

// How the application's own upload (CQuantoraApp::UploadUsageHistoryIfDue)
// reaches the server: its HTTP options and the network check. Tests trust
// their own CA and their server on 127.0.0.1; a null check puts the
// defaults back (the system's CA store and the routing table).
void SetApplicationUploadSetup(const CHttpOptions& http, std::function<bool()> networkAvailable);

}  // namespace online
