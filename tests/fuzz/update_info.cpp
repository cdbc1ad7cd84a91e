// Reads any bytes as the update information file and looks up the newer
// location of a database that exists and of one that does not.
#include <QFile>

#include "fuzzsupport.h"
#include "online/productupdate.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  QFile local(fuzzsupport::Folder().filePath(QStringLiteral("data_eng.db")));
  if (local.open(QIODevice::WriteOnly)) local.write("x");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString info = fuzzsupport::WriteInput(data, size, QStringLiteral("update.txt"));
  CProductUpdate::FindNewerLocation(info, fuzzsupport::Folder().filePath("data_eng.db"));
  CProductUpdate::FindNewerLocation(info, fuzzsupport::Folder().filePath("settings.db"));
  return 0;
}
