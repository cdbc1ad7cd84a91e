// Opens any bytes as a project file, as the program does: the record, the
// layout of every ceiling system, then the results.
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.quantora"));
  CQuantoraDoc doc;
  if (doc.OnOpenDocument(path)) {
    CDocumentResults::UpdateResults(doc);
    // What a save would write must read back.
    const QByteArray saved = doc.SaveToBytes();
    CQuantoraDoc copy;
    CArchive ar(saved);
    copy.Serialize(ar);
  }
  return 0;
}
