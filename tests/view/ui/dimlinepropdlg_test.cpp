// The dimension-line properties dialog on a line of a document.
#include "view/ui/dimlinepropdlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>

#include "document/dimline.h"
#include "document/quantoradoc.h"

namespace {

TEST(DlgDimLineProp, OkAppliesTheChoiceInOneUndoStepAndCancelNothing) {
  CQuantoraDoc doc;
  auto& lines = doc.GetActiveSpace()->GetDimLines();
  lines.AddHead(std::make_unique<CDimLine>(CDPoint(0, 0), CDPoint(4000, 0), CDPoint(0, 0),
                                           CDPoint(4000, 0), 5000, CDimLine::Horizontal));
  CDimLine& line = *lines.GetHead();
  const int side = line.GetTextSide();
  {
    CDlgDimLineProp dialog(doc, line);
    dialog.StyleBox()->setCurrentIndex(CDimLine::NoSideLines);
    dialog.BelowButton()->setChecked(true);
    // The choices are made and then dropped: reject must leave the line's text side as it was and
    // add no undo step.
    dialog.reject();
  }
  EXPECT_EQ(line.GetTextSide(), side);
  EXPECT_FALSE(doc.CanUndo());

  CDlgDimLineProp dialog(doc, line);
  dialog.StyleBox()->setCurrentIndex(CDimLine::NoSideLines);
  dialog.BelowButton()->setChecked(true);
  // Accept writes both choices to the line and makes the change undoable.
  dialog.accept();
  EXPECT_EQ(line.GetSideLineStyle(), CDimLine::NoSideLines);
  // Checking the below button gives a text side of -1.
  EXPECT_EQ(line.GetTextSide(), -1);
  EXPECT_TRUE(doc.CanUndo());
}

}  // namespace
