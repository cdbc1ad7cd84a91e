// Printing of a results page: the first page is laid out before the rest are
// counted, every row lands on exactly one page, a PDF of a long table has
// the pages the layout counted, and the important notices are printed on
// the first page only.
#include "results/resultsprinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "results/resultsgrid.h"
#include "textrecorder.h"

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

TEST(ResultsPrinter, NoticesBlockHasTheTitleAndOneLinePerNotice) {
  EXPECT_TRUE(CResultsPrinter::NoticesBlock({}, "Arial").empty());

  const auto block = CResultsPrinter::NoticesBlock({"First notice", "", "Second notice"}, "Arial");
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[0].text, "Important Notices:");
  EXPECT_TRUE(block[0].font.bold());
  EXPECT_EQ(block[1].text, "First notice");
  EXPECT_EQ(block[2].text, "Second notice");
  EXPECT_FALSE(block[1].font.bold());
  EXPECT_TRUE(block[3].text.isEmpty());
  for (const auto& line : block) {
    EXPECT_EQ(line.font.pixelSize(), 12);
    EXPECT_EQ(line.font.family(), "Arial");
  }
  // Title + (title + 2) + each line (line + 2) + line.
  const int title = QFontMetrics(block[0].font).height();
  const int text = QFontMetrics(block[1].font).height();
  EXPECT_EQ(CResultsPrinter::BlockHeight(block), title + (title + 2) + 2 * (text + 2) + text);

  // A list of empty notices still has its title.
  EXPECT_EQ(CResultsPrinter::NoticesBlock({""}, "Arial").size(), 2u);
}

// What each page says, read off a device that records the painted texts.
std::vector<QStringList> PageTexts(CResultsPrinter& printer) {
  CTextRecorder device;
  printer.LayOut(device.width(), device.height());
  std::vector<QStringList> pages;
  for (int i = 0; i < printer.GetPageCount(); ++i) {
    device.Clear();
    QPainter painter(&device);
    printer.PrintPage(painter, i);
    painter.end();
    pages.push_back(device.Texts());
  }
  return pages;
}

TEST(ResultsPrinter, NoticesArePrintedAboveTheTableOfTheFirstPageOnly) {
  const CResultsGrid grid = LongTable(150);
  CResultsPrinter printer(grid, 11, "Arial");
  std::vector<CResultsPrinter::Line> lines = Blocks(2);
  for (auto& line :
       CResultsPrinter::NoticesBlock({"Plenum too deep", "Check the hangers"}, "Arial"))
    lines.push_back(line);
  printer.SetFirstPageLines(lines);
  const std::vector<QStringList> pages = PageTexts(printer);
  ASSERT_GE(pages.size(), 2u);

  const QStringList& first = pages[0];
  const int title = first.indexOf("Important Notices:");
  ASSERT_GE(title, 0) << first.join('|').toStdString();
  // After the addresses, before the table's heading row.
  EXPECT_LT(first.indexOf("Address line 1"), title);
  EXPECT_EQ(first.indexOf("Plenum too deep"), title + 1);
  EXPECT_EQ(first.indexOf("Check the hangers"), title + 2);
  EXPECT_LT(title + 2, first.indexOf("Heading 0"));
  EXPECT_TRUE(first.contains("Article number 1"));
  for (size_t i = 1; i < pages.size(); ++i) {
    EXPECT_FALSE(pages[i].contains("Important Notices:")) << i;
    EXPECT_FALSE(pages[i].contains("Plenum too deep")) << i;
    EXPECT_TRUE(pages[i].contains("Heading 0")) << i;
  }
  // Every row is printed once, on the page the layout gave it.
  for (int r = 1; r <= 150; ++r) {
    int found = 0;
    for (const QStringList& page : pages)
      found += page.count(QStringLiteral("Article number %1").arg(r));
    EXPECT_EQ(found, 1) << r;
  }
}

TEST(ResultsPrinter, PdfWithNoticesHasTheCountedPages) {
  // Notices take their room from the first page: a table that just fills
  // the first page without them needs a second page with them.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto setUp = [](QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
  };
  QPdfWriter paper(dir.filePath("unused.pdf"));
  setUp(paper);
  const auto pagesOf = [&paper](int rows) {
    const CResultsGrid table = LongTable(rows);
    CResultsPrinter measure(table, 11, "Arial");
    measure.LayOut(paper.width(), paper.height());
    return measure.GetPageCount();
  };
  // The longest table that fills one page.
  int fits = 1;
  while (pagesOf(fits + 1) == 1) ++fits;
  const CResultsGrid grid = LongTable(fits);

  QStringList notices;
  for (int i = 0; i < 5; ++i) notices << QStringLiteral("Notice %1").arg(i);
  for (const bool withNotices : {false, true}) {
    const QString path = dir.filePath(withNotices ? "notices.pdf" : "plain.pdf");
    int printed = 0;
    {
      QPdfWriter writer(path);
      setUp(writer);
      CResultsPrinter printer(grid, 11, "Arial");
      if (withNotices) printer.SetFirstPageLines(CResultsPrinter::NoticesBlock(notices, "Arial"));
      QPainter painter(&writer);
      printed = printer.Print(painter, writer);
      ExpectEveryRowOnce(printer, grid);
    }
    EXPECT_EQ(printed, withNotices ? 2 : 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(file.readAll()), printed) << withNotices;
  }
}

TEST(ResultsPrinter, TitleGivesWayToThePageNumberAndProgramOnANarrowTable) {
  CResultsGrid grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(4);
  grid.SetFixedRowCount(1);
  for (int c = 0; c < 4; ++c) grid.SetItemText(0, c, "A rather wide heading");
  grid.SetItemText(1, 0, "1");
  const QString file = "A project with a very long name indeed, on the east wing.quantora";
  for (const bool narrow : {true, false}) {
    if (!narrow) {
      grid.SetColumnCount(10);
      for (int c = 0; c < 10; ++c) grid.SetItemText(0, c, "A rather wide heading");
    }
    CResultsPrinter printer(grid, 11, "Arial");
    printer.SetTitle(file, "Detailed");
    const QStringList page = PageTexts(printer).at(0);
    EXPECT_TRUE(page.at(0).startsWith("Page 1 of ")) << page.join('|').toStdString();
    EXPECT_TRUE(page.contains("Ceiling Quantora from Korvandel")) << narrow;
    // The page name stays whole; on the narrow table the file name is
    // shortened instead.
    const QStringList titles = page.filter("( Detailed )");
    ASSERT_EQ(titles.size(), 1) << page.join('|').toStdString();
    EXPECT_EQ(titles[0].contains(file), !narrow) << titles[0].toStdString();
    if (narrow) {
      EXPECT_TRUE(titles[0].startsWith("A ")) << titles[0].toStdString();
      EXPECT_TRUE(titles[0].contains(QChar(0x2026))) << titles[0].toStdString();
    }
  }
}

TEST(ResultsPrinter, HeaderTitleShortensTheFileNameBeforeThePageName) {
  const QFontMetrics metrics(QFont("Arial", 11));
  const QString file = "Meeting room 2 on the third floor.quantora";
  const QString pageName = "Overhead and Profit";
  const QString page = " ( Overhead and Profit ) ";
  const QString whole = file + page;
  const int full = metrics.horizontalAdvance(whole);
  const int bracketed = metrics.horizontalAdvance(page.trimmed());
  const QString ellipsis(QChar(0x2026));
  struct Case {
    const char* name;
    int room;
    QString starts;  // what the text begins with
    QString ends;    // and ends with
  } cases[] = {
      {"room for all", full, file, page},
      // A little short: the file name loses its middle, the page name stays.
      {"a little short", full - 20, "Meeting", "quantora" + page},
      // Room for the page name and little else: no file name at all.
      {"room for the page name", bracketed + 2, "( Overhead", "Profit )"},
      {"room for the page name alone", metrics.horizontalAdvance(page) - 1, "( Overhead",
       "Profit )"},
      // Not even the page name: it still reads from its start.
      {"half the page name", bracketed / 2, "Overh", ellipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString title = CResultsPrinter::HeaderTitle(metrics, file, pageName, c.room);
    EXPECT_TRUE(title.startsWith(c.starts)) << title.toStdString();
    EXPECT_TRUE(title.endsWith(c.ends)) << title.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(title), c.room) << title.toStdString();
  }
  // Without a page name there are no brackets.
  EXPECT_EQ(CResultsPrinter::HeaderTitle(metrics, file, QString(), full), file);
}

// A narrow results page printed to PDF and read back: the header's middle
// keeps the page name whole between the page number and the program.
TEST(ResultsPrinter, APrintedNarrowPageKeepsItsPageNameInTheHeader) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  const QString path = dir.filePath("narrow.pdf");
  CResultsGrid grid;
  grid.SetRowCount(2);
  const QStringList headings = {"Item",       "Description", "Quantity", "Unit",
                                "Unit price", "Discount",    "Waste",    "Sum"};
  grid.SetColumnCount(static_cast<int>(headings.size()));
  grid.SetFixedRowCount(1);
  for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemText(0, c, headings[c]);
  grid.SetItemText(1, 0, "Panel");
  grid.SetCellMargins();
  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    CResultsPrinter printer(grid, 11, "Arial");
    printer.SetTitle("Office building, second floor, east wing.quantora", "Overhead and Profit");
    QPainter painter(&writer);
    ASSERT_EQ(printer.Print(painter, writer), 1);
  }
  QProcess extract;
  extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  ASSERT_TRUE(extract.waitForFinished(30000));
  ASSERT_EQ(extract.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n');
  const auto header = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.contains("Ceiling Quantora from Korvandel");
  });
  ASSERT_NE(header, lines.end()) << qPrintable(lines.join(u'\n'));
  EXPECT_TRUE(header->contains("Overhead and Profit")) << qPrintable(lines.join(u'\n'));
  EXPECT_TRUE(lines.join(u'\n').contains("Page 1 of 1")) << qPrintable(lines.join(u'\n'));
}

TEST(ResultsPrinter, ANoticeWiderThanThePageGoesOnOverFurtherLines) {
  const CResultsGrid grid = LongTable(10);
  const QString notice =
      "Plenum Depth is bigger than max length of selected hanger. You should modify your "
      "selection, or choose a connection that makes the hanger long enough for the plenum.";
  CResultsPrinter printer(grid, 11, "Arial");
  const auto block = CResultsPrinter::NoticesBlock({notice, "Short notice"}, "Arial");
  printer.SetFirstPageLines(block);
  const std::vector<QStringList> pages = PageTexts(printer);
  ASSERT_GE(pages.size(), 1u);
  // The block is taller than one line per notice, and every word is printed.
  EXPECT_GT(printer.FirstPageBlockHeight(), CResultsPrinter::BlockHeight(block));
  const QString printed = pages[0].join(' ').simplified();
  EXPECT_TRUE(printed.contains(notice)) << printed.toStdString();
  // The next notice and the table come below the wrapped one.
  EXPECT_LT(pages[0].lastIndexOf(QRegularExpression("plenum\\.$")),
            pages[0].indexOf("Short notice"));
  EXPECT_LT(pages[0].indexOf("Short notice"), pages[0].indexOf("Heading 0"));
}

}  // namespace
