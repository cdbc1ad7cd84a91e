#include "results/guidespecprint.h"

#include "platform/reportpages.h"

namespace guidespec {

int PrintRichEditCtrl(const QTextDocument& document, QPagedPaintDevice* device,
                      const QString& title, const QDate& date) {
  const QString dateText = reportpages::HeaderDate(date);
  // The text is laid out at 72 dots per inch, where a point is a dot, and
  // scaled to the device when it is drawn.
  return reportpages::PrintDocumentPages(
      document, device, 72, false, [&](QPainter& painter, QSize size) {
        reportpages::DrawPageHeader(painter, size, dateText, title, QStringLiteral("Arial"));
      });
}

}  // namespace guidespec
