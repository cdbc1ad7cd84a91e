/*
 * Opens the guide specification. RunGuideSpecification shows either the warning or the dialog,
 * chosen by the active system's edge-detail code. RunGuideSpecCommand first makes sure an active
 * system with a grid exists; otherwise it sets a request and starts the room or grid command
 * through the hooks. That request is a dynamic property on the view, set by SetGuideSpecRequest
 * and read and removed once by TakeGuideSpecRequest.
 */
#include "results/ui/guidespecification.h"

#include <QDialog>
#include <QObject>
#include <QVariant>

#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "results/ui/dlgceilingreport.h"

namespace {

constexpr int kNoActiveSystem = 153;
constexpr char kRequestProperty[] = "guideSpecRequest";

}  // namespace

QUANTORA_STRINGS(
    guidespecification,
    {{kNoActiveSystem,
      "There is no active ceiling system. Double-click in the room shape you want to activate."}})

int RunGuideSpecification(QWidget* parent, CQuantoraDoc* document) {
  if (!document || !document->GetActiveGridSystem()) return QDialog::Rejected;
  // The session is only used to read the edge-detail code; Open is never called on it.
  CGuideSpecSession probe(document);
  if (CGuideSpecSession::HasNoGuideSpecText(probe.ActiveEdgeDetailCode())) {
    CDlgCeilingReportWarning warning(parent);
    warning.exec();
    return QDialog::Rejected;
  }
  CDlgCeilingReport dialog(document, parent);
  return dialog.exec();
}

void RunGuideSpecCommand(QWidget* parent, CQuantoraDoc* document,
                         const CGuideSpecCommandHooks& hooks) {
  if (!document) return;
  // Hooks may be left empty; an empty one is skipped.
  const auto call = [](const std::function<void()>& f) {
    if (f) f();
  };
  const int count = document->GetGridSystemCount();
  // With exactly one system it is activated. With none, control reaches the empty-space branch
  // below; with several and none active, the message is shown.
  if (!document->GetActiveGridSystem() && count == 1) document->ActivateFirstGridSystem();
  if (!document->GetActiveGridSystem() && count > 1) {
    ShowMessage(kNoActiveSystem, IUserInterface::Ok);
    return;
  }
  if (!document->GetActiveGridSystem()) {
    // An empty space outside area-only mode: the room comes first; the
    // "Grid & Panels" dialog opens the guide specification after it.
    if (!document->IsAreaOnly()) {
      call(hooks.setGuideSpecRequest);
      call(hooks.runAreaCommand);
      call(hooks.repaint);
      document->SetModifiedAndUpdate();
    }
    // Nothing to show without a ceiling system.
    return;
  }
  if (document->GetActiveGridSystem()->GetSettings().HasGrid()) {
    // The dialog's result is not used; the repaint and modified update follow either way.
    if (hooks.runDialog) {
      hooks.runDialog(parent, document);
    } else {
      RunGuideSpecification(parent, document);
    }
  } else {
    // The request is set before the grid command starts, so the dialog that command opens finds
    // it.
    call(hooks.setGuideSpecRequest);
    call(hooks.runNewGridCommand);
  }
  call(hooks.repaint);
  document->SetModifiedAndUpdate();
}

void SetGuideSpecRequest(QObject* view) {
  if (view) view->setProperty(kRequestProperty, 1);
}

int TakeGuideSpecRequest(QObject* view) {
  if (!view) return 0;
  const int request = view->property(kRequestProperty).toInt();
  // Setting an invalid QVariant removes the property, so a second take returns 0.
  view->setProperty(kRequestProperty, QVariant());
  return request;
}
