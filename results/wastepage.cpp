/*
 * Fills the grid with the Waste page. A heading row comes first, then the panels, their cut pieces
 * and the other material sections, each through AddSectionRows, which moves the shared row counter
 * on. A grey band with the total waste cost and a total surface row end the page, and the row
 * count is trimmed to the last row used.
 */
#include "results/wastepage.h"

#include "platform/stringtable.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"

void CWastePage::FillWastePage(CResultsGrid& grid, const CResultsPageContext& context) {
  CResults* page = CResultsPage::StartPage(grid, context, kColumns);
  if (!page) return;
  CResults& results = *page;

  const QString unit = CResultsPage::AreaLengthUnit();
  const QString total = CStringTable::Load(kStrTotal);
  const QString headings[kColumns] = {
      CStringTable::Load(kStrNumber),
      CStringTable::Load(kStrDescription),
      CStringTable::Load(kStrItemNumber),
      total + QLatin1Char(' ') + unit,
      total + QLatin1Char(' ') + CStringTable::Load(kStrPieces),
      CStringTable::Load(kStrWastePercent) + QLatin1Char(' ') + unit,
      CStringTable::Load(kStrNettPrice)};
  for (int c = 0; c < kColumns; ++c) {
    grid.SetItemText(0, c, headings[c]);
    // Columns 3 to 6 hold numbers and are right-aligned.
    if (c >= 3) CResultsPage::SetRightAligned(grid, 0, c);
  }

  const int columns = context.wasteColumns;
  int row = 1;
  const std::span<const CResultsPage::Section> sections = CResultsPage::Sections();
  // The first section is the panels.
  const CResultsPage::Section& panels = sections.front();
  CResultsPage::AddSectionRows(grid, (results.*panels.list)(), panels.title, row, true, true,
                               columns, context.rows);
  // The cut pieces repeat the panels by size; they carry no waste of their own.
  CResultsPage::AddSectionRows(grid, results.GetCutPieceList(), panels.title, row, true, true,
                               columns & ~7, context.rows);
  for (const CResultsPage::Section& s : sections.subspan(1)) {
    CResultsPage::AddSectionRows(grid, (results.*s.list)(), s.title, row, true, false, columns,
                                 context.rows);
  }

  CResultsPage::EnsureRow(grid, row);
  CResultsPage::SetGreyBand(grid, row);
  // The total waste cost goes under the Nett Price column, bold and right-aligned.
  grid.SetItemText(row, 6, CResultsPage::Money(results.SumColumn(CElementResults::WasteCost)));
  CResultsPage::SetCellBold(grid, row, 6);
  CResultsPage::SetRightAligned(grid, row, 6);
  const int last = CResultsPage::AddTotalSurfaceRow(grid, results, row, 1);
  grid.SetRowCount(last + 1);
  CResultsPage::FinishPage(grid);
}
