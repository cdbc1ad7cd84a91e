/*
 * Prints a document page by page in logical units of 0.1 mm with y up. Print maps the painter to
 * those units, derives a page transform from the view's with PageTransfer and renders the drawing
 * under the header on page 1. It then feeds the results table to an IResultsTablePrinter in
 * page-sized areas. PrintHeader also sets the results' print fonts, so it runs before any table
 * part. The table printer comes from the job, or else from the maker installed with
 * SetTablePrinterMaker.
 */
#include "view/drawingprinter.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "platform/stringtable.h"
#include "view/dimlinedrawing.h"
#include "view/drawingrenderer.h"

QUANTORA_STRINGS(drawingprinter, {{18602, "Ceiling Quantora from Korvandel"},
                                  {17683, "Layout of Korvandel ceiling: "}})

namespace {

// Stays empty until SetTablePrinterMaker is called; Print then has no table unless the job brings
// one.
CDrawingPrinter::TablePrinterMaker& Maker() {
  static CDrawingPrinter::TablePrinterMaker maker;
  return maker;
}

// Pages beyond this are never printed: a table that does not end stops here.
constexpr int kMaxPages = 500;

// Text at a logical point (its top-left), drawn upright.
void DrawTextAt(QPainter& painter, const QFont& font, const QPoint& topLeft, const QString& text) {
  // The painter's y axis points up, so the text is flipped back with a y scale of -1 at its
  // top-left, and its baseline lies one ascent below that point.
  painter.save();
  painter.setFont(font);
  painter.translate(topLeft);
  painter.scale(1.0, -1.0);
  painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
  painter.restore();
}

QFont PrintFont(int height, bool bold) {
  QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
  // The pixel size is kept at 1 or more, since Qt needs a positive pixel size.
  font.setPixelSize(std::max(1, height));
  font.setBold(bold);
  return font;
}

}  // namespace

int CDrawingPrinter::PrintHeader(QPainter& painter, CQuantoraDoc& doc, const CTransfer& transfer,
                                 const QMargins& m, int pageWidth) {
  const QFont title = PrintFont(transfer.ScaleResultsTextSize(40.0), true);
  const QFont text = PrintFont(transfer.ScaleResultsTextSize(30.0), false);
  const int titleHeight = QFontMetrics(title).height();
  const int textHeight = QFontMetrics(text).height();
  doc.GetResults().SetPrintFonts(std::make_unique<QFont>(title), titleHeight,
                                 std::make_unique<QFont>(text), textHeight);
  // Going down the page subtracts from y, starting at the top margin.
  int y = -m.top();
  const int left = m.left();
  const int right = pageWidth - m.right();
  // The date on the left, the program's title on the right.
  const QString date = QLocale::system().toString(QDate::currentDate(), "ddd, dd MMM yyyy ");
  DrawTextAt(painter, text, QPoint(left, y), date);
  const QString program = CStringTable::Load(kStringProgramTitle);
  DrawTextAt(painter, text, QPoint(right - QFontMetrics(text).horizontalAdvance(program), y),
             program);
  y -= textHeight;
  const int y2 = y - 10;
  painter.save();
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(QPoint(left, y2), QPoint(right, y2));
  painter.restore();
  y = y2 - 10;
  DrawTextAt(painter, title, QPoint(left, y), CStringTable::Load(kStringLayoutOf) + doc.GetTitle());
  y -= titleHeight;
  // Lies twice the title block's height below the rule: e.g. with titleHeight 40 and y2 = -100, y
  // is -150 and the result is -200.
  return y2 - 2 * (y2 - y);
}

void CDrawingPrinter::SetTablePrinterMaker(TablePrinterMaker maker) { Maker() = std::move(maker); }

// Lowers a copy of the transform by kDrawingDrop in world length. It then finds the drawing's
// lowest-left extent in logical units, inflated for dimension text when lines exist, and (0,0)
// without extents. If the horizontal scroll is smaller than that x, the drawing shifts by that x
// less 100 world units instead of by the scroll.
CTransfer CDrawingPrinter::PageTransfer(CQuantoraDoc& doc, const QPoint& scroll,
                                        const CDrawContext* dc) {
  CTransfer t = doc.GetActiveSpace()->GetTransfer();
  CDPoint offset = t.GetOffset();
  offset.y = static_cast<float>(offset.y - t.LogicalToWorldLength(kDrawingDrop));
  t.SetOffset(offset);
  CFPoint min(0, 0), max(0, 0);
  if (doc.GetExtents(min, max, true)) {
    const auto& lines = doc.GetActiveSpace()->GetDimLines();
    if (!lines.IsEmpty()) InflateDimLineBoundsForText(min, max, dc, t);
  } else {
    min = CFPoint(0, 0);
  }
  const QPoint lp = t.WorldToLogical(min);
  const double xW = t.LogicalToWorldLength(lp.x());
  const double sxW = t.LogicalToWorldLength(scroll.x());
  const double syW = t.LogicalToWorldLength(scroll.y());
  offset = t.GetOffset();
  offset.y = static_cast<float>(offset.y - syW);
  offset.x = static_cast<float>(sxW < xW ? offset.x - (xW - 100.0) : offset.x - sxW);
  t.SetOffset(offset);
  return t;
}

int CDrawingPrinter::Print(CQuantoraDoc& doc, QPainter& painter, QPagedPaintDevice& device,
                           Job job) {
  // An inch is 254 tenths of a mm, so 600 dpi gives k of about 2.362, and a 4961-pixel-wide page
  // is 2100 units (210 mm).
  const double k = device.logicalDpiX() / 254.0;
  const int pageWidth = static_cast<int>(device.width() / k);
  const int pageHeight = static_cast<int>(device.height() / k);
  const QMargins m = job.margins;
  // Text-results mode 1 prints no headers; the drawing then starts at the top margin.
  const bool graphics = doc.GetTextResultsMode() != 1;
  // The lower margin is a negative y, because y grows upward from the top-left.
  const int bottom = -(pageHeight - m.bottom());
  CDrawContext dc(painter, true);
  CDrawContext::MapLogicalToDevice(painter, k, QPointF(0, 0));
  CTransfer transfer = PageTransfer(doc, job.scrollPosition, &dc);
  std::unique_ptr<IResultsTablePrinter> table = std::move(job.table);
  if (!table && Maker()) table = Maker()(doc);
  const auto header = [&] {
    return graphics ? PrintHeader(painter, doc, transfer, m, pageWidth) : -m.top();
  };

  // Page 1: the drawing.
  int top = header();
  const QRect drawingArea = QRect(QPoint(m.left(), bottom), QPoint(pageWidth - m.right(), top));
  painter.save();
  painter.setClipRect(drawingArea);
  // The drawing is placed relative to the margins; the visible rect uses the same shifted
  // coordinates and is cleared afterwards.
  painter.translate(m.left(), -m.top());
  dc.SetVisibleRect(drawingArea.translated(-m.left(), m.top()));
  CDrawingRenderer::Options options;
  options.drawFlags = job.drawFlags;
  options.stepGrid = false;
  options.transfer = &transfer;
  options.fill = false;  // the paper stays as it is
  options.edit = job.edit;
  CDrawingRenderer::Render(dc, doc, options);
  dc.SetVisibleRect(QRect());
  painter.restore();

  int pages = 1;
  if (!table) return pages;

  // The table starts under the drawing's lowest point.
  CFPoint min(0, 0), max(0, 0);
  if (!doc.GetExtents(min, max, true)) min = CFPoint(0, 0);
  const int lowest = transfer.WorldToLogical(min).y() - m.top();
  // Takes the lower of the drawing's lowest point and the header's end, then leaves a 20-unit gap.
  int tableTop = std::min(lowest + top, top) - 20;
  const int width = pageWidth - m.left() - m.right();
  const int height = table->RemainingHeight(dc, width);
  // A table that does not fit whole under the drawing goes to the next page: a top just below
  // bottom makes the loop start a new page first.
  if (tableTop - height < bottom) {
    // It goes to the next page, whole.
    tableTop = bottom - 1;
  }
  // Ends when the table is finished, at kMaxPages, or when a fresh page takes nothing.
  while (!table->IsFinished() && pages < kMaxPages) {
    if (tableTop <= bottom) {
      device.newPage();
      ++pages;
      tableTop = header();
    }
    const QRect area(QPoint(m.left(), bottom), QPoint(pageWidth - m.right(), tableTop));
    const int used = table->PrintPart(dc, area);
    if (table->IsFinished()) break;
    // Nothing fitted on a fresh page: the table cannot be printed further.
    if (used <= 0 && tableTop == top) break;
    // Setting tableTop to bottom forces a new page on the next pass.
    tableTop = bottom;
  }
  return pages;
}
