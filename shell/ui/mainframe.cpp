#include "shell/ui/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintDevice>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVariant>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "document/ui/projectprompts.h"
#include "platform/commandids.h"
#include "platform/drawnicon.h"
#include "platform/prefault.h"
#include "platform/stringtable.h"
#include "platform/ui/commandmenus.h"
#include "platform/ui/printerchoice.h"
#include "platform/uiseam.h"
#include "settings/setupvalues.h"
#include "shell/openrequests.h"
#include "shell/ui/aboutdlg.h"
#include "shell/ui/dlghelpinfo.h"
#include "shell/ui/extensions.h"
#include "shell/ui/lockkeys.h"
#include "shell/ui/optionscommand.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "shell/ui/splashwnd.h"
#include "shell/ui/wheelwnd.h"
#include "shell/ui/zoombox.h"
#include "shell/windowplacement.h"

QUANTORA_STRINGS(mainframe, {
                                {57344, "Ceiling Quantora"},
                                {57345, "For Help, press F1"},
                            })

namespace {

using namespace shellcommands;

// The feature bit of the application that the toolbar `id` needs, 0 for
// none (and for any other id).
uint32_t FeatureOfBar(int id) {
  for (const shellcommands::ToolBar& bar : shellcommands::ToolBars())
    if (bar.id == id) return bar.feature;
  return 0;
}

bool BarInUse(int id) {
  const uint32_t feature = FeatureOfBar(id);
  return feature == 0 || CQuantoraApp::Instance().IsFeatureEnabled(feature);
}

}  // namespace

void InitShellResources() { Q_INIT_RESOURCE(icons); }

void CMainFrame::InitResources() { InitShellResources(); }

CMainFrame::CMainFrame(QWidget* parent, MenuFilling filling) : QMainWindow(parent) {
  InitShellResources();
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(CStringTable::Load(57344));
  setWindowIcon(drawnicon::Load(QStringLiteral(":/icons/logo.svg")));
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);

  m_mdiArea = new QMdiArea(this);
  m_mdiArea->setObjectName(QStringLiteral("projectArea"));
  m_mdiArea->setViewMode(QMdiArea::TabbedView);
  m_mdiArea->setTabsClosable(true);
  m_mdiArea->setTabsMovable(true);
  m_mdiArea->setDocumentMode(true);
  m_mdiArea->setTabPosition(QTabWidget::South);
  // Tabs as wide as their titles, not stretched over the whole window.
  if (QTabBar* tabs = m_mdiArea->findChild<QTabBar*>()) {
    tabs->setExpanding(false);
    tabs->setElideMode(Qt::ElideMiddle);
  }
  setCentralWidget(m_mdiArea);
  connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateCommandStates(); });

  RegisterCommands();
  CCommandRegistry::Instance().SetRoute([this] { return CommandRoute(); });
  IMainFrame::Set(this);
  m_recentFiles.Load();

  BuildMenus();
  if (filling == MenuFilling::WithFrame) FillMenus();
  BuildToolBars();
  BuildStatusBar();

  // Toolbars follow the commands' states once the events of what the user
  // did are handled; while nothing happens nothing is updated.
  qApp->installEventFilter(this);
  ReadWindowPlacement();
}

CMainFrame::~CMainFrame() {
  // Project windows that go with the frame open no new project.
  m_closing = true;
  if (IMainFrame::Get() == this) IMainFrame::Set(nullptr);
  CCommandRegistry::Instance().SetRoute({});
  // The project windows (and their documents) go before the frame's targets.
  delete m_mdiArea;
  m_mdiArea = nullptr;
}

// ---- commands ----------------------------------------------------------------

std::vector<CCommandTarget*> CMainFrame::CommandRoute() {
  std::vector<CCommandTarget*> route;
  CSpawnMDIChildWnd* window = ActiveProjectWindow();
  if (window) {
    for (CCommandTarget* t : window->RouteHead()) route.push_back(t);
  }
  route.push_back(this);
  route.push_back(&m_appTarget);
  if (window) {
    for (CCommandTarget* t : window->RouteTail()) route.push_back(t);
  }
  return route;
}

void CMainFrame::RegisterCommands() {
  ApplicationCommands().Bind(*this, m_appTarget);
  InstallApplicationCommands(m_appTarget, this);
  FrameCommands().Bind(*this, *this);
}

void CMainFrame::OnFileNew() { NewDocument(); }

void CMainFrame::OnRecentFile(int id) {
  const int index = id - CommandId::RecentFile1;
  if (index < m_recentFiles.Files().size()) {
    CQuantoraApp::Instance().SetDocumentOpenedFromFile();
    OpenDocumentFile(m_recentFiles.Files()[index]);
  }
}

void CMainFrame::RecentFileState(int id, CCommandState& state) {
  const int index = id - CommandId::RecentFile1;
  state.visible = index < m_recentFiles.Files().size();
  state.enabled = state.visible;
  state.text = state.visible ? m_recentFiles.MenuText(index) : QString();
}

void CMainFrame::OnPrintSetup() { printerchoice::RunPrintSetup(this); }
void CMainFrame::OnAppExit() { close(); }
void CMainFrame::OnAbout() { ShowAboutBox(this); }
void CMainFrame::OnHelp() { ShowHelpDialog(this); }

void CMainFrame::OnToggleToolBar(int id) {
  if (QToolBar* tb = ToolBar(id)) tb->setVisible(!tb->isVisible());
}

void CMainFrame::ToolBarState(int id, CCommandState& state) {
  QToolBar* tb = ToolBar(id);
  state.enabled = tb != nullptr;
  state.checked = tb && tb->isVisible();
  state.visible = BarInUse(id);
}

void CMainFrame::OnToggleStatusBar() { statusBar()->setVisible(!statusBar()->isVisible()); }

void CMainFrame::StatusBarState(int, CCommandState& state) {
  state.checked = statusBar()->isVisible();
}

void CMainFrame::OnSwitchPane() {
  if (CSpawnMDIChildWnd* w = ActiveProjectWindow()) w->SetActivePane(1 - w->ActivePaneRow());
}

void CMainFrame::HasWindowState(int, CCommandState& state) {
  state.enabled = ActiveProjectWindow() != nullptr;
}

// Context help has no pages to show.
void CMainFrame::NeverEnabled(int, CCommandState& state) { state.enabled = false; }

void CMainFrame::OnFileSave() { SaveActive(false); }
void CMainFrame::OnFileSaveAs() { SaveActive(true); }
void CMainFrame::OnFileClose() { CloseActive(); }

void CMainFrame::OnProjectOptions(CSpawnMDIChildWnd* window) {
  RunOptionsCommand(this, window->Document());
  window->UpdateTitle();
  SetPaneText(kPaneCountry, CountryPaneText());
}

void CMainFrame::UpdateLockPanes() {
  const LockKeyState state = ReadLockKeys().value_or(LockKeyState{});
  for (int id : {kPaneCaps, kPaneNum, kPaneScroll}) SetPaneText(id, LockPaneText(id, state));
}

bool CMainFrame::IsInToolBars(const QWidget* widget) const {
  for (const QWidget* w = widget; w && w != this; w = w->parentWidget())
    if (qobject_cast<const QToolBar*>(w)) return true;
  return false;
}

void CMainFrame::FocusActivePane() {
  if (m_closing) return;
  // Only while the main window is the one in use: a dialog keeps its focus.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  CSpawnMDIChildWnd* window = ActiveProjectWindow();
  QWidget* pane = window ? window->Pane(window->ActivePaneRow()) : nullptr;
  if (!pane || !pane->isVisible()) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != this && !IsInToolBars(focus) && isAncestorOf(focus)) return;
  pane->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (!m_painted && watched == this && event->type() == QEvent::Paint) {
    m_painted = true;
    // The menus' entries come once the first frame is on the screen.
    if (!m_unfilledMenus.isEmpty()) QTimer::singleShot(0, this, &CMainFrame::FillMenus);
    if (m_splashDue) {
      m_splashDue = false;
      QTimer::singleShot(0, this, [this] { CSplashWnd::ShowSplashScreen(this); });
    }
  }
  // The keyboard belongs to the drawing: a zoom box or other widget of the
  // toolbars takes the focus only when the user clicks it or tabs to it.
  // The window coming to the front, or a menu closing after its command,
  // gives it back to the project's active pane, so that Esc and the tool
  // keys reach it.
  if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
      IsInToolBars(static_cast<QWidget*>(watched))) {
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::MouseFocusReason:
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
        break;
      default:
        QMetaObject::invokeMethod(this, &CMainFrame::FocusActivePane, Qt::QueuedConnection);
        break;
    }
  }
  // A window system may activate the main window, or close a menu over it,
  // with no widget holding the focus: the drawing takes it then.
  if ((watched == this && event->type() == QEvent::WindowActivate) ||
      (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched))) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!QApplication::focusWidget()) FocusActivePane();
        },
        Qt::QueuedConnection);
  }
  // A key that reaches the main window itself found no widget with the
  // focus: it is the drawing's, so that Esc leaves a tool all the same.
  // (A key the drawing leaves comes back here on its way up: it stops.)
  static bool handingKey = false;
  if (watched == this && event->type() == QEvent::KeyPress && !QApplication::focusWidget() &&
      !handingKey) {
    CSpawnMDIChildWnd* window = ActiveProjectWindow();
    QWidget* pane = window ? window->Pane(window->ActivePaneRow()) : nullptr;
    if (pane && pane->isVisible() && !QApplication::activeModalWidget()) {
      FocusActivePane();
      handingKey = true;
      QCoreApplication::sendEvent(pane, event);
      handingKey = false;
      ScheduleCommandUpdate();
      return true;
    }
  }
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::ApplicationStateChange:
      ScheduleCommandUpdate();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ScheduleCommandUpdate() {
  if (m_updatePending) return;
  m_updatePending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_updatePending = false;
        UpdateCommandStates();
      },
      Qt::QueuedConnection);
}

void CMainFrame::UpdateCommandStates() {
  UpdateLockPanes();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  registry.UpdateAllActions();
  for (CZoomBox* box : m_zoomBoxes)
    if (box) box->setEnabled(registry.QueryState(box->BoxId()).enabled);
  // The caption names the active project, as "office.quantora - Ceiling Quantora".
  QString caption = CStringTable::Load(57344);
  if (CSpawnMDIChildWnd* w = ActiveProjectWindow()) {
    w->UpdateTitle();
    QString title = w->windowTitle().remove(QStringLiteral("[*]"));
    if (w->isWindowModified()) title += u'*';
    caption = title + QStringLiteral(" - ") + caption;
  }
  if (windowTitle() != caption) setWindowTitle(caption);
}

bool CMainFrame::FillMenu(QMenu* menu, const QString& where) {
  // A bar the application's features leave out has no entry.
  return commandmenus::Fill(menu, where, BarInUse, [this](QMenu* filled) {
    m_menus << filled;
    connect(filled, &QMenu::aboutToShow, filled,
            [filled] { CCommandRegistry::Instance().UpdateActions(filled->actions()); });
  });
}

void CMainFrame::BuildMenus() {
  // The menu bar's titles; FillMenus() makes the entries.
  for (const CPlacedEntry& top : CCommandRegistry::Instance().Entries(QString())) {
    if (!top.menu || !commandmenus::HasEntries(QString::fromUtf8(top.menu->path), BarInUse))
      continue;
    QMenu* menu = commandmenus::MakeMenu(*top.menu, this);
    menuBar()->addMenu(menu);
    m_unfilledMenus.append({menu, QString::fromUtf8(top.menu->path)});
    // A menu opened before the entries are there has them at once.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::FillMenus);
  }
}

void CMainFrame::FillMenus() {
  const auto menus = std::exchange(m_unfilledMenus, {});
  for (const auto& [menu, path] : menus) {
    if (!menu) continue;
    disconnect(menu, &QMenu::aboutToShow, this, &CMainFrame::FillMenus);
    FillMenu(menu, path);
    // A menu being opened now missed its update: the states come here.
    CCommandRegistry::Instance().UpdateActions(menu->actions());
  }
}

QMenu* CMainFrame::ToolbarsMenu() {
  // The View > Toolbars popup, for the toolbars' context menu.
  auto* menu = new QMenu(this);
  FillMenu(menu, QStringLiteral("View/Toolbars"));
  CCommandRegistry::Instance().UpdateActions(menu->actions());
  return menu;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
  // Only over a toolbar or the status bar.
  bool overBar = false;
  for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget())
    if (qobject_cast<QToolBar*>(w) || qobject_cast<QStatusBar*>(w)) overBar = true;
  if (!overBar) {
    event->ignore();
    return;
  }
  QMenu* menu = ToolbarsMenu();
  m_menus.removeAll(menu);
  menu->exec(event->globalPos());
  delete menu;
}

void CMainFrame::BuildToolBars() {
  for (const shellcommands::ToolBar& bar : ToolBars()) {
    auto* toolBar = new QToolBar(CStringTable::Load(bar.titleId), this);
    toolBar->setProperty("quantoraTitleId", bar.titleId);
    toolBar->setObjectName(QString::fromLatin1(bar.objectName));
    toolBar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
    bool any = commandmenus::Fill(toolBar, QStringLiteral("toolbar/") + toolBar->objectName());
    for (int id : bar.zoomBoxes) {
      if (any && id == bar.zoomBoxes.front()) toolBar->addSeparator();
      auto* box = new CZoomBox(id, toolBar);
      box->setMinimumContentsLength(5);
      connect(box, &CZoomBox::changed, this, &CMainFrame::OnZoomBoxChanged);
      m_zoomBoxes[id == CommandId::GraphicZoom ? 0 : 1] = box;
      toolBar->addWidget(box);
      any = true;
    }
    addToolBar(static_cast<Qt::ToolBarArea>(bar.area), toolBar);
    m_toolBars[bar.id] = toolBar;
    // An empty bar (its commands not built) or one the features leave out
    // stays hidden. A shown bar needs no call: it shows with the window,
    // and showing it now would lay the whole window out once per bar.
    if (!(bar.visible && any && BarInUse(bar.id))) toolBar->setVisible(false);
    if (!BarInUse(bar.id)) toolBar->toggleViewAction()->setVisible(false);
  }
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  struct Pane {
    int id;
    const char* widthText;
  };
  for (const Pane& pane :
       {Pane{kPanePosition, "x:00000.00,y:00000.00"}, Pane{kPaneCountry, "Bosnia and Herzegovina"},
        Pane{kPaneCurrency, "EUR"}}) {
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("pane%1").arg(pane.id));
    label->setFrameShape(QFrame::NoFrame);
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(QString::fromLatin1(pane.widthText)) + 8);
    bar->addPermanentWidget(label);
    m_panes[pane.id] = label;
  }
  // The lock keys, each as wide as its label and empty while the key is off.
  for (int id : {kPaneCaps, kPaneNum, kPaneScroll}) {
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("pane%1").arg(id));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(CStringTable::Load(id)) + 8);
    bar->addPermanentWidget(label);
    m_panes[id] = label;
  }
  UpdateLockPanes();
  bar->showMessage(CStringTable::Load(57345));
  connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& text) {
    if (text.isEmpty()) bar->showMessage(CStringTable::Load(57345));
  });
  m_idleText = bar->currentMessage();
}

void CMainFrame::Retranslate() {
  // The commands' texts are the registry's (it follows the language by
  // itself); the menus, bars and panes made here take theirs again.
  commandmenus::Retranslate(this);
  for (const auto& [id, toolBar] : m_toolBars) {
    const QVariant titleId = toolBar->property("quantoraTitleId");
    if (titleId.isValid()) toolBar->setWindowTitle(CStringTable::Load(titleId.toInt()));
  }
  QStatusBar* bar = statusBar();
  const QString idle = CStringTable::Load(57345);
  if (bar->currentMessage().isEmpty() || bar->currentMessage() == m_idleText)
    bar->showMessage(idle);
  m_idleText = idle;
  SetPaneText(kPaneCountry, CountryPaneText());
  UpdateCommandStates();
}

void CMainFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMainWindow::changeEvent(event);
}

QToolBar* CMainFrame::ToolBar(int id) const {
  const auto it = m_toolBars.find(id);
  return it == m_toolBars.end() ? nullptr : it->second;
}

CZoomBox* CMainFrame::ZoomBox(int boxId) const {
  if (boxId == CommandId::GraphicZoom) return m_zoomBoxes[0];
  if (boxId == CommandId::TextZoom) return m_zoomBoxes[1];
  return nullptr;
}

void CMainFrame::OnZoomBoxChanged(int boxId) {
  m_zoomSender = boxId;
  // Straight to the active view, as a sent command. The view shows the
  // value it applied; a text it refused gives way to the zoom in force.
  CCommandRegistry::Instance().Execute(CommandId::ZoomBox);
  if (CZoomBox* box = ZoomBox(boxId)) box->ShowApplied();
}

void CMainFrame::SetZoomValue(int percent, int boxId) {
  if (CZoomBox* box = ZoomBox(boxId)) box->SetPercent(percent);
}

int CMainFrame::GetZoomValue(int boxId) const {
  const CZoomBox* box = ZoomBox(boxId);
  return box ? box->Percent() : 0;
}

void CMainFrame::SetPaneText(int paneId, const QString& text) {
  if (paneId == 0) {
    statusBar()->showMessage(text);
    return;
  }
  const auto it = m_panes.find(paneId);
  if (it != m_panes.end()) it->second->setText(text);
}

bool CMainFrame::StartAutoScroll(QAbstractScrollArea* view) {
  return CWheelWnd::StartAutoScroll(view);
}

QStatusBar* CMainFrame::StatusBar() const { return const_cast<CMainFrame*>(this)->statusBar(); }

// ---- project windows ----------------------------------------------------------

CSpawnMDIChildWnd* CMainFrame::ActiveProjectWindow() const {
  if (!m_mdiArea) return nullptr;
  QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
  if (!sub) sub = m_mdiArea->currentSubWindow();
  // Before the main window was ever active (hidden, or without a window
  // manager) the tab shown is the active one.
  if (!sub) {
    const QList<QMdiSubWindow*> order = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (!order.isEmpty()) sub = order.last();
  }
  auto* window = sub ? qobject_cast<CSpawnMDIChildWnd*>(sub->widget()) : nullptr;
  if (window && window->IsClosed()) {
    // Closed, not yet gone: the next one in the order of activation.
    window = nullptr;
    const QList<QMdiSubWindow*> order = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = order.rbegin(); it != order.rend() && !window; ++it) {
      auto* w = qobject_cast<CSpawnMDIChildWnd*>((*it)->widget());
      if (w && !w->IsClosed()) window = w;
    }
  }
  return window;
}

QList<CSpawnMDIChildWnd*> CMainFrame::ProjectWindows() const {
  QList<CSpawnMDIChildWnd*> windows;
  if (!m_mdiArea) return windows;
  for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
    if (auto* w = qobject_cast<CSpawnMDIChildWnd*>(sub->widget()); w && !w->IsClosed())
      windows << w;
  return windows;
}

CSpawnMDIChildWnd* CMainFrame::AddProjectWindow(std::unique_ptr<CQuantoraDoc> document) {
  auto* window = new CSpawnMDIChildWnd(std::move(document));
  CCommandTarget& doc = window->DocumentTarget();
  DocumentCommands().Bind(*this, doc);
  // Tools > Options on the project (the drawing view defines the command).
  doc.On(CommandId::Options, [this, window] { OnProjectOptions(window); });
  QMdiSubWindow* sub = m_mdiArea->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // When the last project window has gone, File > New opens an empty
  // project, so the main window never stands without one.
  connect(sub, &QObject::destroyed, this, [this] {
    if (m_closing) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!m_closing && ProjectWindows().isEmpty()) OnFileNew();
        },
        Qt::QueuedConnection);
  });
  // The tab's own window menu would close the project on Ctrl+W and Ctrl+F4
  // as well: the keys belong to File > Close, which asks to save first.
  if (QMenu* menu = sub->systemMenu())
    for (QAction* action : menu->actions()) action->setShortcuts({});
  sub->setWindowIcon(drawnicon::Load(QStringLiteral(":/icons/logo.svg")));
  // Every project window opens maximised in its tab.
  sub->showMaximized();
  m_mdiArea->setActiveSubWindow(sub);
  if (QWidget* pane = window->Pane(0)) pane->setFocus();
  UpdateCommandStates();
  return window;
}

CSpawnMDIChildWnd* CMainFrame::FindWindowOf(const QString& path) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (CSpawnMDIChildWnd* w : ProjectWindows())
    if (!w->Document().GetPathName().isEmpty() &&
        QFileInfo(w->Document().GetPathName()).absoluteFilePath() == wanted)
      return w;
  return nullptr;
}

bool CMainFrame::NewDocument() {
  // No new project while the program shuts down (a view that closes may ask).
  if (m_closing) return false;
  auto document = std::make_unique<CQuantoraDoc>();
  AddProjectWindow(std::move(document));
  return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
  if (m_closing) return false;
  CQuantoraApp::Instance().SetDocumentOpenedFromFile();
  if (CSpawnMDIChildWnd* open = FindWindowOf(path)) {
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
      if (sub->widget() == open) m_mdiArea->setActiveSubWindow(sub);
    return true;
  }
  auto document = std::make_unique<CQuantoraDoc>();
  // The wait cursor over the window; a project opened as the program starts
  // is read before the window shows, and there is nothing to show it over.
  const bool waitCursor = isVisible();
  if (waitCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = projectprompts::Open(*document, path);
  if (waitCursor) QApplication::restoreOverrideCursor();
  if (!opened) {
    // A file that cannot be read is no longer offered.
    if (!QFileInfo::exists(path)) {
      m_recentFiles.Remove(path);
      m_recentFiles.Save();
    }
    return false;
  }
  // An untouched new project gives way to the opened one; it closes after
  // the opened project's window is there, so no window is left without a
  // project meanwhile.
  QMdiSubWindow* untouched = nullptr;
  const QList<CSpawnMDIChildWnd*> windows = ProjectWindows();
  if (windows.size() == 1 && windows[0]->Document().GetPathName().isEmpty() &&
      !windows[0]->Document().IsModified() && windows[0]->Document().GetSpaces().GetCount() <= 1) {
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
      if (sub->widget() == windows[0]) untouched = sub;
  }
  AddProjectWindow(std::move(document));
  if (untouched) untouched->close();
  m_recentFiles.Add(path);
  m_recentFiles.Save();
  return true;
}

void CMainFrame::OnFileOpen() {
  CQuantoraApp::Instance().SetDocumentOpenedFromFile();
  QString folder;
  if (!m_recentFiles.Files().isEmpty()) folder = QFileInfo(m_recentFiles.Files().first()).path();
  const QString path =
      UserInterface().ChooseOpenFile(tr("Open"), folder, projectprompts::FileFilter());
  if (!path.isEmpty()) OpenDocumentFile(path);
}

bool CMainFrame::SaveActive(bool askName) {
  CSpawnMDIChildWnd* window = ActiveProjectWindow();
  if (!window) return false;
  CQuantoraDoc& document = window->Document();
  const bool saved = projectprompts::Save(document, askName ? QString() : document.GetPathName());
  if (saved) {
    m_recentFiles.Add(document.GetPathName());
    m_recentFiles.Save();
  }
  window->UpdateTitle();
  return saved;
}

bool CMainFrame::CloseProjectWindow(QWidget* widget) {
  auto* window = dynamic_cast<CSpawnMDIChildWnd*>(IProjectWindow::Of(widget));
  if (!window) return false;
  if (window->IsClosed()) return true;
  for (QMdiSubWindow* sub : m_mdiArea ? m_mdiArea->subWindowList() : QList<QMdiSubWindow*>()) {
    if (sub->widget() == window) return sub->close();
  }
  return window->close();
}

bool CMainFrame::CloseActive() {
  CSpawnMDIChildWnd* window = ActiveProjectWindow();
  if (!window) return false;
  for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
    if (sub->widget() == window) return sub->close();
  return false;
}

// ---- start-up -----------------------------------------------------------------

bool CMainFrame::CreateMainFrame() {
  // The window itself, not yet shown, and its buffer: a helper thread maps
  // the buffer's pages while the start goes on (see prefault.h), and the
  // first frame is painted into pages that are there. A window shown
  // maximised takes its size from the desktop when it is shown.
  if (m_maximiseOnShow) return true;
  create();
  QBackingStore* store = backingStore();
  if (!store) return true;
  store->resize(size());
  const QPaintDevice* device = store->paintDevice();
  if (device && device->devType() == QInternal::Image) {
    const auto* image = static_cast<const QImage*>(device);
    prefault::PopulateInBackground(image->constBits(), static_cast<size_t>(image->sizeInBytes()));
  }
  return true;
}

void CMainFrame::RunFirstStartSheet() {
  // The message asks the user to choose on the sheet: without the sheet's
  // pages (not installed) neither is shown.
  const std::function<void()> sheet =
      CStartUpController::GetHook(CStartUpController::Hook::FirstStartSheet);
  if (!sheet) return;
  raise();
  ShowMessage(18516, IUserInterface::Ok);
  sheet();
}

QSize CMainFrame::ScreenSizeMm() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return QSize();
  const QSizeF mm = screen->physicalSize();
  return QSize(qRound(mm.width()), qRound(mm.height()));
}

void CMainFrame::ShowSplash() {
  if (!CSplashWnd::IsEnabled()) return;
  if (m_painted) {
    CSplashWnd::ShowSplashScreen(this);
    return;
  }
  // Shown once the window has painted its first frame, so that the splash
  // costs that frame nothing; it counts as shown from now on, so that the
  // start-up menu waits for it.
  m_splashDue = true;
  SetSplashVisible(true);
}

void CMainFrame::AcceptDrops() { setAcceptDrops(true); }

void CMainFrame::ShowMainWindow(bool maximised) {
  if (maximised || m_maximiseOnShow)
    showMaximized();
  else
    show();
  UpdateCommandStates();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  event->acceptProposedAction();
  activateWindow();
  OpenDroppedFiles(urls);
}

int CMainFrame::OpenDroppedFiles(const QList<QUrl>& urls) {
  int opened = 0;
  for (const QUrl& url : urls) {
    if (url.isLocalFile() && OpenDocumentFile(url.toLocalFile())) ++opened;
  }
  return opened;
}

// ---- placement and closing -------------------------------------------------------

void CMainFrame::ReadWindowPlacement() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const std::optional<CWindowPlacement> placement =
      CWindowPlacement::Parse(app.GetProfileString(profilekeys::kWindowPos));
  if (placement) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    setGeometry(CWindowPlacement::ClampToScreens(placement->normal, screens));
    m_maximiseOnShow = placement->showCmd == CWindowPlacement::kShowMaximized;
  } else {
    // A first start: most of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      resize(area.size() * 0.85);
      move(area.center() - rect().center());
    }
  }
  // The toolbar layout, unless a new installation is pending.
  if (!DetectReinstallation(false)) {
    const QByteArray state =
        QByteArray::fromBase64(app.GetProfileString(profilekeys::kToolbarState).toLatin1());
    if (!state.isEmpty()) restoreState(state);
    for (const shellcommands::ToolBar& bar : ToolBars())
      if (!BarInUse(bar.id))
        if (QToolBar* tb = ToolBar(bar.id)) tb->hide();
  }
}

void CMainFrame::WriteWindowPlacement() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  CWindowPlacement placement;
  placement.showCmd =
      isMaximized() ? CWindowPlacement::kShowMaximized : CWindowPlacement::kShowNormal;
  placement.normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  if (isMaximized()) {
    // The stored normal rectangle survives a maximised close.
    if (const auto stored = CWindowPlacement::Parse(app.GetProfileString(profilekeys::kWindowPos)))
      placement.normal = stored->normal;
  }
  app.WriteProfileString(profilekeys::kWindowPos, placement.Format());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Every project may refuse (Cancel at the save question).
  for (CSpawnMDIChildWnd* window : ProjectWindows()) {
    if (!projectprompts::SaveModified(window->Document())) {
      event->ignore();
      return;
    }
  }
  m_closing = true;
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.WriteProfileString(profilekeys::kToolbarState, QString::fromLatin1(saveState().toBase64()));
  DetectReinstallation(true);
  WriteWindowPlacement();
  // The projects are closed without asking again.
  for (CSpawnMDIChildWnd* window : ProjectWindows()) window->Document().SetSavePrompt(0);
  m_mdiArea->closeAllSubWindows();
  event->accept();
}
