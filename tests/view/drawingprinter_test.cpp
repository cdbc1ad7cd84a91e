// Printing the drawing to PDF: the page count with a results table that fits
// under the drawing, that runs over several pages, and that never ends; the
// view's transform is left as it was; the header with the date on the left
// and the program's title on the right.
#include "view/drawingprinter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "viewscene.h"

namespace {

// A table of a given height that prints as much as fits.
class FakeTable : public IResultsTablePrinter {
 public:
  explicit FakeTable(int height, bool stuck = false) : m_left(height), m_stuck(stuck) {}
  int RemainingHeight(CDrawContext&, int) override { return m_left; }
  int PrintPart(CDrawContext&, const QRect& area) override {
    areas.push_back(area);
    if (m_stuck) return 0;
    const int used = std::min(m_left, area.height());
    m_left -= used;
    return used;
  }
  bool IsFinished() const override { return m_left <= 0; }

  std::vector<QRect> areas;

 private:
  int m_left;
  bool m_stuck;
};

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(file.readAll());
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// A page that keeps the texts drawn on it and where each one starts.
class TextRecorder : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QPointF at;  // the start of its base line, in device units
  };
  std::vector<Text> texts;

  QPaintEngine* paintEngine() const override { return &m_engine; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmWidthMM:
        return 2100;
      case PdmHeight:
      case PdmHeightMM:
        return 2970;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 254;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TextRecorder& device) : QPaintEngine(AllFeatures), m_device(device) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & DirtyTransform) m_transform = state.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      m_device.texts.push_back({item.text(), m_transform.map(p)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return User; }

   private:
    TextRecorder& m_device;
    QTransform m_transform;
  };
  mutable Engine m_engine{*this};
};

class DrawingPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    viewscene::TwoRooms(doc);
    doc.SetTitle("Two rooms");
    doc.GetActiveSpace()->GetTransfer().SetZoom(20);
  }
  // Prints with `table` (not owned: a pass-through keeps it readable).
  int Print(FakeTable* table, const QString& name) {
    path = dir.filePath(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    CDrawingPrinter::Job job;
    job.margins = QMargins(100, 100, 100, 100);
    job.table = table ? std::make_unique<PassThrough>(*table) : nullptr;
    const int pages = CDrawingPrinter::Print(doc, painter, writer, std::move(job));
    painter.end();
    return pages;
  }

  struct PassThrough : IResultsTablePrinter {
    explicit PassThrough(FakeTable& t) : table(t) {}
    int RemainingHeight(CDrawContext& dc, int w) override { return table.RemainingHeight(dc, w); }
    int PrintPart(CDrawContext& dc, const QRect& a) override { return table.PrintPart(dc, a); }
    bool IsFinished() const override { return table.IsFinished(); }
    FakeTable& table;
  };

  QTemporaryDir dir;
  QString path;
  CQuantoraDoc doc;
};

TEST_F(DrawingPrinterTest, DrawingAloneIsOnePage) {
  const CTransfer before = doc.GetActiveSpace()->GetTransfer();
  EXPECT_EQ(Print(nullptr, "alone.pdf"), 1);
  EXPECT_EQ(PdfPages(path), 1);
  const CTransfer& after = doc.GetActiveSpace()->GetTransfer();
  EXPECT_EQ(after.GetZoom(), before.GetZoom());
  EXPECT_FLOAT_EQ(after.GetOffset().x, before.GetOffset().x);
  EXPECT_FLOAT_EQ(after.GetOffset().y, before.GetOffset().y);
}

TEST_F(DrawingPrinterTest, ShortTableStaysUnderTheDrawing) {
  FakeTable table(200);
  EXPECT_EQ(Print(&table, "short.pdf"), 1);
  EXPECT_EQ(PdfPages(path), 1);
  ASSERT_EQ(table.areas.size(), 1u);
  EXPECT_TRUE(table.IsFinished());
  // Below the header and within the bottom margin (A4 is 2970 units high).
  EXPECT_LT(table.areas[0].bottom(), -300);
  EXPECT_GE(table.areas[0].top(), -(2970 - 100) - 1);
}

TEST_F(DrawingPrinterTest, LongTableRunsOverAsManyPagesAsItNeeds) {
  FakeTable table(6000);
  const int pages = Print(&table, "long.pdf");
  ASSERT_FALSE(table.areas.empty());
  const int perPage = table.areas.front().height();
  ASSERT_GT(perPage, 0);
  const int expected = 1 + (6000 + perPage - 1) / perPage;
  EXPECT_GE(expected, 4);
  EXPECT_EQ(pages, expected);
  EXPECT_EQ(PdfPages(path), expected);
  EXPECT_TRUE(table.IsFinished());
}

TEST_F(DrawingPrinterTest, TableThatPrintsNothingStops) {
  FakeTable table(6000, true);
  EXPECT_EQ(Print(&table, "stuck.pdf"), 2);
  EXPECT_EQ(PdfPages(path), 2);
}

TEST_F(DrawingPrinterTest, HeaderHasTheDateLeftAndTheProgramRight) {
  TextRecorder page;
  const QMargins margins(100, 100, 150, 100);
  {
    QPainter painter(&page);
    CDrawingPrinter::PrintHeader(painter, doc, doc.GetActiveSpace()->GetTransfer(), margins, 2100);
  }
  const QString program = CStringTable::Load(CDrawingPrinter::kStringProgramTitle);
  const QString date = QLocale::system().toString(QDate::currentDate(), "ddd, dd MMM yyyy ");
  const QString layout = CStringTable::Load(CDrawingPrinter::kStringLayoutOf) + "Two rooms";
  ASSERT_EQ(page.texts.size(), 3u);
  EXPECT_EQ(page.texts[0].text, date);
  EXPECT_EQ(page.texts[1].text, program);
  EXPECT_EQ(page.texts[2].text, layout);
  // The date at the left margin, the program ending at the right one, both
  // on one line; the layout line below them at the left margin.
  EXPECT_DOUBLE_EQ(page.texts[0].at.x(), 100.0);
  EXPECT_DOUBLE_EQ(page.texts[1].at.y(), page.texts[0].at.y());
  EXPECT_GT(page.texts[1].at.x(), page.texts[0].at.x() + 500);
  EXPECT_LE(page.texts[1].at.x(), 2100 - 150);
  EXPECT_DOUBLE_EQ(page.texts[2].at.x(), 100.0);
  EXPECT_LT(page.texts[2].at.y(), page.texts[0].at.y());  // y up
}

// The printed page read back as text, laid out as on paper.
TEST_F(DrawingPrinterTest, PrintedPageShowsTheDateLeftAndTheProgramRight) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ASSERT_EQ(Print(nullptr, "header.pdf"), 1);
  QProcess extract;
  extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  ASSERT_TRUE(extract.waitForFinished(30000));
  ASSERT_EQ(extract.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n');
  const QString program = CStringTable::Load(CDrawingPrinter::kStringProgramTitle);
  const QString date =
      QLocale::system().toString(QDate::currentDate(), "ddd, dd MMM yyyy").simplified();
  const auto header = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString& line) { return line.contains(program); });
  ASSERT_NE(header, lines.end()) << qPrintable(lines.join(u'\n'));
  const QString line = header->trimmed();
  EXPECT_TRUE(line.startsWith(date)) << qPrintable(line);
  EXPECT_TRUE(line.endsWith(program)) << qPrintable(line);
  // Apart, as at the two margins of the page.
  EXPECT_GT(line.size(), date.size() + program.size() + 20) << qPrintable(line);
}

TEST_F(DrawingPrinterTest, PageTransferPlacesTheDrawingAsInTheWindow) {
  CTransfer& view = doc.GetActiveSpace()->GetTransfer();
  view.SetZoom(100);
  view.SetOffset(CDPoint(0, 0));
  // The window's left edge lies left of the drawing: the drawing starts
  // 100 mm right of the page origin.
  const CTransfer left = CDrawingPrinter::PageTransfer(doc, QPoint(-500, 0));
  CFPoint min, max;
  ASSERT_TRUE(doc.GetExtents(min, max, true));
  // To a logical unit (5 mm at zoom 100) and the 1 mm margin of the extents.
  EXPECT_NEAR(left.LogicalToWorldLength(left.WorldToLogical(min).x()), 100.0, 6.5);
  // A drawing scrolled partly out to the left prints from the window's edge.
  const QPoint scroll(view.WorldToLogical(CFPoint(3000, 0)).x(), 0);
  const CTransfer cut = CDrawingPrinter::PageTransfer(doc, scroll);
  EXPECT_NEAR(cut.WorldToLogical(CFPoint(3000, 0)).x(), 0, 2);
}

}  // namespace
