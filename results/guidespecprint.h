#pragma once
// Printing of a guide specification on any paged device (printer or PDF):
// the text is laid out for a page of whole inches less a one-inch margin on
// every side, and every page gets the header (date, program title, rule).

#include <QDate>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace guidespec {

struct PageGeometry {
  QRect pageTwips;     // 0, 0 to the printable size counted in whole inches
  QRect renderTwips;   // the page less one inch on every side
  QRect renderDevice;  // the same in device units
};

// From the printable size in device units and the device's resolution.
// The render rectangle is empty when the page is no more than two inches.
PageGeometry ComputePageGeometry(int widthDevice, int heightDevice, int dpiX, int dpiY);

// The header's date: "%a, %d %b %Y " in the C locale (with the blank).
QString HeaderDate(const QDate& date);

// Draws the header of one page: the date on the left and `title` on the
// right of a line height/48 below the top, 200 device units in from each
// side, in 8-point Arial, and a rule under them.
void PrintReportHeader(QPainter& painter, int widthDevice, int heightDevice, const QString& date,
                       const QString& title);

// Prints the whole document, each page with the header; returns the number
// of pages printed (0 when the page is too small to hold any text).
int PrintRichEditCtrl(const QTextDocument& document, QPagedPaintDevice* device,
                      const QString& title, const QDate& date = QDate::currentDate());

}  // namespace guidespec
