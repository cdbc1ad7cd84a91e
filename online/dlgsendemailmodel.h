#pragma once
// What the "Send By Email" dialog does: its fields, the check before sending,
// the message it builds and the text of a failure.

#include <QString>

#include "online/emailmessage.h"
#include "online/emailsettings.h"
#include "online/smtpsender.h"

class CDlgSendEmailModel {
 public:
  // Reads the settings (profile and secret store).
  CDlgSendEmailModel(const QString& body, const QString& subject, const QString& files,
                     const QString& fromText);

  enum class Readiness {
    Ready,
    NeedsHost,           // 18582 "You need to configure your settings first.", then the
                         // configuration dialog
    NeedsSenderAddress,  // the user's address belongs on the Address page
  };
  Readiness CheckReady() const;
  // The message to show for a readiness other than Ready.
  static QString ReadinessMessage(Readiness readiness);

  CEmailMessage CreateMessage() const;

  struct Outcome {
    bool sent = false;
    bool cancelled = false;
    QString message;  // the failure to show
    QString detail;   // the mail library's own text of it, for the log
  };
  // Builds and sends; blocks (run it off the user-interface thread).
  Outcome Send(const CSmtpOptions& options) const;

  // Message 548 or 549 for a failure of the SMTP exchange.
  static QString FailureText(const CSmtpResult& result);

  QString to;
  QString cc;
  QString bcc;
  QString files;
  QString subject;
  QString body;
  QString fromText;
  CEmailSettings settings;
};
