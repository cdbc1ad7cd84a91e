#pragma once
// The commands of the main window and the application, the menus of the menu
// bar and the toolbars. The commands name their own places in them.

#include <vector>

namespace shellcommands {

enum : int {
  kFileNew = 57600,
  kFileOpen = 57601,
  kFileClose = 57602,
  kFileSave = 57603,
  kFileSaveAs = 57604,
  kFilePageSetup = 57605,
  kFilePrintSetup = 57606,
  kFilePrint = 57607,
  kFilePrintPreview = 57609,
  kFileMru1 = 57616,
  kFileMru4 = 57619,
  kEditUndo = 57643,
  kEditRedo = 57644,
  kAppAbout = 57664,
  kAppExit = 57665,
  kHelpIndex = 57666,
  kHelp = 57670,
  kContextHelp = 57669,
  kViewToolbar = 59392,
  kViewStatusBar = 59393,
  kGraphicZoom = 2000,
  kTextZoom = 2001,
  kNextPane = 57680,
  kPrevPane = 57681,
};

// A toolbar: control id, string id of its title, whether it shows at first,
// the edge it docks at (Qt::ToolBarArea), its object name and the zoom boxes
// it holds after its buttons. The buttons are the commands placed at
// "toolbar/<object name>".
struct ToolBar {
  int id;
  int titleId;
  bool visible;
  int area;
  const char* objectName;
  std::vector<int> zoomBoxes;
};
const std::vector<ToolBar>& ToolBars();

}  // namespace shellcommands
