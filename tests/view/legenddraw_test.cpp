#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "ceiling/gridsystem.h"
#include "ceiling/services.h"
#include "document/legend.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "view/legenddrawing.h"

namespace {

// The image shows logical (0, 0) to (600, 600) at one pixel per unit, y up.
constexpr int kSize = 600;

const QColor kBackground(10, 200, 200);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 127, 0);

// Model units of the legend's own transform per logical unit.
constexpr int kModelPerLogical = 5;

struct Picture {
  QImage image{kSize, kSize, QImage::Format_ARGB32};

  QColor At(int x, int y) const { return image.pixelColor(x, kSize - y); }
  bool Near(int x, int y, const QColor& colour, int slack = 1) const {
    for (int dx = -slack; dx <= slack; ++dx)
      for (int dy = -slack; dy <= slack; ++dy)
        if (At(x + dx, y + dy) == colour) return true;
    return false;
  }
  // Device rectangle of everything that is not background.
  QRect Drawn() const {
    QRect r;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (image.pixelColor(x, y) != kBackground) r |= QRect(x, y, 1, 1);
    return r;
  }
};

// Draws the legend as the view would, with the given contents; returns the
// picture and, through `deviceRect`, the legend's invalidation rectangle.
Picture Draw(const CLegend& legend, const CTransfer& transfer, const CServices* services = nullptr,
             const CLegend::GridSystemList* systems = nullptr, QRect* deviceRect = nullptr) {
  Picture pic;
  pic.image.fill(kBackground);
  QPainter painter(&pic.image);
  CDrawContext::MapLogicalToDevice(painter, 1.0, QPointF(0, kSize));
  painter.setPen(QPen(Qt::magenta, 1));
  CDrawContext dc(painter, false);
  DrawLegend(legend, dc, transfer, services, systems);
  if (deviceRect) *deviceRect = legend.GetDeviceRect(dc, transfer);
  painter.end();
  return pic;
}

QByteArray Store(CLegend& legend) {
  QByteArray bytes;
  CArchive ar(&bytes);
  legend.Serialize(ar);
  return bytes;
}

// A legend anchored at logical (50, 550) at zoom 100.
class LegendDraw : public testing::Test {
 protected:
  void SetUp() override {
    legend.SetCorners(CFPoint(250, 2750), CFPoint(250, 2750), false);
    size = legend.GetContentSize();
    width = size.width / kModelPerLogical;
    row = size.rowHeight / kModelPerLogical;
  }
  // Logical y of the middle of row `r` (0 is the title row).
  int RowMiddle(int r) const { return 550 - r * row - row / 2; }

  CLegend legend;
  CTransfer transfer;
  CLegend::Size size;
  int width = 0;
  int row = 0;
};

TEST_F(LegendDraw, UnplacedLegendDrawsNothing) {
  legend.Remove();
  EXPECT_TRUE(Draw(legend, transfer).Drawn().isNull());
}

TEST_F(LegendDraw, WhiteBoxWithBlackOrRedFrameSizedByItsContents) {
  ASSERT_EQ(size.rowHeight, CLegend::kMinRowHeight);
  const int bottom = 550 - 9 * row;
  QRect deviceRect;
  const Picture pic = Draw(legend, transfer, nullptr, nullptr, &deviceRect);
  // The last row holds nothing: plain white inside, background outside.
  EXPECT_EQ(pic.At(50 + width / 2, bottom + row / 2), kWhite);
  EXPECT_EQ(pic.At(50 + width / 2, bottom - 10), kBackground);
  EXPECT_EQ(pic.At(50 + width + 10, 300), kBackground);
  EXPECT_TRUE(pic.Near(50, 300, kBlack));
  EXPECT_TRUE(pic.Near(50 + width, 300, kBlack));
  EXPECT_TRUE(pic.Near(50 + width / 2, bottom, kBlack));
  EXPECT_FALSE(pic.Near(50, 300, kRed));
  // Everything drawn lies inside the rectangle the tools invalidate.
  EXPECT_TRUE(deviceRect.contains(pic.Drawn())) << deviceRect.x() << "," << deviceRect.y();

  // Selected by a click inside: the frame turns red.
  ASSERT_TRUE(legend.HitTest(CFPoint(250 + 100, 2750 - 100), transfer));
  const Picture selected = Draw(legend, transfer);
  EXPECT_TRUE(selected.Near(50, 300, kRed));
  EXPECT_FALSE(selected.Near(50, 300, kBlack));
}

TEST_F(LegendDraw, SampleSymbolsStandInTheirRows) {
  const Picture pic = Draw(legend, transfer);
  const int r = size.rows;
  // Main runner: a grey line from 70 to 170 model units right of the edge.
  EXPECT_EQ(pic.At(50 + 24, RowMiddle(r + 2)), kGrey);
  EXPECT_EQ(pic.At(50 + 24, RowMiddle(r + 2) + 8), kWhite);
  // Hanger: green strokes through the hanger 125 model units from the edge.
  EXPECT_TRUE(pic.Near(50 + 25, RowMiddle(r + 1), kGreen));
  // Perimeter trim: the green marker 20 model units below the middle.
  EXPECT_TRUE(pic.Near(50 + 24, RowMiddle(r + 3) - 4, kGreen));
  EXPECT_FALSE(pic.Near(50 + 24, RowMiddle(r + 3) + 4, kGreen));
  // Connector: grey strokes between 130 and 180 model units.
  bool grey = false;
  for (int x = 50 + 24; x <= 50 + 40; ++x)
    for (int y = RowMiddle(r) - 15; y <= RowMiddle(r) + 15; ++y)
      grey = grey || pic.At(x, y) == kGrey;
  EXPECT_TRUE(grey);
}

TEST_F(LegendDraw, DrawingFollowsTheContentsAndChangesNothingStored) {
  CLegend::GridSystemList systems;
  for (int i = 0; i < 3; ++i) systems.AddTail(std::make_unique<CGridSystem>());
  // A stale second corner, as a resize drag leaves it.
  legend.SetSecondCorner(CFPoint(260, 2740));
  const QByteArray before = Store(legend);

  const Picture pic = Draw(legend, transfer, nullptr, &systems);
  EXPECT_EQ(Store(legend), before);
  // Three more rows than an empty space: 12 rows of the smallest height.
  const int bottom = 550 - 12 * row;
  EXPECT_EQ(pic.At(50 + width / 2, bottom + row / 2), kWhite);
  EXPECT_EQ(pic.At(50 + width / 2, bottom - 10), kBackground);
}

TEST_F(LegendDraw, KeepsItsScreenSizeAtEveryZoom) {
  const Picture atHundred = Draw(legend, transfer);

  // Zoom 400 with the anchor moved to show at the same place: the same
  // picture, pixel for pixel.
  CLegend zoomed;
  zoomed.SetCorners(CFPoint(62.5, 687.5), CFPoint(62.5, 687.5), false);
  CTransfer zoom400;
  zoom400.SetZoom(400);
  EXPECT_TRUE(Draw(zoomed, zoom400).image == atHundred.image);

  // The same anchor at zoom 80: the box moves with the plan, its size stays.
  CTransfer zoom80;
  zoom80.SetZoom(80);
  const QRect a = atHundred.Drawn();
  const QRect b = Draw(legend, zoom80).Drawn();
  EXPECT_EQ(b.size(), a.size());
  EXPECT_EQ(b.topLeft(), QPoint(40, kSize - 440));
  EXPECT_EQ(a.topLeft(), QPoint(50, kSize - 550));
}

}  // namespace
