#include "ceiling/ceils.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ceiling/hangersgraphic.h"
#include "ceilingtestsupport.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

namespace {

TEST(Ceils, ConstructionMeasuresTheSegment) {
  const CCeils plain;
  EXPECT_EQ(plain.GetKind(), 0);
  EXPECT_EQ(plain.GetNumber(), 0);
  EXPECT_EQ(plain.GetLength(), 0.0f);
  EXPECT_EQ(plain.GetState(), 1);

  const CCeils s(CDPoint(0, 0), CDPoint(300, 400), 1, 7);
  EXPECT_EQ(s.GetLength(), 500.0f);
  EXPECT_EQ(s.GetKind(), 1);
  EXPECT_EQ(s.GetNumber(), 7);
  EXPECT_EQ(s.GetState(), 1);
}

TEST(Ceils, LimitLengthOnlyShortens) {
  CCeils s(CDPoint(0, 0), CDPoint(1000, 0), 1, 0);
  s.LimitLengthTo(CFPoint(1500, 0));
  EXPECT_EQ(s.GetLength(), 1000.0f);
  s.LimitLengthTo(CFPoint(600, 0));
  EXPECT_EQ(s.GetLength(), 600.0f);
  EXPECT_EQ(s.GetEnd().x, 1000.0f);  // the points stay
}

// 13 logical units are 65 mm at zoom 100: strictly inside in x and y snaps.
TEST(Ceils, SnapToEndPoint) {
  const CTransfer transfer;
  const CCeils s(CDPoint(0, 0), CDPoint(1000, 0), 1, 0);
  const struct {
    float x, y;
    bool snaps;
    float toX;
  } cases[] = {
      {30, -30, true, 0},    {64, 64, true, 0},       {65, 0, false, 65},
      {980, 10, true, 1000}, {1000, 65, false, 1000}, {500, 0, false, 500},
  };
  for (const auto& c : cases) {
    CFPoint p(c.x, c.y);
    EXPECT_EQ(s.SnapToEndPoint(p, transfer), c.snaps) << c.x << "," << c.y;
    EXPECT_EQ(p.x, c.toX);
    if (c.snaps) {
      EXPECT_EQ(p.y, 0.0f);
    }
  }
}

TEST(Ceils, RecordBytesAndRoundTrip) {
  CCeils s(CDPoint(10, 20, 0), CDPoint(10, 620), 3, 0x0102);
  s.SetState(4);
  const QByteArray bytes = Store(s);
  Bytes expected;
  expected.Byte(3).Word(0x0102).Point(10, 20, 0, 9).Point(10, 620, 1, 9);
  EXPECT_EQ(bytes, expected.Data());

  CCeils back;
  ASSERT_TRUE(Load(back, bytes));
  EXPECT_EQ(back.GetKind(), 3);
  EXPECT_EQ(back.GetNumber(), 0x0102);
  EXPECT_EQ(back.GetStart().flag, 0);
  EXPECT_EQ(back.GetLength(), 600.0f);
  EXPECT_EQ(back.GetState(), 1);
}

TEST(HangersGraphic, SymbolIsAnXAcrossTheLine) {
  // A vertical line: the arms reach 40 mm along and 40 mm across.
  const CHangersGraphic mark(CDPoint(0, 0), CDPoint(0, 2000), CDPoint(0, 1000));
  const CDPoint a = mark.GetSymbolStart();
  const CDPoint b = mark.GetSymbolEnd();
  EXPECT_EQ(std::abs(a.x), 40.0f);
  EXPECT_EQ(std::abs(b.x), 40.0f);
  EXPECT_NE(a.x, b.x);
  EXPECT_EQ(a.y + b.y, 2000.0f);
  EXPECT_NEAR(mark.GetSymbolLength(), 113.137, 0.01);

  CFPoint p(1010, 0);
  const CTransfer transfer;
  EXPECT_FALSE(mark.SnapToPosition(p, transfer));
  p = CFPoint(20, 990);
  EXPECT_TRUE(mark.SnapToPosition(p, transfer));
  EXPECT_EQ(p.y, 1000.0f);
}

// The X is drawn with the painter's pen: its centre is inked, the space
// between two arms is not.
TEST(HangersGraphic, DrawsAnXWithTheCurrentPen) {
  const CHangersGraphic mark(CDPoint(0, 0), CDPoint(0, 2000), CDPoint(0, 1000));
  QImage image(100, 100, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Zoom 500: one logical unit per millimetre; the offset brings the mark's
  // centre to logical (0, 0), which lands on pixel (50, 50) at half a pixel
  // per logical unit. The arms reach 40 mm, 20 pixels, each way.
  CTransfer transfer;
  transfer.SetZoom(500);
  transfer.SetOffset(CDPoint(0, -1000));
  CDrawContext::MapLogicalToDevice(painter, 0.5, QPointF(-100, 100));
  painter.setPen(QPen(Qt::black, 8));
  CDrawContext dc(painter, false);
  mark.Draw(dc, transfer);
  painter.end();
  EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));        // the crossing
  EXPECT_EQ(image.pixel(50, 35), qRgb(255, 255, 255));  // between the upper arms
  EXPECT_EQ(image.pixel(35, 50), qRgb(255, 255, 255));  // between the left arms
  EXPECT_EQ(image.pixel(36, 36), qRgb(0, 0, 0));        // on an arm
}

}  // namespace
