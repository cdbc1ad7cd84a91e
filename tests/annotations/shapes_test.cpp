// Annotation shapes: the factory, line weights, bounds, drawing under the
// not-xor raster operation, arrow heads, distances and selection marks.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <limits>

#include "annotations/paintbase.h"
#include "annotations/paintcircle.h"
#include "annotations/paintline.h"
#include "annotations/paintpolygon.h"
#include "annotations/paintrect.h"
#include "annotations/painttext.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "paintcanvas.h"

namespace {

// Background colour of every check: NonWhitePixels counts any pixel that differs from it, so a
// canvas only counts as clear when every pixel equals this exactly.
const QColor kWhite(255, 255, 255);

// Builds a ready shape from the factory, which gives nullptr for kinds outside 1 to 8, so only
// valid kinds may be passed here. Text shapes get the string "Note", which the text tests measure
// with MeasurePixels. RecalcBounds runs last, after the points and text are in place.
std::unique_ptr<CPaintBase> Shape(int kind, std::vector<CDPoint> points, int width = 1,
                                  uint32_t colour = 0) {
  auto shape = CPaintBase::Create(kind);
  shape->Points() = std::move(points);
  shape->SetPenWidth(width);
  shape->SetColor(colour);
  if (kind == CPaintBase::kText) static_cast<CPaintText&>(*shape).SetText("Note");
  shape->RecalcBounds();
  return shape;
}

// Points of every kind that fit on the 400-pixel canvas (1 mm = 1 pixel).
std::vector<CDPoint> PointsOf(int kind) {
  // The circle takes a centre and a rim point, here a radius of 100 that spans 100 to 300. A text
  // takes one anchor, and the polygon three vertices. Lines, arrows and boxes take two opposite
  // corners.
  switch (kind) {
    case CPaintBase::kCircle:
      return {CDPoint(200, 200), CDPoint(300, 200)};
    case CPaintBase::kText:
      return {CDPoint(100, 300)};
    case CPaintBase::kPolygon:
      return {CDPoint(50, 50), CDPoint(350, 80), CDPoint(200, 350)};
    default:
      return {CDPoint(60, 70), CDPoint(330, 320)};
  }
}

// Visits every pixel, so the cost grows with the canvas area. Read the image only after the
// painter has ended.
int NonWhitePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != kWhite) ++n;
  return n;
}

// The false flag marks screen drawing; the printing test passes true to the same constructor. The
// canvas's own transfer maps millimetres to pixels.
void DrawOn(PaintCanvas& canvas, CPaintBase& shape) {
  CDrawContext dc(canvas.painter, false);
  shape.Draw(dc, canvas.transfer);
}

}  // namespace

// Kinds 0 and 9 bracket the valid range 1 to 8 and must give nullptr. Every valid kind starts
// finished, with no points, pen width 1, colour 0 and normal state.
TEST(PaintBase, CreateMakesEachKindFinishedWithoutPointsAndNothingElse) {
  for (int kind = 0; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    auto shape = CPaintBase::Create(kind);
    if (kind < 1 || kind > 8) {
      EXPECT_EQ(shape, nullptr);
      continue;
    }
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetKind(), kind);
    EXPECT_EQ(shape->GetMode(), CPaintBase::kModeFinished);
    EXPECT_TRUE(shape->Points().empty());
    EXPECT_EQ(shape->GetPenWidth(), 1);
    EXPECT_EQ(shape->GetColor(), 0u);
    EXPECT_EQ(shape->GetDrawState(), CPaintBase::kNormal);
  }
}

// Weights map to pen widths as 1→1, 2→4 and 3→7, and the out-of-range weights 0 and 4 leave width
// 1. A change counts only for a valid weight whose width differs from the current one: weight 2 at
// width 4 is no change, at width 1 it is.
TEST(PaintBase, LineWeightsGiveTheirPenWidthsAndOnlyRealChangesCount) {
  struct Case {
    int weight;
    int width;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 4}, Case{3, 7}, Case{4, 1}}) {
    SCOPED_TRACE(c.weight);
    CPaintLine line;
    line.SetLineWeight(c.weight);
    EXPECT_EQ(line.GetPenWidth(), c.width);
    for (int current : {1, 4, 7}) {
      line.SetPenWidth(current);
      const bool valid = c.weight >= 1 && c.weight <= 3;
      EXPECT_EQ(line.IsLineWeightChange(c.weight), valid && c.width != current) << current;
    }
  }
}

// Arguments one and two are an x pair and three and four a y pair, each taken in either order: (5,
// 1, -2, -8) gives x 1..5 and y -8..-2.
TEST(PaintBase, SetBoundsOrdersEachPair) {
  CPaintLine line;
  line.SetBounds(5, 1, -2, -8);
  EXPECT_EQ(line.MinX(), 1);
  EXPECT_EQ(line.MaxX(), 5);
  EXPECT_EQ(line.MinY(), -8);
  EXPECT_EQ(line.MaxY(), -2);
}

// At every width the first pass must leave more than 50 non-white pixels. The second pass must
// restore every pixel to white.
TEST(PaintBase, EveryStrokedKindDrawnTwiceLeavesWhite) {
  for (int kind = 1; kind <= 8; ++kind) {
    if (kind == CPaintBase::kText) continue;  // a text is not erased by drawing it again
    for (int width : {1, 4, 7}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " width " << width);
      PaintCanvas canvas(Qt::black);
      auto shape = Shape(kind, PointsOf(kind), width, 0x0000FF);
      DrawOn(canvas, *shape);
      // A deep copy is needed because the second pass paints over the same image.
      const QImage once = canvas.image.copy();
      DrawOn(canvas, *shape);
      // Ends the painter so that all painting has reached the image before the pixels are counted.
      canvas.painter.end();
      EXPECT_GT(NonWhitePixels(once), 50);
      EXPECT_EQ(NonWhitePixels(canvas.image), 0);
    }
  }
}

// One pass of width 7 along y = 200 must cover pixel (200, 200) entirely in the stored colour,
// with no blending against the white.
TEST(PaintBase, AShapeOnWhiteShowsInItsOwnColour) {
  PaintCanvas canvas(Qt::black);
  auto line = Shape(CPaintBase::kLine, {CDPoint(50, 200), CDPoint(350, 200)}, 7, 0x0000FF);
  DrawOn(canvas, *line);
  EXPECT_EQ(canvas.At(200, 200), QColor(255, 0, 0));  // 0x00BBGGRR: red
}

TEST(PaintBase, SelectedDrawsBodyAndMarkMarkOnlyDrawsTheMarkAndGoesBackToNormal) {
  // The mark of a rectangle sits at its first corner (60, 70); the body runs
  // along its sides, away from the mark at (200, 320).
  for (int state : {CPaintBase::kSelected, CPaintBase::kMarkOnly}) {
    SCOPED_TRACE(state);
    PaintCanvas canvas(Qt::black);
    auto rect = Shape(CPaintBase::kRect, PointsOf(CPaintBase::kRect));
    rect->SetDrawState(state);
    DrawOn(canvas, *rect);
    // The probe lies 10 pixels right of the first corner (60, 70), on the mark's frame.
    EXPECT_TRUE(canvas.Near(70, 70, Qt::black));  // the mark's right side
    EXPECT_EQ(canvas.Near(200, 320, Qt::black), state == CPaintBase::kSelected);
    // One Draw in mark-only state is enough to drop the shape back to normal; selected stays
    // selected.
    EXPECT_EQ(rect->GetDrawState(),
              state == CPaintBase::kMarkOnly ? CPaintBase::kNormal : CPaintBase::kSelected);
  }
}

// Unlike screen drawing, two printed passes do not cancel: colour 0 stays black after both.
TEST(PaintBase, PrintersGetPlainStrokes) {
  PaintCanvas canvas(Qt::black);
  auto line = Shape(CPaintBase::kLine, {CDPoint(50, 200), CDPoint(350, 200)}, 4);
  CDrawContext printing(canvas.painter, true);
  line->Draw(printing, canvas.transfer);
  line->Draw(printing, canvas.transfer);
  EXPECT_EQ(canvas.At(200, 200), QColor(0, 0, 0));
}

// A 60 mm arrow gets no head, while 100 and 250 mm arrows do. A double arrow gets a head at each
// end only at 250 mm, and a plain line never gets one.
TEST(PaintLine, ArrowHeadsNeedAHundredMillimetres) {
  struct Case {
    int kind;
    float length;
    bool headAtSecond;
    bool headAtFirst;
  };
  // Horizontal lines from (100, 200); a head's sides reach 50 mm across.
  for (const Case c :
       {Case{CPaintBase::kArrow, 60, false, false}, Case{CPaintBase::kArrow, 100, true, false},
        Case{CPaintBase::kArrow, 250, true, false},
        Case{CPaintBase::kDoubleArrow, 60, false, false},
        Case{CPaintBase::kDoubleArrow, 250, true, true},
        Case{CPaintBase::kLine, 250, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.length);
    PaintCanvas canvas(Qt::black);
    auto shape = Shape(c.kind, {CDPoint(100, 200), CDPoint(100 + c.length, 200)});
    DrawOn(canvas, *shape);
    // Truncated to a pixel column, since one millimetre is one pixel on this canvas.
    const int tip = static_cast<int>(100 + c.length);
    // Halfway along a side: 50 mm behind the tip, 25 mm off the line.
    EXPECT_EQ(canvas.Near(tip - 50, 225, Qt::black), c.headAtSecond);
    // A short line's second head would cover the same probe.
    if (c.length >= 200) {
      // The probe at x = 150 mirrors the second-end probe, 50 mm past the first end at x = 100.
      EXPECT_EQ(canvas.Near(150, 225, Qt::black), c.headAtFirst);
    }
  }
}

// Coincident ends give no direction, so no head. For (300, 0) toward (0, 0) both back corners lie
// 100 back from the first point, at x = 200, and 100 apart, 50 on either side of the line.
TEST(PaintLine, HeadPointsOfADiagonalAndOfEqualEnds) {
  CFPoint left;
  CFPoint right;
  EXPECT_FALSE(CPaintLine::HeadPoints(CFPoint(10, 10), CFPoint(10, 10), &left, &right));
  ASSERT_TRUE(CPaintLine::HeadPoints(CFPoint(300, 0), CFPoint(0, 0), &left, &right));
  EXPECT_EQ(left.x, 200);
  EXPECT_EQ(right.x, 200);
  EXPECT_EQ(std::abs(left.y - right.y), 100);
}

// Boxes are found only from inside or on the border; 1 mm outside already gives kFar. A line
// measures to its segment: (50, 0) lies |50 + 2·0| / √5 = 10√5 from x + 2y = 0, and (200, -50)
// lies 100 from the end (100, -50). A circle measures to its rim from either side.
TEST(PaintShapes, DistancesByKind) {
  CTransfer transfer;
  const double far = CPaintBase::kFar;
  struct Case {
    int kind;
    CDPoint point;
    double distance;
  };
  // Boxes from (0, 0) to (100, -50); the circle at (0, 0) with radius 50.
  for (const Case& c : {
           Case{CPaintBase::kRect, CDPoint(10, -20), 10},
           Case{CPaintBase::kRect, CDPoint(100, -25), 0},    // on the border
           Case{CPaintBase::kRect, CDPoint(101, -25), far},  // 1 mm outside
           Case{CPaintBase::kRoundRect, CDPoint(50, -45), 5},
           Case{CPaintBase::kRoundRect, CDPoint(50, 1), far},
           Case{CPaintBase::kLine, CDPoint(50, 0), 10 * std::sqrt(5.0)},
           Case{CPaintBase::kLine, CDPoint(200, -50), 100},  // beyond the end
           Case{CPaintBase::kCircle, CDPoint(0, 0), 50},
           Case{CPaintBase::kCircle, CDPoint(30, 40), 0},
           Case{CPaintBase::kCircle, CDPoint(300, 0), 250},
       }) {
    SCOPED_TRACE(testing::Message() << c.kind << " (" << c.point.x << ", " << c.point.y << ")");
    // The circle's rim point (50, 0) gives it radius 50; every other kind spans the box.
    auto shape = c.kind == CPaintBase::kCircle ? Shape(c.kind, {CDPoint(0, 0), CDPoint(50, 0)})
                                               : Shape(c.kind, {CDPoint(0, 0), CDPoint(100, -50)});
    EXPECT_NEAR(shape->DistanceTo(c.point, 1.0, transfer), c.distance, 1e-4);
  }
}

// Lines, arrows and rectangles put the mark on the first point, and a rounded box at the first x
// and mid-height (200). A circle puts it a radius left of the centre, at (100, 200), and a text on
// its anchor.
TEST(PaintShapes, SelectionMarksSitWhereEachKindPutsThem) {
  // Zoom 500: a millimetre is a logical unit. The mark's frame passes 10
  // units right of its point.
  struct Case {
    int kind;
    std::vector<CDPoint> points;
    CDPoint mark;
  };
  const std::vector<CDPoint> box = {CDPoint(300, 100), CDPoint(100, 300)};
  for (const Case& c :
       {Case{CPaintBase::kLine, box, CDPoint(300, 100)},
        Case{CPaintBase::kArrow, box, CDPoint(300, 100)},
        Case{CPaintBase::kDoubleArrow, box, CDPoint(300, 100)},
        Case{CPaintBase::kRect, box, CDPoint(300, 100)},
        Case{CPaintBase::kRoundRect, box, CDPoint(300, 200)},
        Case{CPaintBase::kCircle, {CDPoint(200, 200), CDPoint(200, 300)}, CDPoint(100, 200)},
        Case{CPaintBase::kText, {CDPoint(100, 300)}, CDPoint(100, 300)}}) {
    SCOPED_TRACE(c.kind);
    PaintCanvas canvas(Qt::black);
    auto shape = Shape(c.kind, c.points);
    shape->SetDrawState(CPaintBase::kMarkOnly);
    DrawOn(canvas, *shape);
    // Probes 10 units on either side of the mark point, where the frame passes.
    EXPECT_TRUE(
        canvas.Near(static_cast<int>(c.mark.x) + 10, static_cast<int>(c.mark.y), Qt::black));
    EXPECT_TRUE(
        canvas.Near(static_cast<int>(c.mark.x) - 10, static_cast<int>(c.mark.y), Qt::black));
  }
}

// Each extent is halved, truncating toward zero, and keeps its direction's sign. 101 → 50 and 51 →
// 25, while backwards -101 → -50, not -51.
TEST(PaintRoundRect, CornersDrawnBackwardsAreNegative) {
  EXPECT_EQ(CPaintRoundRect::CornerEllipse(QPoint(0, 0), QPoint(101, 51)), QSize(50, 25));
  EXPECT_EQ(CPaintRoundRect::CornerEllipse(QPoint(101, 51), QPoint(0, 0)), QSize(-50, -25));
  EXPECT_EQ(CPaintRoundRect::CornerEllipse(QPoint(0, 51), QPoint(101, 0)), QSize(50, -25));
}

// The span from kMin to kMax is 4294967295, which does not fit in int. Halved and truncated it is
// 2147483647 = kMax, and backwards it is -kMax, so the result needs the difference taken in a
// wider type.
TEST(PaintRoundRect, CornersOfAnyTwoLogicalPoints) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(CPaintRoundRect::CornerEllipse(QPoint(kMin, kMin), QPoint(kMax, kMax)),
            QSize(kMax, kMax));
  EXPECT_EQ(CPaintRoundRect::CornerEllipse(QPoint(kMax, 0), QPoint(kMin, 0)), QSize(-kMax, 0));
}

TEST(PaintShapes, ShapesBeyondTheIntRangeOnScreenDrawAsFarAway) {
  // A damaged file, or annotations of a drawing far from the origin: the
  // logical points lie beyond the int range. Selected, so that the text's
  // box and every selection mark are drawn too.
  const double far = 1e12;
  const struct {
    int kind;
    std::vector<CDPoint> points;
  } cases[] = {
      {CPaintBase::kRoundRect, {CDPoint(-far, -far), CDPoint(far, far)}},
      {CPaintBase::kRoundRect, {CDPoint(far, far), CDPoint(2 * far, 3 * far)}},
      {CPaintBase::kText, {CDPoint(far, -far)}},
      {CPaintBase::kText, {CDPoint(-far, far)}},
      {CPaintBase::kRect, {CDPoint(-far, far), CDPoint(far, -far)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    PaintCanvas canvas(Qt::black);
    auto shape = Shape(c.kind, c.points);
    shape->SetDrawState(CPaintBase::kSelected);
    DrawOn(canvas, *shape);
    canvas.painter.end();
    // Nothing may appear on the canvas, though every point lies 1e12 units out.
    EXPECT_EQ(NonWhitePixels(canvas.image), 0);
    if (c.kind == CPaintBase::kText) {
      // At 1e-9 pixels per unit the box, whose width grows as pixel width divided by that factor,
      // is enormous and must still be a valid QRect.
      const QRect box = static_cast<CPaintText&>(*shape).GetTextRect(1e-9, canvas.transfer);
      EXPECT_TRUE(box.isValid());
    }
  }
}

// A polygon is measured to its nearest vertex: (97, -96) lies √(3² + 4²) = 5 from vertex 2, which
// becomes current. An empty polygon is kFar.
TEST(PaintPolygon, FoundByItsNearestVertexWhichBecomesCurrent) {
  CTransfer transfer;
  auto polygon = Shape(CPaintBase::kPolygon, {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, -100)});
  auto& p = static_cast<CPaintPolygon&>(*polygon);
  EXPECT_DOUBLE_EQ(p.DistanceTo(CDPoint(97, -96), 1.0, transfer), 5.0);
  EXPECT_EQ(p.GetCurrentVertex(), 2);
  EXPECT_EQ(CPaintPolygon().DistanceTo(CDPoint(0, 0), 1.0, transfer), CPaintBase::kFar);
}

// Moves are clamped to x ≥ 0 and y ≤ 0. A whole move of (-30, 20) is cut to (-10, 5), because min
// x is 10 and max y is -5. This keeps the shape's form: (10,-10), (50,-40), (30,-5) become (0,-5),
// (40,-35), (20,0).
TEST(PaintPolygon, MovesStayInsideThePlanQuadrant) {
  auto polygon = Shape(CPaintBase::kPolygon, {CDPoint(10, -10), CDPoint(50, -40), CDPoint(30, -5)});
  auto& p = static_cast<CPaintPolygon&>(*polygon);
  // Moved whole: the leftmost vertex stops at x = 0, the topmost at y = 0.
  p.SetMode(CPaintBase::kModeMoving);
  p.Offset(CDPoint(-30, 20));
  EXPECT_EQ(p.Points()[0].x, 0);
  EXPECT_EQ(p.Points()[2].y, 0);
  EXPECT_EQ(p.Points()[1].x, 40);
  EXPECT_EQ(p.Points()[1].y, -35);
  // One vertex dragged past y = 0 lands on it; the others stay.
  p.SetMode(CPaintBase::kModeMovingPoint);
  p.SetCurrentVertex(1);
  p.Offset(CDPoint(-100, 100));
  EXPECT_EQ(p.Points()[1].x, 0);
  EXPECT_EQ(p.Points()[1].y, 0);
  EXPECT_EQ(p.Points()[0].x, 0);
  EXPECT_EQ(p.Points()[2].x, 20);
}

// The same large move that a polygon would clamp is applied in full to these kinds.
TEST(PaintPolygon, OtherKindsCrossTheAxesFreely) {
  for (int kind : {CPaintBase::kLine, CPaintBase::kRect, CPaintBase::kCircle, CPaintBase::kText}) {
    SCOPED_TRACE(kind);
    auto shape = Shape(kind, PointsOf(kind));
    const float x = shape->Points()[0].x;
    shape->SetMode(CPaintBase::kModeMoving);
    shape->Offset(CDPoint(-1000, 1000));
    EXPECT_EQ(shape->Points()[0].x, x - 1000);
  }
}

// Probes sit at the side midpoints. Finished draws sides 0-1, 1-2 and 2-3 but never the closing
// side 3-0. Creating draws only the last side. Dragging draws only the sides that touch the
// current vertex: vertex 1 has two, and vertices 0 and 3 one each.
TEST(PaintPolygon, DrawsOnlyTheSidesItIsBuiltOrDraggedBy) {
  const std::vector<CDPoint> pts = {CDPoint(50, 50), CDPoint(350, 50), CDPoint(350, 350),
                                    CDPoint(50, 350)};
  struct Case {
    int mode;
    int current;
    bool first, second, third;  // sides 0-1, 1-2, 2-3
  };
  for (const Case c : {Case{CPaintBase::kModeFinished, -1, true, true, true},
                       Case{CPaintBase::kModeCreating, -1, false, false, true},
                       Case{CPaintBase::kModeMovingPoint, 0, true, false, false},
                       Case{CPaintBase::kModeMovingPoint, 3, false, false, true},
                       Case{CPaintBase::kModeMovingPoint, 1, true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.current);
    PaintCanvas canvas(Qt::black);
    auto polygon = Shape(CPaintBase::kPolygon, pts);
    polygon->SetMode(c.mode);
    static_cast<CPaintPolygon&>(*polygon).SetCurrentVertex(c.current);
    DrawOn(canvas, *polygon);
    EXPECT_EQ(canvas.Near(200, 50, Qt::black), c.first);
    EXPECT_EQ(canvas.Near(350, 200, Qt::black), c.second);
    EXPECT_EQ(canvas.Near(200, 350, Qt::black), c.third);
    EXPECT_FALSE(canvas.Near(50, 200, Qt::black));  // never closed
  }
}

TEST(PaintText, KeepsItsPixelSizeAtEveryZoomAndIsFoundOnlyInItsBox) {
  auto text = Shape(CPaintBase::kText, {CDPoint(100, 300)});
  const QSize pixels = CPaintText::MeasurePixels("Note");
  CTransfer transfer;  // zoom 100: 0.2 logical units per mm
  for (double pixelsPerLogical : {1.0, 0.5}) {
    const QRect box = static_cast<CPaintText&>(*text).GetTextRect(pixelsPerLogical, transfer);
    // The box width in logical units is the pixel width divided by pixels per unit, so at 0.5 it
    // is twice as wide; 1.5 allows for rounding.
    EXPECT_NEAR(box.width(), pixels.width() / pixelsPerLogical, 1.5);
  }
  // At zoom 500 and one pixel per unit the box is the text's pixel size in mm.
  transfer.SetZoom(500);
  // The box runs from the anchor (100, 300) toward larger x and smaller y. Points left of it,
  // below it in y, or past its pixel width are kFar.
  EXPECT_LT(text->DistanceTo(CDPoint(101, 299), 1.0, transfer), CPaintBase::kFar);
  EXPECT_EQ(text->DistanceTo(CDPoint(99, 299), 1.0, transfer), CPaintBase::kFar);
  EXPECT_EQ(text->DistanceTo(CDPoint(101, 301), 1.0, transfer), CPaintBase::kFar);
  EXPECT_EQ(text->DistanceTo(CDPoint(101 + pixels.width(), 299), 1.0, transfer), CPaintBase::kFar);
}

TEST(PaintText, DrawsOnAnOpaqueWhiteBoxInItsColour) {
  PaintCanvas canvas(Qt::black);
  // A green fill shows where the text's box does not paint.
  canvas.image.fill(QColor(0, 255, 0));
  auto text = Shape(CPaintBase::kText, {CDPoint(100, 300)}, 1, 0x0000FF);
  DrawOn(canvas, *text);
  const QSize pixels = CPaintText::MeasurePixels("Note");
  canvas.painter.end();
  int white = 0;
  int red = 0;
  // The anchor (100, 300) lands at pixel (100, 100), so the text's pixel box starts there.
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const QColor c = canvas.image.pixelColor(100 + x, 100 + y);
      if (c == kWhite) ++white;
      // Loose bounds admit red pixels softened by antialiasing.
      if (c.red() > 200 && c.green() < 80) ++red;
    }
  // More than half of the box must be opaque white, and at least one pixel must show the 0x0000FF
  // colour as red.
  EXPECT_GT(white, pixels.width() * pixels.height() / 2);
  EXPECT_GT(red, 0);
}
