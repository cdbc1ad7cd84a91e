// The rotate dialog's model: a live preview of the turn, Cancel back to the
// exact start, OK in one undo step.
#include "view/columnrotation.h"

#include <gtest/gtest.h>

#include <vector>

#include "ceiling/column.h"
#include "document/dimline.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

Points CornersOf(const CPolyShape& shape) {
  Points out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

struct LineState {
  Points points;
  int32_t offset;
  int32_t angle;
  bool operator==(const LineState&) const = default;
};

std::vector<LineState> Lines(CQuantoraDoc& doc) {
  std::vector<LineState> out;
  for (const auto& line : doc.GetActiveSpace()->GetDimLines()) {
    LineState s{{}, line->GetOffset(), line->GetAngle()};
    for (const auto& p : line->GetPointList()) s.points.emplace_back(p->x, p->y);
    out.push_back(s);
  }
  return out;
}

// A view that shows nothing.
using QuietAdapter = CSilentEditAdapter;

class ColumnRotationTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    column = viewscene::AddColumn(*system, 2000, 1500, 2600, 2100);
    viewscene::LayOut(doc, system);
    ASSERT_TRUE(system->GetSettings().HasGrid());
    CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
    column->CreateWallDimensions(lines);
    system->GetColumns().SetSelected(column);
    ASSERT_TRUE(c.SetMode(EditMode::kRotateColumn));
    doc.CheckPoint();
  }
  void TearDown() override { SetUserInterface(nullptr); }
  size_t CellCount() const { return system->GetCells().GetCells().GetCount(); }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  QuietAdapter adapter;
  CEditController c{doc, adapter};
  CGridSystem* system = nullptr;
  CColumn* column = nullptr;
};

TEST_F(ColumnRotationTest, PreviewFollowsTheAngleFromTheStart) {
  const Points start = CornersOf(*column);
  const auto lines = Lines(doc);
  // A quarter turn reached step by step equals one taken at once.
  CColumnRotation stepwise(doc, &c);
  for (int angle : {10, 35, 60, 90}) EXPECT_TRUE(stepwise.Preview(angle)) << angle;
  const Points stepped = CornersOf(*column);
  const auto steppedLines = Lines(doc);
  stepwise.Cancel();
  CColumnRotation direct(doc, &c);
  ASSERT_TRUE(direct.Preview(90));
  EXPECT_EQ(CornersOf(*column), stepped);
  EXPECT_EQ(Lines(doc), steppedLines);
  EXPECT_NE(CornersOf(*column), start);
  // The lines turned with the column: each still ends on its corners.
  for (const auto& line : doc.GetActiveSpace()->GetDimLines())
    for (const auto& p : line->GetPointList())
      EXPECT_TRUE(column->IsValidPosition(column->FindPoint(*p)));
  // Back to 0 and a whole turn leave every corner and line where it was.
  for (int angle : {0, 360, -360}) {
    ASSERT_TRUE(direct.Preview(angle));
    EXPECT_EQ(CornersOf(*column), start) << angle;
    EXPECT_EQ(Lines(doc), lines) << angle;
  }
  direct.Cancel();
}

TEST_F(ColumnRotationTest, CancelPutsEverythingBackExactly) {
  // A long column that a quarter turn pushes through the walls.
  column->RemoveAllPoints();
  column->AddHead(CFPoint(500, 1500));
  column->MakeRectangle(CFPoint(5000, 2100));
  column->Normalize();
  viewscene::LayOut(doc, system);
  const Points start = CornersOf(*column);
  const auto kind = column->GetKind();
  const auto lines = Lines(doc);
  const size_t cells = CellCount();
  ASSERT_GT(cells, 0u);
  const size_t steps = doc.GetUndoList().GetCount();
  struct Case {
    const char* name;
    std::vector<int> angles;
    bool lastValid;
  };
  for (const Case& k : {Case{"valid turns", {7, 33, -20}, true},
                        Case{"a refused turn last", {7, 90}, false}, Case{"no turn", {}, true}}) {
    SCOPED_TRACE(k.name);
    CColumnRotation rotation(doc, &c);
    bool valid = true;
    for (int angle : k.angles) valid = rotation.Preview(angle);
    EXPECT_EQ(valid, k.lastValid);
    // A refused place is shown without grid.
    if (!valid) {
      EXPECT_EQ(CellCount(), 0u);
    }
    rotation.Cancel();
    EXPECT_EQ(CornersOf(*column), start);
    EXPECT_EQ(column->GetKind(), kind);
    EXPECT_EQ(Lines(doc), lines);
    EXPECT_EQ(CellCount(), cells);
    EXPECT_EQ(c.Mode(), EditMode::kIdle);
    EXPECT_EQ(doc.GetUndoList().GetCount(), steps);
  }
  for (const auto& m : ui.messages) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(ColumnRotationTest, OkKeepsTheTurnInOneUndoStep) {
  const Points start = CornersOf(*column);
  const size_t steps = doc.GetUndoList().GetCount();
  CColumnRotation rotation(doc, &c);
  for (int angle : {5, 20, 45}) rotation.Preview(angle);
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps);
  ASSERT_TRUE(rotation.Accept(45));
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps + 1);
  EXPECT_EQ(c.Mode(), EditMode::kIdle);
  EXPECT_EQ(column->GetKind(), 1);
  EXPECT_GT(CellCount(), 0u);
  const Points turned = CornersOf(*column);
  doc.Undo();
  CColumn* back =
      doc.GetActiveSpace()->GetGridSystems().GetHead()->GetColumns().GetList().GetHead();
  EXPECT_EQ(CornersOf(*back), start);
  doc.Redo();
  back = doc.GetActiveSpace()->GetGridSystems().GetHead()->GetColumns().GetList().GetHead();
  EXPECT_EQ(CornersOf(*back), turned);
}

TEST_F(ColumnRotationTest, OkOnARefusedPlaceKeepsNothing) {
  column->MakeRectangle(CFPoint(5900, 2100));
  const Points wide = CornersOf(*column);
  const size_t steps = doc.GetUndoList().GetCount();
  CColumnRotation rotation(doc, &c);
  EXPECT_FALSE(rotation.Accept(90));
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps);
  rotation.Cancel();
  EXPECT_EQ(CornersOf(*column), wide);
}

// The layout's own messages do not pop up at every step of the spin box:
// those of the turn kept are shown once at OK.
TEST_F(ColumnRotationTest, LayoutMessagesWaitForOk) {
  // A main runner too short to cut the lines into is told of by every
  // layout.
  system->GetMainRunner().SetLength(1.0);
  viewscene::LayOut(doc, system);
  ASSERT_FALSE(ui.messages.empty());
  const QString told = ui.messages.back().text;
  ui.messages.clear();
  CColumnRotation rotation(doc, &c);
  for (int angle : {1, 0, 0}) rotation.Preview(angle);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(rotation.Accept(0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, told);
}

}  // namespace
