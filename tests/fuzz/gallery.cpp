// Reads any bytes as the shape gallery, then draws the preview of every
// entry, makes its shape and writes the gallery back.
#include <QImage>
#include <QPainter>

#include "annotations/paintbase.h"
#include "annotations/paintgallery.h"
#include "annotations/paintgallerydlgmodel.h"
#include "fuzzsupport.h"
#include "platform/archive.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CPaintGallery gallery;
  try {
    gallery.ReadBytes(bytes);
  } catch (const CArchiveException&) {
    // The entries read whole stay.
  }
  CPaintGalleryDlgModel list(gallery, nullptr, nullptr);
  QImage image(180, 110, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (int i = 0; i < list.Names().size() && i < 16; ++i) {
    list.Select(i);
    list.DrawPreview(painter, image.rect());
  }
  painter.end();
  for (const auto& entry : gallery.GetList()) entry->MakeShape();
  CPaintGallery copy;
  copy.ReadBytes(gallery.ToBytes());
  return 0;
}
