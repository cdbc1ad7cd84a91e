/*
 * Resolves fixture paths under folders fixed at build time, reads whole files, and compares output
 * with golden files, rewriting them only when asked to and not under CI. Hex turns spaced hex text
 * into bytes. PipeFile serves text through a named pipe. Its constructor makes the pipe and starts
 * a writer thread that waits in open for a reader. Its destructor opens a non-blocking reader so a
 * waiting writer is released, joins the thread and removes the pipe.
 */
#include "testsupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace testsupport {

QString SharedFixture(const QString& relative) {
  return QStringLiteral(QUANTORA_SHARED_DIR "/fixtures/") + relative;
}

QString Fixture(const QString& relative) {
  return QStringLiteral(QUANTORA_SOURCE_DIR "/tests/fixtures/") + relative;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // A file that cannot be read gives an empty array, so the golden check reports it as missing.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

namespace {

bool UnderContinuousIntegration() {
  const QByteArray ci = qgetenv("CI").trimmed().toLower();
  // Example: CI=" True " trims and lowers to "true" and counts as CI; "0", "false" or an unset CI
  // do not.
  return !ci.isEmpty() && ci != "false" && ci != "0";
}

}  // namespace

void ExpectMatchesGoldenFile(const QByteArray& actual, const QString& path) {
  if (qEnvironmentVariableIsSet("QUANTORA_UPDATE_GOLDEN")) {
    if (!UnderContinuousIntegration()) {
      QFile file(path);
      // A short write also counts as failure.
      if (!file.open(QIODevice::WriteOnly) || file.write(actual) != actual.size())
        ADD_FAILURE() << "cannot write the golden file " << path.toStdString();
      return;
    }
    ADD_FAILURE() << "QUANTORA_UPDATE_GOLDEN is set under CI: golden files are written afresh "
                     "by hand and reviewed, never by a CI run";
  }
  const QByteArray expected = ReadAll(path);
  // An empty golden file is also reported as missing, since ReadAll gives the same result for
  // both.
  if (expected.isEmpty()) {
    ADD_FAILURE() << "missing golden file " << path.toStdString();
    return;
  }
  EXPECT_EQ(actual.toStdString(), expected.toStdString()) << "differs from " << path.toStdString();
}

QByteArray Hex(const char* text) {
  QByteArray compact(text);
  // Example: "ff fe\n ff" becomes "fffeff", which gives three bytes.
  compact.replace(' ', "").replace('\n', "");
  return QByteArray::fromHex(compact);
}

PipeFile::PipeFile(const QString& path, const QByteArray& text) : m_path(path) {
  const QByteArray name = QFile::encodeName(path);
  // mkfifo fails when something already exists at the path.
  if (::mkfifo(name.constData(), 0600) != 0)
    throw std::runtime_error("no pipe could be made at " + path.toStdString());
  m_writer = std::thread([name, text] {
    // Waits for the reader, gives it the text and ends it.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    for (qsizetype done = 0; done < text.size();) {
      const ssize_t n =
          ::write(fd, text.constData() + done, static_cast<size_t>(text.size() - done));
      // On an error or a zero-byte write the thread stops early and closes, so the reader sees the
      // end of the file.
      if (n <= 0) break;
      done += n;
    }
    ::close(fd);
  });
}

PipeFile::~PipeFile() {
  const QByteArray name = QFile::encodeName(m_path);
  // A writer still waiting for its reader is let go by a reader that takes
  // nothing.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The read end stays open until the writer has ended, so the writer's blocking open has a reader
  // to return to.
  m_writer.join();
  if (fd >= 0) ::close(fd);
  ::unlink(name.constData());
}

}  // namespace testsupport
