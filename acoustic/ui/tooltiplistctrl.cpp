/*
 * A tree widget shown as a flat list, whose column header tooltips are stored on the header item.
 * An event filter on the header viewport catches ToolTip events and finds the column under the
 * cursor. It shows that column's tip for kShowMs, bound to the section's current rectangle. Text
 * wider than kMaxTipWidth is wrapped in escaped HTML.
 */
#include "acoustic/ui/tooltiplistctrl.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

CToolTipListCtrl::CToolTipListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  // Tooltip events over the header reach its viewport, not the tree, so the filter is installed
  // there.
  header()->viewport()->installEventFilter(this);
}

bool CToolTipListCtrl::SetColumnToolTip(int column, const QString& text) {
  if (!header() || column < 0 || column >= columnCount()) return false;
  headerItem()->setToolTip(column, text);
  return true;
}

int CToolTipListCtrl::ToolTipColumnAt(const QPoint& pos) const {
  const QHeaderView* h = header();
  if (!h || pos.y() < 0 || pos.y() >= h->height()) return -1;
  // logicalIndexAt maps the visual position to the logical column, so a moved section keeps its
  // own tip. Positions past the last section give -1.
  return h->logicalIndexAt(pos.x());
}

QRect CToolTipListCtrl::ToolTipRect(int column) const {
  const QHeaderView* h = header();
  if (!h || column < 0 || column >= columnCount() || h->isSectionHidden(column)) return {};
  // sectionViewportPosition accounts for horizontal scrolling and moved sections.
  return QRect(h->sectionViewportPosition(column), 0, h->sectionSize(column), h->height());
}

QString CToolTipListCtrl::ToolTipAt(const QPoint& pos) const {
  const int column = ToolTipColumnAt(pos);
  return column < 0 ? QString() : headerItem()->toolTip(column);
}

bool CToolTipListCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == header()->viewport() && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      // Long tips wrap at the maximum width.
      QString shown = text;
      // Escaping makes "<" or "&" in the tip show literally inside the HTML wrapper.
      if (QFontMetrics(QToolTip::font()).horizontalAdvance(text) > kMaxTipWidth)
        shown = QStringLiteral("<p style='white-space:pre-wrap; width:%1px'>%2</p>")
                    .arg(kMaxTipWidth)
                    .arg(text.toHtmlEscaped());
      // QToolTip hides the tip once the cursor leaves the given rectangle, so each tip stays with
      // its column's section. An invalid column yields an empty rectangle.
      QToolTip::showText(help->globalPos(), shown, header()->viewport(),
                         ToolTipRect(ToolTipColumnAt(help->pos())), kShowMs);
    }
    // The event is consumed here, so the header shows no second tooltip of its own.
    return true;
  }
  return QTreeWidget::eventFilter(watched, event);
}
