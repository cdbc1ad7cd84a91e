#pragma once
// libcurl's process-wide set-up, done once before the first transfer.

namespace online {

void EnsureCurlInitialised();

}  // namespace online
