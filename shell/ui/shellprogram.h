#pragma once
// The running program: the main window, the start-up and shut-down order,
// the single-instance socket and the queue of files handed over by later
// starts. main() and the tests drive it.

#include <QStringList>
#include <memory>

#include "platform/usermessages.h"
#include "shell/openrequests.h"
#include "shell/ui/extensions.h"

class CMainFrame;
class CSingleInstance;
class CStartUpController;
class CWidgetUserInterface;

class CShellProgram {
 public:
  struct Options {
    bool singleInstance = true;  // off in tests
    bool splash = true;
    bool widgetUserInterface = true;  // off when a test's recorder answers
  };
  CShellProgram();
  explicit CShellProgram(const Options& options);
  ~CShellProgram();

  // What a start does: FALSE when another program took the files (the
  // process then ends) or start-up failed.
  enum class Result { Started, HandedOver, Failed };
  Result Start(const QStringList& arguments);
  // After the event loop: the application's part of the shut-down.
  void ShutDown();

  CMainFrame* MainFrame() const { return m_frame.get(); }
  COpenRequests& OpenRequests() { return m_requests; }
  CStartUpController* Controller() const { return m_controller.get(); }
  // How often a project handed over while a dialog is open asks again.
  static constexpr int kHandOverRetryMs = 200;

 private:
  Options m_options;
  // What the database layer, the profile, the per-user data folder and the
  // command router report is shown to the user as it arises.
  CScopedUserMessageHandler m_messages{&ShowMessages};
  // Opens a project another start handed over, once no dialog is open.
  bool OpenHandedOver(const QString& path);

  COpenRequests m_requests;
  std::unique_ptr<CWidgetUserInterface> m_ui;
  std::unique_ptr<CSingleInstance> m_instance;
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<CStartUpController> m_controller;
};
