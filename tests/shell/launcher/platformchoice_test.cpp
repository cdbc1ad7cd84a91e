// The platform is chosen before the application exists: offscreen for a run
// without a window or without a display, unless a platform is named.
#include "shell/launcher/platformchoice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "testsupport.h"

namespace {

// Each case sets DISPLAY and QT_QPA_PLATFORM and clears WAYLAND_DISPLAY, then checks whether
// Choose picked offscreen, whether it saw no display, and what it left in QT_QPA_PLATFORM.
TEST(PlatformChoice, OffscreenWithoutAWindowOrADisplay) {
  struct Case {
    const char* what;
    std::vector<const char*> arguments;
    const char* display;
    const char* platform;
    bool offscreen;
    bool noDisplay;
  };
  // A named platform or a -platform argument wins even over a printout; after "--", a "--print" is
  // a file name, so the window case holds.
  const Case cases[] = {
      {"a window on X", {"Quantora"}, ":0", nullptr, false, false},
      {"a printout on X", {"Quantora", "--print", "a.quantora"}, ":0", nullptr, true, false},
      {"no display", {"Quantora", "a.quantora"}, nullptr, nullptr, true, true},
      {"the usage, no display", {"Quantora", "-h"}, nullptr, nullptr, true, true},
      {"a platform named", {"Quantora", "--print", "a"}, ":0", "xcb", false, false},
      {"-platform given", {"Quantora", "-platform", "xcb", "--help"}, ":0", nullptr, false, false},
      {"a file named --print", {"Quantora", "--", "--print"}, ":0", nullptr, false, false},
  };
  for (const Case& c : cases) {
    const testsupport::EnvironmentScope display("DISPLAY", QByteArray(c.display));
    // Cleared so that only DISPLAY decides whether a display is there.
    const testsupport::EnvironmentScope wayland("WAYLAND_DISPLAY", QByteArray());
    const testsupport::EnvironmentScope platform("QT_QPA_PLATFORM", QByteArray(c.platform));
    std::vector<char*> argv;
    for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
    const PlatformChoice choice = platformchoice::Choose(int(argv.size()), argv.data());
    EXPECT_EQ(choice.offscreen, c.offscreen) << c.what;
    EXPECT_EQ(choice.noDisplay, c.noDisplay) << c.what;
    // Offscreen is written into QT_QPA_PLATFORM; otherwise the variable keeps what the case gave,
    // which is empty when none was given.
    const QByteArray expected = c.offscreen ? "offscreen" : QByteArray(c.platform);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), expected) << c.what;
  }
}

}  // namespace
