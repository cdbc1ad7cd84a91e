// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "platform/ui/projectpanes.h"
#include "results/ui/resultsview.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "view/ui/quantoraview.h"

void InstallExtensions() {
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
  // The drawing view above the results pane.
  CQuantoraView::InstallPaneMaker();
  // The results pane below the drawing, and the address table of printouts.
  CResultsView::Install();
}
