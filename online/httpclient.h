#pragma once
// HTTPS requests of the online services over libcurl: a GET into a file and a
// form POST that returns the answer. Both block the calling thread, which is
// never the user-interface thread; another thread may cancel them through the
// flag in the options.
//
// Rules every request follows:
//  - only https:// addresses, redirects included; peers are verified against
//    the system's CA store (or the CA file the options name);
//  - the proxy comes from the environment (https_proxy, no_proxy);
//  - at most one redirect is followed; a POST follows it only to the same
//    host, as a POST of the same body after 307 and 308, as a GET without
//    the body after 301, 302 and 303;
//  - a transfer ends after the stall limit without data, and after the
//    overall time limit in any case;
//  - only a complete answer of status 200 succeeds: a dropped connection, a
//    body short of its Content-Length or longer than the cap, or a file that
//    cannot be written fails, and a failed download leaves no file behind.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>
#include <cstdint>
#include <functional>

struct CHttpOptions {
  // A CA file trusted in place of the system store; empty: the system store.
  QString caFile;
  int connectTimeoutSeconds = 30;
  // A transfer that receives nothing for this long is abandoned.
  int stallTimeoutSeconds = 60;
  // The whole request, a redirect included, ends after this long.
  int timeLimitSeconds = 600;
  // Largest answer body accepted, in bytes.
  qint64 maxBytes = 64 * 1024;
  // Set from any thread to abort the transfer.
  const std::atomic_bool* cancel = nullptr;
  // Bytes of the answer received so far and its announced size (0: unknown).
  std::function<void(qint64 received, qint64 total)> progress;
};

struct CHttpResult {
  enum Kind {
    Success,
    Refused,    // the address or the server's answer was not accepted: see code
    Transport,  // the connection, TLS, a time-out, the file or the size cap failed
    Cancelled,
  };
  Kind kind = Success;
  // Refused: 1 the address is not https, 2 a redirect without a Location,
  // 3 a Location that is not an address, 4 a Location that is not https,
  // otherwise the HTTP status of the answer (401 included).
  uint32_t code = 0;
  QString errorText;  // Transport: why, in the user's words
  QString detail;     // Transport: the network library's own text, for the log
  QByteArray body;    // Post: the answer
  QString file;       // Download: the complete file

  bool Ok() const { return kind == Success; }
  // The transfer as one status code: 0 success, 2 transport failure, else
  // the refusal code (cancelled: 0 with Kind Cancelled).
  uint32_t Status() const { return kind == Refused ? code : kind == Transport ? 2u : 0u; }
};

class CHttpClient {
 public:
  static constexpr uint32_t kNotHttps = 1;
  static constexpr uint32_t kNoLocation = 2;
  static constexpr uint32_t kBadLocation = 3;
  static constexpr uint32_t kLocationNotHttps = 4;

  explicit CHttpClient(CHttpOptions options = {});

  // Fetches `url` into a new file "qua…" in `folder`; on success the result
  // names it, on any failure no file is left.
  CHttpResult Download(const QString& url, const QString& folder) const;
  // Posts `body` with `contentType` and returns the answer.
  CHttpResult Post(const QString& url, const QByteArray& body,
                   const QByteArray& contentType = "application/x-www-form-urlencoded") const;

  // An absolute https:// address with a host, else an invalid QUrl.
  static QUrl ParseHttpsUrl(const QString& text, bool* https = nullptr);

  const CHttpOptions& Options() const { return m_options; }

 private:
  CHttpOptions m_options;
};
