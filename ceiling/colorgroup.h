#pragma once
// The colour variants of one catalogue item number, in the order the
// product database gave them.

#include <QString>

#include "ceiling/colorinfo.h"
#include "platform/owninglist.h"

class IComboList;

class CColorGroup {
 public:
  explicit CColorGroup(const QString& itemNumber) : m_itemNumber(itemNumber) {}
  CColorGroup(const CColorGroup&) = delete;
  CColorGroup& operator=(const CColorGroup&) = delete;

  QString GetName() const { return m_itemNumber; }
  void AddVariant(const QString& colour, float price, const QString& itemNumberExt);
  // One entry per variant, carrying the variant as its data.
  void FillCombo(IComboList* combo) const;
  // Position of the first variant with that extended item number, or -1.
  int IndexOfItemNumberExt(const QString& itemNumberExt) const;
  int IndexOfColour(const QString& itemNumberExt) const {
    return IndexOfItemNumberExt(itemNumberExt);
  }
  const COwningList<CColorInfo>& GetVariants() const { return m_variants; }

 private:
  QString m_itemNumber;
  COwningList<CColorInfo> m_variants;
};
