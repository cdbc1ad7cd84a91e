/*
 * Tests the choice of files to load before Qt starts, and the loading itself. Files gives the xcb
 * platform plugin, libXcursor and the compose input-context plugin, in that order, for a plain X11
 * run with Qt's own plugin folder. Any sign that Qt would pick another platform or plugin path
 * empties the list. OfProcess reads -platform from the command line, and Load leaves each file it
 * managed to load loaded.
 */
#include "shell/launcher/pluginpreload.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

namespace {

// Only DISPLAY is set and every other field keeps its default; each test changes one thing of this
// plain case.
pluginpreload::Environment OnX11() {
  pluginpreload::Environment environment;
  environment.display = QStringLiteral(":0");
  return environment;
}

}  // namespace

// The plugin is loaded early only where Qt will surely load that very file.
TEST(PluginPreload, LoadsOnlyWhatQtWillLoad) {
  const QString plugins = QStringLiteral("/plugins");
  const QString xcb = QStringLiteral("/plugins/platforms/libqxcb.so");
  const QString compose =
      QStringLiteral("/plugins/platforminputcontexts/libcomposeplatforminputcontextplugin.so");
  EXPECT_EQ(pluginpreload::Files(OnX11(), plugins),
            QStringList({xcb, QStringLiteral("libXcursor.so.1"), compose}));

  struct Case {
    const char* what;
    void (*change)(pluginpreload::Environment&);
  };
  // Each change on its own, applied to the plain X11 environment, must empty the whole list.
  const Case nothing[] = {
      {"no display", [](pluginpreload::Environment& e) { e.display.clear(); }},
      {"a platform asked for",
       [](pluginpreload::Environment& e) { e.platform = QStringLiteral("offscreen"); }},
      {"xcb asked for by name", [](pluginpreload::Environment& e) { e.platform = "xcb"; }},
      {"-platform given", [](pluginpreload::Environment& e) { e.platformArgument = true; }},
      {"a Wayland display", [](pluginpreload::Environment& e) { e.waylandDisplay = "wayland-0"; }},
      {"a Wayland session", [](pluginpreload::Environment& e) { e.sessionType = "wayland"; }},
      {"plugins from elsewhere", [](pluginpreload::Environment& e) { e.pluginPath = "/opt/p"; }},
  };
  for (const Case& c : nothing) {
    pluginpreload::Environment environment = OnX11();
    c.change(environment);
    EXPECT_TRUE(pluginpreload::Files(environment, plugins).isEmpty()) << c.what;
  }
  EXPECT_TRUE(pluginpreload::Files(OnX11(), QString()).isEmpty()) << "no plugin folder";

  // Another input method: Qt loads its own plugin for it, not ours.
  pluginpreload::Environment ibus = OnX11();
  ibus.inputMethod = QStringLiteral("ibus");
  EXPECT_FALSE(pluginpreload::Files(ibus, plugins).contains(compose));
  ibus.inputMethod = QStringLiteral("compose");
  EXPECT_TRUE(pluginpreload::Files(ibus, plugins).contains(compose));
}

TEST(PluginPreload, ReadsTheCommandLine) {
  char program[] = "Quantora";
  char option[] = "-platform";
  char value[] = "offscreen";
  char* withPlatform[] = {program, option, value};
  EXPECT_TRUE(pluginpreload::Environment::OfProcess(3, withPlatform).platformArgument);
  char file[] = "hall.quantora";
  char* withFile[] = {program, file};
  EXPECT_FALSE(pluginpreload::Environment::OfProcess(2, withFile).platformArgument);
}

// A file loaded stays loaded; one that is not there is skipped.
TEST(PluginPreload, LoadedFilesStayLoaded) {
  const QString module =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libquantora_sound.so");
  if (!QFile::exists(module)) GTEST_SKIP() << "no module to load beside the tests";
  const QByteArray name = QFile::encodeName(module);
  // The missing file comes first, so the test also shows that it does not stop the next one from
  // loading.
  pluginpreload::Load({QStringLiteral("/nowhere/libnothing.so"), module});
  // RTLD_NOLOAD only finds a library that is already in the process and loads nothing itself, so a
  // handle proves that Load loaded it.
  void* handle = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
  EXPECT_NE(handle, nullptr);
  // Drops the reference that this lookup took.
  if (handle) dlclose(handle);
}
