// The room outline and column tools driven through the edit-mode controller
// with model points.
#include "view/roomtools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ceiling/column.h"
#include "ceiling/light.h"
#include "ceiling/service.h"
#include "ceiling/services.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/drawinglimit.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

class Adapter : public CSilentEditAdapter {
 public:
  std::vector<int> hints;
  void ShowHint(int id) override { hints.push_back(id); }
  void ZoomToRect(const CFPoint&, const CFPoint&) override { ++zooms; }
  int zooms = 0;
};

using Corners = std::vector<std::pair<float, float>>;

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

// The corners' own extent (the outline's bounding rectangle adds a margin).
std::pair<CFPoint, CFPoint> Extent(const CPolyShape& shape) {
  CFPoint min = shape.GetFirstPoint(), max = min;
  for (const auto& c : shape.GetPointList()) {
    min = CFPoint(std::min(min.x, c->x), std::min(min.y, c->y));
    max = CFPoint(std::max(max.x, c->x), std::max(max.y, c->y));
  }
  return {min, max};
}

std::vector<int> FlagsOf(const CPolyShape& shape) {
  std::vector<int> out;
  for (const auto& c : shape.GetPointList()) out.push_back(c->flag);
  return out;
}

class RoomToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    doc.GetActiveSpace()->GetTransfer().SetZoom(500);
    doc.GetSettings().SetDrawingStep(500.0f, 500.0f);
    CColumnClipboard::Instance().Clear();
  }
  void TearDown() override {
    CColumnClipboard::Instance().Clear();
    SetUserInterface(nullptr);
  }
  void Click(double x, double y) { c.LeftDown(CFPoint(x, y)); }
  CPolyShape::POSITION At(CPolyShape& shape, float x, float y) {
    return shape.FindPoint(CFPoint(x, y));
  }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  Adapter adapter;
  CEditController c{doc, adapter};
};

TEST_F(RoomToolsTest, PolygonRoomClosesOnItsFirstCorner) {
  CGridSystem* system = CRoomTools::StartNewPolygon(c);
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
  for (auto [x, y] : {std::pair{0, 0}, {6000, 0}, {6000, -4000}, {3000, -6000}}) Click(x, y);
  EXPECT_EQ(system->GetRoofShape().GetPointCount(), 4);
  // Newest at the head.
  EXPECT_EQ(system->GetRoofShape().GetPointList().GetHead()->x, 3000.0f);
  Click(0, 0);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(system->GetRoofShape().GetPointCount(), 4);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(doc.CanUndo() || doc.IsModified());
}

TEST_F(RoomToolsTest, CrossingCornerIsRefusedWithItsMessage) {
  CGridSystem* system = CRoomTools::StartNewPolygon(c);
  for (auto [x, y] : {std::pair{0, 0}, {4000, 0}, {4000, -4000}, {2000, 2000}}) Click(x, y);
  // The wall to (2000, 2000) would cross the first wall.
  EXPECT_EQ(system->GetRoofShape().GetPointCount(), 3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
  // With two walls the first corner cannot close the outline yet.
  CRoomTools::StartNewPolygon(c);
  CGridSystem* open = doc.GetActiveGridSystem();
  for (auto [x, y] : {std::pair{0, 0}, {4000, 0}, {0, 0}}) Click(x, y);
  EXPECT_EQ(open->GetRoofShape().GetPointCount(), 2);
  EXPECT_EQ(ui.messages.back().text, "The lines intersect.");
}

TEST_F(RoomToolsTest, AZoomWindowSuspendsThePolygonToolWhichThenGoesOn) {
  CGridSystem* system = CRoomTools::StartNewPolygon(c);
  CRoofShape& room = system->GetRoofShape();
  for (auto [x, y] : {std::pair{0, 0}, {6000, 0}}) Click(x, y);
  ASSERT_TRUE(c.EnterMode(CEditController::kZoomRect));
  EXPECT_EQ(c.Mode(), CEditController::kZoomRect);
  EXPECT_TRUE(c.HasSuspendedTool());
  // The band's press and moves are the zoom's: no corner goes in.
  c.LeftDown(CFPoint(-1000, 1000));
  c.Move(CFPoint(3000, -2000));
  EXPECT_EQ(c.Mode(), CEditController::kZoomRect);
  c.LeftUp(CFPoint(7000, -7000));
  EXPECT_EQ(adapter.zooms, 1);
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
  EXPECT_FALSE(c.HasSuspendedTool());
  EXPECT_EQ(room.GetPointCount(), 2);
  for (auto [x, y] : {std::pair{6000, -4000}, {3000, -6000}}) Click(x, y);
  // Esc over a second zoom window ends the zoom alone.
  ASSERT_TRUE(c.EnterMode(CEditController::kZoomRect));
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
  EXPECT_EQ(adapter.zooms, 1);
  Click(0, 0);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(CornersOf(room), (Corners{{0, 0}, {6000, 0}, {6000, -4000}, {3000, -6000}}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RoomToolsTest, ARefusedExitKeepsTheMode) {
  struct CStubborn : CEditState {
    bool Exit(CEditController&) override { return false; }
  };
  // A mode of the test's own: each mode of the program has its one state.
  constexpr int kStubbornMode = 100;
  ASSERT_TRUE(c.RegisterState(kStubbornMode, std::make_unique<CStubborn>()));
  ASSERT_TRUE(c.EnterMode(kStubbornMode));
  EXPECT_FALSE(c.SetMode(CEditController::kIdle));
  EXPECT_FALSE(c.EnterMode(CEditController::kNewDimVertical));
  EXPECT_EQ(c.Mode(), kStubbornMode);
}

TEST_F(RoomToolsTest, ClearingTheRoomsLeavesTheToolThroughTheController) {
  // Clearing the rooms leaves the tool at work as the controller would: its
  // exit runs and may refuse; a tool of the program's own ends too.
  struct CLogged : CEditState {
    bool refuse = false;
    int exits = 0;
    bool Exit(CEditController&) override {
      ++exits;
      return !refuse;
    }
  };
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    auto owned = std::make_unique<CLogged>();
    CLogged* state = owned.get();
    state->refuse = refuse;
    // A mode of the test's own for each round.
    const int mode = refuse ? 101 : 100;
    ASSERT_TRUE(c.RegisterState(mode, std::move(owned)));
    c.Context().SetMode(mode);
    CRoomTools::ClearRooms(c);
    EXPECT_EQ(state->exits, 1);
    EXPECT_EQ(c.Mode(), refuse ? mode : CEditController::kIdle);
  }
  CQuantoraDoc another;
  CEditController other(another, adapter);
  other.Context().SetMode(CEditController::kNewLegend);
  CRoomTools::ClearRooms(other);
  EXPECT_EQ(other.Mode(), CEditController::kIdle);
}

TEST_F(RoomToolsTest, AnUndoStepLeavesNoToolWaitingUnderTheZoomWindow) {
  doc.CheckPoint();
  CRoomTools::StartNewPolygon(c);
  for (auto [x, y] : {std::pair{0, 0}, {6000, 0}}) Click(x, y);
  doc.CheckPoint();
  ASSERT_TRUE(c.EnterMode(CEditController::kZoomRect));
  ASSERT_TRUE(c.HasSuspendedTool());
  doc.Undo();
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_FALSE(c.HasSuspendedTool());
  // A later zoom window from idle goes back to idle, not to the lost tool.
  ASSERT_TRUE(c.EnterMode(CEditController::kZoomRect));
  c.LeftDown(CFPoint(0, 0));
  c.LeftUp(CFPoint(3000, -3000));
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
}

TEST_F(RoomToolsTest, TypedCornersAndTheEndsOfTheNewShapeDialog) {
  doc.GetSettings().SetAutoDimension(1);
  CGridSystem* system = CRoomTools::StartNewPolygon(c);
  CRoofShape& room = system->GetRoofShape();
  // The first corner comes from the mouse; typed ones follow, once each.
  Click(0, 0);
  CRoomTools::AddTypedCorner(c, room, CFPoint(4000, 0));
  EXPECT_EQ(CornersOf(room), (Corners{{4000, 0}, {0, 0}}));
  EXPECT_FALSE(CRoomTools::FinishOutline(c, room));
  EXPECT_EQ(ui.messages.back().text, "You have to add one more point.");
  CRoomTools::AddTypedCorner(c, room, CFPoint(4000, -3000));
  ASSERT_TRUE(CRoomTools::FinishOutline(c, room));
  EXPECT_EQ(room.GetPointCount(), 3);
  // Automatic dimensions: one line per wall.
  EXPECT_EQ(doc.GetActiveSpace()->GetDimLines().GetCount(), 3u);

  // Abandoned, a room's system goes with its outline.
  CGridSystem* second = CRoomTools::StartNewPolygon(c);
  Click(0, 0);
  CRoomTools::AbandonOutline(c, second->GetRoofShape());
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetHead(), system);
}

TEST_F(RoomToolsTest, RectangleOfTheDialogDefaultsHangsFromTheOrigin) {
  CRoomTools::AppendSystem(doc);
  ASSERT_TRUE(CRoomTools::MakeRectangle(c, CRoomTools::kDefaultWidth, CRoomTools::kDefaultDepth));
  CRoofShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  Corners corners = CornersOf(room);
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(corners, (Corners{{0, -4000}, {0, 0}, {5000, -4000}, {5000, 0}}));
  EXPECT_EQ(room.GetKind(), 1);
  EXPECT_EQ(c.EditedShape(), &room);
}

TEST_F(RoomToolsTest, RectangleRefusesSizesOfZeroOrLess) {
  CRoomTools::AppendSystem(doc);
  for (auto [w, h] : {std::pair{0.0, 4000.0}, {5000.0, 0.0}, {-1.0, 4000.0}, {5000.0, -0.5}}) {
    EXPECT_FALSE(CRoomTools::MakeRectangle(c, w, h)) << w << " x " << h;
    EXPECT_TRUE(doc.GetActiveGridSystem()->GetRoofShape().IsEmpty());
  }
}

// No route puts a corner beyond the drawing into the project, nor one that
// is not a number (a project file holding one cannot be read again): each
// refuses it and leaves the outline as it was; the limit itself is taken.
TEST_F(RoomToolsTest, CornersBeyondTheDrawingAreRefusedByEveryRoute) {
  const double limit = drawinglimit::kMaxCoordinate;
  const CFPoint beyond[] = {
      CFPoint(1e308, 0),              // a float's range passed: infinity
      CFPoint(0, -1e308),             // and below
      CFPoint(std::nan(""), 0),       // not a number
      CFPoint(3e38, 0),               // finite, far out
      CFPoint(0, -(limit + 2)),       // just beyond
      CFPoint(limit + 2, limit + 2),  // both
      CFPoint(4e6, 2.4e6),            // kilometres out, where a float
      CFPoint(1e7, 6e6),              // no longer holds the layout to
      CFPoint(1.6e7, 1.6e7),          // the millimetre
  };
  CGridSystem* system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  CRoofShape& room = system->GetRoofShape();
  room.SetKind(1);
  const Corners corners = CornersOf(room);
  for (const CFPoint& p : beyond) {
    EXPECT_FALSE(CRoomTools::MoveCorner(doc, room, At(room, 6000, 4000), p)) << p.x << " " << p.y;
    EXPECT_FALSE(CRoomTools::InsertCorner(doc, room, At(room, 0, 4000), p)) << p.x << " " << p.y;
    EXPECT_EQ(CornersOf(room), corners);
  }
  ASSERT_TRUE(CRoomTools::MoveCorner(doc, room, At(room, 6000, 4000), CFPoint(limit, 4000)));

  // A new polygon: typed corners and clicks (not snapped to the drawing
  // step), first and later ones.
  c.SetStepSnap(false);
  CGridSystem* drawn = CRoomTools::StartNewPolygon(c);
  CRoofShape& outline = drawn->GetRoofShape();
  for (const CFPoint& p : beyond) {
    ui.messages.clear();
    EXPECT_FALSE(CRoomTools::AddTypedCorner(c, outline, p));
    c.LeftDown(p);
    EXPECT_TRUE(outline.IsEmpty()) << p.x << " " << p.y;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("The corner lies outside the drawing"))
        << ui.messages[0].text.toStdString();
  }
  ASSERT_TRUE(CRoomTools::AddTypedCorner(c, outline, CFPoint(0, 0)));
  for (const CFPoint& p : beyond) {
    EXPECT_FALSE(CRoomTools::AddTypedCorner(c, outline, p));
    c.LeftDown(p);
    EXPECT_EQ(CornersOf(outline), (Corners{{0, 0}}));
  }
  ASSERT_TRUE(CRoomTools::AddTypedCorner(c, outline, CFPoint(-limit, 0)));
  EXPECT_EQ(outline.GetPointCount(), 2);
  CRoomTools::AbandonOutline(c, outline);

  // The rectangle's sizes.
  CRoomTools::AppendSystem(doc);
  const double inf = std::numeric_limits<double>::infinity();
  for (auto [w, h] : {std::pair{inf, 4000.0},
                      {5000.0, inf},
                      {std::nan(""), 4000.0},
                      {1e308, 4000.0},
                      {limit + 1, 4000.0},
                      {5000.0, limit + 1}}) {
    EXPECT_FALSE(CRoomTools::MakeRectangle(c, w, h)) << w << " x " << h;
    EXPECT_TRUE(doc.GetActiveGridSystem()->GetRoofShape().IsEmpty());
  }
  EXPECT_TRUE(CRoomTools::MakeRectangle(c, limit, limit));
}

TEST_F(RoomToolsTest, CornerMoveInsertAndRemove) {
  CGridSystem* system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  CRoofShape& room = system->GetRoofShape();
  room.SetKind(1);
  ASSERT_TRUE(CRoomTools::MoveCorner(doc, room, At(room, 6000, 4000), CFPoint(7000, 5000)));
  EXPECT_TRUE(room.IsValidPosition(At(room, 7000, 5000)));
  ASSERT_TRUE(CRoomTools::InsertCorner(doc, room, At(room, 0, 4000), CFPoint(3000, 6000)));
  EXPECT_EQ(room.GetPointCount(), 5);
  room.SetCurrentPoint(At(room, 3000, 6000));
  ASSERT_TRUE(CRoomTools::RemoveSelectedCorner(doc, room));
  EXPECT_EQ(room.GetPointCount(), 4);
  EXPECT_FALSE(room.IsValidPosition(At(room, 3000, 6000)));
}

TEST_F(RoomToolsTest, RefusedCornerEditsLeaveTheOutlineExactlyAsItWas) {
  CGridSystem* system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::AddColumn(*system, 2000, 1500, 2600, 2100);
  viewscene::LayOut(doc, system);
  doc.SetActiveGridSystem(system);
  CRoofShape& room = system->GetRoofShape();
  room.GetPointList().GetAt(2)->flag = 0;
  room.SetKind(0);
  const Corners corners = CornersOf(room);
  const std::vector<int> flags = FlagsOf(room);
  const bool hadGrid = system->GetSettings().HasGrid();

  // Walls that would cross, and a column that would leave the room.
  EXPECT_FALSE(CRoomTools::MoveCorner(doc, room, At(room, 6000, 4000), CFPoint(-1000, 2000)));
  EXPECT_FALSE(CRoomTools::MoveCorner(doc, room, At(room, 6000, 4000), CFPoint(2200, 1800)));
  EXPECT_FALSE(CRoomTools::InsertCorner(doc, room, At(room, 0, 4000), CFPoint(3000, -1000)));
  EXPECT_FALSE(CRoomTools::InsertCorner(doc, room, At(room, 0, 4000), CFPoint(2300, 1800)));
  EXPECT_EQ(CornersOf(room), corners);
  EXPECT_EQ(FlagsOf(room), flags);
  EXPECT_EQ(room.GetKind(), 0);
  EXPECT_EQ(system->GetSettings().HasGrid(), hadGrid);

  // Removing (0, 0) cuts the column off: refused, the corner comes back in
  // place with its own flag and the outline stays rectangular.
  CColumn* column = system->GetColumns().GetList().GetHead();
  column->Translate(CFPoint(1900, 1400));  // now 100..700 x 100..700
  ASSERT_TRUE(system->GetColumns().AreValid(room));
  room.SetCurrentPoint(At(room, 0, 0));
  EXPECT_FALSE(CRoomTools::RemoveSelectedCorner(doc, room));
  EXPECT_EQ(ui.messages.back().text, "The lines do not intersect.");
  EXPECT_EQ(CornersOf(room), corners);
  EXPECT_EQ(FlagsOf(room), flags);
  EXPECT_EQ(room.GetKind(), 0);
}

TEST_F(RoomToolsTest, RemoveOnATriangleKeepsAllCorners) {
  CGridSystem* system = CRoomTools::AppendSystem(doc);
  CRoofShape& room = system->GetRoofShape();
  for (auto [x, y] : {std::pair{0, 0}, {4000, 0}, {0, 3000}}) room.AddHead(CFPoint(x, y));
  room.SetCurrentPoint(room.GetPointList().begin());
  EXPECT_FALSE(CRoomTools::RemoveSelectedCorner(doc, room));
  EXPECT_EQ(room.GetPointCount(), 3);
  EXPECT_EQ(ui.messages.back().text, "At least the minimum number of points has to be set.");
}

class ColumnToolsTest : public RoomToolsTest {
 protected:
  void SetUp() override {
    RoomToolsTest::SetUp();
    system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    column = viewscene::AddColumn(*system, 2000, 1500, 2600, 2100);
    system->GetColumns().SetSelected(column);
    // Points as given, not snapped to the drawing step.
    c.SetStepSnap(false);
  }
  CGridSystem* system = nullptr;
  CColumn* column = nullptr;
};

TEST_F(ColumnToolsTest, NewRectangularColumnFromTwoClicks) {
  system->GetColumns().SetSelected(nullptr);
  c.EnterMode(CEditController::kNewColumn);
  Click(4000, 500);
  c.Move(CFPoint(4500, 1000));
  Click(4500, 1000);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 2u);
  auto [min, max] = Extent(*system->GetColumns().GetList().GetTail());
  EXPECT_EQ(min, CFPoint(4000, 500));
  EXPECT_EQ(max, CFPoint(4500, 1000));
}

TEST_F(ColumnToolsTest, MoveFollowsThePointerAndRefusesAPlaceOutside) {
  c.EnterMode(CEditController::kMoveColumn);
  EXPECT_EQ(adapter.hints, std::vector<int>{18472});  // "Click the reference point"
  Click(2000, 1500);
  EXPECT_EQ(adapter.hints.back(), 18468);  // "Move the column to its new position"
  c.Move(CFPoint(3000, 2500));
  Click(3000, 2500);
  auto [min, max] = Extent(*column);
  EXPECT_EQ(min, CFPoint(3000, 2500));
  EXPECT_EQ(c.Mode(), CEditController::kIdle);

  // Refused places keep the drag going, each with its reason.
  c.EnterMode(CEditController::kMoveColumn);
  Click(3000, 2500);
  Click(8000, 2500);  // no corner in the room
  EXPECT_EQ(ui.messages.back().text, "Out of shape!");
  EXPECT_EQ(c.Mode(), CEditController::kMoveColumn);
  Click(5800, 2500);  // across the wall
  EXPECT_EQ(ui.messages.back().text, "The lines intersect.");
  EXPECT_EQ(c.Mode(), CEditController::kMoveColumn);
  Click(4000, 2500);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(Extent(*column).first, CFPoint(4000, 2500));
}

TEST_F(ColumnToolsTest, AFirstCornerOutsideTheRoomEndsTheToolAndOneInAColumnIsRefused) {
  system->GetColumns().SetSelected(nullptr);
  c.EnterMode(CEditController::kNewColumn);
  Click(2300, 1800);  // in the other column
  EXPECT_EQ(ui.messages.back().text, "A column cannot lie inside another column.");
  EXPECT_EQ(c.Mode(), CEditController::kNewColumn);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  Click(8000, 500);  // outside the room
  EXPECT_EQ(ui.messages.back().text,
            "You can insert a column only in the active shape. Double-click the room to activate "
            "it.");
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(system->GetColumns().GetList().GetHead(), column);

  // A polygonal column: the empty column goes with the tool.
  ASSERT_NE(CRoomTools::StartPolygonColumn(c), nullptr);
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 2u);
  Click(2300, 1800);
  EXPECT_EQ(ui.messages.back().text, "A column cannot lie inside another column.");
  EXPECT_EQ(c.Mode(), CEditController::kNewColumn);
  Click(8000, 500);
  EXPECT_EQ(ui.messages.back().text.left(30), "You can insert a column only i");
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
}

TEST_F(ColumnToolsTest, PasteAsksForTheReferencePointAndRefusesAPlaceOutTheRoom) {
  ASSERT_TRUE(CColumnClipboard::Instance().Copy(doc));
  ASSERT_TRUE(CColumnClipboard::Instance().BeginPaste());
  c.EnterMode(CEditController::kPasteColumns);
  EXPECT_EQ(adapter.hints, std::vector<int>{18472});
  Click(8000, 500);
  EXPECT_EQ(ui.messages.back().text, "Out of shape!");
  EXPECT_EQ(c.Mode(), CEditController::kPasteColumns);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
}

// A column placed by any route lies within the drawing: its first corner
// clicked, a pasted copy put down or the column moved there.
TEST_F(ColumnToolsTest, AColumnBeyondTheDrawingIsRefused) {
  const Corners before = CornersOf(*column);
  for (const CFPoint& p :
       {CFPoint(1e308, 500), CFPoint(std::nan(""), 500),
        CFPoint(500, static_cast<float>(-(drawinglimit::kMaxCoordinate + 2))), CFPoint(1e7, 6e6)}) {
    system->GetColumns().SetSelected(column);
    ASSERT_TRUE(CColumnClipboard::Instance().Copy(doc));
    ASSERT_TRUE(CColumnClipboard::Instance().BeginPaste());
    CColumnClipboard::Instance().MovePasted(p);
    EXPECT_FALSE(CColumnClipboard::Instance().PlacePasted(doc));
    CColumnClipboard::Instance().CancelPaste();

    CColumn moved(*column);
    moved.Translate(CFPoint(-p.x, -p.y));
    EXPECT_FALSE(CRoomTools::IsLayoutValid(doc, moved));

    system->GetColumns().SetSelected(nullptr);
    c.SetMode(CEditController::kIdle);
    c.EnterMode(CEditController::kNewColumn);
    ui.messages.clear();
    c.LeftDown(p);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_TRUE(ui.messages.back().text.startsWith("The corner lies outside the drawing"));
    EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
    EXPECT_EQ(CornersOf(*column), before);
  }
}

TEST_F(ColumnToolsTest, RotateBy360IsTheIdentityAndARefusedTurnPutsItBack) {
  const Corners before = CornersOf(*column);
  ASSERT_TRUE(CRoomTools::RotateColumn(c, 360));
  EXPECT_EQ(CornersOf(*column), before);
  ASSERT_TRUE(CRoomTools::RotateColumn(c, 90));
  auto [min, max] = Extent(*column);
  EXPECT_NEAR(min.x, 2000, 1);
  EXPECT_NEAR(max.y, 2100, 1);
  // A long column that a quarter turn would push through the walls.
  column->Translate(CFPoint(1900, 0));
  column->MakeRectangle(CFPoint(5900, 2100));
  const Corners wide = CornersOf(*column);
  EXPECT_FALSE(CRoomTools::RotateColumn(c, 90));
  EXPECT_EQ(CornersOf(*column), wide);
}

TEST_F(ColumnToolsTest, DeleteCutCopyAndPaste) {
  CColumnClipboard& clipboard = CColumnClipboard::Instance();
  ASSERT_TRUE(clipboard.Copy(doc));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  ASSERT_TRUE(clipboard.Cut(c));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 0u);

  // The pasted column follows the pointer apart from the model.
  ASSERT_TRUE(clipboard.BeginPaste());
  c.EnterMode(CEditController::kPasteColumns);
  c.Move(CFPoint(4000, 3000));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 0u);
  ASSERT_NE(clipboard.Pasted(), nullptr);
  // A place outside the room is refused; inside it joins the room.
  Click(7000, 3000);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 0u);
  EXPECT_EQ(c.Mode(), CEditController::kPasteColumns);
  Click(4000, 500);
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  auto [min, max] = Extent(*system->GetColumns().GetList().GetHead());
  EXPECT_EQ(min, CFPoint(4000, 500));
  EXPECT_EQ(max, CFPoint(4600, 1100));
  EXPECT_EQ(clipboard.Pasted(), nullptr);

  // Esc gives the loose column up and leaves the model alone.
  ASSERT_TRUE(clipboard.BeginPaste());
  c.EnterMode(CEditController::kPasteColumns);
  c.Move(CFPoint(1000, 500));
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);

  system->GetColumns().SetSelected(system->GetColumns().GetList().GetHead());
  ASSERT_TRUE(CRoomTools::DeleteColumn(c));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 0u);
  doc.Undo();
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetHead()->GetColumns().GetList().GetCount(),
            1u);
}

TEST_F(ColumnToolsTest, RoundedAndPolygonalColumns) {
  // Rounded: an ellipse in the box of the two presses.
  system->GetColumns().SetSelected(nullptr);
  c.ToolState<CNewColumnState>(CEditController::kNewColumn)->kind = 2;
  c.EnterMode(CEditController::kNewColumn);
  Click(4000, 500);
  Click(5000, 1500);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 2u);
  CColumn* ellipse = system->GetColumns().GetList().GetTail();
  EXPECT_EQ(ellipse->GetKind(), 2);
  EXPECT_GT(ellipse->GetPointCount(), 4);
  auto [min, max] = Extent(*ellipse);
  EXPECT_NEAR(min.x, 4000, 1);
  EXPECT_NEAR(max.y, 1500, 1);

  // Polygonal: corner by corner, closed on the first one; one undo step.
  CColumn* polygon = CRoomTools::StartPolygonColumn(c);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(c.Mode(), CEditController::kNewColumn);
  EXPECT_EQ(polygon->GetKind(), 1);
  EXPECT_EQ(c.EditedShape(), polygon);
  for (auto [x, y] : {std::pair{500.0, 2500.0}, {1500.0, 2500.0}, {1000.0, 3500.0}}) Click(x, y);
  EXPECT_EQ(polygon->GetPointCount(), 3);
  Click(500, 2500);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(c.EditedShape(), nullptr);
  EXPECT_EQ(polygon->GetPointCount(), 3);
  doc.Undo();
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetHead()->GetColumns().GetList().GetCount(),
            2u);
}

TEST_F(ColumnToolsTest, PolygonalColumnOutsideTheRoomIsRefusedAndAStartedOneGoesOnRestart) {
  CColumn* polygon = CRoomTools::StartPolygonColumn(c);
  ASSERT_NE(polygon, nullptr);
  for (auto [x, y] : {std::pair{5500.0, 3000.0}, {7000.0, 3000.0}, {6000.0, 3500.0}}) Click(x, y);
  Click(5500, 3000);
  EXPECT_EQ(ui.messages.back().text, "The lines intersect.");
  EXPECT_EQ(c.Mode(), CEditController::kNewColumn);
  // A second start drops the unfinished column.
  ASSERT_NE(CRoomTools::StartPolygonColumn(c), nullptr);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 2u);
  EXPECT_TRUE(system->GetColumns().GetSelected()->IsEmpty());

  // Around the other column: not kept, with its own message.
  for (auto [x, y] : {std::pair{1800.0, 1300.0}, {2900.0, 1300.0}, {2350.0, 2500.0}}) Click(x, y);
  Click(1800, 1300);
  EXPECT_EQ(ui.messages.back().text.trimmed().left(10), "The column");
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(c.EditedShape(), nullptr);
}

TEST_F(ColumnToolsTest, TheNewShapeDialogsEndsOfAPolygonalColumn) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    const char* what;
    Points corners;
    bool finished;
    const char* message;  // the start of the message, empty for none
    size_t columns;       // after Finish
  } cases[] = {
      {"clear of everything", {{4000, 500}, {5000, 500}, {4500, 1500}}, true, "", 2},
      {"around the other column",
       {{1800, 1300}, {2900, 1300}, {2350, 2500}},
       true,
       "The column you have created",
       1},
      {"through a wall", {{5000, 500}, {5500, 500}, {7000, 1000}}, false, "The lines", 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ui.messages.clear();
    CColumn* polygon = CRoomTools::StartPolygonColumn(c);
    ASSERT_NE(polygon, nullptr);
    // Typed corners; the last one is not tested against the room until Finish.
    for (auto [x, y] : k.corners) polygon->AddHead(CFPoint(x, y));
    EXPECT_EQ(CRoomTools::NewColumnOf(doc, *polygon), polygon);
    EXPECT_EQ(CRoomTools::FinishOutline(c, *polygon), k.finished);
    EXPECT_EQ(system->GetColumns().GetList().GetCount(), k.columns);
    if (*k.message)
      EXPECT_TRUE(!ui.messages.empty() && ui.messages.back().text.startsWith(k.message));
    else
      EXPECT_TRUE(ui.messages.empty());
    if (k.finished) {
      EXPECT_EQ(c.EditedShape(), nullptr);
      c.OutlineFinished();
    } else {
      // Closed without Finish the column goes.
      CRoomTools::AbandonOutline(c, *polygon);
      EXPECT_EQ(system->GetColumns().GetList().GetCount(), k.columns - 1);
      EXPECT_EQ(c.EditedShape(), nullptr);
      c.OutlineFinished();
    }
    EXPECT_EQ(c.Mode(), CEditController::kIdle);
    // Back to the one column of the fixture.
    while (system->GetColumns().GetList().GetCount() > 1) {
      system->GetColumns().SetSelected(system->GetColumns().GetList().GetTail());
      system->GetColumns().DeleteSelected();
    }
  }
}

// A column whose walls would cross each other (a bow-tie, or a corner a hair
// beside a corner folding a wall across the next) is refused by every tool
// that makes or reshapes one: clicked corners, corners typed in the new-shape
// dialog, a corner moved or inserted, and the layout of a column the tools
// did not make; the columns stay as they were.
TEST_F(ColumnToolsTest, AColumnWhoseWallsWouldCrossIsRefusedByEveryTool) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    const char* name;
    Points corners;
  } shapes[] = {
      {"a bow-tie", {{4000, 500}, {5000, 1500}, {5000, 500}, {4000, 1500}}},
      {"a corner 0.01 mm beside a corner",
       {{4000, 500}, {5000, 500}, {5000, 1500}, {4000, 1500}, {4000.01, 499.99}}},
      {"a corner 5 mm beside a corner",
       {{4000, 500}, {5000, 500}, {5000, 1500}, {4000, 1500}, {4005, 495}}},
  };
  const Corners before = CornersOf(*column);
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // Clicked corner by corner and closed on the first.
    ui.messages.clear();
    CColumn* polygon = CRoomTools::StartPolygonColumn(c);
    ASSERT_NE(polygon, nullptr);
    for (auto [x, y] : shape.corners) Click(x, y);
    Click(shape.corners.front().first, shape.corners.front().second);
    // The corner that crosses, or the closing, is refused with the reason:
    // whatever column the clicks made has walls that do not cross.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "The lines intersect.");
    for (const auto& made : system->GetColumns().GetList()) EXPECT_TRUE(made->NoEdgeCrossings());
    c.GiveUpTool();
    // Back to the one column of the fixture.
    while (system->GetColumns().GetList().GetCount() > 1) {
      system->GetColumns().SetSelected(system->GetColumns().GetList().GetTail());
      system->GetColumns().DeleteSelected();
    }

    // Typed in the new-shape dialog and finished.
    ui.messages.clear();
    polygon = CRoomTools::StartPolygonColumn(c);
    ASSERT_NE(polygon, nullptr);
    for (auto [x, y] : shape.corners) polygon->AddHead(CFPoint(x, y));
    EXPECT_FALSE(CRoomTools::FinishOutline(c, *polygon));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "The lines intersect.");
    CRoomTools::AbandonOutline(c, *polygon);
    c.OutlineFinished();
    EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  }
  // The fixture's column reshaped: a corner moved across a wall of its own,
  // and a corner inserted a hair beside a corner across the next wall.
  column->SetKind(1);
  EXPECT_FALSE(CRoomTools::MoveCorner(doc, *column, At(*column, 2000, 1500), CFPoint(2800, 1800)));
  EXPECT_FALSE(
      CRoomTools::InsertCorner(doc, *column, At(*column, 2000, 2100), CFPoint(2005, 1495)));
  EXPECT_EQ(CornersOf(*column), before);

  // One the tools did not make: the layout refuses it and says why.
  column->RemoveAllPoints();
  for (auto [x, y] :
       {std::pair{2000.0, 1500.0}, {2600.0, 2100.0}, {2600.0, 1500.0}, {2000.0, 2100.0}})
    column->InsertAfter(column->GetPointList().end(), CFPoint(x, y));
  EXPECT_FALSE(CRoomTools::IsLayoutValid(doc, system->GetRoofShape()));
}

TEST_F(ColumnToolsTest, ConvertToPolygonMakesTheEditedOutlinePolygonal) {
  EXPECT_FALSE(CRoomTools::ConvertToPolygon(c));
  c.SetEditedShape(column);
  doc.SetModifiedFlag(false);
  ASSERT_TRUE(CRoomTools::ConvertToPolygon(c));
  EXPECT_EQ(column->GetKind(), 1);
  EXPECT_FALSE(doc.IsModified());
  // A corner of the former rectangle now moves by itself.
  ASSERT_TRUE(CRoomTools::MoveCorner(doc, *column, At(*column, 2600, 2100), CFPoint(2800, 2300)));
  EXPECT_EQ(column->GetPointCount(), 4);
  auto [min, max] = Extent(*column);
  EXPECT_EQ(min, CFPoint(2000, 1500));
  EXPECT_EQ(max, CFPoint(2800, 2300));
}

class AreaOnlyTest : public RoomToolsTest {
 protected:
  bool Run(int gridResult, bool startUpPending = false) {
    CRoomTools::AreaOnlyHooks hooks;
    hooks.startUpPending = [startUpPending] { return startUpPending; };
    hooks.runGrid = [this, gridResult] {
      ++gridRuns;
      return gridResult;
    };
    hooks.lockSplitter = [this](bool on) { locked = on; };
    return CRoomTools::NewAreaOnly(c, hooks);
  }
  int gridRuns = 0;
  bool locked = false;
};

TEST_F(AreaOnlyTest, OkShowsTextResultsAndOtherwiseTheProjectIsEmpty) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  auto& systems = doc.GetActiveSpace()->GetGridSystems();
  // The old rooms stay when the user keeps them.
  ui.answers.push_back(IUserInterface::IdCancel);
  EXPECT_FALSE(Run(IUserInterface::IdOk));
  EXPECT_EQ(gridRuns, 0);
  EXPECT_EQ(systems.GetCount(), 1u);
  EXPECT_FALSE(systems.GetHead()->GetRoofShape().IsEmpty());

  ui.answers.push_back(IUserInterface::IdOk);
  ASSERT_TRUE(Run(IUserInterface::IdOk));
  EXPECT_EQ(gridRuns, 1);
  ASSERT_EQ(systems.GetCount(), 1u);
  EXPECT_TRUE(systems.GetHead()->GetRoofShape().IsEmpty());
  EXPECT_EQ(doc.GetActiveGridSystem(), systems.GetHead());
  EXPECT_EQ(c.Mode(), CEditController::kAreaOnly);
  EXPECT_EQ(doc.GetTextResultsMode(), 1);
  EXPECT_TRUE(locked);

  // Again from the area-only mode: asked even so; the dialog not OK leaves
  // nothing behind.
  ui.answers.push_back(IUserInterface::IdOk);
  EXPECT_FALSE(Run(IUserInterface::IdCancel));
  EXPECT_EQ(ui.messages.back().buttons, IUserInterface::OkCancel);
  EXPECT_EQ(systems.GetCount(), 0u);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
}

TEST_F(AreaOnlyTest, APendingStartUpChoiceLeavesTheSystemToTheStartUp) {
  ASSERT_TRUE(Run(IUserInterface::IdCancel, true));
  EXPECT_EQ(gridRuns, 0);
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
  EXPECT_EQ(c.Mode(), CEditController::kAreaOnly);
  EXPECT_EQ(doc.GetTextResultsMode(), 1);
  EXPECT_TRUE(locked);
}

}  // namespace

// Clearing the rooms removes them all at once: the document must end as it
// does when they go one at a time, each with its views told, its services
// released and the legend made again.
namespace {

// Three rooms, two of them with placed lights of two services, the wall
// dimension lines of the first, a legend placed on the plan.
void MakePlan(CQuantoraDoc& doc, const CLight& spot, const CLight& modular) {
  CGridSystem* a = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::AddColumn(*a, 2000, 1500, 2600, 2100);
  CGridSystem* b = viewscene::AddRoom(doc, 7000, 0, 4000, 3000, false);
  CGridSystem* d = viewscene::AddRoom(doc, 0, 5000, 3000, 3000);
  for (CGridSystem* s : {a, b, d}) viewscene::LayOut(doc, s);
  viewscene::AddWallDimensions(doc, a);
  CProjectSpace& space = *doc.GetActiveSpace();
  const uint8_t one = space.GetServices().FindOrAdd(nullptr, &spot);
  const uint8_t two = space.GetServices().FindOrAdd(nullptr, &modular);
  const auto place = [&space](CGridSystem* s, int nth, uint8_t code) {
    const CCell* cell = s->GetCells().GetCells().GetAt(static_cast<size_t>(nth));
    ASSERT_NE(cell, nullptr);
    auto item = std::make_unique<CCell>(*cell);
    item->SetType(code);
    s->GetCells().GetPlacedItems().AddTail(std::move(item));
    space.GetServices().AddUse(code);
  };
  place(a, 3, one);
  place(a, 5, two);
  place(d, 2, two);
  space.UpdateLegend();
  space.GetLegend().SetCorners(CFPoint(20000, 9000), CFPoint(20000, 9000), false);
  doc.SetActiveGridSystem(b);
}

QByteArray Saved(CQuantoraDoc& doc, const QString& path) {
  EXPECT_TRUE(doc.OnSaveDocument(path));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

std::vector<int> ServiceTypes(const CProjectSpace& space) {
  std::vector<int> types;
  for (const auto& service : space.GetServices().GetList()) types.push_back(service->GetType());
  return types;
}

TEST(ClearRooms, EndsAsDeletingTheRoomsOneAtATimeEnds) {
  CRecordingUserInterface ui;
  SetUserInterface(&ui);
  CLight spot, modular;
  spot.SetItemNumber("1");
  spot.SetName("Spot");
  modular.SetItemNumber("2");
  modular.SetName("Modular");
  CQuantoraDoc cleared, reference;
  MakePlan(cleared, spot, modular);
  MakePlan(reference, spot, modular);
  ASSERT_EQ(reference.GetActiveSpace()->GetServices().GetList().GetCount(), 2u);
  const CFPoint legendBefore = cleared.GetActiveSpace()->GetLegend().GetSecondCorner();

  CSilentEditAdapter adapter;
  CEditController c(cleared, adapter);
  c.SetMode(CEditController::kRoomSelected);
  CRoomTools::ClearRooms(c);

  // One room after the other from the head, as the program did it.
  CEditController r(reference, adapter);
  r.SetMode(CEditController::kRoomSelected);
  r.SetEditedShape(nullptr);
  CProjectSpace& space = *reference.GetActiveSpace();
  while (CGridSystem* system = space.GetGridSystems().GetHead()) reference.DeleteGridSystem(system);
  reference.DeleteAllDimLines();
  r.SetMode(CEditController::kIdle);

  const CProjectSpace& got = *cleared.GetActiveSpace();
  EXPECT_TRUE(got.GetGridSystems().IsEmpty());
  EXPECT_TRUE(got.GetDimLines().IsEmpty());
  EXPECT_EQ(ServiceTypes(got), ServiceTypes(space));
  EXPECT_EQ(got.GetLegend().GetSecondCorner(), space.GetLegend().GetSecondCorner());
  EXPECT_NE(got.GetLegend().GetSecondCorner(), legendBefore);  // the legend shrank
  EXPECT_EQ(cleared.GetActiveGridSystem(), nullptr);
  EXPECT_EQ(c.Context().EditedShape(), nullptr);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  QTemporaryDir dir;
  EXPECT_EQ(Saved(cleared, dir.filePath("cleared.quantora")),
            Saved(reference, dir.filePath("reference.quantora")));
  SetUserInterface(nullptr);
}

}  // namespace
