#pragma once
// The program as the window tests start it: no single-instance socket, no
// splash, and the test's recorder answering every question.

#include "shell/ui/shellprogram.h"

inline CShellProgram::Options TestProgramOptions() {
  CShellProgram::Options options;
  options.singleInstance = false;
  options.splash = false;
  options.widgetUserInterface = false;
  return options;
}
