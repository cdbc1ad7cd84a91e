/*
 * Draws an SVG file scaled into a transparent square ARGB image of the given side; a file the
 * renderer rejects gives a null QImage.
 */
#include "tools/iconrender.h"

#include <QPainter>
#include <QSvgRenderer>

namespace iconrender {

QImage Render(const QString& path, int size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return QImage();
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return picture;
}

}  // namespace iconrender
