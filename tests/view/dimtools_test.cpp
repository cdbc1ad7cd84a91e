// Dimension-line and legend tools driven through the edit-mode controller.
#include "view/dimtools.h"

#include <gtest/gtest.h>

#include <Qt>
#include <optional>

#include "document/dimline.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

// Records the last hint id and the last logical point the controller asks the pointer to go to, so
// tests can see what the tools ask of the view; all other calls go to CSilentEditAdapter.
class Adapter : public CSilentEditAdapter {
 public:
  void ShowHint(int id) override { hint = id; }
  void PlacePointer(const QPoint& logical) override { pointer = logical; }
  int hint = 0;
  // Empty until PlacePointer is called; the tests reset it before each EnterMode, so a value
  // proves that this mode placed the pointer.
  std::optional<QPoint> pointer;
};

class DimToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Messages from the tools land in ui.messages; TearDown unhooks the recorder so nothing
    // outside this fixture keeps pointing at it.
    SetUserInterface(&ui);
    doc.GetActiveSpace()->GetTransfer().SetZoom(500);
    doc.GetSettings().SetDrawingStep(100.0f, 100.0f);
    viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  }
  void TearDown() override { SetUserInterface(nullptr); }
  CProjectSpace::DimLineList& Lines() { return doc.GetActiveSpace()->GetDimLines(); }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  Adapter adapter;
  CEditController c{doc, adapter};
};

TEST_F(DimToolsTest, HorizontalLineFromTwoCornersAndADistance) {
  c.EnterMode(CEditController::kNewDimHorizontal);
  EXPECT_EQ(adapter.hint, CDimLineState::kHintFirstPoint);
  // The first click only sets the first point; a second click on the same point is refused with a
  // message, and no line is made.
  c.LeftDown(CFPoint(0, 4000));
  // The same point again is refused.
  c.LeftDown(CFPoint(0, 4000));
  EXPECT_EQ(ui.messages.back().text,
            "The points of a dimension line cannot be equal. Set the second point again.");
  EXPECT_TRUE(Lines().IsEmpty());
  // A second, distinct point makes the line at once and selects it; the next click only chooses
  // its distance.
  c.LeftDown(CFPoint(6000, 4000));
  ASSERT_EQ(Lines().GetCount(), 1u);
  CDimLine* line = Lines().GetHead();
  EXPECT_EQ(c.SelectedDimLine(), line);
  EXPECT_EQ(line->GetType(), CDimLine::Horizontal);
  // The corners lie on y 4000, so the click at y 4500 sets the offset 500 away; the test compares
  // the absolute value, so either sign passes.
  c.Move(CFPoint(3000, 4500));
  c.LeftDown(CFPoint(3000, 4500));
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(std::abs(line->GetOffset()), 500);
  EXPECT_FLOAT_EQ(line->GetLength(), 6000.0f);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DimToolsTest, EscGivesUpALineWaitingForItsDistance) {
  c.EnterMode(CEditController::kNewDimSlant);
  c.LeftDown(CFPoint(0, 0));
  c.LeftDown(CFPoint(6000, 4000));
  ASSERT_EQ(Lines().GetCount(), 1u);
  // Escape removes the line that was already added, because its distance was never set.
  c.Key(Qt::Key_Escape);
  EXPECT_TRUE(Lines().IsEmpty());
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
}

TEST_F(DimToolsTest, LegendPlacedMovedAndResized) {
  CLegend& legend = doc.GetActiveSpace()->GetLegend();
  ASSERT_TRUE(legend.IsNotPlaced());
  c.EnterMode(CEditController::kNewLegend);
  c.LeftDown(CFPoint(7000, 4000));
  // The press sets the first corner; the release sets the size.
  c.LeftUp(CFPoint(9000, 2000));
  EXPECT_FALSE(legend.IsNotPlaced());
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(7000, 4000));
  EXPECT_EQ(c.Mode(), CEditController::kIdle);

  c.EnterMode(CEditController::kMoveLegend);
  const CFPoint second = legend.GetSecondCorner();
  c.Move(CFPoint(7500, 4500));
  // Moving shifts both corners by the same (500, 500).
  c.LeftDown(CFPoint(7500, 4500));
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(7500, 4500));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(second.x + 500, second.y + 500));

  c.EnterMode(CEditController::kResizeLegend);
  c.Move(CFPoint(12000, 1000));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(12000, 1000));
  // The click ends the drag; the box takes the size of its contents again.
  c.LeftDown(CFPoint(12000, 1000));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(second.x + 500, second.y + 500));
  // Undo leaves the second corner where the click put it back.
  doc.Undo();
  EXPECT_EQ(doc.GetActiveSpace()->GetLegend().GetSecondCorner(),
            CFPoint(second.x + 500, second.y + 500));
}

// Move and resize of the legend and Move of a dimension line start with the
// pointer on what they move: the logical point of that corner or line end.
TEST_F(DimToolsTest, MoveToolsPutThePointerOnWhatTheyMove) {
  CTransfer& transfer = doc.GetActiveSpace()->GetTransfer();
  // A nonzero offset makes the world-to-logical mapping more than a scale, so a wrong transform
  // shows up.
  transfer.SetOffset(CDPoint(300, -200));
  CLegend& legend = doc.GetActiveSpace()->GetLegend();
  legend.SetCorners(CFPoint(7000, 4000), CFPoint(9000, 2000), true);
  // A hit just inside the first corner selects the legend, which both legend tools need.
  legend.HitTest(CFPoint(7001, 3999), transfer);
  ASSERT_TRUE(legend.IsSelected());
  // At each zoom, the pointer must land on the corner's logical point, both through the space's
  // transfer and through the legend's own transform.
  for (int zoom : {500, 250, 100}) {
    transfer.SetZoom(zoom);
    const CTransfer local = legend.LocalTransform(transfer);
    adapter.pointer.reset();
    c.EnterMode(CEditController::kMoveLegend);
    ASSERT_TRUE(adapter.pointer) << zoom;
    EXPECT_EQ(*adapter.pointer, transfer.WorldToLogical(legend.GetFirstCorner())) << zoom;
    // The first corner shows where the space shows it.
    EXPECT_EQ(*adapter.pointer, local.WorldToLogical(legend.GetFirstCorner())) << zoom;
    // Returning to idle between modes lets each EnterMode place the pointer afresh.
    c.SetMode(CEditController::kIdle);
    adapter.pointer.reset();
    c.EnterMode(CEditController::kResizeLegend);
    ASSERT_TRUE(adapter.pointer) << zoom;
    EXPECT_EQ(*adapter.pointer, local.WorldToLogical(legend.GetSecondCorner())) << zoom;
    c.SetMode(CEditController::kIdle);
  }

  // A dimension line: the first end of the drawn line, not the measured point.
  transfer.SetZoom(500);
  Lines().AddHead(std::make_unique<CDimLine>(CDPoint(0, 4000), CDPoint(6000, 4000),
                                             CDPoint(0, 4000), CDPoint(6000, 4000), 5000,
                                             CDimLine::Horizontal));
  c.SelectDimLineNear(CDPoint(3000, 3500), 1.0);
  ASSERT_EQ(c.SelectedDimLine(), Lines().GetHead());
  adapter.pointer.reset();
  c.EnterMode(CEditController::kMoveDimLine);
  ASSERT_TRUE(adapter.pointer);
  CFPoint first, second, a, b;
  Lines().GetHead()->GetEndPoints(first, second);
  // GetLinePoints turns the measured ends into the ends of the drawn line; a is the first of
  // these.
  Lines().GetHead()->GetLinePoints(first, second, a, b);
  EXPECT_NE(a, first);
  EXPECT_EQ(*adapter.pointer, transfer.WorldToLogical(a));
  // The line stays where it is when the pointer does not move.
  const int offset = Lines().GetHead()->GetOffset();
  // Moving to the very point the pointer was put on must not change the offset.
  c.Move(a);
  EXPECT_EQ(Lines().GetHead()->GetOffset(), offset);
}

}  // namespace
