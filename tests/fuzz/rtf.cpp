// Reads any bytes as an RTF document, then writes it and reads it again.
#include <QTextDocument>

#include "fuzzsupport.h"
#include "platform/rtfreader.h"
#include "platform/rtfwriter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTextDocument document;
  QString warning;
  CRtfReader::Read(bytes, &document, &warning);
  QTextDocument again;
  CRtfReader::Read(CRtfWriter::Write(document), &again);
  return 0;
}
