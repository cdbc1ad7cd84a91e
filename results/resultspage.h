#pragma once
// What the four results pages share: the values they are filled from, the
// looks of their cells, the section rows of the material lists, the total
// surface row and the finish of every page. The pages are filled into a
// CResultsGrid, so they can be built and exported without a window.

#include <QColor>
#include <QString>
#include <span>

#include "results/projectcosts.h"
#include "results/results.h"
#include "results/resultsgrid.h"

class CSectionRowMemo;

// What a page is filled from. The display unit is the application's.
struct CResultsPageContext {
  CResults* results = nullptr;
  CProjectCosts costs;
  // The document shows the results of every open project.
  bool globalResults = false;
  // The project's currency, shown in the Order Form's price heading.
  QString currency;
  // Bit 0: the Waste page shows waste amounts; bit 1: waste costs.
  int wasteColumns = 7;
  // The rows of the material lists from the last fill of the same grid,
  // taken again where their values are the same; null: every row is built.
  CSectionRowMemo* rows = nullptr;
};

class CResultsPage {
 public:
  static const QColor kGreyBand;
  static const QColor kLightGrey;
  static const QColor kWhite;
  static const QColor kEditableBack;
  static const QColor kEditableText;

  // A grey band over every column of `row`.
  static void SetGreyBand(CResultsGrid& grid, int row);
  static void SetLightGrey(CResultsGrid& grid, int row, int column);
  static void MakeCellEditable(CResultsGrid& grid, int row, int column);
  static void SetCellBold(CResultsGrid& grid, int row, int column);
  static void SetRightAligned(CResultsGrid& grid, int row, int column);
  // Every cell below the heading row read-only; ReleaseCell makes one
  // editable again.
  static void SetAllCellsReadOnly(CResultsGrid& grid);
  // `role`: what the released cell takes (text, or a number).
  static void ReleaseCell(CResultsGrid& grid, int row, int column, CResultsGrid::EditRole role);
  // A released number cell that takes the numbers of `range` only.
  static void ReleaseNumber(CResultsGrid& grid, int row, int column, const CCostRange& range);
  // Empties the grid; when there are results, sizes it as a page of
  // `columns` columns under one heading row and returns them, else null.
  static CResults* StartPage(CResultsGrid& grid, const CResultsPageContext& context, int columns);
  // Margins of 3 and every cell below the heading row read-only.
  static void FinishPage(CResultsGrid& grid);

  // A label the value fillers find the row by: its text, and its string id
  // as the cell's item data, so that an article named like a label is never
  // taken for it.
  static void SetLabel(CResultsGrid& grid, int row, int column, int stringId);
  // The first row from `from` on whose cell in `column` carries the label
  // `stringId`; -1 when there is none.
  static int FindLabel(const CResultsGrid& grid, int column, int stringId, int from = 0);

  // Grows the grid when `row` comes within 80 rows of its end.
  static void EnsureRow(CResultsGrid& grid, int row);

  // The material lists of the results, one per element kind, in the order
  // every page shows them: panels first, lights last.
  struct Section {
    CResults::RowList& (CResults::*list)();
    // The string id of the section's title.
    int title;
    // The list's rows are ordered on the Order Form (lights are not).
    bool ordered;
  };
  static std::span<const Section> Sections();

  // One section of a material list: nothing for an empty list (FALSE);
  // otherwise a grey title row at `row` and one white row per result row.
  // `row` is then the next free row. `waste` selects the Waste page's
  // columns, `area` marks a list of areas (panels) there, and
  // `wasteColumns` are the Waste page's column bits. With `memo`, a row
  // built at the last fill from the same values is taken as it was.
  static bool AddSectionRows(CResultsGrid& grid, CResults::RowList& list, int titleId, int& row,
                             bool waste, bool area, int wasteColumns,
                             CSectionRowMemo* memo = nullptr);
  // "Total Surface :(m2)" at `column` of the row after `row`, and the total
  // area in the next column. Returns the row written.
  static int AddTotalSurfaceRow(CResultsGrid& grid, const CResults& results, int row, int column);

  // ---- numbers and units -------------------------------------------------
  // Every number of the pane is written in the user's regional format
  // (results/panenumbers.h): amounts with two decimals, digits grouped.
  static QString Money(double value);
  // The whole part of `value`, in the same format.
  static QString Whole(double value);
  // The number at the start of a cell text, in the pane's format or the C
  // locale's; 0 when the text does not start with a number.
  // A value that is not finite ("inf", "nan") reads as 0 too.
  static double ReadNumber(const QString& text);
  // The whole number at the start of a cell text (sign and digits, as a
  // typed percentage); 0 when there is none, clamped to the range of int.
  static int ReadInt(const QString& text);
  static bool IsImperial();
  // Weight as shown: kilograms, or pounds on an imperial display. Imperial
  // catalogues give carton weights in pounds, which are halved when the
  // packaging is read, so doubling gives back the catalogue's pounds.
  static double DisplayWeight(double kg);
  // A row total (metres or square metres) in the display unit: metric
  // displays show metres, imperial ones the display unit itself.
  static double DisplayLength(double metres);
  static double DisplayArea(double squareMetres);
  // The unit heading of lengths and areas: "m2/m", "sf./feet", or square
  // inches and inches on an inch display.
  static QString AreaLengthUnit();
  // TRUE when the item number reads as a negative number; such rows show
  // no item number and are not ordered.
  static bool IsNegativeItemNumber(const QString& itemNumber);
};
