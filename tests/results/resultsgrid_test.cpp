/*
 * Tests a grid of cells kept in memory: how it resizes and bounds its fixed row and column counts,
 * how each cell accessor treats places outside the grid, font fallback, which cells take edits,
 * cell margins, rows shared between grids until one side changes, and the text and HTML exports
 * with the files they are saved to. Grids are built only through the public setters, and exports
 * are compared with golden files or with exact byte strings. The save tests run under a recording
 * user interface, so any dialog would show up in `ui.messages`; they require that failures come
 * back through `CUserMessages` instead.
 */
#include "results/resultsgrid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "golden.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

// Background of section titles and totals rows. Its red component is 230, and
// RowColourFollowsTheFirstCell shows that a row starting with this colour exports as Silver.
const QColor kGreyBand(230, 230, 230);
// Red 242: a row whose first cell has this background exports as White, not Silver.
const QColor kLightGrey(242, 242, 242);
const QColor kWhite(255, 255, 255);
// Background that marks an editable cell. Its red is 230, the same as the band, so a row that
// starts with it also exports as Silver.
const QColor kEditable(230, 230, 255);

// Writes `texts` into columns 0 to size-1 of `row`. Columns past the end of the list keep whatever
// they held.
void SetRow(CResultsGrid& grid, int row, const QStringList& texts) {
  for (int c = 0; c < texts.size(); ++c) grid.SetItemText(row, c, texts[c]);
}

// Paints every column of `row` with the band colour. It reads the current column count, so call it
// only after SetColumnCount.
void Band(CResultsGrid& grid, int row) {
  for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemBkColour(row, c, kGreyBand);
}

// A small Detailed page: headings, one section with two items, the waste
// row with its editable cell, the total surface and the totals band. Texts
// carry markup characters and characters beyond ASCII.
CResultsGrid SampleDetailedPage() {
  CResultsGrid grid;
  grid.SetRowCount(8);
  grid.SetColumnCount(9);
  // Row 0 becomes the heading row; it is the only fixed row.
  grid.SetFixedRowCount(1);
  SetRow(grid, 0,
         {"Nr.", "Description", "Item no.", "pcs", "Cart.", "kg", "Material", "Labour", "Total"});
  Band(grid, 1);
  grid.SetItemText(1, 1, QStringLiteral("Panels"));
  grid.SetItemData(1, 1, 156);
  SetRow(grid, 2,
         {"1", QStringLiteral(u"D\u00e9cor <fine> 600\u00d7600"), "BP9123M4G", "24", "2 ", "38.40",
          QStringLiteral(u"1 234.56 \u20ac"), "120.00", "1 354.56"});
  SetRow(grid, 3, {"2", "Edge & \"Trim\"", "", "10", "1 ", "7.50", "85.00", "40.00", "125.00"});
  // Item rows 2 and 3 are white. Nr. (column 0) and the number columns from 3 on are
  // right-aligned, and the OR keeps any format bits the cell already has.
  for (int r = 2; r <= 3; ++r) {
    for (int c = 0; c < 9; ++c) {
      grid.SetItemBkColour(r, c, kWhite);
      if (c == 0 || c >= 3)
        grid.SetItemFormat(r, c, grid.GetItemFormat(r, c) | CResultsGrid::FormatRight);
    }
  }
  Band(grid, 4);
  // The waste row fills only its first three columns; column 2 holds the value that can be edited.
  SetRow(grid, 5, {"", "Waste (%)", "5"});
  grid.SetItemBkColour(5, 2, kEditable);
  grid.SetItemFormat(5, 2, CResultsGrid::FormatRight);
  SetRow(grid, 6, {"", "Total Surface :(m2)", "86.40"});
  grid.SetItemFormat(6, 2, CResultsGrid::FormatRight);
  // Banding before writing keeps the grey background under the totals texts, because SetRow
  // changes only the texts.
  Band(grid, 7);
  SetRow(grid, 7, {"", "", "", "", "", "45.90", "1 319.56", "160.00", "1 479.56"});
  // Sets the default format explicitly on the text columns of the heading, instead of relying on
  // the format a new cell starts with.
  for (int c = 0; c < 9; ++c)
    grid.SetItemFormat(0, c, c >= 3 ? CResultsGrid::FormatRight : CResultsGrid::kDefaultFormat);
  for (int c = 5; c < 9; ++c) grid.SetItemFormat(7, c, CResultsGrid::FormatRight);
  return grid;
}

TEST(ResultsGrid, ResizingKeepsCellsAndBoundsTheFixedCounts) {
  CResultsGrid grid;
  EXPECT_EQ(grid.GetRowCount(), 0);
  EXPECT_EQ(grid.GetColumnCount(), 0);
  ASSERT_TRUE(grid.SetRowCount(3));
  ASSERT_TRUE(grid.SetColumnCount(2));
  grid.SetFixedRowCount(1);
  grid.SetItemText(2, 1, QStringLiteral("kept"));
  grid.SetItemData(2, 1, 156);

  // Growing in both directions keeps cell (2,1) with its text and its data, and the new cells
  // start empty.
  ASSERT_TRUE(grid.SetRowCount(5));
  ASSERT_TRUE(grid.SetColumnCount(4));
  EXPECT_EQ(grid.GetItemText(2, 1), "kept");
  EXPECT_EQ(grid.GetItemData(2, 1), 156);
  EXPECT_EQ(grid.GetItemText(4, 3), "");
  EXPECT_TRUE(grid.SetItemText(4, 3, QStringLiteral("new corner")));

  // Shrinking drops the cells beyond the new size; growing again gives new
  // cells, not the old ones.
  ASSERT_TRUE(grid.SetColumnCount(1));
  // Cell (2,1) was dropped when the grid shrank to one column, so after growing it reads as a new
  // cell: empty text and data 0.
  ASSERT_TRUE(grid.SetColumnCount(2));
  EXPECT_EQ(grid.GetItemText(2, 1), "");
  EXPECT_EQ(grid.GetItemData(2, 1), 0);

  // Fixed counts grow the grid, and shrink with it.
  ASSERT_TRUE(grid.SetFixedColumnCount(3));
  // With 2 columns, a fixed column count of 3 pulls the column count up to 3.
  EXPECT_EQ(grid.GetColumnCount(), 3);
  // The grid had 5 rows; a fixed row count of 7 grows it to 7.
  ASSERT_TRUE(grid.SetFixedRowCount(7));
  EXPECT_EQ(grid.GetRowCount(), 7);
  // Shrinking to 2 rows pulls the fixed row count down from 7 to 2. Shrinking to 1 column does the
  // same for the fixed columns.
  ASSERT_TRUE(grid.SetRowCount(2));
  EXPECT_EQ(grid.GetFixedRowCount(), 2);
  ASSERT_TRUE(grid.SetColumnCount(1));
  EXPECT_EQ(grid.GetFixedColumnCount(), 1);

  // Counts out of bounds change nothing.
  EXPECT_FALSE(grid.SetRowCount(-1));
  EXPECT_FALSE(grid.SetColumnCount(-5));
  // One past kMaxRows or kMaxColumns is refused, just as negative counts are.
  EXPECT_FALSE(grid.SetRowCount(CResultsGrid::kMaxRows + 1));
  EXPECT_FALSE(grid.SetColumnCount(CResultsGrid::kMaxColumns + 1));
  EXPECT_FALSE(grid.SetFixedRowCount(-1));
  EXPECT_FALSE(grid.SetFixedColumnCount(CResultsGrid::kMaxColumns + 1));
  // So do counts that would give more cells than the grid holds.
  ASSERT_TRUE(grid.SetColumnCount(CResultsGrid::kMaxColumns));
  // With kMaxColumns columns, kMaxRows rows would pass the cell limit. Both calls fail, and the
  // fixed row count stays at 2.
  EXPECT_FALSE(grid.SetRowCount(CResultsGrid::kMaxRows));
  EXPECT_FALSE(grid.SetFixedRowCount(CResultsGrid::kMaxRows));
  EXPECT_EQ(grid.GetFixedRowCount(), 2);
  // Shrinking the columns back to 1 succeeds, and the refused calls have left the row count at 2.
  ASSERT_TRUE(grid.SetColumnCount(1));
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetColumnCount(), 1);

  // DeleteAllItems resets all four counts to 0, the fixed ones included.
  grid.DeleteAllItems();
  EXPECT_EQ(grid.GetRowCount(), 0);
  EXPECT_EQ(grid.GetColumnCount(), 0);
  EXPECT_EQ(grid.GetFixedRowCount(), 0);
  EXPECT_EQ(grid.GetFixedColumnCount(), 0);
}

TEST(ResultsGrid, CellsOutsideTheGridAreRefusedAndReadAsNewCells) {
  CResultsGrid grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(3);
  // Covers each edge: one below zero in each direction, the first index past the end in each
  // direction (rows 2 and columns 3 of a 2x3 grid), and a place far beyond both.
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 3}, {100, 100}};
  for (const auto& [row, column] : outside) {
    SCOPED_TRACE(testing::Message() << row << "," << column);
    EXPECT_FALSE(grid.IsValid(row, column));
    EXPECT_FALSE(grid.SetItemText(row, column, QStringLiteral("x")));
    EXPECT_FALSE(grid.SetItemFormat(row, column, CResultsGrid::FormatRight));
    EXPECT_FALSE(grid.SetItemBkColour(row, column, kGreyBand));
    EXPECT_FALSE(grid.SetItemData(row, column, 7));
    EXPECT_FALSE(grid.SetItemState(row, column, CResultsGrid::StateReadOnly));
    EXPECT_FALSE(grid.SetItemFont(row, column, QFont()));
    EXPECT_FALSE(grid.SetItemMargin(row, column, 3));
    EXPECT_FALSE(grid.ApplyEdit(row, column, QStringLiteral("x")));
    // Getters at these places return what a new cell holds: empty text, kDefaultFormat, an invalid
    // colour, data 0, state 0, kDefaultMargin and no font of its own.
    EXPECT_EQ(grid.GetItemText(row, column), "");
    EXPECT_EQ(grid.GetItemFormat(row, column), CResultsGrid::kDefaultFormat);
    EXPECT_FALSE(grid.GetItemBkColour(row, column).isValid());
    EXPECT_EQ(grid.GetItemData(row, column), 0);
    EXPECT_EQ(grid.GetItemState(row, column), 0u);
    EXPECT_EQ(grid.GetItemMargin(row, column), CResultsGrid::kDefaultMargin);
    EXPECT_FALSE(grid.HasItemFont(row, column));
  }
}

TEST(ResultsGrid, CellFontFallsBackToTheGridFont) {
  CResultsGrid grid;
  grid.SetRowCount(1);
  grid.SetColumnCount(2);
  // A new grid has no font until SetFont is called.
  EXPECT_FALSE(grid.HasFont());
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  grid.SetFont(font);
  // Cell (0,0) has no font of its own, so it reports the grid font.
  EXPECT_EQ(grid.GetItemFont(0, 0), font);

  // A bold cell: its own font is the grid's with weight 700.
  QFont bold = grid.GetItemFont(0, 1);
  bold.setWeight(QFont::Bold);
  // Giving the cell its own font leaves the other cell still falling back to the grid font.
  grid.SetItemFont(0, 1, bold);
  EXPECT_TRUE(grid.HasItemFont(0, 1));
  EXPECT_EQ(grid.GetItemFont(0, 1).weight(), QFont::Bold);
  EXPECT_FALSE(grid.HasItemFont(0, 0));
  EXPECT_EQ(grid.GetItemFont(0, 0).weight(), font.weight());
}

TEST(ResultsGrid, EditsReachOnlyEditableCells) {
  CResultsGrid grid;
  grid.SetRowCount(3);
  grid.SetColumnCount(3);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  // Only the read-only bit matters for editing; the selected bit is set as well to show that it
  // has no effect.
  grid.SetItemState(2, 2, CResultsGrid::StateReadOnly | CResultsGrid::StateSelected);
  struct Case {
    int row, column;
    bool editable;
  } cases[] = {
      {0, 1, false},  // heading row
      {1, 0, false},  // fixed column
      {2, 2, false},  // read-only
      {1, 1, true},  {2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    // SetItemText writes into every cell, even one that takes no edits. Only ApplyEdit checks
    // whether a cell is editable, so a refused edit leaves "old" in place.
    grid.SetItemText(c.row, c.column, QStringLiteral("old"));
    EXPECT_EQ(grid.IsCellEditable(c.row, c.column), c.editable);
    EXPECT_EQ(grid.ApplyEdit(c.row, c.column, QStringLiteral("new")), c.editable);
    EXPECT_EQ(grid.GetItemText(c.row, c.column), c.editable ? "new" : "old");
  }
  // Releasing the cell (clearing the read-only bit) makes it editable.
  grid.SetItemState(2, 2, grid.GetItemState(2, 2) & ~CResultsGrid::StateReadOnly);
  // With the read-only bit cleared and the selected bit still set, cell (2,2) takes the edit.
  EXPECT_TRUE(grid.ApplyEdit(2, 2, QStringLiteral("5")));
}

TEST(ResultsGrid, CellMarginsReachEveryExistingCell) {
  CResultsGrid grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  // Without an argument, SetCellMargins gives kPageMargin to the cells that exist at the time of
  // the call.
  grid.SetCellMargins();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(grid.GetItemMargin(r, c), CResultsGrid::kPageMargin);
  // A row added after that call gets kDefaultMargin: the margin is not a setting for the whole
  // grid.
  grid.SetRowCount(3);
  EXPECT_EQ(grid.GetItemMargin(2, 0), CResultsGrid::kDefaultMargin);
}

// A row taken out of the grid and put back shares its cells until one side
// changes one: then each keeps what it had. Rows of another width, or
// places outside the grid, are refused.
TEST(ResultsGrid, RowsTakenAndPutBackChangeApart) {
  CResultsGrid grid;
  grid.SetColumnCount(2);
  grid.SetRowCount(3);
  grid.SetFixedRowCount(1);
  grid.SetItemText(1, 0, "Panels");
  grid.SetItemText(1, 1, "57");
  // While neither side changes, the Row taken out of the grid has the same Id as the row still in
  // the grid.
  const CResultsGrid::Row kept = grid.GetRow(1);
  EXPECT_EQ(kept.Id(), grid.RowId(1));

  // A change in the grid row gives it a new Id; `kept` still holds "57".
  grid.SetItemText(1, 1, "60");
  EXPECT_NE(kept.Id(), grid.RowId(1));
  // Putting `kept` into row 2 copies the old texts there, while row 1 keeps "60".
  ASSERT_TRUE(grid.SetRow(2, kept));
  EXPECT_EQ(grid.GetItemText(2, 1), "57") << "the kept row still has its own text";
  EXPECT_EQ(grid.GetItemText(1, 1), "60");
  grid.SetItemText(2, 0, "Tiles");
  EXPECT_EQ(grid.GetItemText(2, 0), "Tiles");
  // The change to row 2 did not reach `kept`, so putting it back restores "Panels" in row 1.
  ASSERT_TRUE(grid.SetRow(1, kept));
  EXPECT_EQ(grid.GetItemText(1, 0), "Panels") << "a change of row 2 reached the kept row";

  // Read-only from row 1 on: row 0 stays editable where it was, and a row
  // that is read-only already keeps the cells it shares.
  grid.AddItemState(1, CResultsGrid::StateReadOnly);
  // The call marks rows 1 on as read-only: row 0 stays clear and row 2 is marked.
  EXPECT_EQ(grid.GetItemState(0, 0) & CResultsGrid::StateReadOnly, 0u);
  EXPECT_NE(grid.GetItemState(2, 1) & CResultsGrid::StateReadOnly, 0u);
  // Adding a state the row has already and setting margins the cells already hold leave the Id
  // unchanged, so the row stays shared.
  const CResultsGrid::Row finished = grid.GetRow(2);
  grid.AddItemState(1, CResultsGrid::StateReadOnly);
  grid.SetCellMargins(grid.GetItemMargin(2, 0));
  EXPECT_EQ(finished.Id(), grid.RowId(2));

  // A one-column grid supplies a row of the wrong width for the two-column grid.
  CResultsGrid narrow;
  narrow.SetColumnCount(1);
  narrow.SetRowCount(1);
  // Refused cases: row -1, row 3 (equal to the row count), and a row of the wrong width.
  for (const auto& [row, cells] :
       {std::pair(-1, kept), std::pair(3, kept), std::pair(1, narrow.GetRow(0))}) {
    EXPECT_FALSE(grid.SetRow(row, cells)) << row;
  }
  // The refused calls left row 1 as it was, and RowId outside the grid returns nullptr.
  EXPECT_EQ(grid.GetItemText(1, 0), "Panels");
  EXPECT_EQ(grid.RowId(3), nullptr);
}

TEST(ResultsGridExport, SampleDetailedPageMatchesTheGoldenFiles) {
  const CResultsGrid grid = SampleDetailedPage();
  // Both exports of the sample page are compared byte for byte with the golden files.
  ExpectMatchesGolden(grid.ToText(), QStringLiteral("detailed_page.txt"));
  ExpectMatchesGolden(grid.ToHtml(), QStringLiteral("detailed_page.html"));
}

TEST(ResultsGridExport, EmptyGridGivesEmptyTextAndAnEmptyTable) {
  const CResultsGrid grid;
  // An empty grid writes no text at all. Its HTML still has the full page frame, with an empty
  // table and a CR LF after the TABLE tag.
  EXPECT_EQ(grid.ToText(), QByteArray());
  EXPECT_EQ(grid.ToHtml(),
            QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"
                       "<HTML><HEAD><TITLE>Ceiling Quantora Results</TITLE></HEAD>"
                       "<BODY alink=\"#0000ff\" vlink=\"#0000ff\" bgcolor=\"#ffffff\">"
                       "<TABLE width=\"100%\" BgCOLOR=Black cellspacing=1 cellpadding=1 "
                       "border=0>\r\n</TABLE></BODY></HTML>"));
}

TEST(ResultsGridExport, TextKeepsCellTextsAsTheyStand) {
  CResultsGrid grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(3);
  // Cells are separated by tabs and each row ends in CR LF, so empty cells give adjacent tabs.
  SetRow(grid, 0, {"Nr.", "", QStringLiteral(u"Gross pr. (\u20ac)")});
  SetRow(grid, 1, {"1.", "A&B <x>", ""});
  // Text is written as UTF-8, and markup characters such as & and < stay as they are, without
  // escaping.
  EXPECT_EQ(grid.ToText(), QByteArray("Nr.\t\tGross pr. (\xe2\x82\xac)\r\n"
                                      "1.\tA&B <x>\t\r\n"));
}

// A tab or a line break typed into a cell (a note, a product name) would
// split its row in a spreadsheet: each becomes a blank, so every row keeps
// its fields.
TEST(ResultsGridExport, TextKeepsOneFieldPerCell) {
  // Each case gives a cell text and the field expected in the export.
  const struct {
    const char* what;
    QString cell;
    const char* field;
  } cases[] = {
      {"tab", "Panel\t600", "Panel 600"},
      {"line feed", "Line 1\nLine 2", "Line 1 Line 2"},
      {"CR LF", "Line 1\r\nLine 2", "Line 1  Line 2"},
      {"line separator", QStringLiteral(u"a\u2028b\u2029c"), "a b c"},
      {"plain", "A&B <x>", "A&B <x>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case uses a fresh grid with one row of five cells.
    CResultsGrid grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(5);
    SetRow(grid, 0, {"1.", c.cell, "", "x", "y"});
    const QByteArray text = grid.ToText();
    // The empty third cell shows up as two adjacent tabs.
    EXPECT_EQ(text, QByteArray("1.\t") + c.field + "\t\tx\ty\r\n");
    // Five cells need four tabs, and the row has exactly one LF, at its end.
    EXPECT_EQ(text.count('\t'), 4);
    EXPECT_EQ(text.count('\n'), 1);
  }
}

// The colour of an HTML row follows the background of its first cell; only
// the red component of the grey bands is looked at.
TEST(ResultsGridExport, RowColourFollowsTheFirstCell) {
  struct Case {
    const char* what;
    QColor first;
    QColor second;
    const char* row;
  } cases[] = {
      {"grey band", kGreyBand, kGreyBand, "<TR BgCOLOR=Silver >"},
      {"editable first cell", kEditable, QColor(), "<TR BgCOLOR=Silver >"},
      {"light grey", kLightGrey, QColor(), "<TR BgCOLOR=White >"},
      {"white", kWhite, QColor(), "<TR BgCOLOR=White >"},
      {"default colour", QColor(), QColor(), "<TR BgCOLOR=White >"},
      {"grey second cell only", kWhite, kGreyBand, "<TR BgCOLOR=White >"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CResultsGrid grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    // An invalid QColor stands for a cell whose background was never set.
    grid.SetItemBkColour(1, 0, c.first);
    grid.SetItemBkColour(1, 1, c.second);
    grid.SetItemText(1, 0, QStringLiteral("x"));
    const QByteArray html = grid.ToHtml();
    // Row 0 is always the silver heading row.
    EXPECT_TRUE(html.contains("<TR BgCOLOR=Silver >\r\n<TD ALIGN=left><B></B></TD>"));
    // The expected tag must be followed directly by the first cell of row 1, so the match cannot
    // land on another row.
    EXPECT_TRUE(html.contains(QByteArray(c.row) + "\r\n<TD ALIGN=left>x</TD>")) << html.data();
  }
}

// Checks HTML alignment cell by cell for each format.
TEST(ResultsGridExport, OnlyTheRightFlagAlignsRight) {
  struct Case {
    uint32_t format;
    const char* cell;
  } cases[] = {
      {CResultsGrid::kDefaultFormat, "<TD ALIGN=left>v</TD>"},
      {CResultsGrid::FormatRight, "<TD ALIGN=right>v</TD>"},
      {CResultsGrid::FormatRight | CResultsGrid::FormatVCenter, "<TD ALIGN=right>v</TD>"},
      {CResultsGrid::FormatCenter, "<TD ALIGN=left>v</TD>"},
  };
  for (const Case& c : cases) {
    CResultsGrid grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(1);
    grid.SetItemText(1, 0, QStringLiteral("v"));
    grid.SetItemFormat(1, 0, c.format);
    // FormatRight gives right alignment with or without other flags; FormatCenter, like the
    // default format, gives left.
    EXPECT_TRUE(grid.ToHtml().contains(c.cell)) << c.format;
  }
}

TEST(ResultsGridExport, SavedFilesHoldTheExportAndReplaceOldOnes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const CResultsGrid grid = SampleDetailedPage();
  const QString text = dir.filePath(QStringLiteral("results.txt"));
  const QString html = dir.filePath(QStringLiteral("results.html"));
  {
    // The old file is longer than the export. The content check therefore shows that saving
    // replaces the whole file instead of writing over its start.
    QFile old(text);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
  }
  // Records any dialog; the test requires none.
  CScopedRecordingUserInterface ui;
  CUserMessages messages;
  EXPECT_TRUE(grid.SaveAsText(text, messages));
  EXPECT_TRUE(grid.SaveAsHtml(html, messages));
  EXPECT_TRUE(messages.IsEmpty());
  EXPECT_EQ(testsupport::ReadAll(text), grid.ToText());
  EXPECT_EQ(testsupport::ReadAll(html), grid.ToHtml());
  EXPECT_TRUE(ui.messages.empty());
  // Exactly the two saved files are in the folder, so no temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(ResultsGridExport, FileThatCannotBeWrittenIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const CResultsGrid grid = SampleDetailedPage();
  // Paths that cannot be written: the folder itself, a file in a folder that does not exist, and
  // an empty path.
  const QString paths[] = {
      dir.path(),                                           // a folder
      dir.filePath(QStringLiteral("missing/results.txt")),  // a folder that is not there
      QString(),
  };
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    CScopedRecordingUserInterface ui;
    CUserMessages messages;
    EXPECT_FALSE(grid.SaveAsText(path, messages));
    EXPECT_FALSE(grid.SaveAsHtml(path, messages));
    // Each failed save adds one message, so the text save and the HTML save give two, and neither
    // opens a dialog.
    ASSERT_EQ(messages.Size(), 2u);
    EXPECT_FALSE(messages[0].Text().isEmpty());
    EXPECT_TRUE(ui.messages.empty());
  }
  // Nothing is left behind in the folder.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
