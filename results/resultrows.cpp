/*
 * Keeps the result rows in a list plus an index by item number. For each item number the index
 * holds its first row and, for each cut label, the first row whose name carries that label and
 * that row's position. AddTail keeps both up to date, FindMergeRow only reads the index, and
 * RemoveAll clears both together.
 */
#include "results/resultrows.h"

#include <utility>

const std::array<const char*, CResultRows::kCutLabelCount> CResultRows::kCutLabels = {
    "( 100%)", "(> 50%)", "(< 50%)"};

// Bit i is set when the name contains label i, so "Panel (> 50%)" gives 2.
unsigned CResultRows::CutLabelsOf(const QString& name) {
  unsigned labels = 0;
  for (std::size_t i = 0; i < kCutLabelCount; ++i)
    if (name.contains(QLatin1String(kCutLabels[i]))) labels |= 1u << i;
  return labels;
}

CElementResults* CResultRows::FindMergeRow(const QString& itemNumber, bool cutPiece,
                                           unsigned cutLabels) const {
  if (itemNumber.isEmpty()) return nullptr;
  const auto it = m_byItem.constFind(itemNumber);
  if (it == m_byItem.constEnd()) return nullptr;
  // A row that is not a cut piece merges into the first row with its item number.
  if (!cutPiece) return it->first;
  // The earliest of the rows that carry one of the labels.
  CElementResults* found = nullptr;
  std::size_t place = 0;
  for (std::size_t i = 0; i < kCutLabelCount; ++i) {
    CElementResults* row = it->labelRow[i];
    if (!(cutLabels & (1u << i)) || !row) continue;
    // The row with the smallest position is chosen among the labels that were asked for.
    if (!found || it->labelPlace[i] < place) {
      found = row;
      place = it->labelPlace[i];
    }
  }
  return found;
}

CElementResults* CResultRows::AddTail(std::unique_ptr<CElementResults> row) {
  // The count before adding is the new row's position.
  const std::size_t place = m_rows.GetCount();
  CElementResults* added = m_rows.AddTail(std::move(row));
  // Rows without an item number are not indexed, so they never become merge targets.
  if (added->itemNumber.isEmpty()) return added;
  Entry& entry = m_byItem[added->itemNumber];
  if (!entry.first) entry.first = added;
  const unsigned labels = CutLabelsOf(added->name);
  for (std::size_t i = 0; i < kCutLabelCount; ++i) {
    // Only the first row that carries a given label is kept for it.
    if (!(labels & (1u << i)) || entry.labelRow[i]) continue;
    entry.labelRow[i] = added;
    entry.labelPlace[i] = place;
  }
  return added;
}

void CResultRows::RemoveAll() {
  m_rows.RemoveAll();
  m_byItem.clear();
}
