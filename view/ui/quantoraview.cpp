/*
 * Drawing view of a project: a scroll area that paints the document's active space, keeps the
 * scroll bars in step with a CViewport, and maps mouse positions from device to logical to world
 * points for the edit controller. Process-wide function-local statics hold the installers, dialog
 * hooks, auto-scroll starter, pointer mover and annotation menu maker; these are set by other
 * parts of the program and read by every view. The constructor binds the view to its document and
 * installs commands; the first show runs InitialUpdate once, which fits the drawing and queues the
 * reminder and start-up menu. Document changes arrive in OnUpdate, which syncs the scroll bars,
 * recalculates results when needed, repaints and refreshes the command states.
 */
#include "view/ui/quantoraview.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <vector>

#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "online/updatereminder.h"
#include "platform/commandids.h"
#include "platform/stringtable.h"
#include "platform/ui/commandmenus.h"
#include "platform/ui/projectpanes.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "results/xmlexport.h"
#include "view/drawingprinter.h"
#include "view/drawingrenderer.h"
#include "view/ui/viewcommands.h"
#include "view/viewframe.h"
#include "view/viewzoom.h"

QUANTORA_STRINGS(
    quantoraview,
    {{153,
      "There is no active ceiling system. Double-click in the room shape you want to activate."},
     {18455, "The lines intersect."},
     {18511, "Contact your Korvandel technical office for the text of this guide specification."}})

namespace {

// Kept as a function-local static so it exists whenever the first installer is added; the view
// constructor runs every entry, in the order they were added.
std::vector<CQuantoraView::Installer>& Installers() {
  static std::vector<CQuantoraView::Installer> installers;
  return installers;
}

// Wheel delta of one notch.
constexpr int kWheelNotch = 120;

}  // namespace

// An installer added after a view was constructed reaches only views made later, because the
// constructor is the only place installers run.
void CQuantoraView::AddInstaller(Installer installer) {
  Installers().push_back(std::move(installer));
}

std::map<int, CQuantoraView::DialogHook>& CQuantoraView::DialogHooks() {
  static std::map<int, DialogHook> hooks;
  return hooks;
}

// Setting a hook for an id that already has one replaces it.
void CQuantoraView::SetDialogHook(int commandId, DialogHook hook) {
  // An empty hook removes the dialog: its command then shows nothing.
  if (hook)
    DialogHooks()[commandId] = std::move(hook);
  else
    DialogHooks().erase(commandId);
}

namespace {
CQuantoraView::AutoScrollStarter& AutoScroll() {
  static CQuantoraView::AutoScrollStarter starter;
  return starter;
}
}  // namespace

namespace {
CQuantoraView::PointerMover& Pointer() {
  // By default the mover moves the real mouse cursor.
  static CQuantoraView::PointerMover mover = [](const QPoint& global) { QCursor::setPos(global); };
  return mover;
}
}  // namespace

void CQuantoraView::SetPointerMover(PointerMover mover) {
  // An empty mover brings back the QCursor::setPos default, so PlacePointer never calls an empty
  // std::function, which would throw.
  Pointer() = mover ? std::move(mover) : [](const QPoint& global) { QCursor::setPos(global); };
}

// Logical point to viewport device pixels, then to global screen coordinates, which is what the
// mover expects.
void CQuantoraView::PlacePointer(const QPoint& logical) {
  const QPoint device = m_viewport.LogicalToDevice(QPointF(logical)).toPoint();
  Pointer()(viewport()->mapToGlobal(device));
}

CQuantoraView::AnnotationMenuMaker& CQuantoraView::AnnotationMenu() {
  static AnnotationMenuMaker maker;
  return maker;
}

void CQuantoraView::SetAnnotationMenuMaker(AnnotationMenuMaker maker) {
  AnnotationMenu() = std::move(maker);
}

void CQuantoraView::SetAutoScrollStarter(AutoScrollStarter starter) {
  AutoScroll() = std::move(starter);
}

void CQuantoraView::InstallPaneMaker() {
  // Each drawing-view pane of a project window gets a new view bound to that pane's document; the
  // cast matches the maker's QWidget* result.
  CProjectPanes::SetMaker(CProjectPanes::DrawingView, [](CQuantoraDoc& doc, QWidget* parent) {
    return static_cast<QWidget*>(new CQuantoraView(doc, parent));
  });
}

CQuantoraView::CQuantoraView(CQuantoraDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(document), m_controller(document, *this) {
  ViewCommandsDefined();
  setObjectName(QStringLiteral("drawingView"));
  setFrameShape(QFrame::NoFrame);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  viewport()->setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
  // The viewport gets the widget's logical horizontal DPI before any mapping is done.
  m_viewport.SetDotsPerInch(logicalDpiX());
  m_drawFlags = m_doc.GetStoredView().drawFlags;
  m_controller.SetDrawFlags(m_drawFlags);
  // A project read before the view was made scrolls as its file says.
  CQuantoraView::OnContentReplaced();
  // From here on the document sends its updates to this view; the destructor removes it again.
  m_doc.AddView(this);
  InstallCommands();
  // The installers run after the view's own commands are installed.
  for (const Installer& installer : Installers()) installer(*this);
  if (IMainFrame* frame = IMainFrame::Get()) {
    frame->SetPaneText(IMainFrame::kPaneCountry,
                       CQuantoraApp::Instance().GetProfileString(profilekeys::kCountryLocalized));
    frame->SetPaneText(IMainFrame::kPaneCurrency,
                       CQuantoraApp::Instance().GetProfileString(profilekeys::kCurrency));
  }
}

CQuantoraView::~CQuantoraView() {
  // The destroy hooks run before RemoveView, while the document still lists this view.
  for (const auto& hook : m_destroyHooks) hook();
  m_doc.RemoveView(this);
}

void CQuantoraView::SetDrawFlags(uint16_t flags) {
  m_drawFlags = flags;
  m_controller.SetDrawFlags(flags);
  Repaint();
}

CViewCommandContext CQuantoraView::CommandContext() const {
  CViewCommandContext c = CViewCommandContext::From(m_controller);
  c.modelessOpen = IsModelessDialogOpen();
  c.stepGrid = m_stepGrid;
  c.drawFlags = m_drawFlags;
  if (IAnnotationPicker* shapes = m_controller.AnnotationPicker()) {
    c.annotationSelected = shapes->HasSelection();
    c.annotationCanPaste = shapes->CanPaste();
  }
  return c;
}

// Cache keyed on the registry's refresh pass. For example, during pass 7 the first call builds the
// context and later calls reuse it; pass 8 builds it again. Pass 0 rebuilds on every call.
const CViewCommandContext& CQuantoraView::RuleContext() const {
  const unsigned pass = CCommandRegistry::Instance().RefreshPass();
  if (pass == 0 || pass != m_ruleContextPass) {
    m_ruleContext = CommandContext();
    m_ruleContextPass = pass;
  }
  return m_ruleContext;
}

// ---- document updates --------------------------------------------------------------------

void CQuantoraView::OnUpdate(CDocumentView* sender, long hint) {
  (void)sender;
  (void)hint;
  // The scroll bars come first because an edit may change the drawing's extent.
  UpdateScrollBars();
  // Every editing command ends here: the results follow the model.
  if (m_doc.NeedsRecalculation()) CDocumentResults::UpdateResults(m_doc);
  Repaint();
  CommandsChanged();
}

void CQuantoraView::PostCommand(int commandId) {
  // The QPointer drops the queued command if the view is destroyed before the zero-delay timer
  // fires.
  QPointer<CQuantoraView> self(this);
  QTimer::singleShot(0, this, [self, commandId] {
    if (self) self->Execute(commandId);
  });
}

void CQuantoraView::InitialUpdate() {
  // showEvent calls this on every show, so only the first call does anything.
  if (m_initialised) return;
  m_initialised = true;
  // The client size is set before the scroll ranges are computed, so they match the real viewport.
  m_viewport.SetClientSize(viewport()->size());
  UpdateScrollBars();
  const bool remind = IsProductDataUpdateDue();
  const bool startUpMenu = CQuantoraApp::Instance().ShouldShowStartUpMenu();
  if (remind) {
    // The reminder is modal: it comes up once the window is shown, never
    // while its widgets are still being shown, and before the start-up menu.
    QPointer<CQuantoraView> self(this);
    QTimer::singleShot(0, this, [self, startUpMenu] {
      if (!self) return;
      self->RunDialog(kDialogUpdateInterval);
      // self is checked again because the modal dialog runs its own event loop, and the view may
      // be closed during it.
      if (self && startUpMenu) self->PostCommand(CommandId::StartUpMenu);
    });
  } else if (startUpMenu) {
    PostCommand(CommandId::StartUpMenu);
  }
  // In text results mode 1 no fit is made, and later resizes do not refit.
  if (m_doc.GetTextResultsMode() != 1) {
    FitFirstTime();
    // The window around a view just shown may still be laid out (a project
    // opened into a running program, a window manager maximising the main
    // window): until the user moves or changes the drawing, each new size
    // fits it again.
    m_fitPending = true;
  }
  m_drawFlags = m_doc.GetStoredView().drawFlags;
  m_controller.SetDrawFlags(m_drawFlags);
  if (IMainFrame* frame = IMainFrame::Get())
    frame->SetPaneText(IMainFrame::kPaneCurrency, m_doc.GetSettings().GetCurrency());
  // Finishes the first display the same way as any document change.
  OnUpdate(nullptr, 0);
}

void CQuantoraView::FitFirstTime() {
  // Fitting the window onto a project just shown changes nothing of it.
  // A project's history starts with it shown as fitted, not with the fit as
  // an undo step.
  const bool modified = m_doc.IsModified();
  const bool fresh = !m_doc.CanUndo() && !m_doc.CanRedo();
  BestFit();
  // Only a project with no undo or redo steps gets its history reset to start at the fitted state;
  // an existing history is left as it is.
  if (fresh) {
    m_doc.ClearUndoList();
    m_doc.CheckPoint();
  }
  m_doc.SetModifiedFlag(modified);
  const CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
  // This zoom and offset are what ShowsFirstFit compares against.
  m_fitZoom = t.GetZoom();
  m_fitOffset = t.GetOffset();
}

bool CQuantoraView::ShowsFirstFit() const {
  if (!m_fitPending || m_doc.GetTextResultsMode() == 1) return false;
  if (m_doc.CanUndo() || m_doc.CanRedo()) return false;
  const CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
  // Any change to zoom or offset, even back and forth to different values, makes later resizes
  // stop refitting.
  return t.GetZoom() == m_fitZoom && t.GetOffset() == m_fitOffset;
}

bool CQuantoraView::IsProductDataUpdateDue() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString last = app.GetProfileString(profilekeys::kLastDataUpdate);
  const int interval = app.GetProfileInt(profilekeys::kDataUpdateInterval);
  const QDateTime now = QDateTime::currentDateTime();
  // On the first run today's date is stored and no reminder is shown.
  if (last.isEmpty()) {
    app.WriteProfileString(profilekeys::kLastDataUpdate, CUpdateReminder::StoredForm(now.date()));
    return false;
  }
  // The product database is asked only when the user's date is old.
  if (CUpdateReminder::DaysSince(CUpdateReminder::ParseStored(last), now) <= interval) return false;
  return CUpdateReminder::Decide(now, last, app.GetDataFileDate(), interval) ==
         CUpdateReminder::Action::ShowReminder;
}

void CQuantoraView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  if (!m_initialised) InitialUpdate();
  // A change of screen or of its resolution fits the drawing again.
  if (QWindow* window = this->window()->windowHandle(); window && !m_watchingScreen) {
    m_watchingScreen = true;
    connect(window, &QWindow::screenChanged, this, [this](QScreen*) { OnDisplayChange(); });
    if (QScreen* screen = window->screen())
      connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { OnDisplayChange(); });
  }
  // A click on a project's tab activates its window without moving the
  // focus into the view: the view follows the activation itself.
  for (QWidget* w = parentWidget(); w && !m_watchingActivation; w = w->parentWidget()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    if (!sub) continue;
    m_watchingActivation = true;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
              const bool was = before.testFlag(Qt::WindowActive);
              const bool is = now.testFlag(Qt::WindowActive);
              if (is && !was) OnActivateView();
              // Another project's window took over: this one is left as it
              // is shown now, as when the view loses the focus.
              if (was && !is) SaveScrollPosition();
            });
  }
}

void CQuantoraView::OnDisplayChange() {
  // The new DPI is set first, so the scroll bars and the fit use the new resolution.
  m_viewport.SetDotsPerInch(logicalDpiX());
  UpdateScrollBars();
  BestFit();
}

void CQuantoraView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  OnActivateView();
}

void CQuantoraView::OnActivateView() {
  // While BestFit runs, activation is ignored, so restoring the saved scroll position cannot
  // overwrite the new fit.
  if (m_insideBestFit) return;
  RestoreScrollPosition();
  if (IMainFrame* frame = IMainFrame::Get())
    frame->SetPaneText(IMainFrame::kPaneCurrency, m_doc.GetSettings().GetCurrency());
  UpdateZoomBoxes();
}

void CQuantoraView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  SaveScrollPosition();
}

// ---- mapping and scrolling ------------------------------------------------------------------

void CQuantoraView::UpdateScrollBars() {
  // The flag makes scrollContentsBy ignore the setValue calls below, which would otherwise feed
  // the bars back into the viewport and clear m_fitPending.
  m_syncingScrollBars = true;
  m_viewport.SetClientSize(viewport()->size());
  const QSize range = m_viewport.DeviceRange();
  const QPoint scroll = m_viewport.DeviceScroll();
  horizontalScrollBar()->setRange(0, range.width());
  verticalScrollBar()->setRange(0, range.height());
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
  // One line is a hundredth of the range.
  horizontalScrollBar()->setSingleStep(std::max(1, range.width() / 100));
  verticalScrollBar()->setSingleStep(std::max(1, range.height() / 100));
  horizontalScrollBar()->setValue(scroll.x());
  verticalScrollBar()->setValue(scroll.y());
  m_syncingScrollBars = false;
}

void CQuantoraView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
  // Refits only while the view still shows its first fit; the first size change after the user has
  // changed anything clears the pending refit for good.
  if (ShowsFirstFit())
    FitFirstTime();
  else
    m_fitPending = false;
}

void CQuantoraView::scrollContentsBy(int dx, int dy) {
  (void)dx;
  (void)dy;
  if (m_syncingScrollBars) return;
  // Scrolled by the user: later sizes keep what the window shows.
  m_fitPending = false;
  // The bars' values become the viewport's device scroll; the viewport is the source of truth
  // everywhere else.
  m_viewport.SetDeviceScroll(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
  Repaint();
}

void CQuantoraView::OnBeforeStore(CStoredView& record) {
  // The drawing is kept where the window shows it now.
  CEditContext& context = m_controller.Context();
  // The context is updated first so that the record and the live context agree.
  context.SetDrawingScroll(m_viewport.ScrollPosition());
  record.drawingScroll = context.DrawingScroll();
  record.textScroll = context.TextScroll();
  record.drawFlags = m_drawFlags;
}

void CQuantoraView::OnContentReplaced() {
  const CStoredView& stored = m_doc.GetStoredView();
  m_controller.Context().SetDrawingScroll(stored.drawingScroll);
  m_controller.Context().SetTextScroll(stored.textScroll);
}

void CQuantoraView::RestoreScrollPosition() {
  const CEditContext& context = m_controller.Context();
  // Text results mode 1 has its own scroll position, separate from the drawing's.
  const QPoint p = m_doc.GetTextResultsMode() == 1 ? context.TextScroll() : context.DrawingScroll();
  m_viewport.ScrollTo(p);
  UpdateScrollBars();
  Repaint();
}

void CQuantoraView::SaveScrollPosition() {
  if (m_doc.GetTextResultsMode() == 1)
    m_controller.Context().SetTextScroll(m_viewport.ScrollPosition());
  else
    m_controller.Context().SetDrawingScroll(m_viewport.ScrollPosition());
}

CFPoint CQuantoraView::DeviceToModel(const QPointF& device) const {
  const QPointF logical = m_viewport.DeviceToLogical(device);
  // Floor rounds toward negative infinity, so -0.5 becomes -1, where truncation would give 0.
  const CDPoint p = m_doc.GetActiveSpace()->GetTransfer().LogicalToWorld(
      static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y())));
  return CFPoint(p.x, p.y);
}

void CQuantoraView::UpdateZoomBoxes() {
  IMainFrame* frame = IMainFrame::Get();
  if (!frame) return;
  const CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
  frame->SetZoomValue(t.GetZoom(), CommandId::GraphicZoom);
  // In text results mode 1 the text zoom box shows the results text size.
  frame->SetZoomValue(m_doc.GetTextResultsMode() == 1 ? t.GetResultsTextSize() : t.GetTextSize(),
                      CommandId::TextZoom);
}

void CQuantoraView::ZoomFromTo(double zoom) {
  // A temporary CViewZoom works directly on the document, the viewport and the edit context.
  CViewZoom(m_doc, m_viewport, &m_controller.Context()).ZoomFromTo(zoom);
  UpdateScrollBars();
  UpdateZoomBoxes();
  Repaint();
}

void CQuantoraView::BestFit() {
  m_insideBestFit = true;
  m_viewport.SetClientSize(viewport()->size());
  // The zoom boxes change only when BestFit reports that it did something.
  if (CViewZoom(m_doc, m_viewport, &m_controller.Context()).BestFit(m_drawFlags)) UpdateZoomBoxes();
  UpdateScrollBars();
  Repaint();
  m_insideBestFit = false;
}

void CQuantoraView::ZoomToRect(const CFPoint& a, const CFPoint& b) {
  if (CViewZoom(m_doc, m_viewport, &m_controller.Context()).ZoomToRect(a, b)) {
    UpdateScrollBars();
    UpdateZoomBoxes();
  }
  Repaint();
}

void CQuantoraView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // Wheel events with no vertical part, such as horizontal-only ones, go to the scroll area
  // unchanged.
  if (delta == 0) return QAbstractScrollArea::wheelEvent(event);
  if (event->modifiers() & Qt::ControlModifier) {
    // Ctrl and the wheel zoom by one step per notch.
    const int notches = std::max(1, std::abs(delta) / kWheelNotch);
    CViewZoom zoom(m_doc, m_viewport, &m_controller.Context());
    for (int i = 0; i < notches; ++i) delta > 0 ? zoom.ZoomIn() : zoom.ZoomOut();
    UpdateScrollBars();
    UpdateZoomBoxes();
    Repaint();
    event->accept();
    return;
  }
  // One line up or down, then the scroll area's own wheel scrolling.
  QScrollBar* bar = verticalScrollBar();
  // A positive delta scrolls up one line; the scroll area then also scrolls by its own wheel
  // amount.
  bar->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                               : QAbstractSlider::SliderSingleStepAdd);
  QAbstractScrollArea::wheelEvent(event);
}

// ---- painting ------------------------------------------------------------------------------

void CQuantoraView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // The cached frame is used only when the viewport's stored client size matches the widget, as
  // set by UpdateScrollBars.
  if (m_viewport.ClientSize() == viewport()->size()) {
    // The kept frame, drawn again where the drawing changed.
    const QImage& frame = m_frame.Paint(m_doc, m_viewport, m_drawFlags, m_stepGrid,
                                        viewport()->devicePixelRatioF(), &m_controller.Context());
    // Source mode copies the frame's pixels as they are. Together with the opaque-paint attribute,
    // this means no background is drawn first; SourceOver is restored for the rubber band.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), frame);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    // Not laid out yet: the part asked for, drawn directly.
    m_frame.Clear();
    painter.setTransform(m_viewport.LogicalToDeviceTransform());
    CDrawContext dc(painter, false);
    // The part to paint, in logical units.
    const QRectF area =
        m_viewport.LogicalToDeviceTransform().inverted().mapRect(QRectF(event->rect()));
    // The repaint rectangle is taken back into logical units and widened by one unit on each side,
    // so units only partly covered at the edges are drawn too.
    const QRect logical = area.toAlignedRect().adjusted(-1, -1, 1, 1);
    dc.SetVisibleRect(logical);
    CDrawingRenderer::Options options;
    options.drawFlags = m_drawFlags;
    options.stepGrid = m_stepGrid;
    options.stepOrigin = m_controller.Context().SnapOrigin();
    options.edit = &m_controller.Context();
    options.area = logical;
    CDrawingRenderer::Render(dc, m_doc, options);
  }

  // The rubber band is drawn in device pixels with the transform reset. The cosmetic pen stays one
  // pixel wide, and normalized() handles drags up or to the left.
  if (const auto& band = m_controller.RubberBand()) {
    const CTransfer& t = m_doc.GetActiveSpace()->GetTransfer();
    const QPointF a = m_viewport.LogicalToDevice(t.WorldToLogical(band->anchor));
    const QPointF b = m_viewport.LogicalToDevice(t.WorldToLogical(band->current));
    painter.resetTransform();
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(a, b).normalized());
  }
}

// ---- mouse and keys ------------------------------------------------------------------------

void CQuantoraView::mousePressEvent(QMouseEvent* event) {
  // The point is mapped once, whichever button was pressed.
  const CFPoint p = DeviceToModel(event->position());
  if (event->button() == Qt::LeftButton) {
    m_controller.LeftDown(p);
  } else if (event->button() == Qt::RightButton) {
    const Menu menu = m_controller.RightDown(p);
    if (menu != Menu::None) {
      // The unique_ptr deletes the menu once exec returns; empty menus are not shown.
      std::unique_ptr<QMenu> popup(CreateContextMenu(menu, this));
      if (popup && !popup->isEmpty()) popup->exec(event->globalPosition().toPoint());
    }
  } else if (event->button() == Qt::MiddleButton && event->buttons() == Qt::MiddleButton &&
             !(event->modifiers() & Qt::ControlModifier) && AutoScroll()) {
    AutoScroll()(this);
    Repaint();
  } else {
    QAbstractScrollArea::mousePressEvent(event);
  }
  // Every press refreshes the command states, because the controller may have changed the
  // selection or the mode.
  CommandsChanged();
}

void CQuantoraView::mouseReleaseEvent(QMouseEvent* event) {
  // Releases of the middle button and any other button do not reach the controller.
  if (event->button() == Qt::LeftButton) m_controller.LeftUp(DeviceToModel(event->position()));
  if (event->button() == Qt::RightButton) m_controller.RightUp(DeviceToModel(event->position()));
}

void CQuantoraView::mouseMoveEvent(QMouseEvent* event) {
  m_controller.Move(DeviceToModel(event->position()));
}

void CQuantoraView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_controller.DoubleClick(DeviceToModel(event->position()));
}

void CQuantoraView::keyPressEvent(QKeyEvent* event) {
  // Keys the controller does not take go to the scroll area, which handles its usual scrolling
  // keys.
  if (m_controller.Key(event->key())) {
    event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// ---- adapter -------------------------------------------------------------------------------

void CQuantoraView::ShowHint(int stringId) {
  // Pane 0 of the main frame shows the hint.
  if (IMainFrame* frame = IMainFrame::Get()) frame->SetPaneText(0, CStringTable::Load(stringId));
}

void CQuantoraView::ShowCoordinates(const QString& text) {
  // The text is kept as well, for uses other than the position pane.
  m_coordinateText = text;
  if (IMainFrame* frame = IMainFrame::Get()) frame->SetPaneText(IMainFrame::kPanePosition, text);
}

void CQuantoraView::SetCursorShape(Cursor cursor) {
  // A cursor value with no case here leaves the pointer shape unchanged.
  switch (cursor) {
    case Cursor::Arrow:
      viewport()->setCursor(Qt::ArrowCursor);
      break;
    case Cursor::Cross:
      viewport()->setCursor(Qt::CrossCursor);
      break;
    case Cursor::Snap:
      viewport()->setCursor(Qt::PointingHandCursor);
      break;
  }
}

// Refreshes every registered action, not only this view's own.
void CQuantoraView::CommandsChanged() { CCommandRegistry::Instance().UpdateAllActions(); }

// ---- context menus -------------------------------------------------------------------------

QMenu* CQuantoraView::CreateContextMenu(Menu menu, QWidget* parent) {
  // The commands name their places in these menus (viewcommands.cpp).
  const char* where = nullptr;
  // Each menu kind maps to a registry path; the commands list themselves under these paths.
  switch (menu) {
    case Menu::RoomCorner:
      where = "context/RoomCorner";
      break;
    case Menu::Perimeter:
      where = "context/Perimeter";
      break;
    case Menu::GridRow:
      where = "context/GridRow";
      break;
    case Menu::Panel:
      where = "context/Panel";
      break;
    case Menu::Legend:
      where = "context/Legend";
      break;
    case Menu::Dimensions:
      where = "context/Dimensions";
      break;
    case Menu::Columns:
      where = "context/Columns";
      break;
    case Menu::Annotation:
      // Null when no maker is installed; the caller shows nothing for a null menu.
      return AnnotationMenu() ? AnnotationMenu()(*this, parent) : nullptr;
    default:
      return nullptr;
  }
  auto* popup = new QMenu(parent);
  CCommandRegistry& registry = CCommandRegistry::Instance();
  // Fill builds the menu from the registry under that path; the callback then refreshes the
  // enabled states of the actions it added.
  commandmenus::Fill(popup, QString::fromLatin1(where), {},
                     [&registry](QMenu* filled) { registry.UpdateActions(filled->actions()); });
  return popup;
}
