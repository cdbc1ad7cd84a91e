#pragma once
// Printing of a results page: the grid laid out as a table over as many
// pages as it needs, with the page header (page number, title, program)
// and, from the second page on, the footer (date, firm). The first page
// starts the table below blocks of text the caller supplies (the supplier's
// and the customer's addresses, notices). Pages are counted only after the
// first page has been laid out, and every later page carries on from the
// first row that did not fit before it, so no row is left out.
//
// Units: logical print units, the grid's font height in pixels; the page is
// scaled so that the table's width plus the side margins fills the paper.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <vector>

class CResultsGrid;
class QPagedPaintDevice;
class QPainter;

class CResultsPrinter {
 public:
  // Margins in character units, as the grid's print model has them.
  static constexpr int kHeaderLines = 2;
  static constexpr int kFooterLines = 2;
  static constexpr int kGapLines = 1;
  static constexpr int kLeftChars = 4;
  static constexpr int kRightChars = 4;

  // One line of a block above the table on the first page, drawn at the
  // top of its slot. `advance`: the slot's height; -1 for the font's height
  // and 2 units. An empty text keeps its slot. A text wider than the page
  // goes on over further lines when `wrap` is set; the slot grows by them.
  struct Line {
    QString text;
    QFont font;
    int advance = -1;
    bool wrap = false;
  };
  // Rows of one printed page: [first, end).
  struct PageRows {
    int first = 0;
    int end = 0;
  };

  // `fontHeight`: the grid's print font height (GRIDFONTSIZE, sign dropped).
  CResultsPrinter(const CResultsGrid& grid, int fontHeight, const QString& fontFace);

  // The centre text of the header: the project's file name and the name of
  // the results page ("office.quantora ( Detailed ) "); no page name, no
  // brackets.
  void SetTitle(const QString& fileName, const QString& pageName = QString()) {
    m_fileName = fileName;
    m_pageName = pageName;
  }
  // That text in at most `room` pixels of `metrics`: when it is too long the
  // file name is shortened in its middle and the page name kept; without
  // room for any of the file name the page name stands alone, shortened at
  // its end only when it does not fit by itself.
  static QString HeaderTitle(const QFontMetrics& metrics, const QString& fileName,
                             const QString& pageName, int room);
  // Lines printed above the table on page 1; an empty text keeps its band.
  void SetFirstPageLines(std::vector<Line> lines) { m_firstLines = std::move(lines); }

  // The notices block: "Important Notices:" in bold, then each notice that
  // is not empty on a line of its own, then room of a title and a line
  // below; nothing at all without notices. `face`: the font face of the
  // customer's address (the program's when empty).
  static std::vector<Line> NoticesBlock(const QStringList& notices, const QString& face);
  // Height of `lines`, each on one line.
  static int BlockHeight(const std::vector<Line>& lines);

  // Page geometry for a paper of `paperWidth` x `paperHeight` (any unit).
  void LayOut(double paperWidth, double paperHeight);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  const std::vector<PageRows>& GetPages() const { return m_pages; }
  double GetLogicalWidth() const { return m_logicalWidth; }
  double GetLogicalHeight() const { return m_logicalHeight; }
  int GetCharWidth() const { return m_charWidth; }
  int GetCharHeight() const { return m_charHeight; }
  int GetRowHeight(int row) const;
  int GetColumnWidth(int column) const;
  // Height of the first page's blocks, with the lines wrapped to the width
  // of the last layout.
  int FirstPageBlockHeight() const;

  // Prints every page onto `device` through `painter` (begun on it); returns
  // the pages printed.
  int Print(QPainter& painter, QPagedPaintDevice& device);
  // Paints page `index` of the last layout in logical units, the left
  // margin at x = 0.
  void PrintPage(QPainter& painter, int index);

 private:
  void MeasureColumns();
  int PrintableWidth() const;
  // Height of the text of `line` wrapped to the printable width.
  int TextHeight(const Line& line) const;
  void PrintHeader(QPainter& painter, int index, int width);
  void PrintFooter(QPainter& painter, int top, int width);
  int PrintRow(QPainter& painter, int row, int y);

  const CResultsGrid& m_grid;
  QFont m_font;
  QString m_fileName;
  QString m_pageName;
  std::vector<Line> m_firstLines;
  std::vector<int> m_columnWidths;
  std::vector<PageRows> m_pages;
  int m_charWidth = 1;
  int m_charHeight = 1;
  double m_logicalWidth = 0;
  double m_logicalHeight = 0;
};
