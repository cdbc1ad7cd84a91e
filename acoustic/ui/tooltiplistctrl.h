#pragma once
// A list with columns whose headers show a tooltip each.

#include <QTreeWidget>

class CToolTipListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CToolTipListCtrl(QWidget* parent = nullptr);

  // The tooltip over the header of `column`; false without such a column.
  bool SetColumnToolTip(int column, const QString& text);
};
