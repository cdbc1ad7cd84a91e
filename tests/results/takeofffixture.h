#pragma once
// The take-off setup as a test fixture, with lookups of the result rows.

#include <gtest/gtest.h>

#include <QString>

#include "results/results.h"
#include "takeoffsetup.h"
#include "testsupport.h"

class TakeoffTest : public ::testing::Test, public TakeoffSetup {
 protected:
  // The take-off's Run, not the test's.
  using TakeoffSetup::Run;

  // The first row of `list` with the item number, or null.
  static const CElementResults* FindRow(const CResults::RowList& list, const QString& item) {
    for (const auto& row : list) {
      if (row->itemNumber == item) return row.get();
    }
    return nullptr;
  }
  // The same row, which must be there.
  static const CElementResults* Row(const CResults::RowList& list, const QString& item) {
    return testsupport::Required(FindRow(list, item), "the row of " + item);
  }
};
