/*
 * Prints a QTextDocument on a paged device. ComputePageGeometry turns the device size into whole
 * inches and a text rectangle set one inch in from each side. PrintDocumentPages lays a clone of
 * the document out at a chosen layout resolution. It then paints each page's slice of that layout
 * into the text rectangle, scaled to the device, after an optional header callback. That callback
 * is usually a wrapper around DrawPageHeader with a HeaderDate string.
 */
#include "platform/reportpages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <memory>

namespace reportpages {

PageGeometry ComputePageGeometry(QSize device, int dpiX, int dpiY) {
  PageGeometry g;
  if (dpiX <= 0 || dpiY <= 0 || device.width() <= 0 || device.height() <= 0) return g;
  // Integer division drops the fraction of an inch: 5100 by 6600 pixels at 600 dpi gives 8 by 11
  // inches, so pageTwips is 11520 by 15840.
  const int inchesWide = device.width() / dpiX;
  const int inchesHigh = device.height() / dpiY;
  g.pageTwips = QRect(0, 0, inchesWide * kTwipsPerInch, inchesHigh * kTwipsPerInch);
  // With two inches or less either way, textTwips and textDevice stay empty; PrintDocumentPages
  // checks for this and prints nothing.
  if (inchesWide <= 2 || inchesHigh <= 2) return g;
  g.textTwips = g.pageTwips.adjusted(kTwipsPerInch, kTwipsPerInch, -kTwipsPerInch, -kTwipsPerInch);
  // Continuing the example, textTwips becomes (1440, 1440, 8640 by 12960) and textDevice becomes
  // (600, 600, 3600 by 5400).
  g.textDevice = QRect(dpiX, dpiY, (inchesWide - 2) * dpiX, (inchesHigh - 2) * dpiY);
  return g;
}

QString HeaderDate(const QDate& date) {
  // The C locale keeps day and month names the same whatever the system locale is.
  return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy "));
}

int DrawPageHeader(QPainter& painter, QSize device, const QString& date, const QString& title,
                   const QString& fontFace) {
  // These positions are in device pixels, not scaled by dpi; at a height of 6600 the line starts
  // 137 pixels down.
  const int left = 200, right = device.width() - 200, top = device.height() / 48;
  painter.save();
  QFont font(fontFace);
  font.setPointSizeF(8);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRect rect(QPoint(left, top), QPoint(right, device.height()));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, date);
  painter.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, title);
  const int h = painter.fontMetrics().height();
  // The rule sits a quarter of a line below the bottom of the text line.
  const int y = top + h + h / 4;
  painter.drawLine(left, y, right, y);
  painter.restore();
  return h;
}

int PrintDocumentPages(const QTextDocument& document, QPagedPaintDevice* device, int layoutDpi,
                       bool wrapLines, const std::function<void(QPainter&, QSize)>& header) {
  if (!device || layoutDpi <= 0) return 0;
  const QSize size(device->width(), device->height());
  const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
  const PageGeometry g = ComputePageGeometry(size, dpiX, dpiY);
  if (g.textDevice.isEmpty()) return 0;

  // Lay the text out on pages of the text rectangle at the layout resolution.
  QImage layoutDevice(1, 1, QImage::Format_RGB32);
  // The image's dots per metre set its logical dpi, so fonts are measured as at layoutDpi; 96 dpi
  // gives 3780.
  layoutDevice.setDotsPerMeterX(qRound(layoutDpi / 0.0254));
  layoutDevice.setDotsPerMeterY(qRound(layoutDpi / 0.0254));
  // The clone takes the paint device, the margin, the wrapping and the page size, so the caller's
  // document is left unchanged.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&layoutDevice);
  copy->setDocumentMargin(0);
  if (wrapLines) {
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
  }
  // The text rectangle in layout pixels: 8640 twips at 96 dpi give 576.
  const QSizeF page(g.textTwips.width() * layoutDpi / double(kTwipsPerInch),
                    g.textTwips.height() * layoutDpi / double(kTwipsPerInch));
  copy->setPageSize(page);
  // An empty layout can report no pages; at least one is printed.
  const int pages = qMax(1, copy->pageCount());

  QPainter painter(device);
  if (!painter.isActive()) return 0;
  for (int i = 0; i < pages; ++i) {
    // The device starts on its first page, so a new page is requested only before the later ones.
    if (i > 0 && !device->newPage()) return 0;
    if (header) header(painter, size);
    painter.save();
    painter.translate(g.textDevice.topLeft());
    // This scales layout pixels to device pixels, for example 600 / 96 = 6.25.
    painter.scale(double(dpiX) / layoutDpi, double(dpiY) / layoutDpi);
    const QRectF clip(0, i * page.height(), page.width(), page.height());
    // The clip selects page i's band of the one long layout; shifting up by its top puts that band
    // at the text rectangle's corner.
    painter.translate(0, -clip.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(clip);
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return painter.end() ? pages : 0;
}

}  // namespace reportpages
