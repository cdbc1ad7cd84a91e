/*
 * Declares the annotation commands in the program's command registry and binds handlers to them on
 * a command target. The drawing tools and Gallery are given places in the Paint menu and the paint
 * toolbar. The shape context menu commands get only their texts. The Paint menu handlers forward
 * to the static functions of CAnnotationTools. The context handlers look up the paint manager each
 * time they run or update, and act on its selected shape.
 */
#include "annotations/annotationcommands.h"

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "platform/commandregistry.h"

namespace {
using Command = CCommandDefinition;
}

void DefineAnnotationCommands() {
  // The static initialiser runs the registration exactly once, even across threads, so later calls
  // do nothing.
  static const bool defined = [] {
    // Each place a command takes gets a number through In. Polygon carries 107 and Text 108 in
    // both places, which is the reverse of their order in this list.
    CCommandRegistry::Define({
        Command{CAnnotationTools::kCmdLine, "&Line", "Draw a line", "Line", nullptr, {}, true}
            .In("Paint", 101)
            .In("toolbar/paintToolBar", 101),
        Command{CAnnotationTools::kCmdRect,
                "&Rectangle",
                "Draw a rectangle",
                "Rectangle",
                nullptr,
                {},
                true}
            .In("Paint", 102)
            .In("toolbar/paintToolBar", 102),
        Command{CAnnotationTools::kCmdRoundRect,
                "R&ound Rectangle",
                "Draw a rectangle with round corners",
                "Round Rectangle",
                nullptr,
                {},
                true}
            .In("Paint", 103)
            .In("toolbar/paintToolBar", 103),
        Command{CAnnotationTools::kCmdCircle,
                "&Circle",
                "Draw a circle from its centre",
                "Circle",
                nullptr,
                {},
                true}
            .In("Paint", 104)
            .In("toolbar/paintToolBar", 104),
        Command{CAnnotationTools::kCmdArrow, "&Arrow", "Draw an arrow", "Arrow", nullptr, {}, true}
            .In("Paint", 105)
            .In("toolbar/paintToolBar", 105),
        Command{CAnnotationTools::kCmdDoubleArrow,
                "&Double Arrow",
                "Draw an arrow with two heads",
                "Double Arrow",
                nullptr,
                {},
                true}
            .In("Paint", 106)
            .In("toolbar/paintToolBar", 106),
        Command{CAnnotationTools::kCmdText,
                "&Text",
                "Write a text on the plan",
                "Text",
                nullptr,
                {},
                true}
            .In("Paint", 108)
            .In("toolbar/paintToolBar", 108),
        Command{CAnnotationTools::kCmdPolygon,
                "&Polygon",
                "Draw a line through several points; the right button ends it",
                "Polygon",
                nullptr,
                {},
                true}
            .In("Paint", 107)
            .In("toolbar/paintToolBar", 107),
        Command{CAnnotationTools::kCmdGallery, "&Gallery ...", "Insert a shape kept in the gallery",
                "Gallery"}
            .In("Paint", 209),
        // The shape context menu.
        {CAnnotationTools::kCmdWeight1, "&1", "Thin line", "Line weight 1"},
        {CAnnotationTools::kCmdWeight2, "&2", "Medium line", "Line weight 2"},
        {CAnnotationTools::kCmdWeight3, "&3", "Thick line", "Line weight 3"},
        {CAnnotationTools::kCmdMove, "Move", "Move the shape with the mouse"},
        {CAnnotationTools::kCmdMovePoint, "Move point", "Move the polygon's point with the mouse"},
        {CAnnotationTools::kCmdColor, "Colour", "Choose the shape's colour"},
        {CAnnotationTools::kCmdChangeText, "Change text", "Change the text"},
        {CAnnotationTools::kCmdCopy, "Copy", "Copy the shape"},
        {CAnnotationTools::kCmdDelete, "Delete", "Delete the shape"},
        {CAnnotationTools::kCmdAddToGallery, "Add to gallery", "Keep the shape in the gallery"},
    });
    // The value exists only so the static has an initialiser.
    return true;
  }();
  (void)defined;
}

void RegisterAnnotationCommands(CCommandTarget& target, std::function<void()> openGallery) {
  // The commands come from PaintMenu. Gallery gets a handler without an update rule, and each
  // other command runs through RunPaintCommand. Those commands take their enabled and checked
  // state from CAnnotationTools at every update.
  for (const CAnnotationTools::Command& command : CAnnotationTools::PaintMenu()) {
    const int id = command.id;
    if (id == CAnnotationTools::kCmdGallery) {
      // openGallery is copied into the handler, and an empty function makes Gallery do nothing.
      target.On(id, [openGallery] {
        if (openGallery) openGallery();
      });
      continue;
    }
    target.On(
        id, [id] { CAnnotationTools::RunPaintCommand(id); },
        [id](CCommandState& state) {
          state.enabled = CAnnotationTools::IsPaintCommandEnabled(id);
          state.checked = CAnnotationTools::IsPaintCommandChecked(id);
        });
  }
}

void RegisterAnnotationContextCommands(CCommandTarget& target,
                                       std::function<CPaintManager*()> manager, IPaintView& view) {
  // The ids are listed here separately from ContextMenu. An id that ContextMenu does not return
  // stays disabled.
  for (int id :
       {CAnnotationTools::kCmdWeight1, CAnnotationTools::kCmdWeight2, CAnnotationTools::kCmdWeight3,
        CAnnotationTools::kCmdMove, CAnnotationTools::kCmdMovePoint, CAnnotationTools::kCmdColor,
        CAnnotationTools::kCmdChangeText, CAnnotationTools::kCmdCopy, CAnnotationTools::kCmdDelete,
        CAnnotationTools::kCmdAddToGallery}) {
    target.On(
        id,
        [id, manager, &view] {
          CPaintManager* m = manager();
          if (m && m->HasSelection()) CAnnotationTools::RunContextCommand(id, *m, view);
        },
        [id, manager](CCommandState& state) {
          CPaintManager* m = manager();
          // The state starts disabled and takes `enabled` from the matching context menu item.
          // Without a manager or a selection, it stays disabled.
          state.enabled = false;
          if (!m || !m->HasSelection()) return;
          for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(*m))
            if (item.id == id) state.enabled = item.enabled;
        });
  }
}
