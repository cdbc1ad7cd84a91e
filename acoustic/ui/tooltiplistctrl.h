#pragma once
// A list with columns whose headers show a tooltip each. The tip belongs to
// the column: it follows the column when it is resized, moved or scrolled,
// and stays up to six seconds.

#include <QRect>
#include <QTreeWidget>

class CToolTipListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int kShowMs = 6000;
  static constexpr int kMaxTipWidth = 300;

  explicit CToolTipListCtrl(QWidget* parent = nullptr);

  // The tooltip over the header of `column`; false without such a column.
  bool SetColumnToolTip(int column, const QString& text);

  // The column whose header lies under `pos` (header coordinates), -1 for
  // none, and the header area of `column` as shown now.
  int ToolTipColumnAt(const QPoint& pos) const;
  QRect ToolTipRect(int column) const;
  // The tip shown for `pos` (empty where no column has one).
  QString ToolTipAt(const QPoint& pos) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
