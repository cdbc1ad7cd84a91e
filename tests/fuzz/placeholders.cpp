// Fills any template as the guide specification does. The input's first
// line holds up to eight "placeholder=value" pairs separated by '|'; the rest
// is the template, read as RTF (or text).
#include <QTextDocument>

#include "fuzzsupport.h"
#include "platform/placeholderengine.h"
#include "platform/rtfreader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype newline = bytes.indexOf('\n');
  const QByteArray head = newline < 0 ? bytes : bytes.left(newline);
  const QByteArray body = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
  QTextDocument document;
  CRtfReader::Read(body, &document);
  CPlaceholderEngine engine(&document);
  const QList<QByteArray> pairs = head.split('|');
  for (qsizetype i = 0; i < pairs.size() && i < 8; ++i) {
    const qsizetype eq = pairs[i].indexOf('=');
    const QString name = QString::fromUtf8(eq < 0 ? pairs[i] : pairs[i].left(eq));
    const QString value = eq < 0 ? QString() : QString::fromUtf8(pairs[i].mid(eq + 1));
    switch (i % 4) {
      case 0:
        engine.ReplaceAll(name, value);
        break;
      case 1:
        engine.ReplaceFirst(name, value);
        break;
      case 2:
        engine.ReplaceBlock(name, value, QStringLiteral("x"));
        break;
      default:
        engine.KeepBlock(name, value);
        break;
    }
  }
  engine.Find(QStringLiteral("PANEL_NAME"));
  return 0;
}
