#include "online/smtpsender.h"

#include <curl/curl.h>

#include <QFile>
#include <QHostAddress>
#include <memory>

#include "online/curlglobal.h"

namespace {

struct Upload {
  const QByteArray* data = nullptr;
  qsizetype offset = 0;
  const std::atomic_bool* cancel = nullptr;
  QByteArray lastResponse;
  QByteArray lastRefusal;  // the last answer that refused a step (4xx, 5xx)
};

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  const qsizetype room = static_cast<qsizetype>(size * count);
  const qsizetype n = std::min(room, u->data->size() - u->offset);
  memcpy(buffer, u->data->constData() + u->offset, static_cast<size_t>(n));
  u->offset += n;
  return static_cast<size_t>(n);
}

// Keeps the server's last answer. Only what the server sends is looked at:
// nothing this side sends (the credentials among it) is kept or logged.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_IN) return 0;
  auto* u = static_cast<Upload*>(user);
  const QByteArray line = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
  u->lastResponse = line;
  if (line.startsWith('4') || line.startsWith('5')) u->lastRefusal = line;
  return 0;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* u = static_cast<Upload*>(user);
  return u->cancel && u->cancel->load() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool StartsWithRefusal(const QByteArray& response) {
  return response.size() >= 3 && (response[0] == '4' || response[0] == '5') &&
         std::isdigit(static_cast<unsigned char>(response[1])) &&
         std::isdigit(static_cast<unsigned char>(response[2]));
}

}  // namespace

int32_t CSmtpSender::ResultCode(int facility, int number) {
  const uint32_t code = 0x80000000u | (static_cast<uint32_t>(facility & 0x1FFF) << 16) |
                        (static_cast<uint32_t>(number) & 0xFFFFu);
  return static_cast<int32_t>(code);
}

CSmtpResult CSmtpSender::Send(const CEmailSettings& settings, const CBuiltMessage& message) const {
  online::EnsureCurlInitialised();
  CSmtpResult result;
  const QString host = settings.host.trimmed();
  // A host name is one word; anything else could smuggle a path or options
  // into the address.
  if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) ||
      host.contains(QLatin1Char(' ')) || host.contains(QLatin1Char('?')) ||
      host.contains(QLatin1Char('#'))) {
    result.kind = CSmtpResult::System;
    result.code = ResultCode(7, 0x2AF9);  // host not found
    result.text = QStringLiteral("The SMTP host \"%1\" is not a valid host name.").arg(host);
    return result;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.kind = CSmtpResult::System;
    result.code = ResultCode(7, CURLE_FAILED_INIT);
    result.text = QStringLiteral("The connection could not be set up.");
    return result;
  }
  CURL* c = curl.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Upload upload;
  upload.data = &message.data;
  upload.cancel = m_options.cancel;

  const bool implicitTls = settings.port == 465;
  const QString hostPart =
      QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol ? u'[' + host + u']' : host;
  const QByteArray url =
      QStringLiteral("%1://%2:%3")
          .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), hostPart)
          .arg(settings.port)
          .toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  const QByteArray ca = QFile::encodeName(m_options.caFile);
  if (!m_options.caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_options.connectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_options.stallTimeoutSeconds));

  const QByteArray username = settings.username.toUtf8();
  const QByteArray password = settings.password.toUtf8();
  if (settings.auth != 0) {
    // Credentials never travel unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_USERNAME, username.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    const char* mechanism = settings.auth == 1   ? "AUTH=CRAM-MD5"
                            : settings.auth == 2 ? "AUTH=LOGIN"
                                                 : "AUTH=PLAIN";
    curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, mechanism);
  } else {
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  }
  const QByteArray bind = settings.BindAddress().toUtf8();
  const QByteArray interfaceText = "host!" + bind;
  if (!bind.isEmpty()) curl_easy_setopt(c, CURLOPT_INTERFACE, interfaceText.constData());

  const QByteArray from = '<' + message.sender.toUtf8() + '>';
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
  curl_slist* list = nullptr;
  for (const QString& r : message.recipients)
    list = curl_slist_append(list, ('<' + r.toUtf8() + '>').constData());
  std::unique_ptr<curl_slist, SlistDeleter> recipients(list);
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, list);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.data.size()));
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &OnRead);
  curl_easy_setopt(c, CURLOPT_READDATA, &upload);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &OnDebug);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &upload);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &upload);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode rc = curl_easy_perform(c);
  if (rc == CURLE_OK) return result;

  // The answer that refused a step, rather than the farewell after it.
  result.response =
      QString::fromUtf8(upload.lastRefusal.isEmpty() ? upload.lastResponse : upload.lastRefusal);
  const QString curlText =
      QString::fromLocal8Bit(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
  if (rc == CURLE_ABORTED_BY_CALLBACK && m_options.cancel && m_options.cancel->load()) {
    result.kind = CSmtpResult::Cancelled;
    return result;
  }
  const bool refusedStep =
      rc == CURLE_LOGIN_DENIED || rc == CURLE_USE_SSL_FAILED || rc == CURLE_AUTH_ERROR ||
      rc == CURLE_WEIRD_SERVER_REPLY ||
      ((rc == CURLE_SEND_ERROR || rc == CURLE_RECV_ERROR || rc == CURLE_REMOTE_ACCESS_DENIED) &&
       StartsWithRefusal(upload.lastRefusal));
  if (refusedStep) {
    result.kind = CSmtpResult::Protocol;
    result.code = ResultCode(4, 0x200 + rc);
    result.text = result.response.isEmpty()
                      ? curlText
                      : QStringLiteral("%1 (server: %2)").arg(curlText, result.response);
  } else {
    result.kind = CSmtpResult::System;
    result.code = ResultCode(7, rc);
    result.text = curlText;
    // Nothing the server said belongs to a connection that never came about.
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
        rc == CURLE_INTERFACE_FAILED || rc == CURLE_OPERATION_TIMEDOUT)
      result.response.clear();
  }
  return result;
}
