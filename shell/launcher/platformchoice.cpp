/*
 * Decides, before the application exists, whether to force Qt's offscreen platform.
 * RunsWithoutWindow scans the options, and Choose combines them with the display variables. It
 * only sets QT_QPA_PLATFORM when neither the environment nor the command line already names a
 * platform.
 */
#include "shell/launcher/platformchoice.h"

namespace platformchoice {

bool RunsWithoutWindow(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    // Anything after "--" is an operand, not an option.
    if (argument == u"--") break;
    if (argument == u"--help" || argument == u"-h" || argument == u"-?" || argument == u"--print" ||
        argument == u"--print-to" || argument.startsWith(u"--print-to="))
      return true;
  }
  return false;
}

PlatformChoice Choose(int argc, char** argv) {
  QStringList arguments;
  // A set but empty variable still counts as given.
  bool platformGiven = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.last() == u"-platform" || arguments.last() == u"--platform" ||
        arguments.last().startsWith(u"-platform=") || arguments.last().startsWith(u"--platform="))
      platformGiven = true;
  }
  PlatformChoice choice;
  choice.noDisplay =
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  // noDisplay is still reported when a platform was given, even though offscreen is not chosen
  // then.
  if (!platformGiven && (RunsWithoutWindow(arguments) || choice.noDisplay)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    choice.offscreen = true;
  }
  return choice;
}

}  // namespace platformchoice
