#pragma once
// Printing of the acoustic report and chart on any paged device (a printer
// or a PDF file). Every page carries the same header: the date on the left,
// the program's name on the right, a rule under them.

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

#include "acoustic/acousticexport.h"
#include "platform/reportpages.h"

class CChartRenderer;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace acousticprint {

// Name of the print job and the header's right-hand text.
ACOUSTIC_EXPORT QString DocumentName();

// The report's page and its header: see reportpages.
using reportpages::ComputePageGeometry;
using reportpages::HeaderDate;
using reportpages::PageGeometry;

// Draws the header on a page of `device` pixels in an 8-point font of the
// language's face; returns that font's height in device pixels.
ACOUSTIC_EXPORT int DrawPageHeader(QPainter& painter, QSize device, const QString& date);

// Prints `document` page by page, each page with the header; returns the
// number of pages, or 0 when nothing could be printed (the device did not
// open, or its page has no room for text). An empty document prints one
// page with its header.
// `unitsDpi`: the resolution the document's tab stops and indents are
// counted in (72 as the RTF reader gives them; see ScaleLayoutUnits).
ACOUSTIC_EXPORT int PrintReport(const QTextDocument& document, QPagedPaintDevice* device,
                                const QDate& date = QDate::currentDate(), int unitsDpi = 72);

// Draws the chart's page on a page of `device` pixels: the header, the
// title and the line chart drawn at `chartSize` (empty: the default size),
// scaled to 85 % of the page's width less 200. Returns where the chart went.
ACOUSTIC_EXPORT QRect DrawChartPage(QPainter& painter, QSize device, const CChartRenderer& chart,
                                    QSize chartSize, const QString& date);

// Prints the line chart on one page: the header, the chart's title and the
// chart drawn at `chartSize` (empty: the default size) scaled to 85 % of the
// page's width. False when the device did not open.
ACOUSTIC_EXPORT bool PrintChart(const CChartRenderer& chart, QSize chartSize,
                                QPagedPaintDevice* device,
                                const QDate& date = QDate::currentDate());

}  // namespace acousticprint
