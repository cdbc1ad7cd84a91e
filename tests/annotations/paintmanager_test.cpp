// The annotation manager driven with model points: drawing, selecting,
// moving, changing, copying, pasting and deleting shapes.
#include <gtest/gtest.h>

#include "annotationfixture.h"
#include "annotations/annotationtools.h"
#include "annotations/paintpolygon.h"
#include "annotations/painttext.h"

namespace {

// Compares within float tolerance, first casting the expected doubles to float.
void ExpectPoint(const CDPoint& p, double x, double y) {
  EXPECT_FLOAT_EQ(p.x, static_cast<float>(x));
  EXPECT_FLOAT_EQ(p.y, static_cast<float>(y));
}

}  // namespace

using PaintManager = AnnotationTest;

// Each kind from kLine to kDoubleArrow takes two points, six kinds in all as the final count
// shows, and each goes through the same start, follow and finish steps.
TEST_F(PaintManager, TwoPointKindsStartFollowTheMouseAndFinishOnTheSecondRelease) {
  for (int kind = CPaintBase::kLine; kind <= CPaintBase::kDoubleArrow; ++kind) {
    SCOPED_TRACE(kind);
    doc->SetModifiedFlag(false);
    CPaintManager::ToggleTool(kind);
    // The first release starts a shape, and the tool becomes kToolCreating plus the kind.
    Manager().OnLButtonUp(view, CDPoint(10, -10));
    ASSERT_EQ(Tool(), CPaintManager::kToolCreating + kind);
    EXPECT_EQ(Last().GetKind(), kind);
    EXPECT_EQ(Last().GetMode(), CPaintBase::kModeCreating);
    // A shape under way does not mark the document modified; only finishing it does.
    EXPECT_FALSE(doc->IsModified());

    Manager().OnMouseMove(view, CDPoint(60, -10));
    ExpectPoint(Last().Points()[1], 60, -10);
    if (kind == CPaintBase::kCircle) {
      // For the circle the first point is the centre, so the move to (60, -10) gives radius 50 and
      // MinX 10 - 50 = -40 straight away.
      EXPECT_DOUBLE_EQ(Last().MinX(), 10 - 50);  // the circle follows at once
    }

    // Finishing releases the mouse once, which is counted in view.releases.
    const int releases = view.releases;
    Manager().OnLButtonUp(view, CDPoint(110, -10));
    EXPECT_EQ(Tool(), 0);
    EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);
    ExpectPoint(Last().Points()[0], 10, -10);
    ExpectPoint(Last().Points()[1], 110, -10);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(view.releases, releases + 1);
  }
  EXPECT_EQ(Manager().GetShapes().size(), 6u);
}

// A left release fixes the moving vertex where the last move put it, (40, -15) and not the release
// point, then adds a new trailing vertex. The right release sets that trailing vertex to (90, -70)
// and finishes without adding another.
TEST_F(PaintManager, PolygonGrowsByLeftClicksAndEndsAtTheRightRelease) {
  CPaintManager::ToggleTool(CPaintBase::kPolygon);
  Manager().OnLButtonUp(view, CDPoint(10, -10));
  EXPECT_EQ(Tool(), CPaintManager::kToolCreating + CPaintBase::kPolygon);
  Manager().OnMouseMove(view, CDPoint(40, -15));
  Manager().OnLButtonUp(view, CDPoint(50, -20));
  EXPECT_EQ(Last().Points().size(), 3u);
  Manager().OnRButtonUp(view, CDPoint(90, -70));
  EXPECT_EQ(Tool(), 0);
  ASSERT_EQ(Last().Points().size(), 3u);
  ExpectPoint(Last().Points()[0], 10, -10);
  ExpectPoint(Last().Points()[1], 40, -15);
  ExpectPoint(Last().Points()[2], 90, -70);
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);
  EXPECT_TRUE(doc->IsModified());

  // A right release right after the first click: two vertices, one side.
  CPaintManager::ToggleTool(CPaintBase::kPolygon);
  Manager().OnLButtonUp(view, CDPoint(10, -10));
  Manager().OnRButtonUp(view, CDPoint(30, -30));
  ASSERT_EQ(Last().Points().size(), 2u);
  // After a single click, the right release moves the trailing vertex to (30, -30), giving a
  // two-vertex polygon.
  ExpectPoint(Last().Points()[1], 30, -30);
}

TEST_F(PaintManager, ReleasesAndMovesThatFindNothingUnderWayDoNothing) {
  // A right release while a line is drawn.
  CPaintManager::ToggleTool(CPaintBase::kLine);
  Manager().OnLButtonUp(view, CDPoint(10, -10));
  // The right release finishes only polygons, so the line stays under way and its tool stays
  // armed.
  Manager().OnRButtonUp(view, CDPoint(50, -50));
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeCreating);
  EXPECT_EQ(Tool(), CPaintManager::kToolCreating + CPaintBase::kLine);

  // The program-wide tool may belong to another document: this manager has
  // nothing under way.
  CQuantoraDoc other;
  CPaintManager& idle = *other.GetActiveSpace()->GetPaintManager();
  // Tried here: the dragging tool and the creating tools for kinds 1 and 8. This manager finds
  // nothing to act on, so it draws nothing, the tool is left as it was and the other document
  // stays unmodified.
  for (int tool : {CPaintManager::kToolDragging, CPaintManager::kToolCreating + 1,
                   CPaintManager::kToolCreating + 8}) {
    SCOPED_TRACE(tool);
    // Reset first so that ToggleTool arms this value and does not interact with the tool left by
    // the previous case.
    CPaintManager::ResetTool();
    CPaintManager::ToggleTool(tool);
    idle.OnMouseMove(view, CDPoint(5, -5));
    // The left release is still reported as taken even though nothing was done.
    EXPECT_TRUE(idle.OnLButtonUp(view, CDPoint(5, -5)));
    idle.OnRButtonUp(view, CDPoint(5, -5));
    EXPECT_TRUE(idle.GetShapes().empty());
    EXPECT_EQ(Tool(), tool);
    EXPECT_FALSE(other.IsModified());
  }
}

// Esc leaves every tool: armed, a shape under way (which goes) or a drag
// (the shape goes back). Later clicks draw nothing.
TEST_F(PaintManager, EscLeavesEveryToolAndTheShapeUnderWay) {
  EXPECT_FALSE(Manager().CancelTool(view));  // no tool: the key is not taken
  for (int kind = CPaintBase::kLine; kind <= CPaintBase::kPolygon; ++kind) {
    SCOPED_TRACE(kind);
    // Armed, then Esc: two clicks draw nothing.
    CPaintManager::ToggleTool(kind);
    // Esc on an armed tool is taken and disarms it, so the following clicks start nothing.
    EXPECT_TRUE(Manager().CancelTool(view));
    EXPECT_EQ(Tool(), 0);
    Manager().OnLButtonUp(view, CDPoint(10, -10));
    Manager().OnLButtonUp(view, CDPoint(90, -10));
    EXPECT_TRUE(Manager().GetShapes().empty());
    if (kind == CPaintBase::kText) continue;  // a text has no second point

    // One click, more corners for a polygon, then Esc: the shape goes and
    // no longer follows the mouse.
    CPaintManager::ToggleTool(kind);
    Manager().OnLButtonUp(view, CDPoint(10, -10));
    if (kind == CPaintBase::kPolygon) Manager().OnLButtonUp(view, CDPoint(40, -30));
    ASSERT_EQ(Manager().GetShapes().size(), 1u);
    const int releases = view.releases;
    // Esc removes the shape under way and releases the mouse once.
    EXPECT_TRUE(Manager().CancelTool(view));
    EXPECT_EQ(Tool(), 0);
    EXPECT_TRUE(Manager().GetShapes().empty());
    EXPECT_EQ(view.releases, releases + 1);
    // With no tool armed, a later move and release reach no shape and draw nothing.
    Manager().OnMouseMove(view, CDPoint(70, -50));
    Manager().OnLButtonUp(view, CDPoint(70, -50));
    EXPECT_TRUE(Manager().GetShapes().empty());
    EXPECT_FALSE(doc->IsModified());
  }
}

// The polygon is dragged twice, once whole through BeginMove and once by a vertex through
// BeginMovePoint; each time Esc restores the points saved before the drag.
TEST_F(PaintManager, EscPutsADraggedShapeOrPointBack) {
  auto polygon = CPaintBase::Create(CPaintBase::kPolygon);
  polygon->Points() = {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, -100)};
  polygon->RecalcBounds();
  polygon->SetMode(CPaintBase::kModeFinished);
  Manager().AddShape(std::move(polygon));
  const std::vector<CDPoint> before = Last().Points();
  for (bool point : {false, true}) {
    SCOPED_TRACE(point);
    // The shape is selected again each round because both drag starts drop the selection.
    Manager().SelectNearest(CDPoint(50, 0), view);
    point ? Manager().BeginMovePoint(view) : Manager().BeginMove(view);
    ASSERT_EQ(Tool(), CPaintManager::kToolDragging);
    Manager().OnMouseMove(view, CDPoint(300, -300));
    ASSERT_NE(Last().Points(), before);
    EXPECT_TRUE(Manager().CancelTool(view));
    EXPECT_EQ(Tool(), 0);
    EXPECT_EQ(Last().Points(), before);
    EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);
    EXPECT_EQ(Manager().GetMovingShape(), nullptr);
    // After Esc a release moves nothing.
    Manager().OnLButtonUp(view, CDPoint(500, -500));
    EXPECT_EQ(Last().Points(), before);
  }
  // Neither the drags nor their cancellation marks the document modified.
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(PaintManager, AnotherToolWhileDrawingLeavesTheShapeUnfinished) {
  CPaintManager::ToggleTool(CPaintBase::kRect);
  // The rectangle is under way when the tool changes.
  Manager().OnLButtonUp(view, CDPoint(10, -10));
  CPaintManager::ToggleTool(CPaintBase::kCircle);
  // The new tool is armed directly as the plain kind, not as kToolCreating plus the kind, and the
  // rectangle stays in creating mode.
  EXPECT_EQ(Tool(), CPaintBase::kCircle);
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeCreating);
  CPaintManager::ToggleTool(CPaintBase::kCircle);
  EXPECT_EQ(Tool(), 0);  // the same tool twice switches it off
}

TEST_F(PaintManager, TextsAreAskedForAndACancelLeavesNothing) {
  CPaintManager::ToggleTool(CPaintBase::kText);
  // With no answer queued, the text prompt is cancelled: the tool ends, no shape is kept and the
  // document stays unmodified.
  Manager().OnLButtonUp(view, CDPoint(20, -30));
  EXPECT_EQ(Tool(), 0);
  EXPECT_TRUE(Manager().GetShapes().empty());
  EXPECT_FALSE(doc->IsModified());
  ASSERT_EQ(ui.textQuestions.size(), 1u);
  EXPECT_EQ(ui.textQuestions[0].first, IUserInterface::AnnotationText);

  ui.textAnswers = {"Door"};
  CPaintManager::ToggleTool(CPaintBase::kText);
  Manager().OnLButtonUp(view, CDPoint(20, -30));
  ASSERT_EQ(Manager().GetShapes().size(), 1u);
  EXPECT_EQ(static_cast<CPaintText&>(Last()).GetText(), "Door");
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);
  ExpectPoint(Last().Points()[0], 20, -30);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(PaintManager, SelectsTheNearestShapeTiesGoingToTheOlder) {
  // With no shapes, SelectNearest returns kFar and selects nothing.
  EXPECT_EQ(Manager().SelectNearest(CDPoint(0, 0), view), CPaintBase::kFar);
  EXPECT_FALSE(Manager().HasSelection());

  auto add = [&](int kind, std::vector<CDPoint> pts) {
    auto shape = CPaintBase::Create(kind);
    shape->Points() = std::move(pts);
    shape->RecalcBounds();
    Manager().AddShape(std::move(shape));
    return Manager().GetShapes().back().get();
  };
  // The two identical lines are equally near any point, and the older one wins.
  CPaintBase* first = add(CPaintBase::kLine, {CDPoint(0, 0), CDPoint(100, 0)});
  CPaintBase* twin = add(CPaintBase::kLine, {CDPoint(0, 0), CDPoint(100, 0)});
  CPaintBase* box = add(CPaintBase::kRect, {CDPoint(0, -500), CDPoint(100, -600)});
  (void)twin;
  // The result is the distance: (50, -10) lies 10 from the line along y = 0.
  EXPECT_DOUBLE_EQ(Manager().SelectNearest(CDPoint(50, -10), view), 10);
  EXPECT_EQ(Manager().GetSelected(), first);
  // Far from everything, the line is still the nearest: no limit applies.
  Manager().SelectNearest(CDPoint(50, -400), view);
  EXPECT_EQ(Manager().GetSelected(), first);
  // Inside the box it is 5 mm from a side.
  EXPECT_DOUBLE_EQ(Manager().SelectNearest(CDPoint(50, -505), view), 5);
  EXPECT_EQ(Manager().GetSelected(), box);

  // A double click inside the box selects it and sets its draw state to kSelected, and Deselect
  // sets it back to kNormal.
  CAnnotationTools::DoubleClick(Manager(), view, CDPoint(50, -505));
  EXPECT_EQ(box->GetDrawState(), CPaintBase::kSelected);
  Manager().Deselect(view);
  EXPECT_EQ(box->GetDrawState(), CPaintBase::kNormal);
  EXPECT_FALSE(Manager().HasSelection());
}

// Paste shifts the points so that the smallest x and the largest y become 0. For example the
// line's (100, -50) and (40, -10) move by (-40, +10) to (60, -40) and (0, 0).
TEST_F(PaintManager, PastePutsEachKindAtTheModelOrigin) {
  struct Case {
    int kind;
    std::vector<CDPoint> copied;
    std::vector<CDPoint> pasted;
  };
  for (const Case& c : {
           Case{CPaintBase::kLine,
                {CDPoint(100, -50), CDPoint(40, -10)},
                {CDPoint(60, -40), CDPoint(0, 0)}},
           Case{CPaintBase::kArrow,
                {CDPoint(40, -10), CDPoint(100, -50)},
                {CDPoint(0, 0), CDPoint(60, -40)}},
           Case{CPaintBase::kRect,
                {CDPoint(40, -50), CDPoint(100, -10)},
                {CDPoint(0, -40), CDPoint(60, 0)}},
           Case{CPaintBase::kCircle,
                {CDPoint(500, -500), CDPoint(500, -470)},
                {CDPoint(30, -30), CDPoint(0, -30)}},
           Case{CPaintBase::kPolygon,
                {CDPoint(50, -20), CDPoint(80, -90), CDPoint(30, -60)},
                {CDPoint(20, 0), CDPoint(50, -70), CDPoint(0, -40)}},
           Case{CPaintBase::kText, {CDPoint(500, -300)}, {CDPoint(0, 0)}},
       }) {
    SCOPED_TRACE(c.kind);
    auto shape = CPaintBase::Create(c.kind);
    shape->Points() = c.copied;
    shape->SetColor(0x123456);
    shape->SetPenWidth(7);
    if (c.kind == CPaintBase::kText) static_cast<CPaintText&>(*shape).SetText("Exit");
    CPaintManager::CopyToBuffer(*shape);
    doc->SetModifiedFlag(false);
    for (int copy = 0; copy < 2; ++copy) {  // the buffer stays: each copy lands on the same place
      Manager().Paste(view);
      const CPaintBase& pasted = Last();
      EXPECT_EQ(pasted.GetKind(), c.kind);
      EXPECT_EQ(pasted.GetColor(), 0x123456u);
      EXPECT_EQ(pasted.GetPenWidth(), 7);
      EXPECT_EQ(pasted.GetDrawState(), CPaintBase::kNormal);
      ASSERT_EQ(pasted.Points().size(), c.pasted.size());
      for (size_t i = 0; i < c.pasted.size(); ++i)
        ExpectPoint(pasted.Points()[i], c.pasted[i].x, c.pasted[i].y);
      if (c.kind == CPaintBase::kText) {
        EXPECT_EQ(static_cast<const CPaintText&>(pasted).GetText(), "Exit");
      }
    }
    // Pasting marks the document modified and leaves nothing selected.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Manager().HasSelection());
  }
}

// Copy with nothing selected empties the buffer, so CanPaste becomes false and Paste adds nothing.
TEST_F(PaintManager, CopyWithNothingSelectedEmptiesTheBuffer) {
  auto line = CPaintBase::Create(CPaintBase::kLine);
  line->Points() = {CDPoint(0, 0), CDPoint(10, 10)};
  CPaintManager::CopyToBuffer(*line);
  EXPECT_TRUE(CAnnotationTools::CanPaste());
  CAnnotationTools::Copy(Manager(), view);
  EXPECT_FALSE(CAnnotationTools::CanPaste());
  CAnnotationTools::Paste(Manager(), view);
  EXPECT_TRUE(Manager().GetShapes().empty());

  // With a selection the shape is copied and deselected.
  Manager().AddShape(std::move(line));
  Manager().SelectNearest(CDPoint(5, 5), view);
  CAnnotationTools::Copy(Manager(), view);
  EXPECT_TRUE(CAnnotationTools::CanPaste());
  EXPECT_FALSE(Manager().HasSelection());
  EXPECT_EQ(CPaintManager::GetCopyBuffer()->kind, CPaintBase::kLine);
}

// The line is selected again before each step because both setters drop the selection. Only steps
// that actually change the width or the colour mark the document modified.
TEST_F(PaintManager, WeightAndColourChangeOnlyWhatDiffers) {
  auto line = CPaintBase::Create(CPaintBase::kLine);
  line->Points() = {CDPoint(0, 0), CDPoint(10, 0)};
  line->SetPenWidth(4);
  line->SetColor(0xFF);
  Manager().AddShape(std::move(line));
  struct Step {
    int weight;       // 0: a colour step
    uint32_t colour;  // for colour steps
    int width;
    uint32_t expectedColour;
    bool modified;
  };
  for (const Step s :
       {Step{2, 0, 4, 0xFF, false}, Step{0, 0xFF, 4, 0xFF, false}, Step{4, 0, 4, 0xFF, false},
        Step{3, 0, 7, 0xFF, true}, Step{0, 0xFF00, 7, 0xFF00, true}}) {
    SCOPED_TRACE(testing::Message() << s.weight << " " << s.colour);
    doc->SetModifiedFlag(false);
    Manager().SelectNearest(CDPoint(5, 0), view);
    if (s.weight)
      Manager().SetSelectedLineWidth(s.weight, view);
    else
      Manager().SetSelectedColor(view, s.colour);
    EXPECT_FALSE(Manager().HasSelection());
    EXPECT_EQ(Last().GetPenWidth(), s.width);
    EXPECT_EQ(Last().GetColor(), s.expectedColour);
    EXPECT_EQ(doc->IsModified(), s.modified);
  }
}

TEST_F(PaintManager, MoveDragsTheShapeByItsFirstPoint) {
  auto rect = CPaintBase::Create(CPaintBase::kRect);
  rect->Points() = {CDPoint(100, -100), CDPoint(200, -200)};
  rect->RecalcBounds();
  Manager().AddShape(std::move(rect));
  Manager().SelectNearest(CDPoint(150, -150), view);
  // BeginMove drops the selection, starts tracking and shows the cross cursor at the first point,
  // (100, -100), which is (20, -20) on screen.
  Manager().BeginMove(view);
  EXPECT_EQ(Tool(), CPaintManager::kToolDragging);
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeMoving);
  EXPECT_FALSE(Manager().HasSelection());
  EXPECT_TRUE(view.tracking);
  EXPECT_EQ(view.crossCursors, 1);
  ASSERT_EQ(view.cursorPlaces.size(), 1u);
  EXPECT_EQ(view.cursorPlaces[0], QPoint(20, -20));  // zoom 100: 0.2 units per mm

  Manager().OnMouseMove(view, CDPoint(-50, 60));  // crosses both axes freely
  // The first point follows the mouse to (-50, 60), and the second keeps its offset of (100,
  // -100).
  ExpectPoint(Last().Points()[1], 50, -40);
  // The release sets the first point to (10, -10), ends the drag and stops the tracking.
  Manager().OnLButtonUp(view, CDPoint(10, -10));
  ExpectPoint(Last().Points()[0], 10, -10);
  ExpectPoint(Last().Points()[1], 110, -110);
  EXPECT_EQ(Tool(), 0);
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);
  EXPECT_EQ(Manager().GetMovingShape(), nullptr);
  EXPECT_FALSE(view.tracking);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(PaintManager, MovePointDragsThePolygonsNearestVertex) {
  auto polygon = CPaintBase::Create(CPaintBase::kPolygon);
  polygon->Points() = {CDPoint(10, -10), CDPoint(50, -50), CDPoint(90, -10)};
  polygon->RecalcBounds();
  Manager().AddShape(std::move(polygon));
  // (52, -48) is nearest to vertex 1 at (50, -50), which becomes the current vertex.
  Manager().SelectNearest(CDPoint(52, -48), view);
  ASSERT_TRUE(Manager().IsPolygonSelected());
  Manager().BeginMovePoint(view);
  auto& p = static_cast<CPaintPolygon&>(Last());
  EXPECT_EQ(p.GetMode(), CPaintBase::kModeMovingPoint);
  EXPECT_EQ(p.GetCurrentVertex(), 1);  // kept through the deselection
  Manager().OnMouseMove(view, CDPoint(60, 30));
  ExpectPoint(p.Points()[1], 60, 0);  // y > 0 lands on 0
  // The release puts the vertex at the release point and resets the current vertex to -1.
  Manager().OnLButtonUp(view, CDPoint(70, -20));
  ExpectPoint(p.Points()[1], 70, -20);
  ExpectPoint(p.Points()[0], 10, -10);
  EXPECT_EQ(p.GetCurrentVertex(), -1);
}

TEST_F(PaintManager, DeleteChangeTextAndAddToGallery) {
  auto text = CPaintBase::Create(CPaintBase::kText);
  text->Points() = {CDPoint(10, -10)};
  static_cast<CPaintText&>(*text).SetText("Old");
  Manager().AddShape(std::move(text));
  view.pixelsPerLogical = 1.0;

  auto select = [&] { Manager().SelectNearest(CDPoint(11, -11), view); };
  select();
  ASSERT_TRUE(Manager().IsTextSelected());
  Manager().EditSelectedText(view);  // cancelled
  EXPECT_EQ(static_cast<CPaintText&>(Last()).GetText(), "Old");
  EXPECT_FALSE(doc->IsModified());
  // The prompt was seeded with the current text.
  EXPECT_EQ(ui.textQuestions.back().second, "Old");

  ui.textAnswers = {"New"};
  select();
  Manager().EditSelectedText(view);
  EXPECT_EQ(static_cast<CPaintText&>(Last()).GetText(), "New");
  EXPECT_TRUE(doc->IsModified());

  ui.textAnswers = {"Sign"};
  doc->SetModifiedFlag(false);
  select();
  // Adding to the gallery stores a copy under the name asked for. The shape stays in the document,
  // and the document is not marked modified.
  Manager().AddSelectedToGallery(view);
  EXPECT_EQ(ui.textQuestions.back().first, IUserInterface::GalleryItemName);
  ASSERT_NE(CPaintGallery::Instance().FindEntry("Sign"), nullptr);
  EXPECT_EQ(CPaintGallery::Instance().FindEntry("Sign")->text, "New");
  EXPECT_EQ(Manager().GetShapes().size(), 1u);
  EXPECT_FALSE(doc->IsModified());

  select();
  // Deleting removes the shape and the selection, and marks the document modified.
  Manager().DeleteSelected(view);
  EXPECT_TRUE(Manager().GetShapes().empty());
  EXPECT_FALSE(Manager().HasSelection());
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(PaintManager, TheToolGoesBackToNoneForNewDocumentsAndSpacesOnly) {
  CPaintManager::ToggleTool(CPaintBase::kLine);
  // Creating a document resets the program-wide tool to none.
  CQuantoraDoc another;
  EXPECT_EQ(Tool(), 0);

  CPaintManager::ToggleTool(CPaintBase::kLine);
  // A space read from a file gets its manager when it is first painted.
  auto space = std::make_unique<CProjectSpace>();
  space->SetDocument(doc.get());
  // Getting the manager of a space that was read from a file leaves the armed tool as it is.
  ASSERT_NE(space->GetPaintManager(), nullptr);
  EXPECT_EQ(Tool(), CPaintBase::kLine);
  // Constructing a space for the document resets the tool.
  CProjectSpace added(doc.get());
  EXPECT_EQ(Tool(), 0);
}
