#include "online/emailmessage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>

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

// A display name as a quoted string, or encoded words when it is not ASCII.
QByteArray DisplayName(const QString& name) {
  const QString clean = CleanHeaderText(name).trimmed();
  if (clean.isEmpty()) return QByteArray();
  if (!IsPrintableAscii(clean)) return EncodeHeaderText(clean);
  QByteArray quoted = "\"";
  for (QChar c : clean) {
    if (c == u'"' || c == u'\\') quoted += '\\';
    quoted += static_cast<char>(c.unicode());
  }
  return quoted + '"';
}

QByteArray Mailbox(const QString& address, const QString& name) {
  const QByteArray display = DisplayName(name);
  return display.isEmpty() ? address.toLatin1() : display + " <" + address.toLatin1() + '>';
}

QByteArray AddressHeader(const char* field, const QStringList& addresses,
                         const QStringList& names) {
  QByteArray line = QByteArray(field) + ": ";
  for (qsizetype i = 0; i < addresses.size(); ++i) {
    if (i) line += ",\r\n ";
    line += Mailbox(addresses[i], names.value(i));
  }
  return line + "\r\n";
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
  // Each encoded word holds whole characters, at most 45 bytes of UTF-8
  // (60 characters of base64, 72 with its frame).
  QList<QByteArray> words;
  QByteArray chunk;
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray bytes = text.mid(i, n).toUtf8();
    if (chunk.size() + bytes.size() > 45) {
      words << chunk;
      chunk.clear();
    }
    chunk += bytes;
    i += n - 1;
  }
  if (!chunk.isEmpty()) words << chunk;
  QByteArray out;
  for (const QByteArray& word : words) {
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?utf-8?B?" + word.toBase64() + "?=";
  }
  return out;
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

bool BuildMessage(const CEmailMessage& message, CBuiltMessage& built, QString& error) {
  built = CBuiltMessage();
  QString sender, senderName;
  if (!ParseAddress(message.fromAddress, sender, senderName)) {
    error = QStringLiteral("The sender address \"%1\" is not a valid e-mail address.")
                .arg(CleanHeaderText(message.fromAddress).trimmed());
    return false;
  }
  QStringList to, toNames, cc, ccNames, bcc, bccNames;
  QString bad;
  if (!ParseAddressList(message.to, to, toNames, &bad) ||
      !ParseAddressList(message.cc, cc, ccNames, &bad) ||
      !ParseAddressList(message.bcc, bcc, bccNames, &bad)) {
    error = QStringLiteral("\"%1\" is not a valid e-mail address.").arg(bad);
    return false;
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

  const QByteArray body = EncodeBody(message.body, message.charset, built.charset);
  const QByteArray bodyType = QByteArray(message.html ? "text/html" : "text/plain") +
                              "; charset=\"" + built.charset.toLatin1() + '"';

  QByteArray data;
  data += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  data += "From: " + Mailbox(sender, message.fromName.isEmpty() ? senderName : message.fromName) +
          "\r\n";
  if (!to.isEmpty()) data += AddressHeader("To", to, toNames);
  if (!cc.isEmpty()) data += AddressHeader("Cc", cc, ccNames);
  const QString subject = CleanHeaderText(message.subject);
  if (!subject.trimmed().isEmpty()) data += "Subject: " + EncodeHeaderText(subject) + "\r\n";
  const QByteArray domain = sender.mid(sender.indexOf(u'@') + 1).toLatin1();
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
