#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <utility>
#include <vector>

#include "geometry/drawcontext.h"
#include "geometry/polyshape.h"
#include "geometry/roofshape.h"
#include "geometry/transfer.h"
#include "paintcanvas.h"

namespace {

using Corners = std::vector<std::pair<float, float>>;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 127, 0);
const QColor kRoofFill(232, 232, 232);
const QColor kBrush(0, 0, 255);
const QColor kPen(255, 0, 255);

template <class Shape>
Shape Make(const Corners& corners, int kind = CPolyShape::Polygonal) {
  Shape shape;
  for (const auto& [x, y] : corners) shape.GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  shape.SetKind(kind);
  return shape;
}

const Corners kSquare = {{50, 50}, {50, 350}, {350, 350}, {350, 50}};

// The context's pen and brush are set on the painter, so the test sees where
// the outline uses them.
class Canvas : public PaintCanvas {
 public:
  Canvas() : PaintCanvas(kPen) { painter.setBrush(QBrush(kBrush)); }
};

}  // namespace

TEST(PolyShapeDraw, NormalModeFillsAndOutlines) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  EXPECT_FALSE(dc.IsPrinting());
  auto roof = Make<CRoofShape>(kSquare);
  for (auto& c : roof.GetPointList()) c->flag = 0;
  roof.Draw(dc, CPolyShape::NormalMode, canvas.transfer);
  EXPECT_EQ(canvas.painter.pen().color(), kPen);  // restored
  EXPECT_EQ(canvas.painter.brush().color(), kBrush);
  EXPECT_EQ(canvas.At(200, 200), kRoofFill);
  EXPECT_EQ(canvas.At(50, 200), kBlack);
  EXPECT_EQ(canvas.At(200, 350), kBlack);
  EXPECT_EQ(canvas.At(350, 100), kBlack);
  EXPECT_EQ(canvas.At(200, 50), kBlack);  // the closing wall
  EXPECT_EQ(canvas.At(20, 200), kWhite);
}

TEST(PolyShapeDraw, PrintedOutlinesAreNotFilled) {
  Canvas canvas;
  CDrawContext dc(canvas.painter, true);
  Make<CRoofShape>(kSquare).Draw(dc, CPolyShape::NormalMode, canvas.transfer);
  EXPECT_EQ(canvas.At(200, 200), kWhite);
  EXPECT_EQ(canvas.At(50, 200), kBlack);
}

TEST(PolyShapeDraw, EditModeShowsHandlesAndTheSelection) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  auto shape = Make<CPolyShape>(kSquare);
  for (auto& c : shape.GetPointList()) c->flag = 0;
  CFPoint corner(50, 50);
  shape.SelectCornerNear(corner, 1.0);
  shape.Draw(dc, CPolyShape::EditMode, canvas.transfer, kRoofFill);

  EXPECT_EQ(canvas.At(200, 200), kWhite);  // no fill while editing
  // Handles reach 13 units around each corner and are filled with the
  // context's brush; the selected corner's is outlined red, others with the
  // context's pen.
  EXPECT_EQ(canvas.At(40, 60), kBrush);
  EXPECT_TRUE(canvas.Near(37, 60, kRed));
  EXPECT_TRUE(canvas.Near(337, 340, kPen));
  EXPECT_FALSE(canvas.Near(337, 340, kRed));

  // Selecting a wall draws it red; the other walls stay black.
  Canvas second;
  CDrawContext dc2(second.painter);
  shape.SelectWallAt(CFPoint(200, 352), 5.0);  // the top wall
  shape.Draw(dc2, CPolyShape::EditMode, second.transfer, kRoofFill);
  EXPECT_EQ(second.At(200, 350), kRed);
  EXPECT_EQ(second.At(50, 200), kBlack);
  EXPECT_EQ(second.At(200, 50), kBlack);
  EXPECT_TRUE(second.Near(37, 60, kPen));  // no corner selected any more
}

TEST(PolyShapeDraw, PerimeterMarkersLieInsideFlaggedWalls) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  auto roof = Make<CRoofShape>(kSquare);
  for (auto& c : roof.GetPointList()) c->flag = 0;
  roof.GetPointList().GetAt(0)->flag = 1;  // the left wall, (50,50) up to (50,350)
  roof.GetPointList().GetAt(3)->flag = 1;  // the closing wall, (350,50) to (50,50)
  roof.Draw(dc, CPolyShape::NormalMode, canvas.transfer);
  EXPECT_EQ(canvas.At(70, 200), kGreen);
  EXPECT_EQ(canvas.At(200, 70), kGreen);
  EXPECT_EQ(canvas.At(200, 330), kRoofFill);  // top wall not flagged
  EXPECT_EQ(canvas.At(330, 200), kRoofFill);
}

TEST(PolyShapeDraw, OutlineBeingDrawnEndsAtTheTrackingPoint) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  auto shape = Make<CPolyShape>({{50, 50}, {50, 350}, {350, 350}});
  for (auto& c : shape.GetPointList()) c->flag = 0;
  shape.SetTrackingPoint(CFPoint(350, 50));
  shape.Draw(dc, CPolyShape::DrawingMode, canvas.transfer, kRoofFill);
  EXPECT_EQ(canvas.At(200, 50), kBlack);   // first corner to the tracking point
  EXPECT_EQ(canvas.At(200, 200), kWhite);  // no closing wall, no fill
  // Its marker is always shown, on the side the wall's direction gives:
  // left to right puts it below.
  EXPECT_EQ(canvas.At(200, 30), kGreen);

  // A rectangle being dragged is closed as usual.
  Canvas second;
  CDrawContext dc2(second.painter);
  shape.SetKind(CPolyShape::Rectangular);
  shape.Draw(dc2, CPolyShape::DrawingMode, second.transfer, kRoofFill);
  EXPECT_EQ(second.At(200, 200), kBlack);
  EXPECT_EQ(second.At(200, 50), kWhite);
}

TEST(PolyShapeDraw, EmptyOutlineDrawsNothing) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  CPolyShape().Draw(dc, CPolyShape::NormalMode, canvas.transfer, kRoofFill);
  EXPECT_TRUE(CPolyShape().GetInvalidRect(canvas.transfer, dc).isEmpty());
  EXPECT_EQ(canvas.At(200, 200), kWhite);
}

TEST(PolyShapeDraw, InvalidRectCoversTheOutlineInDevicePixels) {
  Canvas canvas;
  CDrawContext dc(canvas.painter);
  const QRect r = Make<CPolyShape>(kSquare).GetInvalidRect(canvas.transfer, dc);
  // Logical 49..351 (the 1 mm margin) is device 49..351 with y turned, plus 10.
  EXPECT_EQ(r, QRect(QPoint(39, 39), QPoint(361, 361)));
}
