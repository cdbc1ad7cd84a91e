/*
 * Reads a sectioned, tab-separated data file through a 64 KiB window of bytes, which lineAt cuts
 * into lines, keeping the last one it cut. The constructor searches column 0 of each line for the
 * section name and stands on the line after the one that matches. MoveFirst and MoveNext then walk
 * forward through standAt up to a '#' line or the end of the file, keeping only lines that pass
 * every filter. Find and FindTrim move the same current position with no regard to sections. A
 * failed read lowers the readable size and leaves a message in m_error.
 */
#include "datafile/quantorabase.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Bytes read from the file at a time.
constexpr qint64 kWindowSize = 64 * 1024;

// Data-file text is 8-bit, so section names go into messages byte for byte as Latin-1.
QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QUANTORA_IMPLEMENT_SERIAL(CQuantoraBase)

CQuantoraBase::CQuantoraBase() = default;

CQuantoraBase::CQuantoraBase(const QString& path, const std::string& section, qint64* position)
    : m_section(section) {
  if (!open(path)) return;
  // A bad name or start position leaves m_sectionStart at -1, so Ready() gives 0, and puts the
  // reader at the end, so IsEOF() gives 1.
  if (section.empty() || section.front() != '#') {
    m_error = QStringLiteral("\"%1\" is not a section name: a section name begins with '#'.")
                  .arg(Latin1(section));
    m_pos = m_size;
    return;
  }
  if (position) {
    if (*position < 0 || *position > m_size) {
      m_error = QStringLiteral("The start position %1 lies outside the data file \"%2\".")
                    .arg(*position)
                    .arg(path);
      m_pos = m_size;
      return;
    }
    m_pos = *position;
  }
  // The search starts at m_pos (0, or *position) and compares column 0 up to the first tab,
  // untrimmed. It passes over lines longer than kMaxLineLength, so a section line that long is
  // never found.
  const qint64 found = find(0, section, '\t', false);
  if (found < 0) {
    // A read failure met during the search has already set m_error; that message is kept.
    if (m_error.isEmpty()) {
      m_error = QStringLiteral("The section \"%1\" was not found in the data file \"%2\".")
                    .arg(Latin1(section), path);
    }
    return;
  }
  if (position) *position = found;
  m_sectionStart = lineAt(found).next;
  standAt(m_sectionStart);
}

CQuantoraBase::~CQuantoraBase() = default;

void CQuantoraBase::Serialize(CArchive&) {}

bool CQuantoraBase::open(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    m_error = QStringLiteral("The data file \"%1\" does not exist.").arg(path);
    return false;
  }
  // Only regular files: a device or a pipe could block or never end.
  if (!info.isFile()) {
    m_error = QStringLiteral("The data file \"%1\" is not a regular file.").arg(path);
    return false;
  }
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    m_error =
        QStringLiteral("The data file \"%1\" cannot be opened: %2").arg(path, file->errorString());
    return false;
  }
  m_size = file->size();
  m_file = std::move(file);
  m_pos = 0;
  return true;
}

int CQuantoraBase::byteAt(qint64 pos) const {
  if (!m_file || pos < 0 || pos >= m_size) return -1;
  // A position outside the cached window refills the window from that position, so walking forward
  // costs one read per 64 KiB.
  if (pos < m_windowStart || pos >= m_windowStart + m_window.size()) {
    m_window.clear();
    m_windowStart = pos;
    if (m_file->seek(pos)) m_window = m_file->read(std::min(kWindowSize, m_size - pos));
    if (m_window.isEmpty()) {
      // The file ended early (it shrank) or cannot be read: what was read is all there is.
      if (m_error.isEmpty() && m_file->error() != QFileDevice::NoError) {
        m_error = QStringLiteral("Reading the data file \"%1\" failed: %2")
                      .arg(m_file->fileName(), m_file->errorString());
      }
      // Lowering m_size makes every later byteAt at or past pos give -1, so every walk ends here.
      m_size = pos;
      return -1;
    }
  }
  return static_cast<unsigned char>(m_window[pos - m_windowStart]);
}

bool CQuantoraBase::atEnd(qint64 pos) const { return byteAt(pos) < 0; }

const CQuantoraBase::Line& CQuantoraBase::lineAt(qint64 pos) const {
  if (m_linePos == pos) return m_line;
  m_line.text.clear();
  m_line.tooLong = false;
  qint64 p = pos;
  for (int c = byteAt(p); c >= 0; c = byteAt(p)) {
    ++p;
    if (c == '\n') break;
    // Example: "ab\r\ncd" read at 0 gives the text "ab" and next 4; a lone CR also ends a line.
    if (c == '\r') {
      if (byteAt(p) == '\n') ++p;
      break;
    }
    // Bytes past kMaxLineLength are still consumed, so next still lands after the line end, but
    // they are not kept.
    if (m_line.text.size() < static_cast<size_t>(kMaxLineLength))
      m_line.text.push_back(static_cast<char>(c));
    else
      m_line.tooLong = true;
  }
  m_line.next = p;
  m_linePos = pos;
  return m_line;
}

void CQuantoraBase::standAt(qint64 pos) {
  m_pos = pos;
  // A section line, however long, ends the records before it.
  while (!atEnd(m_pos) && byteAt(m_pos) != '#' && lineAt(m_pos).tooLong) m_pos = lineAt(m_pos).next;
}

int CQuantoraBase::Ready() const { return m_sectionStart >= 0 ? 1 : 0; }

int CQuantoraBase::IsEOF() const {
  const int c = byteAt(m_pos);
  // Any line starting with '#' counts as the next section line and ends the records.
  return (c < 0 || c == '#') ? 1 : 0;
}

int CQuantoraBase::MoveFirst() {
  if (!m_file || m_sectionStart < 0) return 0;
  standAt(m_sectionStart);
  if (IsEOF()) return 0;
  if (FilterLine()) return 1;
  return MoveNext();
}

int CQuantoraBase::MoveNext() {
  // Only a record of the section counts as a move: landing on the next
  // section line or the end of the file gives 0.
  while (!IsEOF()) {
    standAt(lineAt(m_pos).next);
    if (IsEOF()) return 0;
    if (FilterLine()) return 1;
  }
  return 0;
}

// Example: in "a\tb,c\td", column 1 with delimiter ',' starts after the first tab and stops at the
// comma, giving "b". Column 3 finds no third tab and gives "".
std::string CQuantoraBase::columnOf(const Line& line, int column, char delimiter) const {
  if (column < 0) return {};
  const std::string& text = line.text;
  size_t start = 0;
  // Columns are always counted by tabs, within this line only.
  for (int i = 0; i < column; ++i) {
    const size_t tab = text.find('\t', start);
    if (tab == std::string::npos) return {};
    start = tab + 1;
  }
  size_t end = text.find(delimiter, start);
  if (end == std::string::npos) end = text.size();
  end = std::min(end, start + static_cast<size_t>(kMaxColumnLength));
  return text.substr(start, end - start);
}

std::string CQuantoraBase::GetColumn(int column, char delimiter) const {
  if (atEnd(m_pos)) return {};
  return columnOf(lineAt(m_pos), column, delimiter);
}

int CQuantoraBase::GetColumnCount(char delimiter) {
  // Counting moves the reader to the first record that passes the filters. The count covers the
  // whole line, not a single column.
  if (!MoveFirst()) return -1;
  const std::string& text = lineAt(m_pos).text;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), delimiter));
}

qint64 CQuantoraBase::find(int column, const std::string& value, char delimiter, bool trim) {
  // The search does not stop at section lines and never compares a too-long line. When nothing
  // matches, m_pos stays at the end of the file.
  if (atEnd(m_pos)) return -1;
  while (!atEnd(m_pos)) {
    const Line& line = lineAt(m_pos);
    if (!line.tooLong) {
      std::string text = columnOf(line, column, delimiter);
      if (trim) text = TrimString(text, ' ');
      if (text == value) return m_pos;
    }
    m_pos = line.next;
  }
  return -1;
}

qint64 CQuantoraBase::Find(int column, const std::string& value, char delimiter) {
  return find(column, value, delimiter, false);
}

qint64 CQuantoraBase::FindTrim(int column, const std::string& value, char delimiter) {
  return find(column, value, delimiter, true);
}

void CQuantoraBase::AddToFilter(int column, const std::string& text, int direction) {
  m_filters.AddTail(std::make_unique<CQuantoraFilter>(column, text, direction));
}

void CQuantoraBase::ResetFilter() { m_filters.RemoveAll(); }

int CQuantoraBase::FilterLine() const {
  for (const auto& filter : m_filters) {
    // The first filter that refuses ends the test; each one sees at most kMaxColumnLength bytes of
    // its column.
    if (!filter->Accepts(GetColumn(filter->GetColumnIndex(), '\t'))) return 0;
  }
  return 1;
}

std::string CQuantoraBase::TrimString(const std::string& text, char c) {
  std::string result = text;
  // Every occurrence is removed, not only leading and trailing ones: "A 1 B" with ' ' gives "A1B".
  result.erase(std::remove(result.begin(), result.end(), c), result.end());
  return result;
}

bool CQuantoraBase::GetSections(const QString& path, std::list<std::string>& sections) {
  // A separate empty reader does the scan, so no section name is needed.
  CQuantoraBase reader;
  if (!reader.open(path)) return false;
  for (qint64 pos = 0; !reader.atEnd(pos);) {
    const Line& line = reader.lineAt(pos);
    // push_front puts each later section ahead of earlier ones; section lines past kMaxLineLength
    // are not listed.
    if (!line.tooLong && !line.text.empty() && line.text.front() == '#')
      sections.push_front(reader.columnOf(line, 0, '\t'));
    pos = line.next;
  }
  return true;
}
