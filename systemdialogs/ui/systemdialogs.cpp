/*
 * Wires the real dialogs into the grid commands: CGridCommands gets its dialog callbacks, the
 * items sheet its runner, and the change-cells command is installed. The first Install also adds a
 * per-view installer that binds a CGridCommandSet with the view's own rules, and hooks Tools >
 * Predefined Systems. Dialog parents are resolved when each dialog opens.
 */
#include "systemdialogs/ui/systemdialogs.h"

#include <QApplication>
#include <QPointer>
#include <utility>

#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/itemssheet.h"
#include "systemdialogs/ui/changecellscommand.h"
#include "systemdialogs/ui/dlggrid.h"
#include "systemdialogs/ui/dlggridedit.h"
#include "systemdialogs/ui/dlgselectgs.h"
#include "systemdialogs/ui/gridcommandset.h"
#include "systemdialogs/ui/selectpropertysheet.h"
#include "view/ui/quantoraview.h"

namespace systemdialogs {

void Install(QWidget* parent) {
  // QPointer turns a destroyed parent into null, and the active window is then used instead.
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
    // Accepted gives 1, anything else 2, the same codes as the items sheet.
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
  };
  CGridCommands::SetDialogs(dialogs);
  itemssheet::SetRunner(
      [window](CQuantoraDoc& doc, CGridSystem& system, const QString& filter, int startPage) {
        return CSelectPropertySheet::Run(doc, system, filter, startPage, window());
      });

  InstallChangeCellsCommand();

  // Every drawing view takes the grid commands, with the view's own rules
  // (installed once, however often the dialogs are).
  static bool viewHooked = false;
  if (viewHooked) return;
  viewHooked = true;
  CQuantoraView::AddInstaller([](CQuantoraView& view) {
    GridCommandHost host;
    // The callbacks capture the view by reference; the command set is parented to that view.
    host.document = [&view] { return &view.GetDocument(); };
    host.modelessDialogOpen = [&view] { return view.IsModelessDialogOpen(); };
    host.mode = [&view] { return view.Controller().Mode(); };
    host.repaint = [&view] { view.Repaint(); };
    // With this rule set, the view's rules replace the CGridCommands checks; guideSpecRequest
    // stays unset, so GridNew passes null.
    host.rule = [&view](int id, CCommandState& s) {
      CViewCommandRules::Update(id, view.RuleContext(), s);
    };
    (new CGridCommandSet(std::move(host), &view))->Bind(view);
  });
  // The view runs Tools > Predefined Systems itself and opens this dialog.
  CQuantoraView::SetDialogHook(CommandId::PredefinedSystems, [](CQuantoraView& view) {
    CQuantoraDoc& doc = view.GetDocument();
    CGridSystem* system = doc.GetActiveGridSystem();
    // Without an active grid system the hook gives 2 and shows nothing.
    if (!system) return 2;
    const int result = CGridCommands::GetDialogs().selectSystem(doc, *system);
    // Only a confirmed dialog marks the predefined system as applied.
    if (result == 1) doc.SetPredefinedSystemApplied(1);
    return result;
  });
}

}  // namespace systemdialogs
