// Opens any bytes as a project file with annotations, as the program does,
// draws every space's shapes, and reads back what a save would write.
#include <QImage>
#include <QPainter>

#include "annotations/annotationstore.h"
#include "annotations/paintmanager.h"
#include "document/quantoradoc.h"
#include "fuzzsupport.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  InstallAnnotationHooks();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.quantora"));
  CQuantoraDoc doc;
  if (!doc.OnOpenDocument(path)) return 0;
  QImage image(200, 200, QImage::Format_ARGB32);
  QPainter painter(&image);
  CDrawContext dc(painter, false);
  for (const auto& space : doc.GetSpaces())
    if (CPaintManager* manager = space->GetPaintManager())
      manager->DrawAll(dc, space->GetTransfer());
  painter.end();
  const QByteArray saved = doc.SaveToBytes();
  CQuantoraDoc copy;
  const QString again =
      fuzzsupport::WriteInput(reinterpret_cast<const uint8_t*>(saved.constData()),
                              static_cast<size_t>(saved.size()), QStringLiteral("saved.quantora"));
  copy.OnOpenDocument(again);
  return 0;
}
