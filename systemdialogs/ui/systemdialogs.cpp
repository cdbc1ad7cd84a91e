#include "systemdialogs/ui/systemdialogs.h"

#include <QApplication>
#include <QPointer>

#include "systemdialogs/gridcommands.h"
#include "systemdialogs/ui/dlggrid.h"
#include "systemdialogs/ui/dlggridedit.h"
#include "systemdialogs/ui/dlgselectgs.h"

namespace systemdialogs {

void Install(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  const auto window = [owner]() -> QWidget* {
    return owner ? owner.data() : QApplication::activeWindow();
  };
  CGridCommands::Dialogs dialogs;
  dialogs.grid = [window](CQuantoraDoc& doc, int guideSpecMode) {
    CDlgGrid dialog(&doc, guideSpecMode, window());
    return dialog.DoModal();
  };
  dialogs.gridEdit = [window](CQuantoraDoc& doc) {
    CDlgGridEdit dialog(&doc, window());
    dialog.exec();
  };
  dialogs.selectSystem = [window](CQuantoraDoc& doc, CGridSystem& system) {
    CDlgSelectGS dialog(&doc, &system, window());
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
  };
  CGridCommands::SetDialogs(dialogs);
}

}  // namespace systemdialogs
