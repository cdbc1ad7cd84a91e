/*
 * Prepares and sends the message of the send dialog. The constructor loads the stored e-mail
 * settings. CheckReady says whether they hold a host and a sender address. CreateMessage combines
 * the settings with the dialog's recipients, subject, body and files, and Send builds and delivers
 * the message through CSmtpSender. A failure comes back as an Outcome whose text is string 548 or
 * 549 filled in by Substitute.
 */
#include "online/dlgsendemailmodel.h"

#include "platform/stringtable.h"

QUANTORA_STRINGS(sendemail,
                 {{548, "An error occurred while sending the message. Error: %d\nDescription: %s"},
                  {549,
                   "An error occurred while sending the message. Error: %d\nDescription: %s, "
                   "Response: %s"},
                  {18582, "You need to configure your settings first."}})

namespace {

// Puts `args` in place of the %d and %s of a message text, in order.
QString Substitute(const QString& text, const QStringList& args) {
  QString out;
  qsizetype next = 0;
  // Example: text "Error: %d, %s" with args {"5", "busy"} gives "Error: 5, busy". A %d or %s after
  // the last argument, and any other % sequence, is copied as it stands.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 1 < text.size() && (text[i + 1] == u'd' || text[i + 1] == u's') &&
        next < args.size()) {
      out += args[next++];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

CDlgSendEmailModel::CDlgSendEmailModel(const QString& bodyText, const QString& subjectText,
                                       const QString& filesText, const QString& from)
    : files(filesText),
      subject(subjectText),
      body(bodyText),
      fromText(from),
      settings(CEmailSettings::Load()) {}

CDlgSendEmailModel::Readiness CDlgSendEmailModel::CheckReady() const {
  // The host is checked first, so a user missing both is sent to the configuration settings before
  // the address page.
  if (settings.host.trimmed().isEmpty()) return Readiness::NeedsHost;
  if (settings.senderAddress.trimmed().isEmpty()) return Readiness::NeedsSenderAddress;
  return Readiness::Ready;
}

QString CDlgSendEmailModel::ReadinessMessage(Readiness readiness) {
  switch (readiness) {
    case Readiness::NeedsHost:
      return CStringTable::Load(18582);
    case Readiness::NeedsSenderAddress:
      return QStringLiteral(
          "Please enter your e-mail address on the Address page of the program options first.");
    case Readiness::Ready:
      break;
  }
  return QString();
}

CEmailMessage CDlgSendEmailModel::CreateMessage() const {
  CEmailMessage m;
  m.fromAddress = settings.senderAddress.trimmed();
  m.fromName = settings.senderName;
  m.to = to;
  m.cc = cc;
  m.bcc = bcc;
  m.subject = subject;
  m.body = body;
  m.files = files;
  m.charset = settings.charset;
  m.mime = settings.mime != 0;
  m.html = settings.html == 1;
  m.priority = settings.priority;
  return m;
}

QString CDlgSendEmailModel::FailureText(const CSmtpResult& result) {
  // A protocol failure uses the text without the server's response; every other kind fills the
  // third placeholder with result.response.
  if (result.kind == CSmtpResult::Protocol)
    return Substitute(CStringTable::Load(548), {QString::number(result.code), result.text});
  return Substitute(CStringTable::Load(549),
                    {QString::number(result.code), result.text, result.response});
}

CDlgSendEmailModel::Outcome CDlgSendEmailModel::Send(const CSmtpOptions& options) const {
  Outcome outcome;
  const auto failed = [&outcome](const CSmtpResult& result) {
    // A cancelled send leaves the message empty, so the caller can tell it from a failure; detail
    // is passed on either way.
    outcome.cancelled = result.kind == CSmtpResult::Cancelled;
    if (!outcome.cancelled) outcome.message = FailureText(result);
    outcome.detail = result.detail;
    return outcome;
  };
  const CEmailMessage message = CreateMessage();
  CBuiltMessage built;
  QString error;
  // Everything but the server's part is checked before anything connects.
  if (!email::BuildMessage(message, built, error, true)) {
    outcome.message = error;
    return outcome;
  }
  // When the message needs SMTPUTF8, the first build is redone with the answer from a probe
  // connection; otherwise the first build is what gets sent.
  if (email::NeedsSmtpUtf8(message)) {
    // Whether the server takes such an address is known only from its answer.
    bool smtpUtf8 = false;
    const CSmtpResult probe = CSmtpSender(options).Probe(settings, smtpUtf8);
    if (!probe.Ok()) return failed(probe);
    if (!email::BuildMessage(message, built, error, smtpUtf8)) {
      outcome.message = error;
      return outcome;
    }
  }
  // A new sender is made for the send, apart from the one used by the probe.
  const CSmtpResult result = CSmtpSender(options).Send(settings, built);
  outcome.sent = result.Ok();
  if (!outcome.sent) return failed(result);
  return outcome;
}
