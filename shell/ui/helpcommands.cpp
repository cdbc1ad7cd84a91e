/*
 * Wires the shell's dialogs into the program: help commands on the main window's application
 * target, a first-start hook that runs the wizard over the main window, and a modal start-up menu
 * that returns the choice left in its result.
 */
#include "shell/ui/helpcommands.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "platform/commandregistry.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"
#include "settings/ui/optionsheet.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/helpinfodialog.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/startupcontroller.h"
#include "shell/ui/startupmenudialog.h"

void RegisterHelpCommands(CCommandTarget& application, QWidget* parent) {
  // QPointer becomes null once the parent is deleted, so the handlers never pass a dangling widget
  // to the dialogs.
  QPointer<QWidget> owner(parent);
  application.On(57664, [owner] { ShowAboutBox(owner); });
  application.On(57666, [owner] { ShowHelpDialog(owner); });
  application.On(57670, [owner] { ShowHelpDialog(owner); });
}

int RunStartUpMenu(QWidget* parent) {
  int result = 0;
  CStartUpMenuDialog menu(&result, parent);
  menu.exec();
  return result;
}

void InstallShellDialogs() {
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, [] {
    IMainFrame* frame = IMainFrame::Get();
    CreateFirstStartWizard(frame ? frame->Window() : nullptr)->exec();
  });
  // The main window is made right after the extensions are installed; its
  // commands can be used once the event loop runs.
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    // A frame of another IMainFrame type gets no help commands.
    if (auto* frame = dynamic_cast<CMainFrame*>(IMainFrame::Get()))
      RegisterHelpCommands(frame->ApplicationTarget(), frame);
  });
}
