// The view's side of annotations: Paint commands, the shape context menu and
// what the mouse hands to the manager.
#include "annotations/annotationtools.h"

#include <gtest/gtest.h>

#include "annotationfixture.h"
#include "annotations/painttext.h"
#include "platform/commandids.h"

using Tools = AnnotationTest;

// Each command is checked in three ways: it is enabled, running it arms the tool kind paired with
// its id, and it then shows as checked while another id does not.
TEST_F(Tools, PaintCommandsToggleTheirKindAndAreCheckedWhileArmed) {
  struct Case {
    int id;
    int kind;
  };
  // The loop never switches the tool off between cases, so each run replaces the kind that the
  // previous case left armed.
  for (const Case c : {Case{32854, 1}, Case{32855, 2}, Case{32856, 3}, Case{32857, 4},
                       Case{32861, 5}, Case{32862, 6}, Case{32863, 7}, Case{32866, 8}}) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(CAnnotationTools::IsPaintCommandEnabled(c.id));
    EXPECT_TRUE(CAnnotationTools::RunPaintCommand(c.id));
    EXPECT_EQ(CPaintManager::GetCurrentTool(), c.kind);
    EXPECT_TRUE(CAnnotationTools::IsPaintCommandChecked(c.id));
    // The id checked here is never the one just run: 32855 when the case is 32854, and 32854
    // otherwise, so arming one command leaves the other unchecked.
    EXPECT_FALSE(CAnnotationTools::IsPaintCommandChecked(c.id == 32854 ? 32855 : 32854));
  }
  // Another one switches directly; the same one twice switches off.
  CAnnotationTools::RunPaintCommand(32854);
  // The loop ended with kind 8 armed, so this run goes from 8 straight to 1 without passing
  // through 0.
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 1);
  CAnnotationTools::RunPaintCommand(32854);
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
  // The gallery command is enabled like the others, yet RunPaintCommand returns false for it.
  EXPECT_TRUE(CAnnotationTools::IsPaintCommandEnabled(CommandId::PaintGallery));
  EXPECT_FALSE(CAnnotationTools::RunPaintCommand(CommandId::PaintGallery));
}

TEST_F(Tools, ContextMenuItemsAreEnabledByTheSelectedKind) {
  struct Case {
    int kind;
    bool movePoint;
    bool changeText;
  };
  for (const Case c :
       {Case{CPaintBase::kLine, false, false}, Case{CPaintBase::kCircle, false, false},
        Case{CPaintBase::kText, false, true}, Case{CPaintBase::kPolygon, true, false}}) {
    SCOPED_TRACE(c.kind);
    // Deselect first so that a selection left by the previous case does not carry into this one.
    Manager().Deselect(view);
    auto shape = CPaintBase::Create(c.kind);
    // A text is built from one point and every other kind from two, all at the origin, so each
    // shape lies at distance zero from the probe point.
    shape->Points() = c.kind == CPaintBase::kText
                          ? std::vector<CDPoint>{CDPoint(0, 0)}
                          : std::vector<CDPoint>{CDPoint(0, 0), CDPoint(0, 0)};
    shape->RecalcBounds();
    CPaintBase* added = shape.get();
    Manager().AddShape(std::move(shape));
    // Shapes from earlier cases also sit at the origin, and ties go to the older shape, so each
    // older shape that gets selected is deleted until the new one is the selection.
    while (Manager().GetSelected() != added) {
      Manager().SelectNearest(CDPoint(0, 0), view);
      if (Manager().GetSelected() != added) Manager().DeleteSelected(view);
    }
    std::vector<int> ids;
    for (const auto& item : CAnnotationTools::ContextMenu(Manager())) {
      ids.push_back(item.id);
      // Items with id 0 are separators and are expected disabled; every other item is expected
      // enabled except the two whose state depends on the kind.
      bool expected = item.id != 0;
      if (item.id == CommandId::AnnotationMovePoint) expected = c.movePoint;
      if (item.id == CommandId::AnnotationChangeText) expected = c.changeText;
      EXPECT_EQ(item.enabled, expected) << item.id;
    }
    // The menu keeps this order, with its two separators, whatever kind is selected.
    EXPECT_EQ(ids, (std::vector<int>{32870, 32871, 32872, 0, 32873, 32880, 32874, 32878, 0, 32875,
                                     32877, 32879}));
  }
}

TEST_F(Tools, ColourComesFromTheViewsDialogAndACancelChangesNothing) {
  auto line = CPaintBase::Create(CPaintBase::kLine);
  line->Points() = {CDPoint(0, 0), CDPoint(10, 0)};
  line->SetColor(0x0000FF);
  Manager().AddShape(std::move(line));
  Manager().SelectNearest(CDPoint(5, 0), view);
  CAnnotationTools::RunContextCommand(CommandId::AnnotationColor, Manager(), view);
  // The dialog is seeded with the shape's current colour as its only preset.
  EXPECT_EQ(view.colourPresets, std::vector<uint32_t>{0x0000FF});
  // view.colours holds no answer yet, so the dialog gives no colour; the line keeps its colour and
  // the document stays unmodified.
  EXPECT_EQ(Last().GetColor(), 0x0000FFu);
  EXPECT_FALSE(doc->IsModified());

  view.colours = {0x00FF00};
  // The line is selected again before the second command, which now gets the queued colour.
  Manager().SelectNearest(CDPoint(5, 0), view);
  CAnnotationTools::RunContextCommand(CommandId::AnnotationColor, Manager(), view);
  EXPECT_EQ(Last().GetColor(), 0x00FF00u);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(Tools, TheMouseReachesTheManagerOnlyWhileItHasWork) {
  // No tool: releases and moves are the view's own; a right press too.
  EXPECT_FALSE(CAnnotationTools::LeftButtonUp(Manager(), view, CDPoint(1, -1)));
  EXPECT_FALSE(CAnnotationTools::MouseMove(Manager(), view, CDPoint(1, -1)));
  EXPECT_EQ(CAnnotationTools::RightButtonDown(Manager()), CAnnotationTools::RightPress::kNotMine);

  // Once the polygon tool is armed a right press belongs to the manager, but no menu is shown
  // while a tool is armed.
  CAnnotationTools::RunPaintCommand(CommandId::PaintPolygon);
  EXPECT_EQ(CAnnotationTools::RightButtonDown(Manager()), CAnnotationTools::RightPress::kNoMenu);
  // An armed tool: the move is not taken until a shape is under way.
  EXPECT_FALSE(CAnnotationTools::MouseMove(Manager(), view, CDPoint(2, -2)));
  // The first left release starts the shape, and the view begins tracking the mouse.
  EXPECT_TRUE(CAnnotationTools::LeftButtonUp(Manager(), view, CDPoint(1, -1)));
  EXPECT_TRUE(view.tracking);
  EXPECT_TRUE(CAnnotationTools::MouseMove(Manager(), view, CDPoint(5, -5)));
  // For a polygon the right release places the last point at (9, -9), finishes the shape, disarms
  // the tool and stops the tracking.
  CAnnotationTools::RightButtonUp(Manager(), view, CDPoint(9, -9));
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
  EXPECT_FALSE(view.tracking);
  EXPECT_EQ(Last().Points().back(), CDPoint(9, -9));

  // A right release with nothing under way does not reach the manager.
  CAnnotationTools::RightButtonUp(Manager(), view, CDPoint(50, -50));
  // The last point is unchanged, so this release was not passed on to the manager.
  EXPECT_EQ(Last().Points().back(), CDPoint(9, -9));

  // A double click selects; the next left press drops the selection.
  CAnnotationTools::DoubleClick(Manager(), view, CDPoint(1, -1));
  // The double click selected a shape, so a right press now opens the context menu.
  EXPECT_EQ(CAnnotationTools::RightButtonDown(Manager()), CAnnotationTools::RightPress::kShowMenu);
  CAnnotationTools::LeftButtonDown(Manager(), view);
  EXPECT_FALSE(Manager().HasSelection());
}
