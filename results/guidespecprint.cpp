#include "results/guidespecprint.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <memory>

namespace guidespec {
namespace {

constexpr int kTwipsPerInch = 1440;
// The text is laid out at 72 dots per inch, where a point is a dot, and
// scaled to the device when it is drawn.
constexpr int kLayoutDpi = 72;

}  // namespace

PageGeometry ComputePageGeometry(int widthDevice, int heightDevice, int dpiX, int dpiY) {
  PageGeometry g;
  if (dpiX <= 0 || dpiY <= 0 || widthDevice <= 0 || heightDevice <= 0) return g;
  const int inchesWide = widthDevice / dpiX;
  const int inchesHigh = heightDevice / dpiY;
  g.pageTwips = QRect(0, 0, inchesWide * kTwipsPerInch, inchesHigh * kTwipsPerInch);
  if (inchesWide <= 2 || inchesHigh <= 2) return g;
  g.renderTwips =
      g.pageTwips.adjusted(kTwipsPerInch, kTwipsPerInch, -kTwipsPerInch, -kTwipsPerInch);
  g.renderDevice = QRect(dpiX, dpiY, (inchesWide - 2) * dpiX, (inchesHigh - 2) * dpiY);
  return g;
}

QString HeaderDate(const QDate& date) {
  return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy "));
}

void PrintReportHeader(QPainter& painter, int widthDevice, int heightDevice, const QString& date,
                       const QString& title) {
  QRect rect(0, 0, widthDevice, heightDevice);
  rect.setTop(heightDevice / 48);
  rect.setLeft(200);
  rect.setRight(widthDevice - 200);
  painter.save();
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, date);
  painter.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, title);
  const int h = painter.fontMetrics().height();
  const int y = rect.top() + h + h / 4;
  painter.drawLine(rect.left(), y, rect.right(), y);
  painter.restore();
}

int PrintRichEditCtrl(const QTextDocument& document, QPagedPaintDevice* device,
                      const QString& title, const QDate& date) {
  const int width = device->width();
  const int height = device->height();
  const int dpiX = device->logicalDpiX();
  const int dpiY = device->logicalDpiY();
  const PageGeometry g = ComputePageGeometry(width, height, dpiX, dpiY);
  if (g.renderDevice.isEmpty()) return 0;

  // Lay the text out on pages of the render size at the layout resolution.
  QImage layoutDevice(1, 1, QImage::Format_RGB32);
  layoutDevice.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
  layoutDevice.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&layoutDevice);
  copy->setDocumentMargin(0);
  const QSizeF page(g.renderTwips.width() * kLayoutDpi / double(kTwipsPerInch),
                    g.renderTwips.height() * kLayoutDpi / double(kTwipsPerInch));
  copy->setPageSize(page);
  const int pages = qMax(1, copy->pageCount());

  QPainter painter(device);
  if (!painter.isActive()) return 0;
  const QString dateText = HeaderDate(date);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) device->newPage();
    PrintReportHeader(painter, width, height, dateText, title);
    painter.save();
    painter.translate(g.renderDevice.topLeft());
    painter.scale(double(dpiX) / kLayoutDpi, double(dpiY) / kLayoutDpi);
    const QRectF clip(0, i * page.height(), page.width(), page.height());
    painter.translate(0, -clip.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(clip);
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
  return pages;
}

}  // namespace guidespec
