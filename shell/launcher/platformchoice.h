#pragma once
// The windowing platform, chosen before the application exists: a run
// without a window (a printout, the usage) needs no display and takes the
// offscreen platform when none is given; so does a run where no display is
// there at all, which then ends with a message instead of Qt's abort.

#include <QStringList>

struct PlatformChoice {
  bool offscreen = false;  // chosen here
  bool noDisplay = false;  // no X or Wayland display is set
};

namespace platformchoice {

// Whether the program's `arguments` (without the program's name) ask for a
// run without a window: the usage or a printout. The same options as the
// command line's parser (CCommandLine) takes for them.
bool RunsWithoutWindow(const QStringList& arguments);

// Chooses for this process's command line and environment; sets
// QT_QPA_PLATFORM when it chooses the offscreen platform.
PlatformChoice Choose(int argc, char** argv);

}  // namespace platformchoice
