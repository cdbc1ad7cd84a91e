#pragma once
// libcurl's process-wide set-up, done once before the first transfer, and
// the TLS rules every connection follows.
//
// libcurl is loaded when the first transfer needs it rather than with the
// program: it and the libraries it needs (TLS, Kerberos, LDAP, SSH, ...)
// would add some twenty libraries to be loaded at every start. The calls go
// through online::curl, which behaves as libcurl would when it cannot be
// loaded: no handle, and an error that says why.

#include <curl/curl.h>

namespace online {

void EnsureCurlInitialised();
// Peers verified, TLS 1.2 at least, whatever the system's default.
void ApplyTlsPolicy(CURL* curl);

namespace curl {

// libcurl's functions, once loaded; all null when it cannot be loaded.
struct Api {
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
  void (*slistFreeAll)(curl_slist*) = nullptr;
};
// Loads libcurl on the first call; the same answer on every call after.
const Api& Library();
// Whether libcurl has been loaded (for tests).
bool IsLoaded();

CURLcode GlobalInit(long flags);
// Null when libcurl cannot be loaded.
CURL* EasyInit();
void EasyCleanup(CURL* handle);
CURLcode EasyPerform(CURL* handle);
const char* EasyStrerror(CURLcode code);
curl_slist* SlistAppend(curl_slist* list, const char* text);
void SlistFreeAll(curl_slist* list);

template <typename T>
CURLcode EasySetopt(CURL* handle, CURLoption option, T value) {
  const Api& api = Library();
  return api.easySetopt ? api.easySetopt(handle, option, value) : CURLE_FAILED_INIT;
}
template <typename T>
CURLcode EasyGetinfo(CURL* handle, CURLINFO info, T value) {
  const Api& api = Library();
  return api.easyGetinfo ? api.easyGetinfo(handle, info, value) : CURLE_FAILED_INIT;
}

}  // namespace curl
}  // namespace online
