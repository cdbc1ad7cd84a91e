// The command handlers and update rules of the drawing view.
#include <QApplication>
#include <QDate>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QtGlobal>

#include "core/quantoraapp.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/ui/printerchoice.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "platform/usermessages.h"
#include "results/xmlexport.h"
#include "view/drawingprinter.h"
#include "view/ui/quantoraview.h"
#include "view/viewzoom.h"

namespace {

// Shown by ActivateSystemOrTell when no grid system is active and none can be chosen on its own.
constexpr int kMessageNoActiveSystem = 153;
// Shown by StartUpStep in case 4 when the active system's edge detail code is one of the three
// codes listed there; in that case the project details, system and guide spec steps are skipped.
constexpr int kMessageNoGuideSpec = 18511;

}  // namespace

// Builds the view's command table once, as a function-local static, on the first call. Each row
// pairs a definition with a handler and, in most rows, a state rule. The definition holds the menu
// text, status tip, tool tip, optional icon, shortcuts and checkable flag, plus each menu or
// toolbar the command appears in with its order key. Rows with a nullptr handler give this view no
// action for that id. The last two rows have only a state function, so they decide just whether
// the zoom boxes are enabled.
const TCommandTable<CQuantoraView>& CQuantoraView::Commands() {
  using Command = CCommandDefinition;
  // One member pointer serves every row that lists it. Those rows get their enabled and checked
  // state from CommandRule, which dispatches on the id it is given.
  const auto kRule = &CQuantoraView::CommandRule;
  // clang-format off
  static const TCommandTable<CQuantoraView> table({
    {Command{CommandId::PageSetup, "Page Set&up...", "Change the printing margins and the printer", "Page Setup"}
         .In("File", 208),
     &CQuantoraView::OnPageSetup, kRule},
    {Command{CommandId::PrintSetup, "P&rint Setup...", "Change the printer and printing options", "Print Setup"}
         .In("File", 209),
     nullptr},
    {Command{CommandId::Print, "&Print...", "Print the drawing", "Print", nullptr, {}, false, QKeySequence::Print}
         .Icon("document-print|:/icons/print.svg").In("File", 206).In("toolbar/mainToolBar", 104),
     &CQuantoraView::OnPrintDrawing, kRule},
    {Command{CommandId::PrintDirect, "Print &Direct", "Print the drawing without asking", "Print Direct", "document-print"},
     &CQuantoraView::OnPrintDirect, kRule},
    {Command{CommandId::PrintPreview, "Print Pre&view", "Show the printed pages", "Print Preview", "document-print-preview|:/icons/preview.svg"}
         .In("File", 207).In("toolbar/resultsPane", 103),
     &CQuantoraView::OnPrintPreview, kRule},
    {Command{CommandId::Undo, "&Undo", "Undo the last change", "Undo", nullptr, {QKeySequence(Qt::ALT | Qt::Key_Backspace)}, false, QKeySequence::Undo}
         .Icon("edit-undo|:/icons/undo.svg").In("Edit", 101).In("toolbar/mainToolBar", 205),
     &CQuantoraView::OnUndo, kRule},
    {Command{CommandId::Redo, "&Redo", "Redo the change undone last", "Redo", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_Y)}}
         .Icon("edit-redo|:/icons/redo.svg").In("Edit", 102).In("toolbar/mainToolBar", 206),
     &CQuantoraView::OnRedo, kRule},
    {Command{CommandId::DrawingStep, "Drawing &Step On/Off", "Show the drawing step and snap to it", "Drawing Step", nullptr, {}, true}
         .Icon(":/icons/step.svg").In("Edit", 410).In("toolbar/toolsToolBar", 107),
     &CQuantoraView::OnDrawingStep, kRule},
    {Command{CommandId::DrawShape, "Draw Shap&e", "Show room outlines and columns", "Draw Shape", nullptr, {}, true}
         .Icon(":/icons/draw-shape.svg").In("View", 304).In("toolbar/onDrawToolBar", 101),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawSecondaryGrid, "Draw Secondary Grid/Spacer &Bar", "Show the secondary grid", "Draw Secondary Grid", nullptr, {}, true}
         .Icon(":/icons/draw-secondary.svg").In("View", 305).In("toolbar/onDrawToolBar", 102),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawMainRunners, "Draw &Main Runners", "Show the main runners", "Draw Main Runners", nullptr, {}, true}
         .Icon(":/icons/draw-main.svg").In("View", 306).In("toolbar/onDrawToolBar", 103),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawLongCrossTees, "Draw &Long Cross Tees", "Show the long cross tees", "Draw Long Cross Tees", nullptr, {}, true}
         .Icon(":/icons/draw-long.svg").In("View", 307).In("toolbar/onDrawToolBar", 104),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawShortCrossTees, "Draw S&hort Cross Tees", "Show the short cross tees", "Draw Short Cross Tees", nullptr, {}, true}
         .Icon(":/icons/draw-short.svg").In("View", 308).In("toolbar/onDrawToolBar", 105),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawDimensions, "Draw &Dimensions", "Show the dimension lines", "Draw Dimensions", nullptr, {}, true}
         .Icon(":/icons/draw-dimensions.svg").In("View", 310).In("toolbar/onDrawToolBar", 107),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawHangers, "Draw H&angers", "Show the hangers", "Draw Hangers", nullptr, {}, true}
         .Icon(":/icons/draw-hangers.svg").In("View", 311).In("toolbar/onDrawToolBar", 108),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::DrawCells, "Draw &Cells", "Show the panel cells", "Draw Cells", nullptr, {}, true}
         .Icon(":/icons/draw-cells.svg").In("View", 309).In("toolbar/onDrawToolBar", 106),
     &CQuantoraView::OnDrawFlag, kRule},
    {Command{CommandId::ResultsMode, "&Graphics/Text Results", "Switch between the drawing and the results", "Graphics/Text", nullptr, {}, true}
         .Icon(":/icons/results-view.svg").In("View", 203).In("toolbar/resultsToolBar", 101),
     &CQuantoraView::OnResultsMode, kRule},
    {Command{CommandId::ZoomCenter, "&Centre drawings", "Centre the drawing in the window", "Centre"}
         .Icon(":/icons/zoom-center.svg").In("View/Zoom", 101).In("toolbar/zoomToolBar", 101),
     &CQuantoraView::OnZoomCenter, kRule},
    {Command{CommandId::ZoomIn, "Zoom &in", "Enlarge the drawing", "Zoom in", nullptr, {}, false, QKeySequence::ZoomIn}
         .Icon("zoom-in|:/icons/zoom-in.svg").In("View/Zoom", 103).In("toolbar/zoomToolBar", 103),
     &CQuantoraView::OnZoomIn, kRule},
    {Command{CommandId::ZoomOut, "Zoom &out", "Reduce the drawing", "Zoom out", nullptr, {}, false, QKeySequence::ZoomOut}
         .Icon("zoom-out|:/icons/zoom-out.svg").In("View/Zoom", 104).In("toolbar/zoomToolBar", 104),
     &CQuantoraView::OnZoomOut, kRule},
    {Command{CommandId::ZoomCustom, "C&ustom zoom", "Drag a rectangle to fill the window with", "Custom zoom"}
         .Icon(":/icons/zoom-region.svg").In("View/Zoom", 105).In("toolbar/zoomToolBar", 105),
     &CQuantoraView::OnZoomCustom, kRule},
    {Command{CommandId::ZoomBestFit, "&Best Fit", "Fit the whole drawing into the window", "Best Fit"}
         .Icon("zoom-fit-best|:/icons/zoom-fit.svg").In("View/Zoom", 102).In("toolbar/zoomToolBar", 102),
     &CQuantoraView::BestFit, kRule},
    {Command{CommandId::Zoom1To100, "1:1&00", "Draw at the scale 1:100", "1:100"}
         .In("View/Zoom", 206),
     &CQuantoraView::OnFixedScale, kRule},
    {Command{CommandId::Zoom1To50, "1:&50", "Draw at the scale 1:50", "1:50", "zoom-original"}
         .In("View/Zoom", 207),
     &CQuantoraView::OnFixedScale, kRule},
    {Command{CommandId::Zoom1To25, "1:&25", "Draw at the scale 1:25", "1:25"}
         .In("View/Zoom", 208),
     &CQuantoraView::OnFixedScale, kRule},
    {Command{CommandId::ResultsDetailed, "&Detailed", "Results page Detailed", "Detailed", nullptr, {}, true}
         .Icon(":/icons/results-detailed.svg").In("Results", 101).In("toolbar/resultsToolBar", 202),
     &CQuantoraView::OnResultsPage, kRule},
    {Command{CommandId::ResultsOverhead, "&Overhead and Profit", "Results page Overhead and Profit", "Overhead and Profit", nullptr, {}, true}
         .Icon(":/icons/results-overhead.svg").In("Results", 102).In("toolbar/resultsToolBar", 203),
     &CQuantoraView::OnResultsPage, kRule},
    {Command{CommandId::ResultsWaste, "&Waste", "Results page Waste", "Waste", nullptr, {}, true}
         .Icon(":/icons/results-waste.svg").In("Results", 103).In("toolbar/resultsToolBar", 204),
     &CQuantoraView::OnResultsPage, kRule},
    {Command{CommandId::ResultsOrderForm, "Order &Form", "Results page Order Form", "Order Form", nullptr, {}, true}
         .Icon(":/icons/results-order.svg").In("Results", 104).In("toolbar/resultsToolBar", 205),
     &CQuantoraView::OnResultsPage, kRule},
    {Command{CommandId::GlobalResults, "&Global Results", "Results of every open project", "Global Results", nullptr, {}, true}
         .Icon(":/icons/results-global.svg").In("Results", 205).In("toolbar/resultsToolBar", 306),
     &CQuantoraView::OnGlobalResults, kRule},
    {Command{CommandId::ExportXml, "Export ceiling system as X&ML", "Write the active ceiling system as an XML file", "Export XML"}
         .In("Tools", 314),
     &CQuantoraView::OnExportXml, kRule},
    {Command{CommandId::ChangeMainRunner, "&Change From/To Main Runner", "Swap the selected row between main runner and cross tee", "Main Runner"}
         .Icon(":/icons/grid-row.svg").In("Edit/Edit Grid Row", 101).In("toolbar/editGridRowToolBar", 101).In("context/GridRow", 101),
     nullptr, kRule},
    {Command{CommandId::ChangePanelType, "Change &type", "Change panels or lights of the selected cells", "Change type"}
         .In("Edit/Edit Panel", 101).In("context/Panel", 101),
     nullptr, kRule},
    {Command{CommandId::ShapeArea, "&Area ...", "A room given by its area alone", "Area"}
         .Icon(":/icons/area.svg").In("Tools/Shape/New", 101).In("toolbar/toolsToolBar", 101),
     nullptr, kRule},
    {Command{CommandId::GridNew, "&New...", "Grid and panels of the room", "New Grid"}
         .Icon(":/icons/grid-new.svg").In("Tools/Ceiling Grid", 101).In("toolbar/toolsToolBar", 105),
     nullptr, kRule},
    {Command{CommandId::GridEdit, "&Edit", "Edit the laid-out grid", "Edit Grid"}
         .Icon(":/icons/grid-edit.svg").In("Tools/Ceiling Grid", 102).In("toolbar/toolsToolBar", 106),
     nullptr, kRule},
    {Command{CommandId::CeilingItems, "Ceiling &Items...", "The items of the active ceiling system", "Ceiling Items"}
         .Icon(":/icons/ceiling-items.svg").In("Tools", 206).In("toolbar/mainToolBar", 408),
     nullptr, kRule},
    {Command{CommandId::GuideSpec, "Guide sp&ec ...", "The guide specification of the ceiling system", "Guide spec"}
         .Icon(":/icons/guide-spec.svg").In("Tools", 209).In("toolbar/mainToolBar", 307),
     nullptr, kRule},
    {Command{CommandId::Acoustic, "&Acoustic...", "The reverberation time of the room", "Acoustic"}
         .Icon(":/icons/acoustic.svg").In("Tools", 210).In("toolbar/mainToolBar", 510),
     nullptr, kRule},
    {Command{CommandId::CreatePanels, "Create Panels", "Create panels in the cells", "Create Panels"},
     nullptr, kRule},
    {Command{CommandId::ContextHelp, "Context &Help", "Help on what is clicked next", "Context Help", nullptr, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
     nullptr, kRule},
    {Command{CommandId::PredefinedSystems, "&Predefined Systems ...", "Apply or store a predefined ceiling system", "Predefined Systems"}
         .Icon(":/icons/predefined.svg").In("Tools", 207).In("toolbar/mainToolBar", 409),
     nullptr},
    {Command{CommandId::ProjectDetails, "Pro&ject Details ...", "Project name, date and customer", "Project Details"}
         .In("Tools", 208),
     nullptr},
    {Command{CommandId::Options, "&Options...", "Program options", "Options", "preferences-system"}
         .In("Tools", 312),
     nullptr},
    {Command{CommandId::InternetUpdate, "Internet &Update ...", "Update the product data via Internet", "Internet Update"}
         .In("Tools", 313),
     nullptr},
    {Command{CommandId::WebSite, "Korvandel &Web Site", "Open the manufacturer's web site", "Web Site"}
         .Icon(":/icons/web.svg").In("Help", 203).In("toolbar/mainToolBar", 613),
     nullptr},
    {Command{CommandId::ShowResultDialog, "Show the results dialog", "", ""},
     &CQuantoraView::OnShowResultDialog},
    {Command{CommandId::CancelTool, "Cancel tool", "Give up the tool in progress", "Cancel", nullptr, {QKeySequence(Qt::Key_Escape)}},
     &CQuantoraView::OnCancelTool, kRule},
    {Command{CommandId::PointEditEnded, "Point edit ended"},
     &CQuantoraView::OnPointEditEnded},
    {Command{CommandId::ZoomBox, "Zoom box"},
     &CQuantoraView::OnZoomBox},
    {Command{CommandId::OutlineFinished, "Outline finished"},
     &CQuantoraView::OnOutlineFinished},
    {Command{CommandId::AutoScrollEnded, "Auto-scroll ended"},
     &CQuantoraView::SaveScrollPosition},
    {Command{CommandId::RepaintModified, "Repaint"},
     &CQuantoraView::OnRepaintModified},
    {Command{CommandId::LastCornerRemoved, "Last corner removed"},
     nullptr},
    {Command{CommandId::StartUpMenu, "Start-up menu"},
     &CQuantoraView::OnStartUpMenu},
    {CommandId::GraphicZoom, nullptr, &CQuantoraView::GraphicZoomState},
    {CommandId::TextZoom, nullptr, &CQuantoraView::TextZoomState},
  });
  // clang-format on
  return table;
}

// The icons the rows above name.
static void InitViewResources() { Q_INIT_RESOURCE(view); }

namespace {
// The view's commands and their icons are there when the program loads,
// before the menus are made.
const bool kViewCommandsDefined = (InitViewResources(), !CQuantoraView::Commands().Rows().empty());
}  // namespace

// Second static table, for the commands whose work is a dialog supplied through DialogHooks().
// RunDialog looks up the hook by id, so one handler serves several rows.
const TCommandTable<CQuantoraView>& CQuantoraView::DialogCommands() {
  static const TCommandTable<CQuantoraView> table({
      {CommandId::Options, &CQuantoraView::RunDialog},
      {CommandId::ProjectDetails, &CQuantoraView::RunDialog},
      {CommandId::InternetUpdate, &CQuantoraView::RunDialog},
      {CommandId::PredefinedSystems, &CQuantoraView::OnPredefinedSystems},
  });
  return table;
}

// Binds both tables with the view as the target.
void CQuantoraView::InstallCommands() {
  Commands().Bind(*this, *this);
  // The filter lets through only the rows whose id has an entry in DialogHooks(). A command
  // without a hook stays unbound, which is why OnPredefinedSystems can call at() without checking
  // the key first.
  DialogCommands().Bind(*this, *this, [](int id) { return DialogHooks().count(id) > 0; });
}

// Every rule-driven command ends up here. The view hands a snapshot of its state from
// RuleContext() to CViewCommandRules, which sets the state for the given id.
void CQuantoraView::CommandRule(int id, CCommandState& state) {
  CViewCommandRules::Update(id, RuleContext(), state);
}

// The zoom boxes: the drawing's in graphics mode, the text sizes always.
void CQuantoraView::GraphicZoomState(int, CCommandState& state) {
  // Text results mode 1 is the state OnResultsMode enters on the second step of its cycle. While
  // it holds, the drawing's zoom box is disabled, matching OnZoomBox, which ignores that box in
  // this mode.
  state.enabled = m_doc.GetTextResultsMode() != 1;
}

// The text zoom box always has a target: OnZoomBox sends its value to the results text size in
// text mode and to the drawing's text size otherwise.
void CQuantoraView::TextZoomState(int, CCommandState& state) { state.enabled = true; }

// ---- handlers -------------------------------------------------------------------------------

void CQuantoraView::OnPrintDrawing() { OnPrint(false, false); }
// OnPrint's first flag is preview and its second is direct, which skips the print dialog.
void CQuantoraView::OnPrintDirect() { OnPrint(false, true); }
void CQuantoraView::OnPrintPreview() { OnPrint(true, false); }
// The flag picks undo (true) or redo (false) in OnUndoRedo.
void CQuantoraView::OnUndo() { OnUndoRedo(true); }
void CQuantoraView::OnRedo() { OnUndoRedo(false); }

// Flips the step display, and the controller's snapping gets the same value, so the grid that is
// shown is also the grid the pointer snaps to.
void CQuantoraView::OnDrawingStep() {
  m_stepGrid = !m_stepGrid;
  m_controller.SetStepSnap(m_stepGrid);
  Repaint();
}

// Shared by every Draw… command. DrawFlagOf maps the id to its bit, and XOR flips only that bit:
// if the dimension bit is set, Draw Dimensions clears it and leaves the other flags as they are.
void CQuantoraView::OnDrawFlag(int id) {
  SetDrawFlags(m_drawFlags ^ CViewCommandRules::DrawFlagOf(id));
}

void CQuantoraView::OnZoomIn() {
  // Each step adds 10 to the active space's zoom value, for example 100 → 110.
  ZoomFromTo(m_doc.GetActiveSpace()->GetTransfer().GetZoom() + 10.0);
}

void CQuantoraView::OnZoomOut() {
  // Subtracts 10 but never lets the result reach zero or go below it: 25 → 15, 10 → 0 → 1.0, 4 →
  // −6 → 1.0.
  const double z = m_doc.GetActiveSpace()->GetTransfer().GetZoom() - 10.0;
  ZoomFromTo(z > 0 ? z : 1.0);
}

// Only switches the controller into rectangle mode. The zoom itself happens later, when the
// dragged rectangle ends up in OnZoomBox or the controller's own handling.
void CQuantoraView::OnZoomCustom() { m_controller.EnterMode(CEditController::kZoomRect); }

void CQuantoraView::OnZoomCenter() {
  // Centring changes the viewport's scroll position, so the scroll bars are updated before the
  // repaint.
  CViewZoom(m_doc, m_viewport, &m_controller.Context()).Center(m_drawFlags);
  UpdateScrollBars();
  Repaint();
}

void CQuantoraView::OnFixedScale(int id) {
  // Zoom1To100 is the default. Only the other two ids replace it, so any id not listed here also
  // draws at 1:100.
  int zoom = CViewZoom::kZoom1To100;
  if (id == CommandId::Zoom1To50) zoom = CViewZoom::kZoom1To50;
  if (id == CommandId::Zoom1To25) zoom = CViewZoom::kZoom1To25;
  CViewZoom(m_doc, m_viewport, &m_controller.Context()).FixedScale(zoom, m_drawFlags);
  UpdateScrollBars();
  // Unlike centring, a fixed scale changes the zoom value, so the zoom boxes are refreshed too.
  UpdateZoomBoxes();
  Repaint();
}

void CQuantoraView::OnResultsPage(int id) {
  // The chosen page id is stored in the document's results, and the views are then told that the
  // document changed.
  m_doc.GetResults().SetResultsPage(id);
  m_doc.UpdateAllViews(this);
}

void CQuantoraView::OnGlobalResults() {
  // Toggles between 2 and 1. Any value other than 2, including 0, becomes 2, so the first use from
  // 0 turns global results on.
  m_doc.SetGlobalResults(m_doc.GetGlobalResults() == 2 ? 1 : 2);
  m_doc.SetModifiedAndUpdate();
}

void CQuantoraView::OnPredefinedSystems() {
  // Needs an active grid system. The project is marked modified before the dialog opens, whatever
  // the dialog's answer.
  if (!ActivateSystemOrTell()) return;
  m_doc.SetModifiedAndUpdate();
  // Only an answer of 1 goes on. The panel cells are then rebuilt from the chosen system, their
  // messages shown, and the change recorded as one undo step by CheckPoint.
  if (DialogHooks().at(CommandId::PredefinedSystems)(*this) != 1) return;
  ShowMessages(m_doc.RefreshPanelCells());
  Repaint();
  m_doc.SetModifiedAndUpdate();
  m_doc.CheckPoint();
}

// The results are shown in their pane: nothing more to open. The web-site
// command belongs to the online services, which know the configured server
// (none as shipped).
void CQuantoraView::OnShowResultDialog() {}

// Escape is handed to the controller, which ends whatever tool is in progress.
void CQuantoraView::OnCancelTool() { m_controller.Escape(); }

// ---- private commands of the dialogs and windows --------------------------------------------

void CQuantoraView::OnPointEditEnded() {
  // Both the main frame and its window may be absent, so each is checked before the window is
  // raised.
  if (IMainFrame* frame = IMainFrame::Get())
    if (QWidget* w = frame->Window()) w->raise();
}

void CQuantoraView::OnOutlineFinished() {
  // The mode is read before it is reset, because the test below needs the tool that drew the
  // outline, not the idle state.
  const int previous = m_controller.Mode();
  m_controller.SetMode(CEditController::kIdle);
  // The finished outline becomes one undo step before any follow-up command changes the model
  // further.
  m_doc.CheckPoint();
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Template 3 is the polygonal guided start. StartUpStep(3) leaves the template set because the
  // polygon dialog is still open when it returns; the rest of that start runs here, once the
  // outline is done.
  if (previous == CEditController::kNewRoom && app.GetStartTemplate() == 3) {
    // The guided start of a polygonal room goes on with its system.
    CCommandRegistry& registry = CCommandRegistry::Instance();
    if (app.GetUseFastSystemSelection()) {
      registry.Execute(CommandId::PredefinedSystems);
    } else {
      registry.Execute(CommandId::GridNew);
      registry.Execute(CommandId::CeilingItems);
    }
    // Clearing the template stops later outlines from repeating the guided steps.
    app.SetStartTemplate(-1);
  }
  // Unlinks the dialog from the context, so OpenNewShape and HasNewShapeDialog stop reporting it
  // while it waits to be deleted.
  m_controller.Context().SetNewShapeDialog(nullptr);
  m_doc.SetModifiedAndUpdate();
  if (IMainFrame* frame = IMainFrame::Get())
    if (QWidget* w = frame->Window()) w->raise();
  // Resets the coordinate display to the origin now that no outline is in progress.
  m_controller.ShowCoordinates(CFPoint(0, 0));
}

// The grid edit and rotate dialogs changed the model: one undo step.
void CQuantoraView::OnRepaintModified() {
  // Marks the model changed and records the change as one undo step before the view is repainted.
  m_doc.SetModifiedAndUpdate();
  m_doc.CheckPoint();
  Repaint();
}

// Shows the start-up menu at most once per project. The app option, a visible splash screen and
// the document's pending flag can each prevent it.
void CQuantoraView::OnStartUpMenu() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  if (!app.ShouldShowStartUpMenu()) return;
  if (IMainFrame* frame = IMainFrame::Get(); frame && frame->IsSplashVisible()) return;
  if (!m_doc.IsStartUpMenuPending()) return;
  // The pending flag is cleared before the menu opens, so a second call during the menu's run
  // returns at the check above.
  m_doc.SetStartUpMenuPending(0);
  const auto it = DialogHooks().find(CommandId::StartUpMenu);
  if (it == DialogHooks().end()) return;
  // Closing the menu without a choice leaves the professional mode.
  const int choice = it->second(*this);
  // Choices 1 to 5 start a guided project. The step is deferred with a zero-delay timer so it runs
  // after the menu has fully closed, and the QPointer skips it if the view is gone by then.
  if (choice >= 1 && choice <= 5) {
    QPointer<CQuantoraView> self(this);
    QTimer::singleShot(0, this, [self, choice] {
      if (self) self->StartUpStep(choice);
    });
  } else if (choice == 7) {
    // The untouched new project goes, whether a project was opened or not.
    CCommandRegistry::Instance().Execute(CommandId::FileOpen);
    // Choice 7 opens a file and then closes this untouched project without asking to save it.
    m_doc.SetSavePrompt(0);
    CloseProjectWindowLater();
  } else if (choice == 8) {
    // Choice 8 quits: the save prompt is turned off first, so closing the main window does not ask
    // about this project.
    m_doc.SetSavePrompt(0);
    if (IMainFrame* main = IMainFrame::Get())
      if (QWidget* w = main->Window()) w->close();
  }
}

void CQuantoraView::StartUpStep(int step) {
  using namespace CommandId;
  CQuantoraApp& app = CQuantoraApp::Instance();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  // The template is set first, so handlers run from here can see it. For example, RunDialog names
  // the document after the project when the template is above 0.
  app.SetStartTemplate(step);
  // Fast selection picks the predefined-systems dialog instead of the grid and items dialogs.
  const bool fast = app.GetUseFastSystemSelection() != 0;
  switch (step) {
    case 1:
      registry.Execute(ProjectDetails);
      registry.Execute(ShapeArea);
      // Follow-up steps run only if the room command left an active grid system; otherwise the
      // guided start stops after the room.
      if (m_doc.HasActiveGridSystem()) registry.Execute(fast ? PredefinedSystems : CeilingItems);
      break;
    case 2:
      registry.Execute(ProjectDetails);
      registry.Execute(ShapeRectangular);
      if (m_doc.HasActiveGridSystem()) {
        if (fast) {
          registry.Execute(PredefinedSystems);
        } else {
          registry.Execute(GridNew);
          registry.Execute(CeilingItems);
        }
      }
      break;
    case 3:
      registry.Execute(ProjectDetails);
      // The polygon dialog stays open after this call, so the remaining steps wait for
      // OnOutlineFinished.
      registry.Execute(ShapePolygonal);
      break;
    case 4:
      registry.Execute(ShapeArea);
      // Without an active system this case ends here, and the project window is not closed.
      if (!m_doc.HasActiveGridSystem()) break;
      {
        const QString code = m_doc.GetActiveGridSystem()->GetSettings().EdgeDetailCode(QString());
        // These three edge detail codes get the message instead of the guide spec steps. The
        // window is still closed afterwards.
        if (code == "H2J2" || code == "QV2" || code == "H4J4") {
          ShowMessage(kMessageNoGuideSpec, IUserInterface::Ok, IUserInterface::Exclamation);
        } else {
          registry.Execute(ProjectDetails);
          registry.Execute(fast ? PredefinedSystems : CeilingItems);
          registry.Execute(GuideSpec);
        }
      }
      // Case 4 ends by closing the project window, after its dialogs have run.
      CloseProjectWindowLater();
      break;
    case 5:
      registry.Execute(ProjectDetails);
      registry.Execute(ShapeRectangular);
      if (m_doc.HasActiveGridSystem()) {
        registry.Execute(Acoustic);
        // Case 5 closes the window only when the acoustic step ran.
        CloseProjectWindowLater();
      }
      break;
    default:
      break;
  }
  // Every case except 3 clears the template now; case 3 leaves it for OnOutlineFinished.
  if (step != 3) app.SetStartTemplate(-1);
}

void CQuantoraView::CloseProjectWindowLater() {
  // The close is deferred to a later event-loop turn, so the command in progress finishes before
  // the view goes. The QPointer skips the close if the view has already been destroyed.
  QPointer<CQuantoraView> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self) IProjectWindow::Close(self);
  });
}

void CQuantoraView::RunDialog(int commandId) {
  // Without a registered hook nothing happens. This can only occur if the command was reached
  // without the binding filter.
  const auto it = DialogHooks().find(commandId);
  if (it == DialogHooks().end()) return;
  const int result = it->second(*this);
  // Options and project details write into the project on OK: one undo step.
  if (result == 1 && (commandId == CommandId::Options || commandId == CommandId::ProjectDetails))
    m_doc.CheckPoint();
  // In a guided start the project's name names the document too: the
  // window's title and the name Save As suggests.
  if (commandId == CommandId::ProjectDetails && CQuantoraApp::Instance().GetStartTemplate() > 0) {
    // Blank names are ignored: "  " keeps the current title, while "Office 2" becomes the title.
    const QString name = m_doc.GetProjectDetails().projectName;
    // The main window takes the new title with the commands' states, once
    // the dialogs have closed.
    if (!name.trimmed().isEmpty()) m_doc.SetTitle(name);
  }
  // These Options follow-ups run whatever the dialog returned. They refresh the results font, mark
  // the project modified, repaint, and read the country name from the profile into its status
  // pane.
  if (commandId == CommandId::Options) {
    m_doc.NotifyResultsFontChanged();
    m_doc.SetModifiedAndUpdate();
    Repaint();
    if (IMainFrame* frame = IMainFrame::Get())
      frame->SetPaneText(IMainFrame::kPaneCountry,
                         CQuantoraApp::Instance().GetProfileString(profilekeys::kCountryLocalized));
  }
}

bool CQuantoraView::ActivateSystemOrTell() {
  // With no active system and exactly one system, that one is made active. With none, or with two
  // or more, the user is told instead and false is returned.
  if (!m_doc.HasActiveGridSystem() && m_doc.GetGridSystemCount() == 1)
    m_doc.ActivateFirstGridSystem();
  if (m_doc.HasActiveGridSystem()) return true;
  ShowMessage(kMessageNoActiveSystem);
  return false;
}

void CQuantoraView::OnExportXml() {
  if (!ActivateSystemOrTell()) return;
  // The active system's name is offered as the file name; an empty path means the user cancelled.
  const QString path = UserInterface().ChooseSaveFile(
      tr("Export ceiling system as XML"),
      m_doc.GetActiveGridSystem()->GetSettings().GetSystemName(), tr("XML files (*.xml)"));
  if (path.isEmpty()) return;
  // Messages collected while writing the file are shown afterwards, in one batch.
  CUserMessages messages;
  CXmlExport::SaveGridSystem(*m_doc.GetActiveGridSystem(), m_doc.GetSettings().GetCurrency(), path,
                             messages);
  ShowMessages(messages);
}

void CQuantoraView::OnUndoRedo(bool undo) {
  // The messages of the undo or redo come first, then those from recalculating every grid system,
  // since the restored state may need new results.
  ShowMessages(undo ? m_doc.Undo() : m_doc.Redo());
  ShowMessages(m_doc.RecalculateAllGridSystems());
  // The scroll position is restored only after the model has been recalculated, and before the
  // repaint.
  RestoreScrollPosition();
  m_doc.SetModifiedAndUpdate();
  Repaint();
}

void CQuantoraView::OnResultsMode() {
  // The cycle counts 0 → 1 → 2 → 0. In drawing mode, step 1 only locks the window, and step 2
  // saves the drawing's scroll, switches to text results and locks the window.
  int cycle = m_doc.GetResultsDisplayCycle() + 1;
  if (cycle > 2) cycle = 0;
  m_doc.SetResultsDisplayCycle(cycle);
  IProjectWindow* window = IProjectWindow::Of(this);
  // Whenever text results are shown, whatever the cycle value, this press returns to the drawing.
  if (m_doc.GetTextResultsMode() != 1) {
    if (cycle == 2) {
      m_controller.Context().SetDrawingScroll(m_viewport.ScrollPosition());
      m_doc.SetTextResultsMode(1);
      RestoreScrollPosition();
      if (window) window->SetLocked(true);
    } else if (cycle == 1) {
      if (window) window->SetLocked(true);
    }
  } else {
    m_doc.SetTextResultsMode(0);
    // The viewport still shows the text at this point, so its position is saved as the text scroll
    // before RestoreScrollPosition moves to the drawing's.
    m_controller.Context().SetTextScroll(m_viewport.ScrollPosition());
    RestoreScrollPosition();
    setFocus();
    if (window) window->SetLocked(false);
  }
  UpdateZoomBoxes();
  // nullptr, so every view is told, including this one.
  m_doc.UpdateAllViews(nullptr);
}

void CQuantoraView::OnZoomBox() {
  IMainFrame* frame = IMainFrame::Get();
  if (!frame) return;
  // The sender tells which box changed. A value of −1 means the box gives no number and nothing is
  // done; values below 1, such as 0, become 1.
  const int box = frame->ZoomBoxSender();
  int v = frame->GetZoomValue(box);
  if (v == -1) return;
  if (v < 1) v = 1;
  if (box == CommandId::GraphicZoom) {
    // In text mode the drawing zoom box is ignored, matching GraphicZoomState, which disables it
    // there.
    if (m_doc.GetTextResultsMode() == 1) return;
    ZoomFromTo(v);
  } else if (box == CommandId::TextZoom) {
    CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
    if (m_doc.GetTextResultsMode() == 1)
      t.SetResultsTextSize(v);
    else
      t.SetTextSize(v);
    // A text size change is recorded as an undo step; a zoom change is not.
    m_doc.CheckPoint();
    m_doc.UpdateAllViews(nullptr);
    UpdateZoomBoxes();
  }
  Repaint();
}

// ---- printing ------------------------------------------------------------------------------

QMargins CQuantoraView::PrintMargins() { return CQuantoraApp::Instance().GetPrintMargins(); }

int CQuantoraView::PrintTo(QPrinter& printer) {
  // Full-page mode lets the job's margins from the app settings place the drawing, instead of the
  // printer's own margins.
  printer.setFullPage(true);
  QPainter painter;
  // Returns 0 pages if the painter cannot start on the printer, for example on a printer that
  // fails to open.
  if (!painter.begin(&printer)) return 0;
  CDrawingPrinter::Job job;
  job.margins = PrintMargins();
  job.scrollPosition = m_viewport.ScrollPosition();
  job.drawFlags = m_drawFlags;
  job.edit = &m_controller.Context();
  // The job carries the view's scroll position, draw flags and edit context, so the printout
  // follows the view's current state.
  const int pages = CDrawingPrinter::Print(m_doc, painter, printer, std::move(job));
  painter.end();
  return pages;
}

void CQuantoraView::OnPrint(bool preview, bool direct) {
  // The results pages print themselves in text mode.
  if (m_doc.GetTextResultsMode() == 1) {
    for (CDocumentView* view : m_doc.GetViews()) {
      if (!view->IsResultsView()) continue;
      if (auto* target = dynamic_cast<CCommandTarget*>(view);
          target && target->Execute(preview ? CommandId::PrintPreview : CommandId::Print))
        return;
    }
  }
  QPrinter printer(QPrinter::HighResolution);
  // Applies the kept printer choice before any dialog opens, so the dialogs start from it.
  printerchoice::Apply(printer);
  printer.setDocName(m_doc.GetTitle());
  if (preview) {
    // The preview dialog calls PrintTo again each time it needs its pages redrawn; after it
    // closes, nothing else runs.
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintTo(*p); });
    dialog.exec();
    return;
  }
  if (!direct) {
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog ends the command before anything prints.
    if (dialog.exec() != QDialog::Accepted) return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintTo(printer);
  // Runs after the pages are printed, while the wait cursor is still shown.
  printerchoice::FinishPdfFile(printer);
  QApplication::restoreOverrideCursor();
  Repaint();
}

void CQuantoraView::OnPageSetup() {
  // The margins stay in 0.1 mm; the dialog shows millimetres or inches. The
  // printer and its page are kept for the run.
  QPrinter printer(QPrinter::HighResolution);
  // Starts the dialog from the kept printer choice, which Keep below stores again only if the user
  // accepts.
  printerchoice::Apply(printer);
  const bool metric = CQuantoraApp::Instance().IsMetric();
  const QMargins m = PrintMargins();
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(metric ? QPageLayout::Millimeter : QPageLayout::Inch);
  // The factor turns 0.1 mm into display units: metric 150 → 15.0 mm; inches 254 → 25.4 mm / 25.4
  // mm per inch = 1.0 in.
  const double toUnit = metric ? 0.1 : 0.1 / units::kMmPerInch;
  // With the minimum margins set to zero, setMargins accepts stored margins that are smaller than
  // the printer's own minimum instead of rejecting them.
  layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
  layout.setMargins(
      QMarginsF(m.left() * toUnit, m.top() * toUnit, m.right() * toUnit, m.bottom() * toUnit));
  printer.setPageLayout(layout);
  QPageSetupDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The margins are read back in millimetres whatever the display units, then stored as rounded
  // tenths: 12.34 mm → 123.
  const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
  const QMargins stored(static_cast<int>(std::lround(chosen.left() * 10)),
                        static_cast<int>(std::lround(chosen.top() * 10)),
                        static_cast<int>(std::lround(chosen.right() * 10)),
                        static_cast<int>(std::lround(chosen.bottom() * 10)));
  // Only an accepted dialog gets here. The printer choice is kept, and the margins are saved both
  // in the app and in the profile.
  printerchoice::Keep(printer);
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetPrintMargins(stored);
  app.WriteProfileInt(profilekeys::kMarginLeft, stored.left());
  app.WriteProfileInt(profilekeys::kMarginTop, stored.top());
  app.WriteProfileInt(profilekeys::kMarginRight, stored.right());
  app.WriteProfileInt(profilekeys::kMarginBottom, stored.bottom());
}
