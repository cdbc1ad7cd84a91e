#pragma once
// The results grid without a window: rows x columns of cells with their
// texts, formats, colours, fonts, margins, item data and states, and the
// fixed (heading) rows and columns. The pages of the results pane are filled
// into it, the grid widget shows it, and the text and HTML exports write it.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/costranges.h"

class CUserMessages;
class CResultsGrid {
 public:
  // Cell format bits: the text-drawing flags of the cell.
  enum : uint32_t {
    FormatLeft = 0x0,
    FormatCenter = 0x1,
    FormatRight = 0x2,
    FormatVCenter = 0x4,
    FormatBottom = 0x8,
    FormatWordBreak = 0x10,
    FormatSingleLine = 0x20,
    FormatNoPrefix = 0x800,
    FormatEndEllipsis = 0x8000,
    // Not a drawing flag: the cell holds a number that the text export
    // writes as one, wherever the cell aligns it.
    FormatNumber = 0x10000,
  };
  // Cell state bits.
  enum : uint32_t {
    StateFocused = 0x1,
    StateSelected = 0x2,
    StateReadOnly = 0x8,
  };
  // What an editable cell takes: any text, or a number. A cell keeps its
  // role, so the code that reads the edits back never goes by labels.
  enum class EditRole : uint8_t { Text, Number };
  static constexpr uint32_t kDefaultFormat =
      FormatLeft | FormatVCenter | FormatSingleLine | FormatNoPrefix;
  static constexpr int kDefaultMargin = 2;
  // Margin the results pages give every cell.
  static constexpr int kPageMargin = 3;
  // Bounds of the grid's size; larger counts are refused.
  static constexpr int kMaxRows = 1 << 20;
  static constexpr int kMaxColumns = 1 << 10;
  static constexpr long long kMaxCells = 1 << 22;

  // 0 rows, 0 columns, nothing fixed: the owner sets the sizes.
  CResultsGrid() = default;

  // ---- size -----------------------------------------------------------
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  int GetColumnCount() const { return m_columns; }
  int GetFixedRowCount() const { return m_fixedRows; }
  int GetFixedColumnCount() const { return m_fixedColumns; }
  // New rows and columns get empty cells; cells beyond a smaller count are
  // deleted, and the fixed counts shrink with them. FALSE (nothing changes)
  // for a negative count, one above its bound, or a grid of more cells than
  // kMaxCells.
  bool SetRowCount(int rows);
  bool SetColumnCount(int columns);
  // The row or column count grows to the fixed count when it is smaller.
  bool SetFixedRowCount(int rows);
  bool SetFixedColumnCount(int columns);
  // No cells, no rows, no columns, nothing fixed.
  void DeleteAllItems();

  bool IsValid(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < m_columns;
  }
  bool IsCellFixed(int row, int column) const {
    return row < m_fixedRows || column < m_fixedColumns;
  }
  // An existing cell that is neither fixed nor read-only.
  bool IsCellEditable(int row, int column) const;

  // ---- cells ----------------------------------------------------------
  // Every setter returns FALSE and changes nothing for a cell outside the
  // grid; every getter then returns the value of a new cell.
  bool SetItemText(int row, int column, const QString& text);
  QString GetItemText(int row, int column) const;
  bool SetItemFormat(int row, int column, uint32_t format);
  uint32_t GetItemFormat(int row, int column) const;
  // An invalid colour stands for the grid's default colour.
  bool SetItemBkColour(int row, int column, const QColor& colour);
  QColor GetItemBkColour(int row, int column) const;
  bool SetItemFgColour(int row, int column, const QColor& colour);
  QColor GetItemFgColour(int row, int column) const;
  bool SetItemData(int row, int column, int64_t data);
  int64_t GetItemData(int row, int column) const;
  // The first row from `row` on whose cell in `column` has the item data
  // `data`; -1 when there is none.
  int FindItemData(int column, int64_t data, int row = 0) const;
  // Values offered for the cell (payment and transport methods); the cell
  // is still edited as plain text.
  bool SetItemChoices(int row, int column, const QStringList& choices);
  QStringList GetItemChoices(int row, int column) const;
  bool SetItemState(int row, int column, uint32_t state);
  uint32_t GetItemState(int row, int column) const;
  // The cell's own font, or the grid's font while the cell has none.
  bool SetItemFont(int row, int column, const QFont& font);
  QFont GetItemFont(int row, int column) const;
  bool HasItemFont(int row, int column) const;
  bool SetItemEditRole(int row, int column, EditRole role);
  EditRole GetItemEditRole(int row, int column) const;
  // The values a number cell takes; a cell without a range takes any
  // finite number.
  bool SetItemRange(int row, int column, const CCostRange& range);
  std::optional<CCostRange> GetItemRange(int row, int column) const;
  // What the user is told when `row`, `column` refused a text: the range of
  // a cell that has one, else empty.
  QString RefusalMessage(int row, int column) const;
  bool SetItemMargin(int row, int column, int margin);
  int GetItemMargin(int row, int column) const;
  // Every existing cell gets `margin`.
  void SetCellMargins(int margin = kPageMargin);
  // Every cell of the rows from `row` on gets the state bits `state` as
  // well as its own.
  void AddItemState(int row, uint32_t state);

  // The grid's font; a grid starts without one.
  void SetFont(const QFont& font) { m_font = font; }
  bool HasFont() const { return m_font.has_value(); }
  QFont GetFont() const { return m_font.value_or(QFont()); }

  // The end of an in-place edit: the text is stored when the cell is
  // editable and the text suits the cell's role. FALSE, nothing stored, for
  // a fixed, read-only or missing cell, or a number cell given text that is
  // not a number or a number outside the cell's range.
  bool ApplyEdit(int row, int column, const QString& text);
  // TRUE when `text` is one finite number, in the pane's regional format or
  // the C locale's, blanks around it and between digit groups allowed.
  static bool IsNumberText(const QString& text);

  // ---- whole rows -----------------------------------------------------
  // The cells of one row. A copy shares them with the grid until either
  // changes one, so a row kept aside and put back costs nearly nothing.
  class Row;
  // The cells of `row`; no cells for a row outside the grid.
  Row GetRow(int row) const;
  // `row` takes the cells of `cells`. FALSE (nothing changes) for a row
  // outside the grid or cells of another column count.
  bool SetRow(int row, const Row& cells);
  // Rows that share their cells have the same id, and two rows that do
  // not never have, while both exist. Null outside the grid.
  const void* RowId(int row) const;

  // ---- exports --------------------------------------------------------
  // Tab-separated text, one line (ended by CR LF) per row from row 0, UTF-8.
  // Numbers (right-aligned cells that read as numbers) are written without
  // digit grouping in the user's locale, as a spreadsheet there reads them.
  QByteArray ToText() const;
  // One HTML table; row 0 and the grey section rows on silver, headings
  // bold, right-aligned cells aligned right. Markup characters of the texts
  // are escaped and characters outside ASCII written as references.
  QByteArray ToHtml() const;
  // Write the file through a temporary file renamed into place. TRUE when
  // it was written; else the reason is added to `messages` and the previous
  // file, if any, stays as it was.
  bool SaveAsText(const QString& path, CUserMessages& messages) const;
  bool SaveAsHtml(const QString& path, CUserMessages& messages) const;

 private:
  struct Cell {
    QString text;
    uint32_t format = kDefaultFormat;
    uint32_t state = 0;
    QColor background;
    QColor foreground;
    int64_t data = 0;
    QStringList choices;
    std::optional<QFont> font;
    int margin = kDefaultMargin;
    EditRole role = EditRole::Text;
    std::optional<CCostRange> range;
  };

  Cell* At(int row, int column);
  const Cell* At(int row, int column) const {
    // Reading a cell must not copy the cells its row shares.
    return IsValid(row, column) ? &std::as_const(m_rows[static_cast<size_t>(row)])[column]
                                : nullptr;
  }
  // One field of a cell; a missing cell is left alone or reads as a new one.
  template <typename T>
  bool Set(int row, int column, T Cell::*field, const T& value);
  template <typename T>
  T Get(int row, int column, T Cell::*field) const;
  // `give` to every cell of the rows from `row` on, but for rows whose
  // cells all `has` already.
  template <typename Has, typename Give>
  void ForEachCellFrom(int row, Has has, Give give);

  // Each row's cells are shared by its copies and copied before one of
  // them changes (see Row).
  std::vector<QList<Cell>> m_rows;
  int m_columns = 0;
  int m_fixedRows = 0;
  int m_fixedColumns = 0;
  std::optional<QFont> m_font;
};

class CResultsGrid::Row {
 public:
  Row() = default;
  int GetColumnCount() const { return static_cast<int>(m_cells.size()); }
  // The id of these cells, as CResultsGrid::RowId.
  const void* Id() const { return m_cells.isEmpty() ? nullptr : m_cells.constData(); }

 private:
  friend class CResultsGrid;
  explicit Row(const QList<Cell>& cells) : m_cells(cells) {}
  QList<Cell> m_cells;
};
