#pragma once
// An e-mail as the send dialog has it, and the MIME text that goes to the
// SMTP server. Addresses are checked before anything connects: CR, LF and
// other control characters are refused in them; in the subject and the names
// they become blanks. A domain beyond ASCII goes out in its ASCII (IDNA) form;
// a local part beyond ASCII only to a server that offers SMTPUTF8. Other
// headers beyond ASCII are RFC 2047 encoded; header lines are folded within
// 76 characters (78 for plain text). Bcc recipients go only to the envelope,
// never into a header. Text lines end with CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CEmailMessage {
  QString fromAddress;
  QString fromName;
  QString to;  // addresses separated by commas or semicolons
  QString cc;
  QString bcc;
  QString subject;
  QString body;
  QString files;  // paths separated by commas or semicolons
  QString charset = QStringLiteral("utf-8");
  bool mime = true;
  bool html = false;
  int priority = 0;  // 0 none, 1 low, 2 normal, 3 high
};

// A message ready for the server.
struct CBuiltMessage {
  QString sender;          // envelope sender
  QStringList recipients;  // envelope recipients: To, Cc and Bcc
  QByteArray data;         // headers and body, CR LF line ends
  QString charset;         // the character set declared for the body
};

namespace email {

// One entry, "address" or "Name <address>"; FALSE when it is no address.
bool ParseAddress(const QString& entry, QString& address, QString& name);
// Splits a list at commas and semicolons, dropping empty entries; FALSE with
// `bad` set to the first entry that is not an address.
bool ParseAddressList(const QString& text, QStringList& addresses, QStringList& names,
                      QString* bad = nullptr);
// Control characters (CR and LF among them) become blanks.
QString CleanHeaderText(const QString& text);
// A header value: as it is when it is printable ASCII, else RFC 2047 encoded
// words (UTF-8, base64) of at most 75 characters joined by folding.
QByteArray EncodeHeaderText(const QString& text);
// Attachment paths in the order given.
QStringList SplitFiles(const QString& files);

// TRUE when an address of the message has a local part beyond ASCII, which
// only a server that offers SMTPUTF8 takes.
bool NeedsSmtpUtf8(const CEmailMessage& message);

// Builds the message. FALSE with `error` set when an address is not valid, a
// valid one has a local part beyond ASCII and the server does not take it
// (no `smtpUtf8`), or an attachment cannot be read; nothing has been sent
// then.
bool BuildMessage(const CEmailMessage& message, CBuiltMessage& built, QString& error,
                  bool smtpUtf8 = false);

}  // namespace email
