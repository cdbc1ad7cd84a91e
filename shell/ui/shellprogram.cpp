#include "shell/ui/shellprogram.h"

#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include "core/quantoraapp.h"
#include "platform/drawnicon.h"
#include "platform/ui/lazyiconstyle.h"
#include "platform/ui/numberfields.h"
#include "platform/ui/widgetuserinterface.h"
#include "platform/ui/windowtitle.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/progressbar.h"
#include "shell/ui/singleinstance.h"
#include "shell/ui/splashwnd.h"
#include "shell/ui/startupcontroller.h"

CShellProgram::CShellProgram() : CShellProgram(Options()) {}

CShellProgram::CShellProgram(const Options& options) : m_options(options) {}

CShellProgram::~CShellProgram() {
  if (m_ui && &UserInterface() == m_ui.get()) SetUserInterface(nullptr);
}

CShellProgram::Result CShellProgram::Start(const QStringList& arguments) {
  if (m_options.singleInstance) {
    m_instance = std::make_unique<CSingleInstance>();
    if (!m_instance->Claim(&m_requests)) {
      QStringList files;
      for (const QString& argument : arguments)
        if (!argument.startsWith(u'-')) files << argument;
      m_instance->HandOver(files);
      return Result::HandedOver;
    }
  }
  InstallExtensions();
  // The style's own icons are read when first shown.
  CLazyIconStyle::Install();
  // Every window of the program shows the logo, the dialogs and project
  // windows too. (A project window made without an icon would read the
  // style's stand-in icon at once.)
  CMainFrame::InitResources();
  QApplication::setWindowIcon(drawnicon::Load(QStringLiteral(":/icons/logo.svg")));
  // Every window shows its title whole.
  CWindowTitleFitter::Install(qApp);
  // Every number field selects its number when it gets the focus from the
  // keyboard or its window opens.
  CNumberFieldSelector::Install(qApp);
  CSplashWnd::EnableSplashScreen(m_options.splash);

  // The menus, toolbars and status bar take their texts when the frame is
  // made: the program language's pack must serve them by then. The start-up
  // steps load it again in their order.
  CQuantoraApp::Instance().LoadLanguageLibrary();
  // The menus' entries are made once the first frame is painted.
  m_frame = std::make_unique<CMainFrame>(nullptr, CMainFrame::MenuFilling::AfterFirstFrame);
  if (m_options.widgetUserInterface) {
    m_ui = std::make_unique<CStatusProgressUserInterface>();
    m_ui->SetStatusBar(m_frame->statusBar());
    SetUserInterface(m_ui.get());
  }
  m_requests.SetOpener([this](const QString& path) { return OpenHandedOver(path); });
  if (m_instance) {
    QObject::connect(m_instance.get(), &CSingleInstance::activated, m_frame.get(), [this] {
      if (m_frame->isMinimized()) m_frame->showNormal();
      m_frame->raise();
      m_frame->activateWindow();
    });
  }
  m_controller = std::make_unique<CStartUpController>(*m_frame, m_requests);
  return m_controller->Start(arguments) ? Result::Started : Result::Failed;
}

bool CShellProgram::OpenHandedOver(const QString& path) {
  if (!m_frame) return false;
  // A project handed over while a dialog waits for the user (the start-up
  // menu, a question) opens once no dialog is open: opening it at once
  // could close the window the dialog belongs to while the dialog runs.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    QTimer::singleShot(kHandOverRetryMs, m_frame.get(), [this, path] { OpenHandedOver(path); });
    return true;
  }
  return m_frame->OpenDocumentFile(path);
}

void CShellProgram::ShutDown() {
  if (m_controller) m_controller->ShutDown();
  m_frame.reset();
  if (m_ui && &UserInterface() == m_ui.get()) SetUserInterface(nullptr);
  m_ui.reset();
}
