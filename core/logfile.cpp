/*
 * Keeps the optional log as one QFile held by a function-local static, so the handle is made on
 * first use and is closed when the program ends. OpenLogFile always drops the handle first and
 * then sets it only after the per-user file opens for appending. WriteLog and IsLogOpen go only by
 * whether that handle is set. Each entry is stamped and flushed at once.
 */
#include "core/logfile.h"

#include <QFile>
#include <memory>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace {

// One handle for the whole program; the user-interface thread is the only
// writer, so it is not locked.
std::unique_ptr<QFile>& LogHandle() {
  static std::unique_ptr<QFile> handle;
  return handle;
}

}  // namespace

QString LogFilePath() {
  const QString folder = files::GetUserDataFolder();
  if (folder.isEmpty()) return QString();
  return folder + QStringLiteral("/quantora_log.txt");
}

void OpenLogFile() {
  OpenLogFile(CQuantoraApp::Instance().GetProfileInt(profilekeys::kLoggingEnabled));
}

void OpenLogFile(int loggingEnabled) {
  // Dropping the old handle first means a switch now read as anything but 1, or a failed open,
  // leaves the log closed.
  LogHandle().reset();
  if (loggingEnabled != 1) return;
  const QString path = LogFilePath();
  if (path.isEmpty()) return;
  auto file = std::make_unique<QFile>(path);
  // On failure the unique_ptr discards the file, so the handle stays null and WriteLog does
  // nothing.
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  LogHandle() = std::move(file);
}

void CloseLogFile() { LogHandle().reset(); }

bool IsLogOpen() { return LogHandle() != nullptr; }

QString FormatLogPrefix(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  using numbers::FormatInt;
  return QLatin1Char('[') + FormatInt(d.month()) + QLatin1Char('/') + FormatInt(d.day()) +
         QLatin1Char('/') + FormatInt(d.year()) + QLatin1Char('-') + FormatInt(t.hour()) +
         QLatin1Char(':') + FormatInt(t.minute()) + QLatin1Char(':') + FormatInt(t.second()) +
         QLatin1Char(':') + FormatInt(t.msec()) + QStringLiteral("] ");
}

void WriteLog(const QString& text) {
  QFile* file = LogHandle().get();
  if (!file) return;
  // The stamp uses the local time of the moment of writing.
  const QString entry = FormatLogPrefix(QDateTime::currentDateTime()) + text + QLatin1Char('\n');
  file->write(entry.toUtf8());
  // The entry reaches the file at once instead of waiting in QFile's buffer.
  file->flush();
}
