#pragma once
// The drawing view's side of annotations: the Paint menu commands with their
// update rules, the shape context menu and its commands, and what the view's
// mouse handlers and Edit > Copy and Paste hand to the manager of the active
// space. The view translates Qt events into model points and calls these.

#include <QString>
#include <vector>

#include "geometry/dpoint.h"

class CPaintManager;
class IPaintView;

// The Paint menu's commands are CommandId::Paint..., those of the shape
// context menu CommandId::Annotation... (platform/commandids.h).
class CAnnotationTools {
 public:
  struct Command {
    int id;
    QString text;
    int kind;  // the tool it arms; 0 for the gallery
  };
  // The Paint menu in order.
  static const std::vector<Command>& PaintMenu();
  // The kind a Paint command arms; 0 for any other id.
  static int KindOfCommand(int id);
  // The tool commands toggle their kind; FALSE for an id that is not one.
  static bool RunPaintCommand(int id);
  // Checked while the current tool is the command's kind.
  static bool IsPaintCommandChecked(int id);
  // The annotation switch is always on.
  static bool IsPaintCommandEnabled(int id);

  struct MenuItem {
    int id;  // 0 for a separator
    QString text;
    int weight;  // 1 to 3 for the line-weight items, shown as a drawn line
    bool enabled;
  };
  static std::vector<MenuItem> ContextMenu(const CPaintManager& manager);
  // A context command on the selected shape; Color asks the view's colour
  // dialog first. FALSE for an id that is not one.
  static bool RunContextCommand(int id, CPaintManager& manager, IPaintView& view);

  // ---- mouse -----------------------------------------------------------------
  // Before anything else the view does for a left press.
  static void LeftButtonDown(CPaintManager& manager, IPaintView& view);
  // TRUE when a tool was current and took the release.
  static bool LeftButtonUp(CPaintManager& manager, IPaintView& view, const CDPoint& point);
  // TRUE while a shape is drawn or dragged: the view does nothing else with
  // the move.
  static bool MouseMove(CPaintManager& manager, IPaintView& view, const CDPoint& point);
  // Reaches the manager only while a shape is being drawn.
  static void RightButtonUp(CPaintManager& manager, IPaintView& view, const CDPoint& point);
  enum class RightPress {
    kNotMine,   // the view goes on with its own rules
    kShowMenu,  // a shape is selected: the shape context menu, nothing else
    kNoMenu,    // a tool is current: no context menu at all
  };
  static RightPress RightButtonDown(const CPaintManager& manager);
  static void DoubleClick(CPaintManager& manager, IPaintView& view, const CDPoint& point);

  // ---- Edit > Copy and Paste ---------------------------------------------------
  static bool CanCopy(const CPaintManager& manager);
  static void Copy(CPaintManager& manager, IPaintView& view);
  static bool CanPaste();
  static void Paste(CPaintManager& manager, IPaintView& view);
};
