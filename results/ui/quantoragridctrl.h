#pragma once
// The program's grid control: a table view over a CResultsGrid. The heading
// row stays visible as the table's header; cell texts, colours, fonts and
// alignments come from the grid; cells that are not read-only are edited in
// place, and an edit the cell refuses (text in a number cell) leaves the
// cell as it was.

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QTableView>
#include <vector>

#include "results/resultsgrid.h"

class CResultsGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit CResultsGridModel(CResultsGrid& grid, QObject* parent = nullptr);

  // Model row of a grid row and back (the heading rows are the header).
  int GridRow(int modelRow) const { return modelRow + m_grid.GetFixedRowCount(); }
  // The grid was rebuilt.
  void Reload();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  // Grid row and column of a stored edit, or of one the cell refused.
  void cellEdited(int row, int column);
  void editRefused(int row, int column);

 private:
  QVariant CellData(int row, int column, int role) const;

  CResultsGrid& m_grid;
};

class CQuantoraGridCtrl : public QTableView {
  Q_OBJECT
 public:
  explicit CQuantoraGridCtrl(QWidget* parent = nullptr);

  CResultsGrid& Grid() { return m_grid; }
  const CResultsGrid& Grid() const { return m_grid; }
  CResultsGridModel& Model() { return m_model; }
  // Shows the grid again after it was rebuilt; the columns fit their text
  // and fill the width.
  void Reload();
  // The screen font from GRIDFONTNAME and GRIDFONTSIZE (pixels, sign
  // dropped); changed only when it differs or `force` is set.
  void UpdateFont(bool force);
  void ExpandColumnsToFit();
  // The selected cells as tab-separated lines on the clipboard.
  void CopySelection() const;
  // The grid cell of a model index, -1 rows for none.
  int GridRow(const QModelIndex& index) const;
  // Clears the selection and the current cell; also done whenever the
  // keyboard focus leaves the grid for another part of the program.
  void ClearSelection();
  int VerticalScrollPosition() const;
  void SetVerticalScrollPosition(int position);

 signals:
  void cellEdited(int row, int column);
  void editRefused(int row, int column);
  void cellDoubleClicked(int row, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  // While the rows are fitted, a row whose texts and fonts were measured at
  // the last fit keeps that height (see FitRowsToContents).
  int sizeHintForRow(int row) const override;

 private:
  // `focus` (the widget that has the focus now) lies outside the grid and
  // is not the menu bar on its way to a command.
  bool IsFocusElsewhere(const QWidget* focus) const;
  // Every row as high as its cells' text, every column as wide; measured
  // when the texts or the fonts change, not at every layout of the pane.
  void FitToContents();
  // Every row as high as its cells' text. Measuring a row's text is what
  // costs, and after a change of the plan most rows show what they showed
  // before: a row with the same texts and fonts as one measured at the last
  // fit takes its height, as long as the fonts stay the same.
  void FitRowsToContents();
  // What a row's height depends on: its cells' texts and fonts.
  QString RowKey(int row) const;

  CResultsGrid m_grid;
  CResultsGridModel m_model;
  // The columns' widths that fit their text, before the spare width is
  // shared out; empty until measured.
  std::vector<int> m_contentWidths;
  // The row heights of the last fit by RowKey, the fonts they were measured
  // with, and the heights of the fit under way (null outside one).
  QHash<QString, int> m_rowHeights;
  QString m_measuredFonts;
  QHash<QString, int>* m_fitting = nullptr;
};
