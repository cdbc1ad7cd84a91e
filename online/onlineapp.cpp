// The application's online entry points.
#include "core/quantoraapp.h"
#include "online/onlineserver.h"
#include "online/uploadtrigger.h"

namespace {

// Holds the options and the network test that SetApplicationUploadSetup stores for the periodic
// upload. A default instance means default options and the routing-table test.
struct UploadSetup {
  CHttpOptions http;
  std::function<bool()> networkAvailable;
};

UploadSetup& TheUploadSetup() {
  static UploadSetup setup;
  return setup;
}

}  // namespace

void online::SetApplicationUploadSetup(const CHttpOptions& http,
                                       std::function<bool()> networkAvailable) {
  // A null network test resets the whole setup, the options included.
  TheUploadSetup() =
      networkAvailable ? UploadSetup{http, std::move(networkAvailable)} : UploadSetup{};
}

void CQuantoraApp::UploadUsageHistoryIfDue() {
  const UploadSetup& setup = TheUploadSetup();
  std::function<bool()> online = setup.networkAvailable;
  // Without a stored test, the routing tables decide whether the network is available.
  if (!online) online = [] { return online::IsNetworkAvailable(); };
  online::UploadUsageHistoryIfDue(online::ApplicationUsageHistory(), setup.http,
                                  QDateTime::currentDateTime(), online, false);
}

void CQuantoraApp::OpenUrl(const QString& url) { online::OpenUrl(url); }
