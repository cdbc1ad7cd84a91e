#include "online/emailmessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QUrl>

namespace email {

namespace {

bool HasControl(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
      return true;
  return false;
}

bool IsPrintableAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

// The address part: one '@', something on both sides, no blanks and none of
// the characters that would end or split an address.
bool IsMailbox(const QString& address) {
  static const QRegularExpression pattern(
      QStringLiteral("^[^\\s@<>(),;:\"\\[\\]\\\\]+@[^\\s@<>(),;:\"\\[\\]\\\\]+$"));
  return !HasControl(address) && pattern.match(address).hasMatch();
}

QByteArray Base64Lines(const QByteArray& data) {
  const QByteArray encoded = data.toBase64();
  QByteArray out;
  out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < encoded.size(); i += 76) out += encoded.mid(i, 76) + "\r\n";
  return out;
}

// Lines of encoded words stay within 76 characters (RFC 2047), other header
// lines within 78 (RFC 5322).
constexpr qsizetype kEncodedLineLength = 76;
constexpr qsizetype kLineLength = 78;
// UTF-8 bytes in one encoded word: 48 characters of base64, 60 with the frame,
// so that a word fits on the first line after any field name used here.
constexpr qsizetype kEncodedWordBytes = 36;

// Encoded words (UTF-8, base64) holding whole characters.
QList<QByteArray> EncodedWords(const QString& text) {
  QList<QByteArray> chunks;
  QByteArray chunk;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray bytes = text.mid(i, n).toUtf8();
    if (chunk.size() + bytes.size() > kEncodedWordBytes) {
      chunks << chunk;
      chunk.clear();
    }
    chunk += bytes;
    i += n - 1;
  }
  if (!chunk.isEmpty()) chunks << chunk;
  QList<QByteArray> words;
  for (const QByteArray& c : chunks) words << "=?utf-8?B?" + c.toBase64() + "?=";
  return words;
}

// Pieces of a header value in order. A piece is never split; a line may be
// folded before a piece that begins with a blank (the blank starts the next
// line), so folding adds and removes nothing when the header is unfolded.
using Pieces = QList<QByteArray>;

// The header line `field`: value, folded to keep within `limit` where the
// pieces allow.
QByteArray Folded(const QByteArray& field, const Pieces& pieces, qsizetype limit) {
  QByteArray out = field + ':';
  qsizetype lineLength = out.size();
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    QByteArray piece = pieces[i];
    if (i == 0) piece.prepend(' ');
    if (lineLength + piece.size() > limit && lineLength > field.size() + 1 &&
        piece.startsWith(' ')) {
      out += "\r\n";
      lineLength = 0;
    }
    out += piece;
    lineLength += piece.size();
  }
  return out + "\r\n";
}

// TRUE when every line of the folded header keeps within `limit`.
bool FitsLines(const QByteArray& header, qsizetype limit) {
  for (const QByteArray& line : header.split('\n'))
    if (line.size() - (line.endsWith('\r') ? 1 : 0) > limit) return false;
  return true;
}

// Unstructured text (the subject): as it is, folded at its blanks, when it is
// ASCII and its words fit on a line; else encoded words.
QByteArray TextHeader(const QByteArray& field, const QString& text) {
  if (IsPrintableAscii(text)) {
    // Each piece: the blanks before a word and the word.
    Pieces pieces;
    const QByteArray ascii = text.toLatin1();
    qsizetype start = 0;
    for (qsizetype i = 1; i <= ascii.size(); ++i) {
      if (i == ascii.size() || (ascii[i] == ' ' && ascii[i - 1] != ' ')) {
        pieces << ascii.mid(start, i - start);
        start = i;
      }
    }
    const QByteArray header = Folded(field, pieces, kLineLength);
    if (FitsLines(header, kLineLength)) return header;
  }
  Pieces pieces;
  for (const QByteArray& word : EncodedWords(text))
    pieces << (pieces.isEmpty() ? word : ' ' + word);
  return Folded(field, pieces, kEncodedLineLength);
}

// A display name as a quoted string, or encoded words when it is not ASCII.
Pieces DisplayName(const QString& name) {
  const QString clean = CleanHeaderText(name).trimmed();
  if (clean.isEmpty()) return {};
  if (!IsPrintableAscii(clean)) {
    Pieces pieces;
    for (const QByteArray& word : EncodedWords(clean)) pieces << ' ' + word;
    return pieces;
  }
  QByteArray quoted = " \"";
  for (QChar c : clean) {
    if (c == u'"' || c == u'\\') quoted += '\\';
    quoted += static_cast<char>(c.unicode());
  }
  return {quoted + '"'};
}

// The pieces of one mailbox, each beginning with a blank.
Pieces Mailbox(const QString& address, const QString& name) {
  const Pieces display = DisplayName(name);
  if (display.isEmpty()) return {' ' + address.toUtf8()};
  return display + Pieces{" <" + address.toUtf8() + '>'};
}

QByteArray AddressHeader(const QByteArray& field, const QStringList& addresses,
                         const QStringList& names) {
  Pieces pieces;
  for (qsizetype i = 0; i < addresses.size(); ++i) {
    if (i) pieces.last() += ',';
    pieces += Mailbox(addresses[i], names.value(i));
  }
  pieces.first().remove(0, 1);  // Folded() puts the blank after the colon
  return Folded(field, pieces, kEncodedLineLength);
}

// Why an address cannot go out.
enum class AddressProblem { None, Invalid, NeedsSmtpUtf8 };

// The address as it goes out: the domain in its ASCII (IDNA) form, the local
// part as typed. A local part beyond ASCII needs a server that takes UTF-8
// addresses (`smtpUtf8`).
AddressProblem OutgoingAddress(const QString& address, bool smtpUtf8, QString& out) {
  const qsizetype at = address.lastIndexOf(u'@');
  const QString local = address.left(at);
  const QString domain = address.mid(at + 1);
  QString domainOut = domain;
  if (!IsPrintableAscii(domain)) {
    const QByteArray ace = QUrl::toAce(domain);
    if (ace.isEmpty() || !IsPrintableAscii(QString::fromLatin1(ace)))
      return AddressProblem::Invalid;
    domainOut = QString::fromLatin1(ace);
  }
  if (!IsPrintableAscii(local) && !smtpUtf8) return AddressProblem::NeedsSmtpUtf8;
  out = local + u'@' + domainOut;
  return AddressProblem::None;
}

AddressProblem OutgoingAddresses(QStringList& addresses, bool smtpUtf8, QString* bad) {
  for (QString& address : addresses) {
    QString out;
    if (const AddressProblem problem = OutgoingAddress(address, smtpUtf8, out);
        problem != AddressProblem::None) {
      if (bad) *bad = address;
      return problem;
    }
    address = out;
  }
  return AddressProblem::None;
}

// A valid address this server cannot take.
QString NeedsSmtpUtf8Text(const QString& address) {
  return QCoreApplication::translate(
             "CEmailMessage",
             "The address \"%1\" is valid, but this mail server cannot take addresses with "
             "characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another "
             "address or another server.")
      .arg(address);
}

// Text with CR LF line ends, as every line of a text body goes out.
QString WithCrLf(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return text;
}

QByteArray Boundary() {
  return "----=_Part_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

// The body in the chosen character set; a set Qt cannot encode, or one that
// cannot hold the text, gives UTF-8, declared as such.
QByteArray EncodeBody(const QString& body, const QString& charset, QString& declared) {
  QStringEncoder encoder(charset.trimmed().toLatin1().constData());
  if (encoder.isValid()) {
    QByteArray bytes = encoder.encode(body);
    if (!encoder.hasError()) {
      declared = charset.trimmed();
      return bytes;
    }
  }
  declared = QStringLiteral("utf-8");
  return body.toUtf8();
}

QByteArray FileNameParameter(const QString& fileName) {
  const QString clean = CleanHeaderText(fileName);
  if (IsPrintableAscii(clean) && !clean.contains(u'"') && !clean.contains(u'\\'))
    return '"' + clean.toLatin1() + '"';
  return '"' + EncodeHeaderText(clean).replace("\r\n ", "") + '"';
}

}  // namespace

QString CleanHeaderText(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = u' ';
  return out;
}

QByteArray EncodeHeaderText(const QString& text) {
  if (IsPrintableAscii(text)) return text.toLatin1();
  return EncodedWords(text).join("\r\n ");
}

bool ParseAddress(const QString& entry, QString& address, QString& name) {
  if (HasControl(entry)) return false;
  const QString text = entry.trimmed();
  const qsizetype open = text.lastIndexOf(u'<');
  if (open >= 0) {
    if (!text.endsWith(u'>')) return false;
    address = text.mid(open + 1, text.size() - open - 2).trimmed();
    name = text.left(open).trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
      name = name.mid(1, name.size() - 2);
  } else {
    address = text;
    name.clear();
  }
  return IsMailbox(address);
}

bool ParseAddressList(const QString& text, QStringList& addresses, QStringList& names,
                      QString* bad) {
  static const QRegularExpression separators(QStringLiteral("[,;]"));
  for (const QString& part : text.split(separators)) {
    if (part.trimmed().isEmpty() && !HasControl(part)) continue;
    QString address, name;
    if (!ParseAddress(part, address, name)) {
      if (bad) *bad = CleanHeaderText(part).trimmed();
      return false;
    }
    addresses << address;
    names << name;
  }
  return true;
}

QStringList SplitFiles(const QString& files) {
  static const QRegularExpression separators(QStringLiteral("[,;]"));
  QStringList out;
  for (const QString& part : files.split(separators)) {
    const QString path = part.trimmed();
    if (!path.isEmpty()) out << path;
  }
  return out;
}

bool NeedsSmtpUtf8(const CEmailMessage& message) {
  QStringList addresses, names;
  QString sender, senderName;
  if (ParseAddress(message.fromAddress, sender, senderName)) addresses << sender;
  ParseAddressList(message.to, addresses, names);
  ParseAddressList(message.cc, addresses, names);
  ParseAddressList(message.bcc, addresses, names);
  for (const QString& address : addresses)
    if (!IsPrintableAscii(address.left(address.lastIndexOf(u'@')))) return true;
  return false;
}

bool BuildMessage(const CEmailMessage& message, CBuiltMessage& built, QString& error,
                  bool smtpUtf8) {
  built = CBuiltMessage();
  QString sender, senderName;
  QStringList senders;
  const bool senderParsed = ParseAddress(message.fromAddress, sender, senderName);
  const AddressProblem senderProblem = senderParsed
                                           ? OutgoingAddresses(senders << sender, smtpUtf8, nullptr)
                                           : AddressProblem::Invalid;
  if (senderProblem == AddressProblem::NeedsSmtpUtf8) {
    error = NeedsSmtpUtf8Text(sender);
    return false;
  }
  if (senderProblem != AddressProblem::None) {
    error = QStringLiteral("The sender address \"%1\" is not a valid e-mail address.")
                .arg(CleanHeaderText(message.fromAddress).trimmed());
    return false;
  }
  sender = senders.first();
  QStringList to, toNames, cc, ccNames, bcc, bccNames;
  QString bad;
  if (!ParseAddressList(message.to, to, toNames, &bad) ||
      !ParseAddressList(message.cc, cc, ccNames, &bad) ||
      !ParseAddressList(message.bcc, bcc, bccNames, &bad)) {
    error = QStringLiteral("\"%1\" is not a valid e-mail address.").arg(bad);
    return false;
  }
  for (QStringList* list : {&to, &cc, &bcc}) {
    const AddressProblem problem = OutgoingAddresses(*list, smtpUtf8, &bad);
    if (problem == AddressProblem::NeedsSmtpUtf8) {
      error = NeedsSmtpUtf8Text(bad);
      return false;
    }
    if (problem != AddressProblem::None) {
      error = QStringLiteral("\"%1\" is not a valid e-mail address.").arg(bad);
      return false;
    }
  }
  if (to.isEmpty() && cc.isEmpty() && bcc.isEmpty()) {
    error = QStringLiteral("Please enter at least one recipient.");
    return false;
  }

  // Every attachment is read before anything is sent.
  struct Attachment {
    QString name;
    QByteArray data;
    QString type;
  };
  QList<Attachment> attachments;
  QMimeDatabase types;
  for (const QString& path : SplitFiles(message.files)) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString());
      return false;
    }
    Attachment a{QFileInfo(path).fileName(), file.readAll(), types.mimeTypeForFile(path).name()};
    if (file.error() != QFileDevice::NoError) {
      error = QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString());
      return false;
    }
    attachments << a;
  }

  const QByteArray body = EncodeBody(WithCrLf(message.body), message.charset, built.charset);
  const QByteArray bodyType = QByteArray(message.html ? "text/html" : "text/plain") +
                              "; charset=\"" + built.charset.toLatin1() + '"';

  QByteArray data;
  data += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  data +=
      AddressHeader("From", {sender}, {message.fromName.isEmpty() ? senderName : message.fromName});
  if (!to.isEmpty()) data += AddressHeader("To", to, toNames);
  if (!cc.isEmpty()) data += AddressHeader("Cc", cc, ccNames);
  const QString subject = CleanHeaderText(message.subject);
  if (!subject.trimmed().isEmpty()) data += TextHeader("Subject", subject);
  const QByteArray domain = sender.mid(sender.lastIndexOf(u'@') + 1).toLatin1();
  data += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '.' +
          QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '@' + domain + ">\r\n";
  static const char* const kPriority[] = {nullptr, "5 (Lowest)", "3 (Normal)", "1 (Highest)"};
  if (message.priority >= 1 && message.priority <= 3)
    data += QByteArray("X-Priority: ") + kPriority[message.priority] + "\r\n";
  data += "MIME-Version: 1.0\r\n";

  if (!message.mime && attachments.isEmpty()) {
    data += "Content-Type: " + bodyType + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    data += Base64Lines(body);
  } else {
    const QByteArray boundary = Boundary();
    data += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    data += "This is a multi-part message in MIME format.\r\n";
    data += "--" + boundary + "\r\nContent-Type: " + bodyType +
            "\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(body);
    for (const Attachment& a : attachments) {
      const QByteArray name = FileNameParameter(a.name);
      data +=
          "--" + boundary + "\r\nContent-Type: " + a.type.toLatin1() + "; name=" + name +
          "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=" +
          name + "\r\n\r\n" + Base64Lines(a.data);
    }
    data += "--" + boundary + "--\r\n";
  }

  built.sender = sender;
  built.recipients = to + cc + bcc;
  built.data = data;
  return true;
}

}  // namespace email
