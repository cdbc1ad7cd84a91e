#include "platform/drawnicon.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>

namespace drawnicon {

QString PicturePath(const QString& drawing, int size) {
  QString base = drawing;
  if (base.endsWith(QLatin1String(".svg"))) base.chop(4);
  return QStringLiteral("%1-%2.%3")
      .arg(base)
      .arg(size)
      .arg(size <= kLargestPlain ? QStringLiteral("rgba") : QStringLiteral("png"));
}

QImage ReadPicture(const QString& path, int size) {
  if (path.endsWith(QLatin1String(".rgba"))) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray pixels = file.readAll();
    if (pixels.size() != static_cast<qsizetype>(size) * size * 4) return QImage();
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                  QImage::Format_RGBA8888_Premultiplied)
        .copy();
  }
  // Read as PNG without guessing, which would ask every image plugin first.
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

int PictureSize(int extent) {
  const auto kept =
      std::find_if(kSizes.begin(), kSizes.end(), [extent](int s) { return s >= extent; });
  return kept == kSizes.end() ? kSizes.back() : *kept;
}

QByteArray PlainPixels(const QImage& picture) {
  const QImage plain = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  QByteArray pixels;
  for (int y = 0; y < plain.height(); ++y)
    pixels.append(reinterpret_cast<const char*>(plain.constScanLine(y)), plain.width() * 4);
  return pixels;
}

namespace {

// Pictures read ahead, by path, until an icon takes them.
struct ReadAheadPictures {
  QMutex mutex;
  QHash<QString, QImage> pictures;
};

ReadAheadPictures& Ahead() {
  static ReadAheadPictures ahead;
  return ahead;
}

void KeepAhead(const QString& path, int size) {
  QImage picture = ReadPicture(path, size);
  if (picture.isNull()) return;
  // In the form a pixmap keeps on the screen, so that it is not converted
  // again when it is taken.
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  ReadAheadPictures& ahead = Ahead();
  const QMutexLocker lock(&ahead.mutex);
  ahead.pictures.insert(path, std::move(picture));
}

bool ReadAheadHas(const QString& path) {
  ReadAheadPictures& ahead = Ahead();
  const QMutexLocker lock(&ahead.mutex);
  return ahead.pictures.contains(path);
}

QImage TakeAhead(const QString& path) {
  ReadAheadPictures& ahead = Ahead();
  const QMutexLocker lock(&ahead.mutex);
  return ahead.pictures.take(path);
}

// The picture at `path`, read once for every icon that shows it (several
// commands share a drawing). Read through an image: loading a pixmap by
// name asks for the file's time, which costs a time zone lookup.
QPixmap Picture(const QString& path, int size) {
  static QHash<QString, QPixmap> pictures;
  auto found = pictures.constFind(path);
  if (found == pictures.constEnd()) {
    QImage picture = TakeAhead(path);
    if (picture.isNull()) picture = ReadPicture(path, size);
    found = pictures.insert(path, QPixmap::fromImage(std::move(picture)));
  }
  return *found;
}

// Reads one picture, the one kept at the size nearest above what is drawn,
// when that size is first drawn; measuring reads nothing. Qt's own icon of
// several files reads them all when it is made, and a toolbar measures
// every icon before the first frame.
class CDrawnIconEngine : public QIconEngine {
 public:
  explicit CDrawnIconEngine(QString drawing) : m_drawing(std::move(drawing)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    ForExtent(Extent(rect.size(), ratio)).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return ForExtent(Extent(size, 1.0)).pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return ForExtent(Extent(size, scale)).pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The pictures are square and scaled down to what is asked, never up
    // beyond the largest.
    const int largest = kSizes.back();
    const int side = std::min({size.width(), size.height(), largest});
    return QSize(side, side);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : kSizes) sizes << QSize(size, size);
    return sizes;
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("CDrawnIconEngine"); }
  QIconEngine* clone() const override { return new CDrawnIconEngine(*this); }

 private:
  static int Extent(const QSize& size, qreal ratio) {
    return static_cast<int>(std::ceil(std::max(size.width(), size.height()) * ratio));
  }
  const QIcon& ForExtent(int extent) {
    const int size = PictureSize(extent);
    auto found = m_bySize.find(size);
    if (found == m_bySize.end()) {
      QIcon icon;
      icon.addPixmap(Picture(PicturePath(m_drawing, size), size));
      found = m_bySize.emplace(size, icon).first;
    }
    return found->second;
  }

  QString m_drawing;
  std::map<int, QIcon> m_bySize;
};

}  // namespace

void ReadAhead(const QString& folder, int extent) {
  const int size = PictureSize(extent);
  const QString ending = PicturePath(QString(), size);  // "-<size>.<kind>"
  QDirIterator pictures(folder, {u'*' + ending}, QDir::Files);
  while (pictures.hasNext()) KeepAhead(pictures.next(), size);
}

void ReadAhead(const QString& drawing) {
  for (int size : kSizes) KeepAhead(PicturePath(drawing, size), size);
}

QIcon Load(const QString& drawing) {
  // A picture read ahead is surely there; asking the resources costs more.
  const QString smallest = PicturePath(drawing, kSizes.front());
  if (!ReadAheadHas(smallest) && !QFile::exists(smallest)) return QIcon(drawing);
  return QIcon(new CDrawnIconEngine(drawing));
}

}  // namespace drawnicon
