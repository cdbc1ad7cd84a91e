// Pixel probes of a painted project: the room fill, the perimeter markers, the
// step dots, and what a printed page leaves out. One millimetre is one
// logical unit and half a pixel.
#include "view/drawingrenderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cstdint>
#include <string>

#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "geometry/roofshape.h"
#include "view/editcontext.h"
#include "view/viewport.h"
#include "viewscene.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kMarker(0, 127, 0);

class DrawingRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    viewport.SetPixelsPerLogical(0.5);
    viewport.SetClientSize(QSize(1000, 700));
    // Model (0, 0) at logical (200, -1200): 100 px right, 600 px down.
    CTransfer& t = doc.GetActiveSpace()->GetTransfer();
    t.SetZoom(500);
    t.SetOffset(CDPoint(200, -1200));
    doc.GetSettings().SetDrawingStep(100.0f, 100.0f);
    flagged = viewscene::AddRoom(doc, 0, 0, 1200, 800, true);
    viewscene::LayOut(doc, flagged);
    plain = viewscene::AddRoom(doc, 1400, 0, 600, 600, false);
    viewscene::LayOut(doc, plain);
    doc.SetActiveGridSystem(nullptr);
  }

  QImage Paint(bool printing, bool culling = true, uint16_t flags = 0xFF,
               const CEditContext* edit = nullptr) {
    QImage image(viewport.ClientSize(), QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    Render(painter, printing, culling, flags, edit);
    return image;
  }
  void Render(QPainter& painter, bool printing, bool culling, uint16_t flags,
              const CEditContext* edit) {
    painter.setTransform(viewport.LogicalToDeviceTransform());
    CDrawContext dc(painter, printing);
    const QRect visible = viewport.ClientLogicalRect().Normalized();
    if (culling) dc.SetVisibleRect(visible);
    CDrawingRenderer::Options options;
    options.drawFlags = flags;
    options.stepGrid = true;
    options.area = visible;
    options.edit = edit;
    CDrawingRenderer::Render(dc, doc, options);
  }
  QPoint Pixel(double x, double y) {
    const QPoint logical = doc.GetActiveSpace()->GetTransfer().WorldToLogical(CFPoint(x, y));
    return viewport.LogicalToDevice(logical).toPoint();
  }
  QColor At(const QImage& image, double x, double y) { return image.pixelColor(Pixel(x, y)); }
  // Whether `colour` lies within `reach` pixels of a model point.
  bool Near(const QImage& image, double x, double y, const QColor& colour, int reach) {
    const QPoint p = Pixel(x, y);
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dy = -reach; dy <= reach; ++dy)
        if (image.valid(p + QPoint(dx, dy)) && image.pixelColor(p + QPoint(dx, dy)) == colour)
          return true;
    return false;
  }

  CQuantoraDoc doc;
  CViewport viewport;
  CGridSystem* flagged = nullptr;
  CGridSystem* plain = nullptr;
};

TEST_F(DrawingRendererTest, RoomsAreFilledOnScreenOnly) {
  const QImage screen = Paint(false);
  EXPECT_EQ(At(screen, 450, 450), CRoofShape::kFillColour);
  EXPECT_EQ(At(screen, 1700, 150), CRoofShape::kFillColour);
  const QImage paper = Paint(true);
  EXPECT_EQ(At(paper, 450, 450), kWhite);
  // The walls are drawn on both.
  EXPECT_EQ(At(paper, 1700, 600), kBlack) << qPrintable(At(paper, 1700, 600).name());
}

TEST_F(DrawingRendererTest, PerimeterMarkerOnFlaggedWallsOnly) {
  const QImage image = Paint(false, true, 0x01);
  // 20 mm inside each wall of the flagged room: 10 pixels.
  EXPECT_TRUE(Near(image, 600, 780, kMarker, 3));
  EXPECT_TRUE(Near(image, 600, 20, kMarker, 3));
  EXPECT_TRUE(Near(image, 20, 400, kMarker, 3));
  EXPECT_TRUE(Near(image, 1180, 400, kMarker, 3));
  // None along the walls of the other room.
  for (auto [x, y] : {std::pair{1700.0, 580.0}, {1700.0, 20.0}, {1420.0, 300.0}, {1980.0, 300.0}})
    EXPECT_FALSE(Near(image, x, y, kMarker, 6)) << x << "," << y;
}

TEST_F(DrawingRendererTest, StepDotsAtTheStepSpacingAndNotOnPaper) {
  const QImage screen = Paint(false);
  // Above the rooms: a dot on every node of the 100 mm step (50 pixels
  // apart), white between.
  for (auto [x, y] : {std::pair{500.0, 900.0}, {600.0, 900.0}, {500.0, 1000.0}}) {
    EXPECT_EQ(At(screen, x, y), kBlack) << x << "," << y;
  }
  EXPECT_EQ(At(screen, 550, 900), kWhite);
  EXPECT_EQ(At(screen, 500, 950), kWhite);
  const QImage paper = Paint(true);
  EXPECT_EQ(At(paper, 500, 900), kWhite);
}

TEST_F(DrawingRendererTest, NoDotsWithoutAStepOrWhenTheyCrowd) {
  for (float step : {0.0f, -500.0f, 5.0f}) {
    SCOPED_TRACE(step);
    doc.GetSettings().SetDrawingStep(step, step);
    const QImage image = Paint(false);
    EXPECT_EQ(At(image, 500, 900), kWhite);
    EXPECT_EQ(At(image, 600, 1000), kWhite);
  }
}

TEST_F(DrawingRendererTest, SkippingWhatLiesOutsideChangesNoPixel) {
  // Scroll so that the rooms are half outside the window.
  viewport.ScrollTo(QPoint(1000, -300));
  EXPECT_EQ(Paint(false, true), Paint(false, false));
  viewport.ScrollTo(QPoint(0, 0));
  EXPECT_EQ(Paint(false, true), Paint(false, false));
}

// Dimension lines wholly outside the window are not drawn: a small window
// moved in steps of 5 pixels across the lines of both rooms (each line's
// text and end marks crossing each edge in turn, the text alone in view at
// some steps) shows the same pixels as when every line is drawn.
TEST_F(DrawingRendererTest, SkippingDimensionLinesOutsideChangesNoPixel) {
  viewscene::AddWallDimensions(doc, flagged);
  viewscene::AddWallDimensions(doc, plain);
  // And short lines through their points, whose texts stand clear of them
  // on either side and reach past their ends.
  const std::pair<CDPoint, CDPoint> shortLines[] = {
      {{600, -150}, {630, -150}}, {{700, -200}, {670, -200}}, {{-100, 400}, {-100, 430}},
      {{-150, 500}, {-150, 470}}, {{600, 950}, {640, 990}},   {{1300, 980}, {1270, 980}},
      {{2050, 300}, {2050, 330}},
  };
  for (const auto& [a, b] : shortLines)
    doc.GetActiveSpace()->GetDimLines().AddTail(
        std::make_unique<CDimLine>(a, b, a, b, 0, CDimLine::Aligned));
  // And a line drawn across the first room, far from its measured points.
  const CDPoint farA(300, 30000), farB(900, 30000);
  doc.GetActiveSpace()->GetDimLines().AddTail(
      std::make_unique<CDimLine>(farA, farB, farA, farB, 295000, CDimLine::Aligned));
  ASSERT_GE(doc.GetActiveSpace()->GetDimLines().GetCount(), 15u);
  viewport.SetClientSize(QSize(300, 200));
  const uint16_t flags = CDrawingRenderer::kDrawDimensions;
  struct Sweep {
    const char* across;
    QPoint from;
    QPoint step;
    int steps;
  };
  // Logical units, y up: the lines lie from x 0 to 2300 and from y -1400
  // to -200.
  const Sweep sweeps[] = {
      {"left to right, the bottom walls", QPoint(0, -1000), QPoint(10, 0), 190},
      {"left to right, the top walls", QPoint(0, -100), QPoint(10, 0), 190},
      {"top to bottom, the left walls", QPoint(0, 0), QPoint(0, -10), 150},
      {"top to bottom, the right walls", QPoint(1100, 0), QPoint(0, -10), 150},
      {"top to bottom, right of the rooms", QPoint(1800, 0), QPoint(0, -10), 150},
  };
  int drawn = 0;
  for (const Sweep& sweep : sweeps) {
    SCOPED_TRACE(sweep.across);
    for (int i = 0; i < sweep.steps; ++i) {
      viewport.ScrollTo(sweep.from + i * sweep.step);
      const QImage all = Paint(false, false, flags);
      ASSERT_EQ(Paint(false, true, flags), all) << "step " << i;
      drawn += all != Paint(false, false, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(drawn, 100);  // the lines were in view at many steps
}

// Where `image` differs from `expected`: how many pixels, and the first of
// them (row by row) with both colours; empty where they are the same.
std::string Difference(const QImage& image, const QImage& expected) {
  if (image.size() != expected.size()) return "the images differ in size";
  int count = 0;
  QPoint first;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != expected.pixel(x, y) && count++ == 0) first = QPoint(x, y);
  if (count == 0) return {};
  return std::to_string(count) + " pixel(s) differ, the first at (" + std::to_string(first.x()) +
         ", " + std::to_string(first.y()) +
         "): " + image.pixelColor(first).name(QColor::HexArgb).toStdString() +
         " where the recording has " +
         expected.pixelColor(first).name(QColor::HexArgb).toStdString();
}

// `picture` played onto a white image of `size`.
QImage Played(const QPicture& picture, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  painter.drawPicture(0, 0, picture);
  return image;
}

// The outline of the selected room or of the room being drawn lies over
// every room's outline and columns and under the grid of the last room, as
// it did when it was drawn whole once for each room of the plan: the
// picture is the one drawn with every drawing kept, as a recording keeps
// them (recorded, then played onto the same kind of image), pixel for
// pixel, with no text drawn so that fonts play no part. A third room lies
// between the others, over the first one's wall and touching the second,
// and comes last: its grid lies over the walls of either. At half a pixel a
// logical unit the handles at the corners are thinner than a pixel, drawn
// lighter than their colour and darker with every drawing; at two pixels
// every part of the outline is opaque.
TEST_F(DrawingRendererTest, ARoomSelectedIsPaintedAsBefore) {
  CGridSystem* between = viewscene::AddRoom(doc, 1100, 0, 300, 800, true);
  viewscene::AddColumn(*flagged, 300, 300, 500, 500);
  viewscene::LayOut(doc, between);
  viewscene::LayOut(doc, flagged);
  doc.SetActiveGridSystem(nullptr);
  const uint16_t flags = 0xFF & ~(CDrawingRenderer::kDrawCells | CDrawingRenderer::kDrawDimensions);
  struct Case {
    const char* what;
    CGridSystem* room;
    int mode;
    double pixelsPerLogical;
    QPoint scroll;
    QSize window;
  };
  const QSize window(1000, 700);
  const Case cases[] = {
      {"the first room selected", flagged, EditMode::kRoomSelected, 0.5, {0, 0}, window},
      {"the last room selected", between, EditMode::kRoomSelected, 0.5, {0, 0}, window},
      {"the middle room selected, scrolled",
       plain,
       EditMode::kRoomSelected,
       0.5,
       {900, -300},
       window},
      {"the first room being drawn", flagged, EditMode::kNewRoom, 0.5, {0, 0}, window},
      {"the first room selected, the others out of view",
       flagged,
       EditMode::kRoomSelected,
       0.5,
       {0, 0},
       QSize(300, 400)},
      {"zoomed in, the first room selected",
       flagged,
       EditMode::kRoomSelected,
       2.0,
       {1100, -300},
       window},
      {"zoomed in, the last room selected",
       between,
       EditMode::kRoomSelected,
       2.0,
       {1100, -300},
       window},
      // The column's corner just out of view: Qt plays the recorded wall of
      // no length drawn there (round capped) a few pixels wider than it
      // paints it.
      {"zoomed in, the first room being drawn",
       flagged,
       EditMode::kNewRoom,
       2.0,
       {0, -910},
       window},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CRoofShape& outline = k.room->GetRoofShape();
    outline.SelectWallAt(*outline.GetPointList().GetTail(), 1.0);
    outline.SetCurrentPoint(outline.GetPointList().begin());
    CEditContext edit;
    edit.SetMode(k.mode);
    edit.SetEditedShape(&outline);
    viewport.SetPixelsPerLogical(k.pixelsPerLogical);
    viewport.SetClientSize(k.window);
    viewport.ScrollTo(k.scroll);
    const QImage image = Paint(false, true, flags, &edit);
    QPicture recording;
    {
      QPainter painter(&recording);
      Render(painter, false, true, flags, &edit);
    }
    const std::string difference = Difference(image, Played(recording, k.window));
    EXPECT_TRUE(difference.empty()) << difference;
    EXPECT_NE(image, Paint(false, true, flags));  // the outline shows
    // What lies outside the window makes no difference.
    EXPECT_EQ(Paint(false, false, flags, &edit), image);
    outline.SelectWallAt(CFPoint(-1e6, -1e6), 1.0);
  }
}

// The handles thinner than a pixel are drawn once for each room; over a
// long run of rooms out of view, a window's picture stops changing long
// before the run ends. The picture equals the one drawn with every drawing
// kept (recorded, then played onto the same kind of image).
TEST_F(DrawingRendererTest, ASelectedRoomAmongThousandsOutOfViewIsPaintedAsWithEveryDrawing) {
  for (int i = 0; i < 1500; ++i)
    viewscene::AddRoom(doc, 100000 + 1000 * (i % 50), 1000 * (i / 50), 800, 800);
  doc.SetActiveGridSystem(nullptr);
  CRoofShape& outline = flagged->GetRoofShape();
  outline.SelectWallAt(*outline.GetPointList().GetTail(), 1.0);
  outline.SetCurrentPoint(outline.GetPointList().begin());
  CEditContext edit;
  edit.SetMode(EditMode::kRoomSelected);
  edit.SetEditedShape(&outline);
  const uint16_t flags = 0xFF & ~(CDrawingRenderer::kDrawCells | CDrawingRenderer::kDrawDimensions);
  const auto paint = [&](QPainter& painter) {
    painter.setTransform(viewport.LogicalToDeviceTransform());
    CDrawContext dc(painter, false);
    const QRect visible = viewport.ClientLogicalRect().Normalized();
    dc.SetVisibleRect(visible);
    CDrawingRenderer::Options options;
    options.drawFlags = flags;
    options.area = visible;
    options.edit = &edit;
    CDrawingRenderer::Render(dc, doc, options);
  };
  QImage direct(viewport.ClientSize(), QImage::Format_ARGB32_Premultiplied);
  direct.fill(kWhite);
  {
    QPainter painter(&direct);
    paint(painter);
  }
  QPicture recording;
  {
    QPainter painter(&recording);
    paint(painter);
  }
  QImage played(viewport.ClientSize(), QImage::Format_ARGB32_Premultiplied);
  played.fill(kWhite);
  {
    QPainter painter(&played);
    painter.drawPicture(0, 0, recording);
  }
  EXPECT_EQ(direct, played);
  QImage unselected(viewport.ClientSize(), QImage::Format_ARGB32_Premultiplied);
  unselected.fill(kWhite);
  {
    edit.SetEditedShape(nullptr);
    QPainter painter(&unselected);
    paint(painter);
  }
  EXPECT_NE(direct, unselected);
}

TEST_F(DrawingRendererTest, AnEmptySpaceIsWhiteButForTheDots) {
  CQuantoraDoc empty;
  empty.GetActiveSpace()->GetTransfer() = doc.GetActiveSpace()->GetTransfer();
  empty.GetSettings().SetDrawingStep(0.0f, 0.0f);
  QImage image(viewport.ClientSize(), QImage::Format_ARGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  painter.setTransform(viewport.LogicalToDeviceTransform());
  CDrawContext dc(painter, false);
  dc.SetVisibleRect(viewport.ClientLogicalRect().Normalized());
  CDrawingRenderer::Render(dc, empty, CDrawingRenderer::Options());
  painter.end();
  EXPECT_EQ(image.pixelColor(10, 10), kWhite);
  EXPECT_EQ(image.pixelColor(990, 690), kWhite);
}

}  // namespace
