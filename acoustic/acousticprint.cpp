/*
 * Lays out the acoustic report and chart pages, and leaves the report's pagination to reportpages
 * with a callback that draws this library's header on every page. The chart page is drawn here:
 * the header, a 16-point title, then the chart painted in its own coordinates and scaled into the
 * page. PrintChart opens a painter on the device and ends it to finish the job.
 */
#include "acoustic/acousticprint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "acoustic/acousticstrings.h"
#include "acoustic/chartrenderer.h"

namespace acousticprint {
namespace {

QFont PrintFont(double points) {
  QFont font(acousticstrings::getFontFace());
  font.setPointSizeF(points);
  return font;
}

QSize DeviceSize(const QPagedPaintDevice* device) { return {device->width(), device->height()}; }

}  // namespace

QString DocumentName() { return acousticstrings::Load(17735); }

int DrawPageHeader(QPainter& painter, QSize device, const QString& date) {
  return reportpages::DrawPageHeader(painter, device, date, DocumentName(),
                                     acousticstrings::getFontFace());
}

int PrintReport(const QTextDocument& document, QPagedPaintDevice* device, const QDate& date,
                int unitsDpi) {
  // Laid out at the resolution its units are counted in, then scaled to the
  // device; the page wraps lines, whatever the screen does.
  const QString dateText = HeaderDate(date);
  return reportpages::PrintDocumentPages(
      document, device, unitsDpi, true,
      [&](QPainter& painter, QSize size) { DrawPageHeader(painter, size, dateText); });
}

QRect DrawChartPage(QPainter& painter, QSize size, const CChartRenderer& chart, QSize chartSize,
                    const QString& date) {
  if (chartSize.width() <= 0 || chartSize.height() <= 0) chartSize = CChartRenderer::kDefaultSize;
  const int h8 = DrawPageHeader(painter, size, date);
  // The 200-pixel margins and a top at 1/48 of the page height are in device pixels; h8, the
  // header font's height, sets how far below the header the title goes.
  const int left = 200, right = size.width() - 200, top = size.height() / 48;

  painter.save();
  painter.setFont(PrintFont(16));
  painter.setPen(Qt::black);
  const int h16 = painter.fontMetrics().height();
  const int titleY = top + 2 * h8 + h8 / 4;
  painter.drawText(QRect(QPoint(left, titleY), QPoint(right, titleY + h16)),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, acousticstrings::Load(81));

  // Example: on a page 4960 pixels wide, w = trunc(4760 × 0.85) = 4046; an 800 × 600 chart then
  // gets h = trunc(4046 × 600 / 800) = 3034, keeping its aspect ratio.
  const int w = static_cast<int>(std::trunc((size.width() - 200) * 0.85));
  const int h = static_cast<int>(std::trunc(double(w) * chartSize.height() / chartSize.width()));
  const QRect target((left + right) / 2 - w / 2, titleY + h16 + 2 * (h16 / 4), w, h);
  // The translation and scale let the chart paint in its own chartSize coordinates, and the clip
  // keeps it inside that box; restore undoes all three for the caller.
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
  // end() reports whether the page was finished, and that becomes the result.
  return painter.end();
}

}  // namespace acousticprint
