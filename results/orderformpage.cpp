/*
 * Builds the Order Form page of the results grid and moves its editable texts between the grid and
 * the CResults record. FillOrderFormPage lays out labelled editable rows in columns 1 and 2, a
 * heading at row 13, the order lines from AddOrderLines, and the closing Ordered By and Comments
 * rows. FillOrderFormValues and ApplyOrderFormEdits find each form row by its label through
 * kFields. The layout and that table must therefore agree on how many unlabelled rows follow a
 * label. Line numbers run across all sections through the shared `number` counter.
 */
#include "results/orderformpage.h"

#include <QStringList>

#include "platform/stringtable.h"
#include "results/panenumbers.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"

namespace {

// A labelled row's Order Form texts: the field of the row itself and, for
// `extra` rows below it, the fields that follow.
struct FormField {
  int label;
  // Row i below the label maps to record field `field + i`, so the ids of the following fields
  // must be consecutive.
  int field;
  // Delivery Address with 1 covers its unlabelled second row, and Comments with 2 covers the two
  // unlabelled rows after it.
  int extra;
};

constexpr FormField kFields[] = {
    {kStrDate, CResults::kDate, 0},
    {kStrRequestedDelivery, CResults::kRequestedDeliveryDate, 0},
    {kStrOrderNumber, CResults::kOrderNumber, 0},
    {kStrDeliveryAddress, CResults::kDeliveryAddress1, 1},
    {kStrMethodOfPayment, CResults::kMethodOfPayment, 0},
    {kStrMethodOfTransport, CResults::kMethodOfTransport, 0},
    {kStrOrderedBy, CResults::kOrderedBy, 0},
    {kStrCompanyName, CResults::kCompanyName, 0},
    {kStrTelFax, CResults::kTelFax, 0},
    {kStrComments, CResults::kComments1, 2},
    {kStrOrderTo, CResults::kOrderTo, 0},
};

void EditableRow(CResultsGrid& grid, int row, int label) {
  // A label of 0 writes a single space instead of a string-table text. Such a row is reached only
  // through the `extra` count of the labelled row above it.
  if (label != 0) {
    CResultsPage::SetLabel(grid, row, 1, label);
  } else {
    grid.SetItemText(row, 1, QStringLiteral(" "));
  }
  CResultsPage::MakeCellEditable(grid, row, 2);
}

}  // namespace

void COrderFormPage::FillOrderFormPage(CResultsGrid& grid, const CResultsPageContext& context) {
  CResults* page = CResultsPage::StartPage(grid, context, kColumns);
  if (!page) return;
  CResults& results = *page;

  EditableRow(grid, 1, kStrOrderTo);
  CResultsPage::SetCellBold(grid, 1, 1);
  const int labels[] = {kStrDate,
                        kStrCompanyName,
                        kStrTelFax,
                        kStrOrderNumber,
                        kStrDeliveryAddress,
                        0,
                        kStrRequestedDelivery,
                        kStrMethodOfPayment,
                        kStrMethodOfTransport};
  int row = 3;
  for (int label : labels) EditableRow(grid, row++, label);

  // The first choice also becomes the cell's initial text.
  const int payment = CResultsPage::FindLabel(grid, 1, kStrMethodOfPayment);
  const QStringList payments = {CStringTable::Load(kStrPrepayment),
                                CStringTable::Load(kStrOnCredit)};
  grid.SetItemText(payment, 2, payments.front());
  grid.SetItemChoices(payment, 2, payments);
  const int transport = CResultsPage::FindLabel(grid, 1, kStrMethodOfTransport);
  const QStringList transports = {CStringTable::Load(kStrPickUp)};
  grid.SetItemText(transport, 2, transports.front());
  grid.SetItemChoices(transport, 2, transports);

  // Row 12 stays empty between the form rows, which end at 11, and the heading.
  const int heading = 13;
  const QString headings[kColumns] = {CStringTable::Load(kStrNumber),
                                      CStringTable::Load(kStrProductName),
                                      CStringTable::Load(kStrProductCode),
                                      CStringTable::Load(kStrCartons),
                                      CResultsPage::AreaLengthUnit(),
                                      CStringTable::Load(kStrGrossPrice) + QStringLiteral(" (") +
                                          context.currency + QLatin1Char(')')};
  for (int c = 0; c < kColumns; ++c) {
    grid.SetItemText(heading, c, headings[c]);
    CResultsPage::SetCellBold(grid, heading, c);
  }

  row = heading + 1;
  int number = 1;
  // Panels are ordered by area, the other lists by the piece.
  bool area = true;
  // area is true only for the first section of Sections() and is cleared after it, whether or not
  // that section is ordered. Unordered sections add no lines.
  for (const CResultsPage::Section& s : CResultsPage::Sections()) {
    if (s.ordered) row = AddOrderLines(grid, (results.*s.list)(), area, row, number);
    area = false;
  }

  ++row;  // one empty row after the lines
  // Makes the four closing rows exist: Ordered By, Comments, and the two unlabelled comment lines
  // that kFields reads with extra 2.
  CResultsPage::EnsureRow(grid, row + 3);
  EditableRow(grid, row++, kStrOrderedBy);
  EditableRow(grid, row, kStrComments);
  CResultsPage::SetCellBold(grid, row++, 1);
  EditableRow(grid, row++, 0);
  EditableRow(grid, row, 0);

  CResultsPage::FinishPage(grid);
  // Ends the grid at the last comment line.
  grid.SetRowCount(row + 1);
}

int COrderFormPage::AddOrderLines(CResultsGrid& grid, CResults::RowList& list, bool area, int row,
                                  int& number) {
  for (const auto& item : list) {
    // Skipped articles use no number, so the numbering stays gapless across sections.
    if (item->itemNumber.isEmpty() || CResultsPage::IsNegativeItemNumber(item->itemNumber)) {
      continue;
    }
    CResultsPage::EnsureRow(grid, row);
    grid.SetItemText(row, 0, panenumbers::FormatWhole(number++) + QLatin1Char('.'));
    grid.SetItemText(row, 1, item->name);
    grid.SetItemText(row, 2, item->itemNumber);
    grid.SetItemText(row, 3, panenumbers::FormatWhole(item->cartons) + QLatin1Char(' '));
    // Column 4 holds the total as display area for the first section and as display length for the
    // rest.
    const double amount =
        area ? CResultsPage::DisplayArea(item->total) : CResultsPage::DisplayLength(item->total);
    grid.SetItemText(row, 4, CResultsPage::Money(amount));
    grid.SetItemText(row, 5, CResultsPage::Money(item->materialCost + item->vat));
    // The order lines stand left-aligned; marked as numbers, they go out
    // as the numbers of every page do.
    for (int c = kFirstAmount; c < kColumns; ++c)
      grid.SetItemFormat(row, c, grid.GetItemFormat(row, c) | CResultsGrid::FormatNumber);
    ++row;
  }
  return row;
}

void COrderFormPage::FillOrderFormValues(CResultsGrid& grid, const CResultsPageContext& context) {
  if (!context.results) return;
  for (const FormField& f : kFields) {
    // Every row carrying the label is filled, with the search restarting after each hit. A row
    // past the grid's edge ends that label's extra rows.
    for (int row = CResultsPage::FindLabel(grid, 1, f.label); row >= 0;
         row = CResultsPage::FindLabel(grid, 1, f.label, row + 1)) {
      for (int i = 0; i <= f.extra; ++i) {
        if (!grid.IsValid(row + i, 2)) break;
        grid.SetItemText(row + i, 2, context.results->GetOrderFormText(f.field + i));
        CResultsPage::ReleaseCell(grid, row + i, 2, CResultsGrid::EditRole::Text);
      }
    }
  }
}

void COrderFormPage::ApplyOrderFormEdits(const CResultsGrid& grid, CResults& results) {
  for (const FormField& f : kFields) {
    // Only the first row with each label is read back, whereas FillOrderFormValues fills every
    // match.
    const int row = CResultsPage::FindLabel(grid, 1, f.label);
    if (row < 0) continue;
    for (int i = 0; i <= f.extra; ++i) {
      if (!grid.IsValid(row + i, 2)) break;
      results.SetOrderFormText(f.field + i, grid.GetItemText(row + i, 2));
    }
  }
}
