#pragma once
// The program's main window: menus, toolbars with the two zoom boxes, the
// status bar and a tabbed area of project windows. It runs the File commands
// on project files, keeps its placement and toolbar layout in the profile,
// and opens files dropped on it or handed over by a second start.

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/commandregistry.h"
#include "platform/ui/shellinterfaces.h"
#include "shell/recentfilelist.h"
#include "shell/ui/shellcommands.h"
#include "shell/ui/startupcontroller.h"

class CQuantoraDoc;
class CSpawnMDIChildWnd;
class CZoomBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QUrl;

class CMainFrame : public QMainWindow,
                   public IMainFrame,
                   public IStartUpWindows,
                   public CCommandTarget {
  Q_OBJECT
 public:
  // When the menus' entries are made: with the frame, or once its first
  // frame is painted (or a menu is opened before), which the first frame
  // does not wait for.
  enum class MenuFilling { WithFrame, AfterFirstFrame };
  explicit CMainFrame(QWidget* parent = nullptr, MenuFilling filling = MenuFilling::WithFrame);
  // Makes the window's icons available (the frame does it itself).
  static void InitResources();
  // The size of the toolbars' icons.
  static constexpr int kToolBarIconSize = 16;
  ~CMainFrame() override;

  // IMainFrame
  void SetZoomValue(int percent, int boxId) override;
  int GetZoomValue(int boxId) const override;
  int ZoomBoxSender() const override { return m_zoomSender; }
  bool IsSplashVisible() const override { return m_splashVisible; }
  void SetSplashVisible(bool visible) { m_splashVisible = visible; }
  void SetPaneText(int paneId, const QString& text) override;
  // Makes the entries of the menus not yet filled (see MenuFilling).
  void FillMenus();
  bool MenusFilled() const { return m_unfilledMenus.isEmpty(); }
  QStatusBar* StatusBar() const override;
  QWidget* Window() override { return this; }
  bool CloseProjectWindow(QWidget* widget) override;
  bool IsShuttingDown() const override { return m_closing; }
  bool StartAutoScroll(QAbstractScrollArea* view) override;

  // IStartUpWindows
  bool CreateMainFrame() override;
  void RunFirstStartSheet() override;
  QSize ScreenSizeMm() override;
  void ShowSplash() override;
  void AcceptDrops() override;
  bool OpenDocumentFile(const QString& path) override;
  bool NewDocument() override;
  void ShowMainWindow(bool maximised) override;

  // File > Open: asks for a file through the user-interface seam.
  void OnFileOpen();
  // Saves the active project; Save As always asks for a name.
  bool SaveActive(bool askName);
  bool CloseActive();
  // Opens the local files among dropped URLs; how many opened.
  int OpenDroppedFiles(const QList<QUrl>& urls);

  CSpawnMDIChildWnd* ActiveProjectWindow() const;
  QList<CSpawnMDIChildWnd*> ProjectWindows() const;
  QMdiArea* MdiArea() const { return m_mdiArea; }
  QToolBar* ToolBar(int id) const;
  CZoomBox* ZoomBox(int boxId) const;
  CRecentFileList& RecentFiles() { return m_recentFiles; }
  // The application's commands (New, Open, recent files, Exit...), last in
  // the route before the other pane.
  CCommandTarget& ApplicationTarget() { return m_appTarget; }
  // The route of commands now (see CSpawnMDIChildWnd).
  std::vector<CCommandTarget*> CommandRoute();
  // Runs the update rules of every action and the zoom boxes.
  void UpdateCommandStates();
  // Updates them once the events now waiting are handled: after what the
  // user did (keys, clicks, focus), never on a timer.
  void ScheduleCommandUpdate();
  // The CAP, NUM and SCRL panes from the keyboard.
  void UpdateLockPanes();
  // The keyboard focus to the active pane of the active project (the
  // drawing view unless the results have it), unless a widget of the window
  // other than its toolbars has it or a dialog or menu is open.
  void FocusActivePane();
  // TRUE once the window has begun to close for good.
  bool IsClosing() const { return m_closing; }

  // The commands of the application, the main window and every project
  // window, with the main window's handlers.
  static const TCommandTable<CMainFrame>& ApplicationCommands();
  static const TCommandTable<CMainFrame>& FrameCommands();
  static const TCommandTable<CMainFrame>& DocumentCommands();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `widget` lies in a toolbar of this window.
  bool IsInToolBars(const QWidget* widget) const;
  void BuildMenus();
  // Adds the commands and submenus placed at `where`; FALSE when none had
  // an action.
  bool FillMenu(QMenu* menu, const QString& where);
  void BuildToolBars();
  void BuildStatusBar();
  // The menus, bars and panes in the program language now.
  void Retranslate();
  void RegisterCommands();
  void OnFileNew();
  void OnRecentFile(int id);
  void RecentFileState(int id, CCommandState& state);
  void OnPrintSetup();
  void OnAppExit();
  void OnAbout();
  void OnHelp();
  void OnToggleToolBar(int id);
  void ToolBarState(int id, CCommandState& state);
  void OnToggleStatusBar();
  void StatusBarState(int id, CCommandState& state);
  void OnSwitchPane();
  void HasWindowState(int id, CCommandState& state);
  void NeverEnabled(int id, CCommandState& state);
  void OnFileSave();
  void OnFileSaveAs();
  void OnFileClose();
  void OnProjectOptions(CSpawnMDIChildWnd* window);
  void ReadWindowPlacement();
  void WriteWindowPlacement();
  CSpawnMDIChildWnd* AddProjectWindow(std::unique_ptr<CQuantoraDoc> document);
  CSpawnMDIChildWnd* FindWindowOf(const QString& path) const;
  void OnZoomBoxChanged(int boxId);
  QMenu* ToolbarsMenu();

  QMdiArea* m_mdiArea = nullptr;
  std::map<int, QToolBar*> m_toolBars;
  CZoomBox* m_zoomBoxes[2] = {nullptr, nullptr};
  std::map<int, QLabel*> m_panes;
  bool m_updatePending = false;
  QList<QMenu*> m_menus;
  // The menu bar's menus whose entries are to come, with their paths.
  QList<QPair<QPointer<QMenu>, QString>> m_unfilledMenus;
  CRecentFileList m_recentFiles;
  CCommandTarget m_appTarget;
  int m_zoomSender = 0;
  bool m_splashVisible = false;
  // The splash waits for the window's first frame, which it is no part of.
  bool m_splashDue = false;
  bool m_painted = false;
  bool m_closing = false;
  bool m_maximiseOnShow = false;
  QString m_idleText;  // the status bar's text while nothing else shows
};
