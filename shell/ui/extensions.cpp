// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "platform/ui/projectpanes.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "systemdialogs/ui/systemdialogs.h"

void InstallExtensions() {
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
  InstallAnnotations();
  CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] {
    LoadGallery();
    CPaintManager::ResetTool();
  });
  CStartUpController::SetHook(CStartUpController::Hook::GallerySave, [] { SaveGallery(); });
}
