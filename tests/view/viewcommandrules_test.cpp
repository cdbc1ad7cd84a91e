// Enabling and check marks of the drawing view's commands.
#include "view/viewcommandrules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "document/quantoradoc.h"
#include "view/dimtools.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"
#include "viewscene.h"

namespace {

using namespace CommandId;

using Adapter = CSilentEditAdapter;

// What the state of edit mode `mode` lets the commands do: the tools' own
// states, as the controller makes them.
CModeCommands In(int mode) {
  // Each call builds a fresh empty document and a controller with a silent adapter, so the mode
  // bits come from a real controller rather than a hand-written mask; only the returned
  // CModeCommands value outlives the document and the controller.
  CQuantoraDoc doc;
  Adapter adapter;
  CEditController c(doc, adapter);
  c.Context().SetMode(mode);
  return c.Commands();
}

// One row of the table: a label for SCOPED_TRACE, the command id, a change applied to the base
// context, and the enabled and checked states the rule must give.
struct Case {
  const char* what;
  int id;
  // The change takes the context by reference and touches only the fields its case is about, so
  // everything else stays as base() made it.
  std::function<void(CViewCommandContext&)> set;
  bool enabled;
  bool checked;
};

// Update returns whether the id has a rule, and every id asked here is expected to have one.
CCommandState StateOf(int id, const CViewCommandContext& c) {
  CCommandState s;
  // Flipping enabled from its default means a rule that forgets to set it gives the wrong value in
  // a case that expects the default.
  s.enabled = !s.enabled;  // the rule must set it
  EXPECT_TRUE(CViewCommandRules::Update(id, c, s)) << id;
  return s;
}

TEST(ViewCommandRules, Table) {
  // A graphics project with one active room whose grid is laid out.
  const auto base = [] {
    // The base: one system that is active, first and last, with a grid and cells; fields not set
    // here keep whatever CViewCommandContext starts them at.
    CViewCommandContext c;
    c.systems = 1;
    c.activeSystem = true;
    c.activeIsFirst = c.activeIsLast = true;
    c.activeHasGrid = c.activeOrFirstHasGrid = true;
    c.anyGrid = c.anyCells = true;
    return c;
  };
  // Rows that set mode through In() depend on the bits the controller gives each mode, so a change
  // in the controller's modes shows up here as well as in the rules.
  const Case cases[] = {
      {"undo with a snapshot", Undo, [](auto& c) { c.canUndo = true; }, true, false},
      {"undo with a dialog open", Undo, [](auto& c) { c.canUndo = c.modelessOpen = true; }, false,
       false},
      {"redo without a redo snapshot", Redo, [](auto&) {}, false, false},
      {"zoom in", ZoomIn, [](auto&) {}, true, false},
      {"zoom in, text mode", ZoomIn, [](auto& c) { c.textMode = true; }, false, false},
      {"best fit, no system", ZoomBestFit, [](auto& c) { c.systems = 0; }, false, false},
      {"custom zoom in a tool", ZoomCustom, [](auto& c) { c.mode = In(EditMode::kMoveColumn); },
       true, false},
      {"custom zoom drawing an outline", ZoomCustom,
       [](auto& c) { c.mode = In(EditMode::kNewRoom); }, true, false},
      {"custom zoom in a zoom window", ZoomCustom,
       [](auto& c) { c.mode = In(EditMode::kZoomRect); }, false, false},
      {"custom zoom in the rotate dialog", ZoomCustom,
       [](auto& c) { c.mode = In(EditMode::kRotateColumn); }, false, false},
      {"custom zoom, no system", ZoomCustom, [](auto& c) { c.systems = 0; }, false, false},
      {"1:50 always", Zoom1To50,
       [](auto& c) {
         // Text mode and a running tool together still leave 1:50 enabled, though each of them
         // disables other zoom commands in this table.
         c.textMode = true;
         c.mode = In(EditMode::kMoveColumn);
       },
       true, false},
      {"cut a selected column", Cut, [](auto& c) { c.selectedColumn = true; }, true, false},
      {"cut in a tool", Cut,
       [](auto& c) {
         // The selection is the same as in the row above; the tool mode alone turns Cut off.
         c.selectedColumn = true;
         c.mode = In(EditMode::kMoveColumn);
       },
       false, false},
      {"copy a shape", Copy, [](auto& c) { c.annotationSelected = true; }, true, false},
      {"paste a column", Paste, [](auto& c) { c.columnInBuffer = true; }, true, false},
      {"paste a shape in a tool", Paste,
       [](auto& c) {
         // A shape that could be pasted is still refused while a tool is at work.
         c.annotationCanPaste = true;
         c.mode = In(EditMode::kMoveColumn);
       },
       false, false},
      {"paste while pasting", Paste,
       [](auto& c) {
         // A column in the buffer is not enough while the paste mode itself is active.
         c.columnInBuffer = true;
         c.mode = In(EditMode::kPasteColumns);
       },
       false, false},
      {"drawing step on", DrawingStep, [](auto&) {}, true, true},
      {"drawing step off", DrawingStep, [](auto& c) { c.stepGrid = false; }, true, false},
      {"results mode, text", ResultsMode, [](auto& c) { c.textMode = true; }, true, true},
      {"results mode, area only", ResultsMode, [](auto& c) { c.mode = In(EditMode::kAreaOnly); },
       false, true},
      {"draw shape", DrawShape, [](auto&) {}, true, true},
      {"draw shape, bit off", DrawShape, [](auto& c) { c.drawFlags = 0xFE; }, true, false},
      {"draw shape, no system", DrawShape, [](auto& c) { c.systems = 0; }, false, false},
      {"draw switches in text mode", DrawCells, [](auto& c) { c.textMode = true; }, false, false},
      {"secondary grid without one", DrawSecondaryGrid, [](auto&) {}, false, false},
      {"secondary grid", DrawSecondaryGrid, [](auto& c) { c.anySecondary = true; }, true, true},
      {"short tees of planks", DrawShortCrossTees, [](auto& c) { c.activeSystemType = 5; }, false,
       false},
      {"long tees of H4J4", DrawLongCrossTees, [](auto& c) { c.activeSystemName = "Recessa H4J4"; },
       false, false},
      {"cells without traced cells", DrawCells, [](auto& c) { c.anyCells = false; }, false, false},
      {"corner move", CornerMove,
       [](auto& c) {
         // Corner move needs an edited shape and a selected corner in the room-selected mode; the
         // next row drops the corner and expects it disabled.
         c.mode = In(EditMode::kRoomSelected);
         c.editedShape = c.selectedCorner = true;
       },
       true, false},
      {"corner move, no corner", CornerMove,
       [](auto& c) {
         c.mode = In(EditMode::kRoomSelected);
         c.editedShape = true;
       },
       false, false},
      {"perimeter in text mode, tool on", TogglePerimeter,
       [](auto& c) {
         // Unlike ShapeRectangular below, TogglePerimeter stays enabled with text mode and a tool
         // both on.
         c.textMode = c.editedShape = c.selectedWall = true;
         c.mode = In(EditMode::kMoveColumn);
       },
       true, false},
      {"rectangular room", ShapeRectangular, [](auto&) {}, true, false},
      {"rectangular room in a tool", ShapeRectangular,
       [](auto& c) { c.mode = In(EditMode::kMoveColumn); }, false, false},
      {"rectangular room, area only", ShapeRectangular,
       [](auto& c) {
         // In the area-only mode ShapeRectangular stays enabled even with a modeless dialog open.
         c.mode = In(EditMode::kAreaOnly);
         c.modelessOpen = true;
       },
       true, false},
      {"move up, last system", ShapeMoveUp, [](auto& c) { c.systems = 2; }, false, false},
      {"move down, not first", ShapeMoveDown,
       [](auto& c) {
         // The base's active system is still first and last, so with two systems Move Down is
         // enabled once it is no longer first, while Move Up stays off because it is still last.
         c.systems = 2;
         c.activeIsFirst = false;
       },
       true, false},
      {"new column being made", ColumnRounded,
       [](auto& c) {
         // A kind 2 column being made shows Rounded checked, but the command is disabled in the
         // new-column mode.
         c.mode = In(EditMode::kNewColumn);
         c.selectedColumn = true;
         c.selectedColumnKind = 2;
       },
       false, true},
      {"new column, area only", ColumnRectangular,
       [](auto& c) { c.mode = In(EditMode::kAreaOnly); }, false, false},
      {"convert a rounded column", ColumnToPolygon,
       [](auto& c) {
         // Conversion needs the edited shape to be a column of kind 2; a room of kind 0 in the
         // next row leaves it disabled.
         c.editedShape = c.editedShapeIsColumn = true;
         c.editedShapeKind = 2;
       },
       true, false},
      {"convert a room", ColumnToPolygon,
       [](auto& c) {
         c.editedShape = true;
         c.editedShapeKind = 0;
       },
       false, false},
      {"new legend while placing one", LegendNew,
       [](auto& c) { c.mode = In(EditMode::kNewLegend); }, false, true},
      {"remove a placed legend", LegendRemove, [](auto& c) { c.legendPlaced = true; }, true, false},
      {"delete all dimensions", DimDeleteAll, [](auto& c) { c.dimLines = 2; }, true, false},
      {"guide spec while drawing", GuideSpec, [](auto& c) { c.mode = In(EditMode::kNewRoom); },
       false, false},
      {"export without a system", ExportXml, [](auto& c) { c.systems = 0; }, false, false},
      {"results page checked", ResultsWaste, [](auto& c) { c.resultsPage = ResultsWaste; }, true,
       true},
      {"global results alone", GlobalResults, [](auto&) {}, false, false},
      {"global results on", GlobalResults,
       [](auto& c) {
         // One open document leaves Global Results disabled, as the row above shows; with two open
         // and globalResults set it is enabled and checked.
         c.openDocuments = 2;
         c.globalResults = 2;
       },
       true, true},
      {"context help", ContextHelp, [](auto&) {}, false, false},
      {"print always", Print, [](auto& c) { c.textMode = c.modelessOpen = true; }, true, false},
  };
  // Every case starts from a fresh base, so no row's change leaks into the next.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CViewCommandContext c = base();
    k.set(c);
    const CCommandState s = StateOf(k.id, c);
    EXPECT_EQ(s.enabled, k.enabled);
    EXPECT_EQ(s.checked, k.checked);
  }
}

TEST(ViewCommandRules, ContextFromADocument) {
  CQuantoraDoc doc;
  Adapter adapter;
  CEditController controller(doc, adapter);
  // An empty document gives no systems and no active one, and a fresh controller's mode lets the
  // tools start.
  CViewCommandContext empty = CViewCommandContext::From(controller);
  EXPECT_EQ(empty.systems, 0);
  EXPECT_FALSE(empty.activeSystem);
  EXPECT_TRUE(empty.mode.Has(CModeCommands::kStartTools));
  viewscene::TwoRooms(doc);
  // Making the tail of the two rooms active is what gives activeIsLast true and activeIsFirst
  // false below.
  doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().GetTail());
  // The check further down requires this mode to clear kStartTools.
  controller.Context().SetMode(8);
  const CViewCommandContext c = CViewCommandContext::From(controller);
  EXPECT_EQ(c.systems, 2);
  EXPECT_TRUE(c.activeSystem);
  EXPECT_TRUE(c.activeIsLast);
  EXPECT_FALSE(c.activeIsFirst);
  EXPECT_TRUE(c.activeHasGrid);
  EXPECT_TRUE(c.anyGrid);
  EXPECT_TRUE(c.anyCells);
  EXPECT_FALSE(c.anySecondary);
  EXPECT_FALSE(c.mode.Has(CModeCommands::kStartTools));
  // The two-room scene is expected to bring at least one dimension line.
  EXPECT_GT(c.dimLines, 0);
}

// The draw switches that ask whether some room of the plan has a grid,
// cells or a secondary grid's channels, after each change of a small plan:
// rooms gain and lose their grid and cells, and the room that has what a
// switch asks for is not always the first.
TEST(ViewCommandRules, DrawSwitchesFollowTheRoomsOfThePlan) {
  CQuantoraDoc doc;
  auto& systems = doc.GetActiveSpace()->GetGridSystems();
  CGridSystem* a = nullptr;
  CGridSystem* b = nullptr;
  // The steps change one document in turn, so their order matters: later steps use a and b set by
  // earlier ones, and each expectation counts every room present at that point.
  struct Step {
    const char* what;
    std::function<void()> change;
    // Some room has a grid, has cells, takes a secondary grid's channels.
    bool grid;
    bool cells;
    bool secondary;
  };
  const Step steps[] = {
      {"no room", [] {}, false, false, false},
      {"a room not laid out", [&] { a = viewscene::AddRoom(doc, 0, 0, 6000, 4000); }, false, false,
       false},
      {"the room laid out", [&] { viewscene::LayOut(doc, a); }, true, true, false},
      {"a second room on channels, not laid out",
       [&] {
         b = viewscene::AddRoom(doc, 7000, 0, 4000, 3000);
         // The layout settings, channel length and distance give b a secondary grid's channels
         // without laying it out; grid and cells stay true only because a is still laid out.
         b->GetSettings().SetLayout(4, "600 x 600", "QV2", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
         b->GetChannel().SetLength(4000.0);
         b->GetSettings().SetChannelDistance(1200.0f);
       },
       true, true, true},
      {"the first room loses its cells", [&] { a->GetCells().RemoveAll(); }, true, false, true},
      {"the first room loses its grid", [&] { a->GetSettings().ClearGridLines(false); }, false,
       false, true},
      {"the second room laid out", [&] { viewscene::LayOut(doc, b); }, true, true, true},
      {"the second room loses its cells", [&] { b->GetCells().RemoveAll(); }, true, false, true},
      {"the first room laid out again", [&] { viewscene::LayOut(doc, a); }, true, true, true},
      {"the second room removed",
       [&] {
         // The active system is cleared, then b, the tail, is removed; a, laid out again one step
         // before, keeps grid and cells true while secondary goes false.
         doc.SetActiveGridSystem(nullptr);
         systems.RemoveTail();
       },
       true, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const CViewCommandContext c = CViewCommandContext::FromDocument(doc);
    EXPECT_EQ(c.anyGrid, step.grid);
    EXPECT_EQ(c.anyCells, step.cells);
    EXPECT_EQ(c.anySecondary, step.secondary);
    // Main runners and hangers follow anyGrid and cells follow anyCells, while the secondary grid
    // needs both: after "the first room loses its grid", secondary is true but grid false, so
    // DrawSecondaryGrid is disabled.
    EXPECT_EQ(StateOf(DrawMainRunners, c).enabled, step.grid);
    EXPECT_EQ(StateOf(DrawHangers, c).enabled, step.grid);
    EXPECT_EQ(StateOf(DrawCells, c).enabled, step.cells);
    EXPECT_EQ(StateOf(DrawSecondaryGrid, c).enabled, step.grid && step.secondary);
  }
}

TEST(ViewCommandRules, TheToolsStatesReportWhatTheBuiltInOnesDo) {
  // Whether the view's tools are registered or not, a mode lets the same
  // commands run, and a tool is at work exactly where the controller says.
  for (int mode = EditMode::kNewRoom; mode <= EditMode::kPasteColumns; ++mode) {
    SCOPED_TRACE(mode);
    CQuantoraDoc doc;
    Adapter adapter;
    CEditController bare(doc, adapter);
    bare.Context().SetMode(mode);
    // Both sides are bare controllers in the same mode, so they must agree; and kStartTools is set
    // exactly when IsToolMode() is false.
    EXPECT_EQ(bare.Commands(), In(mode));
    EXPECT_EQ(bare.Commands().Has(CModeCommands::kStartTools), !bare.IsToolMode());
  }
}

TEST(ViewCommandRules, EachCommandHasOneRowWithARule) {
  // A second row of an id would never be asked, and a row without a rule
  // would leave its command enabled whatever the state.
  std::set<int> ids;
  // One bit per draw switch is collected here to check that the flags neither overlap nor leave a
  // gap.
  uint16_t drawFlags = 0;
  for (const CViewCommandRule& row : CViewCommandRules::Rows()) {
    SCOPED_TRACE(row.id);
    // insert's second member is false for an id already seen, so a duplicate row fails here.
    EXPECT_TRUE(ids.insert(row.id).second);
    EXPECT_NE(row.decide, nullptr);
    // Find must hand back the very row in the table, which also proves it finds the first row of
    // its id.
    EXPECT_EQ(CViewCommandRules::Find(row.id), &row);
    // Each View > Draw switch toggles one flag of its own.
    if (row.drawFlag == 0) continue;
    // x & (x - 1) clears the lowest set bit, so zero means a single bit: 0x20 & 0x1F is 0, but
    // 0x30 & 0x2F is 0x20.
    EXPECT_EQ(row.drawFlag & (row.drawFlag - 1), 0);
    EXPECT_EQ(drawFlags & row.drawFlag, 0);
    drawFlags |= row.drawFlag;
  }
  // The switches together must cover all eight bits of 0xFF, which with single, distinct bits
  // means exactly eight rows carry a draw flag.
  EXPECT_EQ(drawFlags, 0xFF);
}

TEST(ViewCommandRules, UnknownIdIsLeftAlone) {
  CCommandState s;
  // An id without a row makes Update return false; a draw switch reports its own bit, and a
  // command that is not a switch reports 0.
  EXPECT_FALSE(CViewCommandRules::Update(12345, CViewCommandContext(), s));
  EXPECT_EQ(CViewCommandRules::DrawFlagOf(DrawHangers), 0x20);
  EXPECT_EQ(CViewCommandRules::DrawFlagOf(Print), 0);
}

}  // namespace
