// The application's online entry points.
#include "online/onlineserver.h"
#include "online/uploadtrigger.h"
#include "shell/quantoraapp.h"

void CQuantoraApp::UploadUsageHistoryIfDue() {
  online::UploadUsageHistoryIfDue(
      online::ApplicationUsageHistory(), CHttpOptions(), QDateTime::currentDateTime(),
      [] { return online::IsNetworkAvailable(); }, false);
}

void CQuantoraApp::OpenUrl(const QString& url) { online::OpenUrl(url); }
