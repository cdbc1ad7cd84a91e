#pragma once
// The drawing view: the upper pane of a project window. It paints the active
// project space through the one render function, maps the window onto the
// drawing (zoom and scroll bars), turns mouse and keys into model points for
// the edit-mode controller, takes the drawing's commands, prints and
// previews, and recomputes the results whenever the document changes.

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/documentview.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "view/viewcommandrules.h"
#include "view/viewframe.h"
#include "view/viewport.h"

class CQuantoraDoc;
class CViewZoom;
class QPrinter;
class QMenu;

class CQuantoraView : public QAbstractScrollArea,
                      public CDocumentView,
                      public CCommandTarget,
                      public IEditAdapter {
  Q_OBJECT
 public:
  // Called for every new view: the tools of other parts of the program
  // register their commands and edit states here.
  using Installer = std::function<void(CQuantoraView& view)>;
  static void AddInstaller(Installer installer);
  // A dialog that a command of the view opens, by command id; returns the
  // dialog's result (1 for OK). Installed by the parts that own the dialogs.
  using DialogHook = std::function<int(CQuantoraView& view)>;
  static void SetDialogHook(int commandId, DialogHook hook);
  // Opens the auto-scroll window at the pointer (the middle button).
  using AutoScrollStarter = std::function<bool(QAbstractScrollArea* view)>;
  static void SetAutoScrollStarter(AutoScrollStarter starter);
  // Puts the mouse pointer on a point of the screen (global coordinates);
  // QCursor::setPos unless replaced (tests record the point instead).
  using PointerMover = std::function<void(const QPoint& global)>;
  static void SetPointerMover(PointerMover mover);
  // The context menu of a selected annotation shape.
  using AnnotationMenuMaker = std::function<QMenu*(CQuantoraView& view, QWidget* parent)>;
  static void SetAnnotationMenuMaker(AnnotationMenuMaker maker);
  // Dialog hook id of the product-data reminder; the hook also uploads the
  // usage history when that is due.
  static constexpr int kDialogUpdateInterval = 238;
  // Makes the project window's upper pane a drawing view.
  static void InstallPaneMaker();

  explicit CQuantoraView(CQuantoraDoc& document, QWidget* parent = nullptr);
  ~CQuantoraView() override;
  // Called first thing when the view goes, while it and its document are
  // whole (the tools cancel what they keep open on it).
  void AddDestroyHook(std::function<void()> hook) { m_destroyHooks.push_back(std::move(hook)); }

  CQuantoraDoc& GetDocument() const { return m_doc; }
  CEditController& Controller() { return m_controller; }
  CViewport& Viewport() { return m_viewport; }
  uint16_t DrawFlags() const { return m_drawFlags; }
  void SetDrawFlags(uint16_t flags);
  bool IsStepGridOn() const { return m_stepGrid; }
  // The state the enabling rules look at.
  CViewCommandContext CommandContext() const;
  // The same, read once for every refresh of the commands' states (the
  // rules run for each of the view's commands in one refresh, and the
  // context walks the rooms of the plan); read anew outside a refresh.
  const CViewCommandContext& RuleContext() const;

  // ---- CDocumentView --------------------------------------------------------
  void OnUpdate(CDocumentView* sender, long hint) override;
  // A project read from a file is zoomed to fit once the window has settled.
  void OnOpened() override { PostCommand(CommandId::ZoomBestFit); }
  // The scroll positions go with the project record and come back with it.
  void OnBeforeStore(CStoredView& record) override;
  void OnContentReplaced() override;
  // A command queued for the view to carry out later.
  void PostCommand(int commandId);

  // ---- IEditAdapter ---------------------------------------------------------------
  void ShowHint(int stringId) override;
  void ShowCoordinates(const QString& text) override;
  void SetCursorShape(Cursor cursor) override;
  void Repaint() override { viewport()->update(); }
  void ZoomToRect(const CFPoint& a, const CFPoint& b) override;
  void CommandsChanged() override;
  void PlacePointer(const QPoint& logical) override;
  // The modeless dialogs of the room tools, given by their installer.
  struct ShapeDialogHooks {
    std::function<bool()> pointEditOpen;
    std::function<bool()> finishNewShape;
    std::function<void()> closeNewShape;
  };
  void SetShapeDialogHooks(ShapeDialogHooks hooks) { m_shapeDialogs = std::move(hooks); }
  bool IsPointEditDialogOpen() const override {
    return m_shapeDialogs.pointEditOpen && m_shapeDialogs.pointEditOpen();
  }
  bool HasNewShapeDialog() const override;
  bool FinishNewShapeDialog() override {
    return m_shapeDialogs.finishNewShape && m_shapeDialogs.finishNewShape();
  }
  void CloseNewShapeDialog() override {
    if (m_shapeDialogs.closeNewShape) m_shapeDialogs.closeNewShape();
  }

  // ---- operations -----------------------------------------------------------------
  // The first display: mapping, Best Fit unless the project shows text
  // results, draw flags and the currency pane.
  void InitialUpdate();
  void RestoreScrollPosition();
  void SaveScrollPosition();
  void UpdateZoomBoxes();
  // The view became the active one (its project window was activated, or it
  // took the focus): its scroll position, the currency pane and the zoom
  // boxes follow its project.
  void OnActivateView();
  void BestFit();
  void ZoomFromTo(double zoom);
  // The model point under a device point of the viewport.
  CFPoint DeviceToModel(const QPointF& device) const;
  // Prints to `printer` (paper, PDF or preview); returns the pages printed.
  int PrintTo(QPrinter& printer);
  // The print margins in 0.1 mm.
  static QMargins PrintMargins();
  // The context menu for `menu` made of the registry's actions; null for None.
  QMenu* CreateContextMenu(Menu menu, QWidget* parent);
  // The commands the view runs or decides the state of.
  static const TCommandTable<CQuantoraView>& Commands();
  // The commands that open another folder's dialog, taken by the view only
  // when that folder installed the dialog (else they go on along the route).
  static const TCommandTable<CQuantoraView>& DialogCommands();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void InstallCommands();
  void UpdateScrollBars();
  // The state of a command by the view's rules.
  void CommandRule(int id, CCommandState& state);
  void GraphicZoomState(int id, CCommandState& state);
  void TextZoomState(int id, CCommandState& state);
  // The handlers of the view's commands.
  void OnPrint(bool preview, bool direct);
  void OnPrintDrawing();
  void OnPrintDirect();
  void OnPrintPreview();
  void OnPageSetup();
  void OnUndoRedo(bool undo);
  void OnUndo();
  void OnRedo();
  void OnDrawingStep();
  void OnDrawFlag(int id);
  void OnResultsMode();
  void OnZoomIn();
  void OnZoomOut();
  void OnZoomCustom();
  void OnZoomCenter();
  void OnFixedScale(int id);
  void OnZoomBox();
  void OnResultsPage(int id);
  void OnGlobalResults();
  void OnPredefinedSystems();
  void OnExportXml();
  void OnShowResultDialog();
  void OnCancelTool();
  void OnPointEditEnded();
  void OnOutlineFinished();
  void OnRepaintModified();
  bool ActivateSystemOrTell();
  static std::map<int, DialogHook>& DialogHooks();
  static AnnotationMenuMaker& AnnotationMenu();
  // Whether the first display reminds of old product data (an empty
  // LASTDATAUPDATE becomes today instead).
  bool IsProductDataUpdateDue();
  // Best Fit of a view just shown, kept out of the project's history.
  void FitFirstTime();
  // Whether the view still shows the project as FitFirstTime left it: zoom
  // and offset untouched, nothing scrolled or edited since.
  bool ShowsFirstFit() const;
  void OnDisplayChange();
  void RunDialog(int commandId);
  void OnStartUpMenu();
  // One guided start of the start-up menu (1 to 5).
  void StartUpStep(int step);
  // Closes the project window this view stands in, with its tab, once the
  // events now waiting are handled (the last one gives way to a new project).
  void CloseProjectWindowLater();

  CQuantoraDoc& m_doc;
  CViewport m_viewport;
  CEditController m_controller;
  // The drawing as last painted, drawn again where it changes.
  CViewFrame m_frame;
  uint16_t m_drawFlags = 0xFF;
  bool m_stepGrid = true;
  // The context of the refresh RuleContext last read it for.
  mutable CViewCommandContext m_ruleContext;
  mutable unsigned m_ruleContextPass = 0;
  bool m_initialised = false;
  // Just shown and untouched: each new size of the window (a window
  // manager maximising it after the first paint) fits the drawing again,
  // so a project looks the same however it was opened.
  bool m_fitPending = false;
  int m_fitZoom = 0;
  CDPoint m_fitOffset;
  bool m_insideBestFit = false;
  bool m_syncingScrollBars = false;
  bool m_watchingScreen = false;
  bool m_watchingActivation = false;
  QString m_coordinateText;
  ShapeDialogHooks m_shapeDialogs;
  std::vector<std::function<void()>> m_destroyHooks;
};
