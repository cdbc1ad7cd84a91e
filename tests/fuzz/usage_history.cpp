// Reads any bytes as the usage history file and builds the upload document.
#include <QDir>

#include "fuzzsupport.h"
#include "online/usagehistory.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  QDir(fuzzsupport::Folder().path()).mkpath(QStringLiteral("history"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::WriteInput(data, size, QStringLiteral("history/") + CUsageHistory::kFileName);
  CUsageHistory history;
  history.SetHistoryFolder(fuzzsupport::Folder().filePath(QStringLiteral("history")));
  CHistInfoList list;
  history.ReadHistoryFile(list);
  const CHistoryUser user{"012340567801234", "ENG", "United Kingdom", "3,0,2,2"};
  CUsageHistory::EncodeBody(history.BuildHistoryXml(user));
  // The destructor appends the run's time record to the file.
  return 0;
}
