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

namespace {
using K = QKeySequence;
}

// The commands of the main window and the application.
QUANTORA_COMMANDS(shellcommands, {
    {57600, "&New", "Create a new project", "New", "document-new|:/icons/new.svg", {},
     false, K::New},
    {57601, "&Open...", "Open an existing project", "Open", "document-open|:/icons/open.svg",
     {}, false, K::Open},
    {57602, "&Close", "Close the active project", "Close", "window-close", {}, false,
     K::Close},
    {57603, "&Save", "Save the active project", "Save", "document-save|:/icons/save.svg", {},
     false, K::Save},
    {57604, "Save &As...", "Save the active project with a new name", "Save As",
     "document-save-as", {}, false, K::SaveAs},
    {57606, "P&rint Setup...", "Change the printer and printing options", "Print Setup",
     "document-print-setup"},
    {57616, "&1", "Open this project", nullptr},
    {57617, "&2", "Open this project", nullptr},
    {57618, "&3", "Open this project", nullptr},
    {57619, "&4", "Open this project", nullptr},
    {57665, "E&xit", "Quit the application; prompts to save projects", "Exit",
     "application-exit", {}, false, K::Quit},
    {59392, "&Toolbar", "Show or hide the toolbar", "Toolbar", nullptr, {}, true},
    {59393, "&Status Bar", "Show or hide the status bar", "Status Bar", nullptr, {}, true},
    {32787, "&OnDraw", "Show or hide the OnDraw toolbar", nullptr, nullptr, {}, true},
    {58454, "T&ools", "Show or hide the Tools toolbar", nullptr, nullptr, {}, true},
    {32793, "&Edit Point", "Show or hide the Edit Point toolbar", nullptr, nullptr, {}, true},
    {32800, "Edit &Grid Row", "Show or hide the Edit Grid Row toolbar", nullptr, nullptr, {},
     true},
    {32796, "&Zoom", "Show or hide the Zoom toolbar", nullptr, nullptr, {}, true},
    {143, "&Results", "Show or hide the Results toolbar", nullptr, nullptr, {}, true},
    {32803, "&Columns", "Show or hide the Columns toolbar", nullptr, nullptr, {}, true},
    {32836, "&Dimlines", "Show or hide the Dimlines toolbar", nullptr, nullptr, {}, true},
    {32799, "&Paint", "Show or hide the Paint toolbar", nullptr, nullptr, {}, true},
    {57664, "&About Ceiling Quantora from Korvandel ...",
     "Display program information, version number and copyright", "About",
     "help-about|:/icons/about.svg"},
    {57666, "&Help Topics", "List Help topics", "Help Topics", "help-contents|:/icons/help.svg"},
    {57670, "&Help", "Display help for current task or command", "Help", nullptr,
     {K(Qt::Key_F1)}},
    {57680, "Ne&xt Pane", "Switch to the next window pane", "Next Pane", nullptr,
     {K(Qt::Key_F6)}},
    {57681, "Pre&vious Pane", "Switch back to the previous window pane", "Previous Pane",
     nullptr, {K(Qt::SHIFT | Qt::Key_F6)}},
})

namespace shellcommands {

namespace {

MenuItem C(int id) { return MenuItem{id, nullptr, {}}; }
MenuItem Sep() { return MenuItem{}; }
MenuItem Sub(const char* text, std::vector<MenuItem> children) {
  return MenuItem{0, text, std::move(children)};
}

}  // namespace

const std::vector<MenuItem>& MenuBar() {
  static const std::vector<MenuItem> bar = {
      Sub(QT_TRANSLATE_NOOP("Menu", "&File"),
          {C(57600), C(57601), C(57602), C(57603), C(57604), Sep(), C(57607), C(57609), C(57605),
           C(57606), Sep(), C(57616), C(57617), C(57618), C(57619), Sep(), C(57665)}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&Edit"),
          {C(57643), C(57644), Sep(),
           Sub(QT_TRANSLATE_NOOP("Menu", "Edit Room &Corner"),
               {C(130), C(32818), C(131), C(132), C(133), Sep(), C(32817)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "Edit &Perimeter"), {C(32806)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "Edit &Grid Row"), {C(32801)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "Edit Pa&nel"), {C(32811)}), Sep(), C(57635), C(57634),
           C(57637), Sep(), C(134)}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&View"),
          {Sub(QT_TRANSLATE_NOOP("Menu", "&Toolbars"),
               {C(59392), C(32787), C(58454), C(32793), C(32800), C(32796), C(143), C(32803),
                C(32836), C(32799)}),
           C(59393), Sep(), C(32810), Sep(), C(57654), C(57655), C(57656), C(57657), C(57658),
           C(57661), C(57659), C(57660), Sep(),
           Sub(QT_TRANSLATE_NOOP("Menu", "&Zoom"),
               {C(58449), C(58453), C(58450), C(58451), C(58452), Sep(), C(32845), C(32846),
                C(32847)})}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&Tools"),
          {Sub(QT_TRANSLATE_NOOP("Menu", "&Shape"),
               {Sub(QT_TRANSLATE_NOOP("Menu", "&New"), {C(32808), C(32784), C(32779)}), C(32778),
                Sep(), C(32913), C(32914)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "&Columns"),
               {Sub(QT_TRANSLATE_NOOP("Menu", "&New"), {C(32789), C(32790), C(32791)}), C(32792),
                C(32809), C(32795), C(32851), Sep(), C(57635), C(57634), C(57637)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "&Dimensions"),
               {Sub(QT_TRANSLATE_NOOP("Menu", "&New"), {C(32825), C(32827), C(32829)}), C(32837),
                C(32838), C(32831), C(32835), C(32833)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "Ceiling &Grid"), {C(32781), C(32783)}),
           Sub(QT_TRANSLATE_NOOP("Menu", "Create &Legend"),
               {C(32841), Sep(), C(32842), C(32843), Sep(), C(32844)}),
           Sep(), C(32782), C(32865), C(32848), C(32775), C(32776), C(18504), Sep(), C(32802),
           C(32853), C(32915)}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&Results"),
          {C(32812), C(32927), C(32814), C(32815), Sep(), C(32816)}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&Paint"),
          {C(32854), C(32855), C(32856), C(32857), C(32861), C(32862), C(32866), C(32863), Sep(),
           C(32864)}),
      Sub(QT_TRANSLATE_NOOP("Menu", "&Help"), {C(57666), C(57670), Sep(), C(18503), C(57664)}),
  };
  return bar;
}

const std::vector<ToolBar>& ToolBars() {
  static const std::vector<ToolBar> bars = {
      {59392, 2008, true, Qt::TopToolBarArea,
       {57600, 57601, 57603, 57607, 0, 57643, 57644, 0, 32775, 0, 32782, 32865, 0, 32776, 0,
        57664, 57666, 18503, 0, kGraphicZoom, kTextZoom},
       "mainToolBar"},
      {58454, 2003, true, Qt::TopToolBarArea,
       {32808, 32784, 32779, 32778, 32781, 32783, 134}, "toolsToolBar"},
      {32793, 2004, true, Qt::LeftToolBarArea, {130, 32818, 131, 132, 133}, "editPointToolBar"},
      {32796, 2006, true, Qt::LeftToolBarArea, {58449, 58453, 58450, 58451, 58452},
       "zoomToolBar"},
      {143, 2007, true, Qt::LeftToolBarArea, {32810, 0, 32812, 32927, 32814, 32815, 0, 32816},
       "resultsToolBar"},
      {32800, 2005, false, Qt::RightToolBarArea, {32801}, "editGridRowToolBar"},
      {32803, 2009, true, Qt::RightToolBarArea, {32789, 32790, 32791, 32792, 32809, 32795},
       "columnsToolBar"},
      {32836, 2010, true, Qt::RightToolBarArea, {32825, 32827, 32829, 32838, 32831, 32833},
       "dimlinesToolBar"},
      {32787, 2002, true, Qt::RightToolBarArea,
       {57654, 57655, 57656, 57657, 57658, 57661, 57659, 57660}, "onDrawToolBar"},
      {32799, 2011, true, Qt::TopToolBarArea,
       {32854, 32855, 32856, 32857, 32861, 32862, 32866, 32863}, "paintToolBar"},
  };
  return bars;
}

void SetToolbarIcons() {
  struct Entry {
    int id;
    const char* icon;
  };
  static const Entry entries[] = {
      {57607, "document-print|:/icons/print.svg"},
      {57643, "edit-undo|:/icons/undo.svg"},
      {57644, "edit-redo|:/icons/redo.svg"},
      {57609, "document-print-preview"},
      {57635, "edit-cut"},
      {57634, "edit-copy"},
      {57637, "edit-paste"},
      {58449, ":/icons/zoom-center.svg"},
      {58453, "zoom-fit-best|:/icons/zoom-fit.svg"},
      {58450, "zoom-in|:/icons/zoom-in.svg"},
      {58451, "zoom-out|:/icons/zoom-out.svg"},
      {58452, ":/icons/zoom-region.svg"},
      {32775, ":/icons/guide-spec.svg"},
      {32782, ":/icons/ceiling-items.svg"},
      {32865, ":/icons/predefined.svg"},
      {32776, ":/icons/acoustic.svg"},
      {18503, ":/icons/web.svg"},
      {32808, ":/icons/area.svg"},
      {32784, ":/icons/room-rect.svg"},
      {32779, ":/icons/room-polygon.svg"},
      {32778, ":/icons/room-delete.svg"},
      {32781, ":/icons/grid-new.svg"},
      {32783, ":/icons/grid-edit.svg"},
      {134, ":/icons/step.svg"},
      {130, ":/icons/point-move.svg"},
      {32818, ":/icons/point-insert.svg"},
      {131, ":/icons/point-remove.svg"},
      {132, ":/icons/dim-parallel.svg"},
      {133, ":/icons/dim-remove.svg"},
      {32801, ":/icons/grid-row.svg"},
      {32810, ":/icons/results-view.svg"},
      {32812, ":/icons/results-detailed.svg"},
      {32927, ":/icons/results-overhead.svg"},
      {32814, ":/icons/results-waste.svg"},
      {32815, ":/icons/results-order.svg"},
      {32816, ":/icons/results-global.svg"},
      {32789, ":/icons/column-rect.svg"},
      {32790, ":/icons/column-round.svg"},
      {32791, ":/icons/column-polygon.svg"},
      {32792, ":/icons/column-move.svg"},
      {32809, ":/icons/column-rotate.svg"},
      {32795, ":/icons/column-delete.svg"},
      {32825, ":/icons/dim-horizontal.svg"},
      {32827, ":/icons/dim-vertical.svg"},
      {32829, ":/icons/dim-slant.svg"},
      {32838, ":/icons/dim-move.svg"},
      {32831, ":/icons/dim-delete.svg"},
      {32833, ":/icons/dim-properties.svg"},
      {57654, ":/icons/draw-shape.svg"},
      {57655, ":/icons/draw-secondary.svg"},
      {57656, ":/icons/draw-main.svg"},
      {57657, ":/icons/draw-long.svg"},
      {57658, ":/icons/draw-short.svg"},
      {57661, ":/icons/draw-cells.svg"},
      {57659, ":/icons/draw-dimensions.svg"},
      {57660, ":/icons/draw-hangers.svg"},
  };
  CCommandRegistry& registry = CCommandRegistry::Instance();
  for (const Entry& e : entries) registry.SetFallbackIcon(e.id, QString::fromLatin1(e.icon));
}

}  // namespace shellcommands
