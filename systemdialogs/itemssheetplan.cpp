/*
 * Turns a ceiling system into the list of pages the items sheet shows, and finds the page a start
 * code opens. FromSystem copies what the plan needs out of the system's settings.
 * BuildItemsSheetPlan fills up to four grid slots from the first system rule that matches, then
 * appends hangers, panels, perimeter and accessory pages. StartIndex searches the finished list.
 */
#include "systemdialogs/itemssheetplan.h"

#include "ceiling/accessories.h"
#include "ceiling/element.h"
#include "ceiling/gridsystem.h"

ItemsSheetInput ItemsSheetInput::FromSystem(const CGridSystem& system) {
  ItemsSheetInput in;
  const CGridSettings& s = system.GetSettings();
  in.systemText = s.GetSystemName();
  in.edgeCode = s.EdgeDetailCode(in.systemText);
  in.systemType = s.GetSystemType();
  in.plankLayoutWithoutGrid = system.IsPlankLayoutWithoutGrid();
  in.hangerCount = s.GetHangerCount();
  // The lambda holds `system` by reference, so the input must not be used to build a plan after
  // that system is gone.
  in.accepts = [&system](int kind) { return system.IsAccessoryApplicable(kind, -1); };
  for (const auto& a : system.GetAccessories()) in.accessoryTypes.push_back(a->GetAccessoryType());
  return in;
}

ItemsSheetPlan BuildItemsSheetPlan(const ItemsSheetInput& in) {
  struct Slot {
    int caption = 0;
    int kind = 0;
  };
  // A slot whose caption stays 0 yields no page. The first branch that matches decides all four
  // slots, so "H4J4" wins over an "HN" edge code.
  Slot a, b, c, d;
  const auto has = [&](const char* word) { return in.systemText.contains(QLatin1String(word)); };
  // Without an accepts function, every kind counts as applicable.
  const auto accepts = [&](int kind) { return !in.accepts || in.accepts(kind); };
  const bool noGrid = in.plankLayoutWithoutGrid;
  if (has("H4J4")) {
    a = {149, CElement::KindChannel};
    b = {162, CElement::KindMainRunner};
    d = {163, CElement::KindShortCrossTee};
  } else if (in.edgeCode.contains(QLatin1String("HN"))) {
    a = {170, CElement::KindChannel};
    b = {149, CElement::KindMainRunner};
  } else if (in.systemType == 5 && (has("Flatpan") || has("Recessa"))) {
    // A plank layout without grid keeps only the long cross tee here, so there is no B page and
    // mainRunnerPage stays -1.
    if (!noGrid) b = {149, CElement::KindMainRunner};
    c = {141, CElement::KindLongCrossTee};
  } else if (has("H2J2") || has("QV2")) {
    if (!noGrid) {
      a = {164, CElement::KindChannel};
      b = {149, CElement::KindMainRunner};
    }
    c = {141, CElement::KindLongCrossTee};
  } else {
    if (accepts(CElement::KindChannel)) a = {155, CElement::KindChannel};
    b = {149, CElement::KindMainRunner};
    if (accepts(CElement::KindLongCrossTee)) c = {141, CElement::KindLongCrossTee};
    if (accepts(CElement::KindShortCrossTee)) d = {137, CElement::KindShortCrossTee};
  }

  ItemsSheetPlan plan;
  const char positions[] = {'A', 'B', 'C', 'D'};
  const Slot* chosen[] = {&a, &b, &c, &d};
  for (int i = 0; i < 4; ++i) {
    if (!chosen[i]->caption) continue;
    ItemsSheetPage p;
    p.kind = ItemsSheetPage::Grid;
    p.position = positions[i];
    p.captionId = chosen[i]->caption;
    p.elementKind = chosen[i]->kind;
    // Read before push_back, so it is the index the B page gets. Grid pages come first, so this
    // indexes `pages` directly.
    if (p.position == 'B') plan.mainRunnerPage = static_cast<int>(plan.pages.size());
    plan.pages.push_back(p);
  }
  if (in.hangerCount > 0) plan.pages.push_back({ItemsSheetPage::Hangers});
  plan.pages.push_back({ItemsSheetPage::Panels});
  plan.pages.push_back({ItemsSheetPage::Perimeter});
  // Accessory pages in the reverse order of the system's list.
  for (int i = static_cast<int>(in.accessoryTypes.size()) - 1; i >= 0; --i) {
    const int type = in.accessoryTypes[static_cast<std::size_t>(i)];
    // Both connector kinds need a main runner page: an "H2J2" system laid out without grid gets
    // neither of these pages.
    if (plan.mainRunnerPage < 0 &&
        (type == CAccessories::TypeWallConnector || type == CAccessories::TypeMainRunnerConnectors))
      continue;
    ItemsSheetPage p;
    p.kind = ItemsSheetPage::Accessory;
    // The index in the system's list, not the page's place in the reversed order.
    p.accessoryIndex = i;
    p.accessoryType = type;
    plan.pages.push_back(p);
  }
  return plan;
}

int ItemsSheetPlan::StartIndex(int startPage) const {
  int found = -1;
  // Example: type 12 at list indices 1 and 3 is pushed as 3, then 1, so the later match (index 1)
  // is returned.
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const ItemsSheetPage& p = pages[static_cast<std::size_t>(i)];
    bool match = false;
    switch (startPage) {
      case 1:
        match = p.kind == ItemsSheetPage::Grid && p.position == 'B';
        break;
      case 2:
        match = p.kind == ItemsSheetPage::Grid && p.position == 'A';
        break;
      case 3:
        match = p.kind == ItemsSheetPage::Grid && p.position == 'C';
        break;
      case 4:
        match = p.kind == ItemsSheetPage::Grid && p.position == 'D';
        break;
      case 5:
        match = p.kind == ItemsSheetPage::Panels;
        break;
      case 6:
        match = p.kind == ItemsSheetPage::Hangers;
        break;
      case 7:
        match = p.kind == ItemsSheetPage::Perimeter;
        break;
      default:
        match = p.kind == ItemsSheetPage::Accessory && p.accessoryType == startPage;
    }
    if (match) found = i;  // the last match: the first of the system's list
  }
  return found < 0 ? 0 : found;
}
