#pragma once
// One list of material rows in the order they were added, with an index of
// the rows a new one may merge into: by item number, and by item number and
// cut label. Rows are only added at the tail or all removed, so the index
// stays in step with the list without a walk through it.

#include <QHash>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>

#include "platform/owninglist.h"
#include "results/elementresults.h"

class CResultRows {
 public:
  using Storage = COwningList<CElementResults>;
  using POSITION = Storage::POSITION;
  using CPOSITION = Storage::CPOSITION;

  // The three cut labels, as they appear in the names of cut-piece rows.
  static constexpr std::size_t kCutLabelCount = 3;
  static const std::array<const char*, kCutLabelCount> kCutLabels;
  // One bit for each cut label `name` contains.
  static unsigned CutLabelsOf(const QString& name);

  CResultRows() = default;
  CResultRows(const CResultRows&) = delete;
  CResultRows& operator=(const CResultRows&) = delete;

  std::size_t GetCount() const { return m_rows.GetCount(); }
  bool IsEmpty() const { return m_rows.IsEmpty(); }
  CElementResults* GetHead() const { return m_rows.GetHead(); }
  CElementResults* GetTail() const { return m_rows.GetTail(); }
  CElementResults* GetAt(std::size_t index) const { return m_rows.GetAt(index); }
  POSITION begin() { return m_rows.begin(); }
  POSITION end() { return m_rows.end(); }
  CPOSITION begin() const { return m_rows.begin(); }
  CPOSITION end() const { return m_rows.end(); }

  // The first row of `itemNumber`; with `cutLabels`, the first of them that
  // shares one of those labels. Null when there is none or the item number
  // is empty (rows without one are different articles and never merge).
  CElementResults* FindMergeRow(const QString& itemNumber, bool cutPiece, unsigned cutLabels) const;
  // Appends `row`; its name and item number must not change afterwards.
  CElementResults* AddTail(std::unique_ptr<CElementResults> row);
  void RemoveAll();

 private:
  // The first row of an item number, and the first of it with each cut
  // label, by their place in the list.
  struct Entry {
    CElementResults* first = nullptr;
    std::array<std::size_t, kCutLabelCount> labelPlace{};
    std::array<CElementResults*, kCutLabelCount> labelRow{};
  };

  Storage m_rows;
  QHash<QString, Entry> m_byItem;
};
