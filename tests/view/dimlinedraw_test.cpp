#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "document/dimline.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "paintcanvas.h"
#include "view/dimlinedrawing.h"

namespace {

constexpr int kSize = PaintCanvas::kSize;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kPen(255, 0, 255);

// The painter holds a magenta pen, so the test sees where the line uses the
// pen it is given.
class Canvas : public PaintCanvas {
 public:
  Canvas() : PaintCanvas(kPen) {}
  // How many of the rows from y1 to y2 show `colour` at x, allowing a pixel
  // of slack across the run but none along it.
  int CountAlong(int x, int y1, int y2, const QColor& colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      bool found = false;
      for (int dx = -1; dx <= 1; ++dx) found = found || At(x + dx, y) == colour;
      n += found ? 1 : 0;
    }
    return n;
  }
};

// Measured from (100, 300) to (300, 300), drawn 100 below: the drawn line
// runs from (100, 200) to (300, 200) and its text stands above it, between
// x 150 and 250 or so and y 210 to 260.
CDimLine Horizontal(int offsetTimesTen = 1000) {
  return CDimLine(CDPoint(100, 300), CDPoint(300, 300), CDPoint(100, 300), CDPoint(300, 300),
                  offsetTimesTen, CDimLine::Aligned);
}

}  // namespace

TEST(DimLineDraw, LineUsesTheCurrentPenAndEndsInMarks) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CDimLine line = Horizontal();
  line.SetSideLineStyle(CDimLine::NoSideLines);
  DrawDimLine(line, dc, canvas.transfer, false);
  EXPECT_EQ(canvas.painter.pen().color(), kPen);  // restored
  EXPECT_TRUE(canvas.Near(120, 200, kPen));
  EXPECT_TRUE(canvas.Near(280, 200, kPen));
  // End marks: a stroke across the line and one turned by 45 degrees, at
  // both ends; 10 logical units long on either side.
  for (int x : {100, 300}) {
    EXPECT_TRUE(canvas.Near(x, 194, kPen)) << x;
    EXPECT_TRUE(canvas.Near(x, 206, kPen)) << x;
    EXPECT_TRUE(canvas.Near(x + 5, 205, kPen)) << x;
    EXPECT_TRUE(canvas.Near(x - 5, 195, kPen)) << x;
  }
  // Nothing at the measured points and no side lines.
  EXPECT_EQ(canvas.At(100, 250), kWhite);
  EXPECT_EQ(canvas.At(200, 300), kWhite);
  EXPECT_EQ(canvas.At(200, 150), kWhite);
}

TEST(DimLineDraw, HighlightDrawsRed) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  DrawDimLine(Horizontal(), dc, canvas.transfer, true);
  EXPECT_EQ(canvas.painter.pen().color(), kPen);
  EXPECT_TRUE(canvas.Near(120, 200, kRed));
  EXPECT_FALSE(canvas.Near(120, 200, kPen));
  EXPECT_TRUE(canvas.Near(100, 194, kRed));
}

TEST(DimLineDraw, SideLinesFollowTheStyle) {
  struct Case {
    uint8_t style;
    bool some;
    bool all;
  } cases[] = {
      {CDimLine::NoSideLines, false, false},
      {CDimLine::SolidSideLines, true, true},
      {CDimLine::DashedSideLines, true, false},  // dotted: gaps between the dots
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.style));
    Canvas canvas;
    CDrawContext dc(canvas.painter);
    CDimLine line = Horizontal();
    line.SetSideLineStyle(c.style);
    DrawDimLine(line, dc, canvas.transfer, false);
    // Side lines run from the measured points (y 300) to the drawn line.
    for (int x : {100, 300}) {
      const int black = canvas.CountAlong(x, 220, 290, kBlack);
      EXPECT_EQ(black > 0, c.some) << x;
      EXPECT_EQ(black == 71, c.all) << x;
    }
  }
}

TEST(DimLineDraw, LineWithoutOffsetRunsThroughItsPoints) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CDimLine line(CDPoint(100, 100), CDPoint(100, 300), CDPoint(100, 100), CDPoint(100, 300), 0,
                CDimLine::Aligned);
  DrawDimLine(line, dc, canvas.transfer, false);
  EXPECT_TRUE(canvas.Near(100, 130, kPen));
  EXPECT_TRUE(canvas.Near(100, 270, kPen));
  EXPECT_TRUE(canvas.Near(94, 100, kPen));  // end mark across the vertical line
  EXPECT_EQ(canvas.At(300, 200), kWhite);
}

TEST(DimLineDraw, HorizontalLineOfSlantedPoints) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CDimLine line(CDPoint(50, 300), CDPoint(350, 150), CDPoint(50, 300), CDPoint(350, 150), 2000,
                CDimLine::Horizontal);
  line.SetSideLineStyle(CDimLine::SolidSideLines);
  DrawDimLine(line, dc, canvas.transfer, false);
  // Drawn from (50, 100) to (350, 100); side lines from each measured point.
  EXPECT_TRUE(canvas.Near(80, 100, kPen));
  EXPECT_TRUE(canvas.Near(320, 100, kPen));
  EXPECT_TRUE(canvas.Near(50, 200, kBlack));
  EXPECT_TRUE(canvas.Near(350, 125, kBlack));
}

TEST(DimLineDraw, EveryPairOfPointsIsADimension) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CDimLine line = Horizontal(0);
  line.SetSideLineStyle(CDimLine::NoSideLines);
  line.GetPointList().AddTail(std::make_unique<CDPoint>(300, 50));
  DrawDimLine(line, dc, canvas.transfer, false);
  EXPECT_TRUE(canvas.Near(200, 300, kPen));
  EXPECT_TRUE(canvas.Near(300, 80, kPen));
  EXPECT_TRUE(canvas.Near(300, 220, kPen));
  EXPECT_TRUE(canvas.Near(306, 50, kPen));  // the final end mark
  EXPECT_EQ(canvas.At(200, 100), kWhite);   // no closing pair
}

TEST(DimLineDraw, LineWithoutPointsDrawsNothing) {
  for (int points : {0, 1}) {
    Canvas canvas;
    CDrawContext dc(canvas.painter);
    CDimLine line;
    if (points) line.GetPointList().AddTail(std::make_unique<CDPoint>(200, 200));
    DrawDimLine(line, dc, canvas.transfer, true);
    canvas.painter.end();
    QImage blank(kSize, kSize, QImage::Format_ARGB32);
    blank.fill(kWhite);
    EXPECT_EQ(canvas.image, blank) << points;
  }
}

TEST(DimLineDraw, TextMarginGrowsTheBoxOnEverySide) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CFPoint min(0, 0), max(100, 100);
  EXPECT_FALSE(InflateDimLineBoundsForText(min, max, nullptr, canvas.transfer));
  EXPECT_EQ(min, CFPoint(0, 0));
  EXPECT_EQ(max, CFPoint(100, 100));

  ASSERT_TRUE(InflateDimLineBoundsForText(min, max, &dc, canvas.transfer));
  const float margin = -min.x;
  // 20 logical units of gap plus a text height of a few dozen at zoom 500.
  EXPECT_GT(margin, 20.0f);
  EXPECT_LT(margin, 100.0f);
  EXPECT_EQ(margin, static_cast<float>(static_cast<int>(margin)));
  EXPECT_EQ(min, CFPoint(-margin, -margin));
  EXPECT_EQ(max, CFPoint(100 + margin, 100 + margin));

  // At a smaller zoom the same logical size covers more millimetres.
  canvas.transfer.SetZoom(100);
  CFPoint min2(0, 0), max2(0, 0);
  ASSERT_TRUE(InflateDimLineBoundsForText(min2, max2, &dc, canvas.transfer));
  EXPECT_GT(-min2.x, 4.0f * margin);
}
