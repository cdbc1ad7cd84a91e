#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <stdexcept>
#include <thread>

namespace testsupport {

// Folder of the shared fixtures beside the project (../shared/fixtures).
QString SharedFixture(const QString& relative);
// A file under tests/fixtures of the source tree.
QString Fixture(const QString& relative);
// Reads a whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Bytes from a hex text such as "ff fe ff 03"; blanks are ignored.
QByteArray Hex(const char* text);

// Expects `actual` to be the text of the golden file at `path`. Run the
// tests with QUANTORA_UPDATE_GOLDEN=1 to write the files afresh after an
// intended change, then review them in the diff. Under continuous
// integration (CI set, as CI=true) nothing is written: a stray update mode
// there fails instead of turning every comparison green.
void ExpectMatchesGoldenFile(const QByteArray& actual, const QString& path);

// What a lookup of a test found. Nothing found fails the test with a message
// naming `what`, by an exception that ends this test alone, where using the
// null result would end the whole test program.
template <class T>
T* Required(T* found, const QString& what) {
  if (!found) throw std::runtime_error("the test looked for " + what.toStdString() + ", not there");
  return found;
}

// Sets the locale the program takes for the user's regional settings
// (QLocale's default) for the lifetime of a scope.
class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(m_saved); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  QLocale m_saved;
};

// Installs the shipped language pack lang_<code>.qm ("ger", "chi") of the
// build for the lifetime of a scope: the program's texts are in its
// language. Loaded() says whether the pack was there to install.
class PackScope {
 public:
  explicit PackScope(const char* code) {
    m_loaded = m_pack.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_") +
                           QString::fromLatin1(code) + QStringLiteral(".qm")) &&
               QCoreApplication::installTranslator(&m_pack);
  }
  ~PackScope() {
    if (m_loaded) QCoreApplication::removeTranslator(&m_pack);
  }
  bool Loaded() const { return m_loaded; }
  PackScope(const PackScope&) = delete;
  PackScope& operator=(const PackScope&) = delete;

 private:
  QTranslator m_pack;
  bool m_loaded = false;
};

// Sets the environment variable `name` to `value` for the lifetime of a
// scope; a null `value` takes it away. What it was comes back afterwards.
class EnvironmentScope {
 public:
  EnvironmentScope(const char* name, const QByteArray& value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~EnvironmentScope() {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

// A named pipe at `path` that gives `text` to the first reader and then ends,
// as the kernel's files under /proc do: such a file has no size and reports
// its end only once it has been read. A pipe nobody read is let go when the
// object goes.
class PipeFile {
 public:
  PipeFile(const QString& path, const QByteArray& text);
  ~PipeFile();
  PipeFile(const PipeFile&) = delete;
  PipeFile& operator=(const PipeFile&) = delete;
  const QString& Path() const { return m_path; }

 private:
  QString m_path;
  std::thread m_writer;
};

}  // namespace testsupport
