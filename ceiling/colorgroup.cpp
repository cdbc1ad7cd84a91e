/*
 * Holds one item number's colour variants in the order they were added; combo entries and the
 * positions IndexOfItemNumberExt returns both follow that order.
 */
#include "ceiling/colorgroup.h"

#include <memory>

#include "ceiling/combolist.h"

void CColorGroup::AddVariant(const QString& colour, float price, const QString& itemNumberExt) {
  m_variants.AddTail(std::make_unique<CColorInfo>(colour, price, itemNumberExt));
}

void CColorGroup::FillCombo(IComboList* combo) const {
  if (!combo) return;
  for (const auto& v : m_variants) {
    const int index = combo->AddString(v->GetColour());
    // A negative index means no entry was added, so no data is set.
    if (index >= 0) combo->SetItemData(index, v.get());
  }
}

int CColorGroup::IndexOfItemNumberExt(const QString& itemNumberExt) const {
  int index = 0;
  for (const auto& v : m_variants) {
    if (v->GetItemNumberExt() == itemNumberExt) return index;
    ++index;
  }
  return -1;
}
