#include "acoustic/gifwriter.h"

#include <gif_lib.h>

#include <QIODevice>
#include <limits>

namespace {

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* device = static_cast<QIODevice*>(gif->UserData);
  const qint64 written = device->write(reinterpret_cast<const char*>(bytes), length);
  return written < 0 ? 0 : static_cast<int>(written);
}

// The palette of an 8-bit image as a GIF colour map, whose size is a power
// of two (unused entries black).
ColorMapObject* MakeColourMap(const QList<QRgb>& colours) {
  int size = 2;
  while (size < colours.size()) size *= 2;
  ColorMapObject* map = GifMakeMapObject(size, nullptr);
  if (!map) return nullptr;
  for (int i = 0; i < size; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
    map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
    map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
  }
  return map;
}

}  // namespace

bool WriteGifImage(const QImage& image, QIODevice& device) {
  constexpr int kMaxSide = std::numeric_limits<uint16_t>::max();
  if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) return false;
  // Qt keeps every colour of an image of at most 256 colours and otherwise
  // dithers to a fixed palette of 216.
  QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_Indexed8, Qt::AutoColor);
  if (indexed.isNull() || indexed.colorCount() > 256) return false;
  ColorMapObject* map = MakeColourMap(indexed.colorTable());
  if (!map) return false;

  int error = 0;
  GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
  if (!gif) {
    GifFreeMapObject(map);
    return false;
  }
  const int width = indexed.width();
  const int height = indexed.height();
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < height; ++y)
    ok = EGifPutLine(gif, indexed.scanLine(y), width) == GIF_OK;
  // Closing writes the trailer and frees the handle, also after a failure.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  return ok;
}
