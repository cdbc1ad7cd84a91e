#pragma once
// Sends a built message over SMTP with libcurl. With authentication the
// connection must be encrypted (STARTTLS, or TLS from the start on port 465)
// before any credential goes out; without, STARTTLS is used when the server
// offers it. Peers are verified against the system's CA store. Send() blocks;
// the send dialog runs it on a worker thread and may cancel it.
//
// Failures carry a result code in the form the dialog prints: the top bit set,
// the facility in bits 16 to 28 (4 for an answer of the server that refused a
// step, 7 for connection and system errors) and an error number below.

#include <QString>
#include <atomic>
#include <cstdint>

#include "online/emailmessage.h"
#include "online/emailsettings.h"

struct CSmtpOptions {
  QString caFile;  // trusted in place of the system store (tests)
  int connectTimeoutSeconds = 30;
  int stallTimeoutSeconds = 60;
  const std::atomic_bool* cancel = nullptr;
};

struct CSmtpResult {
  enum Kind { Sent, Protocol, System, Cancelled };
  Kind kind = Sent;
  int32_t code = 0;
  QString text;      // what failed
  QString response;  // the server's last answer
  bool Ok() const { return kind == Sent; }
};

class CSmtpSender {
 public:
  explicit CSmtpSender(CSmtpOptions options = {}) : m_options(std::move(options)) {}
  CSmtpResult Send(const CEmailSettings& settings, const CBuiltMessage& message) const;

  // The result code of a failure in `facility` with error number `number`.
  static int32_t ResultCode(int facility, int number);

 private:
  CSmtpOptions m_options;
};
