#pragma once
// A white square image with a painter mapped like a view at zoom 500: one
// millimetre is one logical unit and one pixel, y up. Drawing tests paint into
// it and read colours back at logical points.

#include <QImage>
#include <QPainter>

#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

class PaintCanvas {
 public:
  static constexpr int kSize = 400;

  explicit PaintCanvas(const QColor& pen) : image(kSize, kSize, QImage::Format_ARGB32) {
    image.fill(QColor(255, 255, 255));
    painter.begin(&image);
    CDrawContext::MapLogicalToDevice(painter, 1.0, QPointF(0, kSize));
    painter.setPen(QPen(pen, 1));
    transfer.SetZoom(500);
  }
  // Colour at a logical point; ends the painting.
  QColor At(int x, int y) {
    if (painter.isActive()) painter.end();
    return image.pixelColor(x, kSize - y);
  }
  // Whether `colour` appears within one pixel of a logical point.
  bool Near(int x, int y, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (At(x + dx, y + dy) == colour) return true;
    return false;
  }

  QImage image;
  QPainter painter;
  CTransfer transfer;
};
