// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "document/ui/projectdetailspage.h"
#include "online/ui/onlinecommands.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/ui/projectpanes.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"
#include "results/ui/guidespecification.h"
#include "results/ui/resultsview.h"
#include "settings/ui/optionsheet.h"
#include "shell/quantoraapp.h"
#include "shell/ui/helpcommands.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "shell/ui/wheelwnd.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/viewcommandrules.h"

namespace {

QWidget* MainWindow() {
  IMainFrame* frame = IMainFrame::Get();
  return frame ? frame->Window() : nullptr;
}

// Tools > Guide spec of the drawing view, and the guide spec that the
// "Grid & Panels" dialog opens after applying its choice.
void InstallGuideSpecification() {
  CDlgGridModel::SetGuideSpecRunner(
      [](CQuantoraDoc& doc) { RunGuideSpecification(MainWindow(), &doc); });
  CQuantoraView::AddInstaller([](CQuantoraView& view) {
    view.On(
        ViewCommand::GuideSpec,
        [&view] {
          CGuideSpecCommandHooks hooks;
          hooks.setGuideSpecRequest = [&view] { SetGuideSpecRequest(&view); };
          hooks.runAreaCommand = [&view] { view.Execute(ViewCommand::ShapeArea); };
          hooks.runNewGridCommand = [&view] {
            int request = TakeGuideSpecRequest(&view);
            CGridCommands::OnGridNew(view.GetDocument(), &request);
          };
          hooks.repaint = [&view] { view.Repaint(); };
          RunGuideSpecCommand(MainWindow(), &view.GetDocument(), hooks);
        },
        [&view](CCommandState& s) {
          CViewCommandRules::Update(ViewCommand::GuideSpec, view.CommandContext(), s);
        });
    // Tools > Shape > New > Area: the room given by its area in "Grid & Panels",
    // which receives the guide-spec request of the command above.
    view.On(
        ViewCommand::ShapeArea,
        [&view] {
          CRoomTools::AreaOnlyHooks hooks;
          hooks.startUpPending = [] {
            const CQuantoraApp& app = CQuantoraApp::Instance();
            return app.GetUseFastSystemSelection() != 0 && app.GetStartTemplate() != -1;
          };
          hooks.runGrid = [&view] {
            int request = TakeGuideSpecRequest(&view);
            return CGridCommands::OnGridNew(view.GetDocument(), &request);
          };
          hooks.lockSplitter = [&view](bool locked) {
            if (IProjectWindow* window = IProjectWindow::Of(&view)) window->SetLocked(locked);
          };
          CRoomTools::NewAreaOnly(view.Controller(), hooks);
          view.CommandsChanged();
        },
        [&view](CCommandState& s) {
          CViewCommandRules::Update(ViewCommand::ShapeArea, view.CommandContext(), s);
        });
  });
}

}  // namespace

void InstallExtensions() {
  InstallShellDialogs();
  InstallGuideSpecification();
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
  // File > Project Details of the drawing view.
  CQuantoraView::SetDialogHook(ViewCommand::ProjectDetails, [](CQuantoraView& view) {
    return RunProjectDetailsSheet(view.GetDocument(), &view) ? 1 : 2;
  });

  CQuantoraView::InstallPaneMaker();
  // The results pane below the drawing, and the address table of printouts.
  CResultsView::Install();
  // Rooms, corners, columns and DXF import in every drawing view.
  RegisterRoomCommands();
  CQuantoraView::SetAutoScrollStarter(
      [](QAbstractScrollArea* view) { return CWheelWnd::StartAutoScroll(view); });
  // The first start after an installation: the language and cost pages.
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, [] {
    IMainFrame* frame = IMainFrame::Get();
    CreateFirstStartWizard(frame ? frame->Window() : nullptr)->exec();
  });
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryStart, [] {
    onlinecommands::StartUsageHistory();
    CGridSystem::SetHistoryRecorder([](const QString& record, bool monthly) {
      online::ApplicationUsageHistory().AddRecord(record, monthly);
    });
  });
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryEnd,
                              [] { onlinecommands::EndUsageHistory(); });
  InstallAnnotations();
  CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] {
    LoadGallery();
    CPaintManager::ResetTool();
  });
  CStartUpController::SetHook(CStartUpController::Hook::GallerySave, [] { SaveGallery(); });
}
