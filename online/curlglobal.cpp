#include "online/curlglobal.h"

#include <curl/curl.h>

#include <mutex>

namespace online {

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace online
