/*
 * Builds the Detailed results page in a grid, then moves two cost settings between the grid and
 * the project costs. FillDetailedPage writes the heading row, one block of article rows per
 * section, the editable waste and carpenter-rate rows, the total surface row and a bold sums row.
 * FillDetailedEditValues and ApplyDetailedEdits find the editable rows by their label text in
 * column 1, so FillDetailedPage must run before either of them. With global results the editable
 * rows are not built, and the other two methods return at once.
 */
#include "results/detailedpage.h"

#include "platform/stringtable.h"
#include "results/panenumbers.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"

void CDetailedPage::FillDetailedPage(CResultsGrid& grid, const CResultsPageContext& context) {
  // A null page from StartPage leaves the grid as StartPage left it and draws nothing more.
  CResults* page = CResultsPage::StartPage(grid, context, kColumns);
  if (!page) return;
  CResults& results = *page;

  const int headings[kColumns] = {
      kStrNumber,   kStrDescription, kStrItemNumber,
      kStrPieces,   kStrCartons,     CResultsPage::IsImperial() ? kStrPounds : kStrKilograms,
      kStrMaterial, kStrLabour,      kStrTotal};
  for (int c = 0; c < kColumns; ++c) {
    grid.SetItemText(0, c, CStringTable::Load(headings[c]));
    // Columns 3 to 8 (pieces onward) hold numbers, so only their headings are right-aligned.
    if (c >= 3) CResultsPage::SetRightAligned(grid, 0, c);
  }

  int row = 1;
  // Each section names its own row list through a member-function pointer on the results record,
  // so every section is drawn by this one call.
  for (const CResultsPage::Section& s : CResultsPage::Sections()) {
    CResultsPage::AddSectionRows(grid, (results.*s.list)(), s.title, row, false, false, 0,
                                 context.rows);
  }

  // Without the editable rows, the last filled row is the one just before `row`.
  int last = row - 1;
  if (!context.globalResults) {
    // Makes room for the grey band at `row` and the two labelled rows below it, which take row + 1
    // and row + 2.
    CResultsPage::EnsureRow(grid, row + 2);
    CResultsPage::SetGreyBand(grid, row);
    for (int label : {kStrWastePercent, kStrCarpenterLabour}) {
      ++row;
      CResultsPage::SetLabel(grid, row, 1, label);
      CResultsPage::MakeCellEditable(grid, row, 2);
      CResultsPage::SetRightAligned(grid, row, 2);
    }
    last = row;
  }
  // AddTotalSurfaceRow returns the new last row, so the sums always go below it.
  last = CResultsPage::AddTotalSurfaceRow(grid, results, last, 1);

  const int sums = last + 1;
  CResultsPage::EnsureRow(grid, sums);
  CResultsPage::SetGreyBand(grid, sums);
  const double material = results.SumColumn(CElementResults::MaterialCost);
  const double labour = results.SumColumn(CElementResults::LabourCost);
  // The four values fill columns 5 to 8 in heading order: weight, material, labour, and their sum
  // as the total.
  const double values[] = {CResultsPage::DisplayWeight(results.SumColumn(CElementResults::Weight)),
                           material, labour, material + labour};
  for (int i = 0; i < 4; ++i) {
    grid.SetItemText(sums, 5 + i, CResultsPage::Money(values[i]));
    CResultsPage::SetRightAligned(grid, sums, 5 + i);
    CResultsPage::SetCellBold(grid, sums, 5 + i);
  }
  // The row count keeps one empty row after the sums.
  grid.SetRowCount(sums + 2);
  CResultsPage::FinishPage(grid);
}

void CDetailedPage::FillDetailedEditValues(CResultsGrid& grid, const CResultsPageContext& context) {
  if (context.globalResults) return;
  for (int row = CResultsPage::FindLabel(grid, 1, kStrWastePercent); row >= 0;
       row = CResultsPage::FindLabel(grid, 1, kStrWastePercent, row + 1)) {
    grid.SetItemText(row, 2, panenumbers::FormatWhole(context.costs.waste));
    CResultsPage::ReleaseNumber(grid, row, 2, costranges::kWaste);
  }
  for (int row = CResultsPage::FindLabel(grid, 1, kStrCarpenterLabour); row >= 0;
       row = CResultsPage::FindLabel(grid, 1, kStrCarpenterLabour, row + 1)) {
    grid.SetItemText(row, 2, CResultsPage::Money(context.costs.carpenterRate));
    CResultsPage::ReleaseNumber(grid, row, 2, costranges::kLabourRate);
  }
}

void CDetailedPage::ApplyDetailedEdits(const CResultsGrid& grid, bool globalResults,
                                       CProjectCosts& costs) {
  if (globalResults) return;
  // A value outside its range is not taken; the cell refused it already.
  const int waste = CResultsPage::FindLabel(grid, 1, kStrWastePercent);
  if (waste >= 0) {
    const int value = CResultsPage::ReadInt(grid.GetItemText(waste, 2));
    if (costranges::kWaste.Contains(value)) costs.waste = value;
  }
  const int carpenter = CResultsPage::FindLabel(grid, 1, kStrCarpenterLabour);
  if (carpenter >= 0) {
    const double value = CResultsPage::ReadNumber(grid.GetItemText(carpenter, 2));
    if (costranges::kLabourRate.Contains(value)) costs.carpenterRate = value;
  }
}
