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

 private:
  // `focus` (the widget that has the focus now) lies outside the grid and
  // is not the menu bar on its way to a command.
  bool IsFocusElsewhere(const QWidget* focus) const;
  // Every row as high as its cells' text, every column as wide; measured
  // when the texts or the fonts change, not at every layout of the pane.
  void FitToContents();
  // Every row as high as its cells' text, as the header's own fit to
  // contents makes it. Measuring a row's text is what costs, and after a
  // change of the plan most rows show what they showed before: a row that
  // shares its cells with a row of the last fit, or has the same texts and
  // fonts as one measured then, takes its height, as long as the fonts and
  // the style stay the same.
  void FitRowsToContents();
  // The heights found in one fit, kept for the next.
  struct Heights {
    // Each row's cells and height, by model row. The cells are kept so
    // that no other row can take their id (CResultsGrid::RowId).
    std::vector<CResultsGrid::Row> rows;
    std::vector<int> heights;
    // By RowKey, for the rows measured or taken by their texts.
    QHash<QString, int> byKey;
    // Rows not found where they were at the last fit.
    int moved = 0;
  };
  // The height of `row` (a model row) as its cells ask: that of the same
  // cells at the last fit, or of the same texts and fonts, or measured.
  // `byCells` are the last fit's heights by the rows' ids, indexed at the
  // first row that is not where it was. The row is noted in `fit`.
  int RowHeight(int row, Heights& fit, QHash<const void*, int>& byCells) const;
  // What a row's height depends on: its cells' texts and fonts.
  QString RowKey(int row) const;
  void ForgetRowHeights();

  CResultsGrid m_grid;
  CResultsGridModel m_model;
  // The columns' widths that fit their text, before the spare width is
  // shared out; empty until measured.
  std::vector<int> m_contentWidths;
  // The row heights of the last fit and the fonts they were measured with.
  Heights m_rowHeights;
  QString m_measuredFonts;
};
