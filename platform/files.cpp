#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <mutex>

#include "platform/usermessages.h"

namespace files {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Adds a message naming what failed and the system error code, followed by
// a line feed.
void AddCode(CUserMessages& messages, const char* format, int code) {
  messages.Add(QString::fromLatin1(format).arg(static_cast<unsigned>(code)) + u'\n',
               IUserInterface::Exclamation);
}

// Creates one folder level when missing; 0 or the errno of the failure.
int MakeFolder(const QString& path) {
  struct stat st;
  if (::stat(Native(path).constData(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (::mkdir(Native(path).constData(), 0777) == 0) return 0;
  const int code = errno;
  // Another process may have made it in the meantime.
  if (code == EEXIST && ::stat(Native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
  return code;
}

// A single name that stays inside the folder it is joined to.
bool IsPlainName(const QString& name) {
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
         !name.contains(QChar(0));
}

// Windows wildcard rules: '*' any run of characters, '?' one character, case
// ignored; "*.*" matches every name, with a dot or without.
bool MatchesPattern(const QString& name, const QString& pattern) {
  if (pattern == u"*.*" || pattern == u"*") return true;
  const qsizetype n = name.size();
  const qsizetype m = pattern.size();
  qsizetype i = 0, j = 0, star = -1, mark = 0;
  while (i < n) {
    if (j < m && (pattern[j] == u'?' || pattern[j].toCaseFolded() == name[i].toCaseFolded())) {
      ++i;
      ++j;
    } else if (j < m && pattern[j] == u'*') {
      star = j++;
      mark = i;
    } else if (star >= 0) {
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < m && pattern[j] == u'*') ++j;
  return j == m;
}

bool HasWildcard(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

mode_t CurrentUmask() {
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Copies `source` to `target` through a temporary file in the target folder.
// Without `overwrite` an existing target is never replaced, even one that
// appears while the copy runs. 0 or the errno of the failure.
int CopyFileAtomic(const QString& source, const QString& target, bool overwrite) {
  const int in = ::open(Native(source).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st;
  int statCode = ::fstat(in, &st) != 0 ? errno : 0;
  if (!statCode && S_ISDIR(st.st_mode)) statCode = EISDIR;
  if (statCode) {
    ::close(in);
    return statCode;
  }
  QByteArray temp = Native(QFileInfo(target).absolutePath() + QStringLiteral("/.copy-XXXXXX"));
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    const int code = errno;
    ::close(in);
    return code;
  }
  int code = 0;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      code = errno;
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        code = errno;
        break;
      }
      done += put;
    }
    if (code) break;
  }
  ::close(in);
  // The copy belongs to the user and can be changed by the program, whatever
  // the rights of the installed file it was copied from.
  if (!code && ::fchmod(out, 0666 & ~CurrentUmask()) != 0) code = errno;
  if (!code && ::fsync(out) != 0) code = errno;
  if (::close(out) != 0 && !code) code = errno;
  if (!code) {
    if (overwrite) {
      if (::rename(temp.constData(), Native(target).constData()) != 0) code = errno;
    } else if (::link(temp.constData(), Native(target).constData()) != 0) {
      code = errno;
      // Some file systems have no hard links: check, then rename.
      if (code == EPERM || code == EOPNOTSUPP || code == EMLINK) {
        struct stat existing;
        if (::lstat(Native(target).constData(), &existing) == 0)
          code = EEXIST;
        else
          code = ::rename(temp.constData(), Native(target).constData()) != 0 ? errno : 0;
      }
    }
  }
  ::unlink(temp.constData());
  return code;
}

}  // namespace

bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error)
      *error = QStringLiteral("\"%1\" cannot be written: %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  if (file.write(data) != data.size()) {
    if (error)
      *error = QStringLiteral("\"%1\" cannot be written: %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error)
      *error = QStringLiteral("\"%1\" cannot be written: %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  if (error) error->clear();
  return true;
}

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!HasWildcard(name)) {
    struct stat st;
    // lstat: a dangling link is still an entry of its folder.
    return ::lstat(Native(path).constData(), &st) == 0;
  }
  QDir folder = info.dir();
  const QStringList entries =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return std::any_of(entries.begin(), entries.end(),
                     [&](const QString& e) { return MatchesPattern(e, name); });
}

bool PathExists(const QString& path) { return !path.isEmpty() && FileExists(path); }

bool GetUserDataFolder(QString& folder) {
  CUserMessages messages;
  const bool made = GetUserDataFolder(folder, messages);
  ReportUserMessages(messages);
  return made;
}

bool GetUserDataFolder(QString& folder, CUserMessages& messages) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty() || !QDir().mkpath(base)) return false;
  QString path = base;
  for (const char* level : {"Quantora", "Ceiling Quantora 3.2"}) {
    path += u'/' + QString::fromLatin1(level);
    if (const int code = MakeFolder(path)) {
      AddCode(messages, "The per-user data folder cannot be created (system error %1).", code);
      return false;
    }
  }
  folder = path;
  return true;
}

QString GetUserDataFolder() {
  QString folder;
  return GetUserDataFolder(folder) ? folder : QString();
}

bool CopyFileToUserFolder(const QString& sourceFolder, const QString& name,
                          const QString& subfolder, bool overwrite, CUserMessages& messages) {
  QString folder;
  if (!GetUserDataFolder(folder, messages)) return false;
  // Names come from callers and from folder listings: they must not lead the
  // copy out of the per-user folder.
  if (!IsPlainName(subfolder) || !IsPlainName(name)) {
    AddCode(messages, "A file cannot be copied into the per-user data folder (system error %1).",
            EINVAL);
    return false;
  }
  const QString targetFolder = folder + u'/' + subfolder;
  if (const int code = MakeFolder(targetFolder)) {
    AddCode(messages, "A file cannot be copied into the per-user data folder (system error %1).",
            code);
    return false;
  }
  const QString target = targetFolder + u'/' + name;
  if (!overwrite && FileExists(target)) return true;
  if (const int code = CopyFileAtomic(sourceFolder + u'/' + name, target, overwrite)) {
    // Without overwrite a target that appeared meanwhile is kept, silently.
    if (code == EEXIST && !overwrite) return true;
    AddCode(messages, "A file cannot be copied into the per-user data folder (system error %1).",
            code);
    return false;
  }
  return true;
}

bool CopyFolderToUserFolder(const QString& sourceFolder, const QString& subfolder,
                            const QString& pattern, bool overwrite, CUserMessages& messages) {
  QString folder;
  if (!GetUserDataFolder(folder, messages)) return false;
  if (!IsPlainName(subfolder)) {
    AddCode(messages, "A folder cannot be copied into the per-user data folder (system error %1).",
            EINVAL);
    return false;
  }
  if (const int code = MakeFolder(folder + u'/' + subfolder)) {
    AddCode(messages, "A folder cannot be copied into the per-user data folder (system error %1).",
            code);
    return false;
  }
  // A missing source folder copies nothing, silently.
  QDir source(sourceFolder);
  const QFileInfoList entries = source.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  bool ok = true;
  for (const QFileInfo& entry : entries) {
    if (entry.isDir() || !MatchesPattern(entry.fileName(), pattern)) continue;
    ok = CopyFileToUserFolder(sourceFolder, entry.fileName(), subfolder, overwrite, messages) && ok;
  }
  return ok;
}

}  // namespace files
