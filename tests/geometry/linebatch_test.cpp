// Lines drawn together: overlapping pieces of one line, shared cell edges and
// slanted lines give the same pixels as when each line is drawn alone.
#include "geometry/linebatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

namespace {

const std::vector<QLineF> kLines = {
    // Pieces of one horizontal line, overlapping and touching, in any order.
    {10, 20, 60, 20},
    {40, 20, 90, 20},
    {90, 20, 120, 20},
    {130, 20, 150, 20},
    // Shared edges of two cells, drawn twice and in both directions.
    {10, 40, 40, 40},
    {40, 40, 40, 70},
    {40, 70, 10, 70},
    {10, 70, 10, 40},
    {40, 40, 70, 40},
    {70, 40, 70, 70},
    {70, 70, 40, 70},
    {40, 70, 40, 40},
    // A slanted line and a single point.
    {100, 50, 140, 90},
    {120, 30, 120, 30}};

QImage Draw(bool batched, const QPen& pen, double scale) {
  QImage image(160, 100, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  if (batched) {
    CLineBatch batch(painter, pen);
    for (const QLineF& l : kLines) batch.Add(l.p1() / scale, l.p2() / scale);
  } else {
    painter.setPen(pen);
    for (const QLineF& l : kLines) painter.drawLine(QLineF(l.p1() / scale, l.p2() / scale));
  }
  return image;
}

TEST(LineBatch, ThinLinesGiveTheSamePixelsAsDrawnOneByOne) {
  const QPen pen(Qt::black, 1);
  EXPECT_EQ(Draw(true, pen, 1.0), Draw(false, pen, 1.0));
  // Thinner than a pixel the engine draws lines partly transparent, and a
  // piece drawn twice comes out darker: drawn together, the same pixels are
  // touched, each once.
  const QImage batched = Draw(true, pen, 0.5), single = Draw(false, pen, 0.5);
  for (int y = 0; y < batched.height(); ++y)
    for (int x = 0; x < batched.width(); ++x)
      EXPECT_EQ(batched.pixelColor(x, y) == Qt::white, single.pixelColor(x, y) == Qt::white)
          << x << "," << y;
}

TEST(LineBatch, WidePensAndDashesAreStrokedAsTheyAre) {
  // Wider than the emulated width, and a dashed pen: the painter's own
  // stroke, lines merged only where the pen is solid.
  EXPECT_EQ(Draw(true, QPen(Qt::black, 6), 1.0), Draw(false, QPen(Qt::black, 6), 1.0));
  QPen dashed(Qt::blue, 1, Qt::DashLine);
  EXPECT_EQ(Draw(true, dashed, 1.0), Draw(false, dashed, 1.0));
}

TEST(LineBatch, ThinWidePenCoversTheLineAcrossItsWidth) {
  // A pen of two device pixels: two one-pixel lines side by side.
  const QImage image = Draw(true, QPen(Qt::black, 2), 1.0);
  int dark = 0;
  for (int y = 17; y <= 23; ++y)
    if (image.pixelColor(50, y) == QColor(Qt::black)) ++dark;
  EXPECT_EQ(dark, 2);
  EXPECT_EQ(image.pixelColor(125, 20), QColor(Qt::white));  // the gap stays
}

}  // namespace
