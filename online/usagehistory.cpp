#include "online/usagehistory.h"

#include <QFile>

#include "platform/files.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// The file holds single-byte text. Characters outside Latin-1 become '?',
// and line breaks inside a record would start a bogus line: they become
// blanks.
QByteArray ToFileText(const QString& text) {
  QString clean = text;
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  QByteArray out;
  out.reserve(clean.size());
  for (QChar c : clean) out.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
  return out;
}

}  // namespace

CUsageHistory::CUsageHistory() : m_startTime(std::time(nullptr)) {}

void CUsageHistory::SetHistoryFolder(const QString& folder) {
  m_historyFile = folder + u'/' + QLatin1String(kFileName);
  if (!files::PathExists(m_historyFile)) CreateHistoryFile();
}

bool CUsageHistory::CreateHistoryFile() {
  if (m_historyFile.isEmpty()) return false;
  const QByteArray header = QByteArray(kHeader) + '\t' + kLineEnd;
  return files::WriteFileAtomic(m_historyFile, header);
}

QString CUsageHistory::FormatDate(const QDate& day, bool monthly) {
  return QString::asprintf("%02d.%02d.%04d", monthly ? 1 : day.day(), day.month(), day.year());
}

bool CUsageHistory::AddRecord(const QString& record, bool monthly) {
  return AddRecord(record, monthly, QDate::currentDate());
}

bool CUsageHistory::AddRecord(const QString& record, bool monthly, const QDate& today) {
  // Only an existing file is written: the folder must have been given.
  if (m_historyFile.isEmpty() || !files::FileExists(m_historyFile)) return false;
  QFile in(m_historyFile);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  in.close();
  content += ToFileText(FormatDate(today, monthly)) + '\t' + ToFileText(record) + '\t' + kLineEnd;
  // The whole file is replaced in one step, so a failed write leaves the
  // earlier records as they were.
  return files::WriteFileAtomic(m_historyFile, content);
}
