#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <stdexcept>

namespace testsupport {

// Folder of the shared fixtures beside the project (../shared/fixtures).
QString SharedFixture(const QString& relative);
// A file under tests/fixtures of the source tree.
QString Fixture(const QString& relative);
// Reads a whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Bytes from a hex text such as "ff fe ff 03"; blanks are ignored.
QByteArray Hex(const char* text);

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

}  // namespace testsupport
