#pragma once
// Sends a built message over SMTP with libcurl. The connection is encrypted
// (STARTTLS, or TLS from the start on port 465, at least TLS 1.2) before the
// message or any credential goes out; only a relay on this computer (the
// loopback address) may take a message without an account in the clear.
// Peers are verified against the system's CA store. Send() blocks; the send
// dialog runs it on a worker thread and may cancel it, which ends the
// transfer at once.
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
  // A server that sends and takes nothing for this long, in any phase, is
  // given up.
  int stallTimeoutSeconds = 60;
  // The goodbye (QUIT) as the connection ends waits this long for its
  // answer; after a server that stalled, the stall limit is not waited twice.
  int goodbyeTimeoutSeconds = 5;
  const std::atomic_bool* cancel = nullptr;
  // A relay on the loopback address may take a message without an account
  // in the clear (tests of the TLS rule clear it to stand for a remote host).
  bool plainToLoopback = true;
};

struct CSmtpResult {
  enum Kind { Sent, Protocol, System, Cancelled };
  Kind kind = Sent;
  int32_t code = 0;
  QString text;      // what failed, in the user's words
  QString response;  // the server's last answer
  QString detail;    // the mail library's own text of the failure, for the log
  bool Ok() const { return kind == Sent; }
};

class CSmtpSender {
 public:
  explicit CSmtpSender(CSmtpOptions options = {}) : m_options(std::move(options)) {}
  CSmtpResult Send(const CEmailSettings& settings, const CBuiltMessage& message) const;
  // Connects and logs in as Send() does, then leaves; `smtpUtf8` tells whether
  // the server takes addresses beyond ASCII (SMTPUTF8).
  CSmtpResult Probe(const CEmailSettings& settings, bool& smtpUtf8) const;

  // "localhost" or a loopback address.
  static bool IsLocalRelay(const QString& host);

  // The result code of a failure in `facility` with error number `number`.
  static int32_t ResultCode(int facility, int number);

 private:
  CSmtpOptions m_options;
};
