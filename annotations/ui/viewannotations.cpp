#include "annotations/ui/viewannotations.h"

#include <QMenu>

#include "annotations/annotationcommands.h"
#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "document/quantoradoc.h"
#include "platform/commandregistry.h"
#include "view/ui/quantoraview.h"
#include "view/viewcommandrules.h"

CViewAnnotations::CViewAnnotations(CQuantoraView& view)
    : QObject(&view),
      m_view(view),
      m_paintView(view.viewport(), [&view] { return view.Viewport().LogicalToDeviceTransform(); }),
      m_picker(view.GetDocument(), m_paintView) {
  setObjectName(QStringLiteral("annotations"));
  view.Controller().SetAnnotationPicker(&m_picker);
  RegisterAnnotationCommands(
      view, [this] { RunGalleryDialog(m_view.GetDocument(), m_paintView, nullptr); });
  RegisterAnnotationContextCommands(
      view, [this] { return Manager(); }, m_paintView);
  const auto rule = [this](int id) {
    return
        [this, id](CCommandState& s) { CViewCommandRules::Update(id, m_view.CommandContext(), s); };
  };
  // The column commands take Copy and Paste over and do the shapes' part
  // through the picker; without them these do it alone.
  if (!view.Handles(ViewCommand::Copy))
    view.On(
        ViewCommand::Copy, [this] { m_picker.Copy(); }, rule(ViewCommand::Copy));
  if (!view.Handles(ViewCommand::Paste))
    view.On(
        ViewCommand::Paste, [this] { m_picker.Paste(); }, rule(ViewCommand::Paste));
}

CPaintManager* CViewAnnotations::Manager() {
  return m_view.GetDocument().GetActiveSpace()->GetPaintManager();
}

void InstallViewAnnotations() {
  static const bool installed = [] {
    CQuantoraView::AddInstaller([](CQuantoraView& view) { new CViewAnnotations(view); });
    // The shape menu shows the registry's actions of the context commands.
    CQuantoraView::SetAnnotationMenuMaker([](CQuantoraView& view, QWidget* parent) -> QMenu* {
      CPaintManager* manager = view.GetDocument().GetActiveSpace()->GetPaintManager();
      if (!manager) return nullptr;
      CCommandRegistry& registry = CCommandRegistry::Instance();
      auto* menu = new QMenu(parent);
      menu->setObjectName(QStringLiteral("annotationMenu"));
      for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(*manager)) {
        if (item.id == 0) {
          menu->addSeparator();
        } else if (QAction* action = registry.Action(item.id)) {
          menu->addAction(action);
        }
      }
      registry.UpdateActions(menu->actions());
      return menu;
    });
    return true;
  }();
  (void)installed;
}
