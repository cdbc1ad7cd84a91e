#pragma once
// The windowing platform's plugin, loaded by a thread of its own while the
// program starts. Qt loads the X11 plugin, about twenty X libraries with it,
// from the application's constructor; mapping and linking them is several
// milliseconds of the start. The thread that loads the program's library
// (programloader.h) loads the same files first, while the main thread gets
// there; Qt then finds them loaded. Only where Qt will surely choose X11
// itself and look for the plugin where the thread takes it from: a platform
// named (X11 too), a Wayland session or plugins from QT_PLUGIN_PATH load
// nothing here.

#include <QString>
#include <QStringList>

namespace pluginpreload {

// What decides which platform Qt takes and where it looks for plugins.
struct Environment {
  QString platform;               // QT_QPA_PLATFORM
  bool platformArgument = false;  // -platform on the command line
  QString display;                // DISPLAY
  QString waylandDisplay;         // WAYLAND_DISPLAY
  QString sessionType;            // XDG_SESSION_TYPE
  QString pluginPath;             // QT_PLUGIN_PATH
  QString inputMethod;            // QT_IM_MODULE

  static Environment OfProcess(int argc, char** argv);
};

// The files Qt will load first for `environment`, with its plugins in
// `pluginsFolder`: the X11 platform plugin, the cursor library it opens
// and its default input method. Empty unless the platform is surely X11.
QStringList Files(const Environment& environment, const QString& pluginsFolder);

// Loads `files` (those that are there), the first in the list first.
// Each stays loaded.
void Load(const QStringList& files);

// Files() of this process, with Qt's own plugin folder.
QStringList FilesOfProcess(int argc, char** argv);

}  // namespace pluginpreload
