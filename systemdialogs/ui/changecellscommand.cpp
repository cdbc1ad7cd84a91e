/*
 * Shows the change-panel-type command for the selected cells and applies the result.
 * RunChangeCells first checks that the cells model can run and that products can be reached. It
 * then builds a panels page over the cells' working copy and a light page, and shows both in a
 * property sheet without an Apply button. The two pages are kept consistent while the sheet is
 * open, and the working copies are written back only on OK. Each drawing view gets its own command
 * object, bound through one shared command table.
 */
#include "systemdialogs/ui/changecellscommand.h"

#include <QApplication>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/database.h"
#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "settings/localprices.h"
#include "systemdialogs/changecellsmodel.h"
#include "systemdialogs/itemssheet.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogs/ui/elementproppage.h"
#include "systemdialogs/ui/itemssheetpages.h"
#include "systemdialogs/ui/lightprop.h"
#include "view/ui/quantoraview.h"
#include "view/viewcommandrules.h"

namespace systemdialogs {

bool RunChangeCells(CQuantoraDoc& document, QWidget* parent) {
  if (!CChangeCellsModel::CanRun(document)) return false;
  CGridSystem& system = *document.GetActiveGridSystem();
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Without database access a main data file must be named, or the pages would have no products to
  // list; returning false tells the caller nothing changed.
  if (!app.IsDatabaseEnabled() && app.GetMainDataFile().isEmpty()) return false;
  CChangeCellsModel cells(document, system);

  // The panels page lists the products of the system's market; the light
  // page has its three fixed entries.
  CSelectPropertySheetModel sheetModel(document, system);
  sheetModel.Open();
  // The pages edit the working copies, not the system's own panel.
  std::unique_ptr<CElementPropPageModel> panelsCopy =
      sheetModel.CreatePanelsPage(itemssheet::AllFilter(), &cells.Panels());
  auto lightModel =
      CreateLightPage(&cells.Light(), document, sheetModel.LocalPrices(), cells.ModularLightFits());

  CPropertySheet sheet(CStringTable::Load(148), parent);
  sheet.setObjectName(QStringLiteral("changeCellsSheet"));
  sheet.SetApplyButtonShown(false);
  auto* panels = NewItemsSheetPage(std::move(panelsCopy));
  auto* light = new CLightProp(std::move(lightModel));
  sheet.AddPage(panels);
  sheet.AddPage(light);
  // A modular light takes the panel's place: the panels page drops its
  // choice.
  QObject::connect(light, &CElementPropPage::choiceChanged, panels, [panels](int index) {
    if (index == 2) panels->Choose(0);
  });
  QObject::connect(panels, &CElementPropPage::choiceChanged, light, [light](int index) {
    // The light is read by its item number rather than its index. For example, with "Modular
    // Light" chosen, picking a panel at index 3 shows the message and sets the light to "(none)".
    // Entry 0 passes neither handler's test, so the two handlers do not set each other back and
    // forth.
    if (index > 0 && light->Model().Fields().GetItemNr() == QLatin1String("2")) {
      ShowMessage(
          QObject::tr("A modular light takes the place of the panel; the light is removed."),
          IUserInterface::Ok, IUserInterface::Information);
      light->Choose(0);
    }
  });
  sheet.SetActivePage(panels);
  // Cancelling drops the working copies untouched; only Apply, on OK, changes the system, and its
  // result decides whether the view repaints.
  if (sheet.exec() != QDialog::Accepted) return false;
  return cells.Apply();
}

// The view is the QObject parent, so the command lives and dies with its view.
CChangeCellsCommand::CChangeCellsCommand(CQuantoraView& view) : QObject(&view), m_view(view) {
  setObjectName(QStringLiteral("changeCellsCommand"));
  Commands().Bind(*this, view);
}

const TCommandTable<CChangeCellsCommand>& CChangeCellsCommand::Commands() {
  // Built once on first use and shared by every view; Rule decides the enabled state of each bound
  // command.
  static const TCommandTable<CChangeCellsCommand> table(
      {{CommandId::ChangePanelType, &CChangeCellsCommand::ChangeCells}},
      &CChangeCellsCommand::Rule);
  return table;
}

void CChangeCellsCommand::ChangeCells() {
  if (RunChangeCells(m_view.GetDocument(), &m_view)) m_view.Repaint();
}

void CChangeCellsCommand::Rule(int id, CCommandState& state) {
  CViewCommandRules::Update(id, m_view.RuleContext(), state);
}

void InstallChangeCellsCommand() {
  // Without the flag, a second call would add a second installer and every new view would get two
  // commands.
  static bool installed = false;
  if (installed) return;
  installed = true;
  CQuantoraView::AddInstaller([](CQuantoraView& view) { new CChangeCellsCommand(view); });
}

}  // namespace systemdialogs
