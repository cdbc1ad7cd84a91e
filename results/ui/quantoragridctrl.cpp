#include "results/ui/quantoragridctrl.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "core/quantoraapp.h"

namespace {

// Rows of a fit that are not where they were at the last fit, looked up by
// their texts before the last fit's rows are indexed by their cells.
constexpr int kFewMovedRows = 64;

Qt::Alignment AlignmentOf(uint32_t format) {
  const Qt::Alignment v = Qt::AlignVCenter;
  if (format & CResultsGrid::FormatRight) return v | Qt::AlignRight;
  if (format & CResultsGrid::FormatCenter) return v | Qt::AlignHCenter;
  return v | Qt::AlignLeft;
}

}  // namespace

CResultsGridModel::CResultsGridModel(CResultsGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {}

void CResultsGridModel::Reload() {
  beginResetModel();
  endResetModel();
}

int CResultsGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, m_grid.GetRowCount() - m_grid.GetFixedRowCount());
}

int CResultsGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_grid.GetColumnCount();
}

QVariant CResultsGridModel::CellData(int row, int column, int role) const {
  if (!m_grid.IsValid(row, column)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: {
      const QString text = m_grid.GetItemText(row, column);
      if (role == Qt::ToolTipRole) return text.isEmpty() ? QVariant() : QVariant(text);
      return text;
    }
    case Qt::BackgroundRole: {
      const QColor c = m_grid.GetItemBkColour(row, column);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor c = m_grid.GetItemFgColour(row, column);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::FontRole:
      if (m_grid.HasItemFont(row, column)) {
        QFont font = m_grid.HasFont() ? m_grid.GetFont() : QFont();
        font.setBold(m_grid.GetItemFont(row, column).bold());
        return font;
      }
      return m_grid.HasFont() ? QVariant(m_grid.GetFont()) : QVariant();
    case Qt::TextAlignmentRole:
      return static_cast<int>(AlignmentOf(m_grid.GetItemFormat(row, column)));
    default:
      return {};
  }
}

QVariant CResultsGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return CellData(GridRow(index.row()), index.column(), role);
}

QVariant CResultsGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (m_grid.GetFixedRowCount() < 1)
    return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) return {};
  return CellData(0, section, role);
}

Qt::ItemFlags CResultsGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (m_grid.IsCellEditable(GridRow(index.row()), index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool CResultsGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int row = GridRow(index.row());
  if (!m_grid.ApplyEdit(row, index.column(), value.toString())) {
    emit editRefused(row, index.column());
    return false;
  }
  emit dataChanged(index, index);
  emit cellEdited(row, index.column());
  return true;
}

// ---- the control ---------------------------------------------------------------------------

CQuantoraGridCtrl::CQuantoraGridCtrl(QWidget* parent) : QTableView(parent), m_model(m_grid, this) {
  setObjectName(QStringLiteral("resultsGrid"));
  setModel(&m_model);
  verticalHeader()->hide();
  // The rows are fitted to their text when it changes (FitToContents).
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(&m_model, &CResultsGridModel::cellEdited, this, &CQuantoraGridCtrl::cellEdited);
  connect(&m_model, &CResultsGridModel::editRefused, this, &CQuantoraGridCtrl::editRefused);
  // An edited text may need another height now and another width at the
  // next layout.
  connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] {
    FitRowsToContents();
    m_contentWidths.clear();
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    emit cellDoubleClicked(GridRow(index), index.column());
  });
}

int CQuantoraGridCtrl::GridRow(const QModelIndex& index) const {
  return index.isValid() ? m_model.GridRow(index.row()) : -1;
}

void CQuantoraGridCtrl::Reload() {
  m_model.Reload();
  FitToContents();
  ExpandColumnsToFit();
}

void CQuantoraGridCtrl::FitToContents() {
  FitRowsToContents();
  resizeColumnsToContents();
  m_contentWidths.clear();
  for (int c = 0; c < m_model.columnCount(); ++c) m_contentWidths.push_back(columnWidth(c));
}

void CQuantoraGridCtrl::FitRowsToContents() {
  const QString fonts =
      font().key() + u'|' + (m_grid.HasFont() ? m_grid.GetFont().key() : QString());
  if (fonts != m_measuredFonts) {
    ForgetRowHeights();
    m_measuredFonts = fonts;
  }
  QHeaderView* header = verticalHeader();
  const int rows = m_model.rowCount();
  // A section of the header is as high as its row asks, at least as high
  // as the header's own contents ask, and within the header's bounds. The
  // model gives the rows no header texts, so every section asks the same.
  const int least = rows > 0 ? header->sectionSizeHint(0) : 0;
  const int lowest = header->minimumSectionSize();
  const int highest = header->maximumSectionSize();
  // Only the rows shown now are kept for the next fit.
  Heights fit;
  fit.rows.reserve(static_cast<size_t>(rows));
  fit.heights.reserve(static_cast<size_t>(rows));
  QHash<const void*, int> byCells;
  std::vector<int> heights;
  heights.reserve(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    fit.heights.push_back(RowHeight(r, fit, byCells));
    heights.push_back(std::clamp(std::max(fit.heights.back(), least), lowest, highest));
  }
  m_rowHeights = std::move(fit);

  // New rows come at the default height: the height most rows have becomes
  // it, and only the other rows are resized. The header leaves the view's
  // repaint to the end while its updates are off.
  int usual = header->defaultSectionSize();
  std::map<int, int> others;
  for (const int height : heights)
    if (height != usual) ++others[height];
  int most = rows - std::accumulate(others.cbegin(), others.cend(), 0,
                                    [](int sum, const auto& other) { return sum + other.second; });
  for (const auto& [height, count] : others)
    if (count > most) std::tie(usual, most) = std::pair(height, count);
  // (Updates turned off from outside stay off.)
  const bool updates = header->updatesEnabled();
  if (updates) header->setUpdatesEnabled(false);
  if (usual != header->defaultSectionSize()) header->setDefaultSectionSize(usual);
  for (int r = 0; r < rows; ++r) {
    const int height = heights[static_cast<size_t>(r)];
    if (header->sectionSize(r) != height) header->resizeSection(r, height);
  }
  if (updates) header->setUpdatesEnabled(true);
}

int CQuantoraGridCtrl::RowHeight(int row, Heights& fit, QHash<const void*, int>& byCells) const {
  const int gridRow = m_model.GridRow(row);
  fit.rows.push_back(m_grid.GetRow(gridRow));
  const void* cells = fit.rows.back().Id();
  const size_t at = static_cast<size_t>(row);
  const Heights& last = m_rowHeights;
  if (at < last.rows.size() && last.rows[at].Id() == cells) return last.heights[at];
  // A few rows not where they were are looked up by their texts; once
  // more are, the last fit's rows are indexed by their cells.
  if (byCells.isEmpty() && ++fit.moved > kFewMovedRows) {
    for (size_t r = 0; r < last.rows.size(); ++r)
      byCells.insert(last.rows[r].Id(), last.heights[r]);
    byCells.insert(nullptr, -1);
  }
  if (const auto it = byCells.constFind(cells); cells && it != byCells.cend()) return *it;
  const QString key = RowKey(row);
  int height = -1;
  if (const auto found = fit.byKey.constFind(key); found != fit.byKey.cend())
    height = *found;
  else if (const auto known = last.byKey.constFind(key); known != last.byKey.cend())
    height = *known;
  else
    height = sizeHintForRow(row);
  fit.byKey.insert(key, height);
  return height;
}

void CQuantoraGridCtrl::ForgetRowHeights() { m_rowHeights = Heights(); }

QString CQuantoraGridCtrl::RowKey(int row) const {
  const int gridRow = m_model.GridRow(row);
  QString key;
  for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
    // The cell's font: its own (bold or not) or the grid's.
    if (!m_grid.HasItemFont(gridRow, c))
      key += u'-';
    else
      key += m_grid.GetItemFont(gridRow, c).bold() ? u'b' : u'n';
    key += m_grid.GetItemText(gridRow, c);
    key += QChar(0x1F);
  }
  return key;
}

void CQuantoraGridCtrl::UpdateFont(bool force) {
  const CQuantoraApp& app = CQuantoraApp::Instance();
  const QString face = app.GetProfileString(profilekeys::kGridFontName);
  const int size = app.GetProfileInt(profilekeys::kGridFontSize);
  QFont current = m_grid.HasFont() ? m_grid.GetFont() : font();
  const int pixels = std::clamp(size < 0 ? -size : size, 6, 72);
  if (!force && m_grid.HasFont() && current.pixelSize() == pixels &&
      (face.isEmpty() || current.family() == face))
    return;
  if (!face.isEmpty()) current.setFamily(face);
  current.setPixelSize(pixels);
  m_grid.SetFont(current);
  setFont(current);
  horizontalHeader()->setFont(current);
  Reload();
}

void CQuantoraGridCtrl::ExpandColumnsToFit() {
  const int columns = m_model.columnCount();
  if (columns == 0) return;
  int total = 0;
  for (int c = 0; c < columns; ++c) total += columnWidth(c);
  const int spare = viewport()->width() - total;
  if (spare <= 0) return;
  for (int c = 0; c < columns; ++c) setColumnWidth(c, columnWidth(c) + spare / columns);
}

void CQuantoraGridCtrl::CopySelection() const {
  const QModelIndexList indexes =
      selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
  if (indexes.isEmpty()) return;
  std::map<int, std::map<int, QString>> cells;
  int first = m_model.columnCount(), last = 0;
  for (const QModelIndex& i : indexes) {
    cells[i.row()][i.column()] = i.data().toString();
    first = std::min(first, i.column());
    last = std::max(last, i.column());
  }
  QString text;
  for (const auto& [row, columns] : cells) {
    for (int c = first; c <= last; ++c) {
      const auto it = columns.find(c);
      if (it != columns.end()) text += it->second;
      text += c == last ? QStringLiteral("\r\n") : QStringLiteral("\t");
    }
  }
  QApplication::clipboard()->setText(text);
}

void CQuantoraGridCtrl::ClearSelection() {
  clearSelection();
  setCurrentIndex(QModelIndex());
}

bool CQuantoraGridCtrl::IsFocusElsewhere(const QWidget* focus) const {
  return focus && focus != this && !isAncestorOf(focus) && !qobject_cast<const QMenuBar*>(focus);
}

void CQuantoraGridCtrl::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  // A menu, a window of another program or the menu bar take the focus
  // only for a while; the selection stays for what they do with it.
  switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason:
      return;
    default:
      break;
  }
  if (IsFocusElsewhere(QApplication::focusWidget())) ClearSelection();
}

void CQuantoraGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableView::closeEditor(editor, hint);
  // An edit ended because the focus went elsewhere: the grid lost it with
  // the editor.
  if (IsFocusElsewhere(QApplication::focusWidget())) ClearSelection();
}

int CQuantoraGridCtrl::VerticalScrollPosition() const { return verticalScrollBar()->value(); }

void CQuantoraGridCtrl::SetVerticalScrollPosition(int position) {
  verticalScrollBar()->setValue(position);
}

void CQuantoraGridCtrl::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // The texts are as wide as they were: the columns go back to their
  // measured widths and share the new spare width.
  if (m_contentWidths.size() != static_cast<size_t>(m_model.columnCount())) FitToContents();
  for (int c = 0; c < static_cast<int>(m_contentWidths.size()); ++c)
    setColumnWidth(c, m_contentWidths[static_cast<size_t>(c)]);
  ExpandColumnsToFit();
}

void CQuantoraGridCtrl::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // A new style may give the same texts other heights.
    if (event->type() == QEvent::StyleChange) ForgetRowHeights();
    FitToContents();
    ExpandColumnsToFit();
  }
}

void CQuantoraGridCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}
