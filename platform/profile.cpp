#include "platform/profile.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>
#include <algorithm>
#include <climits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"

// File layout: values before the first section header belong to the root;
// a header names a section by its full path, components separated by "\":
//
//   COMPANY=Example Ltd
//   [GENERAL_OPTIONS]
//   UNITS=0
//   [GENERAL_OPTIONS\MIN_SIZE_BORDER\600]
//
// Values are stored as they are, unless they have blanks at either end, start
// with a double quote or hold control characters: then they are quoted, with
// \\ \" \n \r \t and \xHH escapes inside the quotes. Comments (";", "#") and
// lines that are not understood are kept in place, so a hand-edited file loses
// nothing when the program writes to it.

namespace {

constexpr qint64 kMaxProfileSize = 16 * 1024 * 1024;

struct Item {
  QString key;    // empty for a kept line
  QString value;  // the value, or the kept line's text
  bool operator==(const Item&) const = default;
};

struct Section {
  QString name;  // normalised path; empty for the root
  std::vector<Item> items;
  bool operator==(const Section&) const = default;
};

// Section and key names compare without case.
QString Folded(const QString& name) { return name.toCaseFolded(); }

// The text of the file: UTF-8, but a line that is not UTF-8 (written by an
// editor in an 8-bit code page) is read in that code page, so that one such
// line costs nothing else.
QString DecodeLines(const QByteArray& bytes) {
  QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = whole.decode(bytes);
  if (!whole.hasError()) return text;
  text.clear();
  text.reserve(bytes.size());
  for (qsizetype start = 0; start <= bytes.size();) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    const QByteArrayView line(bytes.constData() + start, end - start);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(line);
    text += utf8.hasError() ? DecodeAnsi(line) : decoded;
    if (end < bytes.size()) text += u'\n';
    start = end + 1;
  }
  return text;
}

// What identifies one version of the file: every save renames a new file into
// place, so the inode changes with each save made by any CProfile.
struct Stamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long mtimeSec = 0;
  long long mtimeNsec = 0;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const QString& path) {
  Stamp s;
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.mtimeSec = st.st_mtim.tv_sec;
  s.mtimeNsec = st.st_mtim.tv_nsec;
  return s;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// "GENERAL_OPTIONS\\MIN_SIZE_BORDER\\" + "600" and " a \\ b " both name a
// nested path; empty components are dropped and each one is trimmed.
QString NormaliseSection(const QString& section) {
  QStringList parts;
  for (const QString& part : section.split(u'\\', Qt::SkipEmptyParts)) {
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) parts << trimmed;
  }
  return parts.join(u'\\');
}

bool HasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

bool ValidSection(const QString& normalised) { return !HasLineBreak(normalised); }

bool ValidKey(const QString& key) {
  if (key.isEmpty() || key != key.trimmed() || HasLineBreak(key) || key.contains(u'='))
    return false;
  const QChar first = key.front();
  return first != u'[' && first != u';' && first != u'#';
}

bool NeedsQuotes(const QString& value) {
  if (value.isEmpty()) return false;
  if (value.front().isSpace() || value.back().isSpace() || value.front() == u'"') return true;
  for (QChar c : value)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
  return false;
}

QString Quote(const QString& value) {
  QString out = QStringLiteral("\"");
  for (QChar c : value) {
    switch (c.unicode()) {
      case '\\':
        out += QStringLiteral("\\\\");
        break;
      case '"':
        out += QStringLiteral("\\\"");
        break;
      case '\n':
        out += QStringLiteral("\\n");
        break;
      case '\r':
        out += QStringLiteral("\\r");
        break;
      case '\t':
        out += QStringLiteral("\\t");
        break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
          out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += u'"';
  return out;
}

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// The text between the outer quotes with its escapes resolved; an unknown
// escape keeps its backslash.
QString Unquote(const QString& quoted) {
  const QString inner = quoted.mid(1, quoted.size() - 2);
  QString out;
  out.reserve(inner.size());
  for (qsizetype i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    if (c != u'\\' || i + 1 == inner.size()) {
      out += c;
      continue;
    }
    const QChar next = inner[i + 1];
    switch (next.unicode()) {
      case '\\':
        out += u'\\';
        ++i;
        break;
      case '"':
        out += u'"';
        ++i;
        break;
      case 'n':
        out += u'\n';
        ++i;
        break;
      case 'r':
        out += u'\r';
        ++i;
        break;
      case 't':
        out += u'\t';
        ++i;
        break;
      case 'x': {
        const int hi = i + 2 < inner.size() ? HexDigit(inner[i + 2]) : -1;
        const int lo = i + 3 < inner.size() ? HexDigit(inner[i + 3]) : -1;
        if (hi >= 0 && lo >= 0) {
          out += QChar(char16_t(hi * 16 + lo));
          i += 3;
        } else {
          out += c;
        }
        break;
      }
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

struct CProfile::Impl {
  mutable std::mutex mutex;
  std::vector<Section> sections;  // [0] is the root
  // Folded section name -> its first place in `sections`; rebuilt whenever
  // `sections` is replaced or shortened.
  std::unordered_map<QString, std::size_t> byName;
  Stamp stamp;  // of the version held in `sections`
  bool loaded = false;
  bool unreadable = false;  // the file is there but could not be taken in
  QString lastError;

  Impl() { Clear(); }

  void Clear() {
    sections.clear();
    sections.push_back(Section{});
    Reindex();
  }

  void Reindex() {
    byName.clear();
    for (std::size_t i = 0; i < sections.size(); ++i) byName.emplace(Folded(sections[i].name), i);
  }

  Section* FindSection(const QString& normalised) {
    const auto it = byName.find(Folded(normalised));
    return it == byName.end() ? nullptr : &sections[it->second];
  }

  Section& TakeSection(const QString& normalised) {
    if (Section* s = FindSection(normalised)) return *s;
    byName.emplace(Folded(normalised), sections.size());
    sections.push_back(Section{normalised, {}});
    return sections.back();
  }

  // The last item of `key`: a hand-edited file may repeat a key, and the last
  // one is the one that counts.
  Item* FindItem(const QString& section, const QString& key) {
    Section* s = FindSection(NormaliseSection(section));
    if (!s) return nullptr;
    const QString trimmed = key.trimmed();
    for (auto it = s->items.rbegin(); it != s->items.rend(); ++it)
      if (!it->key.isEmpty() && SameName(it->key, trimmed)) return &*it;
    return nullptr;
  }

  void Parse(const QString& text) {
    Clear();
    // Room for every section at once (a '[' may also stand in a value), so
    // that a long profile is not moved and rehashed again and again.
    const auto most = static_cast<std::size_t>(text.count(u'[')) + 1;
    sections.reserve(most);
    byName.reserve(most);
    Section* current = &sections.front();
    for (QStringView line : QStringView(text).split(u'\n')) {
      if (line.endsWith(u'\r')) line.chop(1);
      const QStringView trimmed = line.trimmed();
      if (trimmed.isEmpty()) continue;
      if (trimmed.front() == u';' || trimmed.front() == u'#') {
        current->items.push_back({QString(), line.toString()});
        continue;
      }
      if (trimmed.front() == u'[' && trimmed.back() == u']') {
        current = &TakeSection(NormaliseSection(trimmed.mid(1, trimmed.size() - 2).toString()));
        continue;
      }
      const qsizetype eq = trimmed.indexOf(u'=');
      const QString key = eq > 0 ? trimmed.left(eq).trimmed().toString() : QString();
      if (key.isEmpty()) {
        qWarning("Profile line not understood, kept as it is: %s", qPrintable(line.toString()));
        current->items.push_back({QString(), line.toString()});
        continue;
      }
      QString value = trimmed.mid(eq + 1).trimmed().toString();
      if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = Unquote(value);
      current->items.push_back({key, value});
    }
  }

  QByteArray Serialise() const {
    QString out;
    auto writeItems = [&out](const Section& s) {
      for (const Item& item : s.items) {
        if (item.key.isEmpty()) {
          out += item.value;
        } else {
          out += item.key;
          out += u'=';
          out += NeedsQuotes(item.value) ? Quote(item.value) : item.value;
        }
        out += u'\n';
      }
    };
    writeItems(sections.front());
    for (std::size_t i = 1; i < sections.size(); ++i) {
      if (!out.isEmpty()) out += u'\n';
      out += u'[' + sections[i].name + QStringLiteral("]\n");
      writeItems(sections[i]);
    }
    return out.toUtf8();
  }
};

CProfile::CProfile(const QString& path, bool readOnly)
    : m_path(path), m_readOnly(readOnly), m_impl(std::make_unique<Impl>()) {}

CProfile::~CProfile() = default;

QString CProfile::DefaultUserProfilePath() {
  const QString env = qEnvironmentVariable("QUANTORA_PROFILE");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quantora/Ceiling Quantora 3.2.ini");
}

QString CProfile::DefaultSetupPath() {
  const QString env = qEnvironmentVariable("QUANTORA_SETUP");
  if (!env.isEmpty()) return env;
  // The program lives in bin/ beside share/, both installed and in the build tree.
  QString programFolder;
  if (QCoreApplication::instance())
    programFolder = QCoreApplication::applicationDirPath();
  else
    programFolder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
  return QDir::cleanPath(programFolder + QStringLiteral("/../share/quantora/setup.ini"));
}

QString CProfile::Path() const { return m_path; }

// Brings the held values up to the file on disk; the caller holds the mutex.
void CProfile::Refresh() const {
  Impl& d = *m_impl;
  const Stamp now = StampOf(m_path);
  if (d.loaded && now == d.stamp) return;
  d.loaded = true;
  d.stamp = now;
  d.unreadable = false;
  d.Clear();
  if (!now.exists) return;

  QFile file(m_path);
  if (!file.open(QIODevice::ReadOnly)) {
    d.unreadable = true;
    d.lastError = QStringLiteral("The settings file \"%1\" cannot be read: %2.")
                      .arg(QDir::toNativeSeparators(m_path), file.errorString());
    return;
  }
  if (file.size() > kMaxProfileSize) {
    d.unreadable = true;
    d.lastError = QStringLiteral("The settings file \"%1\" is too large to be a settings file.")
                      .arg(QDir::toNativeSeparators(m_path));
    return;
  }
  // As much as the file holds (checked above), not a buffer of the limit.
  QByteArray bytes = file.read(std::min(file.size(), kMaxProfileSize) + 1);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.contains('\0')) {
    d.unreadable = true;
    d.lastError = QStringLiteral("The settings file \"%1\" is not a text file.")
                      .arg(QDir::toNativeSeparators(m_path));
    return;
  }
  d.Parse(DecodeLines(bytes));
}

bool CProfile::CanWriteLocked(QString* why) const {
  if (m_readOnly) {
    *why = QStringLiteral("The settings file \"%1\" is read-only.")
               .arg(QDir::toNativeSeparators(m_path));
    return false;
  }
  if (m_impl->unreadable) {
    *why = m_impl->lastError;
    return false;
  }
  return true;
}

// Runs `change` on the held values and saves them; on any failure the held
// values and the file stay as they were. A change that leaves every value
// as the file holds it writes nothing: the program stores some values at
// every start.
template <class Change>
bool CProfile::Modify(Change change) {
  Impl& d = *m_impl;
  std::lock_guard<std::mutex> lock(d.mutex);
  Refresh();
  QString why;
  if (!CanWriteLocked(&why)) {
    d.lastError = why;
    return false;
  }
  std::vector<Section> before = d.sections;
  if (!change(d)) {
    d.sections = std::move(before);
    d.Reindex();
    return false;
  }
  if (d.stamp.exists && d.sections == before) return true;
  const QString folder = QFileInfo(m_path).absolutePath();
  if (!QDir().mkpath(folder)) {
    d.sections = std::move(before);
    d.Reindex();
    d.lastError = QStringLiteral("The folder \"%1\" cannot be created.")
                      .arg(QDir::toNativeSeparators(folder));
    return false;
  }
  const bool created = !d.stamp.exists;
  QString error;
  if (!files::WriteFileAtomic(m_path, d.Serialise(), &error)) {
    d.sections = std::move(before);
    d.Reindex();
    d.lastError = error;
    return false;
  }
  // The profile may hold e-mail account settings: a new file is the user's
  // alone. Later saves keep whatever rights the file has then.
  if (created) QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
  d.stamp = StampOf(m_path);
  return true;
}

bool CProfile::Contains(const QString& section, const QString& key) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  return m_impl->FindItem(section, key) != nullptr;
}

QString CProfile::GetString(const QString& section, const QString& key, const QString& def) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  const Item* item = m_impl->FindItem(section, key);
  return item ? item->value : def;
}

std::optional<int> CProfile::ReadInt(const QString& section, const QString& key,
                                     QString* error) const {
  if (error) error->clear();
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  const Item* item = m_impl->FindItem(section, key);
  // An empty value counts as none: it is not a wrong number.
  if (!item || item->value.trimmed().isEmpty()) return std::nullopt;
  const std::optional<long long> value = numbers::ParseInt(item->value);
  if (value && *value >= INT_MIN && *value <= INT_MAX) return static_cast<int>(*value);
  const QString sectionName = m_impl->FindSection(NormaliseSection(section))->name;
  const QString file = QDir::toNativeSeparators(m_path);
  const QString low = localnumbers::FormatInText(INT_MIN, 0);
  const QString high = localnumbers::FormatInText(INT_MAX, 0);
  const QString message =
      sectionName.isEmpty()
          ? QCoreApplication::translate(
                "CProfile", "The setting %1 in \"%2\" is \"%3\", not a whole number from %4 to %5.")
                .arg(item->key, file, item->value, low, high)
          : QCoreApplication::translate("CProfile",
                                        "The setting %1 of %2 in \"%3\" is \"%4\", not a whole "
                                        "number from %5 to %6.")
                .arg(item->key, sectionName, file, item->value, low, high);
  m_impl->lastError = message;
  if (error) *error = message;
  return std::nullopt;
}

int CProfile::GetInt(const QString& section, const QString& key, int def) const {
  QString error;
  const std::optional<int> value = ReadInt(section, key, &error);
  if (!error.isEmpty()) qWarning("%s The default %d is used.", qPrintable(error), def);
  return value.value_or(def);
}

bool CProfile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QString name = NormaliseSection(section);
  const QString trimmedKey = key.trimmed();
  if (!ValidSection(name) || !ValidKey(trimmedKey)) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->lastError =
        QStringLiteral("\"%1\" of \"%2\" cannot be stored as a setting name.").arg(key, section);
    return false;
  }
  return Modify([&](Impl& d) {
    if (Item* item = d.FindItem(name, trimmedKey)) {
      item->value = value;
    } else {
      d.TakeSection(name).items.push_back({trimmedKey, value});
    }
    return true;
  });
}

bool CProfile::WriteInt(const QString& section, const QString& key, int value) {
  return WriteString(section, key, numbers::FormatInt(value));
}

bool CProfile::Remove(const QString& section, const QString& key) {
  return Modify([&](Impl& d) {
    Section* s = d.FindSection(NormaliseSection(section));
    if (!s) return false;
    const QString trimmed = key.trimmed();
    const auto before = s->items.size();
    std::erase_if(s->items,
                  [&](const Item& i) { return !i.key.isEmpty() && SameName(i.key, trimmed); });
    return s->items.size() != before;
  });
}

bool CProfile::RemoveSection(const QString& section) {
  const QString name = NormaliseSection(section);
  return Modify([&](Impl& d) {
    const auto before = d.sections.size();
    if (name.isEmpty()) {
      d.Clear();
      return true;
    }
    const QString prefix = name + u'\\';
    std::erase_if(d.sections, [&](const Section& s) {
      return !s.name.isEmpty() &&
             (SameName(s.name, name) || s.name.startsWith(prefix, Qt::CaseInsensitive));
    });
    d.Reindex();
    return d.sections.size() != before;
  });
}

QStringList CProfile::Keys(const QString& section) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  QStringList keys;
  const Section* s = m_impl->FindSection(NormaliseSection(section));
  if (!s) return keys;
  QSet<QString> seen;
  for (const Item& item : s->items)
    if (!item.key.isEmpty() && !seen.contains(Folded(item.key))) {
      seen.insert(Folded(item.key));
      keys << item.key;
    }
  return keys;
}

QStringList CProfile::ChildGroups(const QString& section) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  const QString name = NormaliseSection(section);
  const QString prefix = name.isEmpty() ? QString() : name + u'\\';
  QStringList groups;
  QSet<QString> seen;
  for (const Section& s : m_impl->sections) {
    if (s.name.isEmpty() || !s.name.startsWith(prefix, Qt::CaseInsensitive)) continue;
    const QString child = s.name.mid(prefix.size()).section(u'\\', 0, 0);
    if (!child.isEmpty() && !seen.contains(Folded(child))) {
      seen.insert(Folded(child));
      groups << child;
    }
  }
  return groups;
}

bool CProfile::Flush() {
  // Every change is saved when it is made; there is never anything pending.
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return !m_impl->unreadable || m_readOnly;
}

bool CProfile::CanWrite() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  QString why;
  return CanWriteLocked(&why);
}

QString CProfile::LastError() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  Refresh();
  return m_impl->lastError;
}
