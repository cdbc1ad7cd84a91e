#include "systemdialogs/itemssheetplan.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The sheet's pages as short texts: caption ids of grid pages with their
// position, "H", "P", "T" (perimeter trim) and accessory types "a<type>".
QString Describe(const ItemsSheetPlan& plan) {
  QStringList out;
  for (const ItemsSheetPage& p : plan.pages) {
    switch (p.kind) {
      case ItemsSheetPage::Grid:
        out << QStringLiteral("%1%2/%3").arg(QChar(p.position)).arg(p.captionId).arg(p.elementKind);
        break;
      case ItemsSheetPage::Hangers:
        out << "H";
        break;
      case ItemsSheetPage::Panels:
        out << "P";
        break;
      case ItemsSheetPage::Perimeter:
        out << "T";
        break;
      case ItemsSheetPage::Accessory:
        out << QStringLiteral("a%1").arg(p.accessoryType);
        break;
    }
  }
  return out.join(' ');
}

TEST(ItemsSheetPlan, GridPagesPerEdgeDetail) {
  struct Case {
    const char* text;
    const char* code;
    int type;
    bool noGrid;
    bool acceptsAll;
    const char* pages;
  } cases[] = {
      {"Flatpan H4J4", "H4J4", 4, false, true, "A149/2 B162/1 D163/4 H P T"},
      {"Hook-on", "HN3", 4, false, true, "A170/2 B149/1 H P T"},
      {"Flatpan planks", "F", 5, false, true, "B149/1 C141/3 H P T"},
      {"Flatpan planks", "F", 5, true, true, "C141/3 H P T"},
      {"Recessa planks", "R", 5, false, true, "B149/1 C141/3 H P T"},
      {"Seravo H2J2", "H2J2", 4, false, true, "A164/2 B149/1 C141/3 H P T"},
      {"Seravo QV2", "QV2", 5, true, true, "C141/3 H P T"},
      {"Flatpan", "F", 4, false, true, "A155/2 B149/1 C141/3 D137/4 H P T"},
      {"Flatpan", "F", 4, false, false, "B149/1 H P T"},
  };
  for (const Case& c : cases) {
    ItemsSheetInput in;
    in.systemText = c.text;
    in.edgeCode = c.code;
    in.systemType = c.type;
    in.plankLayoutWithoutGrid = c.noGrid;
    in.hangerCount = 3;
    const bool all = c.acceptsAll;
    in.accepts = [all](int) { return all; };
    EXPECT_EQ(Describe(BuildItemsSheetPlan(in)), c.pages) << c.text << " " << c.code;
  }
}

TEST(ItemsSheetPlan, HangersAccessoriesAndStartPages) {
  ItemsSheetInput in;
  in.systemText = "Flatpan";
  in.edgeCode = "F";
  in.systemType = 4;
  in.hangerCount = 0;
  in.accessoryTypes = {16, 12, 13, 16, 20};
  ItemsSheetPlan plan = BuildItemsSheetPlan(in);
  // No hanger marks, no hangers page; accessories reversed.
  EXPECT_EQ(Describe(plan), "A155/2 B149/1 C141/3 D137/4 P T a20 a16 a13 a12 a16");
  EXPECT_EQ(plan.mainRunnerPage, 1);
  EXPECT_EQ(plan.StartIndex(1), 1);
  EXPECT_EQ(plan.StartIndex(2), 0);
  EXPECT_EQ(plan.StartIndex(5), 4);
  EXPECT_EQ(plan.StartIndex(7), 5);
  EXPECT_EQ(plan.StartIndex(6), 0);  // no hangers page: the first page
  // Of two accessories of one type, the one first in the system's list.
  EXPECT_EQ(plan.pages[static_cast<std::size_t>(plan.StartIndex(16))].accessoryIndex, 0);
  EXPECT_EQ(plan.StartIndex(99), 0);

  // Without a main-runner page the connectors (12, 13) get no page.
  in.systemType = 5;
  in.systemText = "Flatpan planks";
  in.plankLayoutWithoutGrid = true;
  plan = BuildItemsSheetPlan(in);
  EXPECT_EQ(Describe(plan), "C141/3 P T a20 a16 a16");
  EXPECT_EQ(plan.mainRunnerPage, -1);
}

}  // namespace
