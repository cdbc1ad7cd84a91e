/*
 * Stores the results grid as a vector of rows, each an implicitly shared Qt list of cells, so
 * copies of a row share storage until one of them is written. Size changes are checked against the
 * row, column and cell bounds before anything moves, and the fixed counts are clipped or grown to
 * match. The per-cell getters and setters go through one pair of templates that address a Cell
 * field by member pointer, with a default cell answering reads outside the grid. ApplyEdit checks
 * editability, role and range before storing. The exports turn every row into tab-separated UTF-8
 * or an HTML table, and the save writes it atomically, reporting a failure to the user messages.
 */
#include "results/resultsgrid.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/files.h"
#include "platform/usermessages.h"
#include "results/markuptext.h"
#include "results/panenumbers.h"

namespace {

// Both exports end their lines the way the program's text files always
// have, with CR LF.
constexpr char kLineEnd[] = "\r\n";

// Background of the grey section rows; only its red component is looked at,
// so a row starting with an editable cell (230, 230, 255) counts as well.
constexpr int kSectionRed = 230;

// A cell of the text export: a tab or a line break inside it would start a
// new field or row, so each becomes a blank.
QString OneField(QString text) {
  // Iterating a non-const copy lets each character be replaced in place, e.g. "a\tb" becomes "a
  // b".
  for (QChar& c : text)
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = u' ';
  return text;
}

bool Save(const QString& path, const QByteArray& bytes, CUserMessages& messages) {
  QString error;
  // On failure the error text goes to messages and the caller sees only FALSE.
  if (files::WriteFileAtomic(path, bytes, &error)) return true;
  messages.Add(error);
  return false;
}

}  // namespace

bool CResultsGrid::SetRowCount(int rows) {
  if (rows < 0 || rows > kMaxRows) return false;
  // Widening to long long keeps rows × columns from overflowing int: 2^20 rows × 2^10 columns =
  // 2^30 exceeds kMaxCells = 2^22 and is refused.
  if (static_cast<long long>(rows) * m_columns > kMaxCells) return false;
  // The new rows share one set of empty cells until each is written.
  m_rows.resize(static_cast<size_t>(rows), QList<Cell>(m_columns));
  // Keeps m_fixedRows no larger than the row count.
  if (m_fixedRows > rows) m_fixedRows = rows;
  return true;
}

bool CResultsGrid::SetColumnCount(int columns) {
  if (columns < 0 || columns > kMaxColumns) return false;
  if (static_cast<long long>(columns) * GetRowCount() > kMaxCells) return false;
  // Resizing detaches each row that shares its cells, and the cells added are default Cells.
  for (QList<Cell>& row : m_rows) row.resize(columns);
  m_columns = columns;
  if (m_fixedColumns > columns) m_fixedColumns = columns;
  return true;
}

bool CResultsGrid::SetFixedRowCount(int rows) {
  if (rows < 0 || rows > kMaxRows) return false;
  // Growing goes through SetRowCount, so its cell bound applies too; a refusal there leaves the
  // fixed count unchanged.
  if (GetRowCount() < rows && !SetRowCount(rows)) return false;
  m_fixedRows = rows;
  return true;
}

bool CResultsGrid::SetFixedColumnCount(int columns) {
  if (columns < 0 || columns > kMaxColumns) return false;
  if (m_columns < columns && !SetColumnCount(columns)) return false;
  m_fixedColumns = columns;
  return true;
}

void CResultsGrid::DeleteAllItems() {
  // Only the cells and counts go; the grid font stays set.
  m_rows.clear();
  m_columns = 0;
  m_fixedRows = 0;
  m_fixedColumns = 0;
}

bool CResultsGrid::IsCellEditable(int row, int column) const {
  const Cell* cell = At(row, column);
  // A fixed cell is never editable, even without StateReadOnly.
  return cell && !IsCellFixed(row, column) && (cell->state & StateReadOnly) == 0;
}

CResultsGrid::Cell* CResultsGrid::At(int row, int column) {
  if (!IsValid(row, column)) return nullptr;
  // Indexing the non-const list detaches a shared row, so the caller's write never reaches the
  // row's other copies.
  return &m_rows[static_cast<size_t>(row)][column];
}

template <typename T>
bool CResultsGrid::Set(int row, int column, T Cell::*field, const T& value) {
  Cell* cell = At(row, column);
  if (!cell) return false;
  cell->*field = value;
  return true;
}

template <typename T>
T CResultsGrid::Get(int row, int column, T Cell::*field) const {
  // A static default cell answers reads outside the grid, so GetItemFormat(-1, 0) gives
  // kDefaultFormat and GetItemMargin gives kDefaultMargin.
  static const Cell kNewCell;
  const Cell* cell = At(row, column);
  return (cell ? *cell : kNewCell).*field;
}

bool CResultsGrid::SetItemText(int row, int column, const QString& text) {
  return Set(row, column, &Cell::text, text);
}
QString CResultsGrid::GetItemText(int row, int column) const {
  return Get(row, column, &Cell::text);
}
bool CResultsGrid::SetItemFormat(int row, int column, uint32_t format) {
  return Set(row, column, &Cell::format, format);
}
uint32_t CResultsGrid::GetItemFormat(int row, int column) const {
  return Get(row, column, &Cell::format);
}
bool CResultsGrid::SetItemBkColour(int row, int column, const QColor& colour) {
  return Set(row, column, &Cell::background, colour);
}
QColor CResultsGrid::GetItemBkColour(int row, int column) const {
  return Get(row, column, &Cell::background);
}
bool CResultsGrid::SetItemFgColour(int row, int column, const QColor& colour) {
  return Set(row, column, &Cell::foreground, colour);
}
QColor CResultsGrid::GetItemFgColour(int row, int column) const {
  return Get(row, column, &Cell::foreground);
}
bool CResultsGrid::SetItemData(int row, int column, int64_t data) {
  return Set(row, column, &Cell::data, data);
}
int64_t CResultsGrid::GetItemData(int row, int column) const {
  return Get(row, column, &Cell::data);
}
int CResultsGrid::FindItemData(int column, int64_t data, int row) const {
  if (column < 0 || column >= m_columns) return -1;
  // A negative start row counts as 0, and the const access keeps the search from detaching shared
  // rows.
  for (int r = std::max(row, 0); r < GetRowCount(); ++r)
    if (std::as_const(m_rows[static_cast<size_t>(r)])[column].data == data) return r;
  return -1;
}
bool CResultsGrid::SetItemChoices(int row, int column, const QStringList& choices) {
  return Set(row, column, &Cell::choices, choices);
}
QStringList CResultsGrid::GetItemChoices(int row, int column) const {
  return Get(row, column, &Cell::choices);
}
bool CResultsGrid::SetItemState(int row, int column, uint32_t state) {
  return Set(row, column, &Cell::state, state);
}
uint32_t CResultsGrid::GetItemState(int row, int column) const {
  return Get(row, column, &Cell::state);
}
bool CResultsGrid::SetItemFont(int row, int column, const QFont& font) {
  return Set(row, column, &Cell::font, std::optional<QFont>(font));
}
bool CResultsGrid::HasItemFont(int row, int column) const {
  return Get(row, column, &Cell::font).has_value();
}
bool CResultsGrid::SetItemMargin(int row, int column, int margin) {
  return Set(row, column, &Cell::margin, margin);
}
int CResultsGrid::GetItemMargin(int row, int column) const {
  return Get(row, column, &Cell::margin);
}

QFont CResultsGrid::GetItemFont(int row, int column) const {
  const Cell* cell = At(row, column);
  // A missing cell, or one without its own font, falls back to GetFont, which gives a default
  // QFont while the grid has no font.
  if (cell && cell->font) return *cell->font;
  return GetFont();
}

template <typename Has, typename Give>
void CResultsGrid::ForEachCellFrom(int row, Has has, Give give) {
  for (size_t r = static_cast<size_t>(std::max(row, 0)); r < m_rows.size(); ++r) {
    // A row whose cells have it already keeps the cells it shares.
    const QList<Cell>& cells = m_rows[r];
    // E.g. SetCellMargins(3) on a grid whose cells all have margin 3 copies nothing, because only
    // the rows that need a change reach the non-const loop.
    if (std::all_of(cells.cbegin(), cells.cend(), has)) continue;
    for (Cell& cell : m_rows[r]) give(cell);
  }
}

void CResultsGrid::SetCellMargins(int margin) {
  ForEachCellFrom(
      0, [margin](const Cell& cell) { return cell.margin == margin; },
      [margin](Cell& cell) { cell.margin = margin; });
}

void CResultsGrid::AddItemState(int row, uint32_t state) {
  ForEachCellFrom(
      row, [state](const Cell& cell) { return (cell.state & state) == state; },
      [state](Cell& cell) { cell.state |= state; });
}

CResultsGrid::Row CResultsGrid::GetRow(int row) const {
  if (row < 0 || row >= GetRowCount()) return Row();
  return Row(m_rows[static_cast<size_t>(row)]);
}

bool CResultsGrid::SetRow(int row, const Row& cells) {
  // Requiring exactly m_columns cells keeps every row as long as At assumes when it indexes by
  // column.
  if (row < 0 || row >= GetRowCount() || cells.GetColumnCount() != m_columns) return false;
  m_rows[static_cast<size_t>(row)] = cells.m_cells;
  return true;
}

const void* CResultsGrid::RowId(int row) const {
  if (row < 0 || row >= GetRowCount() || m_columns == 0) return nullptr;
  // constData on a const list does not detach, so the address names the shared storage; a row of
  // zero columns has no storage to name, hence null.
  return m_rows[static_cast<size_t>(row)].constData();
}

bool CResultsGrid::SetItemEditRole(int row, int column, EditRole role) {
  return Set(row, column, &Cell::role, role);
}
CResultsGrid::EditRole CResultsGrid::GetItemEditRole(int row, int column) const {
  return Get(row, column, &Cell::role);
}

bool CResultsGrid::SetItemRange(int row, int column, const CCostRange& range) {
  return Set(row, column, &Cell::range, std::optional<CCostRange>(range));
}
std::optional<CCostRange> CResultsGrid::GetItemRange(int row, int column) const {
  return Get(row, column, &Cell::range);
}

QString CResultsGrid::RefusalMessage(int row, int column) const {
  const std::optional<CCostRange> range = GetItemRange(row, column);
  return range ? costranges::RangeMessage(*range) : QString();
}

bool CResultsGrid::IsNumberText(const QString& text) {
  return panenumbers::Parse(text).has_value();
}

bool CResultsGrid::ApplyEdit(int row, int column, const QString& text) {
  // Editability is checked first, so At below cannot return null.
  if (!IsCellEditable(row, column)) return false;
  Cell* cell = At(row, column);
  // A text cell takes any text; a number cell needs text that panenumbers parses, within the range
  // when the cell has one. The stored text is the user's own text, not a reformatted number.
  if (cell->role == EditRole::Number) {
    const std::optional<double> value = panenumbers::Parse(text);
    if (!value || (cell->range && !cell->range->Contains(*value))) return false;
  }
  cell->text = text;
  return true;
}

QByteArray CResultsGrid::ToText() const {
  QByteArray out;
  for (const QList<Cell>& row : m_rows) {
    for (qsizetype c = 0; c < row.size(); ++c) {
      // The pane right-aligns its numbers, or marks them where it does not;
      // they go out as a spreadsheet of the user's locale reads numbers.
      // Other texts (item numbers too) go out as they are, but for the tabs
      // and line breaks in them.
      const Cell& cell = row[c];
      const bool number = (cell.format & (FormatRight | FormatNumber)) != 0;
      out += OneField(number ? panenumbers::ForExport(cell.text) : cell.text).toUtf8();
      // Each cell is followed by a tab and the last one by CR LF instead, so a row without cells
      // writes nothing, not even a line end.
      out += c + 1 == row.size() ? kLineEnd : "\t";
    }
  }
  return out;
}

QByteArray CResultsGrid::ToHtml() const {
  QByteArray out;
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">";
  // The page's title in the user's language, characters beyond ASCII as
  // references like the cells'.
  out += "<HTML><HEAD><TITLE>";
  out += markuptext::Escape(QCoreApplication::translate("CResultsGrid", "Ceiling Quantora Results"),
                            0x7F);
  out += "</TITLE></HEAD>";
  out += "<BODY alink=\"#0000ff\" vlink=\"#0000ff\" bgcolor=\"#ffffff\">";
  out += "<TABLE width=\"100%\" BgCOLOR=Black cellspacing=1 cellpadding=1 border=0>";
  out += kLineEnd;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    const QList<Cell>& row = m_rows[r];
    // Row 0 is always silver and bold; another row is silver when its first cell's background has
    // red 230, e.g. (230, 200, 200) counts as well.
    const bool silver = r == 0 || (!row.empty() && row[0].background.isValid() &&
                                   row[0].background.red() == kSectionRed);
    out += silver ? "<TR BgCOLOR=Silver >" : "<TR BgCOLOR=White >";
    out += kLineEnd;
    for (const Cell& cell : row) {
      // Only FormatRight decides the alignment here; FormatNumber on its own leaves a cell aligned
      // left.
      out += (cell.format & FormatRight) ? "<TD ALIGN=right>" : "<TD ALIGN=left>";
      if (r == 0) out += "<B>";
      out += markuptext::Escape(cell.text, 0x7F);
      if (r == 0) out += "</B>";
      out += "</TD>";
    }
    out += "</TR>";
  }
  out += "</TABLE>";
  out += "</BODY></HTML>";
  return out;
}

bool CResultsGrid::SaveAsText(const QString& path, CUserMessages& messages) const {
  // The whole export is built in memory first and then saved in one write.
  return Save(path, ToText(), messages);
}

bool CResultsGrid::SaveAsHtml(const QString& path, CUserMessages& messages) const {
  return Save(path, ToHtml(), messages);
}
