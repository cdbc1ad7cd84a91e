/*
 * Holds the cell looks, row building and number and unit helpers that the results pages share, all
 * as static functions working on a CResultsGrid passed in. A page starts with StartPage, which
 * empties and sizes the grid. It then writes its rows with AddSectionRows, SetLabel and the other
 * helpers, growing the grid through EnsureRow as it goes, and ends with FinishPage. After that,
 * ReleaseCell and ReleaseNumber open single cells for editing. Numbers pass through Money, Whole
 * and the Display conversions, which read the application's current unit on every call.
 */
#include "results/resultspage.h"

#include <QFont>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "core/quantoraapp.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/units.h"
#include "results/panenumbers.h"
#include "results/resultsgrid.h"
#include "results/resultsstrings.h"
#include "results/sectionrowmemo.h"

// Cell looks shared by all pages: the grey band marks section titles, white every material row,
// and the blue pair set by MakeCellEditable marks a cell the user may type in.
const QColor CResultsPage::kGreyBand(230, 230, 230);
const QColor CResultsPage::kLightGrey(242, 242, 242);
const QColor CResultsPage::kWhite(255, 255, 255);
const QColor CResultsPage::kEditableBack(230, 230, 255);
const QColor CResultsPage::kEditableText(0, 0, 160);

void CResultsPage::SetGreyBand(CResultsGrid& grid, int row) {
  // Colours only the columns the grid has now, so the column count must already be set (StartPage
  // does it) before a band is drawn.
  for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemBkColour(row, c, kGreyBand);
}

void CResultsPage::SetLightGrey(CResultsGrid& grid, int row, int column) {
  grid.SetItemBkColour(row, column, kLightGrey);
}

void CResultsPage::MakeCellEditable(CResultsGrid& grid, int row, int column) {
  // Only the colours change; the cell stays read-only until ReleaseCell or ReleaseNumber clears
  // that state.
  grid.SetItemBkColour(row, column, kEditableBack);
  grid.SetItemFgColour(row, column, kEditableText);
}

void CResultsPage::SetCellBold(CResultsGrid& grid, int row, int column) {
  // A cell outside the grid is skipped, so a bold request there does nothing.
  if (!grid.IsValid(row, column)) return;
  QFont font = grid.GetItemFont(row, column);
  font.setWeight(QFont::Bold);
  grid.SetItemFont(row, column, font);
}

void CResultsPage::SetRightAligned(CResultsGrid& grid, int row, int column) {
  const uint32_t format = grid.GetItemFormat(row, column);
  // Both horizontal alignment bits are cleared before the right bit is set, so a centred cell ends
  // up right-aligned instead of carrying both; every other format bit is kept.
  grid.SetItemFormat(row, column,
                     (format & ~(CResultsGrid::FormatCenter | CResultsGrid::FormatRight)) |
                         CResultsGrid::FormatRight);
}

void CResultsPage::SetAllCellsReadOnly(CResultsGrid& grid) {
  // The fixed row count (1 after StartPage) is given as the first row, which leaves the heading
  // row out of the read-only state.
  grid.AddItemState(grid.GetFixedRowCount(), CResultsGrid::StateReadOnly);
}

void CResultsPage::ReleaseCell(CResultsGrid& grid, int row, int column,
                               CResultsGrid::EditRole role) {
  // Clears only the read-only bit of the cell's state and keeps any other bits, then records what
  // kind of value the cell's editor takes.
  grid.SetItemState(row, column, grid.GetItemState(row, column) & ~CResultsGrid::StateReadOnly);
  grid.SetItemEditRole(row, column, role);
}

void CResultsPage::ReleaseNumber(CResultsGrid& grid, int row, int column, const CCostRange& range) {
  ReleaseCell(grid, row, column, CResultsGrid::EditRole::Number);
  grid.SetItemRange(row, column, range);
}

CResults* CResultsPage::StartPage(CResultsGrid& grid, const CResultsPageContext& context,
                                  int columns) {
  // The grid is emptied before the null check, so a context without results leaves an empty grid
  // and the caller gets null.
  grid.DeleteAllItems();
  if (!context.results) return nullptr;
  // 100 rows to start with; EnsureRow grows the grid as rows are written, so a page need not know
  // its length in advance.
  grid.SetRowCount(100);
  grid.SetColumnCount(columns);
  grid.SetFixedRowCount(1);
  return context.results;
}

void CResultsPage::FinishPage(CResultsGrid& grid) {
  grid.SetCellMargins(CResultsGrid::kPageMargin);
  SetAllCellsReadOnly(grid);
}

void CResultsPage::SetLabel(CResultsGrid& grid, int row, int column, int stringId) {
  grid.SetItemText(row, column, CStringTable::Load(stringId));
  // The string id is stored as item data next to the text; FindLabel needs both to match.
  grid.SetItemData(row, column, stringId);
}

int CResultsPage::FindLabel(const CResultsGrid& grid, int column, int stringId, int from) {
  // The label text is loaded once and compared with each candidate, so a row matches only when its
  // item data is `stringId` and its text is still that label.
  const QString label = CStringTable::Load(stringId);
  // FindItemData gives a negative row when no later row carries the data, which ends the loop;
  // each further search starts one row below the last candidate.
  for (int r = grid.FindItemData(column, stringId, from); r >= 0;
       r = grid.FindItemData(column, stringId, r + 1)) {
    if (grid.GetItemText(r, column) == label) return r;
  }
  return -1;
}

void CResultsPage::EnsureRow(CResultsGrid& grid, int row) {
  // Keeps at least 80 rows from `row` on; growing sets the count to row + 100. With 100 rows, row
  // 20 needs nothing (20 + 80 = 100), while row 25 grows the grid to 125 rows.
  if (row + 80 > grid.GetRowCount()) grid.SetRowCount(row + 100);
}

std::span<const CResultsPage::Section> CResultsPage::Sections() {
  // A function-local static array, so the returned span stays valid after the call; each entry
  // pairs a member function returning a list with the title id that AddSectionRows writes and
  // FindRowElement later matches.
  static constexpr Section kSections[] = {
      {&CResults::GetPanelList, kStrPanels, true},
      {&CResults::GetMainRunnerList, kStrMainRunners, true},
      {&CResults::GetCrossSectionList, kStrCrossSections, true},
      {&CResults::GetHangerList, kStrHangers, true},
      {&CResults::GetAccessoryList, kStrAccessories, true},
      {&CResults::GetPerimeterList, kStrPerimeterTrims, true},
      {&CResults::GetLightList, kStrLights, false},
  };
  return kSections;
}

bool CResultsPage::AddSectionRows(CResultsGrid& grid, CResults::RowList& list, int titleId,
                                  int& row, bool waste, bool area, int wasteColumns,
                                  CSectionRowMemo* memo) {
  // An empty list writes nothing and leaves `row` unchanged, so a page without that element kind
  // gets no title row.
  if (list.IsEmpty()) return false;
  EnsureRow(grid, row);
  SetGreyBand(grid, row);
  grid.SetItemText(row, 1, CStringTable::Load(titleId));
  // The title id goes into column 1's item data, as SetLabel does; FindRowElement walks up to this
  // data to learn which section a material row belongs to.
  grid.SetItemData(row, 1, titleId);
  SetCellBold(grid, row, 1);
  ++row;

  const int columns = grid.GetColumnCount();
  // Numbering restarts at 1 in each section and also advances for kept rows, so the numbers stay
  // consecutive.
  int number = 1;
  // The kind of page: what each column of a row shows.
  const int mode = waste ? 1 | (area ? 2 : 0) | (wasteColumns << 2) : 0;
  for (const auto& item : list) {
    EnsureRow(grid, row);
    std::optional<CSectionRowMemo::Values> values;
    if (memo) {
      // The memo key is built from the item, its running number, the mode and the column count.
      values.emplace(*item, number, mode, columns);
      const CResultsGrid::Row* kept = memo->Find(*values);
      // A kept row is used only when SetRow accepts it; otherwise the row is built afresh below.
      if (kept && grid.SetRow(row, *kept)) {
        ++number;
        ++row;
        continue;
      }
      // Records that this row is built here from these values; FillPage then has the memo keep the
      // finished grid, so the cells written below are what the next fill can take.
      memo->Built(*values, row);
    }
    // Every column, not only the ones written below, gets the white background.
    for (int c = 0; c < columns; ++c) grid.SetItemBkColour(row, c, kWhite);
    grid.SetItemText(row, 0, panenumbers::FormatWhole(number++));
    grid.SetItemText(row, 1, item->name);
    // A row whose item number reads as negative leaves column 2 empty.
    if (!IsNegativeItemNumber(item->itemNumber)) grid.SetItemText(row, 2, item->itemNumber);
    if (!waste) {
      // The quantity is rounded up to whole pieces: 12.2 shows as 13.
      grid.SetItemText(row, 3, panenumbers::Format(std::ceil(item->quantity), 0));
      grid.SetItemText(row, 4, panenumbers::FormatWhole(item->cartons) + QLatin1Char(' '));
      grid.SetItemText(row, 5, Money(DisplayWeight(item->weight)));
      grid.SetItemText(row, 6, Money(item->materialCost));
      grid.SetItemText(row, 7, Money(item->labourCost));
      // Column 8 is the row total, material plus labour, summed here rather than read from the
      // item.
      grid.SetItemText(row, 8, Money(item->materialCost + item->labourCost));
    } else {
      // Area lists convert as areas, every other list as lengths.
      const auto shown = [area](double v) { return area ? DisplayArea(v) : DisplayLength(v); };
      grid.SetItemText(row, 3, Money(shown(item->total)));
      // Whole truncates, so 4.7 pieces shows as 4 on this page, while the non-waste columns round
      // up.
      grid.SetItemText(row, 4, Whole(item->quantity));
      grid.SetItemText(
          row, 5, (wasteColumns & 1) ? Money(shown(item->wasteQuantity)) : QStringLiteral("--"));
      grid.SetItemText(row, 6, (wasteColumns & 2) ? Money(item->wasteCost) : QStringLiteral("--"));
    }
    SetRightAligned(grid, row, 0);
    // Columns 1 and 2, the name and item number, keep their alignment; the row number and every
    // value column are right-aligned.
    for (int c = 3; c < columns; ++c) SetRightAligned(grid, row, c);
    ++row;
  }
  return true;
}

int CResultsPage::AddTotalSurfaceRow(CResultsGrid& grid, const CResults& results, int row,
                                     int column) {
  // Writes on the row after `row`, leaving `row` itself as it is.
  ++row;
  EnsureRow(grid, row);
  // Every imperial unit takes the square-feet label here; otherwise it is square metres.
  const int unit = IsImperial() ? kStrSquareFeet : kStrSquareMetres;
  // On a metric display this reads "Total Surface :(m2)", as the label text already ends with "
  // :".
  grid.SetItemText(row, column,
                   CStringTable::Load(kStrTotalSurface) + QLatin1Char('(') +
                       CStringTable::Load(unit) + QLatin1Char(')'));
  grid.SetItemText(row, column + 1, Money(results.GetTotalAreaInDisplayUnits()));
  SetRightAligned(grid, row, column + 1);
  // Returns the row written so the caller can continue below it.
  return row;
}

QString CResultsPage::Money(double value) { return panenumbers::Format(value, 2); }

QString CResultsPage::Whole(double value) {
  // trunc drops the fraction toward zero: 7.9 gives 7 and -7.9 gives -7; -0.4 gives -0.0, which
  // equals 0.0 and so is passed on as 0.0.
  const double whole = std::trunc(value);
  // No "-0" for a small negative value.
  return panenumbers::Format(whole == 0.0 ? 0.0 : whole, 0);
}

double CResultsPage::ReadNumber(const QString& text) { return panenumbers::ReadLeading(text); }

int CResultsPage::ReadInt(const QString& text) {
  // Leading and trailing blanks are dropped, and at most one sign is read.
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    negative = t[i] == QLatin1Char('-');
    ++i;
  }
  long long value = 0;
  // Reading stops at the first non-digit, so "15%" gives 15, and "abc" or a lone "+" gives 0.
  for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
    // Each step caps the value at 2^32, which is above INT_MAX yet keeps value * 10 far from
    // overflowing long long, however many digits follow.
    value = std::min<long long>(value * 10 + (t[i].unicode() - '0'), 1LL << 32);
  }
  if (negative) value = -value;
  // The clamp then brings the capped value into int: "99999999999" gives INT_MAX and
  // "-99999999999" gives INT_MIN.
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Read from the application on every call, so a unit change shows at the next fill.
bool CResultsPage::IsImperial() { return units::IsImperial(CQuantoraApp::Instance().GetUnits()); }

// 3.5 kg shows as 7 on an imperial display.
double CResultsPage::DisplayWeight(double kg) { return IsImperial() ? kg * 2.0 : kg; }

double CResultsPage::DisplayLength(double metres) {
  if (!IsImperial()) return metres;
  // Metres go to millimetres first: 2.5 m becomes 2500 mm, which LengthFromMm converts into the
  // current unit.
  return LengthFromMm(metres * 1000.0, CQuantoraApp::Instance().GetUnits());
}

double CResultsPage::DisplayArea(double squareMetres) {
  if (!IsImperial()) return squareMetres;
  // Square metres go to square millimetres first: 1.2 m2 becomes 1,200,000 mm2 before the
  // conversion.
  return AreaFromMm2(squareMetres * 1000000.0, CQuantoraApp::Instance().GetUnits());
}

QString CResultsPage::AreaLengthUnit() {
  // Any unit other than inches and feet gets the metric heading.
  switch (CQuantoraApp::Instance().GetUnits()) {
    case units::kInches:
      return CStringTable::Load(kStrSquareInchesInches);
    case units::kFeet:
      return CStringTable::Load(kStrSquareFeetFeet);
    default:
      return CStringTable::Load(kStrSquareMetresMetres);
  }
}

bool CResultsPage::IsNegativeItemNumber(const QString& itemNumber) {
  // The item number's leading number is compared with zero; AddSectionRows leaves column 2 empty
  // for a row this marks negative.
  return numbers::ParseLeadingDouble(itemNumber) < 0.0;
}

// The texts of the string ids the results pages load through CStringTable, registered under
// resultspages.
QUANTORA_STRINGS(resultspages, {{kStrNumber, "Nr."},
                                {kStrDescription, "Description"},
                                {kStrItemNumber, "Item no."},
                                {kStrPieces, "pcs"},
                                {kStrCartons, "Cart."},
                                {kStrKilograms, "kg"},
                                {kStrPounds, "Pounds"},
                                {kStrMaterial, "Material"},
                                {kStrLabour, "Labour"},
                                {kStrTotal, "Total"},
                                {kStrNettPrice, "Nett pr."},
                                {kStrGrossPrice, "Gross pr."},
                                {kStrRatePerHour, "Rate/h"},
                                {kStrQuantity, "Quantity"},
                                {kStrPanels, "Panels"},
                                {kStrMainRunners, "Main Runners"},
                                {kStrCrossSections, "Cross Sections"},
                                {kStrHangers, "Hangers"},
                                {kStrAccessories, "Accessories"},
                                {kStrPerimeterTrims, "Perimeter Trims"},
                                {kStrLights, "Lights"},
                                {kStrWastePercent, "Waste (%)"},
                                {kStrCarpenterLabour, "Carpenter Labour"},
                                {kStrTotalSurface, "Total Surface :"},
                                {kStrSquareMetres, "m2"},
                                {kStrSquareFeet, "sf."},
                                {kStrSquareMetresMetres, "m2/m"},
                                {kStrSquareFeetFeet, "sf./feet"},
                                {kStrSquareInchesInches, "sq.in./inches"},
                                {kStrDirectCost, "Direct Cost"},
                                {kStrMaterialAndCarpenter, "Material and Carpenter Labour"},
                                {kStrAtticStock, "Attic Stock (%)"},
                                {kStrExtraLabour, "Extra Labour"},
                                {kStrNonSkilled, "Non-Skilled"},
                                {kStrForeman, "Foreman"},
                                {kStrOverheadAndProfit, "Overhead and Profit"},
                                {kStrExtraordinaryCost, "Extraordinary Cost"},
                                {kStrOverheadLabour, "Overhead Labour %"},
                                {kStrOverheadMaterial, "Overhead Material %"},
                                {kStrBreakEvenCost, "Break Even Cost"},
                                {kStrProfitPercent, "Profit %"},
                                {kStrTax, "Tax"},
                                {kStrOnPanels, "On Panels"},
                                {kStrOther, "Other"},
                                {kStrOnLabour, "On Labour"},
                                {kStrTotalInstallationCost, "Total Installation Cost"},
                                {kStrOrderTo, "Order to"},
                                {kStrDate, "DATE"},
                                {kStrCompanyName, "Company Name"},
                                {kStrTelFax, "Tel./Fax."},
                                {kStrOrderNumber, "ORDER NUMBER"},
                                {kStrDeliveryAddress, "DELIVERY ADDRESS"},
                                {kStrRequestedDelivery, "REQUESTED DATE OF DELIVERY"},
                                {kStrMethodOfPayment, "METHOD OF PAYMENT"},
                                {kStrMethodOfTransport, "METHOD OF TRANSPORT"},
                                {kStrOrderedBy, "ORDERED BY"},
                                {kStrComments, "Comments:"},
                                {kStrProductName, "Product name"},
                                {kStrProductCode, "Product code"},
                                {kStrPrepayment, "PREPAYMENT"},
                                {kStrOnCredit, "ON CREDIT"},
                                {kStrPickUp, "PICK-UP"}})
