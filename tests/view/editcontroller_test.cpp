// The edit-mode controller driven with model points: tool changes and Esc
// through the tools' own states, the annotation tools' state, the rubber
// bands, the double-click selection chain and the right button's
// priority chain.
#include "view/editcontroller.h"

#include <gtest/gtest.h>

#include <Qt>
#include <string>
#include <vector>

#include "ceiling/cellselection.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/dimtools.h"
#include "view/pointedit.h"
#include "view/roomtools.h"
#include "viewscene.h"

namespace {

using Menu = IEditAdapter::Menu;

class RecordingAdapter : public IEditAdapter {
 public:
  void ShowHint(int id) override { hints.push_back(id); }
  void ShowCoordinates(const QString& text) override { coordinates = text; }
  void SetCursorShape(Cursor c) override { cursor = c; }
  void Repaint() override { ++repaints; }
  void ZoomToRect(const CFPoint& a, const CFPoint& b) override { zooms.push_back({a, b}); }
  bool IsPointEditDialogOpen() const override { return pointDialog; }
  bool HasNewShapeDialog() const override { return newShapeDialog; }
  void CloseNewShapeDialog() override {
    ++newShapeDialogsClosed;
    newShapeDialog = false;
  }

  std::vector<int> hints;
  QString coordinates;
  Cursor cursor = Cursor::Arrow;
  int repaints = 0;
  std::vector<std::pair<CFPoint, CFPoint>> zooms;
  bool pointDialog = false;
  bool newShapeDialog = false;
  int newShapeDialogsClosed = 0;
};

class EditControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    // One logical unit is one millimetre: tolerances of 15 and 13 mm.
    doc.GetActiveSpace()->GetTransfer().SetZoom(500);
    doc.GetSettings().SetDrawingStep(500.0f, 500.0f);
  }
  void TearDown() override { SetUserInterface(nullptr); }

  CGridSystem* Room() {
    CGridSystem* s = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    viewscene::AddColumn(*s, 2000, 1500, 2600, 2100);
    viewscene::LayOut(doc, s);
    doc.SetActiveGridSystem(nullptr);
    return s;
  }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  RecordingAdapter adapter;
  CEditController c{doc, adapter};
};

TEST_F(EditControllerTest, TheSelectedDimensionLineIsTheShortestInReachAndStays) {
  CProjectSpace::DimLineList& lines = doc.GetActiveSpace()->GetDimLines();
  CDimLine* longLine = lines.AddTail(std::make_unique<CDimLine>(
      CDPoint(0, 0), CDPoint(5000, 0), CDPoint(0, 0), CDPoint(5000, 0), 2000, CDimLine::Aligned));
  CDimLine* shortLine =
      lines.AddTail(std::make_unique<CDimLine>(CDPoint(1000, 0), CDPoint(2000, 0), CDPoint(1000, 0),
                                               CDPoint(2000, 0), 2000, CDimLine::Aligned));
  CFPoint l1, l2;
  shortLine->GetLinePoints(CFPoint(1000, 0), CFPoint(2000, 0), l1, l2);
  const CDPoint probe((l1.x + l2.x) / 2.0, (l1.y + l2.y) / 2.0);
  EXPECT_EQ(c.SelectDimLineNear(probe, 5.0), shortLine);
  // Nothing in reach: the selection stays.
  EXPECT_EQ(c.SelectDimLineNear(CDPoint(90000, 90000), 5.0), shortLine);
  c.DeleteSelectedDimLine();
  EXPECT_EQ(c.SelectedDimLine(), nullptr);
  ASSERT_EQ(lines.GetCount(), 1u);
  EXPECT_EQ(lines.GetHead(), longLine);
}

// The selection never points at what the document no longer holds: lines
// removed by the document, and everything after an undo step.
TEST_F(EditControllerTest, TheSelectionGoesWithWhatTheDocumentRemoves) {
  // The list is asked for each time: an undo step replaces the space.
  const auto addLine = [&](double y) {
    return doc.GetActiveSpace()->GetDimLines().AddTail(std::make_unique<CDimLine>(
        CDPoint(0, y), CDPoint(3000, y), CDPoint(0, y), CDPoint(3000, y), 0, CDimLine::Aligned));
  };
  const auto select = [&](CDimLine* line) {
    CFPoint a, b, p, q;
    line->GetEndPoints(a, b);
    line->GetLinePoints(a, b, p, q);
    return c.SelectDimLineNear(CDPoint((p.x + q.x) / 2, (p.y + q.y) / 2), 1.0);
  };

  // Another line removed: the selection stays.
  CDimLine* kept = addLine(0);
  CDimLine* other = addLine(10000);
  ASSERT_EQ(select(kept), kept);
  doc.DeleteDimLine(other);
  EXPECT_EQ(c.SelectedDimLine(), kept);
  // All lines removed.
  doc.DeleteAllDimLines();
  EXPECT_EQ(c.SelectedDimLine(), nullptr);
  // Lines at a point.
  CDimLine* atPoint = addLine(500);
  ASSERT_EQ(select(atPoint), atPoint);
  doc.DeleteDimLinesAtPoint(CFPoint(0, 500));
  EXPECT_EQ(c.SelectedDimLine(), nullptr);

  // An undo step replaces every line and every outline.
  CGridSystem* s = Room();
  doc.CheckPoint();
  CDimLine* undone = addLine(1000);
  doc.CheckPoint();
  ASSERT_EQ(select(undone), undone);
  c.SetEditedShape(&s->GetRoofShape());
  ASSERT_TRUE(c.EnterMode(CEditController::kNewDimHorizontal));
  doc.Undo();
  EXPECT_EQ(c.SelectedDimLine(), nullptr);
  EXPECT_EQ(c.EditedShape(), nullptr);
  // No tool survives an undo step; the area-only mode does.
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  ASSERT_TRUE(c.SetMode(CEditController::kAreaOnly));
  EXPECT_TRUE(doc.IsAreaOnly());
  doc.CheckPoint();
  addLine(1500);
  doc.CheckPoint();
  ASSERT_TRUE(c.SetMode(CEditController::kIdle));
  EXPECT_FALSE(doc.IsAreaOnly());
  doc.Undo();
  EXPECT_EQ(c.Mode(), CEditController::kAreaOnly);
  EXPECT_TRUE(doc.IsAreaOnly());
  ASSERT_TRUE(c.SetMode(CEditController::kIdle));

  // A ceiling system removed takes the edited outline with it.
  s = doc.GetActiveSpace()->GetGridSystems().GetHead();
  ASSERT_NE(s, nullptr);
  c.SetEditedShape(s->GetColumns().GetList().GetHead());
  ASSERT_NE(c.EditedShape(), nullptr);
  doc.DeleteGridSystem(s);
  EXPECT_EQ(c.EditedShape(), nullptr);

  // The content deleted, as before a project is read: nothing is left.
  s = Room();
  c.SetEditedShape(&s->GetRoofShape());
  CDimLine* gone = addLine(2000);
  ASSERT_EQ(select(gone), gone);
  doc.DeleteContents();
  EXPECT_EQ(c.EditedShape(), nullptr);
  EXPECT_EQ(c.SelectedDimLine(), nullptr);
}

// A project that closes takes the new-shape dialog open on it along at
// once, and leaves those of other projects open.
TEST_F(EditControllerTest, TheNewShapeDialogClosesWithItsProject) {
  CQuantoraDoc otherDoc;
  RecordingAdapter otherAdapter;
  CEditController other{otherDoc, otherAdapter};
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "a dialog open" : "none open");
    adapter.newShapeDialog = open;
    adapter.newShapeDialogsClosed = 0;
    otherAdapter.newShapeDialog = true;
    doc.NotifyClosing();
    EXPECT_EQ(adapter.newShapeDialogsClosed, open ? 1 : 0);
    EXPECT_FALSE(adapter.newShapeDialog);
    EXPECT_EQ(otherAdapter.newShapeDialogsClosed, 0);
    EXPECT_TRUE(otherAdapter.newShapeDialog);
  }
}

TEST_F(EditControllerTest, PointsSnapToTheStepAndShowCoordinates) {
  c.Move(CFPoint(749, -751));
  EXPECT_FLOAT_EQ(c.LastPoint().x, 500);
  EXPECT_FLOAT_EQ(c.LastPoint().y, -1000);
  EXPECT_EQ(adapter.coordinates, QString("x: 500,y: -1000"));
  c.SetStepSnap(false);
  c.Move(CFPoint(749, 10));
  EXPECT_FLOAT_EQ(c.LastPoint().x, 749);
  // A step of 0 snaps nothing.
  c.SetStepSnap(true);
  doc.GetSettings().SetDrawingStep(0.0f, 0.0f);
  c.Move(CFPoint(749, 10));
  EXPECT_FLOAT_EQ(c.LastPoint().x, 749);
}

TEST_F(EditControllerTest, SnapRelativeToTheSelectedCornerOfTheEditedShape) {
  CGridSystem* s = Room();
  CRoofShape& room = s->GetRoofShape();
  c.SetEditedShape(&room);
  CFPoint corner(6000, 4000);
  room.SelectCornerAt(corner, doc.GetActiveSpace()->GetTransfer());
  c.Context().SetSnapOrigin(CDPoint(100, 100));
  c.Move(CFPoint(6260, 3740));
  // Relative to (6000, 4000), not to the snap origin.
  EXPECT_FLOAT_EQ(c.LastPoint().x, 6500);
  EXPECT_FLOAT_EQ(c.LastPoint().y, 3500);
}

TEST_F(EditControllerTest, EscPerTool) {
  CGridSystem* s = Room();
  doc.SetActiveGridSystem(s);
  CColumns& columns = s->GetColumns();
  CColumn* standing = columns.GetList().GetHead();
  const size_t count = columns.GetList().GetCount();

  // A new column is given up.
  ASSERT_TRUE(c.EnterMode(CEditController::kNewColumn));
  c.LeftDown(CFPoint(4000, 1000));
  c.Move(CFPoint(5000, 2000));
  ASSERT_EQ(columns.GetList().GetCount(), count + 1);
  ASSERT_NE(c.EditedShape(), nullptr);
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(columns.GetList().GetCount(), count);
  EXPECT_EQ(c.EditedShape(), nullptr);

  // A moved column goes back where it stood and is no longer dragged.
  columns.SetSelected(standing);
  const CDPoint before = standing->GetFirstPoint();
  ASSERT_TRUE(c.EnterMode(CEditController::kMoveColumn));
  c.LeftDown(CFPoint(2300, 1800));
  c.Move(CFPoint(3300, 2800));
  ASSERT_NE(standing->GetFirstPoint().x, before.x);
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(columns.GetList().GetCount(), count);
  EXPECT_EQ(columns.IsDragging(), 0);
  EXPECT_FLOAT_EQ(standing->GetFirstPoint().x, before.x);
  EXPECT_FLOAT_EQ(standing->GetFirstPoint().y, before.y);

  // A column being pasted is dropped; the selected column stays.
  CColumnClipboard& clipboard = CColumnClipboard::Instance();
  columns.SetSelected(standing);
  ASSERT_TRUE(clipboard.Copy(doc));
  ASSERT_TRUE(clipboard.BeginPaste());
  ASSERT_TRUE(c.EnterMode(CEditController::kPasteColumns));
  c.Move(CFPoint(4000, 1000));
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(clipboard.Pasted(), nullptr);
  EXPECT_EQ(columns.GetList().GetCount(), count);
  EXPECT_EQ(columns.GetList().GetHead(), standing);
  clipboard.Clear();

  // A dimension line being moved keeps its distance; one being made goes.
  viewscene::AddWallDimensions(doc, s);
  const size_t lines = doc.GetActiveSpace()->GetDimLines().GetCount();
  CDimLine* line = doc.GetActiveSpace()->GetDimLines().GetHead();
  const CFPoint onLine = [&] {
    CFPoint a, b, p, q;
    line->GetEndPoints(a, b);
    line->GetLinePoints(a, b, p, q);
    return CFPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
  }();
  ASSERT_NE(c.SelectDimLineNear(CDPoint(onLine), 15), nullptr);
  const int offset = c.SelectedDimLine()->GetOffset();
  ASSERT_TRUE(c.EnterMode(CEditController::kMoveDimLine));
  c.Move(CFPoint(onLine.x + 1500, onLine.y + 1500));
  ASSERT_NE(c.SelectedDimLine()->GetOffset(), offset);
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(doc.GetActiveSpace()->GetDimLines().GetCount(), lines);
  ASSERT_NE(c.SelectedDimLine(), nullptr);
  EXPECT_EQ(c.SelectedDimLine()->GetOffset(), offset);

  c.ClearSelections();
  ASSERT_TRUE(c.EnterMode(CEditController::kNewDimHorizontal));
  c.LeftDown(CFPoint(1000, -2000));
  c.LeftDown(CFPoint(3000, -2000));
  ASSERT_EQ(doc.GetActiveSpace()->GetDimLines().GetCount(), lines + 1);
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(doc.GetActiveSpace()->GetDimLines().GetCount(), lines);

  // The zoom rectangle and the legend tools are left as they are.
  ASSERT_TRUE(c.EnterMode(CEditController::kZoomRect));
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(c.Mode(), CEditController::kZoomRect);
}

TEST_F(EditControllerTest, ANewToolFirstCancelsTheToolInProgress) {
  CGridSystem* s = Room();
  doc.SetActiveGridSystem(s);
  CColumns& columns = s->GetColumns();
  CColumn* standing = columns.GetList().GetHead();
  columns.SetSelected(standing);
  const CDPoint before = standing->GetFirstPoint();
  ASSERT_TRUE(c.EnterMode(CEditController::kMoveColumn));
  c.LeftDown(CFPoint(2300, 1800));
  c.Move(CFPoint(3300, 2800));
  ASSERT_NE(standing->GetFirstPoint().x, before.x);
  // The dimension tool begins: the column is put back, not left moved.
  ASSERT_TRUE(c.EnterMode(CEditController::kNewDimVertical));
  EXPECT_EQ(c.Mode(), CEditController::kNewDimVertical);
  EXPECT_FLOAT_EQ(standing->GetFirstPoint().x, before.x);
  EXPECT_EQ(columns.IsDragging(), 0);
}

TEST_F(EditControllerTest, EveryModeOfTheProgramHasItsOneState) {
  // The tools' own states are there from the start; none is replaced.
  EXPECT_NE(c.ToolState<CNewRoomState>(CEditController::kNewRoom), nullptr);
  EXPECT_NE(c.ToolState<CNewColumnState>(CEditController::kNewColumn), nullptr);
  EXPECT_NE(c.ToolState<CMoveColumnState>(CEditController::kMoveColumn), nullptr);
  EXPECT_NE(c.ToolState<CPasteColumnState>(CEditController::kPasteColumns), nullptr);
  EXPECT_NE(c.ToolState<CPointEditState>(CEditController::kPointEdit), nullptr);
  for (int mode : {CEditController::kNewDimHorizontal, CEditController::kNewDimVertical,
                   CEditController::kNewDimSlant, CEditController::kMoveDimLine})
    EXPECT_NE(c.ToolState<CDimLineState>(mode), nullptr) << mode;
  for (int mode :
       {CEditController::kNewLegend, CEditController::kMoveLegend, CEditController::kResizeLegend})
    EXPECT_NE(c.ToolState<CLegendState>(mode), nullptr) << mode;
  for (int mode = CEditController::kNewRoom; mode <= CEditController::kPasteColumns; ++mode)
    EXPECT_FALSE(c.RegisterState(mode, std::make_unique<CEditState>())) << mode;
}

// The annotation shapes as the controller sees them: the tool value and a
// selection, and what reached them.
class FakePicker : public IAnnotationPicker {
 public:
  bool HasSelection() override { return selected; }
  int GetCurrentTool() override { return tool; }
  void ToggleTool(int kind) override { tool = kind != tool ? kind : 0; }
  void SelectNearest(const CFPoint&) override { log.push_back("select"); }
  void Deselect() override { selected = false; }
  bool LeftUp(const CFPoint& p) override {
    if (tool == 0) return false;
    log.push_back("up");
    last = p;
    tool |= 0x80;  // a shape is being drawn
    return true;
  }
  bool Move(const CFPoint& p) override {
    if (!(tool & 0x80)) return false;
    last = p;
    return true;
  }
  void RightUp(const CFPoint&) override { log.push_back("right up"); }
  bool CancelTool() override {
    if (tool == 0) return false;
    tool = 0;
    log.push_back("cancel");
    return true;
  }

  int tool = 0;
  bool selected = false;
  CFPoint last;
  std::vector<std::string> log;
};

TEST_F(EditControllerTest, AnAnnotationToolIsOneStateOfTheMachine) {
  FakePicker picker;
  c.SetAnnotationPicker(&picker);
  CGridSystem* s = Room();
  doc.SetActiveGridSystem(s);
  CColumns& columns = s->GetColumns();
  const size_t count = columns.GetList().GetCount();

  // Choosing a Paint tool gives up the column being made.
  ASSERT_TRUE(c.EnterMode(CEditController::kNewColumn));
  c.LeftDown(CFPoint(4000, 1000));
  ASSERT_EQ(columns.GetList().GetCount(), count + 1);
  ASSERT_TRUE(c.ToggleAnnotationTool(1));
  EXPECT_EQ(picker.tool, 1);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
  EXPECT_EQ(columns.GetList().GetCount(), count);
  EXPECT_TRUE(c.IsAnnotationToolInUse());

  // Its presses start no cell band; its release and moves go to the shape,
  // snapped, and a move it takes shows no coordinates.
  c.LeftDown(CFPoint(100, 100));
  EXPECT_FALSE(c.RubberBand().has_value());
  c.LeftUp(CFPoint(740, 760));
  EXPECT_EQ(picker.last, CFPoint(500, 1000));
  adapter.coordinates.clear();
  c.Move(CFPoint(1240, 1760));
  EXPECT_EQ(picker.last, CFPoint(1000, 2000));
  EXPECT_TRUE(adapter.coordinates.isEmpty());
  // No context menu while the tool is in use; the shape's menu over a
  // selected shape.
  EXPECT_EQ(c.RightDown(CFPoint(1000, 1000)), Menu::None);
  picker.selected = true;
  EXPECT_EQ(c.RightDown(CFPoint(1000, 1000)), Menu::Annotation);
  c.RightUp(CFPoint(1000, 1000));

  // Esc gives the tool up and leaves the mode as it is.
  c.Context().SetMode(CEditController::kRoomSelected);
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(picker.tool, 0);
  EXPECT_EQ(c.Mode(), CEditController::kRoomSelected);
  EXPECT_FALSE(c.IsAnnotationToolInUse());
  EXPECT_EQ(picker.log, (std::vector<std::string>{"up", "right up", "cancel"}));

  // A drawing tool gives the annotation tool up; the same Paint command
  // twice leaves no tool.
  ASSERT_TRUE(c.ToggleAnnotationTool(2));
  ASSERT_TRUE(c.EnterMode(CEditController::kNewDimSlant));
  EXPECT_EQ(picker.tool, 0);
  EXPECT_EQ(c.Mode(), CEditController::kNewDimSlant);
  ASSERT_TRUE(c.ToggleAnnotationTool(3));
  ASSERT_TRUE(c.ToggleAnnotationTool(3));
  EXPECT_EQ(picker.tool, 0);
  c.SetAnnotationPicker(nullptr);
}

TEST_F(EditControllerTest, ModeTransitionsOfLeftPresses) {
  CGridSystem* s = Room();
  const struct {
    int mode;
    bool activeWithGrid;
    bool pointDialog;
    int expectedMode;
    bool band;
  } cases[] = {
      {CEditController::kRoomSelected, true, false, CEditController::kIdle, true},
      {CEditController::kGridSelected, true, false, CEditController::kIdle, true},
      {CEditController::kColumnSelected, true, false, CEditController::kIdle, true},
      {CEditController::kAreaOnly, true, false, CEditController::kAreaOnly, true},
      {CEditController::kRoomSelected, false, false, CEditController::kRoomSelected, false},
      {CEditController::kRoomSelected, true, true, CEditController::kRoomSelected, false},
      {CEditController::kZoomRect, false, false, CEditController::kIdle, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode);
    c.Context().SetMode(k.mode);
    doc.SetActiveGridSystem(k.activeWithGrid ? s : nullptr);
    adapter.pointDialog = k.pointDialog;
    c.LeftDown(CFPoint(100, 100));
    EXPECT_EQ(c.Mode(), k.expectedMode);
    EXPECT_EQ(c.RubberBand().has_value(), k.band);
    c.LeftUp(CFPoint(100, 100));
    EXPECT_FALSE(c.RubberBand().has_value());
  }
}

TEST_F(EditControllerTest, CellBandSelectsTheCellsInside) {
  CGridSystem* s = Room();
  doc.SetActiveGridSystem(s);
  c.Context().SetMode(CEditController::kRoomSelected);
  c.LeftDown(CFPoint(-10, -10));
  c.Move(CFPoint(1000, 1000));
  ASSERT_TRUE(c.RubberBand().has_value());
  c.LeftUp(CFPoint(1250, 1250));
  // The cells from (0, 0) to (1100, 1100) lie inside.
  EXPECT_FALSE(s->GetCells().GetSelection().empty());
  for (const CCell* cell : s->GetCells().GetSelection())
    for (const CCellCorner& corner : cell->GetCorners()) EXPECT_LE(corner.x, 1250);
}

TEST_F(EditControllerTest, ZoomBandZoomsOnlyWithASize) {
  c.Context().SetMode(CEditController::kZoomRect);
  c.LeftDown(CFPoint(100, 100));
  c.LeftUp(CFPoint(100, 100));
  EXPECT_TRUE(adapter.zooms.empty());
  c.Context().SetMode(CEditController::kZoomRect);
  c.LeftDown(CFPoint(100, 100));
  c.Move(CFPoint(900, 500));
  c.LeftUp(CFPoint(1100, 600));
  ASSERT_EQ(adapter.zooms.size(), 1u);
  EXPECT_FLOAT_EQ(adapter.zooms[0].second.x, 1100);
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
}

TEST_F(EditControllerTest, DoubleClickSelectionChain) {
  CGridSystem* s = Room();
  CRoofShape& room = s->GetRoofShape();
  const struct {
    const char* what;
    CFPoint point;
    uint16_t flags;
    int mode;
    bool editsRoom;
    bool editsColumn;
    bool wall;
  } cases[] = {
      {"outside every room", CFPoint(-3000, -3000), 0xFF, CEditController::kIdle, false, false,
       false},
      {"on a wall", CFPoint(3050, 4005), 0xFF, CEditController::kRoomSelected, true, false, true},
      {"on a wall, shapes off", CFPoint(3050, 4005), 0xFF & ~0x01, CEditController::kRoomSelected,
       true, false, false},
      {"on a column", CFPoint(2300, 1505), 0xFF, CEditController::kColumnSelected, false, true,
       false},
      {"in a cell", CFPoint(3050, 2350), 0xFF & ~0x02, CEditController::kGridSelected, true, false,
       false},
      {"in the room, cells off", CFPoint(3050, 2350), 0x01, CEditController::kRoomSelected, true,
       false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    c.Context().SetMode(CEditController::kIdle);
    c.SetEditedShape(nullptr);
    c.SetDrawFlags(k.flags);
    c.DoubleClick(k.point);
    EXPECT_EQ(c.Mode(), k.mode);
    EXPECT_EQ(c.EditedShape() == &room, k.editsRoom);
    EXPECT_EQ(c.EditedShape() == s->GetColumns().GetList().GetHead(), k.editsColumn);
    EXPECT_EQ(room.IsValidPosition(room.GetSelectedWall()), k.wall);
  }
}

TEST_F(EditControllerTest, SecondDoubleClickOnACellDeselectsIt) {
  CGridSystem* s = Room();
  c.SetDrawFlags(0xFF & ~0x02);
  c.DoubleClick(CFPoint(3050, 2350));
  ASSERT_EQ(s->GetCells().GetSelection().size(), 1u);
  c.DoubleClick(CFPoint(3050, 2350));
  EXPECT_TRUE(s->GetCells().GetSelection().empty());
  EXPECT_EQ(c.Mode(), CEditController::kGridSelected);
}

TEST_F(EditControllerTest, DoubleClickWhileDrawingOnlyDropsTheEditedShape) {
  CGridSystem* s = Room();
  doc.SetActiveGridSystem(s);
  c.SetEditedShape(&s->GetRoofShape());
  c.Context().SetMode(CEditController::kNewRoom);
  c.DoubleClick(CFPoint(3050, 2350));
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
  EXPECT_EQ(c.EditedShape(), nullptr);
  EXPECT_EQ(doc.GetActiveGridSystem(), s);
  // With the point-edit dialog open nothing changes at all.
  c.SetEditedShape(&s->GetRoofShape());
  adapter.pointDialog = true;
  c.DoubleClick(CFPoint(-3000, -3000));
  EXPECT_EQ(c.EditedShape(), &s->GetRoofShape());
}

TEST_F(EditControllerTest, RightButtonPriorityChain) {
  CGridSystem* s = Room();
  viewscene::AddWallDimensions(doc, s);
  CRoofShape& room = s->GetRoofShape();

  // A corner: Edit Room Corner with the corner selected and no wall.
  c.DoubleClick(CFPoint(3050, 2350));  // the room (cells off below)
  c.SetDrawFlags(0x01);
  c.DoubleClick(CFPoint(3050, 2350));
  ASSERT_EQ(c.Mode(), CEditController::kRoomSelected);
  EXPECT_EQ(c.RightDown(CFPoint(6005, 3995)), Menu::RoomCorner);
  EXPECT_TRUE(room.IsValidPosition(room.GetCurrentPoint()));
  EXPECT_FALSE(room.IsValidPosition(room.GetSelectedWall()));
  // A wall away from corners: Edit Perimeter with the wall selected.
  EXPECT_EQ(c.RightDown(CFPoint(3050, 3995)), Menu::Perimeter);
  EXPECT_TRUE(room.IsValidPosition(room.GetSelectedWall()));

  // A dimension line opens its menu at once.
  CDimLine* line = doc.GetActiveSpace()->GetDimLines().GetHead();
  CFPoint a, b, p, q;
  line->GetEndPoints(a, b);
  line->GetLinePoints(a, b, p, q);
  c.Context().SetMode(CEditController::kIdle);
  EXPECT_EQ(c.RightDown(CFPoint((p.x + q.x) / 2, (p.y + q.y) / 2)), Menu::Dimensions);

  // A column only while a column of the active system is selected.
  doc.SetActiveGridSystem(s);
  s->GetColumns().SetSelected(nullptr);
  EXPECT_EQ(c.RightDown(CFPoint(2300, 1800)), Menu::None);
  s->GetColumns().SetSelected(s->GetColumns().GetList().GetHead());
  EXPECT_EQ(c.RightDown(CFPoint(2300, 1800)), Menu::Columns);

  // Selected cells with cells drawn: Edit Panel on a selected cell only.
  s->GetColumns().SetSelected(nullptr);
  c.SetDrawFlags(0xFF & ~0x02);
  c.DoubleClick(CFPoint(3050, 2350));
  ASSERT_FALSE(s->GetCells().GetSelection().empty());
  EXPECT_EQ(c.RightDown(CFPoint(3050, 2350)), Menu::Panel);
  EXPECT_EQ(c.RightDown(CFPoint(4850, 350)), Menu::None);
  c.SetDrawFlags(0xFF & ~0x42);
  EXPECT_EQ(c.RightDown(CFPoint(3050, 2350)), Menu::None);

  // Paste columns: nothing at all.
  c.Context().SetMode(CEditController::kPasteColumns);
  c.SetDrawFlags(0xFF);
  EXPECT_EQ(c.RightDown(CFPoint((p.x + q.x) / 2, (p.y + q.y) / 2)), Menu::None);
}

TEST_F(EditControllerTest, RightButtonOnLegendOnlyWhenItWasSelected) {
  Room();
  CLegend& legend = doc.GetActiveSpace()->GetLegend();
  legend.SetCorners(CFPoint(8000, 4000), CFPoint(9000, 3000), true);
  // The corners are kept at zoom 100 from the first one; the view is at 500.
  const CFPoint first = legend.GetFirstCorner(), second = legend.GetSecondCorner();
  const CFPoint inside(first.x + (second.x - first.x) * 0.1, first.y + (second.y - first.y) * 0.1);
  EXPECT_EQ(c.RightDown(inside), Menu::None);
  c.DoubleClick(inside);
  ASSERT_TRUE(legend.IsSelected());
  EXPECT_EQ(c.RightDown(inside), Menu::Legend);
}

TEST_F(EditControllerTest, RightButtonClosesTheOutlineOnlyWithoutCrossing) {
  CGridSystem* s = viewscene::AddRoom(doc, 0, 0, 1, 1);
  CRoofShape& outline = s->GetRoofShape();
  outline.RemoveAllPoints();
  // Corners at the head, the newest first: a bow tie would cross.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 1000.0}, {1000.0, 0.0}, {0.0, 1000.0}})
    outline.AddHead(CFPoint(x, y));
  c.SetEditedShape(&outline);
  c.Context().SetMode(CEditController::kNewRoom);
  EXPECT_EQ(c.RightDown(CFPoint(500, 500)), Menu::None);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
  EXPECT_EQ(c.Mode(), CEditController::kNewRoom);
}

TEST_F(EditControllerTest, EveryEventReachesTheCurrentState) {
  // A state that takes everything and notes what it was given.
  struct CRecordingState : CEditState {
    std::vector<std::string>* log;
    explicit CRecordingState(std::vector<std::string>* l) : log(l) {}
    void Enter(CEditController&) override { log->push_back("enter"); }
    bool Exit(CEditController&) override {
      log->push_back("exit");
      return true;
    }
    void Cancel(CEditController&) override { log->push_back("cancel"); }
    bool EscCancels(const CEditController&) const override { return true; }
    bool LeftDown(CEditController&, const CFPoint&) override {
      log->push_back("down");
      return true;
    }
    bool LeftUp(CEditController&, const CFPoint&) override {
      log->push_back("up");
      return true;
    }
    bool Move(CEditController&, const CFPoint&) override {
      log->push_back("move");
      return true;
    }
    bool Key(CEditController&, int key) override {
      if (key == Qt::Key_Escape) return false;
      log->push_back("key");
      return true;
    }
    void DoubleClick(CEditController&, const CFPoint&) override { log->push_back("double"); }
    Menu RightDown(CEditController&, const CFPoint&) override {
      log->push_back("right");
      return Menu::Legend;
    }
    void RightUp(CEditController&, const CFPoint&) override { log->push_back("right up"); }
    void Copy(CEditController&) override { log->push_back("copy"); }
  };
  std::vector<std::string> log;
  // A mode of the test's own: each mode of the program has its one state.
  constexpr int kRecordingMode = 100;
  ASSERT_TRUE(c.RegisterState(kRecordingMode, std::make_unique<CRecordingState>(&log)));
  ASSERT_TRUE(c.EnterMode(kRecordingMode));
  const CFPoint p(100, 100);
  c.LeftDown(p);
  c.Move(p);
  c.LeftUp(p);
  c.DoubleClick(p);
  EXPECT_EQ(c.RightDown(p), Menu::Legend);
  c.RightUp(p);
  EXPECT_TRUE(c.Key(Qt::Key_A));
  c.Copy();
  c.Key(Qt::Key_Escape);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "move", "up", "double", "right",
                                           "right up", "key", "copy", "cancel", "exit"}));
  EXPECT_EQ(c.Mode(), CEditController::kIdle);
}

}  // namespace
