#include "shell/ui/shellcommands.h"

#include <Qt>

#include "platform/commandregistry.h"
#include "platform/stringtable.h"

QUANTORA_STRINGS(shellcommands, {
                                    {2002, "OnDraw"},
                                    {2003, "Tools"},
                                    {2004, "Edit Point"},
                                    {2005, "Edit Grid Row"},
                                    {2006, "Zoom"},
                                    {2007, "Results"},
                                    {2008, "Toolbar"},
                                    {2009, "Columns"},
                                    {2010, "Dimlines"},
                                    {2011, "Paint"},
                                })

// The menus of the menu bar and their submenus; the commands name their
// places in them.
namespace {
const bool shellmenus_defined = CCommandRegistry::DefineMenus({
    {"File", "Menu", QT_TRANSLATE_NOOP("Menu", "&File"), 101},
    {"Edit", "Menu", QT_TRANSLATE_NOOP("Menu", "&Edit"), 102},
    {"Edit/Edit Room Corner", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit Room &Corner"), 203},
    {"Edit/Edit Perimeter", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit &Perimeter"), 204},
    {"Edit/Edit Grid Row", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit &Grid Row"), 205},
    {"Edit/Edit Panel", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit Pa&nel"), 206},
    {"View", "Menu", QT_TRANSLATE_NOOP("Menu", "&View"), 103},
    {"View/Toolbars", "Menu", QT_TRANSLATE_NOOP("Menu", "&Toolbars"), 101},
    {"View/Zoom", "Menu", QT_TRANSLATE_NOOP("Menu", "&Zoom"), 412},
    {"Tools", "Menu", QT_TRANSLATE_NOOP("Menu", "&Tools"), 104},
    {"Tools/Shape", "Menu", QT_TRANSLATE_NOOP("Menu", "&Shape"), 101},
    {"Tools/Shape/New", "Menu", QT_TRANSLATE_NOOP("Menu", "&New"), 101},
    {"Tools/Columns", "Menu", QT_TRANSLATE_NOOP("Menu", "&Columns"), 102},
    {"Tools/Columns/New", "Menu", QT_TRANSLATE_NOOP("Menu", "&New"), 101},
    {"Tools/Dimensions", "Menu", QT_TRANSLATE_NOOP("Menu", "&Dimensions"), 103},
    {"Tools/Dimensions/New", "Menu", QT_TRANSLATE_NOOP("Menu", "&New"), 101},
    {"Tools/Ceiling Grid", "Menu", QT_TRANSLATE_NOOP("Menu", "Ceiling &Grid"), 104},
    {"Tools/Create Legend", "Menu", QT_TRANSLATE_NOOP("Menu", "Create &Legend"), 105},
    {"Results", "Menu", QT_TRANSLATE_NOOP("Menu", "&Results"), 105},
    {"Paint", "Menu", QT_TRANSLATE_NOOP("Menu", "&Paint"), 106},
    {"Help", "Menu", QT_TRANSLATE_NOOP("Menu", "&Help"), 107},
});
}  // namespace

namespace shellcommands {

const std::vector<ToolBar>& ToolBars() {
  static const std::vector<ToolBar> bars = {
      {59392, 2008, true, Qt::TopToolBarArea, "mainToolBar", {kGraphicZoom, kTextZoom}},
      {58454, 2003, true, Qt::TopToolBarArea, "toolsToolBar", {}},
      {32793, 2004, true, Qt::LeftToolBarArea, "editPointToolBar", {}},
      {32796, 2006, true, Qt::LeftToolBarArea, "zoomToolBar", {}},
      {143, 2007, true, Qt::LeftToolBarArea, "resultsToolBar", {}},
      {32800, 2005, false, Qt::RightToolBarArea, "editGridRowToolBar", {}},
      {32803, 2009, true, Qt::RightToolBarArea, "columnsToolBar", {}},
      {32836, 2010, true, Qt::RightToolBarArea, "dimlinesToolBar", {}},
      {32787, 2002, true, Qt::RightToolBarArea, "onDrawToolBar", {}},
      {32799, 2011, true, Qt::TopToolBarArea, "paintToolBar", {}},
  };
  return bars;
}

}  // namespace shellcommands
