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

#include "core/quantoraapp.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "results/xmlexport.h"
#include "view/drawingprinter.h"
#include "view/ui/printerchoice.h"
#include "view/ui/quantoraview.h"
#include "view/viewzoom.h"

namespace {

constexpr int kMessageNoActiveSystem = 153;
constexpr int kMessageNoGuideSpec = 18511;

}  // namespace

void CQuantoraView::InstallCommands() {
  using namespace ViewCommand;
  // Every command of the catalogue gets the rule; those whose work is done
  // elsewhere get their handler from the installers.
  const auto rule = [this](int id) {
    return [this, id](CCommandState& s) { CViewCommandRules::Update(id, CommandContext(), s); };
  };
  for (int id : {Undo,
                 Redo,
                 CornerMove,
                 CornerRemove,
                 DimShapeParallel,
                 UnDimCorner,
                 DrawingStep,
                 DimGridParallel,
                 CornerAdjustGrid,
                 CornerInsert,
                 TogglePerimeter,
                 ChangeMainRunner,
                 ChangePanelType,
                 Cut,
                 Copy,
                 Paste,
                 ResultsMode,
                 DrawShape,
                 DrawSecondaryGrid,
                 DrawMainRunners,
                 DrawLongCrossTees,
                 DrawShortCrossTees,
                 DrawDimensions,
                 DrawHangers,
                 DrawCells,
                 ZoomCenter,
                 ZoomIn,
                 ZoomOut,
                 ZoomCustom,
                 ZoomBestFit,
                 Zoom1To100,
                 Zoom1To50,
                 Zoom1To25,
                 ShapeArea,
                 ShapeRectangular,
                 ShapePolygonal,
                 ShapeDelete,
                 ShapeMoveUp,
                 ShapeMoveDown,
                 ColumnRectangular,
                 ColumnRounded,
                 ColumnPolygonal,
                 ColumnMove,
                 ColumnRotate,
                 ColumnDelete,
                 ColumnToPolygon,
                 DimHorizontal,
                 DimVertical,
                 DimSlant,
                 DimWalls,
                 DimMove,
                 DimDelete,
                 DimDeleteAll,
                 DimProperties,
                 GridNew,
                 GridEdit,
                 LegendNew,
                 LegendMove,
                 LegendRemove,
                 LegendProperties,
                 LegendResize,
                 CeilingItems,
                 GuideSpec,
                 Acoustic,
                 DxfImport,
                 CreatePanels,
                 ContextHelp})
    CCommandTarget::OnUpdate(id, rule(id));

  // Printing.
  On(
      Print, [this] { OnPrint(false, false); }, rule(Print));
  On(
      PrintDirect, [this] { OnPrint(false, true); }, rule(PrintDirect));
  On(
      PrintPreview, [this] { OnPrint(true, false); }, rule(PrintPreview));
  On(
      PageSetup, [this] { OnPageSetup(); }, rule(PageSetup));

  On(
      Undo, [this] { OnUndoRedo(true); }, rule(Undo));
  On(
      Redo, [this] { OnUndoRedo(false); }, rule(Redo));

  On(
      DrawingStep,
      [this] {
        m_stepGrid = !m_stepGrid;
        m_controller.SetStepSnap(m_stepGrid);
        Repaint();
      },
      rule(DrawingStep));
  OnRange(
      DrawShape, DrawCells,
      [this](int id) { SetDrawFlags(m_drawFlags ^ CViewCommandRules::DrawFlagOf(id)); },
      [this](int id, CCommandState& s) { CViewCommandRules::Update(id, CommandContext(), s); });
  On(
      ResultsMode, [this] { OnResultsMode(); }, rule(ResultsMode));

  // Zoom.
  On(
      ZoomIn, [this] { ZoomFromTo(m_doc.GetActiveSpace()->GetTransfer().GetZoom() + 10.0); },
      rule(ZoomIn));
  On(
      ZoomOut,
      [this] {
        const double z = m_doc.GetActiveSpace()->GetTransfer().GetZoom() - 10.0;
        ZoomFromTo(z > 0 ? z : 1.0);
      },
      rule(ZoomOut));
  On(
      ZoomCustom, [this] { m_controller.EnterMode(CEditController::kZoomRect); }, rule(ZoomCustom));
  On(
      ZoomCenter,
      [this] {
        CViewZoom(m_doc, m_viewport).Center(m_drawFlags);
        UpdateScrollBars();
        Repaint();
      },
      rule(ZoomCenter));
  On(
      ZoomBestFit, [this] { BestFit(); }, rule(ZoomBestFit));
  for (const auto& [id, zoom] : {std::pair{int(Zoom1To100), CViewZoom::kZoom1To100},
                                 {int(Zoom1To50), CViewZoom::kZoom1To50},
                                 {int(Zoom1To25), CViewZoom::kZoom1To25}}) {
    On(
        id,
        [this, zoom = zoom] {
          CViewZoom(m_doc, m_viewport).FixedScale(zoom, m_drawFlags);
          UpdateScrollBars();
          UpdateZoomBoxes();
          Repaint();
        },
        rule(id));
  }
  On(ZoomBox, [this] { OnZoomBox(); });
  // The zoom boxes: the drawing's in graphics mode, the text sizes always.
  CCommandTarget::OnUpdate(IMainFrame::kGraphicZoom, [this](CCommandState& s) {
    s.enabled = m_doc.GetTextResultsMode() != 1;
  });
  CCommandTarget::OnUpdate(IMainFrame::kTextZoom, [](CCommandState& s) { s.enabled = true; });

  // Results.
  OnRange(
      ResultsWaste, ResultsOrderForm,
      [this](int id) {
        m_doc.GetResults().SetResultsPage(id);
        m_doc.UpdateAllViews(this);
      },
      [this](int id, CCommandState& s) { CViewCommandRules::Update(id, CommandContext(), s); });
  for (int id : {int(ResultsDetailed), int(ResultsOverhead)}) {
    On(
        id,
        [this, id] {
          m_doc.GetResults().SetResultsPage(id);
          m_doc.UpdateAllViews(this);
        },
        rule(id));
  }
  On(
      GlobalResults,
      [this] {
        m_doc.SetGlobalResults(m_doc.GetGlobalResults() == 2 ? 1 : 2);
        m_doc.SetModifiedAndUpdate();
      },
      rule(GlobalResults));

  // Commands that open the dialogs of other parts: taken here only when the
  // dialog's part installed it, else they go on along the route.
  for (int id : {int(Options), int(ProjectDetails), int(InternetUpdate)}) {
    if (DialogHooks().count(id)) On(id, [this, id] { RunDialog(id); });
  }
  if (DialogHooks().count(PredefinedSystems)) {
    On(PredefinedSystems, [this] {
      if (!ActivateSystemOrTell()) return;
      m_doc.SetModifiedAndUpdate();
      if (DialogHooks().at(PredefinedSystems)(*this) != 1) return;
      m_doc.RefreshPanelCells();
      Repaint();
      m_doc.SetModifiedAndUpdate();
      m_doc.CheckPoint();
    });
  }
  On(
      ExportXml, [this] { OnExportXml(); }, rule(ExportXml));
  // The web-site command belongs to the online services, which know the
  // configured server (none as shipped).
  On(ShowResultDialog, [] {});
  On(
      CancelTool, [this] { m_controller.CancelTool(); }, rule(CancelTool));

  // Private commands of the dialogs and windows.
  On(PointEditEnded, [] {
    if (IMainFrame* frame = IMainFrame::Get())
      if (QWidget* w = frame->Window()) w->raise();
  });
  On(OutlineFinished, [this] {
    const int previous = m_doc.GetEditMode();
    m_controller.SetMode(CEditController::kIdle);
    m_doc.CheckPoint();
    CQuantoraApp& app = CQuantoraApp::Instance();
    if (previous == CEditController::kNewRoom && app.GetStartTemplate() == 3) {
      // The guided start of a polygonal room goes on with its system.
      CCommandRegistry& registry = CCommandRegistry::Instance();
      if (app.GetUseFastSystemSelection()) {
        registry.Execute(PredefinedSystems);
      } else {
        registry.Execute(GridNew);
        registry.Execute(CeilingItems);
      }
      app.SetStartTemplate(-1);
    }
    m_doc.SetNewShapeDialog(nullptr);
    m_doc.SetModifiedAndUpdate();
    if (IMainFrame* frame = IMainFrame::Get())
      if (QWidget* w = frame->Window()) w->raise();
    m_controller.ShowCoordinates(CFPoint(0, 0));
  });
  On(AutoScrollEnded, [this] { SaveScrollPosition(); });
  On(StartUpMenu, [this] { OnStartUpMenu(); });
  // The grid edit and rotate dialogs changed the model: one undo step.
  On(RepaintModified, [this] {
    m_doc.SetModifiedAndUpdate();
    m_doc.CheckPoint();
    Repaint();
  });
}

void CQuantoraView::OnStartUpMenu() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  if (!app.ShouldShowStartUpMenu()) return;
  if (IMainFrame* frame = IMainFrame::Get(); frame && frame->IsSplashVisible()) return;
  if (!m_doc.IsStartUpMenuPending()) return;
  m_doc.SetStartUpMenuPending(0);
  const auto it = DialogHooks().find(ViewCommand::StartUpMenu);
  if (it == DialogHooks().end()) return;
  // Closing the menu without a choice leaves the professional mode.
  const int choice = it->second(*this);
  if (choice >= 1 && choice <= 5) {
    QPointer<CQuantoraView> self(this);
    QTimer::singleShot(0, this, [self, choice] {
      if (self) self->StartUpStep(choice);
    });
  } else if (choice == 7) {
    CCommandRegistry::Instance().Execute(57601);  // File > Open
    m_doc.SetSavePrompt(0);
    if (QWidget* frame = dynamic_cast<QWidget*>(IProjectWindow::Of(this))) frame->close();
  } else if (choice == 8) {
    m_doc.SetSavePrompt(0);
    if (IMainFrame* main = IMainFrame::Get())
      if (QWidget* w = main->Window()) w->close();
  }
}

void CQuantoraView::StartUpStep(int step) {
  using namespace ViewCommand;
  CQuantoraApp& app = CQuantoraApp::Instance();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  app.SetStartTemplate(step);
  const bool fast = app.GetUseFastSystemSelection() != 0;
  const auto closeWindow = [this] {
    if (QWidget* frame = dynamic_cast<QWidget*>(IProjectWindow::Of(this))) {
      QPointer<QWidget> target(frame);
      QTimer::singleShot(0, frame, [target] {
        if (target) target->close();
      });
    }
  };
  switch (step) {
    case 1:
      registry.Execute(ProjectDetails);
      registry.Execute(ShapeArea);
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
      registry.Execute(ShapePolygonal);
      break;
    case 4:
      registry.Execute(ShapeArea);
      if (!m_doc.HasActiveGridSystem()) break;
      {
        const QString code = m_doc.GetActiveGridSystem()->GetSettings().EdgeDetailCode(QString());
        if (code == "H2J2" || code == "QV2" || code == "H4J4") {
          ShowMessage(kMessageNoGuideSpec, IUserInterface::Ok, IUserInterface::Exclamation);
        } else {
          registry.Execute(ProjectDetails);
          registry.Execute(fast ? PredefinedSystems : CeilingItems);
          registry.Execute(GuideSpec);
        }
      }
      closeWindow();
      break;
    case 5:
      registry.Execute(ProjectDetails);
      registry.Execute(ShapeRectangular);
      if (m_doc.HasActiveGridSystem()) {
        registry.Execute(Acoustic);
        closeWindow();
      }
      break;
    default:
      break;
  }
  if (step != 3) app.SetStartTemplate(-1);
}

void CQuantoraView::RunDialog(int commandId) {
  const auto it = DialogHooks().find(commandId);
  if (it == DialogHooks().end()) return;
  const int result = it->second(*this);
  // Options and project details write into the project on OK: one undo step.
  if (result == 1 &&
      (commandId == ViewCommand::Options || commandId == ViewCommand::ProjectDetails))
    m_doc.CheckPoint();
  if (commandId == ViewCommand::Options) {
    m_doc.UpdateResultsViewFonts();
    m_doc.SetModifiedAndUpdate();
    Repaint();
    if (IMainFrame* frame = IMainFrame::Get())
      frame->SetPaneText(IMainFrame::kPaneCountry,
                         CQuantoraApp::Instance().GetProfileString(
                             "DATABASE_OPTIONS", "COUNTRY_LOCALIZED", "United Kingdom"));
  }
}

bool CQuantoraView::ActivateSystemOrTell() {
  if (!m_doc.HasActiveGridSystem() && m_doc.GetGridSystemCount() == 1)
    m_doc.ActivateFirstGridSystem();
  if (m_doc.HasActiveGridSystem()) return true;
  ShowMessage(kMessageNoActiveSystem);
  return false;
}

void CQuantoraView::OnExportXml() {
  if (!ActivateSystemOrTell()) return;
  const QString path = UserInterface().ChooseSaveFile(
      tr("Export ceiling system as XML"),
      m_doc.GetActiveGridSystem()->GetSettings().GetSystemName(), tr("XML files (*.xml)"));
  if (path.isEmpty()) return;
  CXmlExport::SaveGridSystem(*m_doc.GetActiveGridSystem(), m_doc.GetSettings().GetCurrency(), path);
}

void CQuantoraView::OnUndoRedo(bool undo) {
  if (undo)
    m_doc.Undo();
  else
    m_doc.Redo();
  m_doc.RecalculateAllGridSystems();
  RestoreScrollPosition();
  m_doc.SetModifiedAndUpdate();
  Repaint();
}

void CQuantoraView::OnResultsMode() {
  int cycle = m_doc.GetResultsDisplayCycle() + 1;
  if (cycle > 2) cycle = 0;
  m_doc.SetResultsDisplayCycle(cycle);
  IProjectWindow* window = IProjectWindow::Of(this);
  if (m_doc.GetTextResultsMode() != 1) {
    if (cycle == 2) {
      m_doc.SetDrawingScrollPosition(m_viewport.ScrollPosition());
      m_doc.SetTextResultsMode(1);
      RestoreScrollPosition();
      if (window) window->SetLocked(true);
    } else if (cycle == 1) {
      if (window) window->SetLocked(true);
    }
  } else {
    m_doc.SetTextResultsMode(0);
    m_doc.SetTextScrollPosition(m_viewport.ScrollPosition());
    RestoreScrollPosition();
    setFocus();
    if (window) window->SetLocked(false);
  }
  UpdateZoomBoxes();
  m_doc.UpdateAllViews(nullptr);
}

void CQuantoraView::OnZoomBox() {
  IMainFrame* frame = IMainFrame::Get();
  if (!frame) return;
  const int box = frame->ZoomBoxSender();
  int v = frame->GetZoomValue(box);
  if (v == -1) return;
  if (v < 1) v = 1;
  if (box == IMainFrame::kGraphicZoom) {
    if (m_doc.GetTextResultsMode() == 1) return;
    ZoomFromTo(v);
  } else if (box == IMainFrame::kTextZoom) {
    CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
    if (m_doc.GetTextResultsMode() == 1)
      t.SetResultsTextSize(v);
    else
      t.SetTextSize(v);
    m_doc.CheckPoint();
    m_doc.UpdateAllViews(nullptr);
    UpdateZoomBoxes();
  }
  Repaint();
}

// ---- printing ------------------------------------------------------------------------------

QMargins CQuantoraView::PrintMargins() { return CQuantoraApp::Instance().GetPrintMargins(); }

int CQuantoraView::PrintTo(QPrinter& printer) {
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  CDrawingPrinter::Job job;
  job.margins = PrintMargins();
  job.scrollPosition = m_viewport.ScrollPosition();
  job.drawFlags = m_drawFlags;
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
          target && target->Execute(preview ? ViewCommand::PrintPreview : ViewCommand::Print))
        return;
    }
  }
  QPrinter printer(QPrinter::HighResolution);
  printerchoice::Apply(printer);
  printer.setDocName(m_doc.GetTitle());
  if (preview) {
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintTo(*p); });
    dialog.exec();
    return;
  }
  if (!direct) {
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintTo(printer);
  QApplication::restoreOverrideCursor();
  Repaint();
}

void CQuantoraView::OnPageSetup() {
  // The margins stay in 0.1 mm; the dialog shows millimetres or inches. The
  // printer and its page are kept for the run.
  QPrinter printer(QPrinter::HighResolution);
  printerchoice::Apply(printer);
  const bool metric = CQuantoraApp::Instance().IsMetric();
  const QMargins m = PrintMargins();
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(metric ? QPageLayout::Millimeter : QPageLayout::Inch);
  const double toUnit = metric ? 0.1 : 0.1 / 25.4;
  layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
  layout.setMargins(
      QMarginsF(m.left() * toUnit, m.top() * toUnit, m.right() * toUnit, m.bottom() * toUnit));
  printer.setPageLayout(layout);
  QPageSetupDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
  const QMargins stored(static_cast<int>(std::lround(chosen.left() * 10)),
                        static_cast<int>(std::lround(chosen.top() * 10)),
                        static_cast<int>(std::lround(chosen.right() * 10)),
                        static_cast<int>(std::lround(chosen.bottom() * 10)));
  printerchoice::Keep(printer);
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetPrintMargins(stored);
  app.WriteProfileInt("MARGINS", "LEFT", stored.left());
  app.WriteProfileInt("MARGINS", "TOP", stored.top());
  app.WriteProfileInt("MARGINS", "RIGHT", stored.right());
  app.WriteProfileInt("MARGINS", "BOTTOM", stored.bottom());
}
