// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "ceiling/gridsystem.h"
#include "online/ui/onlinecommands.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/ui/projectpanes.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"

void InstallExtensions() {
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryStart, [] {
    onlinecommands::StartUsageHistory();
    CGridSystem::SetHistoryRecorder([](const QString& record, bool monthly) {
      online::ApplicationUsageHistory().AddRecord(record, monthly);
    });
  });
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryEnd,
                              [] { onlinecommands::EndUsageHistory(); });
}
