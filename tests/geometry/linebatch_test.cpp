// Lines drawn together: overlapping pieces of one line, shared cell edges and
// slanted lines give the same pixels as when each line is drawn alone.
#include "geometry/linebatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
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

// Lines that do not overlap, in painter units: rows, columns, slanted
// lines, lines of no length, lines starting or ending off the image and at
// fractions of a unit.
std::vector<QLineF> SeparateLines() {
  std::vector<QLineF> lines;
  for (int i = 0; i < 12; ++i) {
    const double f = i * 0.37;
    lines.emplace_back(-20 + f, 3 + 9 * i + f, 700 + f, 3 + 9 * i + f);      // rows
    lines.emplace_back(5 + 11 * i + f, -40 + f, 5 + 11 * i + f, 400 - f);    // columns
    lines.emplace_back(200 + 13 * i, 20 + f, 200 + 13 * i + 7, 20 + f);      // short rows
    lines.emplace_back(330 + 9 * i + f, 30, 330 + 9 * i + f, 31.5 + f);      // short columns
    lines.emplace_back(10 + 23 * i, 300, 40 + 23 * i + f, 340 - f);          // slanted
    lines.emplace_back(420 + 7 * i + f, 150 + f, 420 + 7 * i + f, 150 + f);  // points
  }
  lines.emplace_back(-50, -50, -10, -50);   // wholly off the image
  lines.emplace_back(380, 10, 380, 10.01);  // shorter than a pixel
  return lines;
}

QImage DrawSeparate(bool batched, const QPen& pen, double scale, QImage::Format format,
                    bool clipped) {
  QImage image(330, 180, format);
  image.fill(QColor(250, 240, 230));
  QPainter painter(&image);
  if (clipped) painter.setClipRect(QRect(17, 9, 250, 140));
  painter.setTransform(QTransform(scale, 0, 0, scale, 3.25, 1.5));
  const std::vector<QLineF> lines = SeparateLines();
  if (batched) {
    CLineBatch batch(painter, pen);
    for (const QLineF& l : lines) batch.Add(l.p1(), l.p2());
  } else {
    painter.setPen(pen);
    for (const QLineF& l : lines) painter.drawLine(l);
  }
  return image;
}

TEST(LineBatch, PensOfAtMostOnePixelGiveTheSamePixelsToTheBit) {
  // The batch draws such pens through faster paths of the engine (rows and
  // columns as rectangles, a weakened one-pixel pen): every pixel must stay
  // as the engine's own stroke leaves it, on every image format, clipped or
  // not, at full and at partial strength.
  QPen square(Qt::black, 1);
  QPen round(QColor(255, 0, 0), 1);
  round.setCapStyle(Qt::RoundCap);
  QPen grey(QColor(128, 128, 128), 1);  // a weakened grey is not exact: drawn as it is
  for (const QPen& pen : {square, round, grey})
    for (double scale : {1.0, 0.5, 0.3779527559, 0.81})
      for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                                    QImage::Format_ARGB32, QImage::Format_RGB888})
        for (bool clipped : {false, true})
          EXPECT_EQ(DrawSeparate(true, pen, scale, format, clipped),
                    DrawSeparate(false, pen, scale, format, clipped))
              << pen.color().name().toStdString() << " scale " << scale << " format " << format
              << (clipped ? " clipped" : "");
}

// A pen of two to four device pixels is drawn as that many one-pixel lines
// side by side, each end at a whole pixel: rows and columns of them filled
// straight as rectangles must give the pixels the engine's stroke of those
// one-pixel lines gives.
TEST(LineBatch, WidePensGiveTheEnginesPixelsOfTheirStrands) {
  for (double width : {2.0, 3.0, 4.0, 5.0})
    for (double scale : {1.0, 0.5, 0.81})
      for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (bool clipped : {false, true}) {
          const QPen pen(QColor(0, 127, 0), width);
          const QTransform transform(scale, 0, 0, scale, 3.25, 1.5);
          const QImage batched = DrawSeparate(true, pen, scale, format, clipped);
          // The strands by hand, stroked by the engine.
          QImage expected(330, 180, format);
          expected.fill(QColor(250, 240, 230));
          QPainter painter(&expected);
          if (clipped) painter.setClipRect(QRect(17, 9, 250, 140));
          QPen one(pen.color());
          one.setCosmetic(true);
          one.setWidth(1);
          painter.setPen(one);
          const int strands = static_cast<int>(std::lround(width * scale));
          for (const QLineF& l : SeparateLines()) {
            const QLineF d = transform.map(l);
            const bool steep = std::fabs(d.dx()) < std::fabs(d.dy());
            for (int i = 0; i < std::max(1, strands); ++i) {
              const double shift = i - (strands - 1) / 2.0;
              const QPointF step = steep ? QPointF(shift, 0) : QPointF(0, shift);
              painter.drawLine(
                  QLineF(QPointF((d.p1() + step).toPoint()), QPointF((d.p2() + step).toPoint())));
            }
          }
          painter.end();
          // Thinner pens are drawn thin, wider ones stroked as they are.
          if (width * scale <= 1.0 || width * scale > CLineBatch::kMaxEmulatedWidth) continue;
          EXPECT_EQ(batched, expected) << "width " << width << " scale " << scale << " format "
                                       << format << (clipped ? " clipped" : "");
        }
}

}  // namespace
