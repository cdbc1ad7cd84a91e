// The values of the dimension-line properties dialog applied to a line.
#include "view/dlgdimlinepropmodel.h"

#include <gtest/gtest.h>

#include "document/dimline.h"

namespace {

TEST(DlgDimLinePropModel, ReadsTheLineAndAppliesOnlyWhatChanged) {
  CDimLine line(CDPoint(0, 0), CDPoint(4000, 0), CDPoint(0, 0), CDPoint(4000, 0), 5000,
                CDimLine::Horizontal);
  const int side = line.GetTextSide();
  CDlgDimLinePropModel form(line);
  EXPECT_EQ(form.TextBelow(), side < 1 ? 1 : 0);
  EXPECT_EQ(form.Style(), line.GetSideLineStyle());
  EXPECT_EQ(CDlgDimLinePropModel::StyleItems(), QStringList({"None", "Solid", "Dashed"}));
  // Untouched values change nothing.
  EXPECT_FALSE(form.Apply(line));
  EXPECT_EQ(line.GetTextSide(), side);

  // The other side reverses the line; the style takes the chosen item.
  form.SetTextBelow(1 - form.TextBelow());
  form.SetStyle(CDimLine::SolidSideLines);
  ASSERT_TRUE(form.Apply(line));
  EXPECT_EQ(line.GetTextSide(), -side);
  EXPECT_EQ(line.GetSideLineStyle(), CDimLine::SolidSideLines);
  EXPECT_FALSE(form.Apply(line));
}

}  // namespace
