/*
 * Prints the results grid as a table split over pages. The constructor measures the character size
 * and the column widths once. LayOut turns the paper's proportions into a logical page height and
 * splits the data rows into pages. Print then scales each page onto the device and paints it
 * through PrintPage. Every page repeats the header band and the fixed heading rows; the first page
 * also draws the caller's lines above the table and has no footer. LayOut must run before
 * GetPageCount or PrintPage give anything, and FirstPageBlockHeight wraps lines to the width
 * LayOut last set.
 */
#include "results/resultsprinter.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "platform/stringtable.h"
#include "results/resultsgrid.h"

// Registers default English texts for the ids below with the string table, so CStringTable::Load
// finds them.
QUANTORA_STRINGS(resultsprinter, {{18592, "Page %d of %d"},
                                  {18602, "Ceiling Quantora from Korvandel"},
                                  {18512, "Korvandel"},
                                  {18599, "Important Notices:"}})

namespace {

constexpr int kStringPageOf = 18592;
constexpr int kStringProgramTitle = 18602;
constexpr int kStringFirm = 18512;
constexpr int kStringImportantNotices = 18599;
constexpr int kNoticeFontHeight = 12;
const char kMeasureText[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";

// Takes the font by value, so the caller's font stays as it was.
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// Right alignment wins over centre when a format has both bits; with neither the text goes left.
// Text is always centred vertically.
Qt::Alignment AlignmentOf(uint32_t format) {
  Qt::Alignment a = Qt::AlignVCenter;
  if (format & CResultsGrid::FormatRight) return a | Qt::AlignRight;
  if (format & CResultsGrid::FormatCenter) return a | Qt::AlignHCenter;
  return a | Qt::AlignLeft;
}

}  // namespace

CResultsPrinter::CResultsPrinter(const CResultsGrid& grid, int fontHeight, const QString& fontFace)
    : m_grid(grid) {
  m_font = QFont(fontFace);
  // The pixel size is held to at least 4, so a zero, negative or tiny height still gives a usable
  // font.
  m_font.setPixelSize(std::max(4, fontHeight));
  const QFontMetrics fm(m_font);
  // The average character width is the sample's advance divided by 52. It is held to at least 1,
  // so margins in character units never collapse to zero and the logical width stays above 0.
  m_charWidth = std::max(1, fm.horizontalAdvance(QLatin1String(kMeasureText)) / 52);
  m_charHeight = std::max(1, fm.height());
  MeasureColumns();
}

void CResultsPrinter::MeasureColumns() {
  // Each column starts at two character widths, so an empty column still prints as a narrow cell.
  m_columnWidths.assign(static_cast<size_t>(m_grid.GetColumnCount()), 2 * m_charWidth);
  for (int r = 0; r < m_grid.GetRowCount(); ++r) {
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
      const QString text = m_grid.GetItemText(r, c);
      if (text.isEmpty()) continue;
      QFont font = m_font;
      // Only the item font's boldness is taken over, as in PrintRow, because that is what changes
      // the text's width here.
      if (m_grid.HasItemFont(r, c) && m_grid.GetItemFont(r, c).bold()) font.setBold(true);
      // The text's advance plus the cell's margin on both sides and 2 more units; e.g. text 50
      // wide with margin 3 needs 58.
      const int w = QFontMetrics(font).horizontalAdvance(text) + 2 * m_grid.GetItemMargin(r, c) + 2;
      int& width = m_columnWidths[static_cast<size_t>(c)];
      width = std::max(width, w);
    }
  }
}

int CResultsPrinter::GetRowHeight(int row) const {
  // The row's height follows its largest cell margin, never less than the default, so all cells of
  // the row line up; e.g. char height 14 and a largest margin of 3 give 20.
  int margin = CResultsGrid::kDefaultMargin;
  for (int c = 0; c < m_grid.GetColumnCount(); ++c)
    margin = std::max(margin, m_grid.GetItemMargin(row, c));
  return m_charHeight + 2 * margin;
}

int CResultsPrinter::GetColumnWidth(int column) const {
  // A column outside the measured range has width 0.
  return column >= 0 && column < static_cast<int>(m_columnWidths.size())
             ? m_columnWidths[static_cast<size_t>(column)]
             : 0;
}

namespace {

int Advance(const CResultsPrinter::Line& line) {
  // Any negative advance means the font's height plus 2.
  return line.advance >= 0 ? line.advance : QFontMetrics(line.font).height() + 2;
}

}  // namespace

int CResultsPrinter::BlockHeight(const std::vector<Line>& lines) {
  int height = 0;
  for (const Line& line : lines) height += Advance(line);
  return height;
}

int CResultsPrinter::PrintableWidth() const {
  // Never negative, so a layout too narrow for its margins gives a zero wrapping width rather than
  // a negative one.
  return std::max(0, static_cast<int>(m_logicalWidth) - (kLeftChars + kRightChars) * m_charWidth);
}

int CResultsPrinter::TextHeight(const Line& line) const {
  const QFontMetrics fm(line.font);
  const int width = PrintableWidth();
  // Lines that do not wrap, empty lines, and a zero width before any layout all measure one line
  // of their font.
  if (!line.wrap || line.text.isEmpty() || width <= 0) return fm.height();
  // The measuring rectangle is made very tall so the wrapped text is never cut short; the result
  // is at least one line high.
  return std::max(fm.height(),
                  fm.boundingRect(QRect(0, 0, width, 1 << 20),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text)
                      .height());
}

int CResultsPrinter::FirstPageBlockHeight() const {
  int height = 0;
  for (const Line& line : m_firstLines)
    height += Advance(line) + TextHeight(line) - QFontMetrics(line.font).height();
  return height;
}

std::vector<CResultsPrinter::Line> CResultsPrinter::NoticesBlock(const QStringList& notices,
                                                                 const QString& face) {
  std::vector<Line> lines;
  // With no notices the block is empty, without even its title.
  if (notices.isEmpty()) return lines;
  QFont text = face.isEmpty() ? QFont() : QFont(face);
  text.setPixelSize(kNoticeFontHeight);
  text.setWeight(QFont::Normal);
  QFont title = text;
  title.setWeight(QFont::Bold);
  const int titleHeight = QFontMetrics(title).height();
  const int textHeight = QFontMetrics(text).height();
  lines.push_back({CStringTable::Load(kStringImportantNotices), title, titleHeight + 2});
  for (const QString& notice : notices) {
    if (!notice.isEmpty()) lines.push_back({notice, text, textHeight + 2, true});
  }
  // An empty closing slot leaves a gap of one title line and one text line below the notices.
  lines.push_back({QString(), text, titleHeight + textHeight});
  return lines;
}

void CResultsPrinter::LayOut(double paperWidth, double paperHeight) {
  int tableWidth = 0;
  for (int w : m_columnWidths) tableWidth += w;
  // Set before FirstPageBlockHeight is called below, because that wraps the first page's lines to
  // the width derived from this value.
  m_logicalWidth = tableWidth + (kLeftChars + kRightChars) * m_charWidth;
  // The page height keeps the paper's proportions in the table's units; e.g. a logical width of
  // 680 on paper 210 x 297 gives about 961.7. A paper without width gives height 0.
  m_logicalHeight = paperWidth > 0 ? m_logicalWidth * paperHeight / paperWidth : 0;

  int headings = 0;
  for (int r = 0; r < m_grid.GetFixedRowCount(); ++r) headings += GetRowHeight(r);
  // Room for data rows on a page: its height less the repeated heading rows, header, footer and
  // two gaps. This can come out negative, and then each later page takes one row.
  const int rowSpace = static_cast<int>(m_logicalHeight) - headings -
                       (kHeaderLines + kFooterLines + 2 * kGapLines) * m_charHeight;

  // The first page first: its blocks take room from its rows. Each later
  // page carries on from the first row that did not fit before it.
  m_pages.clear();
  int row = m_grid.GetFixedRowCount();
  const int rows = m_grid.GetRowCount();
  // The first page also loses its blocks' height; e.g. rowSpace 700 with blocks of 250 leaves 450
  // for its rows.
  int space = rowSpace - FirstPageBlockHeight();
  // A do-while, so there is at least one page even when the grid has only fixed rows.
  do {
    PageRows page{row, row};
    int used = 0;
    while (page.end < rows && used + GetRowHeight(page.end) <= space) {
      used += GetRowHeight(page.end);
      ++page.end;
    }
    // A row taller than a whole page still gets a page of its own.
    if (page.end == page.first && page.end < rows && !m_pages.empty()) ++page.end;
    m_pages.push_back(page);
    row = page.end;
    space = rowSpace;
  } while (row < rows);
}

int CResultsPrinter::Print(QPainter& painter, QPagedPaintDevice& device) {
  const QRect paper(0, 0, device.width(), device.height());
  LayOut(paper.width(), paper.height());
  // Maps the logical width, side margins included, onto the paper's width.
  const double scale = paper.width() / m_logicalWidth;
  for (int i = 0; i < GetPageCount(); ++i) {
    // When the device gives no new page, printing stops and the count of pages already painted is
    // returned.
    if (i > 0 && !device.newPage()) return i;
    painter.save();
    painter.scale(scale, scale);
    // Shifts by the left margin, so the table starts at x = 0 in PrintPage's units.
    painter.translate(kLeftChars * m_charWidth, 0);
    PrintPage(painter, i);
    painter.restore();
  }
  return GetPageCount();
}

void CResultsPrinter::PrintPage(QPainter& painter, int index) {
  // The same value as PrintableWidth: the width shared by the header, footer, text lines and
  // table.
  const int width = static_cast<int>(m_logicalWidth) - (kLeftChars + kRightChars) * m_charWidth;
  PrintHeader(painter, index, width);
  // Content starts below the header band and one gap line.
  int y = (kHeaderLines + kGapLines) * m_charHeight;
  if (index == 0) {
    for (const Line& line : m_firstLines) {
      const int h = TextHeight(line);
      if (!line.text.isEmpty()) {
        painter.setFont(line.font);
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(0, y, width, h + 1),
            Qt::AlignLeft | Qt::AlignTop | (line.wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
            line.text);
      }
      // Advances as FirstPageBlockHeight counts, so an empty text still takes its slot.
      y += Advance(line) + h - QFontMetrics(line.font).height();
    }
  }
  // The fixed heading rows repeat at the top of every page's table.
  for (int r = 0; r < m_grid.GetFixedRowCount(); ++r) y = PrintRow(painter, r, y);
  const PageRows& rows = m_pages[static_cast<size_t>(index)];
  for (int r = rows.first; r < rows.end; ++r) y = PrintRow(painter, r, y);
  // The first page never has a footer.
  if (index > 0) {
    // The footer band ends one gap line above the logical page bottom.
    PrintFooter(painter,
                static_cast<int>(m_logicalHeight) - (kFooterLines + kGapLines) * m_charHeight,
                width);
  }
}

int CResultsPrinter::PrintRow(QPainter& painter, int row, int y) {
  const int h = GetRowHeight(row);
  int x = 0;
  for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
    const int w = GetColumnWidth(c);
    const QRect cell(x, y, w, h);
    QColor back = m_grid.GetItemBkColour(row, c);
    // Fixed cells without their own background print on light grey; other cells without one are
    // left unfilled.
    if (!back.isValid() && m_grid.IsCellFixed(row, c)) back = QColor(230, 230, 230);
    if (back.isValid()) painter.fillRect(cell, back);
    // A pen of width 0 is cosmetic in Qt, so grid lines stay thin whatever the scale.
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(cell);
    const QString text = m_grid.GetItemText(row, c);
    if (!text.isEmpty()) {
      QFont font = m_font;
      if (m_grid.HasItemFont(row, c) && m_grid.GetItemFont(row, c).bold()) font.setBold(true);
      painter.setFont(font);
      const QColor fore = m_grid.GetItemFgColour(row, c);
      painter.setPen(fore.isValid() ? fore : QColor(Qt::black));
      // The margin insets the text on the left and right only; vertical centring comes from the
      // alignment.
      const int m = m_grid.GetItemMargin(row, c);
      painter.drawText(cell.adjusted(m, 0, -m, 0),
                       AlignmentOf(m_grid.GetItemFormat(row, c)) | Qt::TextSingleLine, text);
    }
    x += w;
  }
  return y + h;
}

QString CResultsPrinter::HeaderTitle(const QFontMetrics& metrics, const QString& fileName,
                                     const QString& pageName, int room) {
  // Without a page name no brackets are added, and only the file name is shortened.
  if (pageName.isEmpty()) return metrics.elidedText(fileName, Qt::ElideMiddle, room);
  const QString page = QStringLiteral(" ( ") + pageName + QStringLiteral(" ) ");
  const QString whole = fileName + page;
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  // The file name gets what the bracketed page name leaves; e.g. room 300 and a page part 90 wide
  // leave 210, shortened in its middle.
  const int left = room - metrics.horizontalAdvance(page);
  const QString name = left > 0 ? metrics.elidedText(fileName, Qt::ElideMiddle, left) : QString();
  // The file name gives way first. When nothing of it is left the page name
  // stands alone, shortened at its end when even that is too long, so that
  // it still reads from its start.
  if (!name.isEmpty() && name != QString(QChar(0x2026))) return name + page;
  const QString bracketed = page.trimmed();
  if (metrics.horizontalAdvance(bracketed) <= room) return bracketed;
  // When even the bracketed page name is too wide, the bare page name is cut at its end.
  return metrics.elidedText(pageName, Qt::ElideRight, room);
}

void CResultsPrinter::PrintHeader(QPainter& painter, int index, int width) {
  const QRect band(0, 0, width, kHeaderLines * m_charHeight);
  painter.setFont(Bold(m_font));
  painter.setPen(Qt::black);
  QString page = CStringTable::Load(kStringPageOf);
  // The first "%d" takes the page number and the second takes the page count.
  page.replace(page.indexOf(QLatin1String("%d")), 2, QString::number(index + 1));
  page.replace(page.indexOf(QLatin1String("%d")), 2, QString::number(GetPageCount()));
  const int flags = Qt::TextSingleLine | Qt::AlignVCenter;
  const QString program = CStringTable::Load(kStringProgramTitle);
  // The page text sits half a line lower than the program title at the right.
  painter.drawText(band.translated(0, m_charHeight / 2), flags | Qt::AlignLeft, page);
  painter.drawText(band, flags | Qt::AlignRight, program);
  // On a narrow table the title gives way to the texts at the sides. It
  // stands in the middle of the page when it fits there, else in the middle
  // of the room the side texts leave.
  const QFontMetrics fm(painter.font());
  const int leftWidth = fm.horizontalAdvance(page) + m_charWidth;
  const int rightWidth = fm.horizontalAdvance(program) + m_charWidth;
  // Centring on the whole band is allowed only when the title fits inside the width left after the
  // wider side text on both sides; e.g. width 600 with sides of 80 and 120 allows 360.
  const int centred = std::max(0, width - 2 * std::max(leftWidth, rightWidth));
  const QRect between(band.left() + leftWidth, band.top(),
                      std::max(0, width - leftWidth - rightWidth), band.height());
  const QString title = HeaderTitle(fm, m_fileName, m_pageName, between.width());
  painter.drawText(fm.horizontalAdvance(title) <= centred ? band : between,
                   flags | Qt::AlignHCenter, title);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(band.bottomLeft(), band.bottomRight());
}

void CResultsPrinter::PrintFooter(QPainter& painter, int top, int width) {
  const QRect band(0, top, width, kFooterLines * m_charHeight);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(band.topLeft(), band.topRight());
  painter.setFont(Bold(m_font));
  const QRect text = band.translated(0, m_charHeight / 2);
  const int flags = Qt::TextSingleLine | Qt::AlignVCenter;
  painter.drawText(text, flags | Qt::AlignRight, CStringTable::Load(kStringFirm));
  painter.drawText(text, flags | Qt::AlignLeft,
                   QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd MMM yyyy")));
}
