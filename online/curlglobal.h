#pragma once
// libcurl's process-wide set-up, done once before the first transfer, and
// the TLS rules every connection follows.

#include <curl/curl.h>

namespace online {

void EnsureCurlInitialised();
// Peers verified, TLS 1.2 at least, whatever the system's default.
void ApplyTlsPolicy(CURL* curl);

}  // namespace online
