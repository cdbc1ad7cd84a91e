// Reads any bytes as a ceiling-system preset (.egs) and lays out what it
// holds, as inserting a preset does.
#include "ceiling/gridlayout.h"
#include "ceiling/gridsystem.h"
#include "ceiling/gridsystemfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.egs"));
  std::unique_ptr<CGridSystem> system = CGridSystemFile::Load(path);
  if (system) CGridLayout(*system).Run(1);
  return 0;
}
