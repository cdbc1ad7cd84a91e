#pragma once
// The commands of the main window and the application, the menus of the menu
// bar and the toolbars. The commands name their own places in them.

#include <cstdint>
#include <vector>

namespace shellcommands {

// A toolbar: control id (also the id of its command in View > Toolbars),
// string id of its title, whether it shows at first, the edge it docks at
// (Qt::ToolBarArea), its object name, the zoom boxes it holds after its
// buttons and the feature bit of the application that it needs (0: none).
// The buttons are the commands placed at "toolbar/<object name>".
struct ToolBar {
  int id;
  int titleId;
  bool visible;
  int area;
  const char* objectName;
  std::vector<int> zoomBoxes;
  uint32_t feature = 0;
};
const std::vector<ToolBar>& ToolBars();

}  // namespace shellcommands
