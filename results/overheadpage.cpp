/*
 * Builds and fills the Overhead and Profit grid in two passes and then reads the edited cells
 * back. FillOverheadPage lays out the headings, labels, grey bands and editable cells from
 * kLayout, and writes the direct cost. FillOverheadValues then walks the grid and finds each row
 * by the label id stored in the item data of column 0, so it only works on rows that
 * FillOverheadPage built. ApplyOverheadEdits looks cells up by label in the same way and copies
 * the values that are in range into CProjectCosts. In global mode, percentages are worked out from
 * the totals, and no cell is released for editing or read back.
 */
#include "results/overheadpage.h"

#include <cmath>

#include "platform/stringtable.h"
#include "results/panenumbers.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"

namespace {

using costranges::kAtticStock;
using costranges::kExtraCost;
using costranges::kHours;
using costranges::kLabourRate;
using costranges::kOverhead;
using costranges::kProfit;
using costranges::kTax;

// How a cell of a row looks before the values are filled in.
enum Look { kPlain, kGrey, kEdit, kEditOwn };  // kEditOwn: editable outside global mode only

// One row of the page. A label of 0 with no band is the total surface row, while a label of 0 with
// a band is an unlabelled grey band. looks[0] is never read, because column 0 always holds the
// label.
struct RowLayout {
  int label;  // 0: the total surface row
  bool band;
  Look looks[COverheadPage::kColumns];  // columns 1..5 used
};

// Entry i becomes grid row i + 1. The 19 entries fill rows 1 to 19, and with heading row 0 that
// makes kRows = 20. The empty `{}` of a band row value-initialises every look to 0, which is
// kPlain.
constexpr RowLayout kLayout[] = {
    {kStrDirectCost, true, {}},
    {kStrMaterialAndCarpenter, false, {kPlain, kGrey, kGrey, kPlain, kPlain, kPlain}},
    {kStrAtticStock, false, {kPlain, kGrey, kEdit, kPlain, kGrey, kPlain}},
    {kStrExtraLabour, true, {}},
    {kStrNonSkilled, false, {kPlain, kEdit, kEdit, kGrey, kPlain, kPlain}},
    {kStrForeman, false, {kPlain, kEdit, kEdit, kGrey, kPlain, kPlain}},
    {kStrOverheadAndProfit, true, {}},
    {kStrExtraordinaryCost, false, {kPlain, kGrey, kGrey, kEditOwn, kEditOwn, kPlain}},
    {kStrOverheadLabour, false, {kPlain, kGrey, kEditOwn, kGrey, kPlain, kPlain}},
    {kStrOverheadMaterial, false, {kPlain, kGrey, kEditOwn, kPlain, kGrey, kPlain}},
    {kStrBreakEvenCost, false, {kPlain, kGrey, kGrey, kPlain, kPlain, kPlain}},
    {kStrProfitPercent, false, {kPlain, kGrey, kEditOwn, kPlain, kPlain, kPlain}},
    {kStrTax, true, {}},
    {kStrOnPanels, false, {kPlain, kGrey, kEdit, kPlain, kGrey, kPlain}},
    {kStrOther, false, {kPlain, kGrey, kEdit, kPlain, kGrey, kPlain}},
    {kStrOnLabour, false, {kPlain, kGrey, kEdit, kGrey, kPlain, kPlain}},
    {0, false, {}},
    {0, true, {}},
    {kStrTotalInstallationCost, false, {kPlain, kGrey, kGrey, kGrey, kGrey, kPlain}},
};

// Every amount written by FillOverheadValues goes through this, so all value cells share one money
// format.
QString Fixed(double value) { return CResultsPage::Money(value); }

// Whole percent of `part` in `whole`; 0 when `whole` is 0.
QString Percent(double part, double whole) {
  // For example, a part of 150 in a whole of 1000 gives 15.0, which Whole then formats. The zero
  // check keeps a page with no labour or material from dividing by 0.
  return CResultsPage::Whole(whole == 0.0 ? 0.0 : part / whole * 100.0);
}

// Used where the total column repeats the material or labour amount of the same row.
void Put(CResultsGrid& grid, int row, std::initializer_list<int> columns, const QString& text) {
  for (int c : columns) grid.SetItemText(row, c, text);
}

// The range given to ReleaseNumber is the same one that ApplyOverheadEdits later checks the read
// value against.
void PutReleased(CResultsGrid& grid, int row, int column, const QString& text,
                 const CCostRange& range) {
  grid.SetItemText(row, column, text);
  CResultsPage::ReleaseNumber(grid, row, column, range);
}

// A percentage typed on the page, fraction dropped, clamped to int.
int WholePercent(const QString& text) {
  // trunc goes toward zero, so "12.9" gives 12 and "-3.7" gives -3.
  const double v = std::trunc(CResultsPage::ReadNumber(text));
  // Clamping before the cast keeps a huge typed value from overflowing the int.
  if (v >= 2147483647.0) return 2147483647;
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

void COverheadPage::FillOverheadPage(CResultsGrid& grid, const CResultsPageContext& context) {
  // When StartPage gives no results record, nothing more is drawn.
  CResults* page = CResultsPage::StartPage(grid, context, kColumns);
  if (!page) return;
  CResults& results = *page;
  const int headings[kColumns] = {kStrDescription, kStrRatePerHour, kStrQuantity,
                                  kStrMaterial,    kStrLabour,      kStrTotal};
  // Row 0 holds the headings. Their order fixes the column indexes used throughout: 1 rate, 2
  // quantity, 3 material, 4 labour, 5 total.
  for (int c = 0; c < kColumns; ++c) grid.SetItemText(0, c, CStringTable::Load(headings[c]));

  // Starts after the heading row and grows once per layout entry, including the band and total
  // surface entries.
  int row = 1;
  for (const RowLayout& layout : kLayout) {
    // A label of 0 with no band becomes the total surface row, which is passed the index of the
    // row before it (16 for the 17th entry). A labelled entry gets its label instead.
    if (layout.label == 0 && !layout.band) {
      CResultsPage::AddTotalSurfaceRow(grid, results, row - 1, 0);
    } else if (layout.label != 0) {
      CResultsPage::SetLabel(grid, row, 0, layout.label);
    }
    if (layout.band) {
      CResultsPage::SetGreyBand(grid, row);
      CResultsPage::SetCellBold(grid, row, 0);
    }
    for (int c = 1; c < kColumns; ++c) {
      // kEdit and kEditOwn differ only in global mode. There, a kEdit cell turns light grey, while
      // a kEditOwn cell stays plain.
      switch (layout.looks[c]) {
        case kGrey:
          CResultsPage::SetLightGrey(grid, row, c);
          break;
        case kEdit:
          if (context.globalResults) {
            CResultsPage::SetLightGrey(grid, row, c);
          } else {
            CResultsPage::MakeCellEditable(grid, row, c);
          }
          break;
        case kEditOwn:
          if (!context.globalResults) CResultsPage::MakeCellEditable(grid, row, c);
          break;
        case kPlain:
          break;
      }
    }
    ++row;
  }
  const int total = CResultsPage::FindLabel(grid, 0, kStrTotalInstallationCost);
  CResultsPage::SetCellBold(grid, total, 0);

  // Direct cost comes from the material and labour columns summed over every results row. The
  // break-even sum later includes this row's columns 3 to 5.
  const int direct = CResultsPage::FindLabel(grid, 0, kStrMaterialAndCarpenter);
  const double material = results.SumColumn(CElementResults::MaterialCost);
  const double labour = results.SumColumn(CElementResults::LabourCost);
  grid.SetItemText(direct, 3, CResultsPage::Money(material));
  grid.SetItemText(direct, 4, CResultsPage::Money(labour));
  grid.SetItemText(direct, 5, CResultsPage::Money(material + labour));

  // The row count is fixed at kRows after layout. Right alignment then covers the value columns 1
  // to 5 of every row below the headings.
  grid.SetRowCount(kRows);
  for (int r = 1; r < kRows; ++r) {
    for (int c = 1; c < kColumns; ++c) CResultsPage::SetRightAligned(grid, r, c);
  }
  CResultsPage::FinishPage(grid);
}

void COverheadPage::FillOverheadValues(CResultsGrid& grid, const CResultsPageContext& context) {
  // Returns without a results record, or when the grid has fewer than kColumns columns, for
  // example before FillOverheadPage has built it.
  if (!context.results || grid.GetColumnCount() < kColumns) return;
  const CResults& results = *context.results;
  const CProjectCosts& costs = context.costs;
  // Own mode is per project. Only then are input cells filled from `costs` and released for
  // editing.
  const bool own = !context.globalResults;
  // In global mode these sums are the wholes of the effective percentages of overhead and profit.
  const double material = results.SumColumn(CElementResults::MaterialCost);
  const double labour = results.SumColumn(CElementResults::LabourCost);
  const auto total = [&results](int t) { return results.GetTotal(t); };

  for (int row = 0; row < grid.GetRowCount(); ++row) {
    // Rows without a label id in column 0 are passed over.
    if (grid.GetItemData(row, 0) == 0) continue;
    const QString text = grid.GetItemText(row, 0);
    const auto is = [&text](int id) { return text == CStringTable::Load(id); };
    const auto label = static_cast<int>(grid.GetItemData(row, 0));
    // A row is filled only while its text still equals the string of its id, so a label cell
    // holding other text is left alone.
    if (!is(label)) continue;

    switch (label) {
      case kStrAtticStock:
        // The attic stock percentage is written as a whole number in column 2. Its amount goes to
        // the material and total columns.
        if (own) PutReleased(grid, row, 2, panenumbers::FormatWhole(costs.atticStock), kAtticStock);
        Put(grid, row, {3, 5}, Fixed(total(CResults::kAtticStock)));
        break;
      case kStrNonSkilled:
      case kStrForeman: {
        const bool nonSkilled = label == kStrNonSkilled;
        if (own) {
          // The rate goes in column 1 and the hours in column 2. The amount, which
          // AddProjectTotals builds as rate times hours, fills the labour and total columns.
          PutReleased(grid, row, 1, Fixed(nonSkilled ? costs.nonSkilledRate : costs.foremanRate),
                      kLabourRate);
          PutReleased(grid, row, 2, Fixed(nonSkilled ? costs.nonSkilledHours : costs.foremanHours),
                      kHours);
        }
        Put(grid, row, {4, 5},
            Fixed(total(nonSkilled ? CResults::kNonSkilledLabour : CResults::kForeman)));
        break;
      }
      // Extraordinary cost 1 shows as material and cost 2 as labour. The text is written before
      // the cells are released.
      case kStrExtraordinaryCost:
        grid.SetItemText(row, 3, Fixed(total(CResults::kExtraCost1)));
        grid.SetItemText(row, 4, Fixed(total(CResults::kExtraCost2)));
        if (own) {
          CResultsPage::ReleaseNumber(grid, row, 3, kExtraCost);
          CResultsPage::ReleaseNumber(grid, row, 4, kExtraCost);
        }
        grid.SetItemText(row, 5,
                         Fixed(total(CResults::kExtraCost1) + total(CResults::kExtraCost2)));
        break;
      case kStrOverheadLabour:
        if (own) {
          PutReleased(grid, row, 2, panenumbers::FormatWhole(costs.overheadOnLabour), kOverhead);
        } else {
          // Global mode shows the effective rate. For example, an overhead total of 120 on labour
          // of 1000 shows 12, which blends projects that use different percentages.
          grid.SetItemText(row, 2, Percent(total(CResults::kOverheadOnLabour), labour));
        }
        Put(grid, row, {4, 5}, Fixed(total(CResults::kOverheadOnLabour)));
        break;
      case kStrOverheadMaterial:
        if (own) {
          PutReleased(grid, row, 2, panenumbers::FormatWhole(costs.overheadOnMaterial), kOverhead);
        } else {
          grid.SetItemText(row, 2, Percent(total(CResults::kOverheadOnMaterial), material));
        }
        Put(grid, row, {3, 5}, Fixed(total(CResults::kOverheadOnMaterial)));
        break;
      case kStrBreakEvenCost:
        // Rows are filled top down, so every row above break-even already holds its amounts when
        // these columns are summed.
        for (int c = 3; c <= 5; ++c) {
          double sum = 0.0;
          // The sum includes the direct cost row written by FillOverheadPage as well as the rows
          // filled earlier in this loop.
          for (int r = 0; r < row; ++r) sum += CResultsPage::ReadNumber(grid.GetItemText(r, c));
          grid.SetItemText(row, c, Fixed(sum));
        }
        break;
      case kStrProfitPercent: {
        const double onMaterial = total(CResults::kProfitOnMaterial);
        const double onLabour = total(CResults::kProfitOnLabour);
        if (own) {
          PutReleased(grid, row, 2, panenumbers::FormatWhole(costs.profit), kProfit);
        } else {
          // The profit is taken on material and labour together, so that is
          // the sum that must not be 0.
          grid.SetItemText(row, 2, Percent(onLabour + onMaterial, material + labour));
        }
        grid.SetItemText(row, 3, Fixed(onMaterial));
        grid.SetItemText(row, 4, Fixed(onLabour));
        grid.SetItemText(row, 5, Fixed(onMaterial + onLabour));
        break;
      }
      case kStrOnPanels:
        // Tax rates are doubles, so they go through Fixed rather than FormatWhole like the int
        // percentages.
        if (own) PutReleased(grid, row, 2, Fixed(costs.taxOnPanels), kTax);
        Put(grid, row, {3, 5}, Fixed(total(CResults::kVatOnPanels)));
        break;
      case kStrOther:
        if (own) PutReleased(grid, row, 2, Fixed(costs.taxOther), kTax);
        Put(grid, row, {3, 5}, Fixed(total(CResults::kVatOnOther)));
        break;
      case kStrOnLabour:
        if (own) PutReleased(grid, row, 2, Fixed(costs.taxOnLabour), kTax);
        Put(grid, row, {4, 5}, Fixed(total(CResults::kTaxOnLabour)));
        break;
      case kStrTotalInstallationCost: {
        // Summing starts at the break-even row, which already contains everything above it, so the
        // direct cost and overheads are not counted twice. The profit and tax rows below it are
        // then added.
        const int from = CResultsPage::FindLabel(grid, 0, kStrBreakEvenCost);
        double sum = 0.0;
        // If the break-even label is missing, FindLabel's negative result is raised to 0 and the
        // sum starts at the top.
        for (int r = std::max(from, 0); r < grid.GetRowCount(); ++r) {
          sum += CResultsPage::ReadNumber(grid.GetItemText(r, 5));
        }
        grid.SetItemText(row, 5, CResultsPage::Money(sum));
        break;
      }
      default:
        break;
    }
  }
}

void COverheadPage::ApplyOverheadEdits(const CResultsGrid& grid, bool globalResults,
                                       CProjectCosts& costs) {
  // In global mode the cells were never released, so nothing is taken back.
  if (globalResults) return;
  // A missing label returns false, which leaves that one field of `costs` unchanged.
  const auto cell = [&grid](int label, int column, QString* text) {
    const int row = CResultsPage::FindLabel(grid, 0, label);
    if (row < 0) return false;
    *text = grid.GetItemText(row, column);
    return true;
  };
  // A value outside its range is not taken; the cell refused it already.
  const auto take = [](const CCostRange& range, auto value, auto* target) {
    // The value keeps the type of its reader: int from ReadInt and WholePercent, double from
    // ReadNumber.
    if (range.Contains(value)) *target = value;
  };
  const auto number = [](const QString& t) { return CResultsPage::ReadNumber(t); };
  QString t;
  // Attic stock is read with ReadInt, while the other percentages go through WholePercent. Each
  // field is taken on its own, so one refused value leaves the rest unaffected.
  if (cell(kStrAtticStock, 2, &t)) take(kAtticStock, CResultsPage::ReadInt(t), &costs.atticStock);
  if (cell(kStrNonSkilled, 1, &t)) take(kLabourRate, number(t), &costs.nonSkilledRate);
  if (cell(kStrNonSkilled, 2, &t)) take(kHours, number(t), &costs.nonSkilledHours);
  if (cell(kStrForeman, 1, &t)) take(kLabourRate, number(t), &costs.foremanRate);
  if (cell(kStrForeman, 2, &t)) take(kHours, number(t), &costs.foremanHours);
  if (cell(kStrExtraordinaryCost, 3, &t)) take(kExtraCost, number(t), &costs.extraCost1);
  if (cell(kStrExtraordinaryCost, 4, &t)) take(kExtraCost, number(t), &costs.extraCost2);
  // For example, "12.7" typed as overhead becomes 12 and is stored only if kOverhead contains 12.
  if (cell(kStrOverheadLabour, 2, &t)) take(kOverhead, WholePercent(t), &costs.overheadOnLabour);
  if (cell(kStrOverheadMaterial, 2, &t))
    take(kOverhead, WholePercent(t), &costs.overheadOnMaterial);
  if (cell(kStrProfitPercent, 2, &t)) take(kProfit, WholePercent(t), &costs.profit);
  if (cell(kStrOnPanels, 2, &t)) take(kTax, number(t), &costs.taxOnPanels);
  if (cell(kStrOther, 2, &t)) take(kTax, number(t), &costs.taxOther);
  if (cell(kStrOnLabour, 2, &t)) take(kTax, number(t), &costs.taxOnLabour);
}
