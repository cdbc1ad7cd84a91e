#pragma once
// Which pages the "Ceiling Items" sheet gets for a ceiling system, in which
// order, and which page it opens on: grid component pages in positions A to
// D by the system's text and edge detail, the hangers page when the grid has
// hanger marks, the panels and perimeter pages, then one page per accessory.

#include <QString>
#include <functional>
#include <vector>

class CGridSystem;

struct ItemsSheetPage {
  enum Kind { Grid, Hangers, Panels, Perimeter, Accessory };
  Kind kind = Grid;
  // Grid pages: position 'A' to 'D', caption string id and element kind
  // (1 main runner, 2 channel, 3 long, 4 short cross tee).
  char position = 0;
  int captionId = 0;
  int elementKind = 0;
  // Accessory pages: index in the system's accessory list and type.
  int accessoryIndex = -1;
  int accessoryType = -1;
};

struct ItemsSheetInput {
  QString systemText;  // CGridSettings::GetSystemName
  QString edgeCode;    // edge-detail code of the system's text
  int systemType = 0;
  bool plankLayoutWithoutGrid = false;
  int hangerCount = 0;
  std::function<bool(int kind)> accepts;  // CGridSystem::IsAccessoryApplicable
  std::vector<int> accessoryTypes;        // the system's accessory list, in order

  static ItemsSheetInput FromSystem(const CGridSystem& system);
};

struct ItemsSheetPlan {
  std::vector<ItemsSheetPage> pages;  // in sheet order
  // Index into `pages` of the main-runner page (position B), or -1.
  int mainRunnerPage = -1;
  // Index of the page a start-page code opens, or 0 when none matches:
  // 1 B, 2 A, 3 C, 4 D, 5 panels, 6 hangers, 7 perimeter, else an
  // accessory type (of two, the one first in the system's list).
  int StartIndex(int startPage) const;
};

ItemsSheetPlan BuildItemsSheetPlan(const ItemsSheetInput& input);
