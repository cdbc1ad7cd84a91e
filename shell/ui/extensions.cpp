// The one place where the other folders' windows and start-up steps join
// the shell. Each line installs a maker or a hook, for example:
//   CProjectPanes::SetMaker(CProjectPanes::DrawingView,
//                           [](CQuantoraDoc& d, QWidget* p) { return new CQuantoraView(d, p); });
//   CStartUpController::SetHook(CStartUpController::Hook::GalleryLoad, [] { ... });
#include "shell/ui/extensions.h"

#include <stdexcept>

#include "acoustic/ui/acousticsheet.h"
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationextensions.h"
#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "document/ui/projectdetailspp.h"
#include "online/ui/onlinecommands.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/commandids.h"
#include "platform/ui/projectpanes.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "results/ui/dlgceilingreport.h"
#include "results/ui/guidespecification.h"
#include "results/ui/resultsview.h"
#include "settings/ui/optionsheet.h"
#include "shell/ui/dlgstartupmenu.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/startupcontroller.h"
#include "shell/ui/wheelwnd.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/itemssheet.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "view/acousticcommand.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/viewcommandrules.h"

namespace {

QWidget* MainWindow() {
  IMainFrame* frame = IMainFrame::Get();
  return frame ? frame->Window() : nullptr;
}

// Tools > Guide spec of the drawing view.
void RunGuideSpec(CQuantoraView& view) {
  CGuideSpecCommandHooks hooks;
  hooks.setGuideSpecRequest = [&view] { SetGuideSpecRequest(&view); };
  hooks.runAreaCommand = [&view] { view.Execute(CommandId::ShapeArea); };
  hooks.runNewGridCommand = [&view] {
    int request = TakeGuideSpecRequest(&view);
    CGridCommands::OnGridNew(view.GetDocument(), &request);
  };
  hooks.repaint = [&view] { view.Repaint(); };
  RunGuideSpecCommand(MainWindow(), &view.GetDocument(), hooks);
}

// Tools > Shape > New > Area: the room given by its area in "Grid & Panels",
// which receives the guide-spec request of the command above.
void RunShapeArea(CQuantoraView& view) {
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
}

// Tools > Acoustic of the drawing view.
void RunAcoustic(CQuantoraView& view) {
  CAcousticCommandHooks hooks;
  hooks.runRectangular = [&view] { view.Execute(CommandId::ShapeRectangular); };
  hooks.databasePath = CQuantoraApp::Instance().GetAcousticDataFile();
  hooks.units = CQuantoraApp::Instance().GetUnits();
  try {
    RunAcousticCommand(view.GetDocument(), hooks);
  } catch (const std::exception& e) {
    ShowMessage(QString::fromLocal8Bit(e.what()), IUserInterface::Ok, IUserInterface::Stop);
  }
  view.Repaint();
}

// Gives every drawing view `run` for command `id`, with the view's rule.
void AddViewCommand(int id, void (*run)(CQuantoraView& view)) {
  CQuantoraView::AddInstaller([id, run](CQuantoraView& view) {
    view.On(
        id, [&view, run] { run(view); },
        [&view, id](CCommandState& s) { CViewCommandRules::Update(id, view.RuleContext(), s); });
  });
}

// The guide spec that the "Grid & Panels" dialog opens after applying its
// choice, and the commands of the drawing view that reach other folders.
void InstallGuideSpecification() {
  CDlgGridModel::SetGuideSpecRunner(
      [](CQuantoraDoc& doc) { RunGuideSpecification(MainWindow(), &doc); });
  AddViewCommand(CommandId::GuideSpec, RunGuideSpec);
  AddViewCommand(CommandId::ShapeArea, RunShapeArea);
}

void InstallAcousticCommand() { AddViewCommand(CommandId::Acoustic, RunAcoustic); }

}  // namespace

void InstallApplicationCommands(CCommandTarget& application, QWidget* mainWindow) {
  onlinecommands::RegisterCommands(application, mainWindow);
}

void InstallExtensions() {
  InstallGuideSpecification();
  InstallAcousticCommand();
  InstallAcousticSheet();
  // The ceiling-system dialogs open over the active window.
  systemdialogs::Install();
  // File > Project Details of the drawing view.
  CQuantoraView::SetDialogHook(CommandId::ProjectDetails, [](CQuantoraView& view) {
    return RunProjectDetailsSheet(view.GetDocument(), &view) ? 1 : 2;
  });

  CQuantoraView::InstallPaneMaker();
  // The results pane below the drawing, and the address table of printouts.
  CResultsView::Install();
  // Send By Email of the results pane opens the e-mail dialog.
  CResultsView::SetMailSender(onlinecommands::SendByEmail);
  // A double click on a material row opens the ceiling items of its system.
  CResultsView::SetItemsSheet([](QWidget*, CQuantoraDoc& doc, CGridSystem& system, int kind) {
    return itemssheet::Show(doc, &system, itemssheet::AllFilter(), kind);
  });
  // "Select Items From Database" of the guide specification: the ceiling
  // items of the system on its panels page, limited to the chosen product
  // range.
  CDlgCeilingReport::SetItemsSheet(
      [](QWidget*, CQuantoraDoc* doc, CGridSystem& system, const QString& rangeFilter) {
        return doc && itemssheet::Show(*doc, &system, rangeFilter, 5) == 1;
      });
  // Rooms, corners, columns and DXF import in every drawing view.
  RegisterRoomCommands();
  CQuantoraView::SetAutoScrollStarter(
      [](QAbstractScrollArea* view) { return CWheelWnd::StartAutoScroll(view); });
  // The first start after an installation: the language and cost pages.
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, [] {
    IMainFrame* frame = IMainFrame::Get();
    CreateFirstStartWizard(frame ? frame->Window() : nullptr)->exec();
  });
  // The start-up menu of a new project's drawing view, and the product-data
  // update that it and the Regional Settings page offer.
  CQuantoraView::SetDialogHook(CommandId::StartUpMenu,
                               [](CQuantoraView& view) { return RunStartUpMenu(&view); });
  // The reminder of old product data on a first shown drawing view, and
  // after it the weekly usage upload.
  CQuantoraView::SetDialogHook(CQuantoraView::kDialogUpdateInterval, [](CQuantoraView& view) {
    return onlinecommands::RemindOfUpdate(&view);
  });
  CDlgStartUpMenu::SetCheckForUpdatesHandler(
      [](QWidget* parent) { onlinecommands::InternetUpdate(parent); });
  SetProductDataUpdateHandler([] { onlinecommands::InternetUpdate(nullptr); });
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryStart, [] {
    onlinecommands::RemoveStaleDownloads();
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
