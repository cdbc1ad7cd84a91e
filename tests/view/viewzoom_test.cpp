// Zoom and centring of the drawing view on a window of 1000 x 800 pixels at
// one pixel per logical unit.
#include "view/viewzoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/quantoradoc.h"
#include "view/editcontext.h"
#include "view/viewport.h"
#include "viewscene.h"

namespace {

class ViewZoomTest : public testing::Test {
 protected:
  void SetUp() override {
    viewport.SetPixelsPerLogical(1.0);
    viewport.SetClientSize(QSize(1000, 800));
  }
  CTransfer& Transfer() { return doc.GetActiveSpace()->GetTransfer(); }
  CViewZoom Zoom() { return CViewZoom(doc, viewport, &context); }
  int Snapshots() { return static_cast<int>(doc.GetUndoList().GetCount()); }
  // The logical point of a model point.
  QPoint Logical(double x, double y) { return Transfer().WorldToLogical(CFPoint(x, y)); }
  // A room without dimension lines, so that only the outline makes extents.
  void Room(double w, double h) {
    viewscene::AddRoom(doc, 0, 0, w, h);
    doc.SetActiveGridSystem(nullptr);
  }

  CQuantoraDoc doc;
  CViewport viewport;
  CEditContext context;
};

TEST_F(ViewZoomTest, ZoomStepsStayAtOneOrMore) {
  const struct {
    int from;
    bool in;
    int expected;
  } cases[] = {{10, false, 1}, {5, false, 1},    {15, false, 5},       {100, false, 90},
               {1, true, 11},  {100, true, 110}, {19995, true, 20000}, {20000, true, 20000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.in ? " in" : " out"));
    Transfer().SetZoom(c.from);
    c.in ? Zoom().ZoomIn() : Zoom().ZoomOut();
    EXPECT_EQ(Transfer().GetZoom(), c.expected);
  }
}

TEST_F(ViewZoomTest, ClampKeepsZoomBetweenOneAndTwentyThousand) {
  EXPECT_EQ(CViewZoom::ClampZoom(0.4), 1);
  EXPECT_EQ(CViewZoom::ClampZoom(-50), 1);
  EXPECT_EQ(CViewZoom::ClampZoom(NAN), 1);
  EXPECT_EQ(CViewZoom::ClampZoom(123.9), 123);
  EXPECT_EQ(CViewZoom::ClampZoom(1e12), 20000);
}

TEST_F(ViewZoomTest, ZoomAroundTheWindowCentreKeepsItsModelPoint) {
  const QPoint c = viewport.ClientCentre();
  const CDPoint before = Transfer().LogicalToWorld(c.x(), c.y());
  const int snapshots = Snapshots();
  Zoom().ZoomFromTo(250);
  EXPECT_EQ(Transfer().GetZoom(), 250);
  const QPoint c2 = viewport.ClientCentre();
  const CDPoint after = Transfer().LogicalToWorld(c2.x(), c2.y());
  EXPECT_NEAR(after.x, before.x, 3.0);
  EXPECT_NEAR(after.y, before.y, 3.0);
  // The scroll position went to the middle of the range and into the edit
  // context.
  EXPECT_EQ(viewport.ScrollPosition(), QPoint(16000, -16000));
  EXPECT_EQ(context.DrawingScroll(), viewport.ScrollPosition());
  EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(ViewZoomTest, RectangleFillsTheWindowWithItsTopLeftCorner) {
  const int snapshots = Snapshots();
  ASSERT_TRUE(Zoom().ZoomToRect(CFPoint(1000, 3000), CFPoint(3500, 1000)));
  // 1000 x 800 logical units show 5000 x 4000 mm at zoom 100.
  EXPECT_EQ(Transfer().GetZoom(), 200);
  const QPoint topLeft = Logical(1000, 3000);
  EXPECT_NEAR(topLeft.x(), viewport.ScrollPosition().x(), 1);
  EXPECT_NEAR(topLeft.y(), viewport.ScrollPosition().y(), 1);
  EXPECT_EQ(Snapshots(), snapshots + 1);
}

TEST_F(ViewZoomTest, RectangleOfNoSizeChangesNothing) {
  Transfer().SetOffset(CDPoint(10, 20));
  const int snapshots = Snapshots();
  EXPECT_FALSE(Zoom().ZoomToRect(CFPoint(500, 500), CFPoint(500, 500)));
  EXPECT_EQ(Transfer().GetZoom(), 100);
  EXPECT_FLOAT_EQ(Transfer().GetOffset().x, 10);
  EXPECT_EQ(Snapshots(), snapshots);
  // A line zooms by its one length; the other direction keeps factor 1.
  EXPECT_TRUE(Zoom().ZoomToRect(CFPoint(0, 0), CFPoint(0, 2000)));
  EXPECT_EQ(Transfer().GetZoom(), 100);
}

TEST_F(ViewZoomTest, HugeRectangleKeepsZoomAtLeastOne) {
  Transfer().SetZoom(1);
  ASSERT_TRUE(Zoom().ZoomToRect(CFPoint(0, 0), CFPoint(1e9, 1e9)));
  EXPECT_EQ(Transfer().GetZoom(), 1);
}

TEST_F(ViewZoomTest, BestFitIsEightyPercentOfTheExactFitAndCentred) {
  Room(10000, 8000);
  ASSERT_TRUE(Zoom().BestFit(0xFF & ~CViewZoom::kDrawDimensions));
  // Extents widened by 1 mm on each side: 10002 x 8002 into 5000 x 4000.
  const double exact = 100.0 * std::min(5000.0 / 10002.0, 4000.0 / 8002.0);
  EXPECT_EQ(Transfer().GetZoom(), static_cast<int>(exact - exact * 0.2));
  const CLogicalRect r = viewport.ClientLogicalRect();
  const QPoint middle = Logical(5000, 4000);
  EXPECT_NEAR(middle.x(), (r.left + r.right) / 2.0, 2);
  EXPECT_NEAR(middle.y(), (r.top + r.bottom) / 2.0, 2);
}

// A drawing whose fit lies below zoom 1 is shown at zoom 1, centred: at
// 100 % the window would show the inside of one room.
TEST_F(ViewZoomTest, BestFitBelowOneGivesTheSmallestZoomCentred) {
  // 1000 x 800 logical units show 500 x 400 m at zoom 1: a fit of 0.8 would
  // need 0.64; 450 m by 300 m at 80 % of the exact fit gives 0.88.
  for (double width : {450000.0, 2000000.0}) {
    SCOPED_TRACE(width);
    Room(width, 300000);
    ASSERT_TRUE(Zoom().BestFit(0));
    EXPECT_EQ(Transfer().GetZoom(), 1);
    const CLogicalRect r = viewport.ClientLogicalRect();
    const QPoint middle = Logical(width / 2, 150000);
    EXPECT_NEAR(middle.x(), (r.left + r.right) / 2.0, 2);
    EXPECT_NEAR(middle.y(), (r.top + r.bottom) / 2.0, 2);
    doc.DeleteContents();
  }
}

TEST_F(ViewZoomTest, BestFitOfAnEmptySpaceChangesNothing) {
  Transfer().SetZoom(70);
  EXPECT_FALSE(Zoom().BestFit(0xFF));
  EXPECT_EQ(Transfer().GetZoom(), 70);
}

TEST_F(ViewZoomTest, FixedScalesSetTheirZoomAndCentre) {
  Room(6000, 4000);
  const struct {
    int zoom;
  } cases[] = {{CViewZoom::kZoom1To100}, {CViewZoom::kZoom1To50}, {CViewZoom::kZoom1To25}};
  EXPECT_EQ(CViewZoom::kZoom1To100, 50);
  EXPECT_EQ(CViewZoom::kZoom1To50, 100);
  EXPECT_EQ(CViewZoom::kZoom1To25, 200);
  for (const auto& c : cases) {
    const int snapshots = Snapshots();
    Zoom().FixedScale(c.zoom, 0);
    EXPECT_EQ(Transfer().GetZoom(), c.zoom);
    const CLogicalRect r = viewport.ClientLogicalRect();
    const QPoint middle = Logical(3000, 2000);
    EXPECT_NEAR(middle.x(), (r.left + r.right) / 2.0, 2);
    EXPECT_NEAR(middle.y(), (r.top + r.bottom) / 2.0, 2);
    EXPECT_EQ(Snapshots(), snapshots + 1);
  }
}

TEST_F(ViewZoomTest, CentreWithoutExtentsKeepsTheOffsetButRecordsASnapshot) {
  Transfer().SetOffset(CDPoint(12, 34));
  const int snapshots = Snapshots();
  Zoom().Center(0xFF);
  EXPECT_FLOAT_EQ(Transfer().GetOffset().x, 12);
  EXPECT_FLOAT_EQ(Transfer().GetOffset().y, 34);
  EXPECT_EQ(Snapshots(), snapshots + 1);
}

TEST(Viewport, ScrollStaysInRangeAndMapsBothWays) {
  CViewport v;
  v.SetPixelsPerLogical(0.5);
  v.SetClientSize(QSize(800, 600));
  v.ScrollTo(QPoint(-100, 100));
  EXPECT_EQ(v.ScrollPosition(), QPoint(0, 0));
  v.ScrollTo(QPoint(999999, -999999));
  EXPECT_EQ(v.ScrollPosition(), QPoint(32000 - 1600, -(32000 - 1200)));
  v.ScrollTo(QPoint(1000, -2000));
  const QPointF logical = v.DeviceToLogical(QPointF(100, 50));
  EXPECT_DOUBLE_EQ(logical.x(), 1200);
  EXPECT_DOUBLE_EQ(logical.y(), -2100);
  const QPointF device = v.LogicalToDevice(logical);
  EXPECT_DOUBLE_EQ(device.x(), 100);
  EXPECT_DOUBLE_EQ(device.y(), 50);
  EXPECT_EQ(v.LogicalToDeviceTransform().map(logical), device);
  v.SetDeviceScroll(v.DeviceScroll());
  EXPECT_EQ(v.ScrollPosition(), QPoint(1000, -2000));
}

}  // namespace
