/*
 * Attaches annotation support to each drawing view. CViewAnnotations is a QObject child of the
 * view; it owns a CWidgetPaintView over the viewport and a CAnnotationPicker, which it hands to
 * the view's edit controller, and binds two command tables to the view. Paint tools toggle the
 * controller's annotation tool, shape commands go to CAnnotationTools with the active space's
 * paint manager, and Copy and Paste reach the picker only when the view does not handle them.
 * InstallViewAnnotations registers, once per process, the installer for new views and the maker of
 * the shape menu.
 */
#include "annotations/ui/viewannotations.h"

#include <QMenu>

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "view/ui/quantoraview.h"
#include "view/viewcommandrules.h"

namespace {
using Command = CCommandDefinition;
using V = CViewAnnotations;
}  // namespace

// The table is built on the first call and kept. The tools are placed in Paint and on the paint
// toolbar by their order numbers 101 to 108, so Polygon (107) comes before Text (108) although it
// is listed after it. The shape commands have no placement; they appear only in the context menu
// built in InstallViewAnnotations.
const TCommandTable<CViewAnnotations>& CViewAnnotations::Commands() {
  // clang-format off
  static const TCommandTable<CViewAnnotations> table({
      {Command{CommandId::PaintLine, "&Line", "Draw a line", "Line", nullptr, {}, true}
           .In("Paint", 101).In("toolbar/paintToolBar", 101),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintRect, "&Rectangle", "Draw a rectangle", "Rectangle", nullptr, {}, true}
           .In("Paint", 102).In("toolbar/paintToolBar", 102),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintRoundRect, "R&ound Rectangle", "Draw a rectangle with round corners", "Round Rectangle", nullptr, {}, true}
           .In("Paint", 103).In("toolbar/paintToolBar", 103),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintCircle, "&Circle", "Draw a circle from its centre", "Circle", nullptr, {}, true}
           .In("Paint", 104).In("toolbar/paintToolBar", 104),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintArrow, "&Arrow", "Draw an arrow", "Arrow", nullptr, {}, true}
           .In("Paint", 105).In("toolbar/paintToolBar", 105),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintDoubleArrow, "&Double Arrow", "Draw an arrow with two heads", "Double Arrow", nullptr, {}, true}
           .In("Paint", 106).In("toolbar/paintToolBar", 106),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintText, "&Text", "Write a text on the plan", "Text", nullptr, {}, true}
           .In("Paint", 108).In("toolbar/paintToolBar", 108),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintPolygon, "&Polygon", "Draw a line through several points; the right button ends it", "Polygon", nullptr, {}, true}
           .In("Paint", 107).In("toolbar/paintToolBar", 107),
       &V::RunTool, &V::ToolRule},
      {Command{CommandId::PaintGallery, "&Gallery ...", "Insert a shape kept in the gallery", "Gallery"}
           .In("Paint", 209),
       &V::OpenGallery},
      // The shape context menu.
      {Command{CommandId::AnnotationWeight1, "&1", "Thin line", "Line weight 1"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationWeight2, "&2", "Medium line", "Line weight 2"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationWeight3, "&3", "Thick line", "Line weight 3"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationMove, "&Move", "Move the shape with the mouse"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationMovePoint, "Move &point", "Move the polygon's point with the mouse"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationColor, "Co&lour", "Choose the shape's colour"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationChangeText, "Change &text", "Change the text"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationCopy, "&Copy", "Copy the shape"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationDelete, "&Delete", "Delete the shape"}, &V::RunShapeCommand, &V::ShapeRule},
      {Command{CommandId::AnnotationAddToGallery, "Add to &gallery", "Keep the shape in the gallery"}, &V::RunShapeCommand, &V::ShapeRule},
  });
  // clang-format on
  return table;
}

// Copy and Paste are defined with the view's commands.
const TCommandTable<CViewAnnotations>& CViewAnnotations::CopyPasteCommands() {
  // These rows carry only an id and their handlers, because Copy and Paste are defined elsewhere.
  static const TCommandTable<CViewAnnotations> table({
      {CommandId::Copy, &V::Copy, &V::ViewRule},
      {CommandId::Paste, &V::Paste, &V::ViewRule},
  });
  return table;
}

// Only the building of the table is needed here; the returned table is discarded.
void DefineAnnotationCommands() { CViewAnnotations::Commands(); }

CViewAnnotations::CViewAnnotations(CQuantoraView& view)
    : QObject(&view),
      m_view(view),
      m_paintView(view.viewport(), [&view] { return view.Viewport().LogicalToDeviceTransform(); }),
      m_picker(view.GetDocument(), m_paintView) {
  setObjectName(QStringLiteral("annotations"));
  // The controller keeps a pointer to m_picker, which lives as long as this object.
  view.Controller().SetAnnotationPicker(&m_picker);
  Commands().Bind(*this, view);
  // The column commands take Copy and Paste over and do the shapes' part
  // through the picker; without them these do it alone.
  CopyPasteCommands().Bind(*this, view, [&view](int id) { return !view.Handles(id); });
}

void CViewAnnotations::RunTool(int id) {
  // The view's edit controller gives up its tool at work first.
  const int kind = CAnnotationTools::KindOfCommand(id);
  // A kind of 0 means the id is not a tool, and nothing happens.
  if (kind != 0) m_view.Controller().ToggleAnnotationTool(kind);
}

void CViewAnnotations::ToolRule(int id, CCommandState& state) {
  // The enabled and checked states come from CAnnotationTools, not from this view.
  state.enabled = CAnnotationTools::IsPaintCommandEnabled(id);
  state.checked = CAnnotationTools::IsPaintCommandChecked(id);
}

void CViewAnnotations::OpenGallery() {
  RunGalleryDialog(m_view.GetDocument(), m_paintView, nullptr);
}

void CViewAnnotations::RunShapeCommand(int id) {
  CPaintManager* manager = Manager();
  // Does nothing when the active space has no paint manager or no shape is selected.
  if (manager && manager->HasSelection())
    CAnnotationTools::RunContextCommand(id, *manager, m_paintView);
}

void CViewAnnotations::ShapeRule(int id, CCommandState& state) {
  // A command starts disabled and takes the enabled state of the context menu item with the same
  // id, so the command and the menu agree. Ids missing from the menu stay disabled.
  state.enabled = false;
  CPaintManager* manager = Manager();
  if (!manager || !manager->HasSelection()) return;
  for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(*manager))
    if (item.id == id) state.enabled = item.enabled;
}

void CViewAnnotations::Copy() { m_picker.Copy(); }
void CViewAnnotations::Paste() { m_picker.Paste(); }

void CViewAnnotations::ViewRule(int id, CCommandState& state) {
  CViewCommandRules::Update(id, m_view.RuleContext(), state);
}

CPaintManager* CViewAnnotations::Manager() {
  // May return null; every caller here checks for that.
  return m_view.GetDocument().GetActiveSpace()->GetPaintManager();
}

void InstallViewAnnotations() {
  // The static's initializer runs once, so repeated calls do not register the installer or the
  // menu maker twice.
  static const bool installed = [] {
    // The object is a child of the view through its QObject(&view) base, so the view deletes it.
    CQuantoraView::AddInstaller([](CQuantoraView& view) { new CViewAnnotations(view); });
    // The shape menu shows the registry's actions of the context commands.
    CQuantoraView::SetAnnotationMenuMaker([](CQuantoraView& view, QWidget* parent) -> QMenu* {
      // No menu is made without a paint manager.
      CPaintManager* manager = view.GetDocument().GetActiveSpace()->GetPaintManager();
      if (!manager) return nullptr;
      CCommandRegistry& registry = CCommandRegistry::Instance();
      // The caller receives the menu, which is parented to `parent`.
      auto* menu = new QMenu(parent);
      menu->setObjectName(QStringLiteral("annotationMenu"));
      for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(*manager)) {
        if (item.id == 0) {
          menu->addSeparator();
        } else if (QAction* action = registry.Action(item.id)) {
          // The menu shows the registry's shared actions; QMenu::addAction does not take ownership
          // of them.
          menu->addAction(action);
        }
      }
      // Updates the state of the actions before the menu is shown.
      registry.UpdateActions(menu->actions());
      return menu;
    });
    return true;
  }();
  (void)installed;
}
