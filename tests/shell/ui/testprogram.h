#pragma once
// The program as the window tests start it: no single-instance socket, no
// splash, and the test's recorder answering every question.

#include <QTest>

#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"

inline CShellProgram::Options TestProgramOptions() {
  CShellProgram::Options options;
  options.singleInstance = false;
  options.splash = false;
  options.widgetUserInterface = false;
  return options;
}

// The started program's menus have their entries once its first frame is
// painted; true when they have.
inline bool WaitForMenus(CMainFrame* frame) {
  return frame && QTest::qWaitFor([frame] { return frame->MenusFilled(); });
}
