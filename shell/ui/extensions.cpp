// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "platform/ui/projectpanes.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/ui/propertysheet.h"
#include "settings/ui/optionsheet.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "shell/ui/wheelwnd.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"

void InstallExtensions() {
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
  CQuantoraView::InstallPaneMaker();
  // Rooms, corners, columns and DXF import in every drawing view.
  RegisterRoomCommands();
  CQuantoraView::SetAutoScrollStarter(
      [](QAbstractScrollArea* view) { return CWheelWnd::StartAutoScroll(view); });
  // The first start after an installation: the language and cost pages.
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, [] {
    IMainFrame* frame = IMainFrame::Get();
    CreateFirstStartWizard(frame ? frame->Window() : nullptr)->exec();
  });
}
