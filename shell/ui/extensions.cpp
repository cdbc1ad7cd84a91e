// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "platform/ui/projectpanes.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "view/ui/quantoraview.h"

void InstallExtensions() {
  // The upper pane of a project window is the drawing view.
  CQuantoraView::InstallPaneMaker();
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
}
