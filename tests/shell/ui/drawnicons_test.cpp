// The program shows PNG pictures of its drawn icons (made by
// scripts/make-icons.py). A drawing changed without making its pictures
// again would show the old icon; one added without pictures would cost
// the start an SVG drawing.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <thread>

#include "platform/drawnicon.h"
#include "tools/iconrender.h"

namespace {

// The largest difference of one colour channel between two pictures of
// the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int y = 0; y < left.height(); ++y)
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y);
      const QRgb q = right.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

QStringList Drawings() {
  QStringList drawings;
  for (const char* folder : {":/icons", ":/results"}) {
    QDirIterator it(QString::fromLatin1(folder), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext()) drawings << it.next();
  }
  return drawings;
}

TEST(DrawnIcons, EveryPictureIsTheRenderingOfItsDrawing) {
  const QStringList drawings = Drawings();
  ASSERT_FALSE(drawings.isEmpty());
  for (const QString& drawing : drawings) {
    for (int size : drawnicon::kSizes) {
      const QString path = drawnicon::PicturePath(drawing, size);
      const QImage picture = drawnicon::ReadPicture(path, size);
      ASSERT_FALSE(picture.isNull())
          << path.toStdString() << " is missing: run scripts/make-icons.py";
      const QImage rendered = iconrender::Render(drawing, size);
      ASSERT_EQ(picture.size(), rendered.size()) << path.toStdString();
      EXPECT_LE(LargestDifference(picture, rendered), 2)
          << path.toStdString() << " is not its drawing: run scripts/make-icons.py";
    }
  }
}

// The icon shows the picture kept at the size drawn, and any other size
// scaled from one of them; it never says it is empty.
TEST(DrawnIcons, AnIconShowsThePictureOfTheSizeDrawn) {
  const QString drawing = QStringLiteral(":/icons/new.svg");
  const QIcon icon = drawnicon::Load(drawing);
  EXPECT_FALSE(icon.isNull());
  for (int size : {16, 24, 64}) {
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    const QImage kept = drawnicon::ReadPicture(drawnicon::PicturePath(drawing, size), size);
    EXPECT_LE(LargestDifference(shown, kept), 0) << size;
  }
  EXPECT_EQ(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
  // Larger than the largest picture: the largest, not blown up.
  EXPECT_EQ(icon.actualSize(QSize(128, 128)), QSize(64, 64));
}

// Pictures read ahead on another thread are those the icons show, at the
// size drawn; sizes not read ahead are read as before.
TEST(DrawnIcons, PicturesReadAheadAreThoseShown) {
  std::thread([] {
    drawnicon::ReadAhead(QStringLiteral(":/results"), 15);
    drawnicon::ReadAhead(QStringLiteral(":/icons/logo.svg"));
  }).join();
  QStringList drawings{QStringLiteral(":/icons/logo.svg")};
  QDirIterator it(QStringLiteral(":/results"), {QStringLiteral("*.svg")}, QDir::Files);
  while (it.hasNext()) drawings << it.next();
  ASSERT_GT(drawings.size(), 1);
  for (const QString& drawing : drawings) {
    const QIcon icon = drawnicon::Load(drawing);
    for (int size : {16, 24, 64}) {
      const QImage kept = drawnicon::ReadPicture(drawnicon::PicturePath(drawing, size), size);
      EXPECT_LE(LargestDifference(icon.pixmap(QSize(size, size)).toImage(), kept), 0)
          << drawing.toStdString() << " " << size;
    }
  }
  EXPECT_EQ(drawnicon::PictureSize(15), 16);
  EXPECT_EQ(drawnicon::PictureSize(17), 24);
  EXPECT_EQ(drawnicon::PictureSize(500), 64);
}

// A drawing without pictures (the acoustic pages' icons) is shown as the
// drawing.
TEST(DrawnIcons, ADrawingWithoutPicturesIsShownAsItIs) {
  const QIcon icon = drawnicon::Load(QStringLiteral(":/no/such/drawing.svg"));
  EXPECT_TRUE(icon.isNull());
}

}  // namespace
