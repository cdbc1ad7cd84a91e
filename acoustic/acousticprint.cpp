#include "acoustic/acousticprint.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <cmath>
#include <memory>

#include "acoustic/acousticstrings.h"
#include "acoustic/chartrenderer.h"

namespace acousticprint {
namespace {

constexpr int kTwipsPerInch = 1440;

QFont PrintFont(double points) {
  QFont font(acousticstrings::getFontFace());
  font.setPointSizeF(points);
  return font;
}

QSize DeviceSize(const QPagedPaintDevice* device) { return {device->width(), device->height()}; }

}  // namespace

QString DocumentName() { return acousticstrings::Load(17735); }

PageGeometry ComputePageGeometry(QSize device, int dpiX, int dpiY) {
  PageGeometry g;
  if (dpiX <= 0 || dpiY <= 0 || device.width() <= 0 || device.height() <= 0) return g;
  const int inchesWide = device.width() / dpiX;
  const int inchesHigh = device.height() / dpiY;
  g.pageTwips = QRect(0, 0, inchesWide * kTwipsPerInch, inchesHigh * kTwipsPerInch);
  if (inchesWide <= 2 || inchesHigh <= 2) return g;
  g.textTwips = g.pageTwips.adjusted(kTwipsPerInch, kTwipsPerInch, -kTwipsPerInch, -kTwipsPerInch);
  g.textDevice = QRect(dpiX, dpiY, (inchesWide - 2) * dpiX, (inchesHigh - 2) * dpiY);
  return g;
}

QString HeaderDate(const QDate& date) {
  return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy "));
}

int DrawPageHeader(QPainter& painter, QSize device, const QString& date) {
  const int left = 200, right = device.width() - 200, top = device.height() / 48;
  painter.save();
  painter.setFont(PrintFont(8));
  painter.setPen(Qt::black);
  const QRect rect(QPoint(left, top), QPoint(right, device.height()));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, date);
  painter.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, DocumentName());
  const int h = painter.fontMetrics().height();
  const int y = top + h + h / 4;
  painter.drawLine(left, y, right, y);
  painter.restore();
  return h;
}

int PrintReport(const QTextDocument& document, QPagedPaintDevice* device, const QDate& date,
                int unitsDpi) {
  if (!device) return 0;
  const QSize size = DeviceSize(device);
  const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
  const PageGeometry g = ComputePageGeometry(size, dpiX, dpiY);
  if (g.textDevice.isEmpty() || unitsDpi <= 0) return 0;
  // Laid out at the resolution its units are counted in, then scaled to the device.
  const int layoutDpi = unitsDpi;

  // Lay the text out on pages of the text rectangle at the layout resolution.
  QImage layoutDevice(1, 1, QImage::Format_RGB32);
  layoutDevice.setDotsPerMeterX(qRound(layoutDpi / 0.0254));
  layoutDevice.setDotsPerMeterY(qRound(layoutDpi / 0.0254));
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&layoutDevice);
  copy->setDocumentMargin(0);
  // The page wraps lines, whatever the screen does.
  QTextOption option = copy->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  copy->setDefaultTextOption(option);
  const QSizeF page(g.textTwips.width() * layoutDpi / double(kTwipsPerInch),
                    g.textTwips.height() * layoutDpi / double(kTwipsPerInch));
  copy->setPageSize(page);
  const int pages = qMax(1, copy->pageCount());

  QPainter painter(device);
  if (!painter.isActive()) return 0;
  const QString dateText = HeaderDate(date);
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device->newPage()) return 0;
    DrawPageHeader(painter, size, dateText);
    painter.save();
    painter.translate(g.textDevice.topLeft());
    painter.scale(double(dpiX) / layoutDpi, double(dpiY) / layoutDpi);
    const QRectF clip(0, i * page.height(), page.width(), page.height());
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

QRect DrawChartPage(QPainter& painter, QSize size, const CChartRenderer& chart, QSize chartSize,
                    const QString& date) {
  if (chartSize.width() <= 0 || chartSize.height() <= 0) chartSize = CChartRenderer::kDefaultSize;
  const int h8 = DrawPageHeader(painter, size, date);
  const int left = 200, right = size.width() - 200, top = size.height() / 48;

  painter.save();
  painter.setFont(PrintFont(16));
  painter.setPen(Qt::black);
  const int h16 = painter.fontMetrics().height();
  const int titleY = top + 2 * h8 + h8 / 4;
  painter.drawText(QRect(QPoint(left, titleY), QPoint(right, titleY + h16)),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, acousticstrings::Load(81));

  const int w = static_cast<int>(std::trunc((size.width() - 200) * 0.85));
  const int h = static_cast<int>(std::trunc(double(w) * chartSize.height() / chartSize.width()));
  const QRect target((left + right) / 2 - w / 2, titleY + h16 + 2 * (h16 / 4), w, h);
  painter.translate(target.topLeft());
  painter.scale(double(w) / chartSize.width(), double(h) / chartSize.height());
  painter.setClipRect(QRect(QPoint(0, 0), chartSize));
  chart.Paint(painter, chartSize, false);
  painter.restore();
  return target;
}

bool PrintChart(const CChartRenderer& chart, QSize chartSize, QPagedPaintDevice* device,
                const QDate& date) {
  if (!device) return false;
  QPainter painter(device);
  if (!painter.isActive()) return false;
  DrawChartPage(painter, DeviceSize(device), chart, chartSize, HeaderDate(date));
  return painter.end();
}

}  // namespace acousticprint
