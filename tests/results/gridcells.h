/*
 * Checks that two results grids have the same size and fixed-row count, then compares every cell
 * property by property, tagging each failure with its row and column. Sizes are asserted first so
 * the loops never read cells that one grid lacks; for ranges only their presence is compared, not
 * their contents.
 */
#pragma once
// Two results grids compared cell by cell, every property of each cell.

#include <gtest/gtest.h>

#include "results/resultsgrid.h"

inline void ExpectSameCells(const CResultsGrid& a, const CResultsGrid& b) {
  ASSERT_EQ(a.GetRowCount(), b.GetRowCount());
  ASSERT_EQ(a.GetColumnCount(), b.GetColumnCount());
  EXPECT_EQ(a.GetFixedRowCount(), b.GetFixedRowCount());
  for (int r = 0; r < a.GetRowCount(); ++r) {
    for (int c = 0; c < a.GetColumnCount(); ++c) {
      // Each cell gets its own trace, so a failure shows which cell differs, not just which
      // property.
      SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
      EXPECT_EQ(a.GetItemText(r, c), b.GetItemText(r, c));
      EXPECT_EQ(a.GetItemFormat(r, c), b.GetItemFormat(r, c));
      EXPECT_EQ(a.GetItemState(r, c), b.GetItemState(r, c));
      EXPECT_EQ(a.GetItemBkColour(r, c), b.GetItemBkColour(r, c));
      EXPECT_EQ(a.GetItemFgColour(r, c), b.GetItemFgColour(r, c));
      EXPECT_EQ(a.GetItemData(r, c), b.GetItemData(r, c));
      EXPECT_EQ(a.GetItemMargin(r, c), b.GetItemMargin(r, c));
      // Whether a font is set is compared apart from the font value, so two cells can differ here
      // even when GetItemFont returns equal fonts.
      EXPECT_EQ(a.HasItemFont(r, c), b.HasItemFont(r, c));
      EXPECT_EQ(a.GetItemFont(r, c), b.GetItemFont(r, c));
      EXPECT_EQ(a.GetItemEditRole(r, c), b.GetItemEditRole(r, c));
      // Only whether a range is set is compared; two cells with different ranges still count as
      // equal.
      EXPECT_EQ(a.GetItemRange(r, c).has_value(), b.GetItemRange(r, c).has_value());
    }
  }
}
