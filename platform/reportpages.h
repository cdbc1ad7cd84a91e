#pragma once
// Printing of a rich-text report on any paged device (a printer or a PDF
// file): the text is laid out for a page of whole inches less a one-inch
// margin on every side, and every page carries the same header: the date on
// the left, a title on the right and a rule under them.

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace reportpages {

constexpr int kTwipsPerInch = 1440;

// The printable size counted in whole inches, in twips, and the text
// rectangle one inch in from it on every side, in twips and in device
// units. The text rectangle is empty when the page is no more than two
// inches either way.
struct PageGeometry {
  QRect pageTwips;
  QRect textTwips;
  QRect textDevice;
};
PageGeometry ComputePageGeometry(QSize device, int dpiX, int dpiY);

// "%a, %d %b %Y " in the C locale, with its trailing blank.
QString HeaderDate(const QDate& date);

// Draws the header on a page of `device` pixels: `date` on the left and
// `title` on the right of a line device height/48 below the top, 200 pixels
// in from each side, in 8-point `fontFace`, and a rule under them. Returns
// the font's height in device pixels.
int DrawPageHeader(QPainter& painter, QSize device, const QString& date, const QString& title,
                   const QString& fontFace);

// Lays `document` out on pages of the text rectangle at `layoutDpi`, then
// prints it page by page, scaled to the device, after `header` has drawn
// each page's header. Returns the number of pages, or 0 when nothing could
// be printed (no room for text, the device did not open, a new page failed).
// An empty document prints one page.
int PrintDocumentPages(const QTextDocument& document, QPagedPaintDevice* device, int layoutDpi,
                       bool wrapLines, const std::function<void(QPainter&, QSize)>& header);

}  // namespace reportpages
