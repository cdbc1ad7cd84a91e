// Printing of the acoustic report and chart: page geometry, the header's
// date, page counts in a PDF and the chart's place on its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <memory>

#include "acoustic/acousticprint.h"
#include "acoustic/acousticreport.h"
#include "acoustic/acousticroomtype.h"
#include "acoustic/chartrenderer.h"
#include "acoustic/rtfbuilder.h"
#include "acoustictestrooms.h"
#include "platform/rtfreader.h"

using namespace acoustictest;

namespace {

// Pages of a PDF that Qt wrote.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return int(QString::fromLatin1(f.readAll()).count(page));
}

// A writer on letter paper without margins at 600 dpi: 8 × 11 whole inches.
std::unique_ptr<QPdfWriter> LetterPdf(const QString& path) {
  auto pdf = std::make_unique<QPdfWriter>(path);
  pdf->setResolution(600);
  pdf->setPageSize(QPageSize(QSizeF(8.5, 11.0), QPageSize::Inch));
  pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
  return pdf;
}

// `lines` paragraphs a little under an inch high each (the fixed height counts
// pixels at 96 dpi): nine fit the 9-inch text height, ten do not.
void FixedLines(QTextDocument& doc, int lines) {
  QTextCursor c(&doc);
  QTextBlockFormat block;
  block.setLineHeight(93, QTextBlockFormat::FixedHeight);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) c.insertBlock();
    c.setBlockFormat(block);
    c.insertText(QStringLiteral("line %1").arg(i + 1));
  }
}

// A report long enough for several pages: a room of 40 walls, each with a treatment.
QByteArray LongReport() {
  CAcousticRoom r;
  for (int i = 0; i < 40; ++i) {
    const double a = i * 2 * M_PI / 40;
    r.outline.push_back({5000 + 5000 * std::cos(a), 5000 + 5000 * std::sin(a)});
  }
  r.floorArea = 7.8e7;
  r.initializeArray();
  CoverAll(r, Material("plaster", 0.05));
  CSurfaceEditor editor(r);
  for (int w = 1; w <= 40; ++w)
    editor.addTreatment(SurfaceRef::wall(w), Material("panel", 0.7, 1e6, 10));
  return CRtfBuilder::ToBytes(BuildAcousticReport(r, {}, CRtfBuilder(-16, false, "Courier New")));
}

TEST(AcousticPrint, PageGeometryCountsWholeInches) {
  struct Case {
    QSize device;
    int dpi;
    QRect page, text;  // text: left, top, right, bottom edges as (x, y, x2, y2)
  } cases[] = {
      {{4900, 6800}, 600, {0, 0, 11520, 15840}, {1440, 1440, 10080, 14400}},
      {{1700, 2200}, 200, {0, 0, 11520, 15840}, {1440, 1440, 10080, 14400}},
      {{1799, 3000}, 600, {0, 0, 2880, 7200}, {}},  // two inches wide: no room for text
  };
  for (const auto& c : cases) {
    const auto g = acousticprint::ComputePageGeometry(c.device, c.dpi, c.dpi);
    EXPECT_EQ(g.pageTwips, QRect(QPoint(0, 0), QSize(c.page.width(), c.page.height())));
    if (c.text.isNull()) {
      EXPECT_TRUE(g.textTwips.isEmpty());
      continue;
    }
    EXPECT_EQ(g.textTwips.left(), c.text.left());
    EXPECT_EQ(g.textTwips.top(), c.text.top());
    EXPECT_EQ(g.textTwips.left() + g.textTwips.width(), c.text.width());
    EXPECT_EQ(g.textTwips.top() + g.textTwips.height(), c.text.height());
    EXPECT_EQ(g.textDevice, QRect(c.dpi, c.dpi, g.textTwips.width() * c.dpi / 1440,
                                  g.textTwips.height() * c.dpi / 1440));
  }
}

TEST(AcousticPrint, HeaderDateIsInTheCLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(acousticprint::HeaderDate(QDate(2026, 12, 12)), "Sat, 12 Dec 2026 ");
  QLocale::setDefault(before);
}

TEST(AcousticPrint, ReportPageCounts) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    int lines;
    int pages;
  } cases[] = {{"empty", 0, 1}, {"one", 1, 1}, {"nine", 9, 1}, {"ten", 10, 2}, {"twenty", 20, 3}};
  for (const auto& c : cases) {
    QTextDocument doc;
    FixedLines(doc, c.lines);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
    {
      auto pdf = LetterPdf(path);
      EXPECT_EQ(acousticprint::PrintReport(doc, pdf.get()), c.pages) << c.name;
    }
    EXPECT_EQ(PdfPages(path), c.pages) << c.name;
  }

  QTextDocument report;
  ASSERT_EQ(CRtfReader::Read(LongReport(), &report), CRtfReader::Result::Ok);
  const QString path = dir.filePath("long.pdf");
  int pages = 0;
  {
    auto pdf = LetterPdf(path);
    pages = acousticprint::PrintReport(report, pdf.get());
  }
  EXPECT_GE(pages, 3);
  EXPECT_EQ(PdfPages(path), pages);
}

TEST(AcousticPrint, AFailedPrintSaysSo) {
  QTextDocument doc;
  FixedLines(doc, 3);
  QTemporaryDir dir;
  // A device that does not open.
  QPdfWriter missing(dir.filePath("no/such/folder/report.pdf"));
  EXPECT_EQ(acousticprint::PrintReport(doc, &missing), 0);
  CChartRenderer chart;
  QPdfWriter missing2(dir.filePath("no/such/folder/chart.pdf"));
  EXPECT_FALSE(acousticprint::PrintChart(chart, QSize(), &missing2));
  // A page of two inches holds no text.
  QPdfWriter small(dir.filePath("small.pdf"));
  small.setResolution(600);
  small.setPageSize(QPageSize(QSizeF(2.5, 11), QPageSize::Inch));
  small.setPageMargins(QMarginsF(0, 0, 0, 0));
  EXPECT_EQ(acousticprint::PrintReport(doc, &small), 0);
}

CChartRenderer FilledChart() {
  CChartRenderer chart;
  chart.SetChartType(CChartRenderer::Line);
  chart.SetColorScheme(CChartRenderer::ColorSchemeColor);
  AcousticRoomType range;
  range.F125_MIN = range.F250_MIN = range.F500_MIN = 0.4;
  range.F1000_MIN = range.F2000_MIN = range.F4000_MIN = 0.4;
  range.F125_MAX = range.F250_MAX = range.F500_MAX = 0.8;
  range.F1000_MAX = range.F2000_MAX = range.F4000_MAX = 0.8;
  FillReverberationChart(chart, {1.2, 1.1, 1.0, 1.0, 0.9, 0.8, 0},
                         {0.7, 0.6, 0.6, 0.6, 0.5, 0.5, 0}, &range);
  return chart;
}

TEST(AcousticPrint, ChartPageOnAnImage) {
  const CChartRenderer chart = FilledChart();
  // Letter paper at 200 dpi.
  QImage page(1700, 2200, QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(200 / 0.0254));
  page.setDotsPerMeterY(qRound(200 / 0.0254));
  struct Case {
    QSize chart;
    int height;
  } cases[] = {{{}, 1275 * 400 / 640}, {{800, 400}, 1275 / 2}, {{-5, 0}, 1275 * 400 / 640}};
  for (const auto& c : cases) {
    page.fill(Qt::white);
    QPainter p(&page);
    const QRect at = acousticprint::DrawChartPage(p, page.size(), chart, c.chart, "date ");
    p.end();
    // 85 % of the width less 200, centred between the margins of 200.
    EXPECT_EQ(at.width(), 1275);
    EXPECT_EQ(at.height(), c.height);
    EXPECT_EQ(at.left(), 850 - 1275 / 2);
    // The recommended band is drawn inside the chart's place, nothing below it.
    int band = 0;
    for (int y = at.top(); y < at.bottom(); y += 3)
      for (int x = at.left(); x < at.right(); x += 3)
        band += page.pixelColor(x, y) == QColor(220, 220, 255);
    EXPECT_GT(band, 100);
    for (int y = at.bottom() + 5; y < page.height(); y += 7)
      for (int x = 0; x < page.width(); x += 7)
        ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    // The header rule runs across the middle between the header and the title.
    int rule = -1;
    for (int y = page.height() / 48; y < at.top() && rule < 0; ++y)
      if (qGray(page.pixel(850, y)) < 128) rule = y;
    EXPECT_GT(rule, page.height() / 48);
    EXPECT_EQ(qGray(page.pixel(210, rule)), qGray(page.pixel(850, rule)));
  }
}

TEST(AcousticPrint, ChartPrintsOnOnePdfPage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.pdf");
  {
    auto pdf = LetterPdf(path);
    EXPECT_TRUE(acousticprint::PrintChart(FilledChart(), QSize(), pdf.get()));
  }
  EXPECT_EQ(PdfPages(path), 1);
}

}  // namespace
