/*
 * Holds messages either as string ids with arguments or as finished text, and resolves the text
 * only when it is read. It then shows them through the seam, or hands them to one process-wide
 * handler, falling back to the log when no handler is installed.
 */
#include "platform/usermessages.h"

#include <utility>

#include "platform/stringtable.h"

namespace {

UserMessageHandler& Handler() {
  static UserMessageHandler handler;
  return handler;
}

// `pattern` with each %n (n from 1) replaced by argument n, in one pass, so
// that an argument holding a % sign is taken as it is.
QString Fill(const QString& pattern, const QStringList& arguments) {
  QString out;
  out.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    qsizetype end = i + 1;
    int n = 0;
    // Reads the digits after a %. The loop stops once n reaches 100, so a long run of digits
    // cannot overflow n; "%0" leaves n at 0.
    while (c == u'%' && end < pattern.size() && pattern[end].isDigit() && n < 100) {
      n = n * 10 + pattern[end].digitValue();
      ++end;
    }
    // An index out of range is copied as it stands: "%3 of %2" with arguments {"a","50%"} gives
    // "%3 of 50%", and the inserted % is never read again.
    if (n >= 1 && n <= arguments.size()) {
      out += arguments[n - 1];
      i = end - 1;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

QString CUserMessage::Text() const {
  // Arguments are ignored for a finished text.
  if (stringId == 0) return text;
  return Fill(CStringTable::Load(stringId), arguments);
}

void CUserMessages::Add(int stringId, IUserInterface::Icon icon, const QStringList& arguments) {
  CUserMessage message;
  message.stringId = stringId;
  message.arguments = arguments;
  message.icon = icon;
  m_messages.push_back(std::move(message));
}

void CUserMessages::Add(const QString& text, IUserInterface::Icon icon) {
  CUserMessage message;
  message.text = text;
  message.icon = icon;
  m_messages.push_back(std::move(message));
}

void CUserMessages::Append(const CUserMessages& other) {
  m_messages.insert(m_messages.end(), other.m_messages.begin(), other.m_messages.end());
}

QStringList CUserMessages::Texts() const {
  QStringList texts;
  for (const CUserMessage& message : m_messages) texts << message.Text();
  return texts;
}

void ShowMessages(const CUserMessages& messages) {
  for (const CUserMessage& message : messages)
    UserInterface().MessageBox(message.Text(), IUserInterface::Ok, message.icon);
}

UserMessageHandler SetUserMessageHandler(UserMessageHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ReportUserMessages(const CUserMessages& messages) {
  if (messages.IsEmpty()) return;
  if (const UserMessageHandler& handler = Handler()) {
    handler(messages);
    return;
  }
  // With no handler, each text becomes one warning line, in order.
  for (const QString& text : messages.Texts()) qWarning("%s", qPrintable(text));
}

void ReportUserMessage(const QString& text, IUserInterface::Icon icon) {
  CUserMessages messages;
  messages.Add(text, icon);
  ReportUserMessages(messages);
}
