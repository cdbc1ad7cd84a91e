#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QString>

namespace testsupport {

// Folder of the shared fixtures beside the project (../shared/fixtures).
QString SharedFixture(const QString& relative);
// A file under tests/fixtures of the source tree.
QString Fixture(const QString& relative);
// Reads a whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Bytes from a hex text such as "ff fe ff 03"; blanks are ignored.
QByteArray Hex(const char* text);

}  // namespace testsupport
