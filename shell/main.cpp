// Quantora's executable: it chooses the windowing platform, makes the
// application object and hands over to the program, whose code is in a
// library of its own (shell/ui/program/programmain.cpp). The library loads
// on a helper thread while the application object is made (see
// programloader.h); the executable itself needs no more than Qt.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "shell/launcher/platformchoice.h"
#include "shell/launcher/pluginpreload.h"
#include "shell/launcher/programentry.h"
#include "shell/launcher/programloader.h"

int main(int argc, char** argv) {
  const PlatformChoice platform = platformchoice::Choose(argc, argv);
  CProgramLoader loader(pluginpreload::FilesOfProcess(argc, argv),
                        QString::fromLatin1(kProgramLibrary), kProgramEntryName);
  QApplication qtApp(argc, argv);
  const auto entry = reinterpret_cast<ProgramEntry>(loader.Wait());
  if (!entry) {
    // Before the program's code there are no translations: in English.
    const QString text = QStringLiteral(
                             "Quantora could not be started: its program library could not be "
                             "loaded.\n\n%1\n\nInstalling Quantora again may mend this.")
                             .arg(loader.Error());
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (!platform.offscreen) QMessageBox::critical(nullptr, QStringLiteral("Quantora"), text);
    return 1;
  }
  return entry(platform);
}
