/*
 * Keeps the usage-history text file: each record is appended by reading the whole file, adding one
 * line and replacing the file atomically under m_fileLock. An upload reads the merged records and
 * the raw record lines in one locked step, posts an XML document built from the records, and on an
 * accepted reply rewrites the file without exactly those lines. The time record of the run is
 * appended once, by AppendRunTime or else by the destructor.
 */
#include "online/usagehistory.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/quantoraapp.h"
#include "datafile/quantorabase.h"
#include "online/httpclient.h"
#include "platform/files.h"
#include "settings/fileversioninfo.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// The file holds single-byte text. Characters outside Latin-1 become '?',
// and line breaks inside a record would start a bogus line: they become
// blanks.
QByteArray ToFileText(const QString& text) {
  // For example "a\r\nb" becomes "a  b"; U+00E9 stays one byte, while U+20AC, or each half of a
  // surrogate pair, becomes '?'.
  QString clean = text;
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  QByteArray out;
  out.reserve(clean.size());
  for (QChar c : clean) out.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
  return out;
}

}  // namespace

// The run is timed from construction.
CUsageHistory::CUsageHistory() : m_startTime(std::time(nullptr)) {}

CUsageHistory::~CUsageHistory() {
  if (!m_runTimeWritten) AppendRunTime();
}

bool CUsageHistory::AppendRunTime() {
  // Set before writing, so the destructor does not retry a failed write.
  m_runTimeWritten = true;
  return AddTimeRecord(m_startTime, std::time(nullptr), QDate::currentDate());
}

bool CUsageHistory::AddTimeRecord(std::time_t start, std::time_t end, const QDate& today) {
  // For example 125 seconds give 2 whole minutes plus one, the record "T\t3"; an end before the
  // start counts as 0 seconds and gives 1.
  const long long seconds = end > start ? static_cast<long long>(end - start) : 0;
  return AddRecord(QStringLiteral("T\t%1").arg(seconds / 60 + 1), false, today);
}

void CUsageHistory::SetHistoryFolder(const QString& folder) {
  m_historyFile = folder + u'/' + QLatin1String(kFileName);
  // An existing file keeps its records.
  if (!files::PathExists(m_historyFile)) CreateHistoryFile();
}

bool CUsageHistory::CreateHistoryFile() {
  if (m_historyFile.isEmpty()) return false;
  std::lock_guard<std::mutex> lock(m_fileLock);
  // The header line is "#HISTORY_BEGIN", a tab and CR LF, with no records after it.
  const QByteArray header = QByteArray(kHeader) + '\t' + kLineEnd;
  return files::WriteFileAtomic(m_historyFile, header);
}

QString CUsageHistory::FormatDate(const QDate& day, bool monthly) {
  // With `monthly` the day field is always 01.
  return QString::asprintf("%02d.%02d.%04d", monthly ? 1 : day.day(), day.month(), day.year());
}

bool CUsageHistory::AddRecord(const QString& record, bool monthly) {
  return AddRecord(record, monthly, QDate::currentDate());
}

bool CUsageHistory::AddRecord(const QString& record, bool monthly, const QDate& today) {
  // Only an existing file is written: the folder must have been given.
  if (m_historyFile.isEmpty()) return false;
  std::lock_guard<std::mutex> lock(m_fileLock);
  // A missing file is not recreated here: the record is dropped.
  if (!files::FileExists(m_historyFile)) return false;
  QFile in(m_historyFile);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  in.close();
  const QByteArray line =
      ToFileText(FormatDate(today, monthly)) + '\t' + ToFileText(record) + '\t' + kLineEnd;
  // A full file takes no more records until an upload empties it.
  if (content.size() + line.size() > kMaxFileSize) return false;
  content += line;
  // The whole file is replaced in one step, so a failed write leaves the
  // earlier records as they were.
  return files::WriteFileAtomic(m_historyFile, content);
}

namespace {

// The record lines of the file's content: the lines after the header line,
// without their line ends. Empty when the file has no header.
QByteArrayList RecordLines(const QByteArray& content) {
  // For example "#HISTORY_BEGIN\t\r\nX\t\r\n" gives the one line "X\t": each line keeps its final
  // tab, and the empty piece after the last line end is dropped.
  QByteArrayList lines = content.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  // Lines before the header are no record lines, so removeLines does not write them back.
  while (!lines.isEmpty() && lines.first().split('\t').first() != CUsageHistory::kHeader)
    lines.removeFirst();
  if (!lines.isEmpty()) lines.removeFirst();
  lines.removeAll(QByteArray());
  return lines;
}

// The most minutes one record, or one day's records together, count for:
// more is damage, and a sum stops there.
constexpr int kMostMinutes = 1000000000;

bool ParseMinutes(const std::string& text, int& minutes) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12" and "12.7" pass, the latter counted as 12; " 12",
  // "-1", "inf" and values above kMostMinutes fail.
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0 || value > kMostMinutes)
    return false;
  minutes = static_cast<int>(value);
  return true;
}

}  // namespace

CHistInfoSystem* CUsageHistory::FindSystemItem(const CHistInfoList& list, const QString* date,
                                               const QString* itemNr, const QString* kind) {
  for (const auto& item : list) {
    // Type 1 marks product records; a null criterion matches any value.
    if (item->GetType() != 1) continue;
    auto* system = static_cast<CHistInfoSystem*>(item.get());
    if ((!date || system->m_date == *date) && (!itemNr || system->m_itemNr == *itemNr) &&
        (!kind || system->m_kind == *kind))
      return system;
  }
  return nullptr;
}

CHistInfoTime* CUsageHistory::FindTimeItem(const CHistInfoList& list, const QString& date) {
  for (const auto& item : list) {
    // Type 2 marks time records; only the date is compared.
    if (item->GetType() == 2 && item->m_date == date)
      return static_cast<CHistInfoTime*>(item.get());
  }
  return nullptr;
}

void CUsageHistory::ReadHistoryFile(CHistInfoList& list) const {
  if (m_historyFile.isEmpty()) return;
  CQuantoraBase reader(m_historyFile, kHeader);
  // Nothing is read when the reader cannot open the file or finds no first record.
  if (!reader.Ready() || !reader.MoveFirst()) return;
  for (; !reader.IsEOF(); reader.MoveNext()) {
    const QString date = QString::fromLatin1(reader.GetColumn(0));
    const std::string kind = reader.GetColumn(1);
    // A date that is not a day of the calendar marks a damaged line.
    if (!QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid()) continue;
    if (kind == "S") {
      const QString item = QString::fromLatin1(reader.GetColumn(2));
      const QString code = QString::fromLatin1(reader.GetColumn(3));
      // A product record without an item number is passed over.
      if (item.isEmpty()) continue;
      if (CHistInfoSystem* found = FindSystemItem(list, &date, &item, &code)) {
        // Another line with the same date, item and kind counts up the existing entry instead of
        // adding one.
        found->SetValue(found->GetValue() + 1);
      } else {
        auto added = std::make_unique<CHistInfoSystem>();
        added->m_date = date;
        added->m_itemNr = item;
        added->m_kind = code;
        list.push_back(std::move(added));
      }
    } else if (kind == "T") {
      int minutes = 0;
      if (!ParseMinutes(reader.GetColumn(2), minutes)) continue;
      if (CHistInfoTime* found = FindTimeItem(list, date)) {
        // The sum is taken in 64 bits and capped: 999999990 plus 20 gives kMostMinutes instead of
        // overflowing int.
        found->SetValue(static_cast<int>(
            std::min<int64_t>(int64_t{found->GetValue()} + minutes, kMostMinutes)));
      } else {
        auto added = std::make_unique<CHistInfoTime>();
        added->m_date = date;
        added->m_minutes = minutes;
        list.push_back(std::move(added));
      }
    }
  }
}

QString CUsageHistory::buildXml(const CHistoryUser& user, QByteArrayList* lines) const {
  CHistInfoList list;
  {
    // Records and raw lines are taken under one lock, so the lines later removed are exactly those
    // in the document; a record appended after this point is in neither and survives.
    std::lock_guard<std::mutex> lock(m_fileLock);
    ReadHistoryFile(list);
    if (lines) {
      QFile file(m_historyFile);
      *lines = file.open(QIODevice::ReadOnly) ? RecordLines(file.readAll()) : QByteArrayList();
    }
  }
  auto element = [](const char* name, const QString& value) {
    // Every value is escaped before it goes between the tags.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), EscapeXmlText(value));
  };
  QString xml = QStringLiteral("<?xml version='1.0' encoding='iso-8859-1' ?><HISTORY10><USER>");
  xml += element("NR", user.number) + element("LANG", user.language) +
         element("MARKET", user.market) + element("PRGVER", QStringLiteral("10")) +
         element("BUILDID", user.buildId);
  xml += QLatin1String("</USER><SYSTEMS>");
  // All product entries come first, then all time entries, whatever their order in the list.
  for (const auto& item : list)
    if (item->GetType() == 1) xml += item->GetXml();
  xml += QLatin1String("</SYSTEMS><TIMES>");
  for (const auto& item : list)
    if (item->GetType() == 2) xml += item->GetXml();
  xml += QLatin1String("</TIMES></HISTORY10>");
  return xml;
}

QString CUsageHistory::BuildHistoryXml(const CHistoryUser& user) const {
  return buildXml(user, nullptr);
}

QByteArray CUsageHistory::EncodeBody(const QString& xml) {
  // Every character beyond Latin-1 was escaped when the document was built.
  QByteArray body = xml.toLatin1();
  // The trailing zero byte is part of the request body.
  body.append('\0');
  return body;
}

bool CUsageHistory::IsAcceptedReply(const QByteArray& reply) {
  QByteArray text = reply;
  while (text.endsWith('\0')) text.chop(1);
  return text.trimmed() == "OK";
}

CHistoryUser CUsageHistory::CurrentUser() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Runs before IDENTNUMER is read, so a missing number is created first.
  app.CreateInstallationIdentifier();
  CHistoryUser user;
  user.number = app.GetProfileString(profilekeys::kIdentNumber);
  user.language = app.GetProfileString(profilekeys::kLanguageProgram);
  // Without a country in the profile the market is "United Kingdom".
  user.market = app.GetProfileString(profilekeys::kCountry, QStringLiteral("United Kingdom"));
  user.buildId = CFileVersionInfo::Program().m_productVersion;
  return user;
}

bool CUsageHistory::Upload(const CHttpClient& client, const QString& url,
                           const CHistoryUser& user) {
  // Without a file path or a URL nothing is posted.
  if (m_historyFile.isEmpty() || url.isEmpty()) return false;
  QByteArrayList sent;
  const QString xml = buildXml(user, &sent);
  const CHttpResult result = client.Post(url, EncodeBody(xml));
  // A failed request or any other answer leaves the file untouched.
  if (!result.Ok() || !IsAcceptedReply(result.body)) return false;
  return removeLines(sent);
}

bool CUsageHistory::removeLines(const QByteArrayList& lines) {
  std::lock_guard<std::mutex> lock(m_fileLock);
  QFile file(m_historyFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = file.readAll();
  file.close();
  std::map<QByteArray, int> toRemove;
  // Each sent line is counted, so duplicates go only as often as they were sent: of three equal
  // lines, two sent, one stays.
  for (const QByteArray& line : lines) ++toRemove[line];
  // The file is rebuilt from the header and the remaining record lines; lines appended since the
  // document was built are kept.
  QByteArray kept = QByteArray(kHeader) + '\t' + kLineEnd;
  for (const QByteArray& line : RecordLines(content)) {
    auto it = toRemove.find(line);
    if (it != toRemove.end() && it->second > 0) {
      --it->second;
      continue;
    }
    kept += line + kLineEnd;
  }
  // Replaced in one step, under the same lock the appends take.
  return files::WriteFileAtomic(m_historyFile, kept);
}

// Rewrites the header alone, so every record, sent or not, is gone.
bool CUsageHistory::ResetHistoryFile() { return CreateHistoryFile(); }
