/*
 * Carries out the HTTPS requests behind CHttpClient's Download and Post with libcurl. Each public
 * call hands Run a sink for the answer body and a reset for that sink. Run checks the address,
 * calls Perform once, and calls it at most once more for a redirect, with both requests sharing
 * one time budget. Perform sets up one easy handle whose callbacks write into a Transfer, which
 * points at the options, the sink and the Exchange being filled. Run then turns that Exchange into
 * a CHttpResult, and Download keeps or drops its temporary file according to that result.
 */
#include "online/httpclient.h"

#include <curl/curl.h>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>
#include <mutex>

#include "online/curlglobal.h"

namespace {

using Sink = std::function<bool(const char*, size_t)>;

// One request and its answer.
struct Exchange {
  // HTTP status of the last answer, or 0 when no answer arrived.
  long status = 0;
  QByteArrayList headers;  // header lines of the last answer, without line ends
  // Any value other than CURLE_OK makes the exchange a transport failure in Run.
  CURLcode rc = CURLE_OK;
  QString error;   // in the user's words
  QString detail;  // libcurl's text
  // These two flags tell the write error that libcurl reports after OnBody returned 0 apart from a
  // broken connection.
  bool sinkFailed = false;
  bool overCap = false;
};

// State that the three callbacks share through their user pointer. It lives on Perform's stack, so
// it is valid only during the perform call.
struct Transfer {
  const CHttpOptions* options = nullptr;
  CURL* curl = nullptr;
  Exchange* exchange = nullptr;
  const Sink* sink = nullptr;
  qint64 received = 0;
};

// libcurl calls this once per header line, line end included. Returning n keeps the transfer
// going.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  QByteArray line(data, static_cast<qsizetype>(n));
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  // A new status line starts the headers of the next answer (after 100 Continue).
  if (line.startsWith("HTTP/")) t->exchange->headers.clear();
  // Blank lines, such as the one that ends the headers, are not stored.
  if (!line.isEmpty()) t->exchange->headers << line;
  return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The count covers every body received in this exchange, error pages and redirect pages
  // included, so a large error page also hits the cap.
  t->received += static_cast<qint64>(n);
  if (t->received > t->options->maxBytes) {
    t->exchange->overCap = true;
    return 0;  // ends the transfer with a write error
  }
  // The status is read for each chunk; the headers of the answer have already been parsed when its
  // body arrives.
  long status = 0;
  online::curl::EasyGetinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
  // Only the body of an accepted answer reaches the sink; redirects and
  // error pages are read and dropped.
  if (status == 200 && t->sink && *t->sink && !(*t->sink)(data, n)) {
    t->exchange->sinkFailed = true;
    return 0;
  }
  return n;
}

// A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK. Only the download counts
// are passed on; the upload counts are ignored.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // The flag is polled on each progress call, so a cancel takes effect at the next call rather
  // than at once.
  if (t->options->cancel && t->options->cancel->load()) return 1;
  if (t->options->progress) t->options->progress(now, total);
  return 0;
}

// These deleters let unique_ptr free the handle and the header list on every return path of
// Perform.
struct CurlDeleter {
  void operator()(CURL* c) const { online::curl::EasyCleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { online::curl::SlistFreeAll(l); }
};

// What failed, in the user's words; libcurl's own text goes to the log.
QString TransportText(CURLcode rc) {
  // Several libcurl codes share one message. Codes not listed here, the write error caused by
  // OnBody included, fall to the general text.
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return QCoreApplication::translate("CHttpClient", "The server could not be found.");
    case CURLE_COULDNT_CONNECT:
      return QCoreApplication::translate("CHttpClient", "The server could not be reached.");
    case CURLE_OPERATION_TIMEDOUT:
      return QCoreApplication::translate("CHttpClient", "The server did not answer in time.");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return QCoreApplication::translate(
          "CHttpClient",
          "The connection to the server broke off before the transfer was complete.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return QCoreApplication::translate("CHttpClient",
                                         "No secure connection to the server could be made.");
    case CURLE_WEIRD_SERVER_REPLY:
      return QCoreApplication::translate("CHttpClient",
                                         "The server's answer could not be understood.");
    default:
      return QCoreApplication::translate("CHttpClient", "The transfer failed.");
  }
}

// Runs one request: a POST of `body`, or a GET without one. It ends, at the
// latest, after `timeLimitMs`.
Exchange Perform(const CHttpOptions& options, const QUrl& url, const QByteArray* body,
                 const QByteArray& contentType, const Sink* sink, qint64 timeLimitMs) {
  // The global libcurl set-up has to be done before the first easy handle is made.
  online::EnsureCurlInitialised();
  Exchange ex;
  std::unique_ptr<CURL, CurlDeleter> curl(online::curl::EasyInit());
  if (!curl) {
    ex.rc = CURLE_FAILED_INIT;
    ex.error = QStringLiteral("The connection could not be set up.");
    return ex;
  }
  // libcurl fills this buffer with its own failure text. The buffer, like the body bytes passed to
  // it later, is referenced by libcurl and not copied, so both must outlive the perform call.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Transfer t;
  t.options = &options;
  t.curl = curl.get();
  t.exchange = &ex;
  t.sink = sink;

  const QByteArray address = url.toEncoded();
  CURL* c = curl.get();
  online::curl::EasySetopt(c, CURLOPT_URL, address.constData());
  // Only https is allowed, for the request and for any redirect. Run follows redirects itself, so
  // libcurl's own following stays off.
  online::curl::EasySetopt(c, CURLOPT_PROTOCOLS_STR, "https");
  online::curl::EasySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  online::curl::EasySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Without this, libcurl may use signals for time-outs, which does not suit requests that run on
  // worker threads.
  online::curl::EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
  online::curl::EasySetopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  online::curl::EasySetopt(c, CURLOPT_USERAGENT, "Download");
  online::curl::EasySetopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  online::ApplyTlsPolicy(c);
  const QByteArray ca = QFile::encodeName(options.caFile);
  if (!options.caFile.isEmpty()) online::curl::EasySetopt(c, CURLOPT_CAINFO, ca.constData());
  online::curl::EasySetopt(c, CURLOPT_CONNECTTIMEOUT,
                           static_cast<long>(options.connectTimeoutSeconds));
  // A rate below 1 byte per second that lasts stallTimeoutSeconds ends the transfer; this is the
  // stall limit.
  online::curl::EasySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  online::curl::EasySetopt(c, CURLOPT_LOW_SPEED_TIME,
                           static_cast<long>(options.stallTimeoutSeconds));
  // The value is at least 1 ms, because 0 would mean no limit to libcurl. For example, a
  // timeLimitSeconds of 0 gives 1 ms rather than no limit.
  online::curl::EasySetopt(c, CURLOPT_TIMEOUT_MS,
                           static_cast<long>(std::max<qint64>(timeLimitMs, 1)));
  // This lets libcurl refuse an answer whose announced length already exceeds the cap. The count
  // in OnBody covers answers that announce no length.
  online::curl::EasySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  online::curl::EasySetopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
  online::curl::EasySetopt(c, CURLOPT_HEADERDATA, &t);
  online::curl::EasySetopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
  online::curl::EasySetopt(c, CURLOPT_WRITEDATA, &t);
  online::curl::EasySetopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  online::curl::EasySetopt(c, CURLOPT_XFERINFODATA, &t);
  // The progress callback runs only while NOPROGRESS is off.
  online::curl::EasySetopt(c, CURLOPT_NOPROGRESS, 0L);

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  if (body) {
    curl_slist* list = nullptr;
    list = online::curl::SlistAppend(list, ("Content-Type: " + contentType).constData());
    // An empty Expect header keeps libcurl from sending Expect: 100-continue and waiting for the
    // interim answer before it sends the body.
    list = online::curl::SlistAppend(list, "Expect:");
    headers.reset(list);
    online::curl::EasySetopt(c, CURLOPT_HTTPHEADER, list);
    online::curl::EasySetopt(c, CURLOPT_POST, 1L);
    // The size is given explicitly, so a body that contains zero bytes is still sent in full.
    online::curl::EasySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    online::curl::EasySetopt(c, CURLOPT_POSTFIELDS, body->constData());
  } else {
    online::curl::EasySetopt(c, CURLOPT_HTTPGET, 1L);
  }

  ex.rc = online::curl::EasyPerform(c);
  // The status is read even after a failure; it stays 0 when no answer came.
  online::curl::EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &ex.status);
  if (ex.rc != CURLE_OK) {
    ex.detail =
        QString::fromLocal8Bit(errorBuffer[0] ? errorBuffer : online::curl::EasyStrerror(ex.rc));
    ex.error = TransportText(ex.rc);
    // Both causes surface as libcurl's write error, which would otherwise read only as "The
    // transfer failed."
    if (ex.overCap || ex.rc == CURLE_FILESIZE_EXCEEDED)
      ex.error = QStringLiteral("The answer is larger than %1 bytes.").arg(options.maxBytes);
    else if (ex.sinkFailed)
      ex.error = QStringLiteral("The downloaded data could not be written to a temporary file.");
  }
  return ex;
}

// Returns the first Location header, with the name matched case-insensitively. Only the last
// answer's lines are searched, because OnHeader clears them at each status line.
QByteArray LocationOf(const Exchange& ex) {
  for (const QByteArray& line : ex.headers) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "location")
      return line.mid(colon + 1).trimmed();
  }
  return QByteArray();
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// 307 and 308 repeat the request as it was; the others ask for a GET.
bool KeepsMethod(long status) { return status == 307 || status == 308; }

CHttpResult Failure(CHttpResult::Kind kind, uint32_t code, const QString& text = QString()) {
  CHttpResult r;
  r.kind = kind;
  r.code = code;
  r.errorText = text;
  return r;
}

// Cancellation is recognised only by the flag. A callback abort while the flag is clear counts as
// a transport failure.
CHttpResult FromTransport(const CHttpOptions& options, const Exchange& ex) {
  if (ex.rc == CURLE_ABORTED_BY_CALLBACK && options.cancel && options.cancel->load())
    return Failure(CHttpResult::Cancelled, 0);
  CHttpResult result = Failure(CHttpResult::Transport, 0, ex.error);
  result.detail = ex.detail;
  return result;
}

// The request with at most one redirect. `sinkReset` empties the sink
// before the second request, so only the final answer's body stays.
CHttpResult Run(const CHttpOptions& options, const QString& urlText, const QByteArray* body,
                const QByteArray& contentType, const Sink* sink,
                const std::function<bool()>& sinkReset) {
  bool https = false;
  const QUrl url = CHttpClient::ParseHttpsUrl(urlText, &https);
  if (!url.isValid() || !https) return Failure(CHttpResult::Refused, CHttpClient::kNotHttps);

  QElapsedTimer clock;
  clock.start();
  // One limit covers both requests: the second request gets only what the first one left.
  const qint64 limitMs = qint64(options.timeLimitSeconds) * 1000;
  Exchange ex = Perform(options, url, body, contentType, sink, limitMs);
  if (ex.rc != CURLE_OK) return FromTransport(options, ex);
  if (IsRedirect(ex.status)) {
    const QByteArray location = LocationOf(ex);
    if (location.isEmpty()) return Failure(CHttpResult::Refused, CHttpClient::kNoLocation);
    bool nextHttps = false;
    const QUrl next = CHttpClient::ParseHttpsUrl(QString::fromUtf8(location), &nextHttps);
    if (!next.isValid()) return Failure(CHttpResult::Refused, CHttpClient::kBadLocation);
    // For a POST, the redirect target must then match the first address in host, compared
    // case-insensitively, and in port, with 443 taken when none is given. An explicit :443
    // therefore counts as the same server, and any other target is refused with the redirect's own
    // status, for example 302.
    if (!nextHttps) return Failure(CHttpResult::Refused, CHttpClient::kLocationNotHttps);
    // Form data go to no other server than the one they were meant for.
    if (body && (next.host().compare(url.host(), Qt::CaseInsensitive) != 0 ||
                 next.port(443) != url.port(443)))
      return Failure(CHttpResult::Refused, static_cast<uint32_t>(ex.status));
    // The sink is emptied before the second request, so only the final answer's body stays in it.
    if (sinkReset && !sinkReset())
      return Failure(
          CHttpResult::Transport, 0,
          QStringLiteral("The downloaded data could not be written to a temporary file."));
    // A body goes again only where the server asked for the same request.
    const QByteArray* again = KeepsMethod(ex.status) ? body : nullptr;
    const qint64 left = limitMs - clock.elapsed();
    if (left <= 0)
      return Failure(CHttpResult::Transport, 0,
                     QStringLiteral("The transfer took longer than %1 seconds.")
                         .arg(options.timeLimitSeconds));
    // After 301, 302 or 303 `again` is null, so the second request is a GET. A redirect in answer
    // to it is not followed; it fails at the status check below.
    ex = Perform(options, next, again, contentType, sink, left);
    if (ex.rc != CURLE_OK) return FromTransport(options, ex);
  }
  // Every status other than 200 becomes a refusal that carries that status. A default CHttpResult
  // means success.
  if (ex.status != 200) return Failure(CHttpResult::Refused, static_cast<uint32_t>(ex.status));
  return CHttpResult{};
}

}  // namespace

CHttpClient::CHttpClient(CHttpOptions options) : m_options(std::move(options)) {}

// Surrounding whitespace is trimmed, and StrictMode rejects malformed text instead of repairing
// it. A relative address, or one without a host, gives an invalid QUrl with *https left false.
QUrl CHttpClient::ParseHttpsUrl(const QString& text, bool* https) {
  if (https) *https = false;
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return QUrl();
  // The https flag is reported apart from validity, so callers can tell an unusable address from
  // one that is merely not https.
  if (https) *https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  return url;
}

CHttpResult CHttpClient::Download(const QString& url, const QString& folder) const {
  // The file is made in `folder`, with QTemporaryFile replacing XXXXXX with a unique part.
  QTemporaryFile file(QDir(folder).filePath(QStringLiteral("quaXXXXXX")));
  file.setAutoRemove(true);  // every failure leaves no file behind
  bool fileOpen = false;
  bool fileFailed = false;
  // The file is opened only when the first chunk of the accepted body arrives. A failed open is
  // noted in fileFailed and makes OnBody abort the transfer.
  const Sink sink = [&](const char* data, size_t n) {
    if (!fileOpen) {
      fileOpen = file.open();
      if (!fileOpen) {
        fileFailed = true;
        return false;
      }
    }
    return file.write(data, static_cast<qint64>(n)) == static_cast<qint64>(n);
  };
  // Before a second request, a file that was already written is cut back to empty. A file never
  // opened needs nothing.
  const auto reset = [&]() { return !fileOpen || (file.resize(0) && file.seek(0)); };
  CHttpResult result = Run(m_options, url, nullptr, QByteArray(), &sink, reset);
  if (!result.Ok()) return result;
  // An empty answer still gives its (empty) file.
  if (!fileOpen) fileOpen = file.open();
  // The flush confirms that buffered data reached the file. On any failure here, autoRemove is
  // still on, so the file is deleted.
  if (!fileOpen || fileFailed || !file.flush()) {
    return Failure(CHttpResult::Transport, 0,
                   QStringLiteral("The downloaded data could not be written to a temporary file."));
  }
  file.close();
  // Only from this point does the file outlive the QTemporaryFile object, and the caller owns it.
  file.setAutoRemove(false);
  result.file = file.fileName();
  return result;
}

CHttpResult CHttpClient::Post(const QString& url, const QByteArray& body,
                              const QByteArray& contentType) const {
  QByteArray answer;
  // The answer is gathered in memory, where the options' maxBytes bounds it.
  const Sink sink = [&](const char* data, size_t n) {
    answer.append(data, static_cast<qsizetype>(n));
    return true;
  };
  const auto reset = [&]() {
    answer.clear();
    return true;
  };
  CHttpResult result = Run(m_options, url, &body, contentType, &sink, reset);
  // A failed request returns no body, even if part of an answer arrived.
  if (result.Ok()) result.body = answer;
  return result;
}
