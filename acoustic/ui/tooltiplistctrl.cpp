#include "acoustic/ui/tooltiplistctrl.h"

#include <QHeaderView>

CToolTipListCtrl::CToolTipListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
}

bool CToolTipListCtrl::SetColumnToolTip(int column, const QString& text) {
  if (!header() || column < 0 || column >= columnCount()) return false;
  headerItem()->setToolTip(column, text);
  return true;
}
