/*
 * Keeps finished material-list rows from one fill of the results pages to the next, keyed by the
 * values they were built from. During a fill, Find hands back a row kept from the last fill and
 * Built records rows newly made. Keep ends the fill: it stores those rows under the fill counter,
 * lets rows of equal values share cells, drops entries the fill never touched and starts the next
 * fill. All rows are dropped once the locale or units change.
 */
#include "results/sectionrowmemo.h"

#include <bit>

#include "core/quantoraapp.h"
#include "results/elementresults.h"

CSectionRowMemo::Values::Values(const CElementResults& item, int number, int mode, int columns)
    : m_name(item.name), m_itemNumber(item.itemNumber) {
  const double numbers[] = {item.quantity,   item.weight,      item.materialCost,
                            item.labourCost, item.total,       item.wasteQuantity,
                            item.wasteCost,  item.cartonTotal, item.vat};
  static_assert(std::size(numbers) == std::tuple_size_v<decltype(m_numbers)>);
  // Numbers are compared by their bits, so a NaN matches itself while 0 and -0 differ.
  for (size_t i = 0; i < m_numbers.size(); ++i) m_numbers[i] = std::bit_cast<quint64>(numbers[i]);
  m_counts = {item.cartons, number, mode, columns};
  // The numbers tell rows apart well enough: the texts are only compared.
  size_t hash =
      static_cast<size_t>(m_name.size()) ^ (static_cast<size_t>(m_itemNumber.size()) << 16);
  for (const quint64 n : m_numbers) hash = (hash ^ n) * 0x100000001B3ULL;
  for (const int n : m_counts) hash = (hash ^ static_cast<unsigned>(n)) * 0x100000001B3ULL;
  m_hash = hash ^ (hash >> 29);
}

bool CSectionRowMemo::Values::operator==(const Values& other) const {
  // The hash comes first as a cheap mismatch test.
  return m_hash == other.m_hash && m_numbers == other.m_numbers && m_counts == other.m_counts &&
         m_name == other.m_name && m_itemNumber == other.m_itemNumber;
}

const CResultsGrid::Row* CSectionRowMemo::Find(const Values& values) {
  // Locale and units are compared once per fill, at its first Find.
  if (!m_checked) {
    // A row's texts are written in the user's numbers and units.
    const QLocale locale;
    const int units = CQuantoraApp::Instance().GetUnits();
    if (locale != m_locale || units != m_units) m_rows.clear();
    m_locale = locale;
    m_units = units;
    m_checked = true;
  }
  const auto found = m_rows.find(values);
  if (found == m_rows.end()) return nullptr;
  // Marks the entry with the fill under way, so Keep keeps it.
  found->fill = m_fill;
  return &found->row;
}

void CSectionRowMemo::Built(const Values& values, int row) { m_built.emplace_back(values, row); }

void CSectionRowMemo::Keep(CResultsGrid& grid) {
  for (const auto& [values, row] : m_built) {
    // Rows the grid no longer has are skipped.
    if (row >= grid.GetRowCount()) continue;
    // Rows of the same values are the same cells: taken again by the next
    // fill, each stays what it was.
    const auto same = m_rows.constFind(values);
    if (same != m_rows.cend() && same->fill == m_fill)
      grid.SetRow(row, same->row);
    else
      m_rows.insert(values, {grid.GetRow(row), m_fill});
  }
  m_built.clear();
  // Drops the entries that this fill neither found nor built.
  m_rows.removeIf([this](const QHash<Values, Kept>::iterator& it) { return it->fill != m_fill; });
  ++m_fill;
  // The next fill's first Find compares the locale and units again.
  m_checked = false;
}
