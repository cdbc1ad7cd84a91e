#include "annotations/annotationcommands.h"

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "platform/commandregistry.h"

void DefineAnnotationCommands() {
  static const bool defined = [] {
    CCommandRegistry::Define({
        {CAnnotationTools::kCmdLine, "&Line", "Draw a line", "Line", nullptr, {}, true},
        {CAnnotationTools::kCmdRect,
         "&Rectangle",
         "Draw a rectangle",
         "Rectangle",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdRoundRect,
         "R&ound Rectangle",
         "Draw a rectangle with round corners",
         "Round Rectangle",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdCircle,
         "&Circle",
         "Draw a circle from its centre",
         "Circle",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdArrow, "&Arrow", "Draw an arrow", "Arrow", nullptr, {}, true},
        {CAnnotationTools::kCmdDoubleArrow,
         "&Double Arrow",
         "Draw an arrow with two heads",
         "Double Arrow",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdText,
         "&Text",
         "Write a text on the plan",
         "Text",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdPolygon,
         "&Polygon",
         "Draw a line through several points; the right button ends it",
         "Polygon",
         nullptr,
         {},
         true},
        {CAnnotationTools::kCmdGallery, "&Gallery ...", "Insert a shape kept in the gallery",
         "Gallery"},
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
    return true;
  }();
  (void)defined;
}

void RegisterAnnotationCommands(CCommandTarget& target, std::function<void()> openGallery) {
  for (const CAnnotationTools::Command& command : CAnnotationTools::PaintMenu()) {
    const int id = command.id;
    if (id == CAnnotationTools::kCmdGallery) {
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
          state.enabled = false;
          if (!m || !m->HasSelection()) return;
          for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(*m))
            if (item.id == id) state.enabled = item.enabled;
        });
  }
}
