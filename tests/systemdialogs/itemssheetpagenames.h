#pragma once
// The short names the dialog tests give the pages of a "Ceiling Items"
// sheet: a grid page by its caption id ("149" main runners, "141" long and
// "137" short cross sections, "164" spacer bar, ...), "H" hangers, "P"
// panels, "T" perimeter and "a<type>" an accessory page.

#include <QString>

#include "systemdialogs/itemssheetlinks.h"

inline QString PageName(const CItemsSheetLinks& links, int page) {
  const ItemsSheetPage& p = links.Plan(page);
  switch (p.kind) {
    case ItemsSheetPage::Grid:
      return QString::number(p.captionId);
    case ItemsSheetPage::Hangers:
      return QStringLiteral("H");
    case ItemsSheetPage::Panels:
      return QStringLiteral("P");
    case ItemsSheetPage::Perimeter:
      return QStringLiteral("T");
    default:
      return QStringLiteral("a") + QString::number(p.accessoryType);
  }
}
