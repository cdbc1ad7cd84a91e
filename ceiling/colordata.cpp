#include "ceiling/colordata.h"

#include <QCoreApplication>
#include <memory>

#include "ceiling/combolist.h"
#include "platform/database.h"
#include "platform/numbers.h"
#include "platform/usermessages.h"

namespace {
const QString kNull = QStringLiteral("NULL");

// The tables that carry colour variants. The table name is part of the query
// text, so nothing else may reach it.
bool IsColourTable(const QString& table) {
  return table == QLatin1String("PANELS") || table == QLatin1String("PERIMETER") ||
         table == QLatin1String("GRIDS");
}
}  // namespace

CColorData::CColorData(CDatabase* db, bool load) : m_load(load) {
  if (!load || !db || !db->IsOpen()) return;
  LoadTable(db, QStringLiteral("PANELS"));
  LoadTable(db, QStringLiteral("PERIMETER"));
  LoadTable(db, QStringLiteral("GRIDS"));
}

bool CColorData::LoadTable(CDatabase* db, const QString& table, CUserMessages* messages) {
  if (!db || !db->IsOpen()) return false;
  if (!IsColourTable(table)) {
    if (messages) {
      messages->Add(
          QCoreApplication::translate("CColorData", "There are no colour variants in table %1.")
              .arg(table));
    }
    return false;
  }
  // A failed query has been reported by the database layer.
  std::optional<CRecordset> rs =
      db->Query(QStringLiteral("SELECT ITEM_NR_EXT,ITEM_NR,COLOUR,PRICE FROM ") + table);
  if (!rs) return false;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    const QString itemNumber = rs->GetFieldString(QStringLiteral("ITEM_NR"));
    if (itemNumber.isEmpty() || itemNumber == kNull) continue;
    CColorGroup* group = FindGroup(itemNumber);
    if (!group) group = m_groups.AddHead(std::make_unique<CColorGroup>(itemNumber));
    const QString colour = rs->GetFieldString(QStringLiteral("COLOUR"));
    // Read as the C library would under the "C" locale: a price field that
    // is not a number counts as 0.
    const float price = static_cast<float>(
        numbers::ParseLeadingDouble(rs->GetFieldString(QStringLiteral("PRICE"))));
    const QString itemNumberExt = rs->GetFieldString(QStringLiteral("ITEM_NR_EXT"));
    // A row without a colour leaves its group (possibly empty) in place.
    if (colour.isEmpty() || colour == kNull) continue;
    group->AddVariant(colour, price, itemNumberExt);
  }
  return true;
}

CColorGroup* CColorData::FindGroup(const QString& itemNumber) const {
  for (const auto& g : m_groups) {
    if (g->GetName() == itemNumber) return g.get();
  }
  return nullptr;
}

bool CColorData::FillColourCombo(IComboList* combo, const QString& itemNumber) const {
  const CColorGroup* group = FindGroup(itemNumber);
  if (!group) {
    if (combo) combo->AddString(QStringLiteral("- ??? -"));
    return false;
  }
  group->FillCombo(combo);
  return true;
}
