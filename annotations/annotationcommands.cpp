#include "annotations/annotationcommands.h"

#include "annotations/annotationtools.h"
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
