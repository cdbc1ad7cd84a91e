// Printing of a results page: the first page is laid out before the rest are
// counted, every row lands on exactly one page, and a PDF of a long table
// has the pages the layout counted.
#include "results/resultsprinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "results/resultsgrid.h"

namespace {

CResultsGrid LongTable(int rows) {
  CResultsGrid grid;
  grid.SetRowCount(rows + 1);
  grid.SetColumnCount(4);
  grid.SetFixedRowCount(1);
  for (int c = 0; c < 4; ++c) grid.SetItemText(0, c, QStringLiteral("Heading %1").arg(c));
  for (int r = 1; r <= rows; ++r) {
    grid.SetItemText(r, 0, QString::number(r));
    grid.SetItemText(r, 1, QStringLiteral("Article number %1").arg(r));
    grid.SetItemText(r, 3, QStringLiteral("%1.00").arg(r * 3));
    grid.SetItemFormat(r, 3, CResultsGrid::kDefaultFormat | CResultsGrid::FormatRight);
  }
  grid.SetCellMargins();
  return grid;
}

// Pages cover the rows below the heading one after the other, without a gap.
void ExpectEveryRowOnce(const CResultsPrinter& printer, const CResultsGrid& grid) {
  int next = grid.GetFixedRowCount();
  for (const CResultsPrinter::PageRows& page : printer.GetPages()) {
    EXPECT_EQ(page.first, next);
    EXPECT_GE(page.end, page.first);
    next = page.end;
  }
  EXPECT_EQ(next, grid.GetRowCount());
}

int PdfPageCount(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                          pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}

std::vector<CResultsPrinter::Line> Blocks(int lines) {
  std::vector<CResultsPrinter::Line> out;
  QFont font("Arial");
  font.setPixelSize(12);
  for (int i = 0; i < lines; ++i) out.push_back({QStringLiteral("Address line %1").arg(i), font});
  return out;
}

TEST(ResultsPrinter, FirstPageBlocksPushRowsOntoLaterPages) {
  const CResultsGrid grid = LongTable(300);
  CResultsPrinter plain(grid, 11, "Arial");
  plain.LayOut(210, 297);
  ExpectEveryRowOnce(plain, grid);

  CResultsPrinter withBlocks(grid, 11, "Arial");
  withBlocks.SetFirstPageLines(Blocks(12));
  withBlocks.LayOut(210, 297);
  ExpectEveryRowOnce(withBlocks, grid);
  const auto& pages = withBlocks.GetPages();
  ASSERT_GE(pages.size(), 2u);
  // Page 1 holds fewer rows than a full page; the second page carries on
  // from the first row that did not fit.
  const int first = pages[0].end - pages[0].first;
  const int full = pages[1].end - pages[1].first;
  EXPECT_LT(first, full);
  // The blocks take their own height from page 1's rows, no more.
  const int plainFirst = plain.GetPages()[0].end - plain.GetPages()[0].first;
  const int blockRows = withBlocks.FirstPageBlockHeight() / withBlocks.GetRowHeight(1);
  EXPECT_LE(first, plainFirst - blockRows);
  EXPECT_GE(first, plainFirst - blockRows - 1);
  // The expected count: the rest after page 1, in full pages.
  const int rest = 300 - first;
  EXPECT_EQ(withBlocks.GetPageCount(), 1 + (rest + full - 1) / full);
}

TEST(ResultsPrinter, SmallAndEmptyTablesPrintOnePage) {
  for (int rows : {0, 1, 5}) {
    const CResultsGrid grid = LongTable(rows);
    CResultsPrinter printer(grid, 11, "Arial");
    printer.SetFirstPageLines(Blocks(3));
    printer.LayOut(210, 297);
    EXPECT_EQ(printer.GetPageCount(), 1) << rows;
    ExpectEveryRowOnce(printer, grid);
  }
}

TEST(ResultsPrinter, BlocksTallerThanThePageStillPrintEveryRow) {
  const CResultsGrid grid = LongTable(40);
  CResultsPrinter printer(grid, 11, "Arial");
  printer.SetFirstPageLines(Blocks(200));
  printer.LayOut(210, 297);
  ExpectEveryRowOnce(printer, grid);
  EXPECT_EQ(printer.GetPages()[0].end, printer.GetPages()[0].first);
}

TEST(ResultsPrinter, PdfOfALongTableHasTheCountedPages) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("results.pdf");
  const CResultsGrid grid = LongTable(250);
  int printed = 0;
  int counted = 0;
  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    CResultsPrinter printer(grid, 11, "Arial");
    printer.SetTitle("Project ( Detailed ) ");
    printer.SetFirstPageLines(Blocks(6));
    QPainter painter(&writer);
    printed = printer.Print(painter, writer);
    counted = printer.GetPageCount();
    ExpectEveryRowOnce(printer, grid);
  }
  EXPECT_GT(printed, 2);
  EXPECT_EQ(printed, counted);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(PdfPageCount(file.readAll()), printed);
}

}  // namespace
