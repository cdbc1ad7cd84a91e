// The point edit of a corner driven through the edit-mode controller with
// model points: typed displacements, Use Mouse (edit mode 4) with its
// pointer moves and the click that ends it, Cancel.
#include "view/pointedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "ceiling/column.h"
#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

class Adapter : public CSilentEditAdapter {
 public:
  bool IsPointEditDialogOpen() const override { return open; }
  void PlacePointer(const QPoint& logical) override { pointer = logical; }
  bool open = false;
  std::optional<QPoint> pointer;
};

using Corners = std::vector<std::pair<float, float>>;

Corners Sorted(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::vector<std::pair<float, float>>> LinePoints(CQuantoraDoc& doc) {
  std::vector<std::vector<std::pair<float, float>>> out;
  for (const auto& line : doc.GetActiveSpace()->GetDimLines()) {
    out.emplace_back();
    for (const auto& p : line->GetPointList()) out.back().emplace_back(p->x, p->y);
  }
  return out;
}

class PointEditTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    doc.GetActiveSpace()->GetTransfer().SetZoom(500);
    doc.GetSettings().SetDrawingStep(500.0f, 500.0f);
    system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    room().SetKind(1);
    c.ToolState<CPointEditState>(CEditController::kPointEdit)->edit = [this] {
      return edit && !edit->IsEnded() ? edit.get() : nullptr;
    };
  }
  void TearDown() override { SetUserInterface(nullptr); }
  CRoofShape& room() { return system->GetRoofShape(); }

  // Opens the edit on the corner at (x, y) of `shape` in `mode` (3 room, 9
  // column), as Tools > Edit Room Corner > Move or Insert does.
  CPointEdit& Open(CPolyShape& shape, float x, float y, bool insert, int mode) {
    shape.SetCurrentPoint(shape.FindPoint(CFPoint(x, y)));
    EXPECT_TRUE(shape.IsValidPosition(shape.GetCurrentPoint()));
    c.SetEditedShape(&shape);
    c.SetMode(mode);
    edit = std::make_unique<CPointEdit>(c, shape, insert, 0);
    edit->onEnd = [this](bool accepted) { ended = accepted ? 1 : 0; };
    adapter.open = true;
    return *edit;
  }
  size_t UndoSteps() const { return doc.GetUndoList().GetCount(); }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  Adapter adapter;
  CEditController c{doc, adapter};
  CGridSystem* system = nullptr;
  std::unique_ptr<CPointEdit> edit;
  int ended = -1;  // -1 open, 0 cancelled, 1 accepted
};

// The mouse path as a table: the pointer moves (snapped to the 500 mm step
// relative to the snap origin), the corner follows where it may, and the
// click ends the edit when the place is valid.
TEST_F(PointEditTest, UseMouseTransitions) {
  struct Case {
    const char* name;
    bool insert;
    std::vector<CFPoint> moves;
    CFPoint click;
    // Expected: the corner that followed the last move, the room after the
    // click, the mode, whether the edit ended, the messages shown.
    CFPoint followed;
    Corners after;
    int mode;
    bool ended;
    size_t messages;
  };
  const Corners original{{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}};
  const std::vector<Case> cases = {
      {"move, snapped to the step",
       false,
       {CFPoint(6300, 4400), CFPoint(6600, 4600)},
       CFPoint(6600, 4600),
       CFPoint(6500, 4500),
       {{0, 0}, {0, 4000}, {6000, 0}, {6500, 4500}},
       CEditController::kRoomSelected,
       true,
       0},
      {"a crossing place is not followed, its click refused",
       false,
       {CFPoint(6500, 4500), CFPoint(-1000, 2000)},
       CFPoint(-1000, 2000),
       CFPoint(6500, 4500),
       {{0, 0}, {0, 4000}, {6000, 0}, {6500, 4500}},
       CEditController::kPointEdit,
       false,
       1},
      {"insert at offset 0, placed by the click",
       true,
       {CFPoint(5100, 2900)},
       CFPoint(5000, 3000),
       CFPoint(5000, 3000),
       {{0, 0}, {0, 4000}, {5000, 3000}, {6000, 0}, {6000, 4000}},
       CEditController::kRoomSelected,
       true,
       0},
      {"an inserted corner left on its neighbour cannot be placed there",
       true,
       {},
       CFPoint(6000, 4000),
       CFPoint(6000, 4000),
       {{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}, {6000, 4000}},
       CEditController::kPointEdit,
       false,
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    room().RemoveAllPoints();
    for (auto [x, y] : {std::pair{0, 4000}, {6000, 4000}, {6000, 0}, {0, 0}})
      room().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
    room().Normalize();
    ui.messages.clear();
    ended = -1;
    CPointEdit& e = Open(room(), 6000, 4000, k.insert, CEditController::kRoomSelected);
    const size_t steps = UndoSteps();

    adapter.pointer.reset();
    e.UseMouse(true);
    EXPECT_EQ(c.Mode(), CEditController::kPointEdit);
    // The pointer starts on the corner.
    ASSERT_TRUE(adapter.pointer);
    EXPECT_EQ(*adapter.pointer,
              doc.GetActiveSpace()->GetTransfer().WorldToLogical(CFPoint(6000, 4000)));
    EXPECT_EQ(e.GetStep(), k.insert ? CPointEdit::kInserted : CPointEdit::kMove);
    EXPECT_EQ(room().GetPointCount(), k.insert ? 5 : 4);

    for (const CFPoint& p : k.moves) c.Move(p);
    if (!k.moves.empty()) {
      EXPECT_EQ(CFPoint(room().GetPoint(room().GetCurrentPoint())), k.followed);
      // The fields show where the pointer is, not where the corner stopped.
      const CFPoint last = c.LastPoint();
      EXPECT_EQ(e.Form().Target(), last);
    }
    c.LeftDown(k.click);
    EXPECT_EQ(Sorted(room()), k.after);
    EXPECT_EQ(c.Mode(), k.mode);
    EXPECT_EQ(e.IsEnded(), k.ended);
    EXPECT_EQ(ended, k.ended ? 1 : -1);
    EXPECT_EQ(UndoSteps(), steps + (k.ended ? 1 : 0));
    ASSERT_EQ(ui.messages.size(), k.messages);
    if (k.messages) {
      EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
    }
    if (!e.IsEnded()) {
      e.Cancel();
      EXPECT_EQ(Sorted(room()), original);
      EXPECT_EQ(c.Mode(), CEditController::kIdle);
    }
  }
}

TEST_F(PointEditTest, UncheckingUseMouseGivesTheModeBack) {
  CPointEdit& e = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  e.UseMouse(true);
  c.Move(CFPoint(6500, 4500));
  EXPECT_EQ(c.Mode(), CEditController::kPointEdit);
  e.UseMouse(false);
  EXPECT_EQ(c.Mode(), CEditController::kRoomSelected);
  // The pointer no longer moves the corner; OK keeps where it went.
  c.Move(CFPoint(7000, 5000));
  ASSERT_TRUE(e.Accept());
  EXPECT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {6500, 4500}}));
  EXPECT_EQ(c.Mode(), CEditController::kRoomSelected);
}

TEST_F(PointEditTest, TypedInsertsAndCancel) {
  const Corners original = Sorted(room());
  // Insert, Apply with 0 and 0, Cancel: nothing inserted, nothing removed.
  CPointEdit& a = Open(room(), 6000, 4000, true, CEditController::kRoomSelected);
  ASSERT_TRUE(a.Apply());
  EXPECT_EQ(a.GetStep(), CPointEdit::kInsertPending);
  a.Cancel();
  EXPECT_EQ(Sorted(room()), original);
  EXPECT_EQ(ended, 0);
  // Insert and OK with 0 and 0 inserts no corner.
  CPointEdit& b = Open(room(), 6000, 4000, true, CEditController::kRoomSelected);
  ASSERT_TRUE(b.Accept());
  EXPECT_EQ(Sorted(room()), original);
  // Insert with Use Mouse inserts at once, even at 0; Cancel removes it.
  CPointEdit& d = Open(room(), 6000, 4000, true, CEditController::kRoomSelected);
  d.UseMouse(true);
  EXPECT_EQ(room().GetPointCount(), 5);
  d.Cancel();
  EXPECT_EQ(Sorted(room()), original);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_FALSE(room().IsValidPosition(room().GetCurrentPoint()));
}

// A displacement that puts the corner beyond the drawing (alone, or added
// to where the corner stands) is refused with the limit by every way the
// edit takes it: Apply, OK, Use Mouse on a pending insert, the mouse; the
// outline stays and the edit goes on.
TEST_F(PointEditTest, ACornerBeyondTheDrawingIsRefused) {
  const Corners original = Sorted(room());
  const size_t steps = UndoSteps();
  for (bool insert : {false, true}) {
    for (const char* dx : {"1e308", "-1e308", "16771217"}) {
      CPointEdit& e = Open(room(), 6000, 4000, insert, CEditController::kRoomSelected);
      ASSERT_TRUE(e.Form().SetXText(dx));
      ui.messages.clear();
      EXPECT_FALSE(e.Apply()) << dx;
      EXPECT_FALSE(e.Accept()) << dx;
      if (insert) {
        EXPECT_FALSE(e.UseMouse(true)) << dx;
      }
      EXPECT_FALSE(e.IsUsingMouse());
      EXPECT_EQ(Sorted(room()), original) << dx;
      ASSERT_EQ(ui.messages.size(), insert ? 3u : 2u) << dx;
      for (const auto& m : ui.messages)
        EXPECT_TRUE(m.text.startsWith("The corner lies outside the drawing")) << dx;
      // The mouse beyond the drawing moves nothing and ends nothing.
      ASSERT_TRUE(e.Form().SetXText("0"));
      ASSERT_TRUE(e.UseMouse(true));
      c.Move(CFPoint(1e30f, 4000));
      e.PointerClicked(CFPoint(std::nanf(""), 4000));
      EXPECT_FALSE(e.IsEnded());
      EXPECT_EQ(e.Shape().GetPointCount(), insert ? 5 : 4);
      e.Cancel();
      EXPECT_EQ(Sorted(room()), original) << dx;
    }
  }
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(PointEditTest, CancelPutsCornerAndItsDimensionLinesBack) {
  viewscene::AddWallDimensions(doc, system);
  const auto lines = LinePoints(doc);
  ASSERT_FALSE(lines.empty());
  CPointEdit& e = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  ASSERT_TRUE(e.Form().SetXText("333"));
  ASSERT_TRUE(e.Form().SetYText("-250"));
  ASSERT_TRUE(e.Apply());
  EXPECT_NE(LinePoints(doc), lines);  // the lines at the corner went with it
  e.UseMouse(true);
  c.Move(CFPoint(7000, 5000));
  e.Cancel();
  EXPECT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}}));
  EXPECT_EQ(LinePoints(doc), lines);

  // A line deleted while the dialog is open (Tools > Dimensions > Delete
  // stays enabled) is left alone by Cancel; the others come back.
  CPointEdit& f = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  ASSERT_TRUE(f.Form().SetXText("400"));
  ASSERT_TRUE(f.Apply());
  auto& list = doc.GetActiveSpace()->GetDimLines();
  const auto moved = LinePoints(doc);
  size_t gone = 0;
  while (gone < moved.size() && moved[gone] == lines[gone]) ++gone;
  ASSERT_LT(gone, moved.size());  // a line at the corner
  auto it = list.begin();
  std::advance(it, gone);
  list.RemoveAt(it);
  auto expected = lines;
  expected.erase(expected.begin() + gone);
  f.Cancel();
  EXPECT_EQ(LinePoints(doc), expected);

  // A line drawn at the corner while the dialog is open goes along with the
  // moves after it, and Cancel leaves it where they took it: it was not
  // there when the edit began. The others come back from where the first
  // move found them.
  CPointEdit& g = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  ASSERT_TRUE(g.Form().SetXText("500"));
  ASSERT_TRUE(g.Apply());
  const CDPoint corner(6500, 4000), far(6500, 9000);
  list.AddHead(std::make_unique<CDimLine>(corner, far, corner, far, 2000, CDimLine::Aligned));
  g.UseMouse(true);
  c.Move(CFPoint(7000, 3500));
  c.Move(CFPoint(7500, 4500));
  ASSERT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {7500, 4500}}));
  g.Cancel();
  auto drawn = expected;
  drawn.insert(drawn.begin(), {{7500, 4500}, {6500, 9000}});
  EXPECT_EQ(LinePoints(doc), drawn);
}

// A line deleted while the dialog is open and a line drawn after it: Cancel
// leaves the new line where it was drawn (or where the moves after it took
// it), also when it took the deleted line's block. The new line is built in
// that block here, as an allocator that hands the block back at once does.
TEST_F(PointEditTest, CancelLeavesALineDrawnDuringTheEditWhereverItLies) {
  struct Case {
    const char* name;
    bool sameBlock;  // the new line takes the deleted line's address
    bool atCorner;   // drawn from the corner's new place, then the mouse moves on
  } cases[] = {
      {"elsewhere, a block of its own", false, false},
      {"elsewhere, in the deleted line's block", true, false},
      {"at the corner, a block of its own", false, true},
      {"at the corner, in the deleted line's block", true, true},
  };
  viewscene::AddWallDimensions(doc, system);
  const auto lines = LinePoints(doc);
  auto& list = doc.GetActiveSpace()->GetDimLines();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CPointEdit& e = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
    ASSERT_TRUE(e.Form().SetXText("400"));
    ASSERT_TRUE(e.Form().SetYText("0"));
    ASSERT_TRUE(e.Apply());
    // The wall's line that now ends at the corner's new place goes.
    const auto moved = LinePoints(doc);
    size_t gone = 0;
    while (gone < moved.size() && moved[gone] == lines[gone]) ++gone;
    ASSERT_LT(gone, moved.size());
    auto it = list.begin();
    std::advance(it, gone);
    const CDPoint from = k.atCorner ? CDPoint(6400, 4000) : CDPoint(1000, -1500);
    const CDPoint to = k.atCorner ? CDPoint(6400, 9000) : CDPoint(3000, -1500);
    std::unique_ptr<CDimLine> drawn;
    if (k.sameBlock) {
      CDimLine* block = list.Detach(it).release();
      block->~CDimLine();
      drawn.reset(new (block) CDimLine(from, to, from, to, 2000, CDimLine::Aligned));
    } else {
      // Made before the old line goes: a block of its own.
      drawn = std::make_unique<CDimLine>(from, to, from, to, 2000, CDimLine::Aligned);
      list.RemoveAt(it);
    }
    list.AddTail(std::move(drawn));
    std::vector<std::pair<float, float>> expectedNew{{from.x, from.y}, {to.x, to.y}};
    if (k.atCorner) {
      e.UseMouse(true);
      c.Move(CFPoint(7000, 4500));
      ASSERT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {7000, 4500}}));
      expectedNew.front() = {7000, 4500};
    }
    ASSERT_EQ(LinePoints(doc).back(), expectedNew);
    e.Cancel();
    EXPECT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}}));
    auto expected = lines;
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(gone));
    expected.push_back(expectedNew);
    EXPECT_EQ(LinePoints(doc), expected);
    // The next row begins with the lines of the room as they were.
    list.RemoveAll();
    viewscene::AddWallDimensions(doc, system);
    ASSERT_EQ(LinePoints(doc), lines);
  }
}

// A move the layout refuses leaves every dimension line where it was: those
// of the room, those of another room whose corner lies within the 1 mm a
// line finds its points in (the move took them along too), and the rest.
TEST_F(PointEditTest, AMoveTheLayoutRefusesLeavesEveryLineWhereItWas) {
  viewscene::AddWallDimensions(doc, system);
  CGridSystem* other = viewscene::AddRoom(doc, 6000.5, 1000, 3000, 3000);
  viewscene::AddWallDimensions(doc, other);
  viewscene::LayOut(doc, system);
  // 10 mm modules: 240,000 cells as drawn, more than the layout takes once
  // the corner is 3 m higher.
  system->GetSettings().SetLayout(4, "10 x 10", "Recessa", 0, 1.0f, 1.0f, 5.0f, 5.0f, 0);
  const auto lines = LinePoints(doc);
  std::vector<int32_t> offsets;
  for (const auto& line : doc.GetActiveSpace()->GetDimLines()) offsets.push_back(line->GetOffset());

  CPointEdit& e = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  ASSERT_TRUE(e.Form().SetXText("0"));
  ASSERT_TRUE(e.Form().SetYText("3000"));
  ui.messages.clear();
  EXPECT_FALSE(e.Apply());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.contains("cannot be laid out"))
      << ui.messages[0].text.toStdString();
  EXPECT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}}));
  EXPECT_EQ(LinePoints(doc), lines);
  std::vector<int32_t> offsetsAfter;
  for (const auto& line : doc.GetActiveSpace()->GetDimLines())
    offsetsAfter.push_back(line->GetOffset());
  EXPECT_EQ(offsetsAfter, offsets);

  // The same move 1 m up is laid out: every point of a line within 1 mm of
  // the corner, the other room's among them, goes to the corner's new place,
  // and no other point moves.
  ASSERT_TRUE(e.Form().SetYText("1000"));
  EXPECT_TRUE(e.Apply());
  auto expected = lines;
  size_t movedLines = 0;
  for (auto& line : expected) {
    bool moved = false;
    for (auto& [x, y] : line) {
      if (std::fabs(x - 6000.0) < 1.0 && std::fabs(y - 4000.0) < 1.0) {
        x = 6000.0f;
        y = 5000.0f;
        moved = true;
      }
    }
    movedLines += moved;
  }
  EXPECT_GE(movedLines, 4u);
  EXPECT_EQ(LinePoints(doc), expected);
}

// OK moves the corner, then moves it again where it stands: the second move
// takes along every line with a point within 1 mm of the new place, also
// one that the first move left alone, and no other point moves.
TEST_F(PointEditTest, OkTakesAlongTheLinesAtTheNewPlaceToo) {
  viewscene::AddWallDimensions(doc, system);
  auto& list = doc.GetActiveSpace()->GetDimLines();
  const CDPoint near(6500.5, 4000.25), far(9000, 9000);
  list.AddTail(std::make_unique<CDimLine>(near, far, near, far, 2000, CDimLine::Aligned));
  const auto lines = LinePoints(doc);
  CPointEdit& e = Open(room(), 6000, 4000, false, CEditController::kRoomSelected);
  ASSERT_TRUE(e.Form().SetXText("500"));
  ASSERT_TRUE(e.Form().SetYText("0"));
  ASSERT_TRUE(e.Accept());
  EXPECT_EQ(Sorted(room()), (Corners{{0, 0}, {0, 4000}, {6000, 0}, {6500, 4000}}));
  auto expected = lines;
  for (auto& line : expected)
    for (auto& [x, y] : line)
      if ((x == 6000 && y == 4000) || (x == 6500.5f && y == 4000.25f)) x = 6500, y = 4000;
  EXPECT_EQ(LinePoints(doc), expected);
  EXPECT_EQ(LinePoints(doc).back(),
            (std::vector<std::pair<float, float>>{{6500, 4000}, {9000, 9000}}));
}

TEST_F(PointEditTest, ColumnCornerWithTheMouseEndsWithTheColumnSelected) {
  CColumn* column = viewscene::AddColumn(*system, 2000, 1500, 2600, 2100);
  system->GetColumns().SetSelected(column);
  ASSERT_EQ(column->GetKind(), 0);
  CPointEdit& e = Open(*column, 2600, 2100, false, CEditController::kColumnSelected);
  e.UseMouse(true);
  c.Move(CFPoint(3000, 2500));
  c.LeftDown(CFPoint(3000, 2500));
  EXPECT_TRUE(e.IsEnded());
  EXPECT_EQ(c.Mode(), CEditController::kColumnSelected);
  // A rectangular column stays a rectangle between the corner and its opposite.
  EXPECT_EQ(Sorted(*column), (Corners{{2000, 1500}, {2000, 2500}, {3000, 1500}, {3000, 2500}}));
  // Into another place the room refuses: the column stays.
  CPointEdit& f = Open(*column, 3000, 2500, false, CEditController::kColumnSelected);
  f.UseMouse(true);
  c.LeftDown(CFPoint(6500, 2500));
  EXPECT_FALSE(f.IsEnded());
  EXPECT_EQ(Sorted(*column), (Corners{{2000, 1500}, {2000, 2500}, {3000, 1500}, {3000, 2500}}));
  f.Cancel();
}

TEST_F(PointEditTest, RoundedColumnGrowsOnBothSides) {
  CColumn* column = system->GetColumns().AddColumn(2);
  column->AddHead(CFPoint(2000, 1000));
  column->MakeEllipse(CFPoint(2000, 1000), CFPoint(3000, 2000), true);
  column->Normalize();
  column->SetKind(2);
  system->GetColumns().SetSelected(column);
  doc.GetSettings().SetDrawingStep(1.0f, 1.0f);
  // The corner with the largest x.
  CFPoint right = column->GetFirstPoint();
  for (const auto& p : column->GetPointList())
    if (p->x > right.x) right = CFPoint(*p);
  CPointEdit& e = Open(*column, right.x, right.y, false, CEditController::kColumnSelected);
  e.UseMouse(true);
  c.Move(CFPoint(right.x + 200, right.y));
  c.LeftDown(CFPoint(right.x + 200, right.y));
  ASSERT_TRUE(e.IsEnded());
  EXPECT_EQ(column->GetKind(), 2);
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& p : column->GetPointList()) {
    minX = std::min(minX, p->x);
    maxX = std::max(maxX, p->x);
  }
  EXPECT_NEAR(minX, 1800, 1);
  EXPECT_NEAR(maxX, 3200, 1);
}

}  // namespace
