// The drawing view's edit-mode controller hands the mouse to the shapes of
// the active space through the annotation picker.
#include <gtest/gtest.h>

#include "annotationfixture.h"
#include "annotations/annotationpicker.h"
#include "view/editcontroller.h"

namespace {

using QuietAdapter = CSilentEditAdapter;

}  // namespace

using ViewController = AnnotationTest;

TEST_F(ViewController, APolygonIsDrawnWithSnappedPointsAndEndsOnTheRightRelease) {
  QuietAdapter adapter;
  CEditController controller(*doc, adapter);
  CAnnotationPicker picker(*doc, view);
  controller.SetAnnotationPicker(&picker);
  doc->GetSettings().SetDrawingStep(500.0f, 500.0f);
  controller.SetStepSnap(true);

  CPaintManager::ToggleTool(CPaintBase::kPolygon);
  controller.LeftDown(CFPoint(740, -260));
  controller.LeftUp(CFPoint(740, -260));  // snapped to (500, -500)
  controller.Move(CFPoint(1240, -10));
  ASSERT_EQ(Manager().GetShapes().size(), 1u);
  EXPECT_EQ(Last().Points().back(), CDPoint(1000, 0));
  controller.LeftUp(CFPoint(1260, -10));
  controller.RightUp(CFPoint(1490, -1490));
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
  ASSERT_EQ(Last().Points().size(), 3u);
  EXPECT_EQ(Last().Points()[0], CDPoint(500, -500));
  EXPECT_EQ(Last().Points()[1], CDPoint(1000, 0));
  EXPECT_EQ(Last().Points()[2], CDPoint(1500, -1500));
  EXPECT_EQ(Last().GetMode(), CPaintBase::kModeFinished);

  // A double click selects it; a right press then asks for the shape menu
  // and a left press drops the selection.
  controller.DoubleClick(CFPoint(1010, -5));
  EXPECT_TRUE(Manager().HasSelection());
  EXPECT_EQ(controller.RightDown(CFPoint(1010, -5)), IEditAdapter::Menu::Annotation);
  controller.LeftDown(CFPoint(0, 0));
  EXPECT_FALSE(Manager().HasSelection());
  // With a tool armed and nothing selected, no menu at all.
  CPaintManager::ToggleTool(CPaintBase::kLine);
  EXPECT_EQ(controller.RightDown(CFPoint(1010, -5)), IEditAdapter::Menu::None);
}
