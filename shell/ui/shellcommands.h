#pragma once
// The commands of the main window and the application, and the layout of the
// menus and toolbars by command id. Ids without a definition (a folder not
// built yet) are left out when the menus and toolbars are made.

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

// A menu item: a command (id), a separator (id 0, no text) or a submenu
// (id 0, a text and children).
struct MenuItem {
  int id = 0;
  const char* text = nullptr;
  std::vector<MenuItem> children;
};

// The menu bar of the main window: File, Edit, View, Tools, Results, Paint,
// Help, each a submenu item.
const std::vector<MenuItem>& MenuBar();

// A toolbar: control id, string id of its title, whether it shows at first,
// the edge it docks at (Qt::ToolBarArea) and its buttons (0 separates).
struct ToolBar {
  int id;
  int titleId;
  bool visible;
  int area;
  std::vector<int> buttons;
  const char* objectName;
};
const std::vector<ToolBar>& ToolBars();

// Icons of buttons whose command names none: theme names with our drawn
// fallbacks, and our own drawings of the domain tools.
void SetToolbarIcons();

}  // namespace shellcommands
