#pragma once
// The Order Form page: the order's addresses, dates and methods to fill in,
// the order lines of every article with an item number, and the comments.

#include "results/resultspage.h"

class CResultsGrid;

class COrderFormPage {
 public:
  static constexpr int kColumns = 6;
  // The order lines' numbers: cartons, area or length, and price.
  static constexpr int kFirstAmount = 3;

  static void FillOrderFormPage(CResultsGrid& grid, const CResultsPageContext& context);
  // The record's Order Form texts into their editable cells.
  static void FillOrderFormValues(CResultsGrid& grid, const CResultsPageContext& context);
  // The texts of the editable cells back into the record.
  static void ApplyOrderFormEdits(const CResultsGrid& grid, CResults& results);
  // One line per article of the lists with an item number that does not
  // read as a negative number, numbered from `number`, from `row` on.
  // Returns the next free row.
  static int AddOrderLines(CResultsGrid& grid, CResults::RowList& list, bool area, int row,
                           int& number);
};
