#pragma once
// Printing of a guide specification on any paged device (printer or PDF):
// the text is laid out for a page of whole inches less a one-inch margin on
// every side, and every page gets the header (date, program title, rule)
// in 8-point Arial.

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace guidespec {

// Prints the whole document, each page with the header; returns the number
// of pages printed (0 when the page is too small to hold any text or the
// device fails).
int PrintRichEditCtrl(const QTextDocument& document, QPagedPaintDevice* device,
                      const QString& title, const QDate& date = QDate::currentDate());

}  // namespace guidespec
