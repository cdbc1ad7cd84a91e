#include "shell/launcher/pluginpreload.h"

#include <dlfcn.h>

#include <QFile>
#include <QLibraryInfo>

namespace pluginpreload {

Environment Environment::OfProcess(int argc, char** argv) {
  Environment environment;
  environment.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  environment.display = qEnvironmentVariable("DISPLAY");
  environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
  environment.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
  environment.pluginPath = qEnvironmentVariable("QT_PLUGIN_PATH");
  environment.inputMethod = qEnvironmentVariable("QT_IM_MODULE");
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == u"-platform" || argument == u"--platform" ||
        argument.startsWith(u"-platform=") || argument.startsWith(u"--platform="))
      environment.platformArgument = true;
  }
  return environment;
}

QStringList Files(const Environment& environment, const QString& pluginsFolder) {
  const bool x11 = environment.platform.isEmpty() && !environment.platformArgument &&
                   !environment.display.isEmpty() && environment.waylandDisplay.isEmpty() &&
                   environment.sessionType != u"wayland";
  if (!x11 || !environment.pluginPath.isEmpty() || pluginsFolder.isEmpty()) return {};
  QStringList files{pluginsFolder + QStringLiteral("/platforms/libqxcb.so"),
                    QStringLiteral("libXcursor.so.1")};
  if (environment.inputMethod.isEmpty() || environment.inputMethod == u"compose")
    files << pluginsFolder +
                 QStringLiteral("/platforminputcontexts/libcomposeplatforminputcontextplugin.so");
  return files;
}

void Load(const QStringList& files) {
  for (const QString& file : files) {
    // A bare name is the loader's to find; a path that is not there is
    // left to Qt, which tells the user.
    if (file.contains(u'/') && !QFile::exists(file)) continue;
    // The same flags as Qt's own loading; the handle is never closed, as
    // Qt keeps its plugins.
    (void)dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
  }
}

QStringList FilesOfProcess(int argc, char** argv) {
  return Files(Environment::OfProcess(argc, argv), QLibraryInfo::path(QLibraryInfo::PluginsPath));
}

}  // namespace pluginpreload
