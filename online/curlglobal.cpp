/*
 * Loads libcurl at run time and routes each call through a table of its function pointers, so
 * callers work whether or not the library is present. Library() fills the table once, on first
 * use, through a function-local static. Each wrapper checks its pointer and falls back to
 * libcurl's own failure values: CURLE_FAILED_INIT, a null handle, the list unchanged or an error
 * text. EnsureCurlInitialised runs the global set-up at most once per process, and ApplyTlsPolicy
 * sets the TLS options on a handle.
 */
#include "online/curlglobal.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace online {

namespace curl {

namespace {

// Set only after every function has been resolved, so a library that lacks any of them counts as
// not loaded.
std::atomic<bool> g_loaded{false};

template <typename F>
void Resolve(void* library, const char* name, F* function) {
  *function = reinterpret_cast<F>(dlsym(library, name));
}

Api Load() {
  Api api;
  // The library's own name and ABI version, from the system's library path.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return api;
  Resolve(library, "curl_global_init", &api.globalInit);
  Resolve(library, "curl_easy_init", &api.easyInit);
  Resolve(library, "curl_easy_cleanup", &api.easyCleanup);
  Resolve(library, "curl_easy_perform", &api.easyPerform);
  Resolve(library, "curl_easy_setopt", &api.easySetopt);
  Resolve(library, "curl_easy_getinfo", &api.easyGetinfo);
  Resolve(library, "curl_easy_strerror", &api.easyStrerror);
  Resolve(library, "curl_slist_append", &api.slistAppend);
  Resolve(library, "curl_slist_free_all", &api.slistFreeAll);
  // All or nothing: a table with only some pointers would let one call succeed and the next fail
  // on the same handle.
  if (!api.globalInit || !api.easyInit || !api.easyCleanup || !api.easyPerform || !api.easySetopt ||
      !api.easyGetinfo || !api.easyStrerror || !api.slistAppend || !api.slistFreeAll)
    return Api{};  // not a libcurl this program can use; kept loaded, as it may be in use
  g_loaded = true;
  return api;
}

}  // namespace

const Api& Library() {
  // Never unloaded: transfers on other threads may still use it at exit.
  static const Api api = Load();
  return api;
}

bool IsLoaded() { return g_loaded; }

CURLcode GlobalInit(long flags) {
  const Api& api = Library();
  return api.globalInit ? api.globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* EasyInit() {
  const Api& api = Library();
  return api.easyInit ? api.easyInit() : nullptr;
}

void EasyCleanup(CURL* handle) {
  const Api& api = Library();
  if (handle && api.easyCleanup) api.easyCleanup(handle);
}

CURLcode EasyPerform(CURL* handle) {
  const Api& api = Library();
  return api.easyPerform ? api.easyPerform(handle) : CURLE_FAILED_INIT;
}

const char* EasyStrerror(CURLcode code) {
  const Api& api = Library();
  return api.easyStrerror ? api.easyStrerror(code) : "libcurl (libcurl.so.4) cannot be loaded";
}

curl_slist* SlistAppend(curl_slist* list, const char* text) {
  const Api& api = Library();
  return api.slistAppend ? api.slistAppend(list, text) : list;
}

void SlistFreeAll(curl_slist* list) {
  const Api& api = Library();
  if (list && api.slistFreeAll) api.slistFreeAll(list);
}

}  // namespace curl

void EnsureCurlInitialised() {
  static std::once_flag once;
  // std::call_once also makes other first callers wait until the global set-up has finished.
  std::call_once(once, [] { curl::GlobalInit(CURL_GLOBAL_DEFAULT); });
}

// When libcurl is not loaded, these calls return CURLE_FAILED_INIT and change nothing.
void ApplyTlsPolicy(CURL* handle) {
  curl::EasySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl::EasySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl::EasySetopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
}

}  // namespace online
