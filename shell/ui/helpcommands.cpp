#include "shell/ui/helpcommands.h"

#include <QPointer>

#include "platform/commandregistry.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/helpinfodialog.h"
#include "shell/ui/startupmenudialog.h"

void RegisterHelpCommands(CCommandTarget& application, QWidget* parent) {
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
