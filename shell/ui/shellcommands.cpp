/*
 * Declares the menu bar's menus, the toolbars and the main window's three command tables, all as
 * static data. Each command names its menu path and any toolbar place through In(). A toolbar's
 * buttons are the commands placed at "toolbar/" followed by its object name, and its title comes
 * from the string table here by id. The toolbar rows of FrameCommands use the same ids as
 * ToolBars(), and all ten of them share one toggle handler and one state reader. The tables are
 * function-local statics, built once on the first call, which the constant at the end of the file
 * forces at load.
 */
#include "shell/ui/shellcommands.h"

#include <QKeySequence>
#include <Qt>

#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/stringtable.h"
#include "shell/ui/mainframe.h"

// Titles of the toolbars, picked by the titleId of each ToolBars() row: mainToolBar carries 2008
// and so shows "Toolbar", and onDrawToolBar carries 2002 and shows "OnDraw". A new toolbar needs
// an entry here under the id its row names.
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
// Each row gives a slash-separated path, a translation context, the text with its mnemonic, and a
// number. A nested path such as "Edit/Edit Grid Row" sits under the "Edit" entry, and the paths
// that commands pass to In(), such as "File" or "View/Toolbars", name these entries. The result is
// kept in a namespace-scope constant, so the call runs during this file's static initialization.
const bool shellmenus_defined = CCommandRegistry::DefineMenus({
    {"File", "Menu", QT_TRANSLATE_NOOP("Menu", "&File"), 101},
    {"Edit", "Menu", QT_TRANSLATE_NOOP("Menu", "&Edit"), 102},
    {"Edit/Edit Room Corner", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit R&oom Corner"), 203},
    {"Edit/Edit Perimeter", "Menu", QT_TRANSLATE_NOOP("Menu", "Edit Peri&meter"), 204},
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

// Built once on the first call and returned by reference, so callers may keep the reference. Only
// editGridRowToolBar starts hidden, and only mainToolBar holds zoom boxes, the graphic and text
// zoom. The columns, dimlines and paint toolbars carry feature bits 1, 2 and 0x20, while the rest
// keep the default 0 and need no feature. The object name must equal the path after "toolbar/"
// that commands give In(): mainToolBar does, and New, Open, Save, About and Help Topics are placed
// there.
const std::vector<ToolBar>& ToolBars() {
  // clang-format off
  static const std::vector<ToolBar> bars = {
      {CommandId::ToolBarMain, 2008, true, Qt::TopToolBarArea, "mainToolBar", {CommandId::GraphicZoom, CommandId::TextZoom}},
      {CommandId::ToolBarTools, 2003, true, Qt::TopToolBarArea, "toolsToolBar", {}},
      {CommandId::ToolBarEditPoint, 2004, true, Qt::LeftToolBarArea, "editPointToolBar", {}},
      {CommandId::ToolBarZoom, 2006, true, Qt::LeftToolBarArea, "zoomToolBar", {}},
      {CommandId::ToolBarResults, 2007, true, Qt::LeftToolBarArea, "resultsToolBar", {}},
      {CommandId::ToolBarEditGridRow, 2005, false, Qt::RightToolBarArea, "editGridRowToolBar", {}},
      {CommandId::ToolBarColumns, 2009, true, Qt::RightToolBarArea, "columnsToolBar", {}, 1},
      {CommandId::ToolBarDimLines, 2010, true, Qt::RightToolBarArea, "dimlinesToolBar", {}, 2},
      {CommandId::ToolBarOnDraw, 2002, true, Qt::RightToolBarArea, "onDrawToolBar", {}},
      {CommandId::ToolBarPaint, 2011, true, Qt::TopToolBarArea, "paintToolBar", {}, 0x20},
  };
  // clang-format on
  return bars;
}

}  // namespace shellcommands

// The commands of the application, the main window and the projects, run by
// the main window.
namespace {
using K = QKeySequence;
using Command = CCommandDefinition;
}  // namespace

// Built once and returned by reference. Each row holds a command definition with its placements,
// its handler and, for some rows, a state reader. The four recent-file rows differ only in id,
// label and place, and they share OnRecentFile and RecentFileState. Help Topics and Help both run
// OnHelp, but only Help is bound to F1 and only Help Topics is a mainToolBar button. Commands
// given a standard QKeySequence key, such as K::New, take the platform's usual shortcut for it.
const TCommandTable<CMainFrame>& CMainFrame::ApplicationCommands() {
  // clang-format off
  static const TCommandTable<CMainFrame> table({
      {Command{CommandId::FileNew, "&New", "Create a new project", "New", "document-new|:/icons/new.svg", {}, false, K::New}
         .In("File", 101).In("toolbar/mainToolBar", 101),
       &CMainFrame::OnFileNew},
      {Command{CommandId::FileOpen, "&Open...", "Open an existing project", "Open", "document-open|:/icons/open.svg", {}, false, K::Open}
         .In("File", 102).In("toolbar/mainToolBar", 102),
       &CMainFrame::OnFileOpen},
      {Command{CommandId::RecentFile1, "&1", "Open this project", nullptr}
         .In("File", 310),
       &CMainFrame::OnRecentFile, &CMainFrame::RecentFileState},
      {Command{CommandId::RecentFile2, "&2", "Open this project", nullptr}
         .In("File", 311),
       &CMainFrame::OnRecentFile, &CMainFrame::RecentFileState},
      {Command{CommandId::RecentFile3, "&3", "Open this project", nullptr}
         .In("File", 312),
       &CMainFrame::OnRecentFile, &CMainFrame::RecentFileState},
      {Command{CommandId::RecentFile4, "&4", "Open this project", nullptr}
         .In("File", 313),
       &CMainFrame::OnRecentFile, &CMainFrame::RecentFileState},
      // Defined by printing, with the drawing view.
      {CommandId::PrintSetup, &CMainFrame::OnPrintSetup},
      {Command{CommandId::AppExit, "E&xit", "Quit the application; prompts to save projects", "Exit", "application-exit", {}, false, K::Quit}
         .In("File", 414),
       &CMainFrame::OnAppExit},
      {Command{CommandId::About, "&About Ceiling Quantora from Korvandel...", "Display program information, version number and copyright", "About", "help-about|:/icons/about.svg"}
         .In("Help", 204).In("toolbar/mainToolBar", 611),
       &CMainFrame::OnAbout},
      {Command{CommandId::HelpTopics, "Help &Topics", "List Help topics", "Help Topics", "help-contents|:/icons/help.svg"}
         .In("Help", 101).In("toolbar/mainToolBar", 612),
       &CMainFrame::OnHelp},
      {Command{CommandId::Help, "&Help", "Display help for the current task or command", "Help", nullptr, {K(Qt::Key_F1)}}
         .In("Help", 102),
       &CMainFrame::OnHelp},
  });
  // clang-format on
  return table;
}

// The ten toolbar rows use the ids of the ToolBars() rows and share OnToggleToolBar and
// ToolBarState. Next Pane and Previous Pane have no In() place and are bound to F6 and Shift+F6;
// both run OnSwitchPane and read HasWindowState. ContextHelp gets no handler, only NeverEnabled as
// its state reader.
const TCommandTable<CMainFrame>& CMainFrame::FrameCommands() {
  // clang-format off
  static const TCommandTable<CMainFrame> table({
      {Command{CommandId::ToolBarMain, "&Toolbar", "Show or hide the toolbar", "Toolbar", nullptr, {}, true}
         .In("View/Toolbars", 101),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarOnDraw, "&OnDraw", "Show or hide the OnDraw toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 102),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarTools, "Too&ls", "Show or hide the Tools toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 103),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarEditPoint, "&Edit Point", "Show or hide the Edit Point toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 104),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarEditGridRow, "Edit &Grid Row", "Show or hide the Edit Grid Row toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 105),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarZoom, "&Zoom", "Show or hide the Zoom toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 106),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarResults, "&Results", "Show or hide the Results toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 107),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarColumns, "&Columns", "Show or hide the Columns toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 108),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarDimLines, "&Dimlines", "Show or hide the Dimlines toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 109),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::ToolBarPaint, "&Paint", "Show or hide the Paint toolbar", nullptr, nullptr, {}, true}
         .In("View/Toolbars", 110),
       &CMainFrame::OnToggleToolBar, &CMainFrame::ToolBarState},
      {Command{CommandId::StatusBar, "&Status Bar", "Show or hide the status bar", "Status Bar", nullptr, {}, true}
         .In("View", 102),
       &CMainFrame::OnToggleStatusBar, &CMainFrame::StatusBarState},
      {Command{CommandId::NextPane, "Ne&xt Pane", "Switch to the next window pane", "Next Pane", nullptr, {K(Qt::Key_F6)}},
       &CMainFrame::OnSwitchPane, &CMainFrame::HasWindowState},
      {Command{CommandId::PrevPane, "Pre&vious Pane", "Switch back to the previous window pane", "Previous Pane", nullptr, {K(Qt::SHIFT | Qt::Key_F6)}},
       &CMainFrame::OnSwitchPane, &CMainFrame::HasWindowState},
      {CommandId::ContextHelp, nullptr, &CMainFrame::NeverEnabled},
  });
  // clang-format on
  return table;
}

// Close, Save and Save As for the active project, each with its platform standard shortcut. Of
// these three, only Save also appears as a mainToolBar button.
const TCommandTable<CMainFrame>& CMainFrame::DocumentCommands() {
  // clang-format off
  static const TCommandTable<CMainFrame> table({
      {Command{CommandId::FileClose, "&Close", "Close the active project", "Close", "window-close", {}, false, K::Close}
         .In("File", 103),
       &CMainFrame::OnFileClose},
      {Command{CommandId::FileSave, "&Save", "Save the active project", "Save", "document-save|:/icons/save.svg", {}, false, K::Save}
         .In("File", 104).In("toolbar/mainToolBar", 103),
       &CMainFrame::OnFileSave},
      {Command{CommandId::FileSaveAs, "Save &As...", "Save the active project with a new name", "Save As", "document-save-as", {}, false, K::SaveAs}
         .In("File", 105),
       &CMainFrame::OnFileSaveAs},
  });
  // clang-format on
  return table;
}

namespace {
// Defined when the program loads, before the menus are made.
const bool kShellCommandsDefined = !CMainFrame::ApplicationCommands().Rows().empty() &&
                                   !CMainFrame::FrameCommands().Rows().empty() &&
                                   !CMainFrame::DocumentCommands().Rows().empty();
}  // namespace
