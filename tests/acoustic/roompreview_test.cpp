#include "acoustic/roompreview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "acoustictestrooms.h"

using namespace acoustictest;

namespace {

QImage Draw(const CAcousticRoom* room, RoomPreviewSelection sel = {}) {
  QImage image(210, 110, QImage::Format_RGB32);
  image.fill(Qt::blue);  // untouched pixels stay blue
  QPainter p(&image);
  PaintRoomPreview(p, image.rect(), room, sel);
  return image;
}

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// Columns of the image that hold a black outline pixel.
std::pair<int, int> OutlineSpan(const QImage& img, int y) {
  int first = -1, last = -1;
  for (int x = 1; x < img.width() - 1; ++x)  // inside the frame
    if (qGray(img.pixel(x, y)) < 40) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

}  // namespace

TEST(RoomPreview, NothingDrawnWithoutAShape) {
  CAcousticRoom two = RectRoom(1000, 1000, 2500);
  two.outline.resize(2);
  CAcousticRoom flat = RectRoom(1000, 1000, 2500);
  flat.lowerCorner = flat.upperCorner;  // no extent
  for (const CAcousticRoom* room :
       {static_cast<const CAcousticRoom*>(nullptr), static_cast<const CAcousticRoom*>(&two),
        static_cast<const CAcousticRoom*>(&flat)})
    EXPECT_EQ(Draw(room).pixel(105, 55), QColor(Qt::blue).rgb());
}

TEST(RoomPreview, SquareAndLongRoomsFitTheSquare) {
  // S = 100, X0 = 50: a square room spans x 55..155; a 10 m × 2 m room spans
  // the same width and is centred vertically.
  const CAcousticRoom square = RectRoom(4000, 4000, 2500);
  const QImage a = Draw(&square);
  auto [ax0, ax1] = OutlineSpan(a, 55);
  EXPECT_NEAR(ax0, 55, 2);
  EXPECT_NEAR(ax1, 155, 2);

  const CAcousticRoom longRoom = RectRoom(10000, 2000, 2500);
  const QImage b = Draw(&longRoom);
  auto [bx0, bx1] = OutlineSpan(b, 55);
  EXPECT_NEAR(bx0, 55, 2);
  EXPECT_NEAR(bx1, 155, 2);
  EXPECT_EQ(OutlineSpan(b, 20).first, -1);  // empty above the centred room
  EXPECT_EQ(OutlineSpan(b, 90).first, -1);
}

TEST(RoomPreview, LastWallClosesTheOutlineInRed) {
  const CAcousticRoom room = RectRoom(4000, 4000, 2500);
  const QImage img = Draw(&room, {0, 4, 0});
  // Wall 4 runs from (0, 4000) back to (0, 0): the left edge.
  int red = 0;
  for (int y = 10; y < 100; ++y) red += IsRed(img.pixel(55, y)) ? 1 : 0;
  EXPECT_GT(red, 80);
  for (int x = 60; x < 150; ++x) EXPECT_FALSE(IsRed(img.pixel(x, 105 - 5 - 0))) << x;
}
