#include "testsupport.h"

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
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray Hex(const char* text) {
  QByteArray compact(text);
  compact.replace(' ', "").replace('\n', "");
  return QByteArray::fromHex(compact);
}

}  // namespace testsupport
