#include "annotations/ui/viewannotations.h"

#include "annotations/annotationcommands.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "document/quantoradoc.h"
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
  // The shape's part of Edit > Copy and Paste; a column tool that takes
  // these commands over calls the picker's Copy and Paste as well.
  const auto rule = [this](int id) {
    return
        [this, id](CCommandState& s) { CViewCommandRules::Update(id, m_view.CommandContext(), s); };
  };
  view.On(
      ViewCommand::Copy, [this] { m_picker.Copy(); }, rule(ViewCommand::Copy));
  view.On(
      ViewCommand::Paste, [this] { m_picker.Paste(); }, rule(ViewCommand::Paste));
}

CPaintManager* CViewAnnotations::Manager() {
  return m_view.GetDocument().GetActiveSpace()->GetPaintManager();
}

void InstallViewAnnotations() {
  static const bool installed = [] {
    CQuantoraView::AddInstaller([](CQuantoraView& view) { new CViewAnnotations(view); });
    return true;
  }();
  (void)installed;
}
