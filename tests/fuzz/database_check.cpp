// Checks any bytes as a downloaded database of each kind.
#include "fuzzsupport.h"
#include "online/databasecheck.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("download.db"));
  QString why;
  for (DatabaseKind kind : {DatabaseKind::Settings, DatabaseKind::Product, DatabaseKind::Acoustic})
    IsValidDatabase(path, kind, &why);
  return 0;
}
