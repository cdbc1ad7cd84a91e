#pragma once
// The colour variants of the panel, perimeter and grid articles of the
// product database, grouped by catalogue item number. Built when the element
// pages open and read by them; combo entries point into it.

#include <QString>

#include "ceiling/colorgroup.h"
#include "platform/owninglist.h"

class CUserMessages;
class CDatabase;
class IComboList;

class CColorData {
 public:
  // With `load`, reads the tables PANELS, PERIMETER and GRIDS of `db`
  // (nothing when `db` is null or closed).
  CColorData(CDatabase* db, bool load);
  CColorData(const CColorData&) = delete;
  CColorData& operator=(const CColorData&) = delete;

  // Adds the variants of one of the three product tables. A failed query is
  // reported by the database; what was read before stays. FALSE on failure
  // or for another table name, which is added to `messages` when given.
  bool LoadTable(CDatabase* db, const QString& table, CUserMessages* messages = nullptr);
  CColorGroup* FindGroup(const QString& itemNumber) const;
  // The colours of the group of `itemNumber`; without such a group the one
  // entry "- ??? -" and FALSE. The combo is not emptied first.
  bool FillColourCombo(IComboList* combo, const QString& itemNumber) const;

  const COwningList<CColorGroup>& GetGroups() const { return m_groups; }
  bool GetLoadFlag() const { return m_load; }

 private:
  COwningList<CColorGroup> m_groups;  // newest group first
  bool m_load;
};
